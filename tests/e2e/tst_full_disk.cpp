// A disk that fills up while the pet is saved: the save is refused and reported, each file stays
// as it was or holds a complete save with its checksum, and the next start on a freed disk is the
// owner's pet, unpunished. The disk is a small tmpfs mounted for the test (root only); elsewhere
// a file size limit on the program makes its writes fail in the same way.
#include "next_start_check.h"
#include "scripted_run.h"
#include "windows_save.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

using e2e::kWindowsTitles;
using e2e::nextStartProblem;
using e2e::readBytes;
using e2e::windowsFile;
using e2e::writeBytes;

// A tmpfs of a few pages mounted on a folder while it lives, and filler files beside the home
// that take its space.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& path)
        : m_path(path)
    {
        const QByteArray where = QFile::encodeName(path);
        m_mounted = ::geteuid() == 0
            && ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0;
    }
    ~SmallDisk()
    {
        stopRacing();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

    // Takes every free page, then gives back `pages` of them.
    void fill(int pages)
    {
        const int fd = ::open(filler("filler").constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const QByteArray page(4096, 'f');
        while (::write(fd, page.constData(), page.size()) == page.size()) { }
        const off_t size = ::lseek(fd, 0, SEEK_END);
        ::ftruncate(fd, qMax<off_t>(0, size - off_t(pages) * 4096));
        ::close(fd);
    }

    // Another program that takes one free page a millisecond until the disk is full, then each
    // page as soon as one is freed, as a download filling the disk would, until stopRacing().
    void startRacing()
    {
        m_racing = true;
        m_racer = std::thread([this, path = filler("racer")] {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            const QByteArray page(4096, 'r');
            bool full = false;
            while (m_racing) {
                full = ::write(fd, page.constData(), page.size()) != page.size() || full;
                if (full)
                    std::this_thread::yield();
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ::close(fd);
        });
    }
    void stopRacing()
    {
        m_racing = false;
        if (m_racer.joinable())
            m_racer.join();
    }

    void empty()
    {
        stopRacing();
        QFile::remove(QString::fromLocal8Bit(filler("filler")));
        QFile::remove(QString::fromLocal8Bit(filler("racer")));
    }

private:
    QByteArray filler(const char* name) const { return QFile::encodeName(m_path + QLatin1Char('/')) + name; }

    QString m_path;
    bool m_mounted = false;
    std::atomic<bool> m_racing { false };
    std::thread m_racer;
};

struct Run
{
    int exitCode = -1;
    QString transcript;
};

// The program in scripted mode on home until it closes itself (saving the pet); fileLimit > 0
// lets none of its files grow beyond that many bytes.
Run runGame(const QString& home, const QString& scratch, qint64 fileLimit = 0)
{
    const QString answers = scratch + QStringLiteral("/answers.txt");
    const QString transcript = scratch + QStringLiteral("/transcript.txt");
    QFile::remove(transcript);
    writeBytes(answers, QByteArray());
    QProcess game;
    game.setProcessEnvironment(
        e2e::scriptedEnvironment(home, answers, transcript, QStringLiteral("1.5"), QStringLiteral("100")));
    if (fileLimit > 0) {
        game.setChildProcessModifier([fileLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit { rlim_t(fileLimit), rlim_t(fileLimit) };
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    game.start(QStringLiteral(RIVOD_BINARY), {});
    Run run;
    if (!game.waitForFinished(120000)) {
        game.kill();
        game.waitForFinished();
        return run;
    }
    run.exitCode = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
    run.transcript = QString::fromUtf8(readBytes(transcript));
    return run;
}

// Which of save_loop's saves a file holds (counted modulo 40), from a value it sets in each save.
int saveNumber(const QString& home, const char* file, const char* key, int offset)
{
    const QByteArray bytes = readBytes(home + QLatin1Char('/') + QLatin1String(file));
    const qsizetype at = bytes.indexOf(QByteArray("\r\n") + key + '=');
    if (at < 0)
        return -1;
    const qsizetype start = at + 3 + qsizetype(qstrlen(key));
    return (bytes.mid(start, bytes.indexOf('\r', start) - start).toInt() - offset) % 40;
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // A home on the small disk (or a plain folder where none can be mounted) with the Windows save;
    // the scripted-mode files lie beside the disk, in scratch.
    QString makeHome(const QString& scratch, std::unique_ptr<SmallDisk>& disk)
    {
        const QString mountPoint = scratch + QStringLiteral("/disk");
        QDir().mkpath(mountPoint);
        disk = std::make_unique<SmallDisk>(mountPoint);
        const QString home = mountPoint + QStringLiteral("/home");
        QDir().mkpath(home);
        e2e::writeWindowsSave(home);
        return home;
    }

private slots:
    // The program plays on a disk with no room left: its closing save is refused and reported,
    // both files stay byte for byte, and once there is room the pet lives on unpunished.
    void programSavesOnAFullDisk()
    {
        std::unique_ptr<SmallDisk> disk;
        const QString scratch = m_root.filePath(QStringLiteral("program"));
        const QString home = makeHome(scratch, disk);
        const QByteArray user = readBytes(home + QStringLiteral("/user.ini"));
        const QByteArray titles = readBytes(home + QStringLiteral("/title.ini"));
        Run run;
        if (disk->mounted()) {
            disk->fill(0);
            run = runGame(home, scratch);
        } else {
            run = runGame(home, scratch, 200);
        }
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.transcript.contains(QStringLiteral("window\tfrmMipoMain\tshown")),
            qPrintable(run.transcript));
        QVERIFY2(run.transcript.contains(
                     disk->mounted() ? QStringLiteral("ｴﾗｰ番号 : 61") : QStringLiteral("ｴﾗｰ番号 : 70")),
            qPrintable(run.transcript));
        QCOMPARE(readBytes(home + QStringLiteral("/user.ini")), user);
        QCOMPARE(readBytes(home + QStringLiteral("/title.ini")), titles);

        if (disk->mounted())
            disk->empty();
        const Run again = runGame(home, scratch);
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.transcript.contains(QStringLiteral("window\tfrmMipoMain\tshown")),
            qPrintable(again.transcript));
        QVERIFY(!again.transcript.contains(QStringLiteral("frmFirstProfile")));
        QVERIFY(!again.transcript.contains(QStringLiteral("ファイルを直接弄った")));
        QVERIFY(readBytes(home + QStringLiteral("/user.ini")) != user);
    }

    // Room for user.ini but not for title.ini, which carries seven kilobytes of notes another
    // copy of the game left in it: the save stops between the two files. Each file holds values
    // and a checksum of the same save, so the next start passes.
    void diskFullBetweenTheTwoFiles()
    {
        std::unique_ptr<SmallDisk> disk;
        const QString home = makeHome(m_root.filePath(QStringLiteral("between")), disk);
        if (!disk->mounted())
            QSKIP("a size-limited filesystem can only be mounted as root");
        QStringList notes = kWindowsTitles;
        notes << QStringLiteral("[NOTES]");
        for (int i = 0; i < 200; ++i)
            notes << QStringLiteral("NOTE%1=ミルクの日記、%1ページ目。").arg(i);
        writeBytes(home + QStringLiteral("/title.ini"), windowsFile(notes));
        const QByteArray user = readBytes(home + QStringLiteral("/user.ini"));
        const QByteArray titles = readBytes(home + QStringLiteral("/title.ini"));
        QVERIFY(titles.size() > 4096);
        disk->fill(1);
        QProcess loop;
        loop.start(QStringLiteral(RIVOD_SAVE_LOOP), { home });
        QVERIFY(loop.waitForFinished(20000));
        QCOMPARE(loop.readAllStandardOutput(), QByteArray("loaded\na save failed\n"));
        QCOMPARE(loop.exitCode(), 4);
        QVERIFY(readBytes(home + QStringLiteral("/user.ini")) != user);
        QCOMPARE(readBytes(home + QStringLiteral("/title.ini")), titles);
        disk->empty();
        QCOMPARE(nextStartProblem(home), QString());
    }

    // Saves one after another while another program takes every page the disk frees: the disk
    // fills before, between or during the writes of a save. Whatever a save got onto the disk,
    // the next start is the owner's pet, unpunished.
    void diskFillsDuringSaves()
    {
        std::unique_ptr<SmallDisk> disk;
        const QString home = makeHome(m_root.filePath(QStringLiteral("racing")), disk);
        if (!disk->mounted())
            QSKIP("a size-limited filesystem can only be mounted as root");
        constexpr int kRounds = 40;
        int partSaved = 0;
        for (int round = 0; round < kRounds; ++round) {
            disk->fill(8);
            QProcess loop;
            loop.start(QStringLiteral(RIVOD_SAVE_LOOP), { home });
            while (!loop.canReadLine() && loop.state() == QProcess::Running)
                loop.waitForReadyRead(50);
            disk->startRacing();
            const bool ended = loop.waitForFinished(20000);
            disk->empty();
            if (!ended) {
                loop.kill();
                loop.waitForFinished();
            }
            const QByteArray said = loop.readAllStandardOutput();
            QVERIFY2(!ended || loop.exitCode() == 4, said.constData());
            if (saveNumber(home, "user.ini", "HP", 10) != saveNumber(home, "title.ini", "OTAKU", 0))
                ++partSaved;
            const QString problem = nextStartProblem(home);
            QVERIFY2(
                problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round + 1).arg(problem)));
            QCOMPARE(e2e::leftovers(home), QStringList());
        }
        qInfo(
            "%d rounds, %d of them ended with user.ini from a later save than title.ini", kRounds, partSaved);
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
