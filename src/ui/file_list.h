#pragma once

#include "ui/choice_list.h"
#include "ui/scripted_open_target.h"

#include <QStringList>

namespace rivod {

class DriveList;
class FolderList;

// The file list of a file-choosing group: the files of one folder that match a pattern such as
// "*.rcp" (case matters, as in the file names themselves). It takes drops from file managers
// and reports what they carried; the window decides what a drop means.
class FileList : public ChoiceList, public ScriptedOpenTarget
{
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    // The drive and folder lists of the same group, moved along by a scripted open.
    void setCompanions(DriveList* drives, FolderList* folders);

    QString folder() const { return m_folder; }
    void setFolder(const QString& path);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    // The chosen file's name, empty when none is chosen.
    QString fileName() const;
    // Marks the file as chosen without reporting a choice; false when it is not listed.
    bool showFile(const QString& name);
    // Lists the folder again.
    void refresh();

    bool matchesPattern(const QString& name) const;

    bool scriptedCanOpen(const QString& path) const override;
    void scriptedOpen(const QString& path) override;

signals:
    // The owner chose a file (clicked it, or moved to it with the keyboard).
    void fileChosen(const QString& name);
    // Something was dropped: the local files and folders it named, or no file list at all.
    void dropped(bool hasFileList, const QStringList& paths);

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DriveList* m_drives = nullptr;
    FolderList* m_folders = nullptr;
    QString m_folder;
    QString m_pattern = QStringLiteral("*");
};

} // namespace rivod
