/*
 * Applies one periodic step of the pet's current activity to its record. plusSTATUSpar looks up
 * the activity's row in kActivitySteps, sets the line to show, runs that activity's plusTYPE
 * function and sets the picture. Each plusTYPE function starts with beginStep. beginStep shifts
 * the eight personality points by a kCircleShift row and raises the activity's own step counter.
 * The new count then decides which stats grow, which words or events fire and which title counters
 * rise. Event_KinNiku can run plusTYPEw in the middle of a training step.
 */
#include "sim/activity_effects.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "lang/association_game.h"
#include "lang/word_learning.h"
#include "sim/life_events.h"
#include "core/owner_dialog.h"

namespace rivod {

// The pointers point into r and stay valid only while that record lives. The order must match the
// column order of kCircleShift, so reordering one breaks the other.
std::array<Int16*, 8> personalityCircle(PetRecord& r)
{
    return {&r.OTAKU, &r.SUKEBE, &r.UTAGURIA, &r.YANTYA, &r.WILD, &r.MAJIME, &r.AMAENBOU, &r.NAMAKEMONO};
}

namespace mdlChange {

namespace {

// How one step of each activity moves the personality points around the circle: its own
// trait rises fastest, the opposite one falls fastest. Rows are activity codes 1..8, columns
// the circle OTAKU .. NAMAKEMONO.
constexpr std::array<std::array<qint16, 8>, 8> kCircleShift = {{
    {+2, +1, 0, -1, -2, -1, 0, +1}, // toys
    {+1, +2, +1, 0, -1, -2, -1, 0}, // drug
    {0, +1, +2, +1, 0, -1, -2, -1}, // poison
    {-1, 0, +1, +2, +1, 0, -1, -2}, // leave alone
    {-2, -1, 0, +1, +2, +1, 0, -1}, // train
    {-1, -2, -1, 0, +1, +2, +1, 0}, // study
    {0, -1, -2, -1, 0, +1, +2, +1}, // pamper
    {+1, 0, -1, -2, -1, 0, +1, +2}, // rest
}};

// Title counters the steps award (indexes of Titles).
enum TitleIndex : int {
    // These values index r.Titles. The steps that cap their trait at 100 add one per step at the
    // cap; the others just set the entry to 1.
    TitleOtaku = 0,
    TitleUtagai = 1,
    TitleSukebe = 2,
    TitleMajime = 3,
    TitleNamake = 4,
    TitleAmaenbo = 5,
    TitleYantya = 6,
    TitleWildFunky = 7,
};

// What every step does first: move the points on the circle, count itself, choose its picture.
// Returns the count after the increment.
qint32 beginStep(Game& game, int code, Int32& counter, qint16 image)
{
    PetRecord& r = game.rec;
    const auto points = personalityCircle(r);
    // The row is code - 1, so code must lie in 1..8. Every row sums to zero, so a step moves
    // points between traits without changing their total. For example, a toys step gives OTAKU +2,
    // SUKEBE and NAMAKEMONO +1, and the opposite trait, WILD, -2.
    const auto& row = kCircleShift[code - 1];
    for (std::size_t i = 0; i < points.size(); ++i)
        *points[i] += row[i];
    counter += 1;
    // This is only a default picture; plusSTATUSpar later writes its own table picture over it.
    r.ImageNo = image;
    return counter;
}

qint32 draw(Game& game, qint32 lo, qint32 hi)
{
    return mdlMain::RandomBetween(game, lo, hi);
}

// The periodic step of each activity code: the line shown before the step, the step, and the
// picture shown after it.
struct ActivityStep
{
    const char* head;    // text before the pet's name
    bool namesPet;       // the line contains the pet's name
    const char* tail;    // text after the pet's name
    void (*step)(Game&);
    qint16 image;
};

// Each row sits at index activity - 1. Each image matches the one its step passes to beginStep,
// except drug (16 here, 2 in the step), so plusSTATUSpar's value wins there.
const std::array<ActivityStep, 8> kActivitySteps = {{
    {"", true, "は、遊戯をはじめました。", plusTYPEo, 14},
    {"", true, "に薬を飲ませました。", plusTYPEs, 16},
    {"", true, "に一服盛りました。少し疑っています。", plusTYPEu, 5},
    {"", true, "は好き気ままにしているようです。", plusTYPEy, 13},
    {"", true, "は気持ちよさそうに泳ぎはじめました。", plusTYPEw, 11},
    {"勉強しようとはしています。成果があがるかどうかは別の話。", false, "", plusTYPEm, 12},
    {"甘やかされて ", true, "は成長中です。", plusTYPEa, 9},
    {"だらぁ～…。", false, "", plusTYPEn, 10},
}};

} // namespace

bool plusSTATUSpar(Game& game, Int16& activity)
{
    bool result = false;
    // result becomes true only when the lambda runs to its end, so a trapped error returns false.
    trap(game, "mdlChange/plusSTATUSpar ", [&] {
        PetRecord& r = game.rec;
        // The step runs between ActiveMipoMain(game, false) and ActiveMipoMain(game, true). A code
        // outside 1..8 goes straight to ClampStatus.
        mdlMain::ActiveMipoMain(game, false);
        if (activity >= 1 && activity <= 8) {
            const ActivityStep& a = kActivitySteps[activity - 1];
            // The line is set before the step, so any MessageText the step writes replaces it.
            r.MessageText = QString::fromUtf8(a.head) + (a.namesPet ? r.PetName : QString()) + QString::fromUtf8(a.tail);
            a.step(game);
            // This is set after the step, so it also replaces the 15 that plusTYPEs shows for its
            // event.
            r.ImageNo = a.image;
        }
        mdlMain::ClampStatus(r);
        mdlMain::ActiveMipoMain(game, true);
        result = true;
    });
    return result;
}

void plusTYPEo(Game& game)
{
    trap(game, "mdlChange/plusTYPEo ", [&] {
        PetRecord& r = game.rec;
        const qint32 count = beginStep(game, ActivityToys, r.TYPEo, 14);
        r.MANPUKU -= 2;
        if (count % 10 == 0)
            r.MAXMP += draw(game, 5, 15);
        if (count % 9 == 0)
            r.BRAIN += draw(game, 0, 4);
        // A multiple of 4 wins over a multiple of 10: count 20 learns a word, while counts 10 and
        // 30 run LangSinriEvent instead.
        if (count % 4 == 0) {
            mdlLang::InPutNewWord(game);
        } else if (count % 10 == 0) {
            // A failed LangSinriEvent ends the step early and skips the title check.
            if (!mdlLang::LangSinriEvent(game))
                return;
        }
        if (r.OTAKU >= 100)
            r.Titles[TitleOtaku] = 1;
    });
}

void plusTYPEs(Game& game)
{
    trap(game, "mdlChange/plusTYPEs ", [&] {
        PetRecord& r = game.rec;
        beginStep(game, ActivityDrug, r.TYPEs, 2);
        // In the overdose branch HP is clamped and the function returns, so that step neither runs
        // the interrogation nor awards the title.
        if (r.HP > r.MAXHP) {
            askOwner(game, QStringLiteral("薬の飲み過ぎで") + r.PetName + QStringLiteral("は鼻血をたらしています。"));
            r.HP = r.MAXHP;
            return;
        }
        // EventDone blocks the interrogation once any event has run. Event_SexHara sets it only
        // when it actually asks a question.
        if (r.SUKEBE >= 70 && !r.EventDone) {
            r.ImageNo = 15;
            if (!mdlEvent::Event_SexHara(game))
                return;
        }
        if (r.SUKEBE >= 100)
            r.Titles[TitleSukebe] = 1;
    });
}

void plusTYPEu(Game& game)
{
    trap(game, "mdlChange/plusTYPEu ", [&] {
        PetRecord& r = game.rec;
        beginStep(game, ActivityPoison, r.TYPEu, 5);
        // On death by poison HP is floored at 0, and the step still goes on to the suspicion and
        // title checks.
        if (r.HP < 0) {
            askOwner(game, r.Name + QStringLiteral("、あなたはやりすぎです。"));
            askOwner(game, r.PetName + QStringLiteral("は毒を盛られたとも気づかないまま他界しました。"));
            r.DeadType = QStringLiteral("毒殺");
            r.Type = QStringLiteral("毒殺犯人");
            r.HP = 0;
        }
        if (r.UTAGURIA > 70) {
            r.MessageText = r.PetName + QStringLiteral("は疑い深くなっています。");
            r.ImageNo = 16;
        }
        if (r.UTAGURIA >= 100)
            r.Titles[TitleUtagai] = 1;
    });
}

void plusTYPEy(Game& game)
{
    trap(game, "mdlChange/plusTYPEy ", [&] {
        PetRecord& r = game.rec;
        const qint32 count = beginStep(game, ActivityLeaveAlone, r.TYPEy, 13);
        r.MANPUKU -= 2;
        // Each stat has its own period: count 90 raises MAXHP and POWER, 99 raises POWER and
        // DEFENSE, and 132 raises DEFENSE and SPEED.
        if (count % 10 == 0)
            r.MAXHP += draw(game, 5, 15);
        if (count % 9 == 0)
            r.POWER += draw(game, 0, 4);
        if (count % 11 == 0)
            r.DEFENSE += draw(game, 0, 4);
        if (count % 12 == 0)
            r.SPEED += draw(game, 0, 4);
        if (r.YANTYA >= 70 && !r.EventDone) {
            r.MessageText = r.PetName + QStringLiteral("はやんちゃ盛りです。");
            r.ImageNo = 7;
            // Its result is ignored; the step goes on to the title check either way.
            mdlEvent::Event_ItaZura(game);
        }
        if (r.YANTYA >= 100)
            r.Titles[TitleYantya] = 1;
    });
}

void plusTYPEw(Game& game)
{
    trap(game, "mdlChange/plusTYPEw ", [&] {
        PetRecord& r = game.rec;
        const qint32 count = beginStep(game, ActivityTrain, r.TYPEw, 11);
        r.MANPUKU -= 4;
        // Every second step costs up to 2 HP and sobers the pet by one level. Reaching 0 gets its
        // own message.
        if (count % 2 == 0) {
            r.MAXHP += draw(game, 0, 2);
            r.HP -= draw(game, 0, 2);
            if (r.ALCOHOL > 0) {
                r.MessageText = QStringLiteral("汗と一緒に体のアルコールもぬけてくる！");
                r.ALCOHOL -= 1;
                if (r.ALCOHOL == 0)
                    askOwner(game, QStringLiteral("スポーツに励んだ結果 ") + r.PetName +
                                  QStringLiteral("の体からすっかり酒が抜けた！"));
            }
        }
        if (count % 5 == 0) {
            r.POWER += draw(game, 0, 2);
            r.DEFENSE += draw(game, 0, 2);
            r.SPEED += draw(game, 0, 2);
            static const char* const kTrainingLines[3] = {
                "筋肉こそすべて。まさにそんな感じです。",
                "鍛えた体が健全な成長を助けます。",
                "目指せ健康優良児！ スポーツ？ 輝く白い歯！ 歯…！？",
            };
            // The drawn value indexes kTrainingLines directly, so the draw bounds must stay 0..2.
            r.MessageText = QString::fromUtf8(kTrainingLines[draw(game, 0, 2)]);
        }
        // On a quick answer Event_KinNiku calls plusTYPEw again, so one step can count twice and
        // start a nested check.
        if (draw(game, 0, 6) == 0)
            mdlEvent::Event_KinNiku(game);
        if (r.WILD >= 100)
            r.Titles[TitleWildFunky] = 1;
    });
}

void plusTYPEm(Game& game)
{
    trap(game, "mdlChange/plusTYPEm ", [&] {
        PetRecord& r = game.rec;
        const qint32 count = beginStep(game, ActivityStudy, r.TYPEm, 12);
        r.MANPUKU -= 1;
        if (count % 2 == 0) {
            r.MAXMP += draw(game, 0, 2);
            r.HP -= draw(game, 0, 2);
        }
        if (count % 5 == 0) {
            r.BRAIN += draw(game, 0, 2);
            r.MessageText = QStringLiteral("すこしづつ賢くなっているようです。");
        }
        // At the cap MAJIME is pinned to 100, and the title counter grows by one on every further
        // study step.
        if (r.MAJIME >= 100) {
            r.MAJIME = 100;
            r.Titles[TitleMajime] += 1;
        }
        // This is drawn on every step: 3, 6, 9 and 12 bring a new word, 7 brings a LangSinriEvent,
        // and any other value does nothing.
        const qint32 lesson = draw(game, 1, 13);
        if (lesson % 3 == 0)
            mdlLang::InPutNewWord(game);
        else if (lesson == 7)
            mdlLang::LangSinriEvent(game);
    });
}

void plusTYPEa(Game& game)
{
    trap(game, "mdlChange/plusTYPEa ", [&] {
        PetRecord& r = game.rec;
        const qint32 count = beginStep(game, ActivityPamper, r.TYPEa, 9);
        // Odd counts give 5 per drawn point and cost fullness; even counts give 3 per point at no
        // cost. Every fifth count then replaces the line with the luck message.
        if (count % 2 != 0) {
            r.HAPPY += 5 * draw(game, 0, 2);
            r.MANPUKU -= 1;
            r.MessageText = r.Name + QStringLiteral("にかまってもらって嬉しそうです。");
        } else {
            r.HAPPY += 3 * draw(game, 0, 2);
            r.MessageText = QStringLiteral("甘やかされています。");
        }
        if (count % 5 == 0) {
            r.LUCK += draw(game, 0, 2);
            r.MessageText = QStringLiteral("そして何故か運が向いてきました。");
        }
        if (r.AMAENBOU >= 100) {
            r.AMAENBOU = 100;
            r.Titles[TitleAmaenbo] += 1;
        }
    });
}

void plusTYPEn(Game& game)
{
    trap(game, "mdlChange/plusTYPEn ", [&] {
        PetRecord& r = game.rec;
        beginStep(game, ActivityRest, r.TYPEn, 10);
        // The draw is taken whether or not the pet drinks.
        const bool reachesForDrink = draw(game, 0, 2) == 0;
        if (reachesForDrink && r.ALCOHOL > 0) {
            r.MessageText = QStringLiteral("ゆっくりしていると、ついつい酒に手が伸びる…。");
            r.ALCOHOL += 1;
        }
        r.MANPUKU -= 1;
        // Only a condition of 1 or below gets a point back, so resting never pushes it past 2.
        if (r.CONDITION <= 1)
            r.CONDITION += 1;
        // Recovery runs while either HP or MP is short. MP gets five times the drawn amount.
        if (r.HP < r.MAXHP || r.MP < r.MAXMP) {
            r.MessageText = QStringLiteral("少しづつ元気を取り戻してきているようです。");
            r.HP += draw(game, 0, 5);
            r.MP += 5 * draw(game, 0, 5);
        } else {
            r.MessageText = QStringLiteral("今の") + r.PetName + QStringLiteral("に比べたら3000年前のミイラでさえ働き者にみえます。");
        }
        if (r.NAMAKEMONO >= 100) {
            r.NAMAKEMONO = 100;
            r.Titles[TitleNamake] += 1;
        }
    });
}

} // namespace mdlChange
} // namespace rivod
