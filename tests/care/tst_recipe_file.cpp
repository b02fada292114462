/*
 * Checks the fixed-width recipe file layer: reading dish names from files of any content, cutting
 * names to their field at character boundaries, and parsing the count and fullness fields. Each
 * case writes raw bytes into a temporary directory with writeFileBytes, runs the code under test,
 * then compares the results and, with fileBytes, the file's bytes afterwards. The last case opens
 * every bundled recipe file produced by the build and checks each record in it.
 */
#include "recipe_bytes.h"

#include "core/checked_int.h"
#include "care/recipe_file.h"
#include "record/ansi_text.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

class TestRecipeFile : public QObject
{
    Q_OBJECT

private slots:
    void readsNamesWrittenByWindows();
    void damagedFiles_data();
    void damagedFiles();
    void missingFile();
    void writesFieldsAtCharacterBoundaries_data();
    void writesFieldsAtCharacterBoundaries();
    void countFieldReadsItsLeadingNumber_data();
    void countFieldReadsItsLeadingNumber();
    void fullnessFieldMustBeAWholeNumber_data();
    void fullnessFieldMustBeAWholeNumber();
    void bundledRecipeFiles();

private:
    // One temporary directory shared by all cases; cases reuse fixed file names in it, so each
    // case writes its file before using it.
    QTemporaryDir m_dir;
};

void TestRecipeFile::readsNamesWrittenByWindows()
{
    const QString path = m_dir.filePath(QStringLiteral("windows.rcp"));
    // Three records: a plain name, one mixing double-byte and single-byte text, and one whose name
    // field holds a NUL followed by more bytes, where the read stops, giving just Omelette.
    const QByteArray bytes = dishBytes(kCurry, "3", "12") + dishBytes(kTable + "NEC" + QByteArray::fromHex("8740"), "10", "5") +
                             dishBytes(QByteArray("Omelette\0xx", 11), "1", "1");
    QVERIFY(writeFileBytes(path, bytes));

    QStringList names;
    qint32 error = 0;
    QVERIFY(readDishNames(path, names, error));
    QCOMPARE(names, QStringList({QStringLiteral("カレー"), QStringLiteral("表NEC①"), QStringLiteral("Omelette")}));
    // Reading must leave the file byte for byte as it was written.
    QCOMPARE(fileBytes(path), bytes);
}

void TestRecipeFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("dishes");

    // 56 * 1000 + 17 bytes: 1000 whole 56-byte records plus a 17-byte tail, which, like the
    // one-byte-over row, yields no extra name. The fixed seed makes the noise the same on every
    // run.
    QByteArray noise(56 * 1000 + 17, '\0');
    QRandomGenerator random(12345);
    for (char& byte : noise)
        byte = char(random.bounded(256));

    QTest::newRow("empty") << QByteArray() << 0;
    // 55 bytes is one short of a 56-byte record, so no name is read.
    QTest::newRow("one byte short of a record") << QByteArray(55, 'x') << 0;
    QTest::newRow("one byte over a record") << dishBytes(kCurry, "3", "12") + "z" << 1;
    QTest::newRow("random bytes") << noise << 1000;
    // Bytes that do not decode still give one name rather than a failed read.
    QTest::newRow("invalid CP932") << dishBytes(QByteArray(50, '\xFF'), "\x81", "\xFD\xFE") << 1;
}

void TestRecipeFile::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, dishes);

    const QString path = m_dir.filePath(QStringLiteral("damaged.rcp"));
    QVERIFY(writeFileBytes(path, bytes));
    QStringList names;
    qint32 error = 0;
    // Damaged content still reads successfully; only the number of names depends on the file's
    // size.
    QVERIFY(readDishNames(path, names, error));
    QCOMPARE(names.size(), dishes);
    // Reading never changes a byte.
    QCOMPARE(fileBytes(path), bytes);
}

void TestRecipeFile::missingFile()
{
    // Starts with a stale entry to show that a failed read clears the list.
    QStringList names{QStringLiteral("old")};
    qint32 error = 0;
    QVERIFY(!readDishNames(m_dir.filePath(QStringLiteral("nowhere.rcp")), names, error));
    QCOMPARE(error, 53);
    QVERIFY(names.isEmpty());
    // A directory in place of the file fails with the same error number.
    QVERIFY(!readDishNames(m_dir.path(), names, error));
    QCOMPARE(error, 53);
}

void TestRecipeFile::writesFieldsAtCharacterBoundaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("short") << QStringLiteral("カレー") << kCurry;
    // Each such character takes two bytes, so 25 fill the 50-byte name field exactly.
    QTest::newRow("25 double-byte characters fill it")
        << QString(25, QChar(0x8868)) << kTable.repeated(25);
    QTest::newRow("26 are cut to 25") << QString(26, QChar(0x8868)) << kTable.repeated(25);
    // 49 bytes plus a two-byte character would need 51, so the whole character is dropped and one
    // space pads the field back to 50.
    QTest::newRow("no half character at the end")
        << QString(49, QLatin1Char('a')) + QStringLiteral("表") << QByteArray(49, 'a');
}

void TestRecipeFile::writesFieldsAtCharacterBoundaries()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);

    const QString path = m_dir.filePath(QStringLiteral("cut.rcp"));
    // Starts from an empty file so that record 1 is the first record written.
    QVERIFY(writeFileBytes(path, QByteArray()));
    FixedRecordFile file(path, kDishFieldWidths);
    QVERIFY(file.open(false));
    QVERIFY(file.write(1, DishRecord{name, QStringLiteral("1"), QStringLiteral("5")}.fields()));
    file.close();
    QCOMPARE(fileBytes(path), dishBytes(stored, "1", "5"));
    // storedField must make the same cut, padded with spaces to 50 bytes: for 49 stored bytes, one
    // space is appended.
    QCOMPARE(toAnsi(storedField(name, kDishNameBytes)), stored + QByteArray(50 - stored.size(), ' '));
}

void TestRecipeFile::countFieldReadsItsLeadingNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("value");
    // leadingNumber skips leading blanks, reads an optional sign and digits, and stops at the
    // first other character, giving 0 when no digits come first.
    QTest::newRow("number") << "999" << qint64(999);
    QTest::newRow("blank") << "" << qint64(0);
    QTest::newRow("letters") << "abc" << qint64(0);
    QTest::newRow("negative") << "-5" << qint64(-5);
    QTest::newRow("padded") << " 7 " << qint64(7);
    QTest::newRow("trailing letters") << "12x" << qint64(12);
}

void TestRecipeFile::countFieldReadsItsLeadingNumber()
{
    QFETCH(QString, field);
    QFETCH(qint64, value);
    QCOMPARE(leadingNumber(field), value);
}

void TestRecipeFile::fullnessFieldMustBeAWholeNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::newRow("number") << "12" << 12 << 0;
    QTest::newRow("negative") << "-5" << -5 << 0;
    QTest::newRow("999") << "999" << 999 << 0;
    // Text that is not a whole number raises error 13; a number too large for 16 bits, such as
    // 99999, raises error 6.
    QTest::newRow("letters") << "abc" << 0 << 13;
    QTest::newRow("blank") << "" << 0 << 13;
    QTest::newRow("beyond 16 bits") << "99999" << 0 << 6;
}

void TestRecipeFile::fullnessFieldMustBeAWholeNumber()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, error);
    // A row expecting an error fails if nothing is thrown, because error is then compared to 0; a
    // row expecting a value fails if something is thrown, because e.number is then compared to 0.
    try {
        QCOMPARE(int(fullnessPoints(field)), value);
        QCOMPARE(error, 0);
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number, error);
    }
}

void TestRecipeFile::bundledRecipeFiles()
{
    // RIVOD_BUILT_RECIPE_DIR is a path given at build time; the failure message below shows it
    // when fewer than three files are found.
    const QDir built(QStringLiteral(RIVOD_BUILT_RECIPE_DIR));
    const QStringList files = built.entryList({QStringLiteral("*.rcp")}, QDir::Files);
    QVERIFY2(files.size() >= 3, qPrintable(built.path()));
    QStringList all;
    for (const QString& name : files) {
        const QByteArray bytes = fileBytes(built.filePath(name));
        QVERIFY(!bytes.isEmpty());
        // Every file must hold whole 56-byte records and nothing more.
        QCOMPARE(bytes.size() % kDishRecordBytes, 0);
        FixedRecordFile file(built.filePath(name), kDishFieldWidths);
        QVERIFY(file.open(false));
        // Record numbers start at 1 and run up to count().
        for (qint64 i = 1; i <= file.count(); ++i) {
            const DishRecord dish = DishRecord::fromFields(file.read(i));
            QVERIFY(!dish.name.isEmpty());
            // A replacement character would mean the stored name did not decode.
            QVERIFY(!dish.name.contains(QChar(QChar::ReplacementCharacter)));
            QVERIFY(leadingNumber(dish.count) > 0);
            QVERIFY(fullnessPoints(dish.fullness) > 0);
            all << dish.name;
        }
    }
    // Every special reaction has a dish to show it.
    for (const char* word : {"魚", "うな重", "うな丼", "ピータン", "チョコパフェ"})
        QVERIFY2(!all.filter(QString::fromUtf8(word)).isEmpty(), word);
}

// Runs the cases without a GUI application object; the moc include below supplies the generated
// code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestRecipeFile)
#include "tst_recipe_file.moc"
