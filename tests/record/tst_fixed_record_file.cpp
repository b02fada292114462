/*
 * Tests FixedRecordFile, which keeps records of fixed-width CP932 fields in one file and addresses
 * them by number from 1. The field widths set the record length, 20 + 40 giving 60; writing pads
 * each field with spaces and cuts it at a character boundary, and reading trims spaces and stops a
 * field at a NUL. The tests cover creation on open, appending only at count + 1, rewriting in
 * place, writes that reach the disk before close, a trailing partial record and a read-only file.
 * init gives each test a fresh file by removing the old one.
 */
#include "record/fixed_record_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace rivod;

namespace {

// Two fields of 20 and 40 bytes make a 60-byte record.
const QList<int> kWordFields = {20, 40};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray padded(const QByteArray& bytes, int width)
{
    // Builds a field as the file stores it: the bytes, then spaces up to width.
    return bytes + QByteArray(width - bytes.size(), ' ');
}

} // namespace

class TestFixedRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void createsMissingFileEmpty();
    void fieldBytes_data();
    void fieldBytes();
    void appendsAndRewrites();
    void readsFieldsWrittenElsewhere_data();
    void readsFieldsWrittenElsewhere();
    void trailingPartialRecord();
    void otherFieldWidths();
    void readOnlyFileReadsButRefusesWrites();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void TestFixedRecordFile::init()
{
    QVERIFY(m_dir.isValid());
    // Every test uses a file name outside ASCII.
    m_path = m_dir.filePath(QStringLiteral("モモ.dat"));
    // The directory outlives each test, so the previous test's file is removed here.
    QFile::remove(m_path);
}

void TestFixedRecordFile::createsMissingFileEmpty()
{
    FixedRecordFile notCreated(m_path, kWordFields);
    // open(false) does not create a missing file: it fails and leaves no file behind.
    QVERIFY(!notCreated.open(false));
    QVERIFY(!QFile::exists(m_path));

    FixedRecordFile words(m_path, kWordFields);
    QCOMPARE(words.recordLength(), 60);
    QVERIFY(words.open());
    QVERIFY(QFile::exists(m_path));
    QCOMPARE(words.count(), 0);
    // Reading past the end gives one empty string per field rather than failing.
    QCOMPARE(words.read(1), QStringList({QString(), QString()}));
}

void TestFixedRecordFile::fieldBytes_data()
{
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("meaningBack");
    QTest::addColumn<QString>("wordBack");

    const QByteArray a = QByteArray::fromHex("82a0"); // あ
    QTest::newRow("short fields padded")
        << QStringLiteral("誉め言葉") << QStringLiteral("ねこ")
        << padded(QByteArray::fromHex("975f82df8cbe9774"), 20) + padded(QByteArray::fromHex("82cb82b1"), 40)
        << QStringLiteral("誉め言葉") << QStringLiteral("ねこ");
    // 11 あ are 22 bytes; the 20-byte field holds 10 and the 11th is dropped.
    QTest::newRow("11 double-byte characters fill 20 bytes with 10")
        << QStringLiteral("あ").repeated(11) << QStringLiteral("x") << a.repeated(10) + padded("x", 40)
        << QStringLiteral("あ").repeated(10) << QStringLiteral("x");
    // x plus 10 あ is 21 bytes, and a cut at 20 would end on a lead byte, so only 9 あ fit and one
    // space fills the field; the word's 21 あ, 42 bytes, cut to 20 exactly.
    QTest::newRow("cut never splits a character")
        << QLatin1Char('x') + QStringLiteral("あ").repeated(10) << QStringLiteral("あ").repeated(21)
        << QByteArray("x") + a.repeated(9) + ' ' + a.repeated(20)
        << QLatin1Char('x') + QStringLiteral("あ").repeated(9) << QStringLiteral("あ").repeated(20);
    // An owner name of 8 double-byte characters and "のしたいこと" take 28 bytes.
    QTest::newRow("owner's meaning cut to 20 bytes")
        << QStringLiteral("やまだたろうさん") + QStringLiteral("のしたいこと") << QStringLiteral("ゆめ")
        << QByteArray::fromHex("82e282dc82be82bd82eb82a482b382f182cc82b5") +
               padded(QByteArray::fromHex("82e482df"), 40)
        << QStringLiteral("やまだたろうさんのし") << QStringLiteral("ゆめ");
    // Only reading trims: the leading spaces are written to the file.
    QTest::newRow("spaces around trimmed on reading")
        << QStringLiteral("  a ") << QString() << padded("  a", 20) + padded(QByteArray(), 40)
        << QStringLiteral("a") << QString();
    // Characters CP932 cannot hold are written as '?' and read back as '?'.
    QTest::newRow("character CP932 cannot hold") << QStringLiteral("😀") << QStringLiteral("é")
                                                << padded("?", 20) + padded("?", 40) << QStringLiteral("?")
                                                << QStringLiteral("?");
}

void TestFixedRecordFile::fieldBytes()
{
    QFETCH(QString, meaning);
    QFETCH(QString, word);
    QFETCH(QByteArray, record);
    QFETCH(QString, meaningBack);
    QFETCH(QString, wordBack);

    FixedRecordFile words(m_path, kWordFields);
    QVERIFY(words.open());
    // init leaves no file, so record 1 is the whole file and its bytes can be compared with the
    // expected record.
    QVERIFY(words.write(1, {meaning, word}));
    QCOMPARE(readAll(m_path).toHex(' '), record.toHex(' '));
    QCOMPARE(words.read(1), QStringList({meaningBack, wordBack}));
}

void TestFixedRecordFile::appendsAndRewrites()
{
    FixedRecordFile words(m_path, kWordFields);
    QVERIFY(words.open());
    QVERIFY(words.write(1, {QStringLiteral("悪口"), QStringLiteral("ばか")}));
    QVERIFY(words.write(2, {QStringLiteral("流行言葉"), QStringLiteral("ぷー")}));
    // With fewer values than fields, the missing field is written blank and reads back empty.
    QVERIFY(words.write(3, {QStringLiteral("その他")}));
    QCOMPARE(words.count(), 3);
    // Records go from 1 to count + 1: 5 would leave a gap and 0 is below range, and both fail
    // without changing the count.
    QVERIFY(!words.write(5, {QStringLiteral("gap")}));
    QVERIFY(!words.write(0, {QStringLiteral("zero")}));
    QVERIFY(words.write(2, {QStringLiteral("慰めの言葉"), QStringLiteral("よしよし")}));
    QCOMPARE(words.count(), 3);
    // Three records of 60 bytes: the rewrite of record 2 did not grow the file.
    QCOMPARE(readAll(m_path).size(), 180);

    // The bytes are on disk at once: a second handle sees them.
    FixedRecordFile other(m_path, kWordFields);
    QVERIFY(other.open(false));
    QCOMPARE(other.read(1), QStringList({QStringLiteral("悪口"), QStringLiteral("ばか")}));
    QCOMPARE(other.read(2), QStringList({QStringLiteral("慰めの言葉"), QStringLiteral("よしよし")}));
    QCOMPARE(other.read(3), QStringList({QStringLiteral("その他"), QString()}));
    QCOMPARE(other.read(4), QStringList({QString(), QString()}));

    // After close, writes fail and count keeps its last value.
    words.close();
    QVERIFY(!words.write(4, {QStringLiteral("closed")}));
    QCOMPARE(words.count(), 3);
}

void TestFixedRecordFile::readsFieldsWrittenElsewhere_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QStringList>("fields");

    // A NUL ends a field even with more text after it in the same field.
    QTest::newRow("NUL ends a field") << QByteArray("ab\0cd", 5) + QByteArray(15, '\0') + padded("word", 40)
                                      << QStringList({QStringLiteral("ab"), QStringLiteral("word")});
    QTest::newRow("all NUL") << QByteArray(60, '\0') << QStringList({QString(), QString()});
    QTest::newRow("tab kept") << padded("\ta", 20) + padded("b", 40)
                              << QStringList({QStringLiteral("\ta"), QStringLiteral("b")});
    // A lead byte at the end of a field, with no trail, reads as one replacement character.
    QTest::newRow("field ends in half a character")
        << padded(QByteArray(19, 'x') + '\x82', 20) + padded("b", 40)
        << QStringList(
               {QString(19, QLatin1Char('x')) + QChar(QChar::ReplacementCharacter), QStringLiteral("b")});
}

void TestFixedRecordFile::readsFieldsWrittenElsewhere()
{
    QFETCH(QByteArray, record);
    QFETCH(QStringList, fields);
    QVERIFY(writeAll(m_path, record));
    FixedRecordFile words(m_path, kWordFields);
    QVERIFY(words.open());
    QCOMPARE(words.read(1), fields);
}

void TestFixedRecordFile::trailingPartialRecord()
{
    // Two full records plus 17 stray bytes: count rounds down to 2 and record 3 reads empty.
    QVERIFY(writeAll(m_path, padded("one", 60) + padded("two", 60) + QByteArray(17, 'z')));
    FixedRecordFile words(m_path, kWordFields);
    QVERIFY(words.open());
    QCOMPARE(words.count(), 2);
    QCOMPARE(words.read(2), QStringList({QStringLiteral("two"), QString()}));
    QCOMPARE(words.read(3), QStringList({QString(), QString()}));

    // An appended record takes the place of the partial one and keeps records aligned.
    QVERIFY(words.write(3, {QStringLiteral("three"), QStringLiteral("3")}));
    QCOMPARE(words.count(), 3);
    // The new record starts at byte 120 over the stray bytes, so the file is exactly 3 × 60 bytes.
    QCOMPARE(readAll(m_path).size(), 180);
    QCOMPARE(words.read(3), QStringList({QStringLiteral("three"), QStringLiteral("3")}));
}

void TestFixedRecordFile::otherFieldWidths()
{
    FixedRecordFile recipes(m_path, {20, 12, 12, 12});
    // 20 + 12 + 12 + 12 = 56 bytes per record.
    QCOMPARE(recipes.recordLength(), 56);
    QVERIFY(recipes.open());
    const QStringList recipe = {QStringLiteral("みそしる"), QStringLiteral("みそ"), QStringLiteral("とうふ"),
                                QStringLiteral("ねぎ")};
    QVERIFY(recipes.write(1, recipe));
    QVERIFY(recipes.write(2, recipe));
    QCOMPARE(readAll(m_path).size(), 112);
    QCOMPARE(recipes.read(2), recipe);
}

void TestFixedRecordFile::readOnlyFileReadsButRefusesWrites()
{
    // Root ignores the read-only bit, so the write would succeed and the test would prove nothing.
    if (::geteuid() == 0)
        QSKIP("permissions do not stop root");
    QVERIFY(writeAll(m_path, padded("one", 60)));
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner));
    FixedRecordFile words(m_path, kWordFields);
    QVERIFY(words.open());
    QCOMPARE(words.read(1), QStringList({QStringLiteral("one"), QString()}));
    // The write fails, errorString gives a reason, and the file stays byte for byte as before.
    QVERIFY(!words.write(2, {QStringLiteral("two")}));
    QVERIFY(!words.errorString().isEmpty());
    QCOMPARE(readAll(m_path), padded("one", 60));
}

QTEST_GUILESS_MAIN(TestFixedRecordFile)
#include "tst_fixed_record_file.moc"
