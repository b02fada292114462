#include "records/status_form.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "lang/word_file.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"
#include "sim/condition.h"

#include <QtMath>

namespace rivod {

namespace {

const char* const kAlcoholRanks[10] = {
    "1 酒好き",
    "2 かなりの酒好き",
    "3 ひまさえあれば飲んでいる",
    "4 キッチンドランカー",
    "5 いつでも酩酊状態",
    "6 泥酔状態",
    "7 意識不明はあたりまえ",
    "8 死ぬまでぐてんぐてん",
    "9 急逝＆慢性＆真性アルコール中毒",
    "10 幻のチキンドランカー",
};
const char* const kJunkRanks[10] = {
    "1 中毒初心者",
    "2 初期中毒症状",
    "3 幻惑幻視幻聴発生",
    "4 床から小人はあたりまえ",
    "5 痛覚感覚並行感覚麻痺",
    "6 誇大妄想分裂症状",
    "7 夢想状態兼Ｒ指定",
    "8 末期中毒症状",
    "9 廃人",
    "10 平和と拒絶",
};

QString rankOf(const char* const (&ranks)[10], qint32 value)
{
    return QString::fromUtf8(ranks[qBound(1, value, 10) - 1]);
}

// The pet's known words. A pet whose name cannot name a file knows none (nothing to open).
qint32 knownWords(Game& game)
{
    return petWordFilePath(game).isEmpty() ? 0 : mdlMain::OPENDAT1(game);
}

// Raises a title counter to at least value; a counter is never lowered.
void raiseTo(Int32& counter, qint32 value)
{
    if (counter < value)
        counter = value;
}

} // namespace

namespace statusform {

bool friendVisitAllowed(const PetRecord& r)
{
    // HP / MAXHP >= 0.3 compared in whole numbers: no division, and a MAXHP of 0 never passes.
    const qint64 hp = r.HP.value();
    const qint64 maxHp = r.MAXHP.value();
    return hp > 0 && maxHp > 0 && hp * 10 >= maxHp * 3 && r.CONDITION >= -3 && hp >= 30;
}

bool isFighter(const PetRecord& r)
{
    // The count of battles is tested first, so no battle fought never divides by zero; the
    // percentage is computed in 64 bits, so large counters do not overflow.
    if (r.BATTLE <= 30)
        return false;
    return qint64(r.BATTLEWIN.value()) * 100 / r.BATTLE.value() > 80;
}

QString versionText(float version)
{
    QString text = QString::number(double(version), 'f', 3);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

QString alcoholRank(qint32 value)
{
    return rankOf(kAlcoholRanks, value);
}

QString junkRank(qint32 value)
{
    return rankOf(kJunkRanks, value);
}

bool Form_Load(Game& game, StatusFormState& form)
{
    bool saved = false;
    trap(game, "frmStatus/Form_Load ", [&] {
        game.mainForm.visible = false;
        game.windows().mainFormChanged();
        mdlMain::ActiveMipoMain(game, false);
        mdlMain::ClampStatus(game.rec);
        // WriteProfile rewrites the checksum in the same write, so a crash while this window is
        // open leaves a save that still passes its test.
        if (!mdliniFile::WriteProfile(game))
            return;
        saved = true;
        if (!mdliniFile::GetUserProfile(game))
            return;
        writeStatusForm(game, form);
        visibleBtnHantei(game, form);
    });
    return saved;
}

void writeStatusForm(Game& game, StatusFormState& form)
{
    trap(game, "frmStatus/writeStatusForm ", [&] {
        const PetRecord& r = game.rec;
        auto num = [](qint32 v) { return QString::number(v); };
        form.filled = true;
        form.wordCount = knownWords(game);
        form.KAO_Pic = game.mainForm.Image1;
        form.petname = r.PetName;
        form.fldpettype = r.TYPE;
        form.hp = num(r.HP);
        form.mp = num(r.MP);
        form.maxhp = num(r.MAXHP);
        form.maxmp = num(r.MAXMP);
        form.power = num(r.POWER);
        form.defense = num(r.DEFENSE);
        form.speed = num(r.SPEED);
        form.luck = num(r.LUCK);
        form.modeltype = r.MODEL;
        form.condition = mdlChange::CONDITIONsNOTATION(r.CONDITION);
        form.happy = num(r.HAPPY);
        form.manpuku = num(r.MANPUKU);
        form.lastrecnum = num(form.wordCount) + QStringLiteral("コ");
        form.intel = num(Int32(form.wordCount) + r.BRAIN);
        // A birth time that is not a date leaves the age unknown instead of stopping the window.
        try {
            form.totalday = num(calendarDaysBetween(r.START, game.clock().now())) + QStringLiteral("日");
        } catch (const RuntimeError&) {
            form.totalday = QStringLiteral("?日");
        }
        form.ver = versionText(r.VER);
        form.uname = r.Name;
        form.sex = r.Sex;
        form.age = r.Age;
        form.utype = r.Type;
        form.mail = r.Mail;
        const Int16 points[8]
            = { r.OTAKU, r.SUKEBE, r.UTAGURIA, r.YANTYA, r.WILD, r.MAJIME, r.AMAENBOU, r.NAMAKEMONO };
        for (int i = 0; i < 8; ++i) {
            form.fldTYPE[i] = num(points[i]);
            form.scores[i] = points[i];
        }
        form.fldALCOHOLVisible = r.ALCOHOL > 0;
        if (form.fldALCOHOLVisible)
            form.aLco = alcoholRank(r.ALCOHOL);
        form.fldJUNKVisible = r.JUNK > 0;
        if (form.fldJUNKVisible)
            form.fld_junkRANK = junkRank(r.JUNK);
    });
}

void visibleBtnHantei(Game& game, StatusFormState& form)
{
    trap(game, "frmStatus/visibleBtnHantei ", [&] {
        form.select1btnEnabled = friendVisitAllowed(game.rec);
        DeadPetPage first;
        form.deadpetBtnEnabled
            = mdliniFile::GetDeadPet(game, 1, first) == 1 && first[2] != QStringLiteral("Error");
        form.Command2Enabled = form.wordCount >= 1;
    });
}

void TitleHantei(Game& game, qint32 wordCount)
{
    trap(game, "frmStatus/TitleHantei ", [&] {
        PetRecord& r = game.rec;
        auto& titles = r.Titles;
        // An unreadable birth time earns no long-life step; the other titles are still judged.
        qint32 days = -1;
        try {
            days = calendarDaysBetween(r.START, game.clock().now());
        } catch (const RuntimeError&) { }
        Int32& longLife = titles[8];
        if (days >= 30 && longLife < 1)
            longLife = 1;
        else if (days >= 50 && longLife < 2)
            longLife = 2;
        else if (days >= 60 && longLife < 3)
            longLife = 3;

        struct Step
        {
            qint32 below;
            qint32 words;
        };
        static const Step knowledge[] = { { 1, 50 }, { 2, 100 }, { 3, 200 }, { 4, 300 }, { 5, 500 },
            { 6, 700 }, { 7, 800 }, { 8, 1000 } };
        Int32& wise = titles[16];
        for (const Step& s : knowledge) {
            if (wise < s.below && wordCount >= s.words) {
                wise = s.below;
                break;
            }
        }

        // The title list adds one to this counter on every opening: here it only makes sure the
        // fighter holds it, never taking back what the list gave.
        if (isFighter(r))
            raiseTo(titles[17], 1);
    });
}

void mail_Change(Game& game, const QString& text)
{
    trap(game, "frmStatus/mail_Change ", [&] { game.rec.Mail = text; });
}

void fldRoyaltitle_Click(Game& game, qint32 wordCount)
{
    TitleHantei(game, wordCount);
    game.windows().showRoyalTitleWindow();
}

void Form_QueryUnload(Game& game)
{
    trap(game, "frmStatus/Form_QueryUnload ", [&] {
        mdlMain::ActiveMipoMain(game, true);
        game.windows().showMainForm();
    });
}

} // namespace statusform
} // namespace rivod
