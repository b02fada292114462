#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rivod {

class Game;

// The form a new owner fills in on the very first start.
class frmFirstProfile : public QDialog
{
    Q_OBJECT
public:
    explicit frmFirstProfile(Game& game, QWidget* parent = nullptr);

    // The greeting, shown as the form appears.
    void Form_Load();
    void Command1_Click();

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& m_game;
    bool m_greeted = false;
};

} // namespace rivod
