/*
 * Runs the swim against a real main window on the test desktop and checks that the twip position
 * in the form state reaches the window's pixel position. Shown puts a newborn pet in mode 2 at
 * 1500, 1500 twips and stops the clock timers so that only the swim moves anything; on destruction
 * it stops the swim and deletes the window.
 */
#include "app/desktop_windows.h"
#include "mainwin/frmMipoMain.h"
#include "mainwin/main_form_logic.h"
#include "sim/window_movement.h"
#include "desktop_test_game.h"
#include "pet_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace rivod;

// The swim as the real main window shows it.
class TestSwimWindow : public QObject
{
    Q_OBJECT

private slots:
    void stepMovesWindowToStatePosition();
    void swimRestoresMinimisedWindow();

private:
    struct Shown : DesktopTestGame
    {
        Shown()
        {
            pets::newborn(game.rec);
            game.mainForm.PrpWindowMode = 2;
            game.mainForm.left = 1500;
            game.mainForm.top = 1500;
            game.mainForm.visible = true;
            windows.showMainForm();
            // The game clock is not part of these tests.
            game.mainForm.CountTime = false;
            game.mainForm.Timer1 = false;
            windows.mainFormChanged();
        }
        ~Shown()
        {
            game.mainForm.move_timer = false;
            delete windows.mainForm();
        }
        frmMipoMain& window() { return *windows.mainForm(); }
    };
};

void TestSwimWindow::stepMovesWindowToStatePosition()
{
    Shown s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.window()));
    s.game.rec.MoveStepX = 300;
    s.game.rec.MoveStepY = -45;
    s.game.mainForm.move_timer = true;
    s.random.expect(1, 100, 50);
    mainform::move_timer_Timer(s.game);
    // 300 and -45 twips from 1500, 1500 give 1800, 1455, which at 15 twips to the pixel puts the
    // window at 120, 97.
    QCOMPARE(QPoint(s.game.mainForm.left, s.game.mainForm.top), QPoint(1800, 1455));
    QCOMPARE(s.window().pos(), QPoint(120, 97));
}

void TestSwimWindow::swimRestoresMinimisedWindow()
{
    Shown s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.window()));
    s.window().showMinimized();
    // QTRY_VERIFY waits until the minimise has reached the form state.
    QTRY_VERIFY(!s.game.mainForm.normalState);
    // Course draws: 30 for the Y step, 60 for the X step, then 1 for each sign, making both steps
    // positive.
    s.random.expect(10, 400, 30);
    s.random.expect(10, 400, 60);
    s.random.expect(1, 2, 1);
    s.random.expect(1, 2, 1);
    mdlEvent::Event_WindowMoveStart(s.game);
    QVERIFY(s.window().move_timer->isActive());
    s.random.expect(1, 100, 50);
    mainform::move_timer_Timer(s.game);
    QVERIFY(!(s.window().windowState() & Qt::WindowMinimized));
    QVERIFY(s.game.mainForm.normalState);
    QVERIFY(s.game.mainForm.move_timer);
    // The swim restored the window and keeps running; one step of 60, 30 from 1500, 1500 twips
    // gives 1560, 1530 twips, or 104, 102 pixels.
    QCOMPARE(s.window().pos(), QPoint(104, 102));
}

QTEST_MAIN(TestSwimWindow)
#include "tst_swim_window.moc"
