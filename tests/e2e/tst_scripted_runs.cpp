// The built program in scripted mode: what it shows, what it asks and what it leaves on disk.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray cp932(const QString& text)
{
    QStringEncoder encoder("CP932");
    return encoder(text);
}

QString fromCp932(const QByteArray& bytes)
{
    QStringDecoder decoder("CP932");
    return decoder(bytes);
}

QByteArray windowsFile(const QStringList& lines)
{
    return cp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A save as the Windows program writes it; its stats sum 445 gives the checksum 84A.
QStringList windowsSave(const QString& passcode = QStringLiteral("84A"))
{
    return {"[PROFILE]", "Name=たろう", "Mail=taro@example.jp", "Sex=♂", "Age=20", "Type=ふつうのひと",
            "[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22", "WILD=16", "MAJIME=19",
            "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=やんちゃ", "PetName=ミルク", "POWER=20", "DEFENSE=18",
            "SPEED=17", "LUCK=16", "MAXHP=50", "MAXMP=40", "HP=45", "MP=40", "CONDITION=2", "BRAIN=19",
            "VER=1.52", "MANPUKU=80", "HAPPY=90", "ALCOHOL=0", "JUNK=0", "MODEL=ぴこにゃん",
            "[TIME]", "START=2026/12/01 10:00:00", "LASTTIME=" + QDateTime::currentDateTime().toString("yyyy/MM/dd HH:mm:ss"),
            "SEC=5", "MIN=10", "HOUR=3",
            "[POSITION]", "Left=1500", "Top=1500", "Mode=True",
            "[COUNT]", "EVENT=3", "TYPEo=0", "TYPEs=0", "TYPEu=0", "TYPEy=4", "TYPEw=2", "TYPEm=0", "TYPEa=0",
            "TYPEn=0", "JUNK=0", "KINDAN=0", "BATTLE=0", "BATTLEWIN=0",
            "[ONTYPE]", "TYPE=5",
            "[PASSWORD]", "PASSCODE2=" + passcode};
}

struct Run
{
    int exitCode = -1;
    QStringList transcript;
};

// Runs the game in home with the given answers until it has closed itself.
Run runGame(const QString& home, const QStringList& answers, const QString& quitAfter = QStringLiteral("2"),
            const QString& speed = QString())
{
    const QString answersFile = home + QStringLiteral("/../answers.txt");
    const QString transcriptFile = home + QStringLiteral("/../transcript.txt");
    QFile::remove(transcriptFile);
    writeBytes(answersFile, (answers.join('\n') + '\n').toUtf8());
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("RIVOD_HOME"), home);
    env.insert(QStringLiteral("RIVOD_ANSWERS"), answersFile);
    env.insert(QStringLiteral("RIVOD_TRANSCRIPT"), transcriptFile);
    env.insert(QStringLiteral("RIVOD_QUIT_AFTER"), quitAfter);
    if (!speed.isEmpty())
        env.insert(QStringLiteral("RIVOD_SPEED"), speed);
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(RIVOD_BINARY), {});
    Run run;
    if (!game.waitForFinished(120000)) {
        game.kill();
        return run;
    }
    run.exitCode = game.exitCode();
    run.transcript = QString::fromUtf8(readBytes(transcriptFile)).split('\n', Qt::SkipEmptyParts);
    return run;
}

} // namespace

class TestScriptedRuns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString home(const char* name)
    {
        const QString path = m_root.filePath(QString::fromLatin1(name) + QStringLiteral("/home"));
        QDir().mkpath(path);
        return path;
    }

private slots:
    void firstStartClosedWithoutRegistering()
    {
        const QString h = home("first");
        const Run run = runGame(h, {"OK", "OK", "OK"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.transcript, (QStringList{
                                     "msgbox\t君はだれ？\t0\tまだ、あなたの名前もしらんとですよ…。\tOK",
                                     "window\tfrmFirstProfile\tshown",
                                     "msgbox\tミルポコ\t0\tあなたのプロフィールを入力してください。\tOK",
                                     "msgbox\tミルポコ\t33\tまだ、プロフィールの登録が済んでいませんが終了いたしますか？\tOK",
                                     "window\tfrmFirstProfile\tclosed"}));
        QCOMPARE(QDir(h).entryList(QDir::Files), QStringList());
    }

    void windowsSaveLivesAndIsSavedBack()
    {
        const QString h = home("windows");
        writeBytes(h + "/user.ini", windowsFile(windowsSave()));
        const Run run = runGame(h, {});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.transcript.contains("window\tfrmMipoMain\tshown"));
        QVERIFY(run.transcript.contains("window\tfrmMipoMain\tclosed"));
        QCOMPARE(run.transcript.last(), QStringLiteral("msgbox\tミルポコ\t0\tうんじゃ！\tOK"));

        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        QVERIFY(saved.endsWith("\r\n"));
        QVERIFY(!saved.contains(QRegularExpression("[^\r]\n")));
        QVERIFY(saved.contains("[ONTYPE]\r\nTYPE=5\r\n"));
        QVERIFY(saved.contains("Mode=0\r\n"));
        QVERIFY(saved.contains("PetName=ミルク\r\n"));
        const QString title = fromCp932(readBytes(h + "/title.ini"));
        QVERIFY(title.startsWith("[TYPE]\r\nOTAKU=0\r\nUTAGAI=0\r\n"));
        QVERIFY(title.endsWith("[PASSWORD]\r\nPASSCODE2=3DB\r\n"));
        QVERIFY(QFile::exists(h + QStringLiteral("/ミルク.dat")));

        // The next start accepts what was saved: no quiz.
        const Run again = runGame(h, {});
        QVERIFY(!again.transcript.join('\n').contains("ファイルを直接弄った"));
    }

    void editedSaveIsPunished()
    {
        const QString h = home("edited");
        writeBytes(h + "/user.ini", windowsFile(windowsSave(QStringLiteral("999"))));
        const Run run = runGame(h, {"OK", "OK", "24", "OK", "<cancel>", "OK", "OK", "ス", "OK", "No", "OK", "Yes",
                                    "OK", "No", "OK"});
        QCOMPARE(run.exitCode, 0);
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
        QVERIFY(!again.transcript.join('\n').contains("ファイルを直接弄った"));
    }

    void secondCopyOnTheSameHomeOnlySaysSo()
    {
        const QString h = home("twice");
        writeBytes(h + "/user.ini", windowsFile(windowsSave()));
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("RIVOD_HOME", h);
        env.insert("RIVOD_ANSWERS", m_root.filePath("none.txt"));
        env.insert("RIVOD_QUIT_AFTER", "6");
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(RIVOD_BINARY), {});
        QVERIFY(first.waitForStarted());
        QTest::qWait(2000);
        const Run second = runGame(h, {});
        QCOMPARE(second.transcript, QStringList{QStringLiteral(
                                        "msgbox\tミルポコ\t48\tあれ？ ミルポコ もぅ他のところで動いてない？\\r\\n既にひらいてる奴を閉じてネ。じゃ、また。\tOK")});
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        // Another home is another game.
        const QString other = home("other");
        writeBytes(other + "/user.ini", windowsFile(windowsSave()));
        QVERIFY(runGame(other, {}).transcript.contains("window\tfrmMipoMain\tshown"));
    }

    // A two-hundred-fold clock: game minutes pass in seconds, and every saved value stays in its range.
    void fastClockKeepsTheRules()
    {
        const QString h = home("fast");
        writeBytes(h + "/user.ini", windowsFile(windowsSave()));
        const Run run = runGame(h, QStringList(200, QStringLiteral("OK")), QStringLiteral("4"), QStringLiteral("200"));
        QCOMPARE(run.exitCode, 0);
        const QString saved = fromCp932(readBytes(h + "/user.ini"));
        auto value = [&](const QString& key) {
            const QRegularExpression re("\r\n" + key + "=(-?\\d+)\r\n");
            return re.match(saved).captured(1).toInt();
        };
        QVERIFY2(value("HOUR") > 3 || value("MIN") > 10, qPrintable(saved));
        for (const char* key : {"POWER", "DEFENSE", "SPEED", "LUCK", "HAPPY", "MANPUKU"}) {
            QVERIFY(value(key) >= 0);
            QVERIFY(value(key) <= 100);
        }
        QVERIFY(value("HP") <= value("MAXHP"));
    }
};

QTEST_GUILESS_MAIN(TestScriptedRuns)
#include "tst_scripted_runs.moc"
