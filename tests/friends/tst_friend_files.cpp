// Clone files and the word files beside them, as other copies of the game write them.
#include "friend_fixtures.h"
#include "test_game.h"

#include "friends/foreign_word_file.h"
#include "friends/friend_files.h"

#include <QRandomGenerator>
#include <QTest>

using namespace rivod;

class TestFriendFiles : public QObject
{
    Q_OBJECT

private slots:
    void windowsCloneReadsBack()
    {
        TestGame g;
        const QString path = g.file(QStringLiteral("じろう.mpo"));
        writeFileBytes(path, windowsLines(cloneLines()));
        // The pet's name as Windows stores it: ポコ in CP932.
        QVERIFY(fileBytes(path).contains(QByteArray("PetName=\x83\x7c\x83\x52\r\n")));

        FriendOwner owner;
        FriendPet pet;
        FriendAge age;
        // Each reader returns true, and the values read are checked one by one.
        QVERIFY(mdliniFile::GetFriendProfile(*g.game, path, owner));
        QVERIFY(mdliniFile::GetFriendPetProfile(*g.game, path, pet));
        QVERIFY(mdliniFile::GetFriendTime(*g.game, path, age));
        QCOMPARE(owner, (FriendOwner{"じろう", "jiro@example.jp", "♂", "19", "ねこずき"}));
        QCOMPARE(pet.PetName, QStringLiteral("ポコ"));
        QCOMPARE(pet.POWER, 40);
        QCOMPARE(pet.MAXHP, 100);
        QCOMPARE(pet.HP, 80);
        QCOMPARE(pet.CONDITION, -2);
        // A version with a fraction reads as its whole part.
        QCOMPARE(pet.VER, 1.0f);
        QCOMPARE(pet.TYPE, QStringLiteral("わいるど"));
        QCOMPARE(pet.MODEL, QStringLiteral("もこどり"));
        // The two FriendAge strings are the stored times, passed through unchanged.
        QCOMPARE(age, (FriendAge{"2026/12/13 09:00:00", "2026/12/01 10:00:00"}));
    }

    // Whatever the file holds, the readers answer with the defaults and leave the folder as it was.
    void badFilesGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("just a letter\r\nto a friend\r\n") << true;
        QByteArray noise(200000, '\0');
        QRandomGenerator rng(7);
        for (char& c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("random bytes") << noise << true;
        QTest::newRow("invalid CP932") << QByteArray("[PROFILE]\r\nName=\x81\r\n[TIME]\r\nSTART=\xff\xfe\r\n") << true;
    }
    void badFilesGiveDefaults()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        TestGame g;
        // The clock is fixed, so a missing time must read as this moment: age[1] becomes
        // 2027/01/02 03:04:05.
        g.clock.setNow(QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)));
        const QString path = g.file(QStringLiteral("x.mpo"));
        if (exists)
            writeFileBytes(path, bytes);
        // The folder listing is taken before reading and compared afterwards, which proves the
        // readers create nothing.
        const QStringList before = folderFiles(g.dir.path());

        FriendOwner owner;
        FriendPet pet;
        FriendAge age;
        // The readers still return true for missing or garbage files. Failure shows only in the
        // values: PetName Error, POWER 0, MAXHP and MP 30, VER 1, TYPE なし and MODEL ポンコツ.
        QVERIFY(mdliniFile::GetFriendProfile(*g.game, path, owner));
        QVERIFY(mdliniFile::GetFriendPetProfile(*g.game, path, pet));
        QVERIFY(mdliniFile::GetFriendTime(*g.game, path, age));
        QCOMPARE(pet.PetName, QStringLiteral("Error"));
        QCOMPARE(pet.POWER, 0);
        QCOMPARE(pet.MAXHP, 30);
        QCOMPARE(pet.MP, 30);
        QCOMPARE(pet.VER, 1.0f);
        QCOMPARE(pet.TYPE, QStringLiteral("なし"));
        QCOMPARE(pet.MODEL, QStringLiteral("ポンコツ"));
        // The invalid CP932 row does have a [PROFILE] Name and a [TIME] START, so the owner and
        // age defaults are not checked for it.
        if (!QTest::currentDataTag() || QByteArray(QTest::currentDataTag()) != "invalid CP932") {
            QCOMPARE(owner[0], QStringLiteral("Error"));
            QCOMPARE(age[1], QStringLiteral("2027/01/02 03:04:05"));
        }
        QCOMPARE(folderFiles(g.dir.path()), before);
        // Reading never rewrites the file, whatever it held.
        QCOMPARE(fileBytes(path), bytes);
    }

    void absurdNumbersReadAsStored()
    {
        TestGame g;
        const QString path = g.file(QStringLiteral("x.mpo"));
        writeFileBytes(path, windowsLines({"[PETPROFILE]", "PetName=ヘン", "POWER=99999999999", "MAXHP=-5",
                                           "HP=2147483647", "SPEED=abc", "DEFENSE=-2147483648"}));
        FriendPet pet;
        QVERIFY(mdliniFile::GetFriendPetProfile(*g.game, path, pet));
        // The Windows reader wraps at 32 bits; the battle clamps what it is given.
        QCOMPARE(pet.POWER, int(99999999999LL & 0xffffffff));
        QCOMPARE(pet.MAXHP, -5);
        QCOMPARE(pet.HP, 2147483647);
        // SPEED=abc reads as 0, while MAXHP keeps its stored -5.
        QCOMPARE(pet.SPEED, 0);
        // 2147483648 is not an int literal, so the minimum is written as -2147483647 - 1 to stay
        // an int.
        QCOMPARE(pet.DEFENSE, int(-2147483647 - 1));
    }

    void wordFileBesideClone_data()
    {
        QTest::addColumn<QString>("petName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "ポコ" << "ポコ.dat";
        QTest::newRow("trailing dot") << "ポチ." << "ポチ..dat";
        QTest::newRow("separator") << "../ポコ" << "";
        QTest::newRow("dots") << ".." << "...dat";
        QTest::newRow("control") << "ポ\tコ" << "";
        QTest::newRow("device") << "CON" << "";
        QTest::newRow("empty") << "" << "";
    }
    void wordFileBesideClone()
    {
        QFETCH(QString, petName);
        QFETCH(QString, fileName);
        // friendWordFilePath appends .dat to the name as it stands, keeping trailing dots, so ..
        // gives ...dat. It returns an empty string for a separator, a control character, CON, or
        // an empty name.
        const QString path = friendWordFilePath(QStringLiteral("/tmp/friends"), petName);
        QCOMPARE(path, fileName.isEmpty() ? QString() : QStringLiteral("/tmp/friends/") + fileName);
    }

    void wordFileOnlyRead()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("ポコ.dat"));
        // A missing file, a directory and an empty path all count 0, and none of them creates the
        // file.
        QCOMPARE(ForeignWordFile(missing).count(), 0);
        QCOMPARE(ForeignWordFile(dir.path()).count(), 0);
        QCOMPARE(ForeignWordFile(QString()).count(), 0);
        QVERIFY(!QFile::exists(missing));

        // Two records, a stray byte after them, a word that is not CP932 and a NUL inside one.
        const QByteArray bytes = wordRecord(QStringLiteral("悪口"), QStringLiteral("ばか")) +
                                 wordRecord(QByteArray("\x88\xab\x8c\xfb"), QByteArray("\xff\xfe\x81 x\0tail", 10)) + "!";
        writeFileBytes(missing, bytes);
        const QDateTime modified = QFileInfo(missing).lastModified();
        ForeignWordFile file(missing);
        // The trailing partial record is ignored, so 121 bytes count as 2 records.
        QCOMPARE(file.count(), 2);
        QByteArray record;
        QVERIFY(file.next(record));
        QCOMPARE(record, bytes.left(60));
        QCOMPARE(recordMeaning(record), QStringLiteral("悪口"));
        QCOMPARE(recordWord(record), QStringLiteral("ばか"));
        QVERIFY(file.next(record));
        QCOMPARE(record, bytes.mid(60, 60));
        QCOMPARE(recordMeaning(record), QStringLiteral("悪口"));
        // Bytes that are not valid CP932 decode as U+FFFD, and the word ends at its NUL, so tail
        // is dropped.
        QVERIFY(recordWord(record).contains(QChar(0xfffd)));
        QVERIFY(!recordWord(record).contains(QStringLiteral("tail")));
        QVERIFY(!file.next(record));
        QCOMPARE(fileBytes(missing), bytes);
        // Reading leaves both the bytes and the modification time unchanged.
        QCOMPARE(QFileInfo(missing).lastModified(), modified);
    }
};

QTEST_GUILESS_MAIN(TestFriendFiles)
#include "tst_friend_files.moc"
