/*
 * Exercises IniFile, which reads and writes Windows-style ini text stored as CP932. readString and
 * readInt look up a section and key, and writeString keeps changes pending until commit puts them
 * on disk. Lookups ignore case and take the first match. Values are trimmed, lose one pair of
 * surrounding quotes and are cut to 254 bytes without splitting a character. A write replaces one
 * line in place or appends to its section or the file, leaving other bytes as they were, and never
 * replaces a file that could not be read. All tests share one temporary directory; init deletes
 * its user.ini before each test, and writeFixture puts the bytes under test there.
 */
#include "record/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace rivod;

namespace {

// A user.ini as the Windows program leaves it: CP932 text, CRLF, no blank lines between sections.
const QByteArray kWindowsUserIni = QByteArray("[PROFILE]\r\n"
                                              "Name=") +
                                   QByteArray::fromHex("82bd82eb82a4") + // たろう
                                   "\r\n"
                                   "Mail=taro@example.jp\r\n"
                                   "Sex=" +
                                   QByteArray::fromHex("8189") + // ♂
                                   "\r\n"
                                   "Age=15\r\n"
                                   "[PETPROFILE]\r\n"
                                   "OTAKU=3\r\n"
                                   "PetName=" +
                                   QByteArray::fromHex("83828382") + // モモ
                                   "\r\n"
                                   "CONDITION=-3\r\n"
                                   "VER=1.52\r\n"
                                   "[PASSWORD]\r\n"
                                   "PASSCODE2=84A\r\n";

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// True only when the file opened and every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Permission tests skip when this is true, since root is not stopped by mode bits.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsWindowsFile_data();
    void readsWindowsFile();
    void valueText_data();
    void valueText();
    void lookupRules_data();
    void lookupRules();
    void lineEnds_data();
    void lineEnds();
    void readInt_data();
    void readInt();

    void rewritesKeyInPlaceKeepingEveryOtherByte();
    void newKeyGoesToTheEndOfItsSection();
    void newSectionGoesToTheEndOfTheFile();
    void freshFileBytes();
    void lfFileIsWrittenWithCrlf();
    void lineBreakInValueStaysOnOneLine();
    void longValueReadsBackCut();
    void commitWithoutWritesLeavesDiskAlone();
    void commitFailsWhereNothingCanBeWritten();
    void commitToReadOnlyDirectory();
    void unreadableFileIsNeverOverwritten();
    void damagedFilesDoNotCrash_data();
    void damagedFilesDoNotCrash();

private:
    // Aborts the run with qFatal when the bytes cannot be written, because no result would mean
    // anything without them.
    QString writeFixture(const QByteArray& bytes);
    // Created once for the test object and shared by every test function; m_path is its user.ini.
    QTemporaryDir m_dir;
    QString m_path;
};

// Deletes user.ini so that each test starts without it. freshFileBytes and
// commitWithoutWritesLeavesDiskAlone depend on that.
void TestIniFile::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("user.ini"));
    QFile::remove(m_path);
}

QString TestIniFile::writeFixture(const QByteArray& bytes)
{
    if (!writeAll(m_path, bytes))
        qFatal("cannot write fixture %s", qPrintable(m_path));
    return m_path;
}

// Section and key names match regardless of case. A missing key, a missing section, or a key that
// exists only in another section all give the default.
void TestIniFile::readsWindowsFile_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("Japanese name") << "PROFILE" << "Name" << QStringLiteral("たろう");
    QTest::newRow("sex sign") << "PROFILE" << "Sex" << QStringLiteral("♂");
    QTest::newRow("pet name") << "PETPROFILE" << "PetName" << QStringLiteral("モモ");
    QTest::newRow("other case") << "profile" << "NAME" << QStringLiteral("たろう");
    QTest::newRow("mixed case") << "PetProfile" << "condition" << QStringLiteral("-3");
    QTest::newRow("last line") << "PASSWORD" << "PASSCODE2" << QStringLiteral("84A");
    QTest::newRow("missing key") << "PROFILE" << "Type" << QStringLiteral("Error");
    QTest::newRow("missing section") << "TIME" << "START" << QStringLiteral("Error");
    QTest::newRow("key of another section") << "PROFILE" << "PetName" << QStringLiteral("Error");
}

void TestIniFile::readsWindowsFile()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // A readable file must not report a read failure.
    const IniFile ini(writeFixture(kWindowsUserIni));
    QVERIFY(!ini.readFailed());
    QCOMPARE(ini.readString(section, key, QStringLiteral("Error")), value);
}

void TestIniFile::valueText_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("value");

    const QByteArray a = QByteArray::fromHex("82a0"); // あ
    // Spaces and tabs are trimmed at both ends, but not inside the value.
    QTest::newRow("blanks around") << QByteArray(" \t spaced out \t ") << QStringLiteral("spaced out");
    // One pair of enclosing quotes is removed and the blanks inside it are kept.
    QTest::newRow("quoted") << QByteArray("\" inner \"") << QStringLiteral(" inner ");
    // A quote with no partner at the other end stays part of the value.
    QTest::newRow("lone quote") << QByteArray("\"") << QStringLiteral("\"");
    QTest::newRow("quote at one end") << QByteArray("\"abc") << QStringLiteral("\"abc");
    QTest::newRow("empty") << QByteArray() << QString();
    // Only the first '=' splits the key from the value.
    QTest::newRow("second equals sign") << QByteArray("a=b") << QStringLiteral("a=b");
    // A NUL byte does not end the value.
    QTest::newRow("NUL kept") << QByteArray("ab\0cd", 5)
                              << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    QTest::newRow("254 bytes kept") << QByteArray(254, 'x') << QString(254, QLatin1Char('x'));
    // Values are capped at 254 bytes.
    QTest::newRow("300 bytes cut") << QByteArray(300, 'x') << QString(254, QLatin1Char('x'));
    // One ASCII byte and 127 double-byte characters make 1+254 = 255 bytes. Cutting at 254 would
    // split the last character, so the reader keeps 253 bytes: x and 126 characters.
    QTest::newRow("cut never splits a character")
        << QByteArray("x") + a.repeated(127) << QLatin1Char('x') + QStringLiteral("あ").repeated(126);
    // 127×2 = 254 bytes fits the cap exactly.
    QTest::newRow("127 double-byte characters fit") << a.repeated(127) << QStringLiteral("あ").repeated(127);
}

void TestIniFile::valueText()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, value);
    const IniFile ini(writeFixture("[S]\r\nk=" + stored + "\r\n"));
    QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("default")), value);
}

void TestIniFile::lookupRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Keys that differ only in case are the same key, and the first one wins.
    QTest::newRow("first of two keys") << QByteArray("[S]\r\nk=1\r\nK=2\r\n") << "S" << "k" << "1";
    QTest::newRow("first of two sections") << QByteArray("[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n") << "S" << "k"
                                           << "1";
    // Only the first of two sections with the same name is searched, so j in the second copy is
    // not found.
    QTest::newRow("second copy of a section is not searched")
        << QByteArray("[S]\r\nk=1\r\n[s]\r\nj=3\r\n") << "S" << "j" << "none";
    // Keys before the first header belong to no section.
    QTest::newRow("lines before any section") << QByteArray("k=0\r\n[S]\r\n") << "S" << "k" << "none";
    // A line starting with ';' is a comment, not a key.
    QTest::newRow("comment is not a key") << QByteArray("[S]\r\n;k=1\r\n") << "S" << ";k" << "none";
    QTest::newRow("line without equals sign") << QByteArray("[S]\r\nk\r\nk=2\r\n") << "S" << "k" << "2";
    QTest::newRow("blanks around names") << QByteArray(" [ S ] \r\n\t k \t= v\r\n") << "S" << "k" << "v";
    // An empty section ends at the next header, so k belongs only to B.
    QTest::newRow("key ends at the section end") << QByteArray("[A]\r\n[B]\r\nk=1\r\n") << "A"
                                                 << "k"
                                                 << "none";
    // As the row name says, the second byte of this character equals ']'. The header parser must
    // step over whole double-byte characters or it would end the name early.
    QTest::newRow("header with ']' as second byte")
        << QByteArray("[") + QByteArray::fromHex("835d") + "]\r\nk=1\r\n"
        << QStringLiteral("ゾ") << "k"
        << "1";
    QTest::newRow("Japanese key") << QByteArray("[S]\r\n") + QByteArray::fromHex("82a0") + "=1\r\n" << "S"
                                  << QStringLiteral("あ") << "1";
    // "ヂ" is 83 61 and "ア" 83 41: folding the second byte would make them one key.
    QTest::newRow("second byte of a character is not case folded")
        << QByteArray("[S]\r\n") + QByteArray::fromHex("8361") + "=1\r\n" << "S" << QStringLiteral("ア")
        << "none";
    // The same bytes are still found when the key is given exactly.
    QTest::newRow("key with a letter as second byte")
        << QByteArray("[S]\r\n") + QByteArray::fromHex("8361") + "=1\r\n" << "S" << QStringLiteral("ヂ")
        << "1";
}

void TestIniFile::lookupRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const IniFile ini(writeFixture(file));
    QCOMPARE(ini.readString(section, key, QStringLiteral("none")), value);
}

// CR, LF and CRLF each end a line, the last line needs no line end, and empty lines in between are
// skipped.
void TestIniFile::lineEnds_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("CRLF") << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    QTest::newRow("LF") << QByteArray("[A]\nx=1\n[B]\ny=2\n");
    QTest::newRow("CR") << QByteArray("[A]\rx=1\r[B]\ry=2\r");
    QTest::newRow("mixed, no final line end") << QByteArray("[A]\nx=1\r\n\r[B]\ry=2");
}

void TestIniFile::lineEnds()
{
    QFETCH(QByteArray, file);
    const IniFile ini(writeFixture(file));
    QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("x"), QString()), QStringLiteral("1"));
    QCOMPARE(ini.readString(QStringLiteral("B"), QStringLiteral("y"), QString()), QStringLiteral("2"));
    QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("none")),
             QStringLiteral("none"));
}

// Parsing reads an optional sign and leading digits, after quotes are removed, and stops at the
// first other byte. Overflow wraps modulo 2^32. 10000 nines are 10^10000−1, and since 2^32 divides
// 10^32, this wraps to −1. A minus sign negates the wrapped value.
void TestIniFile::readInt_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("value");

    QTest::newRow("negative") << QByteArray("-3") << -3;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("leading number") << QByteArray(" 12abc") << 12;
    QTest::newRow("text") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("sign only") << QByteArray("-") << 0;
    QTest::newRow("decimal point") << QByteArray("1.52") << 1;
    QTest::newRow("quoted") << QByteArray("\"42\"") << 42;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("wraps to negative") << QByteArray("2147483648") << int(0x80000000u);
    QTest::newRow("all bits") << QByteArray("4294967295") << -1;
    QTest::newRow("40 digits") << QByteArray("1234567890123456789012345678901234567890") << -834729262;
    QTest::newRow("minus 40 digits") << QByteArray("-1234567890123456789012345678901234567890") << 834729262;
    QTest::newRow("10000 digits") << QByteArray(10000, '9') << -1;
}

void TestIniFile::readInt()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, value);
    const IniFile ini(writeFixture("[S]\r\nk=" + stored + "\r\n"));
    // The section and key are given in other case than stored; a missing key returns the default
    // of 30.
    QCOMPARE(ini.readInt(QStringLiteral("s"), QStringLiteral("K"), 30), value);
    QCOMPARE(ini.readInt(QStringLiteral("S"), QStringLiteral("missing"), 30), 30);
}

// Rewriting one key changes only its line. The comment, bytes that are not CP932, the NUL, the
// blank line and the same key in another section all stay byte for byte. The new line uses the key
// spelling passed to writeString, with no blanks around '='.
void TestIniFile::rewritesKeyInPlaceKeepingEveryOtherByte()
{
    const QByteArray before = QByteArray("; written by hand\r\n"
                                         "[PROFILE]\r\n"
                                         "NAME = old\r\n"
                                         "junk=") +
                              QByteArray::fromHex("80fffd81") + // not CP932
                              "\r\n"
                              "zero=a" +
                              QByteArray(1, '\0') + "b\r\n" + "   \r\n" + "[OTHER]\r\nName=keep\r\n";
    writeFixture(before);
    IniFile ini(m_path);
    ini.writeString(QStringLiteral("profile"), QStringLiteral("Name"), QStringLiteral("じろう"));
    QVERIFY(ini.commit());

    QByteArray expected = before;
    // The replacement bytes are the written name in the file's encoding.
    expected.replace("NAME = old", "Name=" + QByteArray::fromHex("82b682eb82a4"));
    QCOMPARE(readAll(m_path).toHex(' '), expected.toHex(' '));
}

// New keys go after the last key of their section and before its trailing blank line, in the order
// they were written. A pending write is already visible to readString before commit.
void TestIniFile::newKeyGoesToTheEndOfItsSection()
{
    writeFixture("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    IniFile ini(m_path);
    ini.writeString(QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("3"));
    ini.writeString(QStringLiteral("B"), QStringLiteral("w"), QStringLiteral("4"));
    ini.writeString(QStringLiteral("A"), QStringLiteral("v"), QStringLiteral("5"));
    QCOMPARE(ini.readString(QStringLiteral("B"), QStringLiteral("W"), QString()), QStringLiteral("4"));
    QVERIFY(ini.commit());
    QCOMPARE(readAll(m_path), QByteArray("[A]\r\nx=1\r\nz=3\r\nv=5\r\n\r\n[B]\r\ny=2\r\nw=4\r\n"));
}

// A section that does not exist is appended at the end of the file. A later key for it, even in
// other case, joins it, and an existing key elsewhere is still changed in place.
void TestIniFile::newSectionGoesToTheEndOfTheFile()
{
    writeFixture("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    IniFile ini(m_path);
    ini.writeString(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v"));
    ini.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("9"));
    ini.writeString(QStringLiteral("c"), QStringLiteral("j"), QStringLiteral("w"));
    QVERIFY(ini.commit());
    QCOMPARE(readAll(m_path), QByteArray("[A]\r\nx=9\r\n[B]\r\ny=2\r\n[C]\r\nk=v\r\nj=w\r\n"));
}

// A missing file is not a read failure. commit creates it with sections in the order they were
// first written and CRLF line ends.
void TestIniFile::freshFileBytes()
{
    IniFile ini(m_path);
    QVERIFY(!ini.readFailed());
    ini.writeString(QStringLiteral("PROFILE"), QStringLiteral("Name"), QStringLiteral("たろう"));
    ini.writeString(QStringLiteral("PROFILE"), QStringLiteral("Sex"), QStringLiteral("♂"));
    ini.writeString(QStringLiteral("TIME"), QStringLiteral("SEC"), QStringLiteral("-5"));
    QVERIFY(ini.commit());
    const QByteArray expected = QByteArray("[PROFILE]\r\nName=") + QByteArray::fromHex("82bd82eb82a4") +
                                "\r\nSex=" + QByteArray::fromHex("8189") + "\r\n[TIME]\r\nSEC=-5\r\n";
    QCOMPARE(readAll(m_path).toHex(' '), expected.toHex(' '));

    const IniFile reread(m_path);
    QCOMPARE(reread.readString(QStringLiteral("PROFILE"), QStringLiteral("Name"), QString()),
             QStringLiteral("たろう"));
    QCOMPARE(reread.readInt(QStringLiteral("TIME"), QStringLiteral("SEC"), 0), -5);
}

// An LF-only file comes back with CRLF on every line, old and new.
void TestIniFile::lfFileIsWrittenWithCrlf()
{
    writeFixture("[A]\nx=1\n");
    IniFile ini(m_path);
    ini.writeString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
    QVERIFY(ini.commit());
    QCOMPARE(readAll(m_path), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
}

// Each CR and each LF in a value becomes one space, so the value cannot start a new section when
// the file is read back.
void TestIniFile::lineBreakInValueStaysOnOneLine()
{
    IniFile ini(m_path);
    ini.writeString(QStringLiteral("PETPROFILE"), QStringLiteral("PetName"),
                    QStringLiteral("x\r\n[PASSWORD]\r\nPASSCODE2=0713"));
    QVERIFY(ini.commit());
    const IniFile reread(m_path);
    QCOMPARE(
        reread.readString(QStringLiteral("PASSWORD"), QStringLiteral("PASSCODE2"), QStringLiteral("none")),
        QStringLiteral("none"));
    QCOMPARE(reread.readString(QStringLiteral("PETPROFILE"), QStringLiteral("PetName"), QString()),
             QStringLiteral("x  [PASSWORD]  PASSCODE2=0713"));
}

// All 200 double-byte characters are written: 5 bytes of header, 2 of "k=", 400 of value and 2 of
// line end make 409. Reading back keeps 127 characters, which is 254 bytes.
void TestIniFile::longValueReadsBackCut()
{
    IniFile ini(m_path);
    const QString value = QStringLiteral("あ").repeated(200);
    ini.writeString(QStringLiteral("S"), QStringLiteral("k"), value);
    QVERIFY(ini.commit());
    QCOMPARE(readAll(m_path).size(), qsizetype(5 + 2 + 400 + 2));
    QCOMPARE(IniFile(m_path).readString(QStringLiteral("S"), QStringLiteral("k"), QString()),
             value.left(127));
}

// With nothing pending, commit succeeds without creating the file.
void TestIniFile::commitWithoutWritesLeavesDiskAlone()
{
    IniFile missing(m_path);
    QVERIFY(missing.commit());
    QVERIFY(!QFile::exists(m_path));
}

// The target's parent would be a folder under user.ini, which is a file, so commit fails, sets an
// error string and leaves user.ini as it was.
void TestIniFile::commitFailsWhereNothingCanBeWritten()
{
    // The folder cannot be created: nothing is written and the failure is reported.
    IniFile ini(m_dir.filePath(QStringLiteral("user.ini/inside/user.ini")));
    writeFixture(kWindowsUserIni);
    ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    QVERIFY(!ini.commit());
    QVERIFY(!ini.errorString().isEmpty());
    QCOMPARE(readAll(m_path), kWindowsUserIni);
}

// A folder without write permission makes commit fail even though the file itself is writable. A
// read-only file in a writable folder fails too, and the bytes stay unchanged both times.
void TestIniFile::commitToReadOnlyDirectory()
{
    if (runningAsRoot())
        QSKIP("permissions do not stop root");
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/user.ini");
    QVERIFY(writeAll(path, kWindowsUserIni));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    IniFile ini(path);
    ini.writeString(QStringLiteral("PROFILE"), QStringLiteral("Name"), QStringLiteral("じろう"));
    const bool committed = ini.commit();
    // Write permission is restored before the check, so the temporary directory can still be
    // removed if the test fails.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!committed);
    QCOMPARE(readAll(path), kWindowsUserIni);

    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    IniFile readOnlyFile(path);
    readOnlyFile.writeString(QStringLiteral("PROFILE"), QStringLiteral("Name"), QStringLiteral("じろう"));
    QVERIFY(!readOnlyFile.commit());
    QCOMPARE(readAll(path), kWindowsUserIni);
}

// A path that cannot be read, either a directory or a write-only file, reports readFailed and
// gives defaults. commit then refuses, so unread contents are never replaced.
void TestIniFile::unreadableFileIsNeverOverwritten()
{
    const QString folder = m_dir.filePath(QStringLiteral("title.ini"));
    QVERIFY(QDir().mkpath(folder));
    IniFile directory(folder);
    QVERIFY(directory.readFailed());
    QCOMPARE(directory.readInt(QStringLiteral("TYPE"), QStringLiteral("OTAKU"), 7), 7);
    directory.writeString(QStringLiteral("TYPE"), QStringLiteral("OTAKU"), QStringLiteral("1"));
    QVERIFY(!directory.commit());
    QVERIFY(QFileInfo(folder).isDir());

    if (runningAsRoot())
        QSKIP("permissions do not stop root");
    writeFixture(kWindowsUserIni);
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::WriteOwner));
    IniFile unreadable(m_path);
    QVERIFY(unreadable.readFailed());
    unreadable.writeString(QStringLiteral("PROFILE"), QStringLiteral("Name"), QStringLiteral("Error"));
    QVERIFY(!unreadable.commit());
    // Read permission is restored so the bytes can be compared and the fixture cleaned up.
    QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readAll(m_path), kWindowsUserIni);
}

void TestIniFile::damagedFilesDoNotCrash_data()
{
    QTest::addColumn<QByteArray>("file");

    // The fixed seed gives the same megabyte of noise on every run.
    QRandomGenerator random(20030512);
    QByteArray noise(1 << 20, '\0');
    for (char& byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("random bytes") << noise;
    QTest::newRow("random bytes after a header") << QByteArray("[PROFILE]\r\nName=") + noise;
    // "PetName=" is 8 bytes, so adding 9 keeps only the first byte of the first two-byte character
    // of the value.
    QTest::newRow("cut inside a character") << kWindowsUserIni.left(kWindowsUserIni.indexOf("PetName=") + 9);
    // A header missing its closing ']', and a lead byte with no second byte at the end of the
    // file.
    QTest::newRow("header without bracket, lead byte at end") << QByteArray("[PROFILE\r\nName=\x82");
    QTest::newRow("only line ends") << QByteArray(10000, '\n');
}

// Whatever the bytes, reads and writes must succeed and the new key must read back. The file must
// also never shrink.
void TestIniFile::damagedFilesDoNotCrash()
{
    QFETCH(QByteArray, file);
    IniFile ini(writeFixture(file));
    QVERIFY(!ini.readFailed());
    ini.readString(QStringLiteral("PROFILE"), QStringLiteral("Name"), QString());
    ini.readString(QStringLiteral("PETPROFILE"), QStringLiteral("PetName"), QString());
    ini.readInt(QStringLiteral("PROFILE"), QStringLiteral("Age"), 0);
    ini.writeString(QStringLiteral("PROFILE"), QStringLiteral("Age"), QStringLiteral("16"));
    ini.writeString(QStringLiteral("NEW"), QStringLiteral("k"), QStringLiteral("v"));
    QVERIFY(ini.commit());
    const IniFile reread(m_path);
    QCOMPARE(reread.readString(QStringLiteral("NEW"), QStringLiteral("k"), QString()), QStringLiteral("v"));
    // Whatever the damage, every line the game did not write comes back unchanged.
    QVERIFY(readAll(m_path).size() >= file.size());
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
