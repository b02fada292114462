// The about window: its version line, the ways it closes and its help picture.
#include "screenshot.h"
#include "app/about_window.h"
#include "app/desktop_windows.h"
#include "app/frmSplash.h"
#include "desktop_test_game.h"
#include "ui/timer_speed.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rivod;

namespace {

// Each test builds its own desktop game. open() shows the about window and returns the instance
// the windows object holds.
struct Fixture : DesktopTestGame
{
    frmSplash* open()
    {
        windows.showAboutWindow();
        return windows.aboutWindow();
    }
};

} // namespace

class TestFrmSplash : public QObject
{
    Q_OBJECT

private slots:
    // The timer speed is process-wide, so a test that raises it must not carry it into the next
    // test.
    void cleanup() { setTimerSpeed(1); }
    void versionText();
    void showsNameAndVersionOnTop();
    void closesByItselfAfterThirtySeconds();
    void closesOnAKeyOrAClick_data();
    void closesOnAKeyOrAClick();
    void helpPictureOpensThePageThenCloses_data();
    void helpPictureOpensThePageThenCloses();
};

void TestFrmSplash::versionText()
{
    // The parts are written as plain decimals with no padding, so two-digit parts are kept whole.
    QCOMPARE(splash::versionText(1, 5, 2), QStringLiteral("Ver 1.5.2"));
    QCOMPARE(splash::versionText(10, 0, 12), QStringLiteral("Ver 10.0.12"));
}

void TestFrmSplash::showsNameAndVersionOnTop()
{
    Fixture f;
    frmSplash* w = f.open();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblProductName"))->text(), QStringLiteral("ミルポコ"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
        QStringLiteral("Ver %1.%2.%3")
            .arg(RIVOD_VERSION_MAJOR)
            .arg(RIVOD_VERSION_MINOR)
            .arg(RIVOD_VERSION_PATCH));
    // Each named label must be shown; the name is printed when one is not.
    for (const char* name : { "imgLogo", "Image1", "lblCompanyProduct", "lblLicenseTo" })
        QVERIFY2(w->findChild<QLabel*>(QString::fromLatin1(name))->isVisible(), name);
    QVERIFY(!w->findChild<QLabel*>(QStringLiteral("imgLogo"))->pixmap().isNull());
    QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Timer1 drives the self-close. At the speed of 1 that cleanup restores, its interval stays at
    // the full 30000 ms.
    auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 30000);
    shoot(w, QStringLiteral("about-window"));

    // Asking again brings the same window forward.
    QCOMPARE(f.open(), w);
    w->close();
}

void TestFrmSplash::closesByItselfAfterThirtySeconds()
{
    setTimerSpeed(1000); // thirty seconds become thirty milliseconds
    Fixture f;
    QPointer<frmSplash> w = f.open();
    QVERIFY(w->isVisible());
    // The QPointer allows the window to be deleted as well as hidden. The 2000 ms limit leaves
    // room above the scaled 30 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!w || !w->isVisible(), 2000);
    // Closing on the timer must not raise any box.
    QVERIFY(f.boxes.calls().isEmpty());
}

void TestFrmSplash::closesOnAKeyOrAClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("closes");

    // An empty control name stands for a key press instead of a click.
    QTest::newRow("key") << QString() << true;
    for (const char* name :
        { "imgLogo", "lblProductName", "lblVersion", "lblCompanyProduct", "lblLicenseTo" })
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("double-click on the frame") << QStringLiteral("Frame1") << true;
    // Frame1 needs a double click; a single click must leave the window up.
    QTest::newRow("single click on the frame") << QStringLiteral("Frame1 once") << false;
}

void TestFrmSplash::closesOnAKeyOrAClick()
{
    QFETCH(QString, control);
    QFETCH(bool, closes);

    Fixture f;
    QPointer<frmSplash> w = f.open();
    if (control.isEmpty()) {
        QTest::keyClick(w, Qt::Key_Space);
    } else if (control == QStringLiteral("Frame1")) {
        // Both frame cases click Frame1 itself, at the same point near its corner.
        QTest::mouseDClick(w->Frame1, Qt::LeftButton, {}, QPoint(4, 4));
    } else if (control == QStringLiteral("Frame1 once")) {
        QTest::mouseClick(w->Frame1, Qt::LeftButton, {}, QPoint(4, 4));
    } else {
        QTest::mouseClick(w->findChild<QLabel*>(control), Qt::LeftButton);
    }
    // A window counts as closed when it has been deleted or hidden.
    QCOMPARE(!w || !w->isVisible(), closes);
    // None of these ways opens the help page; only a click on Image1 does.
    QVERIFY(f.shell.opens().isEmpty());
    // A window that closed but still exists must have dropped its stay-on-top flag.
    if (w && closes)
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A window left open is closed so that it does not outlive the row.
    if (w)
        w->close();
}

void TestFrmSplash::helpPictureOpensThePageThenCloses_data()
{
    QTest::addColumn<int>("shellResult");
    QTest::addColumn<QStringList>("boxes");

    // The two rows are the two outcomes of the shell call: one opens the page with no box, the
    // other shows one box with the failing result number.
    QTest::newRow("opened") << 42 << QStringList {};
    QTest::newRow("missing page") << 2
                                  << QStringList { QStringLiteral(
                                         "ミルポコヘルプファイルを開けません。\r\nエラー番号：2") };
}

void TestFrmSplash::helpPictureOpensThePageThenCloses()
{
    QFETCH(int, shellResult);
    QFETCH(QStringList, boxes);

    Fixture f;
    // The fake shell returns this number for the open.
    f.shell.setResult(shellResult);
    QPointer<frmSplash> w = f.open();
    // A click on Image1 must ask the shell to open the help page exactly once.
    QTest::mouseClick(w->Image1, Qt::LeftButton);
    QCOMPARE(f.shell.opens().size(), 1);
    // Only the end of the path is compared, so the folder in front of it is left free.
    QVERIFY(f.shell.opens()[0].path.endsWith(QStringLiteral("/お助けぺーじ.html")));
    QCOMPARE(f.boxes.prompts(), boxes);
    // The window closes whether or not the page opened.
    QVERIFY(!w || !w->isVisible());
}

QTEST_MAIN(TestFrmSplash)
#include "tst_frmSplash.moc"
