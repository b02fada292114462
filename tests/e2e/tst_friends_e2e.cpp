// Friends and battles through the built program in scripted mode: a friend's clone on the desktop
// browsed from the status window, words taken from it, battles won, lost and died in.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "scripted_run.h"
#include "windows_save.h"

using namespace e2e;

namespace {

// The runs here last four seconds on Christmas Eve, the save's last run.
Script friendsScript()
{
    Script script;
    script.quitAfter = QStringLiteral("4");
    script.now = QStringLiteral("2026/12/24 21:30:00");
    return script;
}

// A save as the Windows program writes it, last run at the moment the runs start, with the
// checksum that every copy of the game accepts, so that its numbers may be changed.
QStringList friendsSave(QMap<QString, QString> changes = {})
{
    if (!changes.contains("PASSCODE2"))
        changes.insert("PASSCODE2", "0713");
    return windowsSave(QStringLiteral("2026/12/24 21:30:00"), changes);
}

// The message boxes' texts, in order.
QStringList boxTexts(const QStringList& transcript)
{
    QStringList texts;
    for (const QString& line : linesOfKind(transcript, "msgbox"))
        texts << line.section(QLatin1Char('\t'), 3, 3);
    return texts;
}

// A naughty pet whose next periodic step, a second into the run, starts the street fight.
QStringList naughtySave(QMap<QString, QString> changes = {})
{
    changes.insert("YANTYA", "80");
    changes.insert("EVENT", "19");
    return withActivity(friendsSave(changes), "4");
}

// The draws that make the next tick's periodic step start the street fight.
QStringList streetFightDraws()
{
    return {"1\t5\t1", "0\t50\t1"};
}

} // namespace

class TestFriendsE2e : public RunsInFreshHomes
{
    Q_OBJECT

private slots:
    // From the status window to a friend's clone on the desktop: its profile, its words and a
    // battle that the friend runs away from.
    void friendBrowsedChattedAndBeaten()
    {
        const QString h = home("friend");
        const QString desktop = m_root.filePath("friend/desktop");
        QDir().mkpath(desktop);
        writeBytes(h + "/user.ini", windowsFile(friendsSave()));
        writeBytes(h + QStringLiteral("/ミルク.dat"), wordRecord("悪口", "へなちょこ"));
        const QByteArray theirWords = wordRecord("悪口", "すかぽんたん") + wordRecord("誉め言葉", "えらいぞ");
        writeBytes(desktop + QStringLiteral("/じろう.mpo"),
                   windowsFile({"[PROFILE]", "Name=じろう", "Mail=jiro@example.jp", "Sex=♂", "Age=19", "Type=ねこずき",
                                "[PETPROFILE]", "TYPE=わいるど", "PetName=ポコ", "POWER=40", "DEFENSE=30", "SPEED=25",
                                "LUCK=16", "MAXHP=60", "MAXMP=60", "HP=3", "MP=50", "CONDITION=-2", "BRAIN=19",
                                "VER=1.52", "MODEL=もこどり", "[TIME]", "START=2026/12/01 10:00:00",
                                "LASTTIME=2026/12/13 09:00:00"}));
        writeBytes(desktop + QStringLiteral("/ポコ.dat"), theirWords);

        Script script = friendsScript();
        script.desktop = desktop;
        script.quitAfter = "12";
        script.speed = "10";
        script.actions = {
            "click\tfrmMipoMain\tCommand8",
            "click\tfrmStatus\tselect1btn",
            "open\tfrmFriend\tFile1\t" + desktop + QStringLiteral("/じろう.mpo"),
            "read\tfrmFriend\tpetname",
            "read\tfrmFriend\tcondition",
            "read\tfrmFriend\tfldNigate",
            "read\tfrmFriend\tKAO_pic_F",
            "click\tfrmFriend\tCommand2",
            "click\tfrmFriend\tbattleStart",
            "read\tfrmBattle\tf_P_name",
            "wait\t2",
            "read\tfrmFriend\tbattleStart",
        };
        script.random = {"5\t30\t5"};
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        const QStringList actions = linesOfKind(run.transcript, "action");
        QCOMPARE(actions.size(), script.actions.size());
        for (const QString& line : actions)
            QVERIFY2(line.endsWith("\tok"), qPrintable(run.transcript.join('\n')));
        QVERIFY(run.transcript.contains("control\tfrmFriend\tpetname\tポコ\tenabled,visible"));
        QVERIFY(run.transcript.contains("control\tfrmFriend\tcondition\t↓2 だるい\tenabled,visible"));
        QVERIFY(run.transcript.contains("control\tfrmFriend\tfldNigate\tなんとなく、気が合うんだよね。\tenabled,visible"));
        QVERIFY(run.transcript.contains("control\tfrmFriend\tKAO_pic_F\tMok_IMG_0a.bmp\tenabled,visible"));
        QVERIFY(run.transcript.contains("control\tfrmBattle\tf_P_name\tポコ\tenabled,visible"));
        QVERIFY(run.transcript.contains("control\tfrmFriend\tbattleStart\t喧嘩上等\tenabled,visible"));

        const QStringList boxes = boxTexts(run.transcript);
        const QStringList expected = {"ミルクが知らない言葉を ポコから2コ 教えて貰ったようだ。", "れっつ ばとる！！！",
                                      "ちきしょー、ばっくれ！！", "ポコは逃げ出した", "ミルクが勝ちました"};
        qsizetype at = 0;
        for (const QString& text : expected) {
            at = boxes.indexOf(text, at);
            QVERIFY2(at >= 0, qPrintable(text + "\n" + boxes.join('\n')));
        }
        QVERIFY(run.transcript.contains("window\tfrmBattle\tshown"));
        QVERIFY(run.transcript.contains("window\tfrmBattle\tclosed"));

        // The words arrived byte for byte; the friend's files are as they were, and no file
        // was added beside them.
        QCOMPARE(readBytes(h + QStringLiteral("/ミルク.dat")), wordRecord("悪口", "へなちょこ") + theirWords);
        QCOMPARE(readBytes(desktop + QStringLiteral("/ポコ.dat")), theirWords);
        QCOMPARE(QDir(desktop).entryList(QDir::Files), (QStringList{"じろう.mpo", "ポコ.dat"}));
        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        QVERIFY2(saved.contains("BATTLE=1\r\n"), qPrintable(saved));
        QVERIFY(saved.contains("BATTLEWIN=1\r\n"));
    }

    // The naughty pet's street fight against its fixed opponent, won blow by blow.
    void streetFightWon()
    {
        const QString h = home("street-won");
        writeBytes(h + "/user.ini", windowsFile(naughtySave({{"POWER", "100"}})));
        Script script = friendsScript();
        script.speed = "10";
        script.quitAfter = "10";
        script.random = streetFightDraws();
        // Eleven blows of 26 against 350 HP, always the own pet's turn; then the opponent runs.
        for (int i = 0; i < 11; ++i)
            script.random << "5\t30\t30" << "0\t15\t3" << "1\t3\t3" << "1\t10\t8";
        script.random << "5\t30\t5";
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        const QStringList boxes = boxTexts(run.transcript);
        const QStringList expected = {"ヤンチャ盛りなので喧嘩をはじめた！", "れっつ ばとる！！！", "ちきしょー、ばっくれ！！",
                                      "右筌蔵は逃げ出した", "ミルクが勝ちました"};
        qsizetype at = 0;
        for (const QString& text : expected) {
            at = boxes.indexOf(text, at);
            QVERIFY2(at >= 0, qPrintable(text + "\n" + run.transcript.join('\n')));
        }
        const QStringList draws = linesOfKind(run.transcript, "random");
        QVERIFY(draws.contains("random\t1\t3\t3\tforced"));
        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        QVERIFY2(saved.contains("BATTLE=1\r\n"), qPrintable(saved));
        QVERIFY(saved.contains("BATTLEWIN=1\r\n"));
    }

    // The street fight lost: the owner throws in the towel from the window.
    void streetFightLostByTheTowel()
    {
        const QString h = home("street-towel");
        writeBytes(h + "/user.ini", windowsFile(naughtySave()));
        Script script = friendsScript();
        script.speed = "10";
        script.quitAfter = "8";
        script.random = streetFightDraws();
        // Every step a word duel, so the fight lasts until the towel.
        for (int i = 0; i < 20; ++i)
            script.random << "5\t30\t30" << "0\t15\t0";
        script.answers = {"OK", "OK", "Yes"};
        script.actions = {"read\tfrmBattle\tu_p_name", "wait\t1.5", "read\tfrmBattle\tList1", "click\tfrmBattle\tCommand1"};
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        const QStringList actions = linesOfKind(run.transcript, "action");
        QCOMPARE(actions.size(), 4);
        for (const QString& line : actions)
            QVERIFY2(line.endsWith("\tok"), qPrintable(run.transcript.join('\n')));
        QVERIFY(run.transcript.contains("control\tfrmBattle\tu_p_name\tミルク\tenabled,visible"));
        const QStringList boxes = boxTexts(run.transcript);
        const qsizetype towel = boxes.indexOf("おっとぉ！ セコンドからタオルが投げ込まれた！");
        QVERIFY2(towel > 0, qPrintable(run.transcript.join('\n')));
        QCOMPARE(boxes.value(towel + 1), QStringLiteral("ミルクは負けてしまいました"));
        // The silent opponent loses every duel it is drawn into.
        QVERIFY(run.transcript.join('\n').contains("右筌蔵>   右筌蔵は言い返せない！"));
        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        QVERIFY2(saved.contains("BATTLE=1\r\n"), qPrintable(saved));
        QVERIFY(saved.contains("BATTLEWIN=0\r\n"));
    }

    // A pet that takes the blow it was warned of dies in battle: the funeral follows the
    // battle window, and the dead-pet record names the cause.
    void diesInTheStreetFight()
    {
        const QString h = home("street-death");
        writeBytes(h + "/user.ini", windowsFile(naughtySave({{"HP", "6"}, {"MAXHP", "50"}, {"DEFENSE", "0"}, {"SPEED", "0"}})));
        Script script = friendsScript();
        script.speed = "10";
        script.quitAfter = "20";
        script.random = streetFightDraws();
        // The pet's feeble blow, after which the opponent has the turn; its blow of 7 against
        // 6 HP, taken; next step the pet is reported fleeing, then the loss.
        script.random << "5\t30\t30" << "0\t15\t5" << "1\t3\t1" << "1\t5\t1" << "1\t10\t8"
                      << "5\t30\t30" << "0\t15\t5" << "1\t3\t3" << "1\t10\t1" << "5\t30\t5";
        script.answers = {"OK", "OK", "No"};
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        const QStringList boxes = boxTexts(run.transcript);
        const QStringList expected = {"れっつ ばとる！！！", "次の一撃を食らうとおそらく死亡してしまいます。逃げますか？",
                                      "こんなところで しぬるわけにはいかにゃいのだ！", "ミルクは逃げ出した",
                                      "ミルクは負けてしまいました"};
        qsizetype at = 0;
        for (const QString& text : expected) {
            at = boxes.indexOf(text, at);
            QVERIFY2(at >= 0, qPrintable(text + "\n" + run.transcript.join('\n')));
        }
        const qsizetype battleClosed = run.transcript.indexOf("window\tfrmBattle\tclosed");
        const qsizetype funeral = run.transcript.indexOf("window\tfrmDeaD\tshown");
        QVERIFY2(battleClosed >= 0 && funeral > battleClosed, qPrintable(run.transcript.join('\n')));
        const QString dead = fromCp932(readBytes(h + "/dead.ini"));
        QVERIFY2(dead.contains("deadTYPE=戦闘中に死亡\r\n"), qPrintable(dead));
    }
};

QTEST_GUILESS_MAIN(TestFriendsE2e)
#include "tst_friends_e2e.moc"
