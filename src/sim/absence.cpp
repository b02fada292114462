/*
 * Replays the time the owner was away when the game starts. Event_TimeSepareat counts wall-clock
 * hour boundaries between the last save time and now, then picks one of four cases. A clock set
 * back goes to TimeStateEvent1 and the same hour gives a small happiness bonus. Up to 288 hours
 * are replayed hour by hour in TimeStateEvent0, and a longer absence is judged by whole days in
 * TimeStateEvent2. Each handler returns true only when its body ran to its end inside trap.
 */
#include "sim/absence.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "record/date_text.h"
#include "sim/activity_effects.h"
#include "sim/condition.h"
#include "sim/life_events.h"
#include "sim/per_tick_checks.h"

#include <QDateTime>

#include <cstdlib>

namespace rivod {

// These are boundaries, not elapsed hours: 10:59 to 11:01 counts 1, 10:01 to 10:59 counts 0, and
// 23:30 to 01:10 the next day gives 24 + 1 - 23 = 2.
qint32 hourBoundariesBetween(const QDateTime& from, const QDateTime& to)
{
    // Counted on the wall clock, as the save file writes its times.
    const qint64 days = from.date().daysTo(to.date());
    return static_cast<qint32>(days * 24 + to.time().hour() - from.time().hour());
}

namespace mdlEvent {

namespace {

constexpr int kTitleTimeTravel = 21;
constexpr qint32 kLongestReplayHours = 288;

// The last save time as the save file holds it; a time that does not read as one is a type
// mismatch, as for any other unreadable date.
QDateTime lastSaveTime(const Game& game)
{
    return dateTextOrRaise(game.rec.LASTTIME);
}

// Now to the second, as the save file would write it.
QDateTime nowToTheSecond(const Game& game)
{
    const QDateTime now = game.clock().now();
    // Dropping the milliseconds makes now compare like a time read back from the save file.
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

} // namespace

bool Event_TimeSepareat(Game& game, Int16& activity)
{
    bool result = false;
    trap(game, "mdlEvent/Event_TimeSepareat ", [&] {
        PetRecord& r = game.rec;
        Int32 hours = hourBoundariesBetween(lastSaveTime(game), nowToTheSecond(game));
        // Negative means now lies in an earlier hour than the last save, so the clock was set
        // back.
        if (hours < 0) {
            result = TimeStateEvent1(game, hours);
        } else if (hours == 0) {
            r.ImageNo = 9;
            r.MessageText = QStringLiteral("こんなに直ぐに逢いに来てくれるなんて、うれしいにょ。");
            r.HAPPY += 3;
            result = true;
        } else if (hours <= kLongestReplayHours) {
            result = TimeStateEvent0(game, activity, hours);
        } else {
            result = TimeStateEvent2(game, hours);
        }
    });
    return result;
}

bool TimeStateEvent0(Game& game, Int16& activity, Int32& hours)
{
    bool result = false;
    trap(game, "mdlEvent/TimeStateEvent0 ", [&] {
        PetRecord& r = game.rec;
        // A dead pet, a failed step or Event_JikoShi returning true ends the call with result
        // still false. A life event only breaks the loop, so the daily part below still runs.
        for (qint32 hour = 1; hour <= hours; ++hour) {
            if (r.HP <= 0)
                return;
            if (r.EventDone) {
                // A life event ends the replay; the owner has been busy enough for one start.
                r.EventDone = false;
                break;
            }
            if (!Event_Junk(game))
                return;
            if (Event_JikoShi(game))
                return;
            if (!mdlChange::plusSTATUSpar(game, activity))
                return;
            if (!mdlChange::CONDITIONsCONTOROL(game))
                return;
            if (r.JUNK >= 1)
                r.JUNKCOUNT += 2;
            r.HAPPY -= 2;
        }
        // hours is a reference, so the caller also sees it cut to whole days: 100 hours becomes 4.
        // The days count the whole absence, even when a life event stopped the replay early.
        hours = hours / 24;
        const qint32 days = hours;
        if (days >= 1 && r.ALCOHOL > 2) {
            r.ImageNo = 6;
            r.ALCOHOL += 1;
        }
        // Starving days cut a living pet's HP; a pet that died in the last replayed hour stays dead.
        if (days >= 5 && days <= 12 && r.HP > 0) {
            r.ImageNo = 18;
            // After 7 days, an HP of 700 becomes 700 / 70 + 5 = 15.
            r.HP = r.HP / (days * 10) + 5;
            r.MANPUKU = 0;
            r.LastAnswer = game.boxes().msgBox(r.PetName + QStringLiteral("は まさに餓死寸前です。"));
        }
        mdlMain::ClampStatus(r);
        result = true;
    });
    return result;
}

bool TimeStateEvent1(Game& game, Int32& hours)
{
    bool result = false;
    trap(game, "mdlEvent/TimeStateEvent1 ", [&] {
        PetRecord& r = game.rec;
        r.DeadType = QStringLiteral("浦島太郎の煙");
        r.Type = QStringLiteral("乙姫っぽい亀");
        r.LastAnswer = game.boxes().msgBox(QStringLiteral("時の煙が ") + r.PetName + QStringLiteral("を襲う！！"),
                                           vbOKOnly + vbExclamation);
        // One pass per hour set back, with the absolute value taken in 64 bits. Three hours back
        // costs 3 MAXHP and 24 MAXMP, and HP and MP are refilled to the lowered maximums.
        const qint64 setBack = std::llabs(static_cast<qint64>(hours.value()));
        for (qint64 i = 0; i < setBack; ++i) {
            r.MAXHP -= 1;
            r.MAXMP -= 8;
            r.HP = r.MAXHP;
            r.MP = r.MAXMP;
            r.DEFENSE -= 1;
            r.BRAIN -= 2;
            r.SPEED -= 5;
            r.POWER -= 3;
            r.LUCK += 1;
        }
        r.ImageNo = 18;
        // The time-travel title counter rises by one for each set-back, whatever its size.
        r.Titles[kTitleTimeTravel] += 1;
        mdlMain::ClampStatus(r);
        result = true;
    });
    return result;
}

bool TimeStateEvent2(Game& game, Int32& hours)
{
    bool result = false;
    trap(game, "mdlEvent/TimeStateEvent2 ", [&] {
        PetRecord& r = game.rec;
        // Only more than 288 hours reach here, so days is at least 12: 12 days change nothing, 13
        // to 15 send the pet away, and 16 or more kill it.
        const qint32 days = hours / 24;
        if (days >= 16) {
            r.ImageNo = 8;
            r.HP = 0;
            r.LastAnswer = game.boxes().msgBox(r.PetName + QStringLiteral("は孤独死したようです…。"),
                                               vbOKOnly + vbInformation);
            r.DeadType = QStringLiteral("孤独死");
            r.Type = QStringLiteral("ザ・無責任");
        } else if (days >= 13) {
            r.ImageNo = 13;
            r.LastAnswer = game.boxes().msgBox(
                r.PetName + QStringLiteral("は寂しさと飢えに耐え切れず、二度と帰ってこない旅にでました。"),
                vbOKOnly + vbInformation);
            r.HP = 0;
            r.DeadType = QStringLiteral("行方不明");
            r.Type = QStringLiteral("飼い主失格");
        }
        // True even when 12 days leave the record unchanged.
        result = true;
    });
    return result;
}

} // namespace mdlEvent
} // namespace rivod
