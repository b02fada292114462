// The records' windows on fake ports: the status window and the windows it leads to, and the
// funeral, clicked through their main paths and read by their controls' names.
#include "records_files.h"
#include "screenshot.h"

#include "desktop_test_game.h"
#include "mainwin/frmMipoMain.h"
#include "record/save_file.h"
#include "records/frmDeaD.h"
#include "records/frmDendou.h"
#include "records/frmRoyalTitle.h"
#include "records/frmStatus.h"
#include "records/radar_chart.h"
#include "records/records_windows.h"
#include "ui/picture_box.h"
#include "ui/timer_speed.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace rivod;

namespace {

struct RecordsFixture : DesktopTestGame
{
    RecordsFixture()
    {
        writeFileBytes(dir.filePath(QStringLiteral("user.ini")), windowsBytes(windowsSaveLines()));
        writeFileBytes(dir.filePath(QStringLiteral("ミルク.dat")),
            wordRecords({ { QStringLiteral("あいさつ"), QStringLiteral("こんにちは") } }));
        QStringList dead;
        for (int i = 1; i <= 3; ++i)
            dead << QStringLiteral("[PROFILE%1]").arg(i) << QStringLiteral("userName=飼い主%1").arg(i)
                 << "userType=ふつうのひと" << QStringLiteral("petNAME=ペット%1").arg(i) << "petDAY=12日"
                 << "petTYPE=オタク"
                 << "petVER=1.52"
                 << "petLANG=34コ"
                 << "petFDAY=2003/05/12 14:03:09"
                 << "deadTYPE=餓死"
                 << (i == 2 ? QStringLiteral("petMODEL=もこどり") : QStringLiteral("petMODEL=ぴこにゃん"));
        writeFileBytes(dir.filePath(QStringLiteral("dead.ini")), windowsBytes(dead));
        QVERIFY(mdliniFile::GetUserProfile(game));
        game.rec.VER = 1.52f;
        game.rec.MODEL = QStringLiteral("ぴこにゃん");
        game.rec.START = QStringLiteral("2003/04/20 10:00:00");
        game.rec.ALCOHOL = 3;
        game.rec.WILD = 90;
        game.rec.OTAKU = 70;
        game.rec.NAMAKEMONO = 0;
        game.mainForm.Image1 = game.imageDir() + QStringLiteral("/Pik_IMG_0a.bmp");
        game.rec.Titles[9] = 11; // flying potion master
        game.rec.Titles[16] = 5; // a linguist
        game.rec.Titles[21] = 1; // the failed time traveller
    }
};

template <typename T> T* control(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

class TestRecordsWindows : public QObject
{
    Q_OBJECT

private slots:
    void statusWindowAndItsWays()
    {
        RecordsFixture f;
        f.windows.showStatusWindow();
        QWidget* status = findGameWindow(QStringLiteral("frmStatus"));
        QVERIFY(status);
        QVERIFY(QTest::qWaitForWindowExposed(status));
        QCOMPARE(status->windowTitle(), QStringLiteral("ちょうしはいかがかしら？"));
        QCOMPARE(control<QLabel>(status, "petname")->text(), QStringLiteral("ミルク"));
        QCOMPARE(control<QLabel>(status, "lastrecnum")->text(), QStringLiteral("1コ"));
        QCOMPARE(control<QLabel>(status, "condition")->text().isEmpty(), false);
        QCOMPARE(control<QLineEdit>(status, "mail")->text(), QStringLiteral("taro@example.jp"));
        QCOMPARE(control<QLabel>(status, "aLco")->text(), QStringLiteral("3 ひまさえあれば飲んでいる"));
        QVERIFY(control<QGroupBox>(status, "fldALCOHOL")->isVisible());
        QVERIFY(!control<QGroupBox>(status, "fldJUNK")->isVisible());
        QCOMPARE(control<PictureBox>(status, "KAO_Pic")->property("pictureFile").toString(),
            f.game.mainForm.Image1);
        QCOMPARE(control<RadarChart>(status, "Picture1")->scores()[4], 90);
        QVERIFY(control<QPushButton>(status, "deadpetBtn")->isEnabled());
        QVERIFY(control<QPushButton>(status, "Command2")->isEnabled());
        QVERIFY(control<QPushButton>(status, "select1btn")->isEnabled());
        QVERIFY(!f.game.mainForm.CountTime);
        shoot(status, QStringLiteral("status"));
        // Asking again brings the same window forward.
        f.windows.showStatusWindow();
        int statusWindows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            statusWindows += w->objectName() == QStringLiteral("frmStatus") && w->isVisible();
        QCOMPARE(statusWindows, 1);

        // Typing a mail address puts it into the record.
        QLineEdit* mail = control<QLineEdit>(status, "mail");
        mail->selectAll();
        QTest::keyClicks(mail, "hana@example.jp");
        QCOMPARE(f.game.rec.Mail, QStringLiteral("hana@example.jp"));

        // The title list: the status window steps aside until it closes.
        QTest::mouseClick(control<QPushButton>(status, "fldRoyaltitle"), Qt::LeftButton);
        QWidget* titles = findGameWindow(QStringLiteral("frmRoyalTitle"));
        QVERIFY(titles);
        QVERIFY(QTest::qWaitForWindowExposed(titles));
        QVERIFY(!status->isVisible());
        QVERIFY(titles->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.game.mainForm.topmost, false);
        auto* flying = control<QCheckBox>(titles, "fldTitle_9");
        QCOMPARE(flying->checkState(), Qt::PartiallyChecked);
        QCOMPARE(control<QCheckBox>(titles, "fldTitle_16")->text(), QStringLiteral("大御所言語学者"));
        QCOMPARE(control<QCheckBox>(titles, "fldTitle_21")->text(), QStringLiteral("タイムトラベル失敗者"));
        QVERIFY(!control<QCheckBox>(titles, "fldTitle_22")->isVisible());
        QCOMPARE(
            control<QLabel>(titles, "fldTotal")->text(), QStringLiteral("3コのタイトルを持っています。"));
        shoot(titles, QStringLiteral("titles"));
        // A click on any box leaves it as it was.
        QTest::mouseClick(flying, Qt::LeftButton, {}, QPoint(8, flying->height() / 2));
        QCOMPARE(flying->checkState(), Qt::PartiallyChecked);
        auto* otaku = control<QCheckBox>(titles, "fldTitle_0");
        QTest::mouseClick(otaku, Qt::LeftButton, {}, QPoint(8, otaku->height() / 2));
        QCOMPARE(otaku->checkState(), Qt::Unchecked);
        titles->close();
        QVERIFY(status->isVisible());
        // The list's closing saved the record with its checksums.
        QVERIFY(fromWindowsBytes(readFileBytes(f.dir.filePath(QStringLiteral("user.ini"))))
                    .contains("Mail=hana@example.jp\r\n"));

        // The hall of fame pages through the dead.
        QTest::mouseClick(control<QPushButton>(status, "deadpetBtn"), Qt::LeftButton);
        QWidget* hall = findGameWindow(QStringLiteral("frmDendou"));
        QVERIFY(hall);
        QVERIFY(QTest::qWaitForWindowExposed(hall));
        QCOMPARE(control<QLabel>(hall, "DPname")->text(), QStringLiteral("ペット1"));
        QVERIFY(!control<QPushButton>(hall, "Command1")->isEnabled());
        QVERIFY(control<QPushButton>(hall, "Command2")->isEnabled());
        QTest::mouseClick(control<QPushButton>(hall, "Command2"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(hall, "DPname")->text(), QStringLiteral("ペット2"));
        QCOMPARE(QFileInfo(control<PictureBox>(hall, "D_pet_pic")->pictureFile()).fileName(),
            QStringLiteral("Mok_IMG_0a.bmp"));
        QVERIFY(control<QPushButton>(hall, "Command1")->isEnabled());
        shoot(hall, QStringLiteral("hall-of-fame"));
        QTest::mouseClick(control<QPushButton>(hall, "Command3"), Qt::LeftButton);
        QTRY_VERIFY(!findGameWindow(QStringLiteral("frmDendou")));

        // OK closes the window; the main window and its clock come back.
        QTest::mouseClick(control<QPushButton>(status, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(!findGameWindow(QStringLiteral("frmStatus")));
        QVERIFY(f.game.mainForm.CountTime);
        QVERIFY(f.windows.mainForm() && f.windows.mainForm()->isVisible());
        delete f.windows.mainForm(); // its clock must not outlive this game
    }

    // A title list whose save fails on closing still brings the status window back.
    void failedTitleSaveShowsTheStatusWindowAgain()
    {
        RecordsFixture f;
        f.windows.showStatusWindow();
        QWidget* status = findGameWindow(QStringLiteral("frmStatus"));
        QTest::mouseClick(control<QPushButton>(status, "fldRoyaltitle"), Qt::LeftButton);
        QWidget* titles = findGameWindow(QStringLiteral("frmRoyalTitle"));
        QVERIFY(titles && !status->isVisible());
        QFile::remove(f.dir.filePath(QStringLiteral("title.ini")));
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("title.ini")));
        const qsizetype boxesBefore = f.boxes.calls().size();
        titles->close();
        QVERIFY(f.boxes.calls().size() > boxesBefore); // the failed save was reported
        QVERIFY(status->isVisible());
        status->close();
        delete f.windows.mainForm();
    }

    // The funeral rolls at the scripted speed, shows "GAME  OVER" and closes by itself; the pet
    // is then in the records.
    void funeralRollsAndEnds()
    {
        RecordsFixture f;
        f.game.rec.DeadType = QStringLiteral("餓死");
        f.game.rec.HP = 0;
        setTimerSpeed(40);
        QStringList shown;
        auto* screen = new frmDeaD(f.game);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        QCOMPARE(screen->size(), QSize(600, 400));
        QCOMPARE(screen->Label[3]->text(),
            QStringLiteral("『なんでもいいからなにか食べたかった。』\nと書き記してあった…"));
        // Watches the screen as a person would: once all four lines are up, and at "GAME  OVER".
        auto* watch = new QTimer(screen);
        connect(watch, &QTimer::timeout, screen, [&, screen] {
            if (shown.isEmpty() && screen->Label[3]->isVisible()) {
                shoot(screen, QStringLiteral("funeral-roll"));
                for (QLabel* l : screen->Label)
                    if (l->isVisible())
                        shown << l->objectName();
            }
            if (screen->closing() && !shown.contains(QStringLiteral("GAME  OVER"))) {
                shoot(screen, QStringLiteral("funeral-game-over"));
                shown << screen->Label[0]->text();
            }
        });
        watch->start(5);
        screen->exec();
        setTimerSpeed(1);
        QVERIFY2(shown.contains(QStringLiteral("Label4")), qPrintable(shown.join(',')));
        QCOMPARE(shown.last(), QStringLiteral("GAME  OVER"));
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("user.ini"))));
        QVERIFY(QFileInfo::exists(f.dir.filePath(QStringLiteral("ミルクの遺言05月12日没.dat"))));
        QCOMPARE(f.boxes.prompts().last(), QStringLiteral("世話になったにぇ！"));
        // Closed after GAME OVER: nothing was asked.
        QVERIFY(!f.boxes.prompts().contains(QStringLiteral("終了しますか？")));
    }

    // A pet that dies while the status window and the title list are open: after the funeral
    // every window has gone and the main window does not come back.
    void deathWithTheStatusWindowOpen()
    {
        RecordsFixture f;
        f.windows.showMainForm();
        f.windows.showStatusWindow();
        QWidget* status = findGameWindow(QStringLiteral("frmStatus"));
        QTest::mouseClick(control<QPushButton>(status, "fldRoyaltitle"), Qt::LeftButton);
        QVERIFY(findGameWindow(QStringLiteral("frmRoyalTitle")));
        f.game.rec.HP = 0;
        QTimer::singleShot(100, [] {
            if (QWidget* screen = QApplication::activeModalWidget())
                screen->close(); // answered Yes by default
        });
        f.windows.showDeathScreenModal();
        QVERIFY(!findGameWindow(QStringLiteral("frmStatus")));
        QVERIFY(!findGameWindow(QStringLiteral("frmRoyalTitle")));
        QTRY_VERIFY(!f.windows.mainForm());
        QVERIFY(!f.game.mainForm.CountTime);
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("user.ini"))));
    }

    // A click on the picture asks first; No keeps the screen and writes nothing.
    void funeralClickAsksFirst()
    {
        RecordsFixture f;
        f.game.rec.HP = 0;
        frmDeaD screen(f.game);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        f.boxes.pushButton(vbNo);
        QTest::mouseClick(screen.Picture1, Qt::LeftButton);
        QVERIFY(screen.isVisible());
        QCOMPARE(f.boxes.calls().last().title, QStringLiteral("確認"));
        QVERIFY(QFileInfo::exists(f.dir.filePath(QStringLiteral("user.ini"))));
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("ミルクの遺言05月12日没.dat"))));
        f.boxes.pushButton(vbYes);
        QTest::mouseClick(screen.Picture1, Qt::LeftButton);
        QVERIFY(!screen.isVisible());
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("user.ini"))));
    }
};

QTEST_MAIN(TestRecordsWindows)
#include "tst_records_windows.moc"
