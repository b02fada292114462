#pragma once

#include "ui/choice_list.h"
#include "ui/scripted_open_target.h"

namespace rivod {

class DriveList;

// The folder list of a file-choosing group: the folders from the root down to the current one,
// then the current folder's subfolders. Choosing an entry moves there.
class FolderList : public ChoiceList, public ScriptedOpenTarget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // The drive list that shows the place of this list's folder.
    void setDriveList(DriveList* drives) { m_drives = drives; }

    QString folder() const { return m_folder; }
    // Moves to path and lists it; folderChanged follows when the folder changed.
    void setFolder(const QString& path);

    bool scriptedCanOpen(const QString& path) const override;
    void scriptedOpen(const QString& path) override;

signals:
    void folderChanged(const QString& path);

private:
    void fill();

    DriveList* m_drives = nullptr;
    QString m_folder;
};

} // namespace rivod
