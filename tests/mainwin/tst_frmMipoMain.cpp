// The main window on screen: its controls, its three layouts and its clock switch.
#include "desktop_test_game.h"
#include "core/activity_menu.h"
#include "mainwin/frmMipoMain.h"
#include "mainwin/main_form_logic.h"
#include "screenshot.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace rivod;

// Two screen tests of the real main window built by DesktopTestGame: one steps through the layouts
// and the clock switch, checking sizes and labels; the other checks that a titled pet's buttons
// are all shown and kept apart. Each saves screenshots through shoot().
class TestFrmMipoMain : public QObject
{
    Q_OBJECT

    struct Fixture : DesktopTestGame
    {
        Fixture() : DesktopTestGame(FakeRandom::Free)
        {
            setUpShownPet();
            // CONDITION 3 is what fldCondition shows as "3↑ 気分爽快".
            game.rec.CONDITION = 3;
        }
    };

private slots:
    void showsThePetAndItsBars()
    {
        Fixture f;
        f.windows.loadMainForm();
        mainform::fldMENU_Click(f.game, 3);
        f.game.rec.MessageText = f.game.rec.PetName + QStringLiteral("は元気いっぱいです。");
        // One tick of each timer before showing fills the labels and bars checked below.
        mainform::CountTime_Timer(f.game);
        mainform::Timer1_Timer(f.game);
        f.windows.showMainForm();
        frmMipoMain* w = f.windows.mainForm();
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmMipoMain"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("fldPETname"))->text(), QStringLiteral("ミルク"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("petHP"))->text(), QStringLiteral("45"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("fldCondition"))->text(), QStringLiteral("3↑ 気分爽快"));
        QCOMPARE(w->findChild<QWidget*>(QStringLiteral("HPblu"))->width(), 75); // 45 of 60 on a 100-pixel bar
        QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("fldMENU_3"))->isChecked());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("TextWindow"))->text(), f.game.rec.MessageText);
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("btnFLY"))->isVisible());
        QCOMPARE(w->size(), QSize(377, 249));
        shoot(w, QStringLiteral("main-layout0"));

        // Full panel -> pet panel with message -> (no clock) full panel.
        mainform::Window_Mode(f.game);
        // From the full panel of 377×249, Window_Mode gives the pet panel of 185×145.
        QCOMPARE(w->size(), QSize(185, 145));
        shoot(w, QStringLiteral("main-layout2"));

        // With the clock shown the cycle passes through the top strip.
        mainform::Command11_Click(f.game, QStringLiteral("12:34:56"));
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("Command11"))->text(), QStringLiteral("顔表示"));
        // With the clock on, the cycle runs pet panel, then the 185×48 strip, then the full panel.
        mainform::Window_Mode(f.game);
        QCOMPARE(w->size(), QSize(185, 48));
        shoot(w, QStringLiteral("main-layout1-clock"));
        mainform::Window_Mode(f.game);
        QCOMPARE(w->size(), QSize(377, 249));
        shoot(w, QStringLiteral("main-layout0-clock"));
        // An empty time turns the clock off and Picture1 is shown again.
        mainform::Command11_Click(f.game, QString());
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("Command11"))->text(), QStringLiteral("時計表示"));
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("Picture1"))->isVisible());
        w->close();
    }

    // A pet with the titles shows every button; none touches another or the window's edge.
    void titledPetShowsEveryButtonApart()
    {
        Fixture f;
        for (int title : {9, 16, 18})
            f.game.rec.Titles[title] = 10;
        f.windows.loadMainForm();
        f.windows.showMainForm();
        frmMipoMain* w = f.windows.mainForm();
        QVERIFY(w);
        QList<QWidget*> buttons{w->btnKOTOBA, w->btnFLY};
        for (QPushButton* b : w->btnWINDOWN)
            buttons << b;
        for (QWidget* b : buttons)
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        // Buttons must keep 2 pixels from each edge of the window.
        const QRect inside = w->rect().adjusted(2, 2, -2, -2);
        for (QPushButton* b : w->btnWINDOWN) {
            const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
            QVERIFY2(inside.contains(r), qPrintable(b->objectName()));
            for (QPushButton* other : w->btnWINDOWN)
                if (other != b)
                    QVERIFY2(!r.adjusted(-1, -1, 1, 1).intersects(QRect(other->mapTo(w, QPoint(0, 0)), other->size())),
                             qPrintable(b->objectName() + QLatin1Char('/') + other->objectName()));
            // Below the bars.
            QVERIFY(r.top() > w->HAPPYred->geometry().bottom());
        }
        shoot(w, QStringLiteral("main-layout0-titled"));
        w->close();
    }
};

QTEST_MAIN(TestFrmMipoMain)
#include "tst_frmMipoMain.moc"
