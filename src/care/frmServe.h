#pragma once

#include "care/serve_form_state.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rivod {

class ChoiceList;
class DriveList;
struct FileChoosingLists;
class FileList;
class FolderList;
class Game;

// "御賞味あれ。": the window in which the owner feeds the pet. The left half browses for recipe
// files, lists a file's dishes, serves one and cooks new ones; the right half holds the ten
// potions and ten poisons. Every decision is the rules' (care/serving, care/potions_and_poisons);
// the window forwards the owner's clicks and shows ServeFormState.
class frmServe : public QDialog
{
    Q_OBJECT
public:
    // The window's lists start at startFolder.
    frmServe(Game& game, const QString& startFolder, QWidget* parent = nullptr);

    // Runs the loading rules; false when the window must unload at once (then nothing else ran).
    bool Form_Load();
    // The folder the lists show now.
    QString folder() const;
    const ServeFormState& state() const { return m_form; }

    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    ChoiceList* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* cancelbtn = nullptr;
    QGroupBox* potionFR = nullptr;
    QGroupBox* poisonFR = nullptr;
    std::array<QPushButton*, kItemCount> potion{}; // potion1 .. potion10
    std::array<QPushButton*, kItemCount> poison{}; // poison1 .. poison10

private:
    void buildFoodHalf(QWidget* parent);
    void buildItemHalf();
    FileChoosingLists fileChoosingLists() const;
    void Drive1_Change(const QString& drive);
    void Dir1_Change(const QString& path);
    void File1_Click(const QString& name);
    void File1_OLEDragDrop(bool hasFileList, const QStringList& paths);
    void List1_Click(int row);
    void Command1_Click();
    void Command5_Click();
    void itemClicked(bool isPotion, int number);
    // Shows the state the rules left; the dish list only when it was read anew.
    void applyState(bool dishesChanged = false);
    void unload();

    Game& m_game;
    ServeFormState m_form;
};

} // namespace rivod
