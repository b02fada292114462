// The main window's rules without a window: the game clock, the picture tick, the bars, the layouts.
#include "core/utilities.h"
#include "mainwin/main_form_logic.h"
#include "pet_fixture.h"
#include "record/save_file.h"
#include "test_game.h"

#include <QFile>
#include <QTest>

using namespace rivod;

// Each slot builds its own TestGame, so no record, window state or scripted draw carries from one
// test to the next.
class TestMainFormLogic : public QObject
{
    Q_OBJECT

private slots:
    // The twentieth tick ends the minute on the same tick.
    void minuteTurnsOnTheTwentiethTick()
    {
        TestGame t(FakeRandom::Free);
        pets::newborn(t.game->rec);
        // SEC counts 0 to 19, so the tick from 18 lands on 19 and the next wraps to 0; with MIN at
        // 59 that wrap also turns the minute to 0 and carries one into HOUR, which must then read
        // 1.
        t.game->rec.SEC = 18;
        t.game->rec.MIN = 59;
        mainform::CountTime_Timer(*t.game);
        QCOMPARE(int(t.game->rec.SEC), 19);
        mainform::CountTime_Timer(*t.game);
        QCOMPARE(int(t.game->rec.SEC), 0);
        QCOMPARE(int(t.game->rec.MIN), 0);
        QCOMPARE(int(t.game->rec.HOUR), 1);
    }

    void periodicStepRunsAtTwenty()
    {
        TestGame t;
        pets::newborn(t.game->rec);
        // EVENT at 19 makes this tick the twentieth, so the periodic step runs and sets EVENT back
        // to 0; ImageNo 11 is there to show that the step also resets the picture number to 0.
        t.game->rec.EVENT = 19;
        t.game->rec.ImageNo = 11;
        // The 1-in-5 draw hits; no activity is chosen (0), the condition drifts with its own draws
        // (happiness 49 after the step's -1, a newborn pet) and the accident check draws last.
        t.random.expect(1, 5, 1);
        t.random.expect(0, 1, 0);
        t.random.expect(0, 1, 0);
        t.random.expect(1, 3000000, 500);
        mainform::CountTime_Timer(*t.game);
        // mismatches() stays empty only if the timer asks for exactly these four draws, with these
        // bounds, in this order.
        QVERIFY(t.random.mismatches().isEmpty());
        QCOMPARE(int(t.game->rec.EVENT), 0);
        QCOMPARE(int(t.game->rec.HAPPY), 49);
        QCOMPARE(int(t.game->rec.ImageNo), 0);
    }

    void eventCountsOnlyOnAHit()
    {
        TestGame t;
        pets::newborn(t.game->rec);
        // A draw of 2 misses the 1-in-5 chance that 1 hits in the test above, so EVENT stays at 0,
        // while the message text still reaches the main window's text.
        t.random.expect(1, 5, 2);
        mainform::CountTime_Timer(*t.game);
        QCOMPARE(int(t.game->rec.EVENT), 0);
        QCOMPARE(t.game->mainForm.TextWindow, t.game->rec.MessageText);
    }

    void bars_data()
    {
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("image");
        // The bar is HP times 50, so 30 gives 1500 and 2 gives 100. With 30 as full, 2 is below
        // ten per cent and switches the picture to 19, while 3 is exactly ten per cent and leaves
        // picture 5; HP 0 gives an empty bar without dividing.
        QTest::newRow("full") << 30 << 1500 << 5;
        QTest::newRow("a fifteenth is weak") << 2 << 100 << 19;
        QTest::newRow("exactly ten per cent is not") << 3 << 150 << 5;
        QTest::newRow("dead: no bar, no division") << 0 << 0 << 5;
    }

    void bars()
    {
        QFETCH(int, hp);
        QFETCH(int, bar);
        QFETCH(int, image);
        TestGame t;
        pets::newborn(t.game->rec);
        t.game->rec.HP = hp;
        t.game->rec.ImageNo = 5;
        // ChangeSlidebar reports success on every row, the dead pet included, and haraBar keeps
        // the newborn's 1350 whatever the HP.
        QVERIFY(mainform::ChangeSlidebar(*t.game));
        QCOMPARE(t.game->mainForm.hpBar, bar);
        QCOMPARE(int(t.game->rec.ImageNo), image);
        QCOMPARE(t.game->mainForm.petHP, QString::number(hp));
        QCOMPARE(t.game->mainForm.haraBar, 1350);
    }

    void pictureTickSwapsFramesAndFindsDeath()
    {
        TestGame t;
        pets::newborn(t.game->rec);
        t.game->mainForm.Image1 = QStringLiteral("a.bmp");
        t.game->mainForm.Image2 = QStringLiteral("b.bmp");
        mainform::Timer1_Timer(*t.game);
        QCOMPARE(t.game->mainForm.Picture1, QStringLiteral("b.bmp")); // the toggle flips before use
        mainform::Timer1_Timer(*t.game);
        QCOMPARE(t.game->mainForm.Picture1, QStringLiteral("a.bmp"));
        // With HP at 0 the picture tick opens the death window, and the window log holds exactly
        // that one opening.
        t.game->rec.HP = 0;
        mainform::Timer1_Timer(*t.game);
        QCOMPARE(t.windows.log(), QStringList{QStringLiteral("frmDeaD")});
    }

    void layoutsCycle()
    {
        TestGame t;
        MainFormState& f = t.game->mainForm;
        // Each call moves to the next layout: from mode 0 to 5725 x 4105, then 2845 x 2545, then
        // to the 2845 x 1095 strip of mode 0, but only while TimeTimer is on; without it the cycle
        // skips the strip and returns to 5725 x 4105.
        f.PrpWindowMode = 0;
        mainform::Window_Mode(*t.game);
        QCOMPARE(QSize(f.width, f.height), QSize(5725, 4105));
        mainform::Window_Mode(*t.game);
        QCOMPARE(QSize(f.width, f.height), QSize(2845, 2545));
        mainform::Window_Mode(*t.game); // no clock: the strip is skipped
        QCOMPARE(QSize(f.width, f.height), QSize(5725, 4105));
        f.TimeTimer = true;
        mainform::Window_Mode(*t.game);
        mainform::Window_Mode(*t.game);
        QCOMPARE(QSize(f.width, f.height), QSize(2845, 1095));
        QCOMPARE(int(f.PrpWindowMode), 0);
    }

    void offScreenPositionIsPulledBack_data()
    {
        QTest::addColumn<QPoint>("saved");
        QTest::addColumn<QPoint>("expected");
        // 1024 x 768 pixels at 15 twips each. In mode 2 the 2845 x 2545 window is clamped with one
        // twip of margin: 99999 becomes the screen size minus 2845 (or 2545) minus 1, and anything
        // at or below 0 becomes 1.
        const QSize screen(1024 * 15, 768 * 15);
        QTest::newRow("far right and below") << QPoint(99999, 99999)
                                             << QPoint(screen.width() - 2845 - 1, screen.height() - 2545 - 1);
        QTest::newRow("above and left") << QPoint(-500, -20) << QPoint(1, 1);
        QTest::newRow("at zero") << QPoint(0, 0) << QPoint(1, 1);
        QTest::newRow("inside") << QPoint(300, 400) << QPoint(300, 400);
    }

    void offScreenPositionIsPulledBack()
    {
        QFETCH(QPoint, saved);
        QFETCH(QPoint, expected);
        TestGame t;
        MainFormState& f = t.game->mainForm;
        f.left = saved.x();
        f.top = saved.y();
        f.PrpWindowMode = 2;
        mainform::Window_Mode(*t.game);
        QCOMPARE(QPoint(f.left, f.top), expected);
    }

    // Positions anywhere in the 32-bit range, as a save file may hold them, put the window on
    // the screen without overflowing.
    void extremeSavedPositionLandsOnScreen_data()
    {
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("top");
        QTest::newRow("largest") << QByteArray("2147483647") << QByteArray("2147483647");
        QTest::newRow("smallest") << QByteArray("-2147483648") << QByteArray("-2147483648");
        QTest::newRow("just below the largest") << QByteArray("2147481000") << QByteArray("2147483000");
        QTest::newRow("beyond 32 bits") << QByteArray("99999999999") << QByteArray("4294967295");
    }

    void extremeSavedPositionLandsOnScreen()
    {
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, top);
        TestGame t;
        QFile file(t.file("user.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The position goes through the save file as text, so GetState has to parse it, and values
        // beyond 32 bits reach it the same way.
        file.write("[POSITION]\r\nLeft=" + left + "\r\nTop=" + top + "\r\nMode=2\r\n");
        file.close();
        QVERIFY(mdliniFile::GetState(*t.game));
        const MainFormState& f = t.game->mainForm;
        const QSize screen = t.windows.screenSizeTwips();
        // The same bounds as the clamp above: at least 1 twip from the left and top, and the far
        // edge strictly inside the screen.
        QVERIFY2(f.left >= 1 && f.left + f.width < screen.width(), qPrintable(QString::number(f.left)));
        QVERIFY2(f.top >= 1 && f.top + f.height < screen.height(), qPrintable(QString::number(f.top)));
    }

    void closingSavesOnlyALivingPet()
    {
        TestGame t;
        pets::newborn(t.game->rec);
        // Closing with a living pet writes user.ini and clears PrpMainForm; the second game, whose
        // pet has HP 0, must leave no user.ini.
        t.game->mainForm.PrpMainForm = true;
        mainform::Form_QueryUnload(*t.game);
        QVERIFY(QFile::exists(t.file("user.ini")));
        QVERIFY(!t.game->mainForm.PrpMainForm);

        TestGame dead;
        pets::newborn(dead.game->rec);
        dead.game->rec.HP = 0;
        mainform::Form_QueryUnload(*dead.game);
        QVERIFY(!QFile::exists(dead.file("user.ini")));
    }

    void clockPauses()
    {
        TestGame t;
        pets::newborn(t.game->rec);
        // With the form marked loaded, ActiveMipoMain(false) stops both CountTime and Timer1 and
        // true starts both again.
        t.game->mainForm.loaded = true;
        mdlMain::ActiveMipoMain(*t.game, false);
        QVERIFY(!t.game->mainForm.CountTime && !t.game->mainForm.Timer1);
        mdlMain::ActiveMipoMain(*t.game, true);
        QVERIFY(t.game->mainForm.CountTime && t.game->mainForm.Timer1);
        // PRE_VIEW 2 asks the window port for an ordinary window and 1 for a topmost one, logged
        // in call order.
        mdlMain::PRE_VIEW(*t.game, 2);
        mdlMain::PRE_VIEW(*t.game, 1);
        QCOMPARE(t.windows.log(), (QStringList{"ordinary", "topmost"}));
    }
};

QTEST_GUILESS_MAIN(TestMainFormLogic)
#include "tst_main_form_logic.moc"
