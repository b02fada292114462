#pragma once

#include "friends/friend_form_state.h"

#include <QDialog>
#include <QMap>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rivod {

class DriveList;
struct FileChoosingLists;
class FileList;
class FolderList;
class Game;
class PictureBox;

// "友達ペットステータス": the friend browser. The left half chooses a friend's clone file or a
// will; the right half shows the friend and its owner. Every decision is the rules'
// (friends/friend_browser); the window forwards the owner's clicks and shows FriendFormState.
class frmFriend : public QDialog
{
    Q_OBJECT
public:
    // The lists start at startFolder.
    frmFriend(Game& game, const QString& startFolder, QWidget* parent = nullptr);

    bool PrpFriendForm() const { return m_form.PrpFriendForm; }
    const FriendFormState& state() const { return m_form; }

    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    PictureBox* KAO_pic_F = nullptr;
    QPushButton* btnYuigon = nullptr;
    QPushButton* battleStart = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* fldNigate = nullptr;
    QLineEdit* mail = nullptr;
    // The profile labels by their names: petname, pettype, …, uname, sex, age, utype.
    QMap<QString, QLabel*> fields;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildBrowser();
    QWidget* buildProfile();
    FileChoosingLists fileChoosingLists() const;
    void Drive1_Change(const QString& drive);
    void Dir1_Change(const QString& path);
    void File1_Click(const QString& name);
    void File1_OLEDragDrop(bool hasFileList, const QStringList& paths);
    void btnYuigon_Click();
    void Command2_Click();
    void battleStart_Click();
    void applyState();

    Game& m_game;
    FriendFormState m_form;
    bool m_unloaded = false;
};

} // namespace rivod
