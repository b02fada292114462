/*
 * Runs one step of an association game kept in the pet's word file. readAnswers scans the records
 * in order and sorts the words into rounds by their meaning tag, which is the owner's name plus a
 * round suffix; each round is capped at its size. LangSinriEvent then asks about the first round
 * that is not yet full. Each question is built from a pair of the previous round's answers, and
 * the owner's reply is appended under that round's tag. The sizes halve (16, 8, 4, 2), so each
 * pair from one round yields one answer of the next. Once every round and the true nature are
 * stored, the event only shows the result.
 */
#include "lang/association_game.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "lang/word_file.h"
#include "lang/word_learning.h"
#include "lang/word_meanings.h"
#include "record/ansi_text.h"

#include <QFileInfo>
#include <QStringList>

namespace rivod::mdlLang {

namespace {

// One round of the game: the category its answers are stored under and how many it holds.
struct Round
{
    const char* suffix; // after the owner's name
    // Cap on answers counted for the round; it also decides when the next round begins.
    qsizetype size;
};
const Round kWants { "のしたいこと", 16 };
const Round kFirst { "の連想１", 8 };
const Round kSecond { "の連想２", 4 };
const Round kThird { "の連想３", 2 };
const char* const kTrueNature = "の本性";

// The owner's answers so far, read from the word file in order.
struct Answers
{
    QStringList wants;
    QStringList first;
    QStringList second;
    QStringList third;
    QString trueNature;
};

// Records come through the else-if chain. A record whose round is already full is tested against
// the later categories, and when several records match the true nature, the last one wins.
Answers readAnswers(const QString& path, const QString& owner)
{
    Answers a;
    const OwnerMeaning wants(owner, QString::fromUtf8(kWants.suffix));
    const OwnerMeaning first(owner, QString::fromUtf8(kFirst.suffix));
    const OwnerMeaning second(owner, QString::fromUtf8(kSecond.suffix));
    const OwnerMeaning third(owner, QString::fromUtf8(kThird.suffix));
    const OwnerMeaning trueNature(owner, QString::fromUtf8(kTrueNature));
    WordFileReader file(path);
    const qint64 count = file.count();
    // Records are numbered from 1 to count.
    for (qint64 n = 1; n <= count; ++n) {
        const WordRecord w = file.record(n);
        if (wants.foundIn(w.meaning) && a.wants.size() < kWants.size)
            a.wants << w.word;
        else if (first.foundIn(w.meaning) && a.first.size() < kFirst.size)
            a.first << w.word;
        else if (second.foundIn(w.meaning) && a.second.size() < kSecond.size)
            a.second << w.word;
        else if (third.foundIn(w.meaning) && a.third.size() < kThird.size)
            a.third << w.word;
        else if (trueNature.foundIn(w.meaning))
            a.trueNature = w.word;
    }
    return a;
}

// The k-th pair is words 2k and 2k+1. For example, with three answers in the first round the next
// question uses wants[6] and wants[7]. The opening quote is included here, and the caller appends
// the closing one.
QString pairOf(const QStringList& words, qsizetype k, const char* between)
{
    return QStringLiteral("ねぇ、『") + words.at(2 * k) + QString::fromUtf8(between) + words.at(2 * k + 1);
}

} // namespace

bool LangSinriEvent(Game& game)
{
    bool result = false;
    trap(game, "mdlLang/LangSinriEvent ", [&] {
        PetRecord& r = game.rec;
        const QString& owner = r.Name;
        // EventDone is set before any early return, so the event counts as done even when nothing
        // is asked.
        r.EventDone = true;
        // The game appends words like a lesson does, and stops where lessons stop.
        const qint32 count = mdlMain::OPENDAT1(game);
        const QString path = petWordFilePath(game);
        // A file that could not be opened has been reported; the owner is not asked in vain.
        if (count > kLessonWordLimit || path.isEmpty() || !QFileInfo(path).isFile())
            return;
        const Answers a = readAnswers(path, owner);

        QString question;
        const char* suffix = nullptr;
        if (a.wants.size() < kWants.size) {
            question = QStringLiteral("ねぇ、 ") + owner + QStringLiteral("、なにしたい 気分？");
            suffix = kWants.suffix;
        } else if (a.first.size() < kFirst.size) {
            question = pairOf(a.wants, a.first.size(), "』と『") + QStringLiteral("』から、なにおもいつく？");
            suffix = kFirst.suffix;
        } else if (a.second.size() < kSecond.size) {
            question
                = pairOf(a.first, a.second.size(), "』と『") + QStringLiteral("』といえばさ、なにかな？");
            suffix = kSecond.suffix;
        } else if (a.third.size() < kThird.size) {
            question
                = pairOf(a.second, a.third.size(), "』と『") + QStringLiteral("』から何を思い浮かんだ？");
            suffix = kThird.suffix;
        } else if (a.trueNature.isEmpty()) {
            // Reached only when the third round is full, so entries 0 and 1 both exist.
            question = QStringLiteral("ねぇ、『") + a.third.at(0) + QStringLiteral("』と『") + a.third.at(1)
                + QStringLiteral("』のふたつの言葉から・・・。思い浮かぶものは？");
            suffix = kTrueNature;
        } else {
            r.LastAnswer = game.boxes().msgBox(QStringLiteral("『") + a.trueNature + QStringLiteral("』『")
                + a.third.at(0) + QStringLiteral("』『") + a.third.at(1) + QStringLiteral("』・・・。\r\n")
                + owner + QStringLiteral("の本性って、この言葉が象徴してるよね・・・。"));
            return;
        }

        const QString answer = game.boxes().inputBox(question, r.PetName + QStringLiteral(" の しつもん"));
        // A blank answer costs 30 HAPPY, stores nothing and leaves the result false.
        if (trimBlanks(answer).isEmpty()) {
            r.LastAnswer = game.boxes().msgBox(QStringLiteral("そっか…。わしにはおしえてくれんのか。"));
            r.HAPPY -= 30;
            return;
        }
        r.LastAnswer = game.boxes().msgBox(QStringLiteral("ＯＫ！ メモメモ。"));
        // The answer is filed under the current round's tag, which readAnswers will count on the
        // next run; a failed append is passed to raiseError(75) inside the trap.
        if (!appendWord(path, { OwnerMeaning(owner, QString::fromUtf8(suffix)).stored(), answer }))
            raiseError(75);
        result = true;
    });
    return result;
}

} // namespace rivod::mdlLang
