#pragma once

#include <QString>

class QBoxLayout;
class QWidget;

namespace rivod {

class DriveList;
class FileList;
class FolderList;

// The tips of a file-choosing group's lists; an empty one leaves its list without.
struct FileChoosingTips
{
    QString drives;
    QString folders;
    QString files;
};

// The drive, folder and file lists of a file-choosing group, Drive1, Dir1 and File1 as every
// window that chooses a file names them, and the moves they make together.
struct FileChoosingLists
{
    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;

    // Stacks the lists in layout: the drive list, then the folder list above the file list.
    void addTo(QBoxLayout* layout) const;
    // Shows folder in the drive and folder lists; the folder list reports the move.
    void startAt(const QString& folder) const;
    // After a drive was chosen: the folder list moves there when the drive can be listed;
    // otherwise the drive list shows the place of the folder again.
    void followDrive(bool listable, const QString& drive) const;
    // Shows a file taken from elsewhere, such as a drop: every list moves to its folder without
    // reporting the move, the file list with pattern and the file marked as chosen.
    void showFile(const QString& folder, const QString& pattern, const QString& fileName) const;
};

// Makes the three lists in parent, joined to each other, the file list showing pattern's files.
FileChoosingLists buildFileChoosingLists(
    QWidget* parent, const QString& pattern, const FileChoosingTips& tips);

} // namespace rivod
