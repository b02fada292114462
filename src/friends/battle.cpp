/*
 * Runs the battle window's rules. Battle_INI copies and clamps the opponent into BattleFormState;
 * then each Timer1 tick calls BtHantei, which either reports a result set on the previous step or
 * runs one DoBattle step. DoBattle refreshes the bars through print_BT_Status, lets a badly hurt
 * side flee, and otherwise runs an exchange of blows (Battle1 through AttackU or AttackF) or, 3
 * times in 16, a word duel (Battle2) read from both pets' word files. The log is trimmed by
 * RemoveLine, pictures and repaints go through BattleView, and stepRunning and closing keep a tick
 * arriving during a duel pause from starting a second step.
 */
#include "friends/battle.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/pet_images.h"
#include "core/utilities.h"
#include "friends/foreign_word_file.h"
#include "lang/word_file.h"
#include "core/owner_dialog.h"

#include <cmath>

namespace rivod::battleform {

namespace {

// Each side of a word duel reads at most this many matching words from its file.
constexpr int kWordsPerSide = 300;
// Pause between duel lines, in milliseconds before the view's speed scaling.
constexpr int kDuelPauseMs = 970;
// The interval used for the heading item and for any unknown combo text.
constexpr int kDefaultInterval = 1900;

struct Duel
{
    const char* name;
    const char* category;
};
// Indexed by the duel number 0..2 drawn in DoBattle; each pairs the name shown in the log with the
// text a word's meaning must contain to be used in that duel.
const Duel kDuels[] = {{"悪口合戦", "悪口"}, {"呪詛戦", "呪いの言葉"}, {"お説教", "お叱りの言葉"}};

struct SpeedItem
{
    const char* text;
    int interval;
};
// The first item is the combo's heading and uses the default interval; speedInterval matches items
// by exact text.
const SpeedItem kSpeeds[] = {{"戦闘スピード", kDefaultInterval}, {"むっちゃハヤッ", 100}, {"速い", 800},
                             {"ふつう", 1900},                 {"遅い", 2800},     {"タニシの歩み", 4200}};

qint64 bounded(qint64 value, qint64 low, qint64 high)
{
    // Clamps value into low..high inclusive.
    return value < low ? low : (value > high ? high : value);
}

// The opponent's numbers forced into the ranges the pet's own are kept in, in the same order.
void clampOpponent(BattleFormState& f)
{
    f.fPOWER = bounded(f.fPOWER, 0, 100);
    f.fDEFENSE = bounded(f.fDEFENSE, 0, 100);
    f.fSPEED = bounded(f.fSPEED, 0, 100);
    f.fMAXHP = qMin<qint64>(f.fMAXHP, 1000);
    f.fMAXMP = qMin<qint64>(f.fMAXMP, 1000);
    // HP is capped against the maximum before a maximum below 1 becomes 30, so fMAXHP 0 with fHP
    // 50 ends as fHP 0 and fMAXHP 30.
    f.fHP = qMin(f.fHP, f.fMAXHP);
    f.fMP = qMin(f.fMP, f.fMAXMP);
    // A maximum below 1 would leave nothing to divide by.
    if (f.fMAXHP < 1)
        f.fMAXHP = 30;
    if (f.fMAXMP < 1)
        f.fMAXMP = 30;
    // Negative HP or MP is raised to 0 last, after the caps.
    f.fHP = qMax<qint64>(f.fHP, 0);
    f.fMP = qMax<qint64>(f.fMP, 0);
}

BattleBar bar(qint64 value, qint64 maximum, int fullWidth)
{
    BattleBar b;
    // Example: value 45, maximum 60, fullWidth 150 gives 112.5, which rounds half-even to 112; a
    // value or maximum below 1 gives an empty fill.
    b.width = value < 1 || maximum < 1 ? 0 : static_cast<int>(roundHalfEven(double(value) / double(maximum) * fullWidth));
    b.label = QString::number(value);
    return b;
}

void log(Game& game, BattleFormState& form, const QString& line)
{
    // With List1 at four lines, one is dropped and one added, so the list stays at four.
    RemoveLine(game, form);
    form.List1.append(line);
}

// The words of a word file whose meaning contains the category, in file order, at most 300.
QStringList wordsOf(ForeignWordFile& file, const QString& category)
{
    QStringList words;
    QByteArray record;
    // Reading stops at 300 words or the file's end; records whose meaning lacks the category are
    // skipped.
    while (words.size() < kWordsPerSide && file.next(record))
        if (recordMeaning(record).contains(category))
            words.append(recordWord(record));
    return words;
}

QStringList picks(Game& game, const QStringList& list)
{
    QStringList chosen;
    for (int i = 0; i < 3; ++i)
        chosen.append(list.value(mdlMain::RandomBetween(game, 1, static_cast<qint32>(list.size())) - 1));
    return chosen;
}

} // namespace

QStringList speedItems()
{
    QStringList items;
    for (const SpeedItem& s : kSpeeds)
        items.append(QString::fromUtf8(s.text));
    return items;
}

int speedInterval(const QString& comboText)
{
    // Returns the interval of the first item whose text equals comboText exactly.
    for (const SpeedItem& s : kSpeeds)
        if (comboText == QString::fromUtf8(s.text))
            return s.interval;
    return kDefaultInterval;
}

qint64 roundHalfEven(double value)
{
    // Works from the floor: 3.5 has low 3 and rest 0.5, and 3 is odd, so the result is 4; -2.5 has
    // low -3, which is odd, so the result is -2.
    const double low = std::floor(value);
    const double rest = value - low;
    qint64 result = static_cast<qint64>(low);
    if (rest > 0.5 || (rest == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

bool Battle_INI(Game& game, BattleFormState& form, const BattleSetup& setup, BattleView& view)
{
    bool started = false;
    trap(game, "frmBattle/Battle_INI ", [&] {
        PetRecord& r = game.rec;
        // A pet that died in battle waits for its funeral; it fights no more.
        if (r.HP < 1)
            return;
        form.win = false;
        form.lose = false;
        // Selects the heading, which maps to the default 1900 ms interval.
        form.Combo1Text = speedItems().first();

        form.fName = setup.petname;
        form.fMAXHP = setup.maxhp;
        form.fHP = setup.hp;
        form.fMAXMP = setup.maxmp;
        form.fMP = setup.mp;
        form.fDEFENSE = setup.defense;
        form.fPOWER = setup.power;
        form.fSPEED = setup.speed;
        form.friendWordCount = setup.fLsRec;
        // Kept in 0..4, so the factor 5 - compatibility used by both attacks lies in 1..5.
        form.compatibility = static_cast<qint32>(bounded(setup.lngNigate, 0, 4));
        form.friendWordPath = setup.strDatpass;
        // A maximum below 1 becomes 30 before anything is measured against it.
        if (form.fMAXMP < 1)
            form.fMAXMP = 30;
        if (form.fMAXHP < 1)
            form.fMAXHP = 30;
        // Because the maxima were already raised to 30, a setup with maxhp 0 and hp 20 keeps fHP
        // 20 here instead of being cut to 0.
        clampOpponent(form);

        // An opponent without HP is revived at full HP after two messages, so the battle never
        // starts already won.
        if (form.fHP < 1) {
            askOwner(game, QStringLiteral("というか、相手は死体です。"));
            askOwner(game, form.fName + QStringLiteral("はゾンビとしてこんにちわっ！"));
            form.fHP = form.fMAXHP;
        }

        // The battle is counted as soon as this point is reached, even if the status refresh below
        // returns false.
        r.BATTLE += 1;
        form.Command1Visible = false;
        form.u_p_name = r.PetName;
        form.f_P_name = form.fName;
        // When print_BT_Status returns false, started stays false and no picture is shown.
        if (!print_BT_Status(game, form))
            return;
        mdlEventrakuda::Select_Fpet_IMG(game, setup.fPetModel, form.friendKindCode);
        view.friendPicture(0);
        view.ownPicture(0);
        view.changed();
        askOwner(game, QStringLiteral("れっつ ばとる！！！"));
        form.Command1Visible = true;
        form.Timer1 = true;
        form.KaoImg_Timer = true;
        // The own pet strikes first unless the opponent is strictly faster; equal speed gives the
        // own pet the first turn.
        form.turn = !(form.fSPEED > r.SPEED);
        started = true;
    });
    return started;
}

bool Timer1_Timer(Game& game, BattleFormState& form, BattleView& view)
{
    // A tick inside a word duel's pause, or after the window began to close, is dropped.
    if (form.stepRunning || form.closing || !form.Timer1)
        return false;
    // Set around the whole step, including Battle2's pauses, so ticks delivered by the pause's
    // event loop return at once.
    form.stepRunning = true;
    bool unload = false;
    trap(game, "frmBattle/Timer1_Timer ", [&] {
        // Read from the combo on each tick, so a speed change takes effect from the next step.
        form.Timer1Interval = speedInterval(form.Combo1Text);
        unload = BtHantei(game, form, view);
    });
    form.stepRunning = false;
    return unload;
}

bool BtHantei(Game& game, BattleFormState& form, BattleView& view)
{
    bool unload = false;
    trap(game, "frmBattle/BtHantei ", [&] {
        PetRecord& r = game.rec;
        // A result set during the previous step is reported on the following tick, which stops
        // Timer1 and asks the window to unload.
        if (form.win || form.lose) {
            form.Timer1 = false;
            view.changed();
            if (form.win) {
                askOwner(game, r.PetName + QStringLiteral("が勝ちました"));
                r.BATTLEWIN += 1;
            } else {
                askOwner(game, r.PetName + QStringLiteral("は負けてしまいました"));
            }
            // The death cause is recorded here; closedMidBattle records the same when the window
            // is closed early.
            if (r.HP < 1)
                r.DeadType = QStringLiteral("戦闘中に死亡");
            unload = true;
            return;
        }
        // Trims the log before the step so the step's own lines fit.
        RemoveLine(game, form);
        DoBattle(game, form, view);
        view.changed();
    });
    return unload;
}

bool DoBattle(Game& game, BattleFormState& form, BattleView& view)
{
    return trap(game, "frmBattle/DoBattle ", [&] {
        PetRecord& r = game.rec;
        if (!print_BT_Status(game, form))
            return;
        view.changed();
        // One divisor d in 5..30 sets the flee threshold for both sides this step. Example: MAXHP
        // 100 with d 20 gives 5, so the own pet flees with 4 HP or less.
        const qint32 d = mdlMain::RandomBetween(game, 5, 30);
        if (r.HP < roundHalfEven(double(r.MAXHP) / d)) {
            form.lose = true;
            view.ownPicture(1);
            askOwner(game, QStringLiteral("こんなところで しぬるわけにはいかにゃいのだ！"));
            askOwner(game, r.PetName + QStringLiteral("は逃げ出した"));
            return;
        }
        // The opponent's threshold is floored rather than rounded half-even; the own pet is
        // checked first, so when both are low the own pet flees and loses.
        if (static_cast<qint64>(std::floor(double(form.fMAXHP) / d)) > form.fHP) {
            form.win = true;
            view.friendPicture(1);
            askOwner(game, QStringLiteral("ちきしょー、ばっくれ！！"));
            askOwner(game, form.fName + QStringLiteral("は逃げ出した"));
            return;
        }
        // Draws 0, 1 and 2 (3 of 16) start the duel of that number; the rest exchange blows.
        const qint32 c = mdlMain::RandomBetween(game, 0, 15);
        if (c <= 2)
            Battle2(game, form, view, c);
        else
            Battle1(game, form, view);
    });
}

bool print_BT_Status(Game& game, BattleFormState& form)
{
    return trap(game, "frmBattle/print_BT_Status ", [&] {
        PetRecord& r = game.rec;
        // Win and loss are read before clamping; the own pet's death is checked first, so when
        // both are out the battle is lost.
        if (r.HP < 1)
            form.lose = true;
        else if (form.fHP < 1)
            form.win = true;
        mdlMain::ClampStatus(r);
        clampOpponent(form);
        // Bars are recomputed from the clamped values on every refresh.
        form.ownHP = bar(r.HP, r.MAXHP, form.barFullWidth);
        form.ownMP = bar(r.MP, r.MAXMP, form.barFullWidth);
        form.friendHP = bar(form.fHP, form.fMAXHP, form.barFullWidth);
        form.friendMP = bar(form.fMP, form.fMAXMP, form.barFullWidth);
    });
}

void Battle1(Game& game, BattleFormState& form, BattleView& view)
{
    trap(game, "frmBattle/Battle1 ", [&] {
        // The turn passes to the other side only when the attack function returns true.
        if (form.turn) {
            if (AttackU(game, form, view))
                form.turn = false;
        } else {
            if (AttackF(game, form, view))
                form.turn = true;
        }
        // Now and then the faster pet strikes twice; on equal speed the opponent does.
        if (mdlMain::RandomBetween(game, 1, 10) >= 8)
            form.turn = game.rec.SPEED > form.fSPEED;
    });
}

bool AttackU(Game& game, BattleFormState& form, BattleView& view)
{
    return trap(game, "frmBattle/AttackU ", [&] {
        const PetRecord& r = game.rec;
        // The own attack is k/5 of POWER times a random 1..3, halved; the guard is k/5 of the
        // opponent's DEFENSE rounded half-even. Example: compatibility 1 (k 4), POWER 40, a 3,
        // fDEFENSE 20: attack floor(0.8 × 40 × 3 / 2) = 48, guard 16, damage 32.
        const double k = 5 - form.compatibility;
        const qint32 a = mdlMain::RandomBetween(game, 1, 3);
        const qint64 attack = static_cast<qint64>(std::floor(k / 5 * qint64(r.POWER) * a / 2));
        const qint64 guard = roundHalfEven(double(form.fDEFENSE) * k / 5);
        qint64 damage = attack - guard;
        // A blocked attack still deals a random 1 to 5, so fHP always drops.
        if (damage < 1)
            damage = mdlMain::RandomBetween(game, 1, 5);
        // fHP may fall below 0 here; print_BT_Status marks the win and clamps it on the next step.
        form.fHP -= damage;
        view.friendPicture(18);
        log(game, form, form.fName + QStringLiteral("に") + QString::number(damage) + QStringLiteral("ポイントのダメージを与えた！"));
    });
}

bool AttackF(Game& game, BattleFormState& form, BattleView& view)
{
    return trap(game, "frmBattle/AttackF ", [&] {
        PetRecord& r = game.rec;
        // The opponent's factor is k/4 rather than k/5, and both its attack and the guard are
        // floored. Example: compatibility 2 (k 3), fPOWER 30, a 2, own DEFENSE 10: attack
        // floor(22.5) = 22, guard floor(7.5) = 7, damage 15.
        const double k = 5 - form.compatibility;
        const qint32 a = mdlMain::RandomBetween(game, 1, 3);
        const qint64 attack = static_cast<qint64>(std::floor(k / 4 * double(form.fPOWER) * a / 2));
        const qint64 guard = static_cast<qint64>(std::floor(k / 4 * qint64(r.DEFENSE)));
        qint64 damage = attack - guard;
        if (damage < 1)
            damage = mdlMain::RandomBetween(game, 1, 15);
        // A blow that would take all remaining HP lets the owner flee first: a yes ends the battle
        // as a loss with no damage taken, any other answer applies the full blow.
        if (damage >= r.HP) {
            if (askOwner(game, QStringLiteral("次の一撃を食らうとおそらく死亡してしまいます。逃げますか？"), vbYesNo + vbQuestion) ==
                vbYes) {
                form.lose = true;
                askOwner(game, QStringLiteral("ぐわっ！！"));
                return;
            }
        }
        r.HP -= static_cast<qint32>(damage);
        view.ownPicture(18);
        log(game, form, r.PetName + QStringLiteral("は") + QString::number(damage) + QStringLiteral("ポイントのダメージをくらったっ！"));
    });
}

void Battle2(Game& game, BattleFormState& form, BattleView& view, int duel)
{
    trap(game, "frmBattle/Battle2 ", [&] {
        PetRecord& r = game.rec;
        // The duel number is clamped to 0..2 before indexing the table.
        const Duel& d = kDuels[qBound(0, duel, 2)];
        const QString category = QString::fromUtf8(d.category);

        // The own words come from the pet's own word file; none found makes the own side silent
        // with one tearful line.
        ForeignWordFile ownFile(petWordFilePath(game));
        QStringList own = wordsOf(ownFile, category);
        bool ownSilent = false;
        if (own.isEmpty()) {
            own = QStringList{r.PetName + QStringLiteral("は黙って涙ぐむ！")};
            ownSilent = true;
        }
        const QStringList ownPicks = picks(game, own);

        QStringList other;
        // The friend's file is opened only when the setup reported words; its real record count
        // then replaces the stored one.
        if (form.friendWordCount != 0) {
            ForeignWordFile friendFile(form.friendWordPath);
            form.friendWordCount = friendFile.count();
            other = wordsOf(friendFile, category);
        }
        bool friendSilent = false;
        if (other.isEmpty()) {
            other = QStringList{form.fName + QStringLiteral("は言い返せない！")};
            friendSilent = true;
            // A silent friend clears the own silence, so when neither side has words the duel goes
            // to the own pet.
            ownSilent = false;
        }
        const QStringList otherPicks = picks(game, other);

        log(game, form, QString::fromUtf8(d.name) + QStringLiteral("の始まりだ！！"));
        view.ownPicture(3);
        view.friendPicture(3);
        view.changed();
        for (int round = 0; round < 3; ++round) {
            log(game, form, r.PetName + QStringLiteral(">   ") + ownPicks[round]);
            view.changed();
            // false means the window is closing: the duel stops here with no MP damage.
            if (!view.pause(kDuelPauseMs))
                return;
            log(game, form, form.fName + QStringLiteral(">   ") + otherPicks[round]);
            view.changed();
            if (!view.pause(kDuelPauseMs))
                return;
        }

        // The winner is the side with more matching words, up to 300 each, not the three words
        // shown. Example: 12 own words against 40: the own pet loses a tenth of its MP by integer
        // division, so MP 25 drops to 23.
        const qsizetype o = own.size();
        const qsizetype f = other.size();
        if (f > o || ownSilent) {
            r.MP -= r.MP / 10;
            log(game, form, r.PetName + QStringLiteral("は精神的ダメージを受けた！"));
            view.friendPicture(17);
        } else if (f < o || (friendSilent && !ownSilent)) {
            form.fMP -= form.fMP / 10;
            log(game, form, form.fName + QStringLiteral("は精神的ダメージを受けた！"));
            view.ownPicture(17);
        } else {
            r.MP -= r.MP / 10;
            form.fMP -= form.fMP / 10;
            log(game, form, QStringLiteral("互いの毒舌ぶりは拮抗している！ お互を傷ついただけだった！！"));
            view.ownPicture(17);
            view.friendPicture(17);
        }
        view.changed();
    });
}

void RemoveLine(Game& game, BattleFormState& form)
{
    trap(game, "frmBattle/RemoveLine ", [&] {
        // Removes at most one line per call, the oldest.
        if (form.List1.size() > 3)
            form.List1.removeFirst();
    });
}

void Command1_Click(Game& game, BattleFormState& form)
{
    trap(game, "frmBattle/Command1_Click ", [&] {
        if (askOwner(game, QStringLiteral("戦闘から逃げますか？"), vbYesNo + vbQuestion) == vbNo)
            return;
        askOwner(game, QStringLiteral("おっとぉ！ セコンドからタオルが投げ込まれた！"));
        form.lose = true;
    });
}

void closedMidBattle(Game& game, BattleFormState& form)
{
    // Sets only flags, outside trap: closing ends pending pauses and makes Timer1_Timer drop later
    // ticks.
    form.closing = true;
    form.Timer1 = false;
    form.KaoImg_Timer = false;
    if (game.rec.HP < 1)
        game.rec.DeadType = QStringLiteral("戦闘中に死亡");
}

} // namespace rivod::battleform
