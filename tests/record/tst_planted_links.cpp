// A save file, word file or error log planted in the game's folder as a link to a file outside
// it is never written through; links that stay inside the folder work as files.
#include "core/error_handler.h"
#include "lang/word_file.h"
#include "pet_fixture.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace rivod;

namespace {
// QVERIFY returns from this helper on failure and marks the test failed.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns an empty array when the file cannot be opened.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Content of the target outside the folder, which must stay byte for byte.
const QByteArray kOutside = "[PROFILE]\r\nName=outside\r\n";
} // namespace

class TestPlantedLinks : public QObject
{
    Q_OBJECT

private slots:
    // Dangling rows point the link at a target that does not exist, and it must not be created.
    void linksOutsideAreNotWrittenThrough_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("user.ini") << "user.ini" << false;
        QTest::newRow("title.ini") << "title.ini" << false;
        QTest::newRow("dead.ini") << "dead.ini" << false;
        QTest::newRow("word file") << "ミルク.dat" << false;
        QTest::newRow("word file, dangling") << "ミルク.dat" << true;
        QTest::newRow("error log") << "MipoError.log" << false;
        QTest::newRow("error log, dangling") << "MipoError.log" << true;
        QTest::newRow("user.ini, dangling") << "user.ini" << true;
    }

    void linksOutsideAreNotWrittenThrough()
    {
        QFETCH(QString, file);
        QFETCH(bool, dangling);
        TestGame t;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("target");
        if (!dangling)
            writeBytes(outside, kOutside);
        // The link is planted in the game's folder under the file's own name.
        QVERIFY(QFile::link(outside, t.file(file)));
        PetRecord& r = t.game->rec;
        pets::named(r);
        r.Sex = QStringLiteral("♂");
        r.START = QStringLiteral("2003/05/01 10:00:00");

        // Both ini routines must refuse to write and report the refusal in a box, whose last
        // prompt carries the error number.
        if (file.endsWith(".ini")) {
            const bool written = file == "dead.ini" ? mdliniFile::WriteDeadPet(*t.game)
                                                    : mdliniFile::fSave_UserData(*t.game, 4);
            QVERIFY(!written);
            QVERIFY(t.boxes.prompts().last().contains(QStringLiteral("ｴﾗｰ番号 : 75\r")));
        } else if (file.endsWith(".dat")) {
            // Opens the pet's word file, and writing a word to it must then fail.
            mdlMain::OPENDAT1(*t.game);
            QVERIFY(!writeWord(petWordFilePath(*t.game), 1, {QStringLiteral("あいさつ"), QStringLiteral("こんにちは")}));
        } else {
            mdlMain::ErrorHandle(*t.game, 6, errorDescription(6), QStringLiteral("ミルポコ"), QStringLiteral("x ErrorHandle"));
            QCOMPARE(t.boxes.calls().size(), 1); // the owner is still told
        }
        // The target's existence is unchanged and its bytes are untouched.
        QCOMPARE(QFileInfo::exists(outside), !dangling);
        if (!dangling)
            QCOMPARE(readBytes(outside), kOutside);
        // The link is not replaced by an ordinary file either.
        QVERIFY(QFileInfo(t.file(file)).isSymLink());
    }

    // A link to another file in the same folder is an ordinary way to keep a file, and works.
    void linkInsideTheFolderIsWritten()
    {
        // The link in the game's folder points to saves/user.ini, which is inside the folder.
        // WriteProfile must write through it, and reading via the link then shows the profile
        // sections.
        TestGame t;
        QVERIFY(QDir(t.dir.path()).mkdir("saves"));
        writeBytes(t.file("saves/user.ini"), kOutside);
        QVERIFY(QFile::link(t.file("saves/user.ini"), t.file("user.ini")));
        t.game->rec.Name = QStringLiteral("たろう");
        QVERIFY(mdliniFile::WriteProfile(*t.game));
        QVERIFY(readBytes(t.file("user.ini")).contains("[PETPROFILE]"));
    }
};

QTEST_GUILESS_MAIN(TestPlantedLinks)
#include "tst_planted_links.moc"
