/*
 * Benchmarks IniFile on three workloads: loading a large file that is mostly random bytes under
 * one section header, looking up keys in that file, and building and committing a small file of
 * sixty keys. initTestCase writes the random file once into a temporary directory that lives as
 * long as the test object, so the load and lookup benchmarks depend on it running first.
 */
#include "record/ini_file.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

class BenchIniFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadRandomBytes();
    void lookupInRandomBytes();
    void saveOfAUserIni();

private:
    QTemporaryDir m_dir;
    QString m_randomPath;
};

void BenchIniFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_randomPath = m_dir.filePath(QStringLiteral("random.ini"));
    QRandomGenerator random(20030512);
    QByteArray noise(50 * 1024 * 1024, '\0');
    // fillRange writes 32-bit words, so the count is the byte size divided by four; 50 MiB divides
    // evenly, so no byte is left zero.
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    // The header is prepended after filling, so the file opens with one well-formed section line
    // ahead of the noise.
    noise.prepend("[PROFILE]\r\n");
    QFile file(m_randomPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(noise), noise.size());
}

void BenchIniFile::loadRandomBytes()
{
    QBENCHMARK {
        IniFile ini(m_randomPath);
        QVERIFY(!ini.readFailed());
    }
}

void BenchIniFile::lookupInRandomBytes()
{
    // The file is parsed once outside the loop, so only the two lookups are timed.
    const IniFile ini(m_randomPath);
    QBENCHMARK {
        ini.readString(QStringLiteral("PROFILE"), QStringLiteral("Name"), QString());
        ini.readInt(QStringLiteral("PETPROFILE"), QStringLiteral("HP"), 30);
    }
}

void BenchIniFile::saveOfAUserIni()
{
    const QString path = m_dir.filePath(QStringLiteral("user.ini"));
    QBENCHMARK {
        IniFile ini(path);
        for (int i = 0; i < 60; ++i)
            ini.writeString(QStringLiteral("PETPROFILE"), QStringLiteral("KEY%1").arg(i), QString::number(i));
        QVERIFY(ini.commit());
    }
}

QTEST_GUILESS_MAIN(BenchIniFile)
#include "bench_ini_file.moc"
