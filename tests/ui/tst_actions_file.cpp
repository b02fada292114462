/*
 * Checks the owner-action script reader. parseLine turns one tab-separated line into a verb,
 * window, control and further text, plus a well-formed flag, and the data rows pin what each verb
 * must carry. fromText and the file constructor feed lines to next(), which skips comments and
 * empty lines. A missing or too large file yields an error string and no actions, while bytes that
 * are not UTF-8 give an action with an unknown verb.
 */
#include "ui/actions_file.h"
#include "ui/script_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;
using Verb = OwnerAction::Verb;

class TestActionsFile : public QObject
{
    Q_OBJECT

private slots:
    void parsesEachLine_data();
    void parsesEachLine();
    void skipsCommentsAndBlankLines();
    void refusesFilesItCannotUse();
};

// The rows give the shape each verb needs: click, dblclick and read take a window and a control
// only; type needs a text, which may be empty; pick needs a non-empty item; open takes one path
// and drop any number; close takes a window alone; wait takes a non-negative number of seconds.
void TestActionsFile::parsesEachLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("verb");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("further");

    // Verbs go in as int and texts as QString, so the rows hold plain QTest column types.
    auto row = [](const char* name, const char* line, Verb verb, bool ok, const char* window, const char* control,
                  const char* further) {
        QTest::newRow(name) << QString::fromUtf8(line) << int(verb) << ok << QString::fromUtf8(window)
                            << QString::fromUtf8(control) << QString::fromUtf8(further);
    };
    row("click", "click\tfrmMipoMain\tfldMENU_3", Verb::Click, true, "frmMipoMain", "fldMENU_3", "");
    row("dblclick", "dblclick\tfrmMipoMain\tPicture1", Verb::DblClick, true, "frmMipoMain", "Picture1", "");
    row("type", "type\tfrmFirstProfile\tText1\tたろう", Verb::Type, true, "frmFirstProfile", "Text1", "たろう");
    row("type empty clears", "type\tfrmFirstProfile\tText1\t", Verb::Type, true, "frmFirstProfile", "Text1", "");
    // Everything after the control is the text, tabs included.
    row("type with a tab is one text", "type\tW\tC\ta\tb", Verb::Type, true, "W", "C", "a\tb");
    row("type without text", "type\tfrmFirstProfile\tText1", Verb::Type, false, "frmFirstProfile", "Text1", "");
    row("pick index", "pick\tfrmFirstProfile\tCombo1\t2", Verb::Pick, true, "frmFirstProfile", "Combo1", "2");
    row("pick text", "pick\tfrmServe\tFile1\t=カレー", Verb::Pick, true, "frmServe", "File1", "=カレー");
    row("pick without item", "pick\tfrmServe\tFile1", Verb::Pick, false, "frmServe", "File1", "");
    row("pick empty item", "pick\tfrmServe\tFile1\t", Verb::Pick, false, "frmServe", "File1", "");
    row("open", "open\tfrmServe\tFile1\t/tmp/a.rcp", Verb::Open, true, "frmServe", "File1", "/tmp/a.rcp");
    // Extra fields show in the further text joined by a blank, here "/a /b".
    row("open two paths", "open\tfrmServe\tFile1\t/a\t/b", Verb::Open, false, "frmServe", "File1", "/a /b");
    row("drop files", "drop\tfrmServe\tFile1\t/a\t/b", Verb::Drop, true, "frmServe", "File1", "/a /b");
    row("drop text", "drop\tfrmServe\tFile1", Verb::Drop, true, "frmServe", "File1", "");
    row("close", "close\tfrmSplash", Verb::Close, true, "frmSplash", "", "");
    // A field after a close's window counts as further text, not as its control.
    row("close with control", "close\tfrmSplash\tCommand1", Verb::Close, false, "frmSplash", "", "Command1");
    row("read", "read\tfrmMipoMain\tTextWindow", Verb::Read, true, "frmMipoMain", "TextWindow", "");
    row("wait", "wait\t1.5", Verb::Wait, true, "", "", "1.5");
    row("wait zero", "wait\t0", Verb::Wait, true, "", "", "0");
    row("wait negative", "wait\t-1", Verb::Wait, false, "", "", "-1");
    row("wait word", "wait\tsoon", Verb::Wait, false, "", "", "soon");
    row("wait nothing", "wait", Verb::Wait, false, "", "", "");
    // 1e300 parses as a positive number but is still refused.
    row("wait for ever", "wait\t1e300", Verb::Wait, false, "", "", "1e300");
    row("click without control", "click\tfrmMipoMain", Verb::Click, false, "frmMipoMain", "", "");
    row("click with more", "click\tfrmMipoMain\tCommand5\tx", Verb::Click, false, "frmMipoMain", "Command5", "x");
    row("verb only", "click", Verb::Click, false, "", "", "");
    // An unknown verb still fills window and control from its fields.
    row("unknown verb", "press\tfrmMipoMain\tCommand5", Verb::Unknown, false, "frmMipoMain", "Command5", "");
    row("verbs are lower case", "Click\tfrmMipoMain\tCommand5", Verb::Unknown, false, "frmMipoMain", "Command5", "");
    // Without tabs the line is a single field, so window and control stay empty.
    row("blanks are no separator", "click frmMipoMain Command5", Verb::Unknown, false, "", "", "");
}

void TestActionsFile::parsesEachLine()
{
    QFETCH(QString, line);
    const OwnerAction action = ActionsFile::parseLine(line);
    QTEST(int(action.verb), "verb");
    QTEST(action.wellFormed, "wellFormed");
    QTEST(action.window, "window");
    QTEST(action.control, "control");
    QTEST(action.furtherText(), "further");
}

void TestActionsFile::skipsCommentsAndBlankLines()
{
    // The text opens with a byte-order mark and mixes CRLF and LF endings; the first line must
    // still read as a comment, and "#wait\t9" must not become a wait.
    ActionsFile actions = ActionsFile::fromText(QStringLiteral(
        "\xFEFF# the owner\r\nclick\tfrmMipoMain\tCommand11\r\n\r\n  \r\n#wait\t9\nwait\t0.25\n"));
    const auto first = actions.next();
    QVERIFY(first);
    QCOMPARE(first->control, QStringLiteral("Command11"));
    QVERIFY(!actions.atEnd());
    // A line of blanks is not empty: it is an action without a verb.
    const auto blanks = actions.next();
    QVERIFY(blanks && !blanks->wellFormed);
    const auto wait = actions.next();
    QVERIFY(wait && wait->wellFormed);
    QCOMPARE(wait->seconds, 0.25);
    QVERIFY(actions.atEnd());
    // Past the last action, next yields nothing.
    QVERIFY(!actions.next());
}

void TestActionsFile::refusesFilesItCannotUse()
{
    QTemporaryDir dir;
    // A missing file sets the error string and leaves no actions to read.
    const ActionsFile absent(dir.filePath(QStringLiteral("none")));
    QVERIFY(!absent.errorString().isEmpty());
    QVERIFY(ActionsFile(absent).atEnd());

    // A file over the limit (or a device such as /dev/zero) is refused whole, not read to the end.
    const ActionsFile endless(QStringLiteral("/dev/zero"));
    QVERIFY(endless.errorString().contains(QStringLiteral("larger than")));
    QVERIFY(ActionsFile(endless).atEnd());

    // Bytes that are not UTF-8 make an action nobody knows, not a failure.
    QFile bad(dir.filePath(QStringLiteral("bad")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The invalid bytes sit inside the verb, so the rest of the line still splits on its tabs.
    bad.write("cl\xff\xfeick\tfrmMipoMain\tCommand5\n");
    bad.close();
    ActionsFile actions(bad.fileName());
    QVERIFY(actions.errorString().isEmpty());
    const auto action = actions.next();
    // The damaged verb is read as Unknown, not as click.
    QVERIFY(action && !action->wellFormed && action->verb == Verb::Unknown);
}

QTEST_GUILESS_MAIN(TestActionsFile)
#include "tst_actions_file.moc"
