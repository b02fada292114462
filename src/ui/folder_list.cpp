/*
 * Lists the chain of folders from the root down to the current folder, then the current folder's
 * subfolders, each step indented one level deeper. Every entry carries its full path under
 * kPathRole. Choosing an entry calls setFolder with that path, which fills the list again and
 * reports a change of folder.
 */
#include "ui/folder_list.h"

#include "ui/drive_list.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace rivod {

namespace {
constexpr int kPathRole = Qt::UserRole;
const QString kIndent = QStringLiteral("  ");
} // namespace

FolderList::FolderList(QWidget* parent) : ChoiceList(parent)
{
    connect(this, &ChoiceList::entryChosen, this, [this](int row) {
        if (QListWidgetItem* entry = item(row))
            setFolder(entry->data(kPathRole).toString());
    });
}

void FolderList::setFolder(const QString& path)
{
    // Cleaned and made absolute so that "/a/b/" and "/a/./b" equal "/a/b" and report no false
    // change.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const bool changed = clean != m_folder;
    m_folder = clean;
    fill();
    if (changed)
        emit folderChanged(m_folder);
}

void FolderList::fill()
{
    m_quiet = true;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    QStringList chain;
    // Walks up through QFileInfo::path to the root, prepending each step; "/home/u" gives "/",
    // "/home", "/home/u".
    for (QString at = m_folder; !at.isEmpty();) {
        chain.prepend(at);
        if (at == QLatin1String("/"))
            break;
        at = QFileInfo(at).path();
    }
    int depth = 0;
    for (const QString& at : chain) {
        const QString name = at == QLatin1String("/") ? at : QFileInfo(at).fileName();
        auto* entry = new QListWidgetItem(open, kIndent.repeated(depth++) + name, this);
        entry->setData(kPathRole, at);
    }
    // The last chain entry is the current folder; it becomes the current row once the subfolders
    // are added below it.
    const int current = count() - 1;
    const QDir dir(m_folder);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::LocaleAware)) {
        // depth now equals the chain's length, so subfolders sit one level below the current
        // folder; under "/home" they get two indents.
        auto* entry = new QListWidgetItem(closed, kIndent.repeated(depth) + sub, this);
        entry->setData(kPathRole, dir.filePath(sub));
    }
    setCurrentRow(current);
    m_quiet = false;
}

bool FolderList::scriptedCanOpen(const QString& path) const
{
    return QFileInfo(path).isDir();
}

void FolderList::scriptedOpen(const QString& path)
{
    if (m_drives)
        m_drives->showPlaceOf(path);
    setFolder(path);
}

} // namespace rivod
