// A pet killed around its saves: whenever the program dies, by SIGKILL at any moment of a save,
// the next start finds a complete save whose checksums pass. No owner is punished for a crash,
// and none is asked to register again.
#include "next_start_check.h"
#include "scripted_run.h"
#include "windows_save.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

using e2e::leftovers;
using e2e::nextStartProblem;
using e2e::writeBytes;

void sleepMicroseconds(int us)
{
    std::this_thread::sleep_for(std::chrono::microseconds(us));
}

} // namespace

class TestKilledSaves : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString freshHome(const QString& name)
    {
        const QString home = m_root.filePath(name);
        QDir().mkpath(home);
        e2e::writeWindowsSave(home);
        return home;
    }

private slots:
    // A driver that saves without pause, killed hundreds of times at random moments: most kills
    // land inside a save, at every step of it.
    void killedWhileSaving()
    {
        const QString home = freshHome(QStringLiteral("driver"));
        QRandomGenerator random(20261213);
        constexpr int kKills = 300;
        int saves = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess loop;
            loop.start(QStringLiteral(RIVOD_SAVE_LOOP), { home });
            QVERIFY2(loop.waitForStarted(), qPrintable(loop.errorString()));
            while (!loop.canReadLine() && loop.state() == QProcess::Running)
                loop.waitForReadyRead(50);
            const QByteArray first = loop.readLine().trimmed();
            QVERIFY2(first == "loaded",
                qPrintable(QStringLiteral("start %1 after %2 kills: %3")
                               .arg(kill + 1)
                               .arg(kill)
                               .arg(QString::fromUtf8(first + loop.readAllStandardError()))));
            sleepMicroseconds(random.bounded(20000));
            loop.kill();
            QVERIFY(loop.waitForFinished(10000));
            saves += int(loop.readAllStandardOutput().count("saved\n"));
        }
        qInfo("%d kills, %d saves completed between them", kKills, saves);
        QCOMPARE(nextStartProblem(home), QString());
        // The next save clears away what killed saves left.
        QCOMPARE(leftovers(home), QStringList());
    }

    // The real program in scripted mode, killed around the save it makes when it closes itself.
    void programKilledAroundItsClosingSave()
    {
        const QString home = freshHome(QStringLiteral("program"));
        const QString answers = m_root.filePath(QStringLiteral("answers.txt"));
        const QString transcript = m_root.filePath(QStringLiteral("transcript.txt"));
        writeBytes(answers, QByteArray());
        QRandomGenerator random(1213);
        constexpr int kKills = 40;
        int killed = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QFile::remove(transcript);
            QProcess game;
            game.setProcessEnvironment(e2e::scriptedEnvironment(
                home, answers, transcript, QStringLiteral("0.1"), QStringLiteral("1000")));
            game.start(QStringLiteral(RIVOD_BINARY), {});
            QVERIFY(game.waitForStarted());
            // The closing save follows the main window's showing; the kill lands before, in or
            // after it.
            QFile lines(transcript);
            QElapsedTimer waited;
            waited.start();
            bool shown = false;
            while (!shown && game.state() == QProcess::Running && waited.elapsed() < 60000) {
                if (lines.open(QIODevice::ReadOnly)) {
                    shown = lines.readAll().contains("window\tfrmMipoMain\tshown");
                    lines.close();
                }
                sleepMicroseconds(500);
            }
            QVERIFY2(shown, game.readAllStandardError().constData());
            sleepMicroseconds(random.bounded(150000));
            game.kill();
            QVERIFY(game.waitForFinished(10000));
            if (game.exitStatus() == QProcess::CrashExit)
                ++killed;
            const QString problem = nextStartProblem(home);
            QVERIFY2(problem.isEmpty(),
                qPrintable(QStringLiteral("after kill %1: %2").arg(kill + 1).arg(problem)));
        }
        qInfo("%d runs, %d of them killed before they had ended", kKills, killed);
    }
};

QTEST_GUILESS_MAIN(TestKilledSaves)
#include "tst_killed_saves.moc"
