// user.ini as the Windows program writes it: loading, saving, defaults and checksums.
#include "record/checksum.h"
#include "record/personality.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace rivod;

namespace {

// Encodes through a QStringEncoder for CP932, so the test fixtures hold the same bytes as the
// Windows files; the Japanese keys and values round-trip only if the loader decodes with that same
// codec.
QByteArray cp932(const QString& text)
{
    QStringEncoder encoder("CP932");
    return encoder(text);
}

// A file from explicit lines, CP932 and CRLF, as the Windows program leaves it.
QByteArray windowsFile(const QStringList& lines)
{
    // The CRLF is appended after the last line too, so every line, the final one included, ends in
    // CRLF as the expected files compared byte for byte below do.
    return cp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// QVERIFY inside this helper only returns from the helper: the test is marked failed but the
// caller goes on with a missing or partial file.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unopenable file reads as an empty array, so comparing with empty bytes cannot tell
// "absent" from "empty".
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList kProfileLines = {
    "[PROFILE]", "Name=たろう", "Mail=taro@example.jp", "Sex=♂", "Age=20", "Type=ふつうのひと",
};

// The defaults 45 and 40 are the HP and MP that the passcode 84A in windowsUserIni covers; other
// values make the checksum rows below fail or pass on purpose.
QStringList petProfileLines(int hp = 45, int mp = 40)
{
    return {"[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22", "WILD=16", "MAJIME=19",
            "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=やんちゃ", "PetName=ミルク", "POWER=20", "DEFENSE=18",
            "SPEED=17", "LUCK=16", "MAXHP=50", "MAXMP=40", QStringLiteral("HP=%1").arg(hp),
            QStringLiteral("MP=%1").arg(mp), "CONDITION=-2", "BRAIN=19", "VER=1.52", "MANPUKU=80", "HAPPY=90",
            "ALCOHOL=0", "JUNK=0", "MODEL=もこどり"};
}

const QStringList kRestLines = {
    "[TIME]", "START=2003/05/01 10:00:00", "LASTTIME=2003/05/12 09:00:00", "SEC=5", "MIN=10", "HOUR=3",
    "[POSITION]", "Left=1500", "Top=1500", "Mode=True",
    "[COUNT]", "EVENT=3", "TYPEo=0", "TYPEs=0", "TYPEu=0", "TYPEy=4", "TYPEw=2", "TYPEm=0", "TYPEa=0", "TYPEn=0",
    "JUNK=0", "KINDAN=0", "BATTLE=0", "BATTLEWIN=0",
    "[ONTYPE]", "TYPE=5",
};

// The stats sum of petProfileLines(45, 40) is 445, stored as 84A.
QStringList windowsUserIni(const QString& passcode = QStringLiteral("84A"), int hp = 45, int mp = 40)
{
    // Sections come in the order PROFILE, PETPROFILE, TIME, POSITION, COUNT, ONTYPE, then
    // PASSWORD, which is also the order the save test expects back.
    QStringList lines = kProfileLines + petProfileLines(hp, mp) + kRestLines;
    // A null QString leaves out the whole PASSWORD section; the "no entry" checksum row relies on
    // this.
    if (!passcode.isNull())
        lines << "[PASSWORD]" << "PASSCODE2=" + passcode;
    return lines;
}

// Lets no file of this process grow beyond a number of bytes while it lives: writes past it fail
// at the system call, as they do on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // test process; the handler is not restored afterwards.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        // Only the soft limit changes and the hard limit is kept, so the destructor can raise it
        // back to the saved value.
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

// Two sections with one title each plus their own passcode; the tests that use it compare these
// bytes before and after a save and do not check the passcode.
const QStringList kTitleLines = {"[TYPE]", "OTAKU=1", "[SERVE]", "WINS=3", "[PASSWORD]", "PASSCODE2=3B4"};

bool loadAll(TestGame& t)
{
    Int16 activity;
    // The loaders run in this order and && stops at the first failure, so a failed profile leaves
    // state, counts and titles unread; the activity code from GetCount is discarded here.
    return mdliniFile::GetUserProfile(*t.game) && mdliniFile::GetState(*t.game) &&
           mdliniFile::GetCount(*t.game, activity) && mdliniFile::GetRoyalTitle(*t.game);
}

} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void loadsWhatWindowsWrote()
    {
        TestGame t;
        writeBytes(t.file("user.ini"), windowsFile(windowsUserIni()));
        // MODEL is set before loading and the file says another model; the assertion below checks
        // the loader leaves it alone.
        t.game->rec.MODEL = QStringLiteral("ぴこにゃん");
        QVERIFY(loadAll(t));
        const PetRecord& r = t.game->rec;
        QCOMPARE(r.Name, QStringLiteral("たろう"));
        QCOMPARE(r.Sex, QStringLiteral("♂"));
        QCOMPARE(r.PetName, QStringLiteral("ミルク"));
        QCOMPARE(r.TYPE, QStringLiteral("やんちゃ"));
        QCOMPARE(int(r.CONDITION), -2);
        QCOMPARE(int(r.HP), 45);
        QCOMPARE(int(r.YANTYA), 22);
        QCOMPARE(r.MODEL, QStringLiteral("ぴこにゃん")); // the kind is this program's, never the file's
        QCOMPARE(r.START, QStringLiteral("2003/05/01 10:00:00"));
        QCOMPARE(int(r.HOUR), 3);
        QCOMPARE(int(r.TYPEy), 4);
        QCOMPARE(int(t.game->mainForm.ActivityType), 5);
        QCOMPARE(t.game->mainForm.selectedActivity, 3);
        QCOMPARE(t.game->mainForm.left, 1500);
        QVERIFY(mdliniFile::ChackProfile(*t.game));
        // A clean load shows no message box at all.
        QVERIFY(t.boxes.calls().isEmpty());
    }

    // Loading and saving again rewrites only what changed: the time of the save and the layout.
    void saveKeepsTheWindowsLayout()
    {
        TestGame t;
        writeBytes(t.file("user.ini"), windowsFile(windowsUserIni()));
        t.game->rec.MODEL = QStringLiteral("ぴこにゃん");
        // VER is set before loading, as MODEL is, so that the VER line written back matches the
        // 1.52 in the input.
        t.game->rec.VER = 1.52f;
        QVERIFY(loadAll(t));
        // The save stamps LASTTIME from this clock, which is why the expected file changes
        // 09:00:00 to 14:03:09.
        t.clock.setNow(QDateTime(QDate(2003, 5, 12), QTime(14, 3, 9)));
        QVERIFY(mdliniFile::fSave_UserData(*t.game, t.game->mainForm.ActivityType));

        QStringList expected = kProfileLines + petProfileLines() + kRestLines;
        expected.replaceInStrings(QStringLiteral("MODEL=もこどり"), QStringLiteral("MODEL=ぴこにゃん"));
        expected.replaceInStrings(QStringLiteral("LASTTIME=2003/05/12 09:00:00"), QStringLiteral("LASTTIME=2003/05/12 14:03:09"));
        // The save writes the layout as a number from currentLayout, so the text value True read
        // from the Windows file does not survive.
        expected.replaceInStrings(QStringLiteral("Mode=True"), QStringLiteral("Mode=%1").arg(t.game->mainForm.currentLayout));
        // The stats were not changed after loading, so the recomputed passcode is still 84A.
        expected << "[PASSWORD]" << "PASSCODE2=84A";
        QCOMPARE(readBytes(t.file("user.ini")), windowsFile(expected));
    }

    void freshSaveHasTheDesignedKeyOrder()
    {
        TestGame t;
        PetRecord& r = t.game->rec;
        r.Name = QStringLiteral("はなこ");
        r.Mail = QStringLiteral("Error");
        r.Sex = QStringLiteral("♀");
        r.Age = QStringLiteral("9");
        r.Type = QStringLiteral("根性わる");
        r.PetName = QStringLiteral("ポチ");
        r.TYPE = QStringLiteral("なし");
        r.MODEL = QStringLiteral("ぴこにゃん");
        r.VER = 1.52f;
        r.MAXHP = 30;
        r.HP = 30;
        r.MAXMP = 30;
        r.MP = 30;
        r.CONDITION = -3;
        // WriteProfile alone writes only PROFILE and PETPROFILE; fields left at their defaults
        // come out as 0, and HP/MP follow MAXHP/MAXMP in that fixed order rather than the order of
        // the Windows input.
        QVERIFY(mdliniFile::WriteProfile(*t.game));
        const QStringList expected = {
            "[PROFILE]", "Name=はなこ", "Mail=Error", "Sex=♀", "Age=9", "Type=根性わる",
            "[PETPROFILE]", "OTAKU=0", "SUKEBE=0", "UTAGURIA=0", "YANTYA=0", "WILD=0", "MAJIME=0", "AMAENBOU=0",
            "NAMAKEMONO=0", "TYPE=なし", "PetName=ポチ", "POWER=0", "DEFENSE=0", "SPEED=0", "LUCK=0", "MAXHP=30",
            "MAXMP=30", "HP=30", "MP=30", "CONDITION=-3", "BRAIN=0", "VER=1.52", "MANPUKU=0", "HAPPY=0",
            "ALCOHOL=0", "JUNK=0", "MODEL=ぴこにゃん"};
        QCOMPARE(readBytes(t.file("user.ini")), windowsFile(expected));
    }

    void defaults_data()
    {
        QTest::addColumn<QStringList>("remove");
        QTest::addColumn<QStringList>("replace");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no mail") << QStringList{"Mail=taro@example.jp"} << QStringList{} << "Mail" << "Error";
        // A missing Mode gives layout 2, while a present but non-numeric one gives 0: the two
        // cases take different defaults.
        QTest::newRow("no mode") << QStringList{"Mode=True"} << QStringList{} << "mode" << "2";
        QTest::newRow("mode not a number") << QStringList{} << QStringList{"Mode=True", "Mode=abc"} << "mode" << "0";
        // Removing the section header and its key leaves no activity code, and GetCount reports 4.
        QTest::newRow("no activity") << QStringList{"[ONTYPE]", "TYPE=5"} << QStringList{} << "activity" << "4";
        QTest::newRow("drug activity") << QStringList{} << QStringList{"TYPE=5", "TYPE=2"} << "activity" << "2";
        QTest::newRow("no HP") << QStringList{"HP=45"} << QStringList{} << "HP" << "30";
        // Only the leading digits are read, so 12abc loads as 12 rather than falling back to the
        // default 30.
        QTest::newRow("HP with text after") << QStringList{} << QStringList{"HP=45", "HP=12abc"} << "HP" << "12";
    }

    void defaults()
    {
        QFETCH(QStringList, remove);
        QFETCH(QStringList, replace);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        TestGame t;
        QStringList lines = windowsUserIni();
        for (const QString& line : remove)
            lines.removeAll(line);
        if (!replace.isEmpty())
            lines.replaceInStrings(replace[0], replace[1]);
        writeBytes(t.file("user.ini"), windowsFile(lines));
        // Each loader is checked on its own so a row that breaks one step points at that step.
        QVERIFY(mdliniFile::GetUserProfile(*t.game));
        QVERIFY(mdliniFile::GetState(*t.game));
        Int16 activity;
        QVERIFY(mdliniFile::GetCount(*t.game, activity));
        const PetRecord& r = t.game->rec;
        // The window loads with the layout it read, so the layout on screen is the one read.
        const QString actual = field == "Mail"       ? r.Mail
                               : field == "mode"     ? QString::number(t.game->mainForm.currentLayout)
                               : field == "activity" ? QString::number(activity)
                                                     : QString::number(r.HP);
        QCOMPARE(actual, expected);
    }

    void unknownActivitySelectsNothing()
    {
        TestGame t;
        QStringList lines = windowsUserIni();
        // Code 3 is stored in the file but maps to no selectable activity, so the window's
        // ActivityType becomes 0.
        lines.replaceInStrings("TYPE=5", "TYPE=3");
        writeBytes(t.file("user.ini"), windowsFile(lines));
        QVERIFY(loadAll(t));
        QCOMPARE(int(t.game->mainForm.ActivityType), 0);
        // Saving with activity 0 leaves the stored code as it was.
        QVERIFY(mdliniFile::fSave_UserData(*t.game, 0));
        // The original code 3 is still in the file after the save, unchanged by the 0 passed in.
        QVERIFY(readBytes(t.file("user.ini")).contains("[ONTYPE]\r\nTYPE=3\r\n"));
    }

    void withoutTimeTheAbsenceIsZero()
    {
        TestGame t;
        QStringList lines = windowsUserIni();
        for (const char* gone : {"[TIME]", "START=2003/05/01 10:00:00", "LASTTIME=2003/05/12 09:00:00"})
            lines.removeAll(QString::fromUtf8(gone));
        writeBytes(t.file("user.ini"), windowsFile(lines));
        QVERIFY(loadAll(t));
        QCOMPARE(t.game->rec.START, QStringLiteral("2003/05/12 14:03:09"));
        QCOMPARE(t.game->rec.LASTTIME, t.game->rec.START);
    }

    void missingProfileIsNoProfile_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("name") << "Name=たろう";
        QTest::newRow("sex") << "Sex=♂";
        QTest::newRow("age") << "Age=20";
        QTest::newRow("type") << "Type=ふつうのひと";
    }

    void missingProfileIsNoProfile()
    {
        QFETCH(QString, line);
        TestGame t;
        QStringList lines = windowsUserIni();
        // Mail is not in this list: its absence only defaults to Error, while a missing Name, Sex,
        // Age or Type fails the whole profile.
        lines.removeAll(line);
        writeBytes(t.file("user.ini"), windowsFile(lines));
        QVERIFY(!mdliniFile::GetUserProfile(*t.game));
        // PetName stays empty because the load stops before the PETPROFILE section is read.
        QCOMPARE(t.game->rec.PetName, QString()); // nothing else is read
        // A missing profile is a normal "no pet yet" case and shows no message box.
        QVERIFY(t.boxes.calls().isEmpty());
    }

    // A personality point beyond 16 bits is reported as error 6 and stops the load.
    void personalityOverflowIsReported()
    {
        TestGame t;
        QStringList lines = windowsUserIni();
        // 40000 is above 32767, the largest signed 16-bit value, so the point cannot be stored in
        // its field.
        lines.replaceInStrings("OTAKU=20", "OTAKU=40000");
        writeBytes(t.file("user.ini"), windowsFile(lines));
        QVERIFY(!mdliniFile::GetUserProfile(*t.game));
        QCOMPARE(t.boxes.calls().size(), 1);
        QVERIFY(t.boxes.calls().first().prompt.contains(QStringLiteral("ｴﾗｰ番号 : 6\r")));
        // Besides the single message box, the error goes to MipoError.log with the module, method
        // and error number.
        QVERIFY(readBytes(t.file("MipoError.log")).contains("mdliniFile/GetUserProfile ErrorHandle:(6) - "));
    }

    void junkFilesNeitherCrashNorLoseAnything_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray random(200000, '\0');
        // A fixed seed keeps the random bytes the same on every run: each step is x = x·1103515245
        // + 12345 mod 2^32, and the top eight bits of x become the next byte.
        quint32 x = 12345;
        for (char& c : random) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("random bytes") << random;
        // 150 bytes cut the CP932 file inside the profile or pet section, possibly in the middle
        // of a multibyte character.
        QTest::newRow("truncated") << windowsFile(windowsUserIni()).left(150);
        QTest::newRow("invalid CP932") << QByteArray("[PROFILE]\r\nName=\x82\r\nSex=\xff\xfe\r\n");
        // The HP value is larger than any 64-bit integer, and MAXHP is a large negative number.
        QTest::newRow("huge numbers") << windowsFile(QStringList{kProfileLines} << "[PETPROFILE]" << "HP=99999999999999999999" << "MAXHP=-99999999999");
    }

    void junkFilesNeitherCrashNorLoseAnything()
    {
        QFETCH(QByteArray, bytes);
        TestGame t;
        writeBytes(t.file("user.ini"), bytes);
        // Junk is allowed to fail the load; when it succeeds, ClampStatus must still bring HP into
        // the range from 0 to MAXHP.
        if (mdliniFile::GetUserProfile(*t.game)) {
            mdlMain::ClampStatus(t.game->rec);
            QVERIFY(t.game->rec.HP >= 0 && t.game->rec.HP <= t.game->rec.MAXHP);
        }
        // Nothing was written by loading.
        QCOMPARE(readBytes(t.file("user.ini")), bytes);
    }

    void checksumExamples()
    {
        // A bare record with no file involved: the checksums are computed only from the fields set
        // here.
        PetRecord r;
        r.MP = 40;
        r.HP = 45;
        r.MAXHP = 50;
        r.BRAIN = 19;
        r.POWER = 20;
        r.DEFENSE = 18;
        r.SPEED = 17;
        r.LUCK = 16;
        r.HAPPY = 90;
        r.MANPUKU = 80;
        QCOMPARE(statsChecksum(r), QStringLiteral("84A"));
        QCOMPARE(titlesChecksum(r), QStringLiteral("3DB"));
        r.Titles[3] = 100;
        // With Titles[3] set to 100 the expected value is |101·13 − 1000| = 313, which in
        // upper-case hex is 139.
        QCOMPARE(titlesChecksum(r), QString::number(std::abs(101 * 13 - 1000), 16).toUpper());
    }

    void checksumTest_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("titleLines");
        QTest::addColumn<bool>("passes");
        QTest::newRow("as saved") << windowsUserIni() << QStringList{} << true;
        // Raising HP by one changes the stats sum, so the stored 84A no longer matches.
        QTest::newRow("HP raised") << windowsUserIni("84A", 46, 40) << QStringList{} << false;
        // HP +1 and MP −1 keep the sum at 445, so the old passcode still matches: the check sees
        // only the total.
        QTest::newRow("HP up, MP down") << windowsUserIni("84A", 46, 39) << QStringList{} << true;
        // A save without a PASSWORD section passes the check.
        QTest::newRow("no entry") << windowsUserIni(QString()) << QStringList{} << true;
        // The passcode 0713 is accepted even though HP and MP differ from the values that give
        // 84A.
        QTest::newRow("0713") << windowsUserIni("0713", 99, 99) << QStringList{} << true;
        // The comparison is case-sensitive: 84a is rejected even though its hex value equals 84A.
        QTest::newRow("lower case") << windowsUserIni("84a") << QStringList{} << false;
        QStringList maxmp = windowsUserIni();
        maxmp.replaceInStrings("MAXMP=40", "MAXMP=400");
        // MAXMP is not part of the stats sum, so raising it to 400 leaves the passcode valid.
        QTest::newRow("MAXMP not counted") << maxmp << QStringList{} << true;
        QTest::newRow("title file fine") << windowsUserIni() << QStringList{"[TYPE]", "OTAKU=1", "[PASSWORD]", "PASSCODE2=3CE"} << true;
        // The title file is covered by its own passcode: OTAKU going from 1 to 2 under the same
        // 3CE fails the check.
        QTest::newRow("title raised") << windowsUserIni() << QStringList{"[TYPE]", "OTAKU=2", "[PASSWORD]", "PASSCODE2=3CE"} << false;
    }

    void checksumTest()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, titleLines);
        QFETCH(bool, passes);
        TestGame t;
        writeBytes(t.file("user.ini"), windowsFile(lines));
        if (!titleLines.isEmpty())
            writeBytes(t.file("title.ini"), windowsFile(titleLines));
        // ChackProfile is only called after all four loaders have succeeded, so it sees both
        // files' values.
        QVERIFY(loadAll(t));
        QCOMPARE(mdliniFile::ChackProfile(*t.game), passes);
    }

    void saveThenRestartPasses()
    {
        TestGame t;
        writeBytes(t.file("user.ini"), windowsFile(windowsUserIni()));
        QVERIFY(loadAll(t));
        t.game->rec.HP = 3;
        t.game->rec.Titles[9] = 12;
        // The save writes fresh passcodes for both files from the changed HP and Titles[9].
        QVERIFY(mdliniFile::fSave_UserData(*t.game, 5));
        TestGame again;
        // A second TestGame stands for a restart: it gets only the two saved files, none of the
        // first one's memory.
        QFile::copy(t.file("user.ini"), again.file("user.ini"));
        QFile::copy(t.file("title.ini"), again.file("title.ini"));
        QVERIFY(loadAll(again));
        QCOMPARE(int(again.game->rec.Titles[9]), 12);
        QVERIFY(mdliniFile::ChackProfile(*again.game));
    }

    void titleFile()
    {
        TestGame t;
        // A missing title.ini is not an error: every title counter stays 0.
        QVERIFY(mdliniFile::GetRoyalTitle(*t.game)); // no file: all zero
        for (const Int32& v : t.game->rec.Titles)
            QCOMPARE(int(v), 0);
        // noJUNKY=abc is not a number and loads as 0; nodata under [syori] is found although its
        // key is written NODATA, so the reader matches that key without regard to case.
        writeBytes(t.file("title.ini"), windowsFile({"[SERVE]", "noJUNKY=abc", "WINS=7", "[syori]", "nodata=3"}));
        QVERIFY(mdliniFile::GetRoyalTitle(*t.game));
        QCOMPARE(int(t.game->rec.Titles[15]), 0);
        QCOMPARE(int(t.game->rec.Titles[17]), 7);
        QCOMPARE(int(t.game->rec.Titles[25]), 3);

        TestGame fresh;
        for (int i = 0; i < 26; ++i)
            fresh.game->rec.Titles[i] = i;
        QVERIFY(mdliniFile::WriteRoyalTitle(*fresh.game));
        std::array<QString, 26> keys;
        mdliniFile::GetTitleKeys(keys);
        QCOMPARE(keys[15], QStringLiteral("noJUNKY"));
        QCOMPARE(keys[25], QStringLiteral("NODATA"));
        QStringList expected;
        QString section;
        for (int i = 0; i < 26; ++i) {
            // A section header goes into the expected file only when the section changes from one
            // index to the next, so the expected layout holds only if titleSection keeps each
            // section's indices adjacent.
            if (titleSection(i) != section) {
                section = titleSection(i);
                expected << "[" + section + "]";
            }
            expected << keys[i] + "=" + QString::number(i);
        }
        // The whole file is compared, so any change in key order, spelling or section layout shows
        // up here.
        QCOMPARE(readBytes(fresh.file("title.ini")), windowsFile(expected));
    }

    void dominantType_data()
    {
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<QString>("label");
        QTest::newRow("all zero") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << "なし";
        QTest::newRow("otaku leads") << QList<int>{40, 1, 2, 3, 4, 5, 6, 7} << "オタク";
        // Two equal scores do not matter when a third score is higher: 60 at the fifth place wins
        // outright.
        QTest::newRow("tie below a higher score") << QList<int>{0, 50, 50, 0, 60, 0, 0, 0} << "わいるど";
        // Equal top scores give the same label as all zero: no type wins.
        QTest::newRow("tie for the lead") << QList<int>{30, 0, 0, 0, 0, 0, 0, 30} << "なし";
    }

    void dominantType()
    {
        QFETCH(QList<int>, points);
        QFETCH(QString, label);
        PetRecord r;
        // InitTypeTables prepares the tables that dominantTypeLabel reads; TypeValue uses indices
        // 1 to 8, with points[0] going into TypeValue[1].
        mdliniFile::InitTypeTables(r);
        for (int i = 1; i <= 8; ++i)
            r.TypeValue[i] = points[i - 1];
        QCOMPARE(dominantTypeLabel(r), label);
    }

    void clampStatus()
    {
        PetRecord r;
        r.MAXHP = -5;
        r.HP = 20;
        r.MAXMP = 2000;
        r.MP = 1500;
        r.OTAKU = 101;
        r.WILD = -2;
        r.CONDITION = 12;
        r.BRAIN = 600;
        r.HAPPY = -1;
        mdlMain::ClampStatus(r);
        // A negative MAXHP is reset to 30 rather than clamped to 0.
        QCOMPARE(int(r.MAXHP), 30);
        QCOMPARE(int(r.HP), 0); // pulled down to the negative maximum first: the pet dies
        // MAXMP is capped at 1000 and MP is then capped at the new maximum.
        QCOMPARE(int(r.MAXMP), 1000);
        QCOMPARE(int(r.MP), 1000);
        QCOMPARE(int(r.OTAKU), 100);
        QCOMPARE(int(r.WILD), 0);
        // CONDITION is left as it was, even at 12.
        QCOMPARE(int(r.CONDITION), 12);
        // BRAIN has its own cap of 500; HAPPY is only floored at 0 in this case.
        QCOMPARE(int(r.BRAIN), 500);
        QCOMPARE(int(r.HAPPY), 0);
    }

    // However far a write gets before the disk refuses it, the saved pet stays byte for byte and
    // the owner is told.
    void failedWriteKeepsTheSave_data()
    {
        // Bytes that fit on the disk; below zero, counted back from the size of the new file.
        QTest::addColumn<int>("fits");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("part of the file fits") << 300;
        QTest::newRow("all but the last byte fits") << -1;
    }

    void failedWriteKeepsTheSave()
    {
        QFETCH(int, fits);
        TestGame t;
        const QByteArray user = windowsFile(windowsUserIni());
        const QByteArray titles = windowsFile(kTitleLines);
        writeBytes(t.file("user.ini"), user);
        writeBytes(t.file("title.ini"), titles);
        QVERIFY(loadAll(t));
        t.game->rec.HP = 1;
        t.game->rec.Titles[0] = 5;
        t.game->rec.MessageText = QString(3000, QLatin1Char('x')); // not saved; the files stay small
        // A throw-away copy of the same game is saved first, only to learn how long the new
        // user.ini will be, so that the row "all but the last byte fits" can set its limit one
        // byte short.
        const qint64 newSize = [&] {
            TestGame probe;
            QFile::copy(t.file("user.ini"), probe.file("user.ini"));
            probe.game->rec = t.game->rec;
            probe.game->mainForm = t.game->mainForm;
            mdliniFile::fSave_UserData(*probe.game, 5);
            return QFileInfo(probe.file("user.ini")).size();
        }();
        // For the -1 row the limit is newSize − 1: the whole file fits except its last byte.
        const qint64 limit = fits < 0 ? newSize + fits : fits;
        bool saved = true;
        {
            // The limit lasts only inside this block, so the reads and the log checks below run
            // without it.
            FileSizeLimit disk(limit);
            saved = mdliniFile::fSave_UserData(*t.game, 5);
        }
        QVERIFY(!saved);
        QCOMPARE(readBytes(t.file("user.ini")), user);
        QCOMPARE(readBytes(t.file("title.ini")), titles);
        QDir::Filters files = QDir::Files | QDir::Hidden;
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // show up here.
        QCOMPARE(QDir(t.dir.path()).entryList({"*.ini*"}, files), (QStringList{"title.ini", "user.ini"}));
        QCOMPARE(t.boxes.calls().size(), 1);
        QVERIFY(t.boxes.calls().first().prompt.contains(QStringLiteral("ｴﾗｰ番号 : 70\r")));
        // With a limit of 0 even the log line cannot be written, so the log is checked only when
        // some bytes fit.
        if (limit > 0) // a disk with no room left cannot take the log line either
            QVERIFY(readBytes(t.file("MipoError.log")).contains("mdliniFile/WriteProtect ErrorHandle:(70)"));
    }

    // A save that stops at any writer leaves both files as they were: values never reach the disk
    // without the checksum that covers them.
    void saveStoppedPartWayWritesNothing()
    {
        TestGame t;
        const QByteArray user = windowsFile(windowsUserIni());
        const QByteArray titles = windowsFile(kTitleLines);
        writeBytes(t.file("user.ini"), user);
        writeBytes(t.file("title.ini"), titles);
        QVERIFY(loadAll(t));
        t.game->rec.HP = 2;
        // The title sum overflows when the checksums are computed, after every other writer ran.
        t.game->rec.Titles[0] = 2147483647;
        t.game->rec.Titles[1] = 1;
        QVERIFY(!mdliniFile::fSave_UserData(*t.game, 5));
        QCOMPARE(readBytes(t.file("user.ini")), user);
        QCOMPARE(readBytes(t.file("title.ini")), titles);
        // The overflow is error 6, logged under WriteProtect, and neither file is replaced.
        QVERIFY(readBytes(t.file("MipoError.log")).contains("mdliniFile/WriteProtect ErrorHandle:(6)"));
    }

    // A save leaves only its files behind, and clears away the temporary files of a save that
    // was killed before its rename.
    void saveLeavesNoTemporaryFiles()
    {
        TestGame t;
        writeBytes(t.file("user.ini"), windowsFile(windowsUserIni()));
        // A leftover whose name is user.ini plus a dot and six characters counts as a temporary
        // file of a killed save and is removed.
        writeBytes(t.file("user.ini.a1B2c3"), "[PROFILE]\r\nName=");
        writeBytes(t.file("title.ini.ZZZZZZ"), QByteArray());
        // A suffix of another length, like .keep, is not removed by the save.
        writeBytes(t.file("user.ini.keep"), "mine");
        QVERIFY(loadAll(t));
        QVERIFY(mdliniFile::fSave_UserData(*t.game, 5));
        // Two saves in a row check that the second does not leave behind a temporary file of its
        // own.
        QVERIFY(mdliniFile::fSave_UserData(*t.game, 5));
        QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"title.ini", "user.ini", "user.ini.keep"}));
    }

    // A file that is there but cannot be read is reported with its name and never read as empty.
    void unreadableFileIsReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        QTest::newRow("user.ini too large") << "user.ini" << "large";
        QTest::newRow("user.ini a folder") << "user.ini" << "folder";
        QTest::newRow("user.ini not permitted") << "user.ini" << "denied";
        QTest::newRow("title.ini too large") << "title.ini" << "large";
        QTest::newRow("title.ini not permitted") << "title.ini" << "denied";
    }

    void unreadableFileIsReported()
    {
        QFETCH(QString, file);
        QFETCH(QString, how);
        // Root ignores file permissions, so the denied rows would read the file and cannot be
        // tested that way.
        if (how == "denied" && ::geteuid() == 0)
            QSKIP("root reads everything");
        TestGame t;
        writeBytes(t.file("user.ini"), windowsFile(windowsUserIni()));
        writeBytes(t.file("title.ini"), windowsFile(kTitleLines));
        if (how == "large") {
            QFile f(t.file(file));
            // 65 MiB are enough to make the load report the file as unreadable; the file is
            // sparse, so the disk is not filled.
            QVERIFY(f.resize(65 * 1024 * 1024)); // sparse: no real space used
        } else if (how == "folder") {
            QVERIFY(QFile::remove(t.file(file)));
            QVERIFY(QDir(t.dir.path()).mkdir(file));
        } else {
            // Write-only permission: the file exists but cannot be opened for reading.
            QFile::setPermissions(t.file(file), QFileDevice::WriteOwner);
        }
        // title.ini is only read by GetRoyalTitle, so its rows go through the full loadAll;
        // user.ini fails at the first loader.
        const bool loaded = file == "user.ini" ? mdliniFile::GetUserProfile(*t.game) : loadAll(t);
        // Permissions are restored before any QVERIFY, so an early return on failure cannot leave
        // an unreadable file in the test directory.
        QFile::setPermissions(t.file(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!loaded);
        QCOMPARE(t.boxes.calls().size(), 1);
        // The prompt is printed on failure so that the message shown can be seen directly.
        QVERIFY2(t.boxes.calls().first().prompt.contains(file + QStringLiteral(" を読み込めません")),
                 qPrintable(t.boxes.calls().first().prompt));
    }

    void readOnlyDirectoryKeepsThePet()
    {
        if (::geteuid() == 0)
            QSKIP("root writes everywhere");
        TestGame t;
        writeBytes(t.file("user.ini"), windowsFile(windowsUserIni()));
        QVERIFY(loadAll(t));
        // Read and execute only: existing files can be read, but no new file can be created in the
        // directory, so the save cannot write its output.
        QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        t.game->rec.HP = 1;
        QVERIFY(!mdliniFile::fSave_UserData(*t.game, 5));
        // Write permission is restored before the assertions, so a failed QVERIFY does not leave a
        // directory that cannot be cleaned up.
        QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(readBytes(t.file("user.ini")), windowsFile(windowsUserIni()));
        QCOMPARE(t.boxes.calls().size(), 1);
        QVERIFY(t.boxes.calls().first().prompt.contains(QStringLiteral("ｴﾗｰ番号 : 70")));
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_save_file.moc"
