// The funeral: the diary line of each cause, the rolling text, and what closing the screen
// leaves on disk — byte for byte when it works, and the living pet when it cannot finish.
#include "records_files.h"
#include "test_game.h"

#include "record/checksum.h"
#include "record/personality.h"
#include "record/save_file.h"
#include "records/funeral.h"
#include "records/funeral_roll.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace rivod;

namespace {

struct FuneralFixture
{
    explicit FuneralFixture(const QString& cause = QStringLiteral("餓死"))
    {
        saveBytes = windowsBytes(windowsSaveLines());
        words = wordRecords({ { QStringLiteral("あいさつ"), QStringLiteral("こんにちは") },
            { QStringLiteral("たろう"), QStringLiteral("ごはんまだ？") } });
        writeFileBytes(t.file(QStringLiteral("user.ini")), saveBytes);
        writeFileBytes(t.file(QStringLiteral("ミルク.dat")), words);
        QVERIFY(mdliniFile::GetUserProfile(game()));
        PetRecord& r = game().rec;
        r.START = QStringLiteral("2003/05/01 10:00:00");
        r.MODEL = QStringLiteral("ぴこにゃん");
        r.VER = 1.52f;
        r.Titles[0] = 1;
        r.Titles[17] = 4;
        r.DeadType = cause;
        r.HP = -2;
    }
    Game& game() { return *t.game; }
    QString file(const char* name) const { return t.file(QString::fromUtf8(name)); }

    // dead.ini as the Windows version writes one record.
    QByteArray expectedDead(int n, const QString& cause, const QString& days = QStringLiteral("11日"),
        const QString& words = QStringLiteral("2コ")) const
    {
        return windowsBytes({ QStringLiteral("[PROFILE%1]").arg(n), "userName=たろう",
            "userType=ふつうのひと", "petNAME=ミルク", "petDAY=" + days, "petTYPE=やんちゃ", "petVER=1.52",
            "petLANG=" + words, "petFDAY=2003/05/12 14:03:09", "deadTYPE=" + cause, "petMODEL=ぴこにゃん" });
    }

    QByteArray expectedTitles() const
    {
        std::array<QString, 26> keys;
        mdliniFile::GetTitleKeys(keys);
        QStringList lines;
        QString section;
        for (int i = 0; i < 26; ++i) {
            if (titleSection(i) != section) {
                section = titleSection(i);
                lines << QLatin1Char('[') + section + QLatin1Char(']');
            }
            lines << keys[i] + QLatin1Char('=') + QString::number(t.game->rec.Titles[i].value());
        }
        lines << "[PASSWORD]"
              << "PASSCODE2=" + titlesChecksum(t.game->rec);
        return windowsBytes(lines);
    }

    TestGame t;
    QByteArray saveBytes;
    QByteArray words;
};

const char* const kWill = "ミルクの遺言05月12日没.dat";

} // namespace

class TestFuneral : public QObject
{
    Q_OBJECT

private slots:
    void diaryLines_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("line");
        const char* const table[][2] = {
            { "戦闘中に死亡", "『このゲーム戦闘で死んだら死にっぱなし…か…ぐふっ。』" },
            { "笑い死に", "『明日からキノコは残さずに食べろ！』" },
            { "下痢による脱水症状", "『まず最初にトイレの位置を確認するように。』" },
            { "孤独死", "『君に会えなくて寂しくて…。』" },
            { "餓死", "『なんでもいいからなにか食べたかった。』" },
            { "おろされた", "『どうせなら板前のひとがよかった…。』" },
            { "つりあげられた", "『つりあげられた後、わしがどうなったかは内緒にゃの。』" },
            { "行方不明", "『もぉオレのことは探さないで下さい……』" },
            { "毒殺", "『喩え毒が盛られていても、俺は飼い主の出した餌は食べる。』" },
            { "改造手術失敗", "『たろうが俺の中身を弄くったみたい。しかも失敗した。うぅ。』" },
            { "急逝中毒死", "『酒…、酒…。オレの体には血の変わりにワインが流れてるのよ。うふ。』" },
            { "禁断症状", "『薬…！ 薬…！ 薬…！ 薬…！！！！！』" },
            { "海猫息吹死", "『挑戦。その言葉をのこせただけでオレは満足だった…。』" },
            { "体調悪化死", "『調子が悪い・・・。死ぬほど調子が悪いとはこのことさ･･･。』" },
            { "浦島太郎の煙", "『ほんの一瞬垣間見た、未来のオレはすごいぜ・・・。』" },
            { "溺死", "『最悪の飼い主だった。』" },
            { "", "『最悪の飼い主だった。』" },
        };
        for (const auto& row : table)
            QTest::newRow(*row[0] ? row[0] : "no cause")
                << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
    }
    // Each cause goes through the whole funeral: the screen's lines, then dead.ini, title.ini
    // and the will byte for byte, and user.ini and the word file gone.
    void diaryLines()
    {
        QFETCH(QString, cause);
        QFETCH(QString, line);
        FuneralFixture f(cause);
        const FuneralTexts texts = funeralTexts(f.game().rec);
        QCOMPARE(texts.Label1, QStringLiteral("ミルクはその短い人生を"));
        QCOMPARE(texts.Label2, QStringLiteral("たろうと一緒に過ごした。"));
        QCOMPARE(texts.Label3, QStringLiteral("数日後忘れたように出てきた\r\nミルクの日記には…"));
        QCOMPARE(texts.Label4, line + QStringLiteral("\r\nと書き記してあった…"));

        bool closing = false;
        f.t.boxes.pushButton(vbYes);
        QVERIFY(deadform::Form_QueryUnload(f.game(), closing));
        QCOMPARE(f.t.boxes.prompts(),
            (QStringList { QStringLiteral("終了しますか？"), QStringLiteral("世話になったにぇ！") }));
        QCOMPARE(f.t.boxes.calls().at(0).title, QStringLiteral("確認"));
        QCOMPARE(f.t.boxes.calls().at(0).style, int(vbYesNo));
        QCOMPARE(readFileBytes(f.file("dead.ini")), f.expectedDead(1, cause));
        QCOMPARE(readFileBytes(f.file("title.ini")), f.expectedTitles());
        QCOMPARE(readFileBytes(f.file(kWill)), f.words);
        QVERIFY(!QFileInfo::exists(f.file("user.ini")));
        QVERIFY(!QFileInfo::exists(f.file("ミルク.dat")));
        QCOMPARE(f.game().rec.HP.value(), 0);
        QVERIFY(!QFileInfo::exists(f.file("MipoError.log")));
    }

    void noKeepsThePet()
    {
        FuneralFixture f;
        bool closing = false;
        f.t.boxes.pushButton(vbNo);
        QVERIFY(!deadform::Form_QueryUnload(f.game(), closing));
        QVERIFY(!closing);
        QCOMPARE(readFileBytes(f.file("user.ini")), f.saveBytes);
        QVERIFY(!QFileInfo::exists(f.file("dead.ini")));
        QVERIFY(!QFileInfo::exists(f.file(kWill)));
    }

    // After "GAME  OVER" the screen closes without asking.
    void closingAfterGameOverAsksNothing()
    {
        FuneralFixture f;
        bool closing = true;
        QVERIFY(deadform::Form_QueryUnload(f.game(), closing));
        QCOMPARE(f.t.boxes.prompts(), QStringList { QStringLiteral("世話になったにぇ！") });
    }

    // Pets of one name dying on one day: 0 and then 1 go before ".dat"; the next free number
    // of dead.ini is taken.
    void secondAndThirdWillOfTheDay()
    {
        FuneralFixture f;
        writeFileBytes(f.file(kWill), "first");
        writeFileBytes(f.file("ミルクの遺言05月12日没0.dat"), "second");
        writeFileBytes(f.file("dead.ini"),
            f.expectedDead(1, QStringLiteral("餓死")) + f.expectedDead(2, QStringLiteral("溺死")));
        bool closing = true;
        QVERIFY(deadform::Form_QueryUnload(f.game(), closing));
        QCOMPARE(readFileBytes(f.file(kWill)), QByteArray("first"));
        QCOMPARE(readFileBytes(f.file("ミルクの遺言05月12日没1.dat")), f.words);
        QCOMPARE(readFileBytes(f.file("dead.ini")),
            f.expectedDead(1, QStringLiteral("餓死")) + f.expectedDead(2, QStringLiteral("溺死"))
                + f.expectedDead(3, QStringLiteral("餓死")));
    }

    // A gap in dead.ini is filled first; a name that would be taken by a dangling link is not used.
    void gapAndDanglingLink()
    {
        FuneralFixture f;
        writeFileBytes(f.file("dead.ini"),
            f.expectedDead(1, QStringLiteral("餓死")) + f.expectedDead(3, QStringLiteral("溺死")));
        QVERIFY(QFile::link(f.file("nowhere/at/all"), f.file(kWill)));
        bool closing = true;
        QVERIFY(deadform::Form_QueryUnload(f.game(), closing));
        QVERIFY(fromWindowsBytes(readFileBytes(f.file("dead.ini")))
                    .contains("[PROFILE2]\r\nuserName=たろう\r\n"));
        QCOMPARE(readFileBytes(f.file("ミルクの遺言05月12日没0.dat")), f.words);
        QVERIFY(!QFileInfo::exists(f.file("nowhere")));
    }

    // An unreadable birth time and a missing word file still make a complete record.
    void unknownAgeAndNoWords()
    {
        FuneralFixture f;
        f.game().rec.START = QStringLiteral("そのうち");
        QFile::remove(f.file("ミルク.dat"));
        bool closing = true;
        QVERIFY(deadform::Form_QueryUnload(f.game(), closing));
        QCOMPARE(readFileBytes(f.file("dead.ini")),
            f.expectedDead(1, QStringLiteral("餓死"), QStringLiteral("生存日数不明"), QStringLiteral("0コ")));
        QVERIFY(!QFileInfo::exists(f.file("ミルク.dat")));
        QCOMPARE(QDir(f.t.dir.path()).entryList({ QStringLiteral("*遺言*") }), QStringList());
        QVERIFY(!QFileInfo::exists(f.file("user.ini")));
        QVERIFY(!QFileInfo::exists(f.file("MipoError.log")));
    }

    // A pet name that cannot name a file: the owner is told there is no will; the record of
    // the death is complete and nothing outside the folder is touched.
    void unsafePetNameLeavesNoWill()
    {
        FuneralFixture f;
        f.game().rec.PetName = QStringLiteral("../ミルク");
        bool closing = true;
        QVERIFY(deadform::Form_QueryUnload(f.game(), closing));
        QVERIFY(f.t.boxes.prompts().at(0).startsWith(QStringLiteral("「../ミルク」")));
        QCOMPARE(f.t.boxes.prompts().last(), QStringLiteral("世話になったにぇ！"));
        QVERIFY(fromWindowsBytes(readFileBytes(f.file("dead.ini")))
                    .contains("petNAME=../ミルク\r\npetDAY=11日\r\n"));
        QVERIFY(fromWindowsBytes(readFileBytes(f.file("dead.ini"))).contains("petLANG=0コ\r\n"));
        QCOMPARE(QDir(f.t.dir.path()).entryList({ QStringLiteral("*遺言*") }), QStringList());
        QCOMPARE(QDir(f.t.dir.filePath(QStringLiteral(".."))).entryList({ QStringLiteral("*遺言*") }),
            QStringList());
    }

    // A funeral that cannot write its record keeps the living pet exactly as it was (its save
    // still passes its checksum), leaves no will behind, reports the failure and still ends.
    void failedRecordKeepsTheLivingPet_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("dead.ini cannot be written") << QStringLiteral("dead.ini");
        QTest::newRow("title.ini cannot be written") << QStringLiteral("title.ini");
    }
    void failedRecordKeepsTheLivingPet()
    {
        QFETCH(QString, blocked);
        FuneralFixture f;
        QVERIFY(QDir(f.t.dir.path()).mkdir(blocked));
        bool closing = false;
        f.t.boxes.pushButton(vbYes);
        QVERIFY(deadform::Form_QueryUnload(f.game(), closing));
        QCOMPARE(f.t.boxes.calls().size(), 2);
        QCOMPARE(f.t.boxes.calls().at(1).style, int(vbCritical));
        QCOMPARE(readFileBytes(f.file("user.ini")), f.saveBytes);
        QCOMPARE(readFileBytes(f.file("ミルク.dat")), f.words);
        QCOMPARE(QDir(f.t.dir.path()).entryList({ QStringLiteral("*遺言*") }), QStringList());
        QVERIFY(QFileInfo(f.file("MipoError.log")).size() > 0);
        // The next start finds the pet as it was saved and accepts its save.
        QVERIFY(mdliniFile::GetUserProfile(f.game()));
        QVERIFY(mdliniFile::ChackProfile(f.game()));
        QCOMPARE(f.game().rec.HP.value(), 45);
    }

    // The rolling block: the first label appears at once, the last one later, and the roll ends
    // once all four have left the top.
    void rollOfTheBlock()
    {
        FuneralRoll roll;
        roll.heights = { 360, 360, 720, 720 };
        roll.start();
        QCOMPARE(roll.roll, 6000 - 360);
        QVERIFY(!roll.visible[0]);
        QVERIFY(roll.step());
        QVERIFY(roll.visible[0]);
        QCOMPARE(roll.tops[0], 5640);
        QCOMPARE(roll.grey[0], 0);
        QVERIFY(!roll.visible[3]);
        int steps = 1;
        while (roll.step())
            ++steps;
        // From 5640 down past -(360+360+720+720+30) in steps of 35.
        QCOMPARE(steps, (5640 + 2190) / 35);
        for (bool shown : roll.visible)
            QVERIFY(shown);
        // The fade rises by 2 from 0, so the last grey inside 0..255 is 254.
        QCOMPARE(roll.grey[0], 254);
        QCOMPARE(roll.grey[3], 254);
        QVERIFY(!roll.step());
    }

    void willNames()
    {
        QCOMPARE(
            willStem(QStringLiteral("タマ"), QDate(2003, 5, 12)), QStringLiteral("タマの遺言05月12日没"));
        QCOMPARE(
            willStem(QStringLiteral("タマ"), QDate(2003, 12, 1)), QStringLiteral("タマの遺言12月01日没"));
        QVERIFY(freeWillPath(QStringLiteral("/tmp"), QStringLiteral("a/b"), QDate(2003, 5, 12)).isEmpty());
        QVERIFY(freeWillPath(QStringLiteral("/tmp"), QString(), QDate(2003, 5, 12)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFuneral)
#include "tst_funeral.moc"
