/*
 * Checks that SingleInstance, given a lock folder, lets only one holder acquire a home directory
 * at a time. The directory is identified by its resolved path, so a trailing "/." or a symlink
 * counts as the same directory, while different directories get different lock files. A lock ends
 * when its holder is destroyed, and a lock file left by a process that has exited does not block
 * the next acquire.
 */
#include "ui/single_instance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace rivod;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test on the same m_root, so mkpath must succeed when the folders already
    // exist.
    void init();
    void secondCopyOfSameDirectoryIsRefused();
    void otherDirectoryIsAllowed();
    void sameDirectoryThroughSymlinkIsRefused();
    void releasedWhenTheHolderEnds();
    void lockOfDeadCopyIsTakenOver();

private:
    // All tests share this folder, so each test sees the lock files left by earlier ones.
    QTemporaryDir m_root;
    QString m_locks;
    QString m_homeA;
    QString m_homeB;
};

void TestSingleInstance::init()
{
    QVERIFY(m_root.isValid());
    const QDir root(m_root.path());
    QVERIFY(root.mkpath(QStringLiteral("locks")) && root.mkpath(QStringLiteral("a")) &&
            root.mkpath(QStringLiteral("b")));
    m_locks = root.filePath(QStringLiteral("locks"));
    m_homeA = root.filePath(QStringLiteral("a"));
    m_homeB = root.filePath(QStringLiteral("b"));
}

void TestSingleInstance::secondCopyOfSameDirectoryIsRefused()
{
    SingleInstance first(m_locks);
    SingleInstance second(m_locks);
    QVERIFY(first.acquire(m_homeA));
    QVERIFY(!second.acquire(m_homeA));
    // "/." resolves to the same directory, so it is refused too.
    QVERIFY(!second.acquire(m_homeA + QStringLiteral("/.")));
    // The holder asking again keeps its lock.
    QVERIFY(first.acquire(m_homeA));
}

void TestSingleInstance::otherDirectoryIsAllowed()
{
    SingleInstance first(m_locks);
    SingleInstance second(m_locks);
    QVERIFY(first.acquire(m_homeA));
    QVERIFY(second.acquire(m_homeB));
    // The lock file name depends on the directory, so two homes never share a lock.
    QVERIFY(SingleInstance::lockFilePath(m_locks, m_homeA) != SingleInstance::lockFilePath(m_locks, m_homeB));
}

void TestSingleInstance::sameDirectoryThroughSymlinkIsRefused()
{
    const QString link = QDir(m_root.path()).filePath(QStringLiteral("link-to-a"));
    QVERIFY(QFile::link(m_homeA, link));
    SingleInstance first(m_locks);
    SingleInstance second(m_locks);
    QVERIFY(first.acquire(m_homeA));
    QVERIFY(!second.acquire(link));
}

void TestSingleInstance::releasedWhenTheHolderEnds()
{
    {
        // first is destroyed at the end of the block, which releases the lock before second asks.
        SingleInstance first(m_locks);
        QVERIFY(first.acquire(m_homeA));
    }
    SingleInstance second(m_locks);
    QVERIFY(second.acquire(m_homeA));
}

void TestSingleInstance::lockOfDeadCopyIsTakenOver()
{
    // A child process takes the lock and dies without releasing it, as a crashed copy would.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    // _exit ends the child without unwinding, so crashed's destructor never runs and the lock is
    // never released; exit status 0 means the acquire succeeded.
    if (child == 0) {
        SingleInstance crashed(m_locks);
        _exit(crashed.acquire(m_homeA) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The lock file stays on disk after the child is gone.
    QVERIFY(QFile::exists(SingleInstance::lockFilePath(m_locks, m_homeA)));

    SingleInstance next(m_locks);
    // The existing file alone must not block the new holder.
    QVERIFY(next.acquire(m_homeA));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
