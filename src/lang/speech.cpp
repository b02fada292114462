/*
 * Event_PetsSpeak counts the pet's word file, draws one record at random and splits it into word
 * and meaning. It then picks a branch by CONDITION and, in the middle band, by MANPUKU and HAPPY.
 * Each branch helper sets ImageNo and MessageText on game.rec. A helper quotes the drawn word when
 * its meaning matches one of the fixed meaning strings, and otherwise draws a stock line. Because
 * draws happen only in some branches, how many random draws one call makes depends on the branch
 * taken.
 */
#include "lang/speech.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "lang/word_file.h"
#include "lang/word_meanings.h"
#include "record/ansi_text.h"

#include <array>

namespace rivod::mdlEvent {

namespace {

const QString kNewLine = QStringLiteral("\r\n");

// What the drawn word gives the pet to say.
struct DrawnWord
{
    // Taken from the bytes after the first kMeaningBytes of the record, since each record stores
    // the meaning first and the word second.
    QString word; // W: the word, cut at its first NUL and trimmed
    QString meaning; // M: the meaning, likewise
    // Decoded from the full field without cutting or trimming, so the contains() tests in the top
    // condition band and in dying() also see text after a NUL.
    QString rawMeaning; // the whole 20-byte meaning field, for the rules that search in it
};

// Lines of a bored pet, by the draw of RandomBetween(0, 11); empty where it shouts its word.
constexpr std::array<const char*, 12> kBoredLines = {
    "あぁ。こぉいうどぉでもいい時間って・・・どぉ思う？",
    "ちょっと退屈だなぁ～",
    "さかなとネコが一緒じゃまずい？",
    nullptr,
    "オレ忘れられてないよね？",
    "なぁ、ここから出してくれよ。無理だけどさ。",
    "オレってへなちょこヤローに作られたわりに、まともに動くとおもわない？",
    "なぁ、オレって退屈なヤローだとか思ってない？",
    "オレだって言葉覚えれば、イロイロ喋れるんだけどな…。",
    nullptr,
    nullptr,
    nullptr,
};

// Lines of a sick pet, by the draw of RandomBetween(0, 8); at 3 it says nothing new. The owner's
// name follows the first line's head.
constexpr std::array<const char*, 9> kSickLines = {
    nullptr,
    "ひからびて来たにょ・・・。",
    "というか、おぬし、わしが体調悪くなってるの楽しんでるさ？",
    nullptr,
    "・・・・・・・・・・・。苦しいよぉ。",
    "なんだか眠くなってきた・・・・。",
    "頭痛いな・・・。",
    "そういえば、お腹もいたい・・・。",
    "ふらふらだよ・・・。",
};

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Every random choice in this file goes through this one call into the game's RandomBetween.
qint32 draw(Game& game, qint32 lo, qint32 hi)
{
    return mdlMain::RandomBetween(game, lo, hi);
}

// The meaning tests run in order and the first match wins; only when none matches is a draw made,
// so a word with a recognised meaning uses no draw here.
void hungry(Game& game, const DrawnWord& w)
{
    PetRecord& r = game.rec;
    const QString& owner = r.Name;
    r.ImageNo = 16;
    if (w.meaning == u("悪口")) {
        r.MessageText = owner + u("の") + w.word;
    } else if (OwnerMeaning(owner, u("の嫌いな人")).equals(w.meaning)) {
        r.MessageText = w.word + u(" 助けて…。");
    } else if (w.meaning == u("呪いの言葉")) {
        r.MessageText = u("おなかすいた・・・。") + w.word;
    } else if (w.meaning == u("お叱りの言葉")) {
        r.MessageText = w.word + u("！！");
    } else {
        // One of four stock lines; the default case takes the remaining value 3.
        switch (draw(game, 0, 3)) {
        case 0:
            r.MessageText = u("わしゃ腹減ったよ・・・。") + owner + u("左衛門どの。");
            break;
        case 1:
            r.MessageText = u("あぁ！ なんか食わせろぉ！！");
            break;
        case 2:
            r.MessageText = u("はらへったぁぁああああああああああ！！");
            break;
        default:
            r.MessageText = u("ねぇ、なんか盛ってよ…。");
            break;
        }
    }
}

void happy(Game& game, const DrawnWord& w)
{
    PetRecord& r = game.rec;
    r.ImageNo = 9;
    if (w.meaning == u("誉め言葉")) {
        // Any non-zero draw gives the short cheer around the word; only 0 gives the longer line
        // naming the owner.
        if (draw(game, 0, 2) != 0)
            r.MessageText = u("イヨッ 『") + w.word + u("』");
        else
            r.MessageText = u("もぉなんて言うか  ") + r.Name + u("は、飼い主として『") + w.word + u("』");
    } else if (w.meaning == u("流行言葉")) {
        r.MessageText = u("『") + w.word + u("』");
    } else if (w.meaning == u("愛のささやき")) {
        r.MessageText = w.word;
    } else {
        r.MessageText = u("知ってた？  ") + r.PetName + u("は今、幸せ絶好調なんだよっ。");
    }
}

void bored(Game& game, const DrawnWord& w)
{
    PetRecord& r = game.rec;
    r.ImageNo = 0;
    // A catchword meaning is said on its own and skips the draw.
    if (w.meaning == u("流行言葉")) {
        r.MessageText = w.word;
        return;
    }
    // A null entry (indexes 3, 9, 10 and 11) makes the pet shout the drawn word; for example, a
    // draw of 9 gives the word followed by the fixed tail.
    const char* line = kBoredLines[draw(game, 0, 11)];
    r.MessageText = line ? u(line) : w.word + u("!!  っととりあいず叫んでみたりしてな。");
}

void unhappy(Game& game, const DrawnWord& w)
{
    PetRecord& r = game.rec;
    r.ImageNo = 1;
    if (w.meaning == u("すて台詞")) {
        r.MessageText = w.word;
    } else if (w.meaning == u("悪口")) {
        r.MessageText = w.word + u("・・・ボソ。");
    } else if (OwnerMeaning(r.Name, u("の嫌いな人")).equals(w.meaning)) {
        r.MessageText = w.word + u("ってイイ奴だよね…。") + kNewLine + r.Name + u("に比べれば・・・・・・。");
    } else if (draw(game, 0, 3) == 0) {
        r.MessageText = u("……………。");
    } else {
        r.MessageText = u("あぁ。") + r.PetName + u("の幸せはどこにょ…？");
    }
}

void sick(Game& game, const DrawnWord& w)
{
    PetRecord& r = game.rec;
    r.ImageNo = 10;
    if (w.meaning == u("すて台詞")) {
        r.MessageText = w.word;
    } else if (w.meaning == u("悪口")) {
        r.MessageText = w.word + u("・・・ボソ。");
    } else {
        // A draw of 0 has its own line with the owner's name. A null entry (3) leaves MessageText
        // as it was, although ImageNo has already changed to 10.
        const qint32 d = draw(game, 0, 8);
        if (d == 0)
            r.MessageText = u("もぉだめにょ、ねぇ ") + r.Name + u("クスリ・・・。おくすりちょー。");
        else if (kSickLines[d])
            r.MessageText = u(kSickLines[d]);
    }
}

void dying(Game& game, const DrawnWord& w)
{
    PetRecord& r = game.rec;
    r.ImageNo = 19;
    // Both tests use contains() on the raw field and also need HAPPY above 79 or below 31. With
    // HAPPY between 31 and 79, the fixed farewell shows whatever the word is.
    if (w.rawMeaning.contains(u("慰めの言葉")) && r.HAPPY > 79)
        r.MessageText = r.Name + u(" わしが死んでも  ") + w.word + kNewLine + u("思い出をありがとう。");
    else if (w.rawMeaning.contains(u("呪いの言葉")) && r.HAPPY < 31)
        r.MessageText = w.word + u("  忌まわの一言だ。");
    else
        r.MessageText = u("お花ばたけが…、綺麗だ……ん。");
}

} // namespace

bool Event_PetsSpeak(Game& game)
{
    bool result = false;
    trap(game, "mdlEvent/Event_PetsSpeak ", [&] {
        PetRecord& r = game.rec;
        // A count of zero or less, which is also what a trapped failure in OPENDAT1 returns, gives
        // the line saying the pet knows no words yet.
        const qint32 count = mdlMain::OPENDAT1(game);
        if (count <= 0) {
            r.MessageText = r.PetName + u("はまだ言葉を覚えていない…。");
            result = true;
            return;
        }
        WordFileReader file(petWordFilePath(game));
        // The draw picks a record number from 1. recordBytes returns empty when that number
        // exceeds the reader's own count, and then word and meaning are both empty.
        const QByteArray bytes = file.recordBytes(draw(game, 1, count));
        const QByteArray meaningField = bytes.left(kMeaningBytes);
        const DrawnWord w { wordFieldText(bytes.mid(kMeaningBytes)), wordFieldText(meaningField),
            fromAnsi(meaningField) };

        const qint32 condition = r.CONDITION;
        // The bands are tested from the top: 7 and above, -1 to 6, exactly -2, -6 to -3, and below
        // -6.
        if (condition >= 7) {
            r.ImageNo = 7;
            const bool catchword
                = w.rawMeaning.contains(u("流行言葉")) || w.rawMeaning.contains(u("キメ台詞"));
            r.MessageText = catchword ? w.word : u("ディスクトップスイマー登場！ いくにょ！！ ");
        } else if (condition >= -1) {
            // Hunger wins over happiness: MANPUKU 30 with HAPPY 100 still gives the hungry lines.
            if (r.MANPUKU <= 40)
                hungry(game, w);
            else if (r.HAPPY >= 99)
                happy(game, w);
            else if (r.HAPPY >= 36)
                bored(game, w);
            else
                unhappy(game, w);
        } else if (condition == -2) {
            // Too tired to say anything: the line and the picture stay.
        } else if (condition >= -6) {
            sick(game, w);
        } else {
            dying(game, w);
        }
        // Set for every band, including -2, which changes nothing.
        result = true;
    });
    return result;
}

} // namespace rivod::mdlEvent
