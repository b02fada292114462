// The hall of fame's paging over dead.ini, including records with gaps, missing keys and bytes
// that are not CP932.
#include "records_files.h"
#include "test_game.h"

#include "records/hall_of_fame.h"

#include <QFileInfo>
#include <QTest>

using namespace rivod;

namespace {

QStringList deadRecord(int n, const QString& pet, bool withModel = true)
{
    QStringList lines { QStringLiteral("[PROFILE%1]").arg(n), QStringLiteral("userName=飼い主%1").arg(n),
        "userType=ふつうのひと", "petNAME=" + pet, "petDAY=12日", "petTYPE=オタク", "petVER=1.52",
        "petLANG=34コ", "petFDAY=2003/05/12 14:03:09", "deadTYPE=餓死" };
    if (withModel)
        lines << "petMODEL=ぴこにゃん";
    return lines;
}

struct HallFixture
{
    explicit HallFixture(const QByteArray& dead)
    {
        t.game->setImageDir(QStringLiteral(RIVOD_BUILT_IMAGE_DIR));
        writeFileBytes(t.file(QStringLiteral("dead.ini")), dead);
        book.load(*t.game);
        dendouform::Form_Load(*t.game, book, form);
    }
    TestGame t;
    DeadPetBook book;
    DendouFormState form;
};

} // namespace

class TestHallOfFame : public QObject
{
    Q_OBJECT

private slots:
    void onePet()
    {
        HallFixture f(windowsBytes(deadRecord(1, QStringLiteral("タマ"))));
        QCOMPARE(f.form.shown[2], QStringLiteral("タマ"));
        QCOMPARE(f.form.shown[0], QStringLiteral("飼い主1"));
        QCOMPARE(f.form.shown[4], QStringLiteral("2003/05/12 14:03:09"));
        QCOMPARE(QFileInfo(f.form.D_pet_pic).fileName(), QStringLiteral("Pik_IMG_0a.bmp"));
        QVERIFY(!f.form.Command1Enabled);
        QVERIFY(!f.form.Command2Enabled);
    }

    // A hundred pets, paged forward to the last and back to the first.
    void hundredPets()
    {
        QStringList lines;
        for (int i = 1; i <= 100; ++i)
            lines << deadRecord(i, QStringLiteral("ペット%1").arg(i));
        HallFixture f(windowsBytes(lines));
        for (int page = 1; page <= 100; ++page) {
            QCOMPARE(f.form.page, page);
            QCOMPARE(f.form.shown[2], QStringLiteral("ペット%1").arg(page));
            QCOMPARE(f.form.Command1Enabled, page > 1);
            QCOMPARE(f.form.Command2Enabled, page < 100);
            if (page < 100)
                dendouform::Command2_Click(*f.t.game, f.book, f.form);
        }
        for (int i = 0; i < 99; ++i)
            dendouform::Command1_Click(*f.t.game, f.book, f.form);
        QCOMPARE(f.form.shown[2], QStringLiteral("ペット1"));
        QVERIFY(!f.form.Command1Enabled);
    }

    // A record without its kind shows the default kind and that kind's picture; a gap ends
    // the paging before the records after it.
    void missingKindAndGaps()
    {
        QStringList lines = deadRecord(1, QStringLiteral("タマ"), false);
        lines << deadRecord(3, QStringLiteral("ポチ"));
        HallFixture f(windowsBytes(lines));
        QCOMPARE(f.form.shown[8], QStringLiteral("ポンコツ"));
        QCOMPARE(QFileInfo(f.form.D_pet_pic).fileName(), QStringLiteral("Oth_IMG_0a.bmp"));
        QVERIFY(!f.form.Command2Enabled);
    }

    // An empty file, and bytes that are not CP932: defaults, no crash, nothing reported.
    void emptyAndDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("invalid CP932")
            << QByteArray("[PROFILE1]\r\nuserName=\x82\r\npetNAME=\xff\xfe\x81\r\n");
        QTest::newRow("keys without a section") << QByteArray("userName=x\r\npetNAME=y\r\n");
    }
    void emptyAndDamagedFiles()
    {
        QFETCH(QByteArray, bytes);
        HallFixture f(bytes);
        QVERIFY(f.t.boxes.calls().isEmpty());
        QVERIFY(!f.form.Command1Enabled);
        QVERIFY(!f.form.Command2Enabled);
        if (bytes.isEmpty() || !bytes.startsWith('[')) {
            QCOMPARE(f.form.shown[0], QStringLiteral("Error"));
            QCOMPARE(f.form.shown[2], QStringLiteral("Error"));
            QCOMPARE(f.form.shown[1], QStringLiteral("ｼｰｸﾚｯﾄ"));
            QCOMPARE(f.form.shown[3], QStringLiteral("生存日数不明"));
            QCOMPARE(f.form.shown[9], QStringLiteral("原因不明"));
        }
    }

    // A dead.ini that cannot be read is reported once; the pages show the defaults.
    void unreadableFileIsReportedOnce()
    {
        TestGame t;
        QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("dead.ini")));
        DeadPetBook book;
        QVERIFY(!book.load(*t.game));
        DendouFormState form;
        dendouform::Form_Load(*t.game, book, form);
        dendouform::Command2_Click(*t.game, book, form);
        QCOMPARE(t.boxes.calls().size(), 1);
        QCOMPARE(form.shown[2], QStringLiteral("Error"));
    }
};

QTEST_GUILESS_MAIN(TestHallOfFame)
#include "tst_hall_of_fame.moc"
