// The built program in scripted mode: the status window read by its controls, a clone written to
// the desktop, a pet's funeral with its records and will, and the hall of fame that lists it.
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "scripted_run.h"
#include "windows_save.h"

using namespace e2e;

namespace {

const QString kNow = QStringLiteral("2026/12/24 21:30:00");

// The runs here last eight seconds on Christmas Eve, the save's last run.
Script recordsScript()
{
    Script script;
    script.quitAfter = QStringLiteral("8");
    script.now = kNow;
    return script;
}

// A save as the Windows program writes it, last run at kNow so no absence is replayed, with the
// check code every copy of the game accepts.
QStringList recordsSave(int hp = 45)
{
    return windowsSave(kNow, { { "HP", QString::number(hp) }, { "Mode", "0" }, { "PASSCODE2", "0713" } });
}

// Two words of the pet: 60-byte records, meaning then word, space padded.
QByteArray twoWords()
{
    return cp932(QStringLiteral("あいさつ")).leftJustified(20, ' ')
        + cp932(QStringLiteral("こんにちは")).leftJustified(40, ' ')
        + cp932(QStringLiteral("たろう")).leftJustified(20, ' ')
        + cp932(QStringLiteral("ごはんまだ？")).leftJustified(40, ' ');
}

} // namespace

class TestRecordsEndToEnd : public RunsInFreshHomes
{
    Q_OBJECT

private slots:
    // The owner opens the status window, reads it and exports a clone to a desktop folder that
    // does not exist yet; the main window comes back when the window closes.
    void statusWindowAndClone()
    {
        const QString h = home("status");
        const QString desktop = m_root.filePath(QStringLiteral("status/Desktop"));
        writeBytes(h + "/user.ini", windowsFile(recordsSave()));
        writeBytes(h + QStringLiteral("/ミルク.dat"), twoWords());
        Script script = recordsScript();
        script.desktop = desktop;
        script.answers = { "OK", "No" };
        script.actions = {
            "click\tfrmMipoMain\tCommand8",
            "read\tfrmStatus\tpetname",
            "read\tfrmStatus\tlastrecnum",
            "read\tfrmStatus\ttotalday",
            "read\tfrmStatus\tselect1btn",
            "read\tfrmStatus\tdeadpetBtn",
            "read\tfrmStatus\tKAO_Pic",
            "click\tfrmStatus\tCopyCopy",
            "read\tfrmMipoMain\tfldPETname",
        };
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        for (const QString& line : linesOfKind(run.transcript, "action"))
            QVERIFY2(line.endsWith("\tok"), qPrintable(line));
        const QStringList controls = linesOfKind(run.transcript, "control");
        QCOMPARE(controls.value(0), QStringLiteral("control\tfrmStatus\tpetname\tミルク\tenabled,visible"));
        QCOMPARE(controls.value(1), QStringLiteral("control\tfrmStatus\tlastrecnum\t2コ\tenabled,visible"));
        QCOMPARE(controls.value(2), QStringLiteral("control\tfrmStatus\ttotalday\t23日\tenabled,visible"));
        QCOMPARE(controls.value(3),
            QStringLiteral("control\tfrmStatus\tselect1btn\t友達のペット\tenabled,visible"));
        QCOMPARE(controls.value(4),
            QStringLiteral("control\tfrmStatus\tdeadpetBtn\t死んだペットの墓\tdisabled,visible"));
        QVERIFY2(controls.value(5).contains(
                     QRegularExpression("^control\tfrmStatus\tKAO_Pic\tPik_IMG_\\d+a\\.bmp\t")),
            qPrintable(controls.value(5)));
        QCOMPARE(
            controls.value(6), QStringLiteral("control\tfrmMipoMain\tfldPETname\tミルク\tenabled,visible"));
        QVERIFY(run.transcript.contains("msgbox\tミルポコ\t33\tミルクの分身を作成しますか？\tOK"));
        QVERIFY(run.transcript.contains("msgbox\tミルポコ\t4\t分身をディスクトップに作りました。\\r\\n友達に"
                                        "分身ファイルを送る時についての注意事項を読みますか？\tNo"));
        const qsizetype closed = run.transcript.indexOf("window\tfrmStatus\tclosed");
        QVERIFY(closed > run.transcript.indexOf("action\tclick\tfrmStatus\tCopyCopy\t\tok"));

        // The clone is the save as it stood when the window opened, CP932 and CRLF, beside the
        // pet's words byte for byte.
        const QByteArray clone = readBytes(desktop + QStringLiteral("/たろう.mpo"));
        const QString text = fromCp932(clone);
        QVERIFY(text.startsWith("[PROFILE]\r\nName=たろう\r\nMail=taro@example.jp\r\n"));
        QVERIFY(text.contains("\r\nPetName=ミルク\r\n"));
        QVERIFY(text.contains("\r\nMAXHP=50\r\n"));
        QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
        QCOMPARE(cp932(text), clone);
        QCOMPARE(readBytes(desktop + QStringLiteral("/ミルク.dat")), twoWords());
    }

    // A pet that died before it was saved gets its funeral: the screen rolls, shows
    // "GAME  OVER" and closes itself; dead.ini, title.ini and the will hold the pet, user.ini is
    // gone, and the program ends on its own. The hall of fame of the next pet lists it.
    void funeralAndHallOfFame()
    {
        const QString h = home("funeral");
        writeBytes(h + "/user.ini", windowsFile(recordsSave(0)));
        writeBytes(h + QStringLiteral("/ミルク.dat"), twoWords());
        Script script = recordsScript();
        script.speed = QStringLiteral("50");
        script.quitAfter = QStringLiteral("60");
        script.actions = { "read\tfrmDeaD\tPicture1" };
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.ms < 50000, "the program ended by itself, before the timed close");
        QVERIFY(run.transcript.contains("window\tfrmDeaD\tshown"));
        QVERIFY(run.transcript.contains("window\tfrmDeaD\tclosed"));
        QVERIFY(run.transcript.contains("control\tfrmDeaD\tPicture1\tending.bmp\tenabled,visible"));
        QVERIFY(!run.transcript.join('\n').contains("終了しますか？"));
        QVERIFY(run.transcript.contains("msgbox\tミルポコ\t0\t世話になったにぇ！\tOK"));
        QVERIFY(!run.transcript.join('\n').contains("うんじゃ！"));

        QVERIFY(!QFile::exists(h + "/user.ini"));
        QVERIFY(!QFile::exists(h + QStringLiteral("/ミルク.dat")));
        QCOMPARE(readBytes(h + QStringLiteral("/ミルクの遺言12月24日没.dat")), twoWords());
        const QString dead = fromCp932(readBytes(h + "/dead.ini"));
        const QRegularExpression record(
            "^\\[PROFILE1\\]\r\nuserName=たろう\r\nuserType=ふつうのひと\r\npetNAME=ミルク\r\npetDAY=23日\r\n"
            "petTYPE=やんちゃ\r\npetVER=[0-9.]+\r\npetLANG=2コ\r\npetFDAY=2026/12/24 21:3\\d:\\d\\d\r\n"
            "deadTYPE=\r\npetMODEL=ぴこにゃん\r\n$");
        QVERIFY2(record.match(dead).hasMatch(), qPrintable(dead));
        const QString titles = fromCp932(readBytes(h + "/title.ini"));
        QVERIFY(titles.startsWith("[TYPE]\r\nOTAKU=0\r\n"));
        QVERIFY(titles.endsWith("[PASSWORD]\r\nPASSCODE2=3DB\r\n"));

        // The next owner's pet, in a home that keeps the records: its status window leads to the grave.
        const QString next = home("hall");
        QFile::copy(h + "/dead.ini", next + "/dead.ini");
        QFile::copy(h + "/title.ini", next + "/title.ini");
        QStringList save = recordsSave();
        save.replaceInStrings(QStringLiteral("PetName=ミルク"), QStringLiteral("PetName=ココア"));
        writeBytes(next + "/user.ini", windowsFile(save));
        Script visit = recordsScript();
        visit.actions = {
            "click\tfrmMipoMain\tCommand8",
            "click\tfrmStatus\tdeadpetBtn",
            "read\tfrmDendou\tDPname",
            "read\tfrmDendou\tDUname",
            "read\tfrmDendou\tDPage",
            "read\tfrmDendou\tDtype",
            "read\tfrmDendou\tD_pet_pic",
            "read\tfrmDendou\tCommand1",
            "read\tfrmDendou\tCommand2",
            "click\tfrmDendou\tCommand3",
        };
        const Run hall = runScript(next, visit);
        QCOMPARE(hall.exitCode, 0);
        const QStringList controls = linesOfKind(hall.transcript, "control");
        QCOMPARE(controls,
            (QStringList {
                "control\tfrmDendou\tDPname\tミルク\tenabled,visible",
                "control\tfrmDendou\tDUname\tたろう\tenabled,visible",
                "control\tfrmDendou\tDPage\t23日\tenabled,visible",
                "control\tfrmDendou\tDtype\t\tenabled,visible",
                "control\tfrmDendou\tD_pet_pic\tPik_IMG_0a.bmp\tenabled,visible",
                "control\tfrmDendou\tCommand1\t前へ\tdisabled,visible",
                "control\tfrmDendou\tCommand2\t次へ\tdisabled,visible",
            }));
        QVERIFY(hall.transcript.contains("window\tfrmDendou\tclosed"));
    }

    // Closing the funeral early asks first; the answer Yes commits the pet at once.
    void funeralClosedEarly()
    {
        const QString h = home("early");
        QStringList save = recordsSave(0);
        writeBytes(h + "/user.ini", windowsFile(save));
        writeBytes(h + QStringLiteral("/ミルク.dat"), twoWords());
        writeBytes(h + QStringLiteral("/ミルクの遺言12月24日没.dat"), "an earlier pet of the same name");
        Script script = recordsScript();
        script.quitAfter = QStringLiteral("60");
        script.answers = { "No", "Yes" };
        script.actions = { "click\tfrmDeaD\tPicture1", "wait\t0.5", "click\tfrmDeaD\tPicture1" };
        const Run run = runScript(h, script);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.ms < 50000);
        QCOMPARE(run.transcript.join('\n').count("msgbox\t確認\t4\t終了しますか？"), 2);
        QVERIFY(!QFile::exists(h + "/user.ini"));
        QCOMPARE(readBytes(h + QStringLiteral("/ミルクの遺言12月24日没.dat")),
            QByteArray("an earlier pet of the same name"));
        QCOMPARE(readBytes(h + QStringLiteral("/ミルクの遺言12月24日没0.dat")), twoWords());
    }
};

QTEST_GUILESS_MAIN(TestRecordsEndToEnd)
#include "tst_records_e2e.moc"
