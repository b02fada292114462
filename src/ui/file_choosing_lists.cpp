/*
 * Builds the drive, folder and file lists of a file-choosing group, joins them, and moves them in
 * step. The folder list gets the drive list, and the file list gets both, so a scripted open on
 * either one moves the others. startAt, followDrive and showFile then keep all three lists on the
 * same folder.
 */
#include "ui/file_choosing_lists.h"

#include "ui/drive_list.h"
#include "ui/file_list.h"
#include "ui/folder_list.h"
#include "ui/named_control.h"

#include <QBoxLayout>
#include <QSignalBlocker>

namespace rivod {

FileChoosingLists buildFileChoosingLists(
    QWidget* parent, const QString& pattern, const FileChoosingTips& tips)
{
    FileChoosingLists lists;
    lists.Drive1 = named(new DriveList(parent), QStringLiteral("Drive1"), tips.drives);
    lists.Dir1 = named(new FolderList(parent), QStringLiteral("Dir1"), tips.folders);
    lists.File1 = named(new FileList(parent), QStringLiteral("File1"), tips.files);
    lists.Dir1->setDriveList(lists.Drive1);
    lists.File1->setCompanions(lists.Drive1, lists.Dir1);
    lists.File1->setPattern(pattern);
    return lists;
}

void FileChoosingLists::addTo(QBoxLayout* layout) const
{
    layout->addWidget(Drive1);
    layout->addWidget(Dir1, 3);
    layout->addWidget(File1, 2);
}

void FileChoosingLists::startAt(const QString& folder) const
{
    Drive1->showPlaceOf(folder);
    Dir1->setFolder(folder);
}

// A drive that cannot be listed leaves the folder where it was, so the drive list goes back to
// showing the place that holds that folder.
void FileChoosingLists::followDrive(bool listable, const QString& drive) const
{
    if (listable)
        Dir1->setFolder(drive);
    else
        Drive1->showPlaceOf(Dir1->folder());
}

void FileChoosingLists::showFile(const QString& folder, const QString& pattern, const QString& fileName) const
{
    Drive1->showPlaceOf(folder);
    {
        // The blocker keeps folderChanged from firing for this move, so listeners of the folder
        // list do not react; the file list is moved directly below.
        const QSignalBlocker quiet(Dir1);
        Dir1->setFolder(folder);
    }
    // The pattern is set before the folder, so the listing that setFolder builds already uses it,
    // and showFile then finds the name among the entries.
    File1->setPattern(pattern);
    File1->setFolder(folder);
    File1->showFile(fileName);
}

} // namespace rivod
