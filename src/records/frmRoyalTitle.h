#pragma once

#include "records/royal_titles.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace rivod {

class Game;

// The title list: the 26 titles as check boxes, the held ones ticked in grey, and how many are
// held. The boxes only show; a click leaves them as they were. The window keeps itself on top
// while it is open, without touching the main window's own setting.
class frmRoyalTitle : public QWidget
{
    Q_OBJECT
public:
    explicit frmRoyalTitle(Game& game, QWidget* parent = nullptr);

    void Form_Load();
    const RoyalTitleFormState& state() const { return m_form; }

    QLabel* Label1 = nullptr;
    std::array<QCheckBox*, 26> fldTitle {}; // fldTitle_0 .. fldTitle_25
    QLabel* fldTotal = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyState();
    void fldTitle_Click(int index);

    Game& m_game;
    RoyalTitleFormState m_form;
    bool m_closed = false;
};

} // namespace rivod
