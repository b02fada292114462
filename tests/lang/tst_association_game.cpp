// The association game: sixteen wants, then pairs of answers down to the owner's true nature.
#include "pet_fixture.h"
#include "test_game.h"
#include "word_bytes.h"

#include "lang/association_game.h"
#include "lang/word_file.h"

#include <QDir>
#include <QTest>

using namespace rivod;
using namespace rivod::wordbytes;

namespace {

struct Player
{
    explicit Player(const QString& owner = QStringLiteral("たろう"))
    {
        pets::named(t.game->rec);
        t.game->rec.Name = owner;
        t.game->rec.HAPPY = 50;
        path = petWordFilePath(*t.game);
    }
    // One run of the game answered with answer (none when it is null); returns the question asked.
    QString play(const QString& answer, bool* stored = nullptr)
    {
        t.boxes.clear();
        if (!answer.isNull())
            t.boxes.pushInput(answer);
        const bool result = mdlLang::LangSinriEvent(*t.game);
        if (stored)
            *stored = result;
        for (const auto& call : t.boxes.calls())
            if (call.input)
                return call.prompt;
        return QString();
    }
    TestGame t;
    QString path;
};

QString answerNo(int n)
{
    return QStringLiteral("こたえ%1").arg(n);
}

} // namespace

class TestAssociationGame : public QObject
{
    Q_OBJECT

private slots:
    void playedToItsEnd()
    {
        Player p;
        QByteArray expected;
        QStringList questions;
        for (int n = 1; n <= 31; ++n) {
            bool stored = false;
            questions << p.play(answerNo(n), &stored);
            QVERIFY(stored);
            QCOMPARE(p.t.boxes.prompts(), QStringList { "ＯＫ！ メモメモ。" });
            const char* category = n <= 16 ? "たろうのしたいこと"
                : n <= 24                  ? "たろうの連想１"
                : n <= 28                  ? "たろうの連想２"
                : n <= 30                  ? "たろうの連想３"
                                           : "たろうの本性";
            expected += record(QString::fromUtf8(category), answerNo(n));
        }
        QCOMPARE(readBytes(p.path), expected);
        QCOMPARE(p.t.boxes.calls().first().title, QStringLiteral("ミルク の しつもん"));
        QCOMPARE(questions.at(0), QStringLiteral("ねぇ、 たろう、なにしたい 気分？"));
        QCOMPARE(questions.at(15), QStringLiteral("ねぇ、 たろう、なにしたい 気分？"));
        QCOMPARE(questions.at(16), QStringLiteral("ねぇ、『こたえ1』と『こたえ2』から、なにおもいつく？"));
        QCOMPARE(questions.at(23), QStringLiteral("ねぇ、『こたえ15』と『こたえ16』から、なにおもいつく？"));
        QCOMPARE(questions.at(24), QStringLiteral("ねぇ、『こたえ17』と『こたえ18』といえばさ、なにかな？"));
        QCOMPARE(questions.at(28), QStringLiteral("ねぇ、『こたえ25』と『こたえ26』から何を思い浮かんだ？"));
        QCOMPARE(questions.at(30),
            QStringLiteral("ねぇ、『こたえ29』と『こたえ30』のふたつの言葉から・・・。思い浮かぶものは？"));

        // Complete: the pet sums the owner up and stores nothing more.
        bool stored = true;
        QCOMPARE(p.play(QString(), &stored), QString());
        QVERIFY(!stored);
        QCOMPARE(p.t.boxes.prompts(),
            QStringList { "『こたえ31』『こたえ29』『こたえ30』・・・。\r\nたろうの本性って、この言葉が象徴し"
                          "てるよね・・・。" });
        QCOMPARE(readBytes(p.path), expected);
        QVERIFY(p.t.game->rec.EventDone);
    }

    // An owner's name of eight double-byte characters and "のしたいこと" take 28 bytes: the name is
    // shortened so the category fits, and the game moves on after sixteen wants.
    void longOwnerNameMovesOn()
    {
        Player p(QStringLiteral("たろうたろうたろ"));
        for (int n = 1; n <= 16; ++n)
            p.play(answerNo(n));
        QCOMPARE(readBytes(p.path).left(60), record("たろうたのしたいこと", answerNo(1)));
        QCOMPARE(p.play(QStringLiteral("つぎ")),
            QStringLiteral("ねぇ、『こたえ1』と『こたえ2』から、なにおもいつく？"));
        QCOMPARE(readBytes(p.path).size(), 17 * 60);
    }

    // A file in which a copy of the game cut the whole meaning at 20 bytes: its wants still count.
    void wantsCutByAnotherCopyCount()
    {
        Player p(QStringLiteral("たろうたろうたろ"));
        QByteArray bytes;
        for (int n = 1; n <= 16; ++n)
            bytes += record("たろうたろうたろのし", answerNo(n));
        writeBytes(p.path, bytes);
        QCOMPARE(p.play(QStringLiteral("つぎ")),
            QStringLiteral("ねぇ、『こたえ1』と『こたえ2』から、なにおもいつく？"));
    }

    void emptyAnswerStoresNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "  ";
    }
    void emptyAnswerStoresNothing()
    {
        QFETCH(QString, answer);
        Player p;
        bool stored = true;
        p.play(answer, &stored);
        QVERIFY(!stored);
        QCOMPARE(p.t.boxes.prompts(), QStringList { "そっか…。わしにはおしえてくれんのか。" });
        QCOMPARE(p.t.game->rec.HAPPY.value(), 20);
        QCOMPARE(readBytes(p.path), QByteArray());
    }

    // A pet that knows as many words as a lesson allows plays no more.
    void wordLimit()
    {
        Player p;
        const QByteArray full = record("悪口", "ばか").repeated(1001);
        writeBytes(p.path, full);
        bool stored = true;
        QCOMPARE(p.play(QString(), &stored), QString());
        QVERIFY(!stored);
        QCOMPARE(p.t.boxes.calls().size(), 0);
        QCOMPARE(readBytes(p.path), full);
    }

    void unusableWordFile()
    {
        Player p;
        QVERIFY(QDir().mkpath(p.path));
        bool stored = true;
        QCOMPARE(p.play(QString(), &stored), QString());
        QVERIFY(!stored);
        QCOMPARE(p.t.boxes.calls().size(), 1);
        QCOMPARE(p.t.boxes.calls().first().style, int(vbCritical));
    }

    // An answer longer than the word field is cut at a character boundary.
    void longAnswerIsCut()
    {
        Player p;
        p.play(QString(25, QChar(u'あ')));
        QCOMPARE(readBytes(p.path), record("たろうのしたいこと", QString(20, QChar(u'あ'))));
    }
};

QTEST_GUILESS_MAIN(TestAssociationGame)
#include "tst_association_game.moc"
