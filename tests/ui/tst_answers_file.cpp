/*
 * Tests the answers file, which hands out scripted button names and input texts, and
 * ScriptedMessageBoxes, which answers boxes from it and writes each box to a transcript. Button
 * and input requests draw from one shared run of lines, so the order of calls decides which line
 * each one gets. Both skip lines starting with #, and button requests also skip empty lines.
 * Inputs read an empty line as empty text and <cancel> as a cancel. Once the lines run out,
 * buttons give nullopt and inputs are cancelled, and the scripted boxes then fall back to the
 * box's default.
 */
#include "ui/answers_file.h"
#include "ui/scripted_message_boxes.h"
#include "ui/transcript.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

class TestAnswersFile : public QObject
{
    Q_OBJECT

private slots:
    void buttonNamesSkipCommentsAndEmptyLines();
    void inputTakesEmptyLineAndCancel();
    void inputAfterRunningOutIsCancelled();
    void readsUtf8FileWithBom();
    void missingFileGivesNoAnswers();
    void scriptedBoxesWriteTranscript();

private:
    // Gives an empty string when the file can't be opened, so a missing transcript fails the
    // comparison instead of passing.
    static QString readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

void TestAnswersFile::buttonNamesSkipCommentsAndEmptyLines()
{
    AnswersFile answers =
        AnswersFile::fromText(QStringLiteral("# first start\r\n\r\nYes\r\n\n#No\nCancel\n"));
    QCOMPARE(answers.nextButtonName(), std::optional<QString>(QStringLiteral("Yes")));
    QCOMPARE(answers.nextButtonName(), std::optional<QString>(QStringLiteral("Cancel")));
    // Past the last answer, button requests give nullopt rather than repeating or failing.
    QCOMPARE(answers.nextButtonName(), std::nullopt);
}

void TestAnswersFile::inputTakesEmptyLineAndCancel()
{
    AnswersFile answers = AnswersFile::fromText(QStringLiteral("#name\n\n<cancel>\n  ピコ  \r\n#x\n\nOK"));
    auto a = answers.nextInput();
    // The comment line is skipped, but the empty line after it counts as an answer: empty text,
    // not a cancel.
    QVERIFY(!a.cancelled);
    QCOMPARE(a.text, QString());
    QVERIFY(answers.nextInput().cancelled);
    a = answers.nextInput();
    QVERIFY(!a.cancelled);
    // Only the trailing \r is stripped; spaces around the text are kept as written.
    QCOMPARE(a.text, QStringLiteral("  ピコ  "));
    // A message box after an input box skips the empty line the input box would have taken.
    QCOMPARE(answers.nextButtonName(), std::optional<QString>(QStringLiteral("OK")));
}

void TestAnswersFile::inputAfterRunningOutIsCancelled()
{
    AnswersFile answers = AnswersFile::fromText(QStringLiteral("abc\n"));
    QCOMPARE(answers.nextInput().text, QStringLiteral("abc"));
    // The final line end does not make one more, empty, answer.
    QVERIFY(answers.nextInput().cancelled);
    QCOMPARE(answers.nextButtonName(), std::nullopt);
}

void TestAnswersFile::readsUtf8FileWithBom()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answers"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file starts with a UTF-8 byte order mark, which must be dropped so the first line
    // compares equal to Yes; the second line is decoded as UTF-8.
    f.write("\xEF\xBB\xBFYes\r\n\xE3\x83\x9F\xE3\x83\xAB\r\n");
    f.close();
    AnswersFile answers(path);
    QCOMPARE(answers.nextButtonName(), std::optional<QString>(QStringLiteral("Yes")));
    QCOMPARE(answers.nextInput().text, QStringLiteral("ミル"));
}

void TestAnswersFile::missingFileGivesNoAnswers()
{
    AnswersFile answers(QStringLiteral("/nonexistent/rivod/answers"));
    // A missing file reports an error string but still yields an object that simply has no
    // answers.
    QVERIFY(!answers.errorString().isEmpty());
    QCOMPARE(answers.nextButtonName(), std::nullopt);
}

void TestAnswersFile::scriptedBoxesWriteTranscript()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transcript"));
    Transcript transcript(path);
    AnswersFile answers = AnswersFile::fromText(QStringLiteral("No\nYes\nPiko\nRetry\n"));
    ScriptedMessageBoxes boxes(answers, transcript);

    // Style 276 is Yes/No with No as default, and the answer No is on the box, so its code 7 is
    // returned and logged plainly.
    QCOMPARE(boxes.msgBox(QStringLiteral("ほんとに？"), 276, QStringLiteral("警告ウインドウ")), 7);
    // OK-only box answered "Yes": it has no such button, so OK, shown as !Yes.
    QCOMPARE(boxes.msgBox(QStringLiteral("a\rb"), 0, QStringLiteral("ミルポコ")), 1);
    // The arguments are prompt, title and default text; the scripted answer wins over the default
    // x.
    QCOMPARE(boxes.inputBox(QStringLiteral("名前は？"), QStringLiteral("ミルポコ"), QStringLiteral("x")),
             QStringLiteral("Piko"));
    // Style 70 offers Cancel, TryAgain and Continue, so Retry is not on the box; the default
    // Cancel (2) is returned and logged as !Retry.
    QCOMPARE(boxes.msgBox(QStringLiteral("m3"), 70, QStringLiteral("警告ウインドウ")), 2);
    // Answers run out: defaults.
    QCOMPARE(boxes.msgBox(QStringLiteral("m5"), 276, QStringLiteral("t")), 7);
    // Style 514 is 512 + 2, which is Abort/Retry/Ignore with the third button as default, so
    // Ignore (5) is returned.
    QCOMPARE(boxes.msgBox(QStringLiteral("m6"), 514, QStringLiteral("t")), 5);
    // With no answers left, the input box returns an empty string, and the transcript logs it as
    // <cancel>.
    QCOMPARE(boxes.inputBox(QStringLiteral("p"), QStringLiteral("t"), QString()), QString());

    // Each msgbox row holds the title, style, prompt with CR written as \r, and the answer name; a
    // name that fell back to the default is prefixed with !, while defaults after the answers run
    // out are written plainly.
    QCOMPARE(readAll(path), QStringLiteral("msgbox\t警告ウインドウ\t276\tほんとに？\tNo\n"
                                           "msgbox\tミルポコ\t0\ta\\rb\t!Yes\n"
                                           "inputbox\tミルポコ\t名前は？\tPiko\n"
                                           "msgbox\t警告ウインドウ\t70\tm3\t!Retry\n"
                                           "msgbox\tt\t276\tm5\tNo\n"
                                           "msgbox\tt\t514\tm6\tIgnore\n"
                                           "inputbox\tt\tp\t<cancel>\n"));
}

// Runs without a GUI application, since no widget is ever shown.
QTEST_GUILESS_MAIN(TestAnswersFile)
#include "tst_answers_file.moc"
