/*
 * Lists the files of one folder whose names match a wildcard pattern, keeps the chosen file across
 * refreshes, and takes drops and scripted opens. setFolder and setPattern both end in refresh,
 * which reads the folder again and marks the file that was chosen before. A scripted open first
 * moves the drive and folder companions, then this list, then chooses the entry as a click would.
 * A drop is turned into a list of local paths and reported through dropped.
 */
#include "ui/file_list.h"

#include "ui/drive_list.h"
#include "ui/folder_list.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace rivod {

FileList::FileList(QWidget* parent) : ChoiceList(parent)
{
    // Drops usually reach the viewport, so both the list and its viewport accept them; DropOnly
    // keeps entries from being dragged out.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    connect(this, &ChoiceList::entryChosen, this, [this](int row) {
        if (QListWidgetItem* entry = item(row))
            emit fileChosen(entry->text());
    });
}

void FileList::setCompanions(DriveList* drives, FolderList* folders)
{
    m_drives = drives;
    m_folders = folders;
}

void FileList::setFolder(const QString& path)
{
    // Making the path absolute and cleaned lets scriptedOpen compare its folder with m_folder as
    // plain text.
    m_folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    refresh();
}

void FileList::setPattern(const QString& pattern)
{
    // An unchanged pattern skips reading the folder again.
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    refresh();
}

bool FileList::matchesPattern(const QString& name) const
{
    // fromWildcard matches the whole name, so "*.rcp" takes "a.rcp" but neither "a.RCP" nor
    // "a.rcp.bak".
    return QRegularExpression::fromWildcard(m_pattern, Qt::CaseSensitive).match(name).hasMatch();
}

void FileList::refresh()
{
    // The chosen name is saved before clear() and marked again by showFile; if the new listing
    // lacks it, no entry stays chosen.
    const QString chosen = fileName();
    m_quiet = true;
    clear();
    QStringList names;
    // Plain files only, sorted by name in locale order; hidden files are left out because
    // QDir::Hidden is not asked for.
    const QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files, QDir::Name | QDir::LocaleAware);
    for (const QFileInfo& file : files) {
        if (matchesPattern(file.fileName()))
            names << file.fileName();
    }
    addItems(names);
    // Row -1 leaves no current entry, so fileName reads empty unless showFile then marks one.
    setCurrentRow(-1);
    m_quiet = false;
    showFile(chosen);
}

QString FileList::fileName() const
{
    const QListWidgetItem* entry = currentItem();
    // A current entry that is not selected counts as no choice.
    return entry && entry->isSelected() ? entry->text() : QString();
}

bool FileList::showFile(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QList<QListWidgetItem*> found = findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    m_quiet = true;
    setCurrentItem(found.first());
    m_quiet = false;
    return true;
}

bool FileList::scriptedCanOpen(const QString& path) const
{
    const QFileInfo file(path);
    return file.isFile() && matchesPattern(file.fileName());
}

void FileList::scriptedOpen(const QString& path)
{
    const QFileInfo file(path);
    const QString folderPath = QDir::cleanPath(file.absolutePath());
    if (m_drives)
        m_drives->showPlaceOf(folderPath);
    if (m_folders)
        m_folders->setFolder(folderPath);
    // setFolder always lists again, so the list is read anew only when the folder differs.
    if (m_folder != folderPath)
        setFolder(folderPath);
    const QList<QListWidgetItem*> found = findItems(file.fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return;
    // The same handlers as the owner's click on the entry.
    const int row = this->row(found.first());
    // When the entry is already current and selected, setCurrentRow would change nothing, so
    // entryChosen is sent directly.
    if (currentRow() == row && found.first()->isSelected()) {
        emit entryChosen(row);
    } else {
        setCurrentRow(row);
        scrollToItem(found.first());
    }
}

bool FileList::event(QEvent* event)
{
    // Drops normally arrive at the viewport; one sent to the list itself is taken the same way.
    switch (event->type()) {
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent*>(event));
        return true;
    case QEvent::DragMove:
        dragMoveEvent(static_cast<QDragMoveEvent*>(event));
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent*>(event));
        return true;
    default:
        return ChoiceList::event(event);
    }
}

void FileList::dragEnterEvent(QDragEnterEvent* event)
{
    // Anything may be dropped: what is not a file list gets its own answer.
    event->acceptProposedAction();
}

void FileList::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void FileList::dropEvent(QDropEvent* event)
{
    QStringList paths;
    // Only local-file URLs become paths, so a drop of text or of remote URLs is reported with
    // hasFileList false and an empty list.
    if (const QMimeData* mime = event->mimeData(); mime && mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            if (url.isLocalFile())
                paths << QDir::cleanPath(url.toLocalFile());
        }
    }
    // The drop is accepted either way; the dropped handler decides what it means.
    event->acceptProposedAction();
    emit dropped(!paths.isEmpty(), paths);
}

} // namespace rivod
