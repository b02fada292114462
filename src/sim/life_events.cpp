#include "sim/life_events.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/power_actions.h"
#include "core/utilities.h"
#include "lang/word_file.h"
#include "core/pet_images.h"
#include "sim/window_movement.h"
#include "record/save_file.h"
#include "sim/activity_effects.h"
#include "sim/condition.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace rivod {

namespace {

constexpr int kTitleMutya = 18; // pranks played
constexpr int kTitleKanasimi = 19; // pets lost in accidents

const QString kInterrogationTitle = QStringLiteral("セクハラポコメッセージ");
const QString kSystemTitle = QStringLiteral("システムメッセージ");

// An event's dialog; its answer is the event's answer.
int say(Game& game, const QString& text, int style = vbOKOnly, const QString& title = kDefaultTitle)
{
    game.rec.EventAnswer = game.boxes().msgBox(text, style, title);
    return game.rec.EventAnswer;
}

// What the owner typed, or nothing when the answer is empty or only blanks: a blank word
// would be a record the pet can never say.
QString typedWord(Game& game, const QString& prompt, const QString& title)
{
    const QString text = game.boxes().inputBox(prompt, title);
    return text.trimmed().isEmpty() ? QString() : text;
}

// Appends a word the owner gave away to the pet's word file.
void appendPetWord(Game& game, const QString& meaning, const QString& word)
{
    const QString path = petWordFilePath(game);
    const qint32 count = mdlMain::OPENDAT1(game);
    // OPENDAT1 has already reported a file it could not open; nothing is written then.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (!writeWord(path, qint64(count) + 1, { meaning, word }))
        raiseError(75);
}

// The elapsed seconds as a plain decimal number, without trailing zeros: 3, 3.5, 12.345.
QString secondsText(double seconds)
{
    QString text = QString::number(seconds, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

void fakeErrorPrank(Game& game)
{
    PetRecord& r = game.rec;
    say(game, QStringLiteral("コンピュータの4丁目3番地でエラーが発生しました。"), vbCritical, kSystemTitle);
    const QString name = typedWord(game,
        QStringLiteral("特別チェックを行います。\r\nあなたの好きな人の名前を入力してください。"),
        kSystemTitle);
    if (!name.isEmpty()) {
        appendPetWord(game, r.Name + QStringLiteral("の好きな人"), name);
        say(game, QStringLiteral("ご協力ありがとうございます。エラーは気のせいでした。"), vbInformation,
            kSystemTitle);
    } else {
        say(game, QStringLiteral("ちぇ…。"));
        r.Type = QStringLiteral("冗談のわからない奴");
    }
}

// The opponent the naughty pet picks a fight with.
BattleSetup streetFighter(const Game& game)
{
    BattleSetup s;
    s.maxhp = 350;
    s.hp = 350;
    s.maxmp = 160;
    s.mp = 160;
    s.petname = QStringLiteral("右筌蔵");
    s.defense = 19;
    s.power = 21;
    s.fLsRec = 0;
    s.lngNigate = 4;
    s.strDatpass = QString();
    s.fPetModel = game.rec.MODEL;
    return s;
}

} // namespace

namespace mdlEvent {

bool Event_JikoShi(Game& game)
{
    bool result = false;
    mdlMain::ActiveMipoMain(game, false);
    trap(game, "mdlEvent/Event_JikoShi ", [&] {
        PetRecord& r = game.rec;
        // A clock set back before the birthday counts as a newborn, not as a division by zero.
        const qint32 age = std::max<qint32>(0, petAgeInDays(game));
        const qint32 n = 3000000 / (age + 1);
        const qint32 draw = mdlMain::RandomBetween(game, 1, n);
        if (draw < 1 || draw > 3)
            return;

        r.Titles[kTitleKanasimi] += 1;
        result = true;
        r.ImageNo = 8;
        r.HP = 0;
        const QString opening = QStringLiteral("それは突然の事故だった。");
        const QString farewell = QStringLiteral("さらばぴこにゃんっ！");
        switch (draw) {
        case 1:
            r.DeadType = QStringLiteral("溺死");
            say(game, opening);
            say(game, QStringLiteral("水の事故はものすごく怖い。"));
            say(game, QStringLiteral("魚といえどときどきはネコなのでおぼれてしまったのだ。"));
            say(game, farewell);
            break;
        case 2:
            r.DeadType = QStringLiteral("つりあげられた");
            say(game, opening);
            say(game, QStringLiteral("こうぶつにぱくついた瞬間。"));
            say(game, QStringLiteral("およげタイヤキ君とおなじ結末。"));
            say(game, QStringLiteral("一瞬の出来事だった…？？"));
            say(game, farewell);
            break;
        default:
            r.DeadType = QStringLiteral("おろされた");
            say(game, opening);
            say(game, QStringLiteral("その人は魚をおろすのが趣味の人だった。"));
            say(game, QStringLiteral("そしてそのそばにぴこにゃんいただけだった。"));
            say(game, QStringLiteral("ちなみにその人は魚をおろすのが趣味ではあったが、へたくそだった。"));
            say(game, QStringLiteral("でも、さばいたものは必ず食べた。"));
            say(game, QStringLiteral("…だから、食べられた。"));
            say(game, QStringLiteral("えっ？ 食べられた！？？？"));
            say(game, r.PetName + QStringLiteral("は食べられてしまった！"));
            break;
        }
    });
    // Resumed after an error too: a failed check must not stop the game clock for good.
    mdlMain::ActiveMipoMain(game, true);
    return result;
}

void Event_KinNiku(Game& game)
{
    trap(game, "mdlEvent/Event_KinNiku ", [&] {
        PetRecord& r = game.rec;
        r.EventDone = true;
        // The millisecond counter, not the time of day, so an answer across midnight counts right.
        const qint64 asked = game.clock().milliseconds();
        mdlGraphic::ShowPetImage(game, 15);
        if (say(game, QStringLiteral("ねぇ、ワシの背びれ ぴ～んっとたってるっしょ？"), vbYesNo) == vbNo)
            return;

        const double elapsed = std::abs(static_cast<double>(game.clock().milliseconds() - asked)) / 1000.0;
        if (elapsed >= 3.0) {
            mdlGraphic::ShowPetImage(game, 17);
            say(game,
                QStringLiteral("にょ～？ 返事に") + secondsText(elapsed).left(5)
                    + QStringLiteral("秒もかかるって事は…。"));
            say(game, QStringLiteral("そっか……ぁ。わしゃもまだまだにぇ…。"));
        } else {
            mdlGraphic::ShowPetImage(game, 3);
            say(game, QStringLiteral("おぉ、っしょ！"));
            say(game, QStringLiteral("んじゃぁ、もぉいっちょおまけにぴょ～ん！！"));
            mdlChange::plusTYPEw(game);
        }
    });
}

bool Event_SexHara(Game& game)
{
    bool result = false;
    trap(game, "mdlEvent/Event_SexHara ", [&] {
        PetRecord& r = game.rec;
        const qint32 d = mdlMain::RandomBetween(game, 1, 60);
        if (d > 4) {
            result = true;
            return;
        }
        r.EventDone = true;

        // Each question is only for some owners; "？" can get all four.
        const bool notFemale = r.Sex != QStringLiteral("♀");
        const bool notMale = r.Sex != QStringLiteral("♂");
        QString word; // a typed answer the pet keeps as a new word
        if ((d == 1 || d == 2) && notFemale) {
            mdlGraphic::ShowPetImage(game, 9);
            say(game, d == 1 ? QStringLiteral("にぇっへっへっへ") : QStringLiteral("うえっへっへっへ"));
            word = typedWord(game,
                d == 1 ? QStringLiteral("なぁ、今日のパンツの色をおしえてくれよぉ。")
                       : QStringLiteral("なぁ、いまどんな下着つけてるのぉ。"),
                kInterrogationTitle);
            say(game,
                d == 1 ? QStringLiteral("なるほどねぇ。麗しくてございますね～。")
                       : QStringLiteral("なるほどねぇ～。"),
                vbInformation, kInterrogationTitle);
        } else if (d == 3 && notFemale) {
            mdlGraphic::ShowPetImage(game, 16);
            say(game, QStringLiteral("ちょっと、") + r.Name + QStringLiteral("こっちに来なさい。"));
            if (say(game,
                    QStringLiteral("で、いま彼氏とはどこまでいったんだ、へんな事とかしてないだろうな！？"),
                    vbYesNo, kInterrogationTitle)
                == vbYes) {
                say(game, QStringLiteral("うむ…、ならいいのだが。"));
            } else {
                say(game, QStringLiteral("まさか、父さんに言えないような事まで！"));
                say(game, QStringLiteral("父さんぐれてやる！"));
                r.Type = QStringLiteral("ハレンチ娘");
                r.HAPPY = 7;
            }
        } else if (d == 4 && notMale) {
            mdlGraphic::ShowPetImage(game, 16);
            say(game, QStringLiteral("ちょっと、") + r.Name + QStringLiteral("こっちに来なさい。"));
            if (say(game, QStringLiteral("おまえ、いま彼女とかいるのか？"), vbYesNo, kInterrogationTitle)
                == vbYes) {
                say(game, QStringLiteral("うむ…、ならいいのだが、で、いつ私たちに紹介してくれるんだ？"));
            } else {
                say(game,
                    QStringLiteral("まさか…、私というものがありながら、美少女育成ゲームなんかに手をだしたりし"
                                   "てないでしょうねっ！"));
                say(game, QStringLiteral("ぐれてやるわっ！"));
                r.Type = QStringLiteral("彼女居ない");
                r.HAPPY = 5;
            }
        }
        // Only an answer typed just now becomes a word; the questions without one store nothing.
        if (!word.isEmpty())
            appendPetWord(game, r.Name + QStringLiteral("のパンツの色"), word);
        result = true;
    });
    return result;
}

bool Event_ItaZura(Game& game)
{
    bool result = false;
    trap(game, "mdlEvent/Event_ItaZura ", [&] {
        PetRecord& r = game.rec;
        const qint32 a = mdlMain::RandomBetween(game, 0, 50);
        if (a >= 11) {
            result = true;
            return;
        }
        r.Titles[kTitleMutya] += 1;
        // Saved first, so a prank that ends the session loses nothing.
        if (!mdliniFile::fSave_UserData(game, 0))
            return;
        r.EventDone = true;

        switch (a) {
        case 0:
            say(game, QStringLiteral("ほっておいたら、楽しそうに動き回っている。"));
            Event_WindowMoveStart(game);
            break;
        case 1:
            say(game, QStringLiteral("ヤンチャ盛りなので喧嘩をはじめた！"));
            game.windows().startBattle(streetFighter(game));
            break;
        case 2:
            say(game, QStringLiteral("このドアを開ければパソコンから出れるかな？"));
            mdlMain::WinLOGOFF(game);
            break;
        case 3:
            say(game, QStringLiteral("このボタンはなにかな？"));
            mdlMain::WinREBOOT(game);
            break;
        case 4:
            say(game, QStringLiteral("この上から垂れ下がるヒモはなんだろう？？"));
            mdlMain::WinSHUTDOWN(game);
            break;
        case 5:
            say(game, QStringLiteral("なんのコンセントだろう・・・。"));
            mdlMain::WinFORCE(game);
            break;
        case 6:
        case 7:
        case 8:
            fakeErrorPrank(game);
            break;
        default:
            // A fake start button still on the desktop from an earlier prank stays the one shown.
            game.windows().openFutartWindow(0);
            r.ImageNo = 3;
            say(game, QStringLiteral("ふんふんふ～～ん ♪ ｶﾞｻｶﾞｻ ｺﾞｿｺﾞｿ"));
            r.MessageText = QStringLiteral("なにか、隠し事をしているようです。");
            break;
        }
        result = true;
    });
    return result;
}

} // namespace mdlEvent
} // namespace rivod
