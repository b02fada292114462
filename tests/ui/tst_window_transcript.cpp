/*
 * Checks WindowTranscript, an application-wide event filter that writes a "shown" line when a
 * top-level game window becomes visible and a "closed" line when it really ends. That end can be
 * an accepted close, a finished dialog, or a deletion, even after a hide. Hiding, a refused close,
 * a child widget and a top-level named "helper" write nothing. init gives each test a fresh
 * transcript file, and cleanup removes the filter before the transcript it writes to.
 */
#include "ui/transcript.h"
#include "ui/window_transcript.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace rivod;

namespace {

class RefusingWindow : public QWidget
{
public:
    bool refuse = true;

protected:
    // While refuse is true the close event is rejected, so close() returns false and the window
    // stays.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuse); }
};

} // namespace

class TestWindowTranscript : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shownAndClosedOncePerTransition();
    void refusedCloseWritesNothing();
    void dialogFinishingIsClosed();
    void deletedWindowIsClosed();
    void onlyGameWindowsAreWritten();

private:
    QStringList lines() const
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Lets queued events be handled before the file is read.
    static void settle() { QTest::qWait(20); }

    QTemporaryDir m_dir;
    QString m_path;
    Transcript* m_transcript = nullptr;
    WindowTranscript* m_filter = nullptr;
};

void TestWindowTranscript::init()
{
    // m_dir lives as long as the test object, so a static counter gives each test its own file in
    // it.
    static int run = 0;
    m_path = m_dir.filePath(QStringLiteral("t%1").arg(++run));
    m_transcript = new Transcript(m_path);
    m_filter = new WindowTranscript(*m_transcript);
    qApp->installEventFilter(m_filter);
}

void TestWindowTranscript::cleanup()
{
    // The filter holds a reference to the transcript, so it goes first.
    delete m_filter;
    delete m_transcript;
}

void TestWindowTranscript::shownAndClosedOncePerTransition()
{
    QWidget w;
    w.setObjectName(QStringLiteral("frmServe"));
    w.show();
    // The hide and the show after it write nothing: the expected lines hold only one shown before
    // the first close.
    w.hide(); // hidden, not closed
    w.show();
    settle();
    QVERIFY(w.close());
    settle();
    w.show();
    settle();
    w.close();
    settle();
    QCOMPARE(lines(), (QStringList{"window\tfrmServe\tshown", "window\tfrmServe\tclosed",
                                   "window\tfrmServe\tshown", "window\tfrmServe\tclosed"}));
}

void TestWindowTranscript::refusedCloseWritesNothing()
{
    RefusingWindow w;
    w.setObjectName(QStringLiteral("frmMipoMain"));
    w.show();
    // A refused close must leave only the shown line.
    QVERIFY(!w.close());
    settle();
    QCOMPARE(lines(), QStringList{"window\tfrmMipoMain\tshown"});
    w.refuse = false;
    QVERIFY(w.close());
    settle();
    QCOMPARE(lines().size(), 2);
    QCOMPARE(lines().constLast(), QStringLiteral("window\tfrmMipoMain\tclosed"));
}

void TestWindowTranscript::dialogFinishingIsClosed()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmFirstProfile"));
    // The accept after 20 ms ends exec()'s loop, which must count as closed.
    QTimer::singleShot(20, &dialog, &QDialog::accept);
    dialog.exec();
    settle();
    QCOMPARE(lines(), (QStringList{"window\tfrmFirstProfile\tshown", "window\tfrmFirstProfile\tclosed"}));
}

void TestWindowTranscript::deletedWindowIsClosed()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("frmDeaD"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    // WA_DeleteOnClose deletes w after the close, yet only one closed line is expected.
    w->close();
    settle();
    auto* hidden = new QWidget;
    hidden->setObjectName(QStringLiteral("frmSplash"));
    hidden->show();
    hidden->hide();
    // The widget was shown and then hidden, so deleting it still writes closed.
    delete hidden;
    settle();
    QCOMPARE(lines(), (QStringList{"window\tfrmDeaD\tshown", "window\tfrmDeaD\tclosed",
                                   "window\tfrmSplash\tshown", "window\tfrmSplash\tclosed"}));
}

void TestWindowTranscript::onlyGameWindowsAreWritten()
{
    QWidget other;
    other.setObjectName(QStringLiteral("helper"));
    other.show();
    QWidget top;
    top.setObjectName(QStringLiteral("frmStatus"));
    // The child has a frm name but is not top-level, so only frmStatus is written.
    QWidget child(&top);
    child.setObjectName(QStringLiteral("frmInner"));
    top.show();
    // "helper" is never written, whether shown or closed.
    other.close();
    settle();
    QCOMPARE(lines(), QStringList{"window\tfrmStatus\tshown"});
}

// Widgets need a QApplication, so this file uses QTEST_MAIN, not the GUI-less variant.
QTEST_MAIN(TestWindowTranscript)
#include "tst_window_transcript.moc"
