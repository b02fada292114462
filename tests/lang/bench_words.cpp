// Run by hand: what speech, a lesson, the association game and the editor's list cost with a
// vocabulary of 10 words and one of 100,000.
#include "pet_fixture.h"
#include "test_game.h"
#include "word_bytes.h"

#include "lang/association_game.h"
#include "lang/speech.h"
#include "lang/vocabulary_editor.h"
#include "lang/word_file.h"
#include "lang/word_learning.h"

#include <QFile>
#include <QTest>

using namespace rivod;
using namespace rivod::wordbytes;

namespace {

// Always the last word: the one farthest into the file.
class LastWordRandom : public RandomPort
{
public:
    qint32 between(qint32, qint32 hi) override { return hi; }
};

struct Vocabulary
{
    explicit Vocabulary(int words)
    {
        Ports ports = t.ports();
        ports.random = &random;
        game = std::make_unique<Game>(t.dir.path(), ports);
        pets::named(game->rec);
        game->rec.CONDITION = 2;
        game->rec.MANPUKU = 60;
        game->rec.HAPPY = 50;
        path = petWordFilePath(*game);
        QByteArray bytes;
        bytes.reserve(qsizetype(words) * kWordRecordLength);
        for (int i = 0; i < words; ++i)
            bytes += record(QStringLiteral("流行言葉"), QStringLiteral("ことば%1").arg(i));
        writeBytes(path, bytes);
        size = bytes.size();
    }
    TestGame t;
    LastWordRandom random;
    std::unique_ptr<Game> game;
    QString path;
    qint64 size = 0;
};

void addSizes()
{
    QTest::addColumn<int>("words");
    QTest::newRow("10 words") << 10;
    QTest::newRow("1,000 words") << 1000;
    QTest::newRow("100,000 words") << 100000;
}

} // namespace

class BenchWords : public QObject
{
    Q_OBJECT

private slots:
    void speech_data() { addSizes(); }
    void speech()
    {
        QFETCH(int, words);
        Vocabulary v(words);
        QBENCHMARK
        {
            mdlEvent::Event_PetsSpeak(*v.game);
        }
        QCOMPARE(v.game->rec.MessageText, QStringLiteral("ことば%1").arg(words - 1));
    }

    // One whole lesson, its answers given at once; the file is cut back after each. From 1,001
    // words on the pet refuses, which costs the same count of the file.
    void lesson_data() { addSizes(); }
    void lesson()
    {
        QFETCH(int, words);
        Vocabulary v(words);
        v.t.windows.onLangMean = [] { return QStringLiteral("誉め言葉"); };
        QFile file(v.path);
        QBENCHMARK
        {
            v.t.boxes.clear();
            v.t.boxes.pushButton(vbYes);
            v.t.boxes.pushInput(QStringLiteral("ねこ"));
            v.t.boxes.pushButton(vbYes);
            mdlLang::InPutNewWord(*v.game);
            file.resize(v.size);
        }
    }

    // The game reads every record, as it must to find the owner's earlier answers.
    void associationGame_data() { addSizes(); }
    void associationGame()
    {
        QFETCH(int, words);
        Vocabulary v(words);
        QFile file(v.path);
        QBENCHMARK
        {
            v.t.boxes.clear();
            v.t.boxes.pushInput(QStringLiteral("さんぽ"));
            mdlLang::LangSinriEvent(*v.game);
            file.resize(v.size);
        }
    }

    void editorList_data() { addSizes(); }
    void editorList()
    {
        QFETCH(int, words);
        Vocabulary v(words);
        WordListModel model;
        VocabularyEditor editor(*v.game, model);
        QBENCHMARK
        {
            editor.ShowWordList();
            // What a view asks for on opening: the first screenful.
            for (int row = 0; row < 20 && row < model.rowCount(); ++row)
                model.index(row, 0).data();
        }
        QCOMPARE(model.rowCount(), words);
    }
};

QTEST_GUILESS_MAIN(BenchWords)
#include "bench_words.moc"
