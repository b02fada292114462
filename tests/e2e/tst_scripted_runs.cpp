// The built program in scripted mode: what it shows, what it asks and what it leaves on disk.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "scripted_run.h"
#include "windows_save.h"

using namespace e2e;

namespace {

// Wraps runScript for tests that need only message-box answers, a close time and a clock speed; an
// empty speed is passed on as it is, and every other Script field keeps its default.
Run runGame(const QString& home, const QStringList& answers, const QString& quitAfter = QStringLiteral("2"),
            const QString& speed = QString())
{
    Script script;
    script.answers = answers;
    script.quitAfter = quitAfter;
    script.speed = speed;
    return runScript(home, script);
}

} // namespace

// Each slot passes its own name to home(), and the second-copy slot uses two names, so no run is
// pointed at another slot's home.
class TestScriptedRuns : public RunsInFreshHomes
{
    Q_OBJECT

private slots:
    void firstStartClosedWithoutRegistering()
    {
        const QString h = home("first");
        // Three OKs for exactly three message boxes; the whole transcript is compared, so any
        // extra box or window line fails the test.
        const Run run = runGame(h, {"OK", "OK", "OK"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.transcript, (QStringList{
                                     "msgbox\t君はだれ？\t0\tまだ、あなたの名前もしらんとですよ…。\tOK",
                                     "window\tfrmFirstProfile\tshown",
                                     "msgbox\tミルポコ\t0\tあなたのプロフィールを入力してください。\tOK",
                                     "msgbox\tミルポコ\t33\tまだ、プロフィールの登録が済んでいませんが終了いたしますか？\tOK",
                                     "window\tfrmFirstProfile\tclosed"}));
        // Leaving before registering must leave the home empty: no user.ini, no title.ini and no
        // word file.
        QCOMPARE(QDir(h).entryList(QDir::Files), QStringList());
    }

    void windowsSaveLivesAndIsSavedBack()
    {
        const QString h = home("windows");
        writeBytes(h + "/user.ini", windowsFile(windowsSave(nowText())));
        // No answers are given and the default close after "2" is used, so the run ends on the
        // timed close.
        const Run run = runGame(h, {});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.transcript.contains("window\tfrmMipoMain\tshown"));
        QVERIFY(run.transcript.contains("window\tfrmMipoMain\tclosed"));
        // The farewell box must be the last line, so nothing is shown after the main window
        // closes.
        QCOMPARE(run.transcript.last(), QStringLiteral("msgbox\tミルポコ\t0\tうんじゃ！\tOK"));

        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        QVERIFY(saved.endsWith("\r\n"));
        // Every line end must be CRLF: the pattern matches any LF not preceded by CR, and the
        // check above also requires the file to end in CRLF.
        QVERIFY(!saved.contains(QRegularExpression("[^\r]\n")));
        QVERIFY(saved.contains("[ONTYPE]\r\nTYPE=5\r\n"));
        QVERIFY(saved.contains("Mode=0\r\n"));
        QVERIFY(saved.contains("PetName=ミルク\r\n"));
        const QString title = fromCp932(readBytes(h + "/title.ini"));
        QVERIFY(title.startsWith("[TYPE]\r\nOTAKU=0\r\nUTAGAI=0\r\n"));
        QVERIFY(title.endsWith("[PASSWORD]\r\nPASSCODE2=3DB\r\n"));
        // The pet's word file, named after PetName, is written beside the save.
        QVERIFY(QFile::exists(h + QStringLiteral("/ミルク.dat")));

        // The next start accepts what was saved: no quiz.
        const Run again = runGame(h, {});
        // The accusation text never appears on the second start, which shows that the checksums
        // written by the first run are accepted.
        QVERIFY(!again.transcript.join('\n').contains("ファイルを直接弄った"));
    }

    void editedSaveIsPunished()
    {
        const QString h = home("edited");
        // Only PASSCODE2 differs from a save written by the Windows program, which is enough to
        // trigger the punishment.
        writeBytes(h + "/user.ini", windowsFile(windowsSave(nowText(), {{"PASSCODE2", "999"}})));
        // The fifteen answers are spent in order on the punishment's boxes and prompts, so an
        // added or removed prompt shifts every answer after it.
        const Run run = runGame(h, {"OK", "OK", "24", "OK", "<cancel>", "OK", "OK", "ス", "OK", "No", "OK", "Yes",
                                    "OK", "No", "OK"});
        QCOMPARE(run.exitCode, 0);
        // Guards the index below; the accusation must be the first line, before any window
        // appears.
        QVERIFY(run.transcript.size() > 3);
        QCOMPARE(run.transcript[0], QStringLiteral("msgbox\tミルポコ\t0\tおぉ、なんてことだ。あんたファイルを直接弄ったなぁ。\tOK"));
        QVERIFY(run.transcript.contains("msgbox\tミルポコ\t0\tはい、ぶーーー。HP,MPを10にしまぁす。\tOK"));
        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        QVERIFY(saved.contains("Type=やらせ芸人\r\n"));
        QVERIFY(saved.contains("MAXHP=20\r\n"));
        QVERIFY(saved.contains("LUCK=90\r\n"));
        QVERIFY(fromCp932(readBytes(h + "/title.ini")).contains("IKASAMA=1\r\n"));
        // Saved with fresh checksums: the next start is not punished again.
        const Run again = runGame(h, {});
        // The punished save is written with fresh checksums, so the second start does not repeat
        // the accusation.
        QVERIFY(!again.transcript.join('\n').contains("ファイルを直接弄った"));
    }

    void secondCopyOnTheSameHomeOnlySaysSo()
    {
        const QString h = home("twice");
        writeBytes(h + "/user.ini", windowsFile(windowsSave(nowText())));
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // This first copy is started by hand rather than through runGame, so it stays open for six
        // seconds while the second copy starts.
        env.insert("RIVOD_HOME", h);
        env.insert("RIVOD_ANSWERS", m_root.filePath("none.txt"));
        env.insert("RIVOD_QUIT_AFTER", "6");
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(RIVOD_BINARY), {});
        QVERIFY(first.waitForStarted());
        // Gives the first copy time to take the home before the second starts; with a shorter wait
        // the second might start normally.
        QTest::qWait(2000);
        const Run second = runGame(h, {});
        // The second copy shows only its warning box and opens no window.
        QCOMPARE(second.transcript, QStringList{QStringLiteral(
                                        "msgbox\tミルポコ\t48\tあれ？ ミルポコ もぅ他のところで動いてない？\\r\\n既にひらいてる奴を閉じてネ。じゃ、また。\tOK")});
        QVERIFY(first.waitForFinished(60000));
        // The first copy still ends normally after the second was turned away.
        QCOMPARE(first.exitCode(), 0);
        // Another home is another game.
        const QString other = home("other");
        writeBytes(other + "/user.ini", windowsFile(windowsSave(nowText())));
        // A copy on a different home is not blocked by the one still tied to h.
        QVERIFY(runGame(other, {}).transcript.contains("window\tfrmMipoMain\tshown"));
    }

    // A new owner registers by actions alone; the chosen draws and the fixed clock are what the
    // save holds.
    void newOwnerRegistersByActions()
    {
        const QString h = home("actions-register");
        Script script;
        script.answers = {"OK", "OK", "Yes"};
        script.now = QStringLiteral("2026/09/03 08:05:07");
        // The "#" line writes no action line to the transcript, so these ten entries give the nine
        // actions checked below.
        script.actions = {
            "# the form as a new owner fills it in",
            "type\tfrmFirstProfile\tText1\tはなこ",
            "type\tfrmFirstProfile\tText2\thanako@example.jp",
            "click\tfrmFirstProfile\tOption2",
            "type\tfrmFirstProfile\tText3\t17",
            "pick\tfrmFirstProfile\tCombo1\t=愛情不足",
            "type\tfrmFirstProfile\tText4\tポチ",
            "read\tfrmFirstProfile\tOption2",
            "click\tfrmFirstProfile\tCommand1",
            "read\tfrmMipoMain\tfldPETname",
        };
        // Each forced draw is "min, max, value". Nine draws in 15..23 take 15 to 23, four more
        // take 15 to 18, then five draws in other ranges follow, eighteen in all.
        for (int v = 15; v <= 23; ++v)
            script.random << QStringLiteral("15\t23\t%1").arg(v);
        script.random << "15\t23\t15" << "15\t23\t16" << "15\t23\t17" << "15\t23\t18"
                      << "25\t75\t70" << "25\t75\t30" << "0\t3\t2" << "65\t100\t80" << "40\t100\t41";
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);

        const QStringList actions = linesOfKind(run.transcript, "action");
        // Nine action lines come from the ten entries, because the comment line writes none.
        QVERIFY2(actions.size() == 9, qPrintable(run.transcript.join('\n')));
        for (const QString& line : actions)
            QVERIFY2(line.endsWith("\tok"), qPrintable(line));
        QVERIFY(run.transcript.contains("control\tfrmFirstProfile\tOption2\t女\tenabled,visible,checked"));
        QVERIFY(run.transcript.contains("control\tfrmMipoMain\tfldPETname\tポチ\tenabled,visible"));
        // The click is written before what it causes.
        const qsizetype click = run.transcript.indexOf("action\tclick\tfrmFirstProfile\tCommand1\t\tok");
        const qsizetype confirm = run.transcript.indexOf("msgbox\t確認ウインドウ\t4\tよろしいですか？\tYes");
        // The click's action line comes before the confirmation box it opens, so the transcript
        // follows the order of cause and effect.
        QVERIFY(click >= 0 && confirm > click);
        const QStringList draws = linesOfKind(run.transcript, "random");
        QVERIFY(draws.size() >= 18);
        for (int i = 0; i < 18; ++i)
            QVERIFY2(draws.at(i).endsWith("\tforced"), qPrintable(draws.at(i)));
        // Index 13 is the first draw after the nine plus four in 15..23, and its 70 is what MAXHP
        // holds.
        QCOMPARE(draws.at(13), QStringLiteral("random\t25\t75\t70\tforced"));

        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        for (const char* expected :
             {"Name=はなこ\r\n", "Mail=hanako@example.jp\r\n", "Sex=♀\r\n", "Age=17\r\n", "Type=愛情不足\r\n",
              "PetName=ポチ\r\n", "OTAKU=15\r\n", "SUKEBE=16\r\n", "NAMAKEMONO=22\r\n", "POWER=23\r\n",
              "BRAIN=18\r\n", "MAXHP=70\r\n", "MAXMP=30\r\n", "CONDITION=2\r\n", "MANPUKU=41\r\n",
              // happiness as drawn, and 3 more for seeing the owner again within the hour
              "HAPPY=83\r\n"})
            QVERIFY2(saved.contains(QString::fromUtf8(expected)), expected);
        // The fixed clock starts at 08:05:07 and runs on, so the saved start may be up to two
        // seconds later.
        QVERIFY2(saved.contains(QRegularExpression("\r\nSTART=2026/09/03 08:05:0[789]\r\n")), qPrintable(saved));
        QVERIFY(QFile::exists(h + QStringLiteral("/ポチ.dat")));
    }

    // The main window, its menu and the windows it opens, driven as the owner would.
    void mainWindowDrivenByActions()
    {
        const QString h = home("actions-main");
        writeBytes(h + "/user.ini", windowsFile(windowsSave("2026/12/24 21:30:00")));
        Script script;
        script.now = QStringLiteral("2026/12/24 21:30:00");
        script.quitAfter = QStringLiteral("6");
        script.actions = {
            "click\tfrmMipoMain\tfldMENU_2",
            "click\tfrmMipoMain\tPicture1",
            "click\tfrmMipoMain\tmnuMENUs_1",
            "read\tfrmMipoMain\tLabel2",
            "read\tfrmMipoMain\tPicture1",
            "read\tfrmMipoMain\tbtnFLY",
            "read\tfrmMipoMain\tfldMENU_2",
            "click\tfrmMipoMain\tmnuMENUs_7",
            "read\tfrmSplash\tImage1",
            "close\tfrmSplash",
            "click\tfrmMipoMain\tCommand8",
            "close\tfrmStatus",
            "read\tfrmMipoMain\tbtnWINDOWN_0",
        };
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        const QStringList actions = linesOfKind(run.transcript, "action");
        // One action line for each scripted action, none missing or merged.
        QCOMPARE(actions.size(), script.actions.size());
        for (const QString& line : actions)
            QVERIFY2(line.endsWith("\tok"), qPrintable(line));

        const QStringList controls = linesOfKind(run.transcript, "control");
        // Six reads give six control lines, in action order: Label2, Picture1, btnFLY, fldMENU_2,
        // Image1 and btnWINDOWN_0.
        QCOMPARE(controls.size(), 6);
        // The power buttons are there only for a pet with the title.
        QCOMPARE(controls.at(5), QStringLiteral("control\tfrmMipoMain\tbtnWINDOWN_0\tログオフ\tenabled,hidden"));
        // Label2 shows the clock, within ten seconds of the fixed 21:30:00.
        QVERIFY2(controls.at(0).startsWith("control\tfrmMipoMain\tLabel2\t21:30:0"), qPrintable(controls.at(0)));
        // The clock hides the picture; the picture is still named.
        QVERIFY2(controls.at(1).contains(QRegularExpression("^control\tfrmMipoMain\tPicture1\tPik_IMG_\\d+[ab]\\.bmp\tenabled,hidden$")),
                 qPrintable(controls.at(1)));
        QCOMPARE(controls.at(2), QStringLiteral("control\tfrmMipoMain\tbtnFLY\t泳げ！！\tenabled,hidden"));
        // fldMENU_2 reads as checked after the first click.
        QVERIFY2(controls.at(3).endsWith("\tenabled,visible,checked"), qPrintable(controls.at(3)));
        QVERIFY(run.transcript.contains("window\tfrmSplash\tshown"));
        QVERIFY(run.transcript.contains("window\tfrmSplash\tclosed"));
        QVERIFY(run.transcript.contains("window\tfrmStatus\tclosed"));
        // The pet answers the activity and the poke on its message line.
        QVERIFY(linesOfKind(run.transcript, "message").size() >= 2);
    }

    // Bad scripted-mode files: each bad line is reported, the run goes on and ends as usual.
    void badScriptsEndNormally()
    {
        const QString h = home("actions-bad");
        writeBytes(h + "/user.ini", windowsFile(windowsSave(nowText())));
        Script script;
        // A day that does not exist: the program must report it and fall back to the real clock.
        script.now = QStringLiteral("2026/02/30 10:00:00");
        script.quitAfter = QStringLiteral("25");
        // The first seven lines are malformed and each ends "badarg"; the click on an unknown
        // window ends "missing", and the final read shows that the run goes on.
        script.actions = {"jump\tfrmMipoMain\tCommand5", "click\tfrmMipoMain", "type\tfrmMipoMain\tCommand5\tx",
                          "pick\tfrmMipoMain\tfldMENU_1\t0", "open\tfrmMipoMain\tPicture1\t/no/such/file",
                          "drop\tfrmMipoMain\tPicture1\t/no/such/file", "wait\t-3",
                          "click\tfrmNowhere\tCommand1", "read\tfrmMipoMain\tfldPETname"};
        // Bytes that are not UTF-8, and a line without its end.
        script.actionBytes = QByteArray("cl\xe9\xff\tfrmMipoMain\tCommand5\nclick\tfrmMipoMain\tComm");
        script.random = {"1\t5\t9", "junk", "1\t99999999999\t3", "1\t5\t3"};
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        const QStringList actions = linesOfKind(run.transcript, "action");
        // 9 listed actions plus the 2 from the raw bytes give 11.
        QVERIFY2(actions.size() == 11, qPrintable(run.transcript.join('\n')));
        for (int i = 0; i < 7; ++i)
            QVERIFY2(actions.at(i).endsWith("\tbadarg"), qPrintable(actions.at(i)));
        QVERIFY(actions.at(7).endsWith("\tmissing"));
        QVERIFY(actions.at(8).endsWith("\tok"));
        QVERIFY(actions.at(9).endsWith("\tbadarg"));
        // A control that never appears: the wait ends after 10 s.
        QCOMPARE(actions.at(10), QStringLiteral("action\tclick\tfrmMipoMain\tComm\t\tmissing"));
        QVERIFY(run.transcript.contains("window\tfrmMipoMain\tclosed"));
        QVERIFY(run.errors.contains("RIVOD_NOW=2026/02/30 10:00:00"));
        QVERIFY(run.errors.contains("line 1: 9 lies outside 1..5"));
        QVERIFY(run.errors.contains("line 2:"));
        QVERIFY(run.errors.contains("line 3:"));
        QVERIFY(run.transcript.contains("random\t1\t5\t3\tforced"));
        // The real clock ran: the save's last time is today's, not a day that does not exist.
        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        QVERIFY(saved.contains("LASTTIME=" + QDate::currentDate().toString("yyyy/MM/dd")));
    }

    // A two-hundred-fold clock: game minutes pass in seconds, and every saved value stays in its range.
    void fastClockKeepsTheRules()
    {
        const QString h = home("fast");
        writeBytes(h + "/user.ini", windowsFile(windowsSave(nowText())));
        // Two hundred OKs so that any box during the four-second run is answered; "200" is the
        // clock speed.
        const Run run = runGame(h, QStringList(200, QStringLiteral("OK")), QStringLiteral("4"), QStringLiteral("200"));
        QCOMPARE(run.exitCode, 0);
        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        auto value = [&](const QString& key) {
            // A key missing from the save gives an empty capture, which toInt turns into 0.
            const QRegularExpression re("\r\n" + key + "=(-?\\d+)\r\n");
            return re.match(saved).captured(1).toInt();
        };
        // Shows that game time moved on faster than the four real seconds of the run.
        QVERIFY2(value("HOUR") > 3 || value("MIN") > 10, qPrintable(saved));
        for (const char* key : {"POWER", "DEFENSE", "SPEED", "LUCK", "HAPPY", "MANPUKU"}) {
            QVERIFY(value(key) >= 0);
            QVERIFY(value(key) <= 100);
        }
        // HP is checked against the saved MAXHP, not against 100.
        QVERIFY(value("HP") <= value("MAXHP"));
    }
};

// Test main without a GUI application; the program under test runs in its own process.
QTEST_GUILESS_MAIN(TestScriptedRuns)
#include "tst_scripted_runs.moc"
