// One copy per application directory, however the copies were started.
#include "ui/single_instance.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace rivod;

class TestSingleCopy : public QObject
{
    Q_OBJECT

private slots:
    // Two logins, a sandbox or a terminal without the variable give copies different runtime
    // folders; the lock in the application directory still keeps the second one out.
    void secondCopyFromAnotherSessionIsRefused_data()
    {
        QTest::addColumn<QString>("secondRuntime");
        QTest::newRow("another runtime folder") << "other";
        QTest::newRow("no runtime folder") << "";
    }

    void secondCopyFromAnotherSessionIsRefused()
    {
        QFETCH(QString, secondRuntime);
        QTemporaryDir root;
        QDir dir(root.path());
        QVERIFY(dir.mkpath("home") && dir.mkpath("run1") && dir.mkpath("other"));
        const QString home = dir.filePath("home");
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");

        qputenv("XDG_RUNTIME_DIR", dir.filePath("run1").toLocal8Bit());
        SingleInstance first;
        QVERIFY(first.acquire(home));

        // The second copy is another process, as it is on a real desktop.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (secondRuntime.isEmpty())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", dir.filePath(secondRuntime).toLocal8Bit());
            SingleInstance second;
            _exit(second.acquire(home) ? 1 : 0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFileInfo::exists(dir.filePath("home/.rivod.lock")));
    }
};

QTEST_GUILESS_MAIN(TestSingleCopy)
#include "tst_single_copy.moc"
