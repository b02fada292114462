/*
 * Checks that makeDesktopPorts, given options with an answers file, builds scripted power, message
 * box and shell ports. These ports answer from the script and log to the transcript instead of
 * acting on the desktop. The shell resolves relative names against the directory it is given and
 * reports a found file and a missing one with different codes. The test also checks that the
 * game's Ports view shares the same power object and fills in the random, clock and instance
 * ports.
 */
#include "ui/answers_file.h"
#include "ui/desktop_ports.h"
#include "ui/runtime_options.h"
#include "ui/scripted_message_boxes.h"
#include "ui/scripted_power.h"
#include "ui/scripted_shell.h"
#include "ui/transcript.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

// Only the scripted set is built here: the real power port must never run in a test.
class TestDesktopPorts : public QObject
{
    Q_OBJECT

private slots:
    void scriptedModeNeverReachesTheDesktop();

private:
    static QString readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

void TestDesktopPorts::scriptedModeNeverReachesTheDesktop()
{
    QTemporaryDir dir;
    const QString answers = dir.filePath(QStringLiteral("answers"));
    QFile f(answers);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Yes\r\n");
    f.close();
    // An empty help page is created so the scripted shell finds it; the second file opened below
    // is deliberately never created.
    QFile page(dir.filePath(QStringLiteral("お助けぺーじ.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();

    // With an answers file set, the test expects the scripted set of ports rather than the real
    // ones.
    RuntimeOptions options;
    options.answersFile = answers;
    options.desktopDir = dir.filePath(QStringLiteral("Desktop"));
    Transcript transcript(dir.filePath(QStringLiteral("t")));
    const DesktopPorts ports = makeDesktopPorts(options, transcript);

    // dynamic_cast yields null for any other concrete type, which fails the check.
    QVERIFY(dynamic_cast<ScriptedPower*>(ports.power.get()));
    QVERIFY(dynamic_cast<ScriptedMessageBoxes*>(ports.boxes.get()));
    QVERIFY(dynamic_cast<ScriptedShell*>(ports.shell.get()));

    // Style 4 is Yes/No, and the file's only answer, Yes, gives code 6.
    QCOMPARE(ports.boxes->msgBox(QStringLiteral("q"), 4, QStringLiteral("t")), 6);
    QCOMPARE(ports.power->exitWindows(1), 0);
    // The relative name is opened against dir.path(); the transcript shows it logged as the full
    // path.
    QCOMPARE(ports.shell->open(QStringLiteral("お助けぺーじ.html"), dir.path()), 42);
    QCOMPARE(ports.shell->open(dir.filePath(QStringLiteral("注意事項.txt")), dir.path()), 2);
    QCOMPARE(ports.shell->desktopFolder(), options.desktopDir);

    // The game's ports borrow the same power object rather than a copy, so both log to one
    // transcript.
    const Ports gamePorts = ports.ports(nullptr);
    QCOMPARE(gamePorts.power, ports.power.get());
    QVERIFY(gamePorts.random && gamePorts.clock && gamePorts.instance);

    // Both %1 markers are filled with the temporary directory's path.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("t"))),
             QStringLiteral("msgbox\tt\t4\tq\tYes\n"
                            "power\t1\t0\n"
                            "shell\topen\t%1/お助けぺーじ.html\t42\n"
                            "shell\topen\t%1/注意事項.txt\t2\n")
                 .arg(dir.path()));
}

// Uses a full application object, unlike the GUI-less tests.
QTEST_MAIN(TestDesktopPorts)
#include "tst_desktop_ports.moc"
