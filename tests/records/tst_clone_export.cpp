// Clone export: the two files on the desktop are the Windows version's clone files byte for
// byte, read back as a friend's files are read; bad names and bad desktops make no clone and
// lose nothing.
#include "records_files.h"
#include "test_game.h"

#include "record/ini_file.h"
#include "record/profile_text.h"
#include "record/save_file.h"
#include "records/clone_export.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

using namespace rivod;

namespace {

struct CloneFixture
{
    CloneFixture()
    {
        saveBytes = windowsBytes(windowsSaveLines());
        words = wordRecords({ { QStringLiteral("あいさつ"), QStringLiteral("こんにちは") },
            { QStringLiteral("たろう"), QStringLiteral("ごはんまだ？") } });
        writeFileBytes(t.file(QStringLiteral("user.ini")), saveBytes);
        writeFileBytes(t.file(QStringLiteral("ミルク.dat")), words);
        QVERIFY(mdliniFile::GetUserProfile(game()));
        desktop = t.file(QStringLiteral("home/Desktop"));
        t.shell.setDesktopFolder(desktop);
        t.game->setDataDir(t.file(QStringLiteral("data")));
    }
    Game& game() { return *t.game; }

    TestGame t;
    QByteArray saveBytes;
    QByteArray words;
    QString desktop;
};

} // namespace

class TestCloneExport : public QObject
{
    Q_OBJECT

private slots:
    // The desktop folder is created when missing; the clone reads back as a friend's pet.
    void cloneReadsBackAsAFriend()
    {
        CloneFixture f;
        f.t.boxes.pushButton(vbOK);
        f.t.boxes.pushButton(vbNo);
        QVERIFY(statusform::CopyCopy_Click(f.game()));
        QCOMPARE(f.t.boxes.prompts(),
            (QStringList { QStringLiteral("ミルクの分身を作成しますか？"),
                QStringLiteral("分身をディスクトップに作りました。\r\n友達に分身ファイルを送る時についての注"
                               "意事項を読みますか？") }));
        QCOMPARE(f.t.boxes.calls().at(0).style, vbOKCancel + vbQuestion);
        QCOMPARE(f.t.boxes.calls().at(1).style, int(vbYesNo));
        const QString clone = f.desktop + QStringLiteral("/たろう.mpo");
        QCOMPARE(readFileBytes(clone), f.saveBytes);
        QCOMPARE(readFileBytes(f.desktop + QStringLiteral("/ミルク.dat")), f.words);
        QVERIFY(f.t.shell.opens().isEmpty());

        // What the friend browser reads of it.
        const IniFile friendFile(clone);
        QCOMPARE(mdlMain::GetStringA(friendFile, "PROFILE", "Name", "Error"), QStringLiteral("たろう"));
        QCOMPARE(mdlMain::GetStringA(friendFile, "PETPROFILE", "PetName", "Error"), QStringLiteral("ミルク"));
        QCOMPARE(friendFile.readInt("PETPROFILE", "MAXHP", 30), 50);
        QCOMPARE(friendFile.readInt("PETPROFILE", "VER", 1), 1);
        QCOMPARE(mdlMain::GetStringA(friendFile, "TIME", "START", ""), QStringLiteral("2003/05/01 10:00:00"));
    }

    void cancelMakesNothing()
    {
        CloneFixture f;
        f.t.boxes.pushButton(vbCancel);
        QVERIFY(!statusform::CopyCopy_Click(f.game()));
        QVERIFY(!QFileInfo::exists(f.desktop));
        QCOMPARE(f.t.boxes.calls().size(), 1);
    }

    // An earlier clone of the same names is replaced.
    void existingCloneIsOverwritten()
    {
        CloneFixture f;
        QDir().mkpath(f.desktop);
        writeFileBytes(f.desktop + QStringLiteral("/たろう.mpo"), "old clone");
        f.t.boxes.pushButton(vbOK);
        f.t.boxes.pushButton(vbNo);
        QVERIFY(statusform::CopyCopy_Click(f.game()));
        QCOMPARE(readFileBytes(f.desktop + QStringLiteral("/たろう.mpo")), f.saveBytes);
    }

    void noteFileIsOffered_data()
    {
        QTest::addColumn<int>("shellResult");
        QTest::addColumn<QStringList>("lastPrompts");
        QTest::newRow("opened") << 42 << QStringList();
        QTest::newRow("no program for it")
            << 31 << QStringList { QStringLiteral("指定されたファイルを開けません。\r\nエラー番号：31") };
    }
    void noteFileIsOffered()
    {
        QFETCH(int, shellResult);
        QFETCH(QStringList, lastPrompts);
        CloneFixture f;
        f.t.shell.setResult(shellResult);
        f.t.boxes.pushButton(vbOK);
        f.t.boxes.pushButton(vbYes);
        QVERIFY(statusform::CopyCopy_Click(f.game()));
        QCOMPARE(f.t.shell.opens().size(), 1);
        QCOMPARE(f.t.shell.opens().at(0).path, f.t.file(QStringLiteral("data/注意事項.txt")));
        QCOMPARE(f.t.shell.opens().at(0).workingDir, f.t.dir.path());
        QCOMPARE(f.t.boxes.prompts().mid(2), lastPrompts);
    }

    // Names from the save file that would leave the desktop folder, or that Windows could not
    // store, make no clone; the owner is told which name.
    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("pet");
        QTest::addColumn<QString>("named");
        QTest::newRow("owner with a slash")
            << QStringLiteral("../../etc/x") << QStringLiteral("ミルク") << QStringLiteral("../../etc/x");
        QTest::newRow("pet with a slash")
            << QStringLiteral("たろう") << QStringLiteral("a/b") << QStringLiteral("a/b");
        QTest::newRow("owner with a colon")
            << QStringLiteral("a:b") << QStringLiteral("ミルク") << QStringLiteral("a:b");
        QTest::newRow("device name") << QStringLiteral("CON") << QStringLiteral("ミルク")
                                     << QStringLiteral("CON");
        QTest::newRow("control character")
            << QStringLiteral("た\nろう") << QStringLiteral("ミルク") << QStringLiteral("た\nろう");
    }
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, owner);
        QFETCH(QString, pet);
        QFETCH(QString, named);
        CloneFixture f;
        f.game().rec.Name = owner;
        f.game().rec.PetName = pet;
        f.t.boxes.pushButton(vbOK);
        QVERIFY(!statusform::CopyCopy_Click(f.game()));
        QCOMPARE(f.t.boxes.calls().size(), 2);
        QVERIFY(
            f.t.boxes.calls().at(1).prompt.startsWith(QStringLiteral("「") + named + QStringLiteral("」")));
        QCOMPARE(f.t.boxes.calls().at(1).style, int(vbExclamation));
        QVERIFY(!QFileInfo::exists(f.desktop));
        QCOMPARE(QDir(f.t.file(QStringLiteral("home"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList());
    }

    // A desktop that cannot take the files: the failure is reported, no success message follows
    // and the window stays open; what was on the desktop stays whole.
    void unwritableDesktopIsReported()
    {
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        CloneFixture f;
        QDir().mkpath(f.desktop);
        writeFileBytes(f.desktop + QStringLiteral("/たろう.mpo"), "old clone");
        QFile::setPermissions(f.desktop, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        f.t.boxes.pushButton(vbOK);
        QVERIFY(!statusform::CopyCopy_Click(f.game()));
        QFile::setPermissions(
            f.desktop, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(f.t.boxes.calls().size(), 2);
        QCOMPARE(f.t.boxes.calls().at(1).style, int(vbCritical));
        QCOMPARE(readFileBytes(f.desktop + QStringLiteral("/たろう.mpo")), QByteArray("old clone"));
    }

    // A desktop path that is a file, and one that leads through a file: reported, nothing lost.
    void desktopThatIsNotAFolder()
    {
        CloneFixture f;
        QDir().mkpath(f.t.file(QStringLiteral("home")));
        writeFileBytes(f.desktop, "a file where the desktop should be");
        f.t.boxes.pushButton(vbOK);
        QVERIFY(!statusform::CopyCopy_Click(f.game()));
        QCOMPARE(f.t.boxes.calls().size(), 2);
        QCOMPARE(f.t.boxes.calls().at(1).style, int(vbCritical));
        QVERIFY(f.t.boxes.calls().at(1).prompt.contains(QStringLiteral("ｴﾗｰ番号 : 76")));
        QCOMPARE(readFileBytes(f.desktop), QByteArray("a file where the desktop should be"));
    }

    // A pet whose word file is gone still gets a clone; its word file is empty, as a pet that
    // knows no words has.
    void missingWordFileGivesAnEmptyOne()
    {
        CloneFixture f;
        QFile::remove(f.t.file(QStringLiteral("ミルク.dat")));
        f.t.boxes.pushButton(vbOK);
        f.t.boxes.pushButton(vbNo);
        QVERIFY(statusform::CopyCopy_Click(f.game()));
        QVERIFY(QFileInfo(f.desktop + QStringLiteral("/ミルク.dat")).isFile());
        QCOMPARE(QFileInfo(f.desktop + QStringLiteral("/ミルク.dat")).size(), 0);
        QCOMPARE(readFileBytes(f.desktop + QStringLiteral("/たろう.mpo")), f.saveBytes);
    }
};

QTEST_GUILESS_MAIN(TestCloneExport)
#include "tst_clone_export.moc"
