// The start-up sequence with fake ports: its order, its early ends and the new owner's greeting.
#include "app/startup.h"
#include "record/first_profile.h"
#include "record/title_and_dead_files.h"
#include "sim/condition.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

using namespace rivod;

namespace {
// This is a minimal save with profile, pet and passcode sections. With "0713" it loads without any
// box; with "ABC", editedSaveIsPunishedBeforeTheWindowShows shows start-up treating it as edited.
QStringList userIniLines(const QString& passcode)
{
    return {
        "[PROFILE]", "Name=たろう", "Mail=Error", "Sex=？", "Age=12", "Type=愛情不足",
        "[PETPROFILE]", "PetName=ミルク", "MAXHP=40", "HP=40", "MAXMP=30", "MP=30", "HAPPY=50", "MANPUKU=50",
        "MODEL=もこどり",
        "[PASSWORD]", "PASSCODE2=" + passcode};
}

// The lines are encoded as CP932 and joined with CRLF, with a CRLF after the last line too.
QByteArray windowsFile(const QStringList& lines)
{
    QStringEncoder encoder("CP932");
    return encoder(lines.join("\r\n") + "\r\n");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void writeUserIni(const QString& path, const QString& passcode)
{
    writeBytes(path, windowsFile(userIniLines(passcode)));
}

// If the file cannot be opened the result is empty, so a missing file compares equal to an empty
// one.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyOnlySaysSo()
    {
        TestGame t;
        // With another copy reported, start-up shows one exclamation box and then ends, opening no
        // window and writing no file.
        t.instance.setAnotherCopyRunning(true);
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::Ended);
        QCOMPARE(t.boxes.calls().size(), 1);
        const auto& box = t.boxes.calls().first();
        QCOMPARE(box.prompt, QStringLiteral("あれ？ ミルポコ もぅ他のところで動いてない？\r\n既にひらいてる奴を閉じてネ。じゃ、また。"));
        QCOMPARE(box.style, vbExclamation);
        QCOMPARE(box.title, QStringLiteral("ミルポコ"));
        QVERIFY(t.windows.log().isEmpty());
        QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), QStringList());
    }

    void unregisteredOwnerEndsQuietly()
    {
        TestGame t;
        // Without a user.ini, and with nothing registered in the first-profile form, start-up
        // shows one box and ends without writing a file.
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::Ended);
        QCOMPARE(t.boxes.prompts(), QStringList{QStringLiteral("まだ、あなたの名前もしらんとですよ…。")});
        QCOMPARE(t.boxes.calls().first().title, QStringLiteral("君はだれ？"));
        QCOMPARE(t.windows.log(), QStringList{QStringLiteral("frmFirstProfile")});
        QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), QStringList());
    }

    // A save that is there but fails to load is reported and start-up ends: no first-profile
    // form, nothing written, the pet's file byte for byte.
    void saveThatFailsToLoadIsKept_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reported");
        // 40000 is above 32767, the largest signed 16-bit value.
        QTest::newRow("personality beyond 16 bits") << "OTAKU=40000" << "ｴﾗｰ番号 : 6\r";
        QTest::newRow("too large to read") << "large" << "user.ini を読み込めません";
        QTest::newRow("title.ini too large") << "title" << "title.ini を読み込めません";
    }

    void saveThatFailsToLoadIsKept()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reported);
        TestGame t;
        QStringList lines = userIniLines(QStringLiteral("0713"));
        // Only a damage value containing '=' is a line; it is inserted just after [PETPROFILE].
        if (damage.contains('='))
            lines.insert(lines.indexOf("[PETPROFILE]") + 1, damage);
        const QByteArray user = windowsFile(lines);
        writeBytes(t.file("user.ini"), user);
        QByteArray expected = user;
        // Opening title.ini for ReadWrite creates it, and the resize pads it. For "large",
        // user.ini itself grows to 65 * 1024 * 1024 = 68157440 bytes, so the expected bytes are
        // read again after the resize.
        if (damage == "large" || damage == "title") {
            QFile f(t.file(damage == "large" ? "user.ini" : "title.ini"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(65 * 1024 * 1024)); // sparse: no real space used
            if (damage == "large")
                expected = readBytes(t.file("user.ini"));
        }
        // The files expected afterwards are those present now plus the error log, sorted to match
        // entryList's name order.
        QStringList files = QDir(t.dir.path()).entryList(QDir::Files);
        files << "MipoError.log";
        files.sort();
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::Ended);
        QCOMPARE(t.boxes.calls().size(), 1);
        QVERIFY2(t.boxes.calls().first().prompt.contains(reported), qPrintable(t.boxes.calls().first().prompt));
        QVERIFY(!t.windows.log().contains(QStringLiteral("frmFirstProfile")));
        QVERIFY(!t.windows.log().contains(QStringLiteral("showMainForm")));
        // The pet's file must come back exactly as it was left, including the padded size in the
        // "large" row.
        QCOMPARE(readBytes(t.file("user.ini")), expected);
        QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), files);
    }

    // The pet's word file is judged as the whole file name it gets, so a name ending in a dot
    // learns words like any other; names that cannot name a file there are still refused.
    void petNameNamesItsWordFile_data()
    {
        QTest::addColumn<QString>("petName");
        QTest::addColumn<QString>("wordFile");
        QTest::newRow("plain") << "ポチ" << "ポチ.dat";
        // The word file name is the pet name plus ".dat", judged as a whole, so "ポチ." gives
        // "ポチ..dat".
        QTest::newRow("ends in a dot") << "ポチ." << "ポチ..dat";
        QTest::newRow("two dots") << ".." << "...dat";
        // An empty word file name marks a name that is refused.
        QTest::newRow("device name") << "CON" << "";
        QTest::newRow("device name, small letters") << "lpt9" << "";
        QTest::newRow("port without its number") << "COM" << "COM.dat";
        // "com0" and "COM" are not devices, so they still name a word file.
        QTest::newRow("port 0 is no device") << "com0" << "com0.dat";
        QTest::newRow("longer than a device") << "CONSOLE" << "CONSOLE.dat";
        QTest::newRow("separator") << "a\\b" << "";
    }

    void petNameNamesItsWordFile()
    {
        QFETCH(QString, petName);
        QFETCH(QString, wordFile);
        TestGame t;
        QStringList lines = userIniLines(QStringLiteral("0713"));
        // Only the PetName line changes; everything else is the valid "0713" save.
        lines.replaceInStrings(QStringLiteral("PetName=ミルク"), QStringLiteral("PetName=") + petName);
        writeBytes(t.file("user.ini"), windowsFile(lines));
        // The main window is shown even when the word file is refused.
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::MainWindowShown);
        QStringList expected = {"user.ini"};
        // A refused name gives one box with error 52 and a MipoError.log, and no word file.
        if (wordFile.isEmpty()) {
            QCOMPARE(t.boxes.calls().size(), 1);
            QVERIFY(t.boxes.calls().first().prompt.contains(QStringLiteral("ｴﾗｰ番号 : 52\r")));
            expected << "MipoError.log";
        } else {
            QVERIFY(t.boxes.calls().isEmpty());
            expected << wordFile;
        }
        expected.sort();
        // Hidden is included because names such as "...dat" begin with a dot.
        QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
    }

    // Times written without leading zeros, as the Windows runtime also reads them, replay the
    // absence and age the pet without a single error.
    void datesWithoutLeadingZeros()
    {
        TestGame t(FakeRandom::Free);
        QStringList lines = userIniLines(QStringLiteral("0713"));
        // The times are written without leading zeros, as in "14:0:0".
        lines << "[TIME]" << "START=2003/5/1 8:05:07" << "LASTTIME=2003/5/12 14:0:0";
        writeBytes(t.file("user.ini"), windowsFile(lines));
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::MainWindowShown);
        QCOMPARE(t.game->rec.MessageText, QStringLiteral("こんなに直ぐに逢いに来てくれるなんて、うれしいにょ。"));
        // The age that the periodic step and the dead-pet record count from START.
        QCOMPARE(petAgeInDays(*t.game), 11);
        // Both day counts agree at 11, and no error box was shown.
        QCOMPARE(calendarDaysBetween(t.game->rec.START, t.clock.now()), 11);
        QVERIFY(t.boxes.calls().isEmpty());
    }

    // A name with a character that the file stores as a look-alike names its word file after the
    // stored form, so every later start opens the same words.
    void wordFileIsNamedAsTheNameIsStored()
    {
        TestGame t(FakeRandom::Free);
        // Main calls this when it opens the first-profile form; it checks and writes the entries
        // as an owner would.
        t.windows.onFirstProfile = [&] {
            FirstProfileEntries e{QStringLiteral("はなこ"), QString(), 2, QStringLiteral("15"),
                                  QStringLiteral("ふつうのひと"), QStringLiteral("ぴこ〜")};
            FirstProfileField focus;
            QVERIFY(firstprofile::ErrorChack1stProfile(*t.game, e, focus));
            QVERIFY(firstprofile::WriteFirstProfile(*t.game, e));
        };
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::MainWindowShown);
        QCOMPARE(t.game->rec.PetName, QStringLiteral("ぴこ～"));
        // This checks the raw bytes of the saved PetName line rather than decoding them.
        QVERIFY(readBytes(t.file("user.ini")).contains("PetName=\x82\xd2\x82\xb1\x81\x60\r\n"));

        // A second game starts from copies of the saved file and the word file. It shows no box
        // and makes no second .dat file, so it opens the same word file.
        TestGame next;
        writeBytes(next.file("user.ini"), readBytes(t.file("user.ini")));
        QFile::copy(t.file("ぴこ～.dat"), next.file("ぴこ～.dat"));
        QCOMPARE(mdlMain::Main(*next.game), StartupOutcome::MainWindowShown);
        QVERIFY(next.boxes.calls().isEmpty());
        QCOMPARE(QDir(next.dir.path()).entryList({"*.dat"}, QDir::Files), QStringList{"ぴこ～.dat"});
    }

    void newOwnerIsGreeted()
    {
        TestGame t(FakeRandom::Free);
        t.windows.onFirstProfile = [&] {
            FirstProfileEntries e{QStringLiteral("はなこ"), QString(), 2, QStringLiteral("15"),
                                  QStringLiteral("ふつうのひと"), QStringLiteral("ポチ")};
            FirstProfileField focus;
            QVERIFY(firstprofile::ErrorChack1stProfile(*t.game, e, focus));
            QVERIFY(firstprofile::WriteFirstProfile(*t.game, e));
        };
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::MainWindowShown);
        // The window loaded in the message layout with the greeting (the absence step may say more later).
        QCOMPARE(t.game->mainForm.TextWindow2, QStringLiteral("はじめまして。ポチです、よろしくね。"));
        // Sex entry 2 is stored as ♀.
        QCOMPARE(t.game->rec.Sex, QStringLiteral("♀"));
        QCOMPARE(t.game->mainForm.currentLayout, 2);
        // The first-profile form comes first, then the main form is loaded and shown, in that
        // order.
        QCOMPARE(t.windows.log(), (QStringList{"frmFirstProfile", "loadMainForm", "showMainForm"}));
        QVERIFY(QFile::exists(t.file(QStringLiteral("ポチ.dat"))));
        // The new pet's word file is created empty.
        QCOMPARE(QFile(t.file(QStringLiteral("ポチ.dat"))).size(), 0);
    }

    // Registering over a file that an earlier owner left incomplete, with a checksum of its own,
    // leaves a file that the next start accepts without punishment.
    void registrationOverAnIncompleteSavePasses()
    {
        TestGame t(FakeRandom::Free);
        // The earlier file has passcode "ABC", no Sex line and an extra [COUNT] section.
        QStringList lines = userIniLines(QStringLiteral("ABC"));
        lines.removeAll(QStringLiteral("Sex=？"));
        lines << "[COUNT]" << "BATTLE=3";
        writeBytes(t.file("user.ini"), windowsFile(lines));
        t.windows.onFirstProfile = [&] {
            FirstProfileEntries e{QStringLiteral("はなこ"), QString(), 2, QStringLiteral("15"),
                                  QStringLiteral("ふつうのひと"), QStringLiteral("ポチ")};
            FirstProfileField focus;
            QVERIFY(firstprofile::ErrorChack1stProfile(*t.game, e, focus));
            QVERIFY(firstprofile::WriteFirstProfile(*t.game, e));
        };
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::MainWindowShown);
        // Registration rewrites the passcode line.
        QVERIFY(!readBytes(t.file("user.ini")).contains("PASSCODE2=ABC"));

        TestGame next;
        writeBytes(next.file("user.ini"), readBytes(t.file("user.ini")));
        QCOMPARE(mdlMain::Main(*next.game), StartupOutcome::MainWindowShown);
        QVERIFY(next.boxes.calls().isEmpty());
        // Titles[22] stays 0, where an edited file sets it to 1 (see
        // editedSaveIsPunishedBeforeTheWindowShows).
        QCOMPARE(int(next.game->rec.Titles[22]), 0);
    }

    void editedSaveIsPunishedBeforeTheWindowShows()
    {
        TestGame t(FakeRandom::Free);
        writeUserIni(t.file("user.ini"), QStringLiteral("ABC"));
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::MainWindowShown);
        QVERIFY(!t.boxes.calls().isEmpty());
        QCOMPARE(t.boxes.calls().first().prompt, QStringLiteral("おぉ、なんてことだ。あんたファイルを直接弄ったなぁ。"));
        QCOMPARE(int(t.game->rec.Titles[22]), 1);
        // MODEL reads ぴこにゃん here just as in validSaveGoesStraightToTheWindow, so the punishment
        // shows in the box and in Titles[22].
        QCOMPARE(t.game->rec.MODEL, QStringLiteral("ぴこにゃん"));
        // The main window is still shown, and shown last.
        QCOMPARE(t.windows.log().last(), QStringLiteral("showMainForm"));
    }

    void validSaveGoesStraightToTheWindow()
    {
        TestGame t;
        writeUserIni(t.file("user.ini"), QStringLiteral("0713"));
        QCOMPARE(mdlMain::Main(*t.game), StartupOutcome::MainWindowShown);
        QVERIFY(t.boxes.calls().isEmpty());
        QCOMPARE(t.game->rec.MODEL, QStringLiteral("ぴこにゃん"));
        // Loading stamps VER with the build's version numbers.
        QCOMPARE(t.game->rec.VER, versionNumber(RIVOD_VERSION_MAJOR, RIVOD_VERSION_MINOR, RIVOD_VERSION_PATCH));
        QCOMPARE(int(t.game->mainForm.ActivityType), 4); // no stored activity: left alone
        QVERIFY(t.game->mainForm.CountTime);
    }

    void versionText()
    {
        // Major 1, minor 5 and patch 2 give 1.52, and 1, 0, 0 gives 1.0.
        QCOMPARE(versionNumber(1, 5, 2), 1.52f);
        QCOMPARE(versionNumber(1, 0, 0), 1.0f);
    }
};

// These tests use only fakes, so no GUI application is created.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
