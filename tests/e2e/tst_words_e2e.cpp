// The built program in scripted mode teaching, hearing and keeping the pet's words.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "scripted_run.h"
#include "windows_save.h"

using namespace e2e;

namespace {

// The runs here last four seconds.
Script wordsScript()
{
    Script script;
    script.quitAfter = QStringLiteral("4");
    return script;
}

// A save as the Windows program writes it (checksum 84A), last run at the given moment, with the
// given activity code and its step counter.
QStringList saveInActivity(
    const QString& lastRun, const QString& activity, const QString& counterKey, int counter)
{
    return withActivity(windowsSave(lastRun, { { counterKey, QString::number(counter) } }), activity);
}

// Titles that show the lesson button (ten of MONOSHIRI); the check code every copy accepts.
QStringList titlesWithLessonButton()
{
    return { "[SERVE]", "MONOSHIRI=10", "[PASSWORD]", "PASSCODE2=0713" };
}

} // namespace

class TestWordsE2E : public RunsInFreshHomes
{
    Q_OBJECT

private slots:
    // The owner presses "言葉を教えてあげる。", picks the meaning and types the word; the word file
    // then holds exactly the record the Windows program would have written.
    void teachesAWordThroughTheLessonButton()
    {
        const QString h = home("lesson");
        const QString now = nowText();
        writeBytes(h + "/user.ini", windowsFile(saveInActivity(now, "4", "TYPEy", 4)));
        writeBytes(h + "/title.ini", windowsFile(titlesWithLessonButton()));
        Script script = wordsScript();
        script.now = now;
        script.quitAfter = QStringLiteral("6");
        script.actions = { "click\tfrmMipoMain\tbtnKOTOBA", "read\tfrmLangMean\tFrame1",
            "click\tfrmLangMean\tOptionL_5" };
        script.answers = { "Yes", "OK", "Yes", "ちょべりば", "Yes" };
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        const QStringList actions = linesOfKind(run.transcript, "action");
        QCOMPARE(actions.size(), 3);
        for (const QString& line : actions)
            QVERIFY2(line.endsWith("\tok"), qPrintable(run.transcript.join('\n')));
        const QString all = run.transcript.join('\n');
        for (const char* expected :
            { "msgbox\t確認ウインドウ\t36\tミルクが言葉を知りたがっています。教えてあげますか？\tYes",
                "window\tfrmLangMean\tshown",
                "control\tfrmLangMean\tFrame1\t教える言葉はどんな意味ですか？\tenabled,visible",
                "msgbox\tミルポコ\t4\t『流行言葉』ね？\tYes", "window\tfrmLangMean\tclosed",
                "inputbox\tミルポコ\t『流行言葉』を教えておくれ。\tちょべりば",
                "msgbox\t確認ウインドウ\t36\tう～ん、覚えたさ！  "
                "『ちょべりば』は、『流行言葉』なんだね？\tYes" })
            QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(readBytes(h + QStringLiteral("/ミルク.dat")), wordRecord("流行言葉", "ちょべりば"));
        QVERIFY(!QFile::exists(h + "/MipoError.log"));
    }

    // A game minute passes in three seconds: the pet says the one word it knows.
    void petSaysAWordItKnows()
    {
        const QString h = home("speech");
        const QString now = nowText();
        writeBytes(h + "/user.ini", windowsFile(saveInActivity(now, "4", "TYPEy", 4)));
        writeBytes(h + QStringLiteral("/ミルク.dat"), wordRecord("流行言葉", "ちょべりば"));
        Script script = wordsScript();
        script.now = now;
        script.speed = QStringLiteral("20");
        script.quitAfter = QStringLiteral("6");
        script.random = { "1\t1\t1" };
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.transcript.contains("message\tちょべりば"), qPrintable(run.transcript.join('\n')));
        QVERIFY(run.transcript.contains("random\t1\t1\t1\tforced"));
        QCOMPARE(readBytes(h + QStringLiteral("/ミルク.dat")), wordRecord("流行言葉", "ちょべりば"));
    }

    // From the status window's word review the owner corrects a meaning and makes the pet forget a
    // word: only those records change, the rest stay byte for byte.
    void correctsAndForgetsThroughTheEditor()
    {
        const QString h = home("editor");
        const QString now = nowText();
        writeBytes(h + "/user.ini", windowsFile(saveInActivity(now, "4", "TYPEy", 4)));
        const QByteArray insult = QByteArray("\x88\xab\x8c\xfb", 4) + QByteArray(16, '\0') + cp932("のろま")
            + QByteArray(34, '\0');
        writeBytes(h + QStringLiteral("/ミルク.dat"),
            wordRecord("誉め言葉", "えらい") + insult + wordRecord("流行言葉", "ちょべりば")
                + wordRecord("悪口", "ばか"));
        Script script = wordsScript();
        script.now = now;
        script.quitAfter = QStringLiteral("8");
        script.actions = { "click\tfrmMipoMain\tCommand8", "click\tfrmStatus\tCommand2",
            "pick\tfrmLangEdit\tmsgLangList\t2", "type\tfrmLangEdit\ttxtLang_1\tキメ台詞",
            "click\tfrmLangEdit\tcmdExcute_0", "pick\tfrmLangEdit\tmsgLangList\t=ばか",
            "click\tfrmLangEdit\tcmdExcute_1", "read\tfrmLangEdit\tmsgLangList",
            "click\tfrmLangEdit\tcmdExcute_2" };
        script.answers = { "OK", "OK" };
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        const QStringList actions = linesOfKind(run.transcript, "action");
        QCOMPARE(actions.size(), script.actions.size());
        for (const QString& line : actions)
            QVERIFY2(line.endsWith("\tok"), qPrintable(run.transcript.join('\n')));
        QVERIFY(run.transcript.contains(
            "msgbox\tミルポコ\t1\t[ばか] \\r\\n本当に忘れてしまってもいいですか？\tOK"));
        QVERIFY(
            run.transcript.contains("msgbox\tミルポコ\t0\tミルクは何を忘れたのかすらも忘れてしまった。\tOK"));
        QVERIFY2(
            run.transcript.contains("control\tfrmLangEdit\tmsgLangList\tえらい\\t誉め言葉\\nのろま\\t悪口\\n"
                                    "ちょべりば\\tキメ台詞\tenabled,visible,selected=0"),
            qPrintable(run.transcript.join('\n')));
        QVERIFY(run.transcript.contains("window\tfrmLangEdit\tclosed"));
        QCOMPARE(readBytes(h + QStringLiteral("/ミルク.dat")),
            wordRecord("誉め言葉", "えらい") + insult + wordRecord("キメ台詞", "ちょべりば"));
        QCOMPARE(QDir(h).entryList({ "*.dat", "*.dat.*" }, QDir::Files | QDir::Hidden),
            QStringList { "ミルク.dat" });
    }

    // A toys pet on a fast clock with nobody answering: lessons come, their chooser is closed by the
    // timed end as by its close box, nothing is stored, and the program ends on its own.
    void lessonsWithoutAnswersEndCleanly()
    {
        const QString h = home("unanswered");
        const QString now = nowText();
        writeBytes(h + "/user.ini", windowsFile(saveInActivity(now, "1", "TYPEo", 3)));
        Script script = wordsScript();
        script.now = now;
        script.speed = QStringLiteral("200");
        script.quitAfter = QStringLiteral("5");
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(
            run.transcript.contains("window\tfrmLangMean\tshown"), qPrintable(run.transcript.join('\n')));
        QCOMPARE(linesOfKind(run.transcript, "window").filter("frmLangMean\tshown").size(),
            linesOfKind(run.transcript, "window").filter("frmLangMean\tclosed").size());
        QVERIFY(run.transcript.contains(
            "msgbox\tミルポコ\t0\tどんな意味の言葉かってきいているのさ。理解できる？\tOK"));
        QVERIFY(run.transcript.contains("window\tfrmMipoMain\tclosed"));
        QCOMPARE(readBytes(h + QStringLiteral("/ミルク.dat")), QByteArray());
        QVERIFY(!QFile::exists(h + "/MipoError.log"));
    }
};

QTEST_GUILESS_MAIN(TestWordsE2E)
#include "tst_words_e2e.moc"
