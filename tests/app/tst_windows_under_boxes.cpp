// A window that closes itself (on a timer, or because its partner closed) never goes away while a
// message box it opened is still up: the close waits for the answer. Real message boxes, since
// the fault is the box's owner being destroyed under it.
#include "app/desktop_windows.h"
#include "app/frmFutart.h"
#include "app/frmSplash.h"
#include "desktop_test_game.h"
#include "mainwin/frmMipoMain.h"
#include "pet_fixture.h"
#include "ui/qt_message_boxes.h"
#include "ui/transcript.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rivod;

namespace {

// The game on fake ports but with the real message boxes.
struct Fixture : DesktopTestGame
{
    Fixture()
        : DesktopTestGame(FakeRandom::Free),
          realGame(dir.path(), Ports{&realBoxes, &random, &clock, &shell, &power, &instance, &windows})
    {
        realGame.setImageDir(QStringLiteral(RIVOD_BUILT_IMAGE_DIR));
        windows.setGame(&realGame);
    }

    Transcript transcript;
    QtMessageBoxes realBoxes{transcript};
    Game realGame;
};

// While the next box is up: do what, then answer the box.
void whileTheBoxIsUp(std::function<void()> what, bool* seen)
{
    QTimer::singleShot(0, [what, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        *seen = true;
        what();
        // Let the deferred deletions of the close run while the box is still open.
        QTest::qWait(20);
        QVERIFY(QApplication::activeModalWidget() == box);
        box->accept();
    });
}

} // namespace

class TestWindowsUnderBoxes : public QObject
{
    Q_OBJECT

private slots:
    // The about window's thirty seconds run out while its help error box is up.
    void aboutWindowWaitsForItsBox()
    {
        Fixture f;
        f.shell.setResult(2); // the help page cannot be opened
        f.windows.showAboutWindow();
        QPointer<frmSplash> about = f.windows.aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        about->activateWindow();
        bool seen = false;
        whileTheBoxIsUp([&] { about->Timer1->start(0); QTest::qWait(10); }, &seen);
        QTest::mouseClick(about->Image1, Qt::LeftButton);
        QVERIFY(seen);
        QTRY_VERIFY(!about);
    }

    // The main window is asked to close (the death screen ends) while a box of its clock is up.
    void mainWindowWaitsForItsBox()
    {
        Fixture f;
        pets::newborn(f.realGame.rec);
        f.windows.showMainForm();
        f.realGame.mainForm.CountTime = false;
        f.realGame.mainForm.Timer1 = false;
        QPointer<frmMipoMain> main = f.windows.mainForm();
        QVERIFY(main);
        bool seen = false;
        whileTheBoxIsUp([&] {
            f.windows.unloadMainForm();
            QTest::qWait(120);
            QVERIFY(main);
        }, &seen);
        f.realBoxes.msgBox(QStringLiteral("それは突然の事故だった。"), vbOKOnly, QStringLiteral("ミルポコ"));
        QVERIFY(seen);
        QTRY_VERIFY(!main);
    }

    // The runner gives up (closing both prank windows) while a box of each window is up.
    void prankWindowsWaitForTheirBoxes_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::newRow("runner caught") << int(futart::kRunner);
        QTest::newRow("empty button clicked") << int(futart::kFakeButton);
    }

    void prankWindowsWaitForTheirBoxes()
    {
        QFETCH(int, clicked);
        Fixture f;
        f.windows.openFutartWindow(0);
        FutartWindows* pranks = f.windows.futartWindows();
        // Release the runner the way the owner does, answering the button's box at once.
        bool released = false;
        whileTheBoxIsUp([] {}, &released);
        QTest::mouseClick(pranks->window(0)->picFutart, Qt::LeftButton);
        QVERIFY(released);
        QPointer<frmFutart> button = pranks->window(0);
        QPointer<frmFutart> runner = pranks->window(1);
        QVERIFY(button && runner);
        runner->runnerTimer->stop();

        bool seen = false;
        whileTheBoxIsUp([&] {
            runner->close();
            // A click beside the button asks twice: answer the second box as it comes.
            QTimer::singleShot(50, button.data(), [] {
                if (auto* next = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    next->accept();
            });
        }, &seen);
        if (clicked == futart::kRunner)
            QTest::mouseClick(runner->picFutart, Qt::LeftButton);
        else
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(seen);
        QTRY_VERIFY(!button && !runner);
        QVERIFY(!pranks->window(0) && !pranks->window(1));
    }
};

QTEST_MAIN(TestWindowsUnderBoxes)
#include "tst_windows_under_boxes.moc"
