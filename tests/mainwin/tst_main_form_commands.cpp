// The main window's commands: the rules behind its buttons and menu, then the window itself
// for the poke on the pet, the menu and the power buttons.
#include "screenshot.h"
#include "app/desktop_windows.h"
#include "app/frmSplash.h"
#include "mainwin/frmMipoMain.h"
#include "mainwin/main_form_commands.h"
#include "mainwin/main_form_logic.h"
#include "desktop_test_game.h"
#include "test_game.h"
#include "ui/picture_box.h"
#include "ui/timer_speed.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace rivod;

namespace {

// Notes the game clock and the stats as the serving window opens.
class ServingWindows : public FakeWindows
{
public:
    // Runs as the serving window opens: notes whether either clock was still running and HAPPY at
    // that moment, then raises HAPPY to 130 so the test can see it brought back to 100.
    void showServeModal() override
    {
        clockRunningWhileServing = game->mainForm.CountTime || game->mainForm.Timer1;
        happyWhileServing = game->rec.HAPPY;
        FakeWindows::showServeModal();
        game->rec.HAPPY = 130; // something served overshoots
    }
    // Set after the Game is built, since the Game takes these windows through its ports.
    Game* game = nullptr;
    // Starts true so that a serving window that never opened fails the check.
    bool clockRunningWhileServing = true;
    int happyWhileServing = 0;
};

struct WindowFixture : DesktopTestGame
{
    WindowFixture()
    {
        setUpShownPet();
        // Set before showMainForm so the window is built with it.
        game.rec.Titles[18] = 10;
        windows.showMainForm();
        main = windows.mainForm();
        // The game clock stays still: its draws are not what these tests replay.
        game.mainForm.CountTime = false;
        // mainFormChanged passes the stopped CountTime on to the window.
        windows.mainFormChanged();
    }
    ~WindowFixture()
    {
        // main is a QPointer and is null once the window is destroyed.
        if (main)
            main->close();
        // Undoes any faster timer speed a test set.
        setTimerSpeed(1);
    }

    QString picture(const char* file) const
    {
        return game.imageDir() + QLatin1Char('/') + QString::fromLatin1(file);
    }
    bool pointerIs(int icon) const
    {
        // The pointer counts as that icon when its pixmap and the icon's render to the same image.
        return main->Picture1->cursor().pixmap().toImage() == main->imgIcon[icon].pixmap().toImage();
    }

    QPointer<frmMipoMain> main;
};

} // namespace

// Rule tests call the mainform functions on a TestGame with fakes; window tests use WindowFixture
// and real clicks on the shown window.
class TestMainFormCommands : public QObject
{
    Q_OBJECT

private slots:
    void servingPausesTheClock();
    void menuEntries_data();
    void menuEntries();
    void frontBackBox();

    void pokeShowsTheExclamationThenThePetAgain();
    void everyPokeCostsHappiness();
    void menuOpensTheAboutWindow();
    void frontBackBoxKeepsTheWindowOnTop();
    void powerButtonsStartTheChain();
};

// HAPPY 150 is 100 when the serving window opens, the 130 it sets is brought back to 100, and both
// clocks are off while serving and running again after.
void TestMainFormCommands::servingPausesTheClock()
{
    TestGame t;
    ServingWindows windows;
    Ports ports = t.ports();
    ports.windows = &windows;
    Game game(t.dir.path(), ports);
    game.mainForm.CountTime = true;
    game.mainForm.Timer1 = true;
    game.rec.HAPPY = 150;
    windows.game = &game;

    mainform::Command6_Click(game);

    QCOMPARE(windows.log(), QStringList { QStringLiteral("frmServe") });
    QVERIFY(!windows.clockRunningWhileServing);
    QCOMPARE(windows.happyWhileServing, 100);
    QVERIFY(game.mainForm.CountTime && game.mainForm.Timer1);
    QCOMPARE(int(game.rec.HAPPY), 100);
}

void TestMainFormCommands::menuEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("windowRequests");
    QTest::addColumn<int>("shellOpens");

    QTest::newRow("2 status") << 2 << QStringList { QStringLiteral("frmStatus") } << 0;
    QTest::newRow("3 separator") << 3 << QStringList {} << 0;
    // Entry 4 with topmost on asks for an ordinary window twice; separators ask for nothing, and
    // help only opens the shell once.
    QTest::newRow("4 topmost off") << 4
                                   << QStringList { QStringLiteral("ordinary"), QStringLiteral("ordinary") }
                                   << 0;
    QTest::newRow("6 separator") << 6 << QStringList {} << 0;
    QTest::newRow("7 about") << 7 << QStringList { QStringLiteral("frmSplash") } << 0;
    QTest::newRow("8 help") << 8 << QStringList {} << 1;
    QTest::newRow("9 quit") << 9 << QStringList { QStringLiteral("unloadMainForm") } << 0;
}

void TestMainFormCommands::menuEntries()
{
    QFETCH(int, entry);
    QFETCH(QStringList, windowRequests);
    QFETCH(int, shellOpens);

    TestGame t;
    t.game->mainForm.topmost = true;
    mainform::mnuMENUs_Click(*t.game, entry, QStringLiteral("12:00:00"));
    QCOMPARE(t.windows.log(), windowRequests);
    QCOMPARE(t.shell.opens().size(), shellOpens);
    QVERIFY(t.boxes.calls().isEmpty());
    // Only entry 4 clears topmost.
    QCOMPARE(t.game->mainForm.topmost, entry != 4);
}

void TestMainFormCommands::frontBackBox()
{
    TestGame t;
    // Each click asks the windows for the matching order, logged as "topmost" and then "ordinary".
    mainform::fldFrontBack_Click(*t.game, true);
    QVERIFY(t.game->mainForm.topmost);
    mainform::fldFrontBack_Click(*t.game, false);
    QVERIFY(!t.game->mainForm.topmost);
    QCOMPARE(t.windows.log(), (QStringList { QStringLiteral("topmost"), QStringLiteral("ordinary") }));
}

void TestMainFormCommands::pokeShowsTheExclamationThenThePetAgain()
{
    setTimerSpeed(10); // the 0.9 s exclamation lasts 90 ms
    WindowFixture f;
    QVERIFY(f.main);
    auto* textWindow = f.main->findChild<QLabel*>(QStringLiteral("TextWindow"));
    QVERIFY(f.pointerIs(mainform::kPointerResting));

    for (int draw : { 0, 1 }) {
        // The poke draws from 0 to 1: 0 gives the hurt exclamation, 1 the startled one.
        f.random.expect(0, 1, draw);
        QTest::mouseClick(f.main->Picture1, Qt::LeftButton, {}, QPoint(20, 20));
        const bool hurt = draw == 0;
        QCOMPARE(
            textWindow->text(), hurt ? QStringLiteral("痛っ！！") : QStringLiteral("うわぁあぁぁあ！！"));
        QCOMPARE(f.main->imageFileShown(), f.picture(hurt ? "Pik_IMG_16a.bmp" : "Pik_IMG_4a.bmp"));
        QVERIFY(f.pointerIs(hurt ? mainform::kPokePointerHurt : mainform::kPokePointerStartled));
        shoot(f.main, hurt ? QStringLiteral("main-poke-hurt") : QStringLiteral("main-poke-startled"));
        // Nothing is taken yet, and the picture the pet asked for stays asked for.
        QCOMPARE(int(f.game.rec.ImageNo), 0);

        // QTRY_VERIFY waits for the exclamation's timer to put back the resting pointer and the
        // asked-for pictures.
        QTRY_VERIFY(f.pointerIs(mainform::kPointerResting));
        QCOMPARE(f.game.mainForm.Image1, f.picture("Pik_IMG_0a.bmp"));
        QCOMPARE(f.game.mainForm.Image2, f.picture("Pik_IMG_0b.bmp"));
    }
    // Each poke costs one point once its exclamation ends: 86 after two here, 85 and 84 after
    // three and four in the next test.
    QCOMPARE(int(f.game.rec.HAPPY), 86);
    QCOMPARE(f.random.remaining(), 0);
}

void TestMainFormCommands::everyPokeCostsHappiness()
{
    setTimerSpeed(10);
    WindowFixture f;
    for (int i = 0; i < 3; ++i)
        f.random.expect(0, 1, i % 2);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(f.main->Picture1, Qt::LeftButton, {}, QPoint(20, 20));
    // QTRY_COMPARE waits until all three exclamations have ended.
    QTRY_COMPARE(int(f.game.rec.HAPPY), 85);
    QVERIFY(f.pointerIs(mainform::kPointerResting));

    // A double-click (press, release, press, double-click, release) pokes once and changes the layout.
    f.random.expect(0, 1, 0);
    const int layout = f.game.mainForm.currentLayout;
    const QPoint at(20, 20);
    QTest::mouseClick(f.main->Picture1, Qt::LeftButton, {}, at);
    QTest::mousePress(f.main->Picture1, Qt::LeftButton, {}, at);
    QTest::mouseDClick(f.main->Picture1, Qt::LeftButton, {}, at);
    QTest::mouseRelease(f.main->Picture1, Qt::LeftButton, {}, at);
    QVERIFY(f.game.mainForm.currentLayout != layout);
    // One draw expected and none left: the double-click poked once.
    QCOMPARE(f.random.remaining(), 0);

    // A poke still showing when the window closes is counted in the save.
    f.main->close();
    // The fourth poke, still showing at close: 85 - 1 = 84.
    QCOMPARE(int(f.game.rec.HAPPY), 84);
}

void TestMainFormCommands::menuOpensTheAboutWindow()
{
    WindowFixture f;
    auto* about = f.main->findChild<QAction*>(QStringLiteral("mnuMENUs_7"));
    QVERIFY(about);
    QCOMPARE(about->text(), QStringLiteral("ミルズーについて"));
    about->trigger();
    frmSplash* splash = f.windows.aboutWindow();
    QVERIFY(splash && splash->isVisible());
    splash->close();
}

void TestMainFormCommands::frontBackBoxKeepsTheWindowOnTop()
{
    WindowFixture f;
    auto* box = f.main->findChild<QCheckBox*>(QStringLiteral("fldFrontBack"));
    // Qt hides a window whose flags change, so the test checks the on-top hint and that the window
    // is shown again.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QVERIFY(f.main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(f.main->isVisible());

    // The menu entry switches it back and unticks the box.
    f.main->findChild<QAction*>(QStringLiteral("mnuMENUs_4"))->trigger();
    QVERIFY(!box->isChecked());
    QVERIFY(!f.main->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestMainFormCommands::powerButtonsStartTheChain()
{
    WindowFixture f;
    auto* shutdown = f.main->findChild<QPushButton*>(QStringLiteral("btnWINDOWN_2"));
    QVERIFY(shutdown && shutdown->isVisible());
    QCOMPARE(shutdown->text(), QStringLiteral("シャットダウン"));
    // An owner who only presses Enter stops at the fifth box, whose default is No.
    QTest::mouseClick(shutdown, Qt::LeftButton);
    QCOMPARE(f.boxes.calls().size(), 5);
    QCOMPARE(f.boxes.calls().last().answer, int(vbNo));
    QCOMPARE(f.boxes.calls()[1].prompt, QStringLiteral("上からヒモが垂れ下がっている…。"));
    // The chain stopped short, so no power request was made and the window stays open.
    QVERIFY(f.power.requests().isEmpty());
    QVERIFY(f.main->isVisible());
}

// A full application, as these tests show and click real widgets.
QTEST_MAIN(TestMainFormCommands)
#include "tst_main_form_commands.moc"
