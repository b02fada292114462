/*
 * Checks that QuitAfter, given a 0.1 second delay and a Transcript, closes a running modal dialog
 * first, then the other shown window, then the main window, and that its deadline callback has not
 * run by then. Each window records its own closing in a shared list by overriding closeEvent, so
 * the list order is the closing order.
 */
#include "ui/quit_after.h"
#include "ui/transcript.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTest>

using namespace rivod;

namespace {

// Filled by both recording classes in the order their close events arrive; it is never cleared, so
// it suits a single test.
QStringList g_closed;

class RecordingWindow : public QWidget
{
public:
    explicit RecordingWindow(const QString& name) { setObjectName(name); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        g_closed << objectName();
        event->accept();
    }
};

class RecordingDialog : public QDialog
{
public:
    explicit RecordingDialog(const QString& name) { setObjectName(name); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        g_closed << objectName();
        // Passing the event on to QDialog lets the close reject the dialog, which is what ends
        // profile.exec().
        QDialog::closeEvent(event);
    }
};

} // namespace

class TestQuitAfter : public QObject
{
    Q_OBJECT

private slots:
    void closesModalThenOthersThenMainWindow();
};

void TestQuitAfter::closesModalThenOthersThenMainWindow()
{
    RecordingWindow mainWindow(QStringLiteral("frmMipoMain"));
    RecordingWindow status(QStringLiteral("frmStatus"));
    RecordingDialog profile(QStringLiteral("frmFirstProfile"));
    mainWindow.show();
    status.show();

    Transcript transcript;
    QuitAfter quitAfter(0.1, transcript);
    bool deadlinePassed = false;
    quitAfter.setOnDeadline([&] { deadlinePassed = true; });

    // The closing begins while a modal dialog runs its own event loop.
    profile.exec();
    // exec() returns once the dialog has closed, and at that point no other window has closed yet.
    QCOMPARE(g_closed, QStringList{"frmFirstProfile"});
    // The remaining windows close later, from the event loop that QTRY keeps running while it
    // polls.
    QTRY_VERIFY_WITH_TIMEOUT(quitAfter.finished(), 10000);
    QCOMPARE(g_closed, (QStringList{"frmFirstProfile", "frmStatus", "frmMipoMain"}));
    QVERIFY(!mainWindow.isVisible());
    QVERIFY(!deadlinePassed);
}

QTEST_MAIN(TestQuitAfter)
#include "tst_quit_after.moc"
