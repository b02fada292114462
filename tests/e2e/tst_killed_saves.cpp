// A pet killed around its saves: whenever the program dies, by SIGKILL at any moment of a save,
// the next start finds a complete save whose checksums pass. No owner is punished for a crash,
// and none is asked to register again.
#include "scripted_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

using e2e::windowsFile;
using e2e::writeBytes;

// A save as the Windows program writes it; its stats sum 445 gives the checksum 84A, its titles
// sum 1 the checksum 3CE.
QStringList windowsSave(const QString& lastRun)
{
    return { "[PROFILE]", "Name=たろう", "Mail=taro@example.jp", "Sex=♂", "Age=20", "Type=ふつうのひと",
        "[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22", "WILD=16", "MAJIME=19",
        "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=やんちゃ", "PetName=ミルク", "POWER=20", "DEFENSE=18",
        "SPEED=17", "LUCK=16", "MAXHP=50", "MAXMP=40", "HP=45", "MP=40", "CONDITION=2", "BRAIN=19",
        "VER=1.52", "MANPUKU=80", "HAPPY=90", "ALCOHOL=0", "JUNK=0", "MODEL=ぴこにゃん", "[TIME]",
        "START=2026/12/01 10:00:00", "LASTTIME=" + lastRun, "SEC=5", "MIN=10", "HOUR=3", "[POSITION]",
        "Left=1500", "Top=1500", "Mode=True", "[COUNT]", "EVENT=3", "TYPEo=0", "TYPEs=0", "TYPEu=0",
        "TYPEy=4", "TYPEw=2", "TYPEm=0", "TYPEa=0", "TYPEn=0", "JUNK=0", "KINDAN=0", "BATTLE=0",
        "BATTLEWIN=0", "[ONTYPE]", "TYPE=5", "[PASSWORD]", "PASSCODE2=84A" };
}
const QStringList kWindowsTitles = { "[TYPE]", "OTAKU=1", "[PASSWORD]", "PASSCODE2=3CE" };

QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

// Temporary files of a save: "<name>.XXXXXX".
QStringList leftovers(const QString& home)
{
    return QDir(home).entryList({ "*.ini.??????" }, QDir::Files | QDir::Hidden);
}

// The next start as save_loop makes it: empty when the save loads with no punishment and no new
// registration, else what went wrong.
QString nextStartProblem(const QString& home)
{
    QProcess check;
    check.start(QStringLiteral(RIVOD_SAVE_LOOP), { home, QStringLiteral("--once") });
    if (!check.waitForFinished(60000))
        return QStringLiteral("the check did not end");
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        return QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError()).trimmed();
    return QString();
}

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
        writeBytes(home + QStringLiteral("/user.ini"), windowsFile(windowsSave(nowText())));
        writeBytes(home + QStringLiteral("/title.ini"), windowsFile(kWindowsTitles));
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
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("RIVOD_HOME"), home);
            env.insert(QStringLiteral("RIVOD_ANSWERS"), answers);
            env.insert(QStringLiteral("RIVOD_TRANSCRIPT"), transcript);
            env.insert(QStringLiteral("RIVOD_QUIT_AFTER"), QStringLiteral("0.1"));
            env.insert(QStringLiteral("RIVOD_SPEED"), QStringLiteral("1000"));
            game.setProcessEnvironment(env);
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
