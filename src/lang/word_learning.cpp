#include "lang/word_learning.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/pet_images.h"
#include "lang/word_file.h"
#include "lang/word_meanings.h"
#include "record/ansi_text.h"
#include "core/owner_dialog.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace rivod::mdlLang {

namespace {

const QString kConfirmTitle = QStringLiteral("確認ウインドウ");

void showPicture(Game& game, qint16 number)
{
    mdlGraphic::ShowPetImage(game, number);
    if (game.mainForm.loaded)
        game.windows().mainFormChanged();
}

// What the owner typed, as the word file will hold it (characters CP932 cannot hold become '?'),
// so every limit is checked on the stored text. Blanks alone count as nothing typed: they would
// store a word the pet can never say.
QString typed(Game& game, const QString& prompt)
{
    const QString text = asStoredInAnsi(game.boxes().inputBox(prompt));
    return trimBlanks(text).isEmpty() ? QString() : text;
}

// True when the text starts with a character of two bytes in the word file's code page.
bool startsDoubleByte(const QString& text)
{
    const QByteArray bytes = toAnsi(text.left(text.isEmpty() || !text.at(0).isHighSurrogate() ? 1 : 2));
    return !bytes.isEmpty() && isAnsiLeadByte(static_cast<unsigned char>(bytes.at(0)));
}

// A number as the game's runtime reads one: blanks around, a sign, digits with thousands commas,
// a decimal point, an exponent; or a hexadecimal or octal literal.
bool isNumeric(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?\\s*(([0-9][0-9,]*\\.?[0-9]*|\\.[0-9]+)([eEdD][+-]?[0-9]+)?|&[hH][0-9A-Fa-"
                       "f]+|&[oO]?[0-7]+)\\s*$"));
    return number.match(text).hasMatch();
}

bool isFull(qint32 count)
{
    return count > kLessonWordLimit;
}

void sayFull(Game& game)
{
    askOwner(game, QStringLiteral("もはや言葉は覚えられるだけ覚えました。\r\nいっぱいいっぱいです。"),
        vbInformation);
}

} // namespace

void InPutNewWord(Game& game)
{
    trap(game, "mdlLang/InPutNewWord ", [&] {
        PetRecord& r = game.rec;
        r.EventDone = true;
        const qint32 count = mdlMain::OPENDAT1(game);
        const QString path = petWordFilePath(game);
        // A file that could not be opened has been reported; the owner is not asked in vain.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return;
        if (isFull(count))
            return sayFull(game);
        WordLesson lesson;
        for (;;) {
            if (askOwner(game, r.PetName + QStringLiteral("が言葉を知りたがっています。教えてあげますか？"),
                    vbYesNo + vbQuestion, kConfirmTitle)
                != vbYes)
                return;
            if (!InputWord(game, lesson))
                return;
            showPicture(game, 15);
            if (askOwner(game,
                    QStringLiteral("う～ん、覚えたさ！  『") + lesson.NewWord + QStringLiteral("』は、『")
                        + lesson.NewWordMeaning + QStringLiteral("』なんだね？"),
                    vbYesNo + vbQuestion, kConfirmTitle)
                == vbYes)
                break;
            showPicture(game, 16);
            if (askOwner(game, QStringLiteral("じゃぁにゃんなのさ？ 教えてくれる気ないのか？？"),
                    vbYesNo + vbQuestion, kConfirmTitle)
                != vbYes) {
                showPicture(game, 17);
                askOwner(game, QStringLiteral("えぇ。わかりましたとも・・・"));
                return;
            }
        }
        // The clock may have run while the owner answered, and another step may have taught the
        // pet a word: the new one goes after whatever the file holds now.
        if (isFull(mdlMain::OPENDAT1(game)))
            return sayFull(game);
        if (!appendWord(path, { lesson.NewWordMeaning, lesson.NewWord }))
            raiseError(75);
    });
}

bool InputWord(Game& game, WordLesson& lesson)
{
    bool result = false;
    trap(game, "mdlLang/InputWord ", [&] {
        lesson.NewWordMeaning = game.windows().showLangMeanModal();
        if (lesson.NewWordMeaning.isEmpty())
            return;
        int answer = 1;
        for (int ask = 0; ask < kWordAsks && answer == 1; ++ask)
            answer = GetInputLang(game, lesson);
        if (answer != 2)
            return;
        result = lesson.NewWordMeaning != kOtherMeaning || GetLangETC(game, lesson);
    });
    return result;
}

int GetInputLang(Game& game, WordLesson& lesson)
{
    int result = 0;
    trap(game, "mdlLang/GetInputLang ", [&] {
        lesson.NewWord = typed(
            game, QStringLiteral("『") + lesson.NewWordMeaning + QStringLiteral("』を教えておくれ。"));
        if (lesson.NewWord.isEmpty()) {
            if (askOwner(game, QStringLiteral("いいでないの。おしえておくれよ！"), vbYesNo) == vbYes) {
                result = 1;
            } else {
                askOwner(game, QStringLiteral("ひどいわ！ だましたのね・・・！！"));
                result = 0;
            }
        } else if (ansiLength(lesson.NewWord) >= kWordBytes) {
            askOwner(game, QStringLiteral("そんな長いのはおぼえられましぇん～。"));
            result = 1;
        } else if (startsDoubleByte(lesson.NewWord)) {
            result = 2;
        } else if (isNumeric(lesson.NewWord)) {
            askOwner(game, QStringLiteral("数字はきらい。きらいなものはきらい。"), vbOKOnly, kConfirmTitle);
            result = 0;
        } else {
            askOwner(game,
                QStringLiteral("ぇっ？？  何？？？？ 英語？？  "
                               "わし英語いまさら覚えてもな・・・。\r\n日本語をおしえておくれサ。"),
                vbOKOnly, kConfirmTitle);
            result = 1;
        }
    });
    return result;
}

bool GetLangETC(Game& game, WordLesson& lesson)
{
    bool result = false;
    trap(game, "mdlLang/GetLangETC ", [&] {
        PetRecord& r = game.rec;
        askOwner(game, QStringLiteral("うにゃ？ 意味が『その他』ってことはどゅこと？"));
        for (;;) {
            lesson.NewWordMeaning = typed(game, QStringLiteral("『その他』の意味を教えてさ。"));
            if (lesson.NewWordMeaning.isEmpty()) {
                askOwner(game, QStringLiteral("うにゃ～～、意味を教えてくれよぉ…"));
                askOwner(game,
                    QStringLiteral("じゃぁ、『") + lesson.NewWord
                        + QStringLiteral("』は無かったと言う事でね…。"));
                return;
            }
            if (ansiLength(lesson.NewWordMeaning) >= kMeaningBytes) {
                askOwner(game, QStringLiteral("そんな長い意味おぼえられましぇん～。"));
                askOwner(game, QStringLiteral("もっと短く簡潔にまとめてたもれ。"));
                continue;
            }
            if (startsDoubleByte(lesson.NewWordMeaning)) {
                result = true;
                return;
            }
            if (!isNumeric(lesson.NewWordMeaning)) {
                if (askOwner(game, QStringLiteral("ねぇ、ホントにそれ意味あるの？"), vbYesNo, kConfirmTitle)
                    == vbYes) {
                    askOwner(game, QStringLiteral("う～ん…。よくわからないけど覚えてあげるサ…。"));
                    result = true;
                } else {
                    askOwner(game, QStringLiteral("ヒドイヨ…") + r.Name);
                    r.HAPPY -= 25;
                }
                return;
            }
            if (askOwner(game,
                    QStringLiteral("意味が数字ってねぇ…。 ") + r.PetName + QStringLiteral("は数字きらいサ？"),
                    vbYesNo, kConfirmTitle)
                == vbYes) {
                askOwner(game, QStringLiteral("ちゃんと教えておくれよ…。"));
                continue;
            }
            askOwner(game, QStringLiteral("そぉかわしのこときらいなんだねぇ…。"));
            r.HAPPY -= 35;
            return;
        }
    });
    return result;
}

} // namespace rivod::mdlLang
