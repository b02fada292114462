#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace rivod {

class Game;

// The about window: the product's name and version, the makers' lines and the help picture.
// It stays on top while it is open and closes on a key, a click on its pictures or texts, a
// double-click on its frame, or by itself after thirty seconds.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(Game& game, QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblLicenseTo = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();

    Game& m_game;
    // While the help picture's message box is open the window must not go away under it: a
    // close asked for meanwhile (the thirty seconds running out) is refused, and the click
    // closes the window once the box is answered.
    bool m_boxOpen = false;
};

} // namespace rivod
