// The vocabulary editor's rules: the list, rewriting a word in place, forgetting one.
#include "pet_fixture.h"
#include "test_game.h"
#include "word_bytes.h"

#include "lang/vocabulary_editor.h"
#include "lang/word_file.h"

#include <QDir>
#include <QTest>

using namespace rivod;
using namespace rivod::wordbytes;

namespace {

// A pet with its word file path, a list model, and the editor that fills it.
struct Editor
{
    Editor()
    {
        pets::named(t.game->rec);
        path = petWordFilePath(*t.game);
    }
    // Rows are numbered from 1 like the editor's records, while the model's index starts at 0.
    QString cell(int row, int column) const { return words.index(row - 1, column).data().toString(); }

    TestGame t;
    QString path;
    WordListModel words;
    // Declared after t and words, since members are built in declaration order and this
    // initializer uses both.
    VocabularyEditor editor { *t.game, words };
};

// Five records as a Windows copy may leave them: space- and NUL-padded, one not valid CP932.
QByteArray fiveRecords()
{
    // The fourth record is three bytes that are not valid CP932, padded with 57 spaces to 60
    // bytes.
    return record("誉め言葉", "いち") + record("悪口", "に", '\0') + record("流行言葉", "さん")
        + QByteArray("\x81\x20\xff", 3) + QByteArray(57, ' ') + record("その他", "ご");
}

} // namespace

class TestVocabularyEditor : public QObject
{
    Q_OBJECT

private slots:
    void listsWordsAsStored()
    {
        Editor e;
        // The 7 bytes after the five records are no whole record, so five rows are listed.
        writeBytes(e.path, fiveRecords() + QByteArray(7, 'x'));
        e.editor.ShowWordList();
        QCOMPARE(e.editor.count(), 5);
        QCOMPARE(e.words.rowCount(), 5);
        QCOMPARE(e.cell(1, 0), QStringLiteral("いち"));
        QCOMPARE(e.cell(1, 1), QStringLiteral("誉め言葉"));
        QCOMPARE(e.cell(2, 0), QStringLiteral("に"));
        // The fourth record's word shows as an empty cell.
        QCOMPARE(e.cell(4, 0), QString());
        QCOMPARE(e.cell(5, 1), QStringLiteral("その他"));
        QCOMPARE(e.words.headerData(0, Qt::Horizontal).toString(), QStringLiteral("覚えてる言葉"));
        QCOMPARE(e.words.headerData(1, Qt::Horizontal).toString(), QStringLiteral("その言葉の意味"));
        const LangEditState& s = e.editor.state();
        QVERIFY(s.gridVisible && s.relearnEnabled && s.forgetEnabled);
        // Row 1 is selected on opening.
        QCOMPARE(s.rowToSelect, 1);
    }

    void emptyAndMissingFiles_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        // 59 bytes are less than one record, so the list is empty, just as with no file.
        QTest::newRow("less than a record") << true << QByteArray(59, 'a');
    }
    void emptyAndMissingFiles()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        Editor e;
        if (exists)
            writeBytes(e.path, bytes);
        e.editor.ShowWordList();
        QCOMPARE(e.words.rowCount(), 0);
        const LangEditState& s = e.editor.state();
        QVERIFY(!s.gridVisible && !s.relearnEnabled && !s.forgetEnabled);
        // Listing never changes the file.
        QCOMPARE(readBytes(e.path), bytes);
    }

    // Fifty megabytes of random bytes: the list opens at once and reads only what is shown.
    void hugeFileOfRandomBytes()
    {
        Editor e;
        QByteArray bytes(50 * 1024 * 1024, Qt::Uninitialized);
        quint32 x = 12345;
        for (char& b : bytes) {
            // A linear congruential generator with a fixed seed, so every run writes the same
            // bytes. Each byte is the top 8 bits of the state.
            x = x * 1103515245u + 12345u;
            b = char(x >> 24);
        }
        writeBytes(e.path, bytes);
        e.editor.ShowWordList();
        // 52,428,800 bytes make 873,813 whole records; the last 20 bytes are left out.
        QCOMPARE(e.words.rowCount(), int(bytes.size() / 60));
        // Reading the last cell and the first cell fetches only those records.
        e.cell(e.words.rowCount(), 0);
        e.cell(1, 1);
        e.editor.Form_QueryUnload();
        // Compared as a bool, so a failure does not print both arrays.
        QCOMPARE(readBytes(e.path) == bytes, true);
    }

    // Record 3 of 5 goes; 1, 2, 4 and 5 stay byte for byte, renumbered 1 to 4; the bytes after the
    // last record stay; no temporary file is left, and an old one plays no part.
    void forgetsOneRecord()
    {
        Editor e;
        const QByteArray tail(7, 'x');
        writeBytes(e.path, fiveRecords() + tail);
        // A stale temps.dat of nine records, which forgetting must neither merge nor remove.
        writeBytes(e.t.file("temps.dat"), record("悪口", "ゾンビ").repeated(9));
        e.editor.ShowWordList();
        e.t.boxes.pushButton(vbOK);
        // Records are numbered from 1, and the word is the one the confirming box names.
        e.editor.Forget(3, QStringLiteral("さん"));
        const QByteArray five = fiveRecords();
        // Bytes 120 to 179, the third record, are cut; the other records and the 7-byte tail are
        // kept.
        QCOMPARE(readBytes(e.path), five.left(120) + five.mid(180) + tail);
        QCOMPARE(e.t.boxes.prompts(),
            (QStringList { "[さん] \r\n本当に忘れてしまってもいいですか？",
                "ミルクは何を忘れたのかすらも忘れてしまった。" }));
        QCOMPARE(e.t.boxes.calls().first().style, int(vbOKCancel));
        QCOMPARE(e.words.rowCount(), 4);
        // Old record 4 is now row 3, with its invalid bytes shown as replacement characters.
        QCOMPARE(e.cell(3, 1), QString::fromUtf8("\xef\xbf\xbd") + " \xef\xbf\xbd");
        // Only the word file and the stale temps.dat remain.
        QCOMPARE(QDir(e.t.dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList { "temps.dat", "ミルク.dat" }));
        QCOMPARE(readBytes(e.t.file("temps.dat")), record("悪口", "ゾンビ").repeated(9));
    }

    void forgetsTheOnlyWord()
    {
        Editor e;
        writeBytes(e.path, record("誉め言葉", "いち"));
        e.editor.ShowWordList();
        e.t.boxes.pushButton(vbOK);
        e.editor.Forget(1, QStringLiteral("いち"));
        QCOMPARE(readBytes(e.path), QByteArray());
        // Forgetting the last word leaves an empty file, not a missing one.
        QVERIFY(QFile::exists(e.path));
        const LangEditState& s = e.editor.state();
        QVERIFY(!s.gridVisible && !s.relearnEnabled && !s.forgetEnabled);
    }

    void forgetRefused_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("prompts");
        // Row 0 means nothing is selected: a single box and no confirmation, so no button is
        // queued.
        QTest::newRow("no row") << 0 << 0 << QStringList { "選択されていません。" };
        QTest::newRow("cancelled") << 2 << int(vbCancel)
                                   << QStringList { "[に] \r\n本当に忘れてしまってもいいですか？" };
    }
    void forgetRefused()
    {
        QFETCH(int, row);
        QFETCH(int, button);
        QFETCH(QStringList, prompts);
        Editor e;
        writeBytes(e.path, fiveRecords());
        e.editor.ShowWordList();
        if (button)
            e.t.boxes.pushButton(button);
        e.editor.Forget(row, QStringLiteral("に"));
        QCOMPARE(e.t.boxes.prompts(), prompts);
        // Neither case changes the file.
        QCOMPARE(readBytes(e.path), fiveRecords());
    }

    // A word file that is a link to a file elsewhere is not replaced: the error is reported and
    // both files stay as they were.
    void forgetRefusesALinkOutside()
    {
        Editor e;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("words.dat");
        writeBytes(target, fiveRecords());
        // The word file becomes a symbolic link to a file in another temporary directory.
        QVERIFY(QFile::link(target, e.path));
        e.editor.ShowWordList();
        e.t.boxes.pushButton(vbOK);
        e.editor.Forget(2, QStringLiteral("に"));
        QCOMPARE(readBytes(target), fiveRecords());
        QVERIFY(QFileInfo(e.path).isSymLink());
        // The style is tested bit by bit, as it may carry flags beyond vbCritical.
        QVERIFY(e.t.boxes.calls().last().style & vbCritical);
    }

    // Only the edited record changes; its number stays.
    void relearnsInPlace()
    {
        Editor e;
        writeBytes(e.path, fiveRecords());
        e.editor.ShowWordList();
        // Record 2 gets the new word and meaning; only bytes 60 to 119 are rewritten.
        e.editor.RelearnWord(2, QStringLiteral("にい"), QStringLiteral("すて台詞"));
        const QByteArray five = fiveRecords();
        QCOMPARE(readBytes(e.path), five.left(60) + record("すて台詞", "にい") + five.mid(120));
        QCOMPARE(e.cell(2, 1), QStringLiteral("すて台詞"));
        // Relearning shows no box.
        QCOMPARE(e.t.boxes.calls().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestVocabularyEditor)
#include "tst_vocabulary_editor.moc"
