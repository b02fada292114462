// Run by hand: opening and listing a recipe file of 100,000 dishes, the way the serving window
// does it, and serving one dish from it. Also a 50 MB file of random bytes.
#include "recipe_bytes.h"
#include "sim_test_game.h"

#include "care/serving.h"
#include "record/ansi_text.h"
#include "ui/choice_list.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

using namespace rivod;

// The two files are written once in initTestCase into a temporary folder that lives as long as
// this object; each slot then opens them by name through the serving form's functions.
class BenchRecipeFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listDishes_data();
    void listDishes();
    void showDishesInTheList();
    void serveOneDish();

private:
    QTemporaryDir m_dir;
    QString m_bigMenu;
    QString m_noise;
};

void BenchRecipeFile::initTestCase()
{
    m_bigMenu = m_dir.filePath(QStringLiteral("big.rcp"));
    QByteArray bytes;
    // Reserving room for all 100,000 records up front keeps the appends from reallocating.
    bytes.reserve(100000 * kDishRecordBytes);
    for (int i = 0; i < 100000; ++i)
        bytes += dishBytes(toAnsi(QStringLiteral("特製カレー その%1").arg(i)), "50", "12");
    QVERIFY(writeFileBytes(m_bigMenu, bytes));

    m_noise = m_dir.filePath(QStringLiteral("noise.rcp"));
    // fillRange counts quint32 words, so size / 4 = 13,107,200 words cover every byte; seed 7
    // gives the same noise on every run.
    QByteArray noise(50 * 1024 * 1024, '\0');
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QVERIFY(writeFileBytes(m_noise, noise));
}

void BenchRecipeFile::listDishes_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("100,000 dishes") << QStringLiteral("big.rcp");
    QTest::newRow("50 MB of random bytes") << QStringLiteral("noise.rcp");
}

void BenchRecipeFile::listDishes()
{
    QFETCH(QString, file);
    SimGame g;
    ServeFormState form;
    form.folder = m_dir.path();
    form.fileName = file;
    // Only the opening and listing are timed; the same form state is reused on each pass.
    QBENCHMARK
    {
        QVERIFY(serveform::File1_Click(g.game, form));
    }
    qInfo("%lld dishes listed", qint64(form.List1.size()));
}

void BenchRecipeFile::showDishesInTheList()
{
    SimGame g;
    ServeFormState form;
    form.folder = m_dir.path();
    form.fileName = QStringLiteral("big.rcp");
    ChoiceList list;
    QBENCHMARK
    {
        QVERIFY(serveform::File1_Click(g.game, form));
        list.clear();
        list.addItems(form.List1);
    }
    QCOMPARE(list.count(), 100000);
}

void BenchRecipeFile::serveOneDish()
{
    SimGame g;
    ServeFormState form;
    form.folder = m_dir.path();
    form.fileName = QStringLiteral("big.rcp");
    QVERIFY(serveform::File1_Click(g.game, form));
    // 99999 selects the last dish in the list.
    serveform::List1_Click(g.game, form, 99999);
    // Each pass spends from the same selected dish again, so the file is rewritten on every
    // iteration.
    QBENCHMARK
    {
        serveform::SPEND_ITEM(g.game, form);
    }
}

QTEST_MAIN(BenchRecipeFile)
#include "bench_recipe_file.moc"
