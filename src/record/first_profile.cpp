/*
 * Checks and stores the first-profile form. ErrorChack1stProfile validates the owner's entries in
 * a fixed order and stops at the first problem, showing a message box and naming a field to focus;
 * on success it sets the record's Sex. WriteFirstProfile runs after it, because it reads back that
 * Sex. It copies the texts into the record in the form the CP932 save file will return them, rolls
 * the new pet's traits and stats, and writes everything with a fresh checksum in a single commit.
 * Both functions do their work inside trap and report success only when that work reaches its last
 * step.
 */
#include "record/first_profile.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "record/ansi_text.h"
#include "record/checksum.h"
#include "record/ini_file.h"
#include "record/profile_text.h"
#include "record/safe_file_name.h"
#include "record/save_file.h"

#include <QRegularExpression>

namespace rivod::firstprofile {

namespace {
const QString kTitle = QStringLiteral("確認ウインドウ");

// Accepts optional blanks and a sign around digits with at most one point, such as "12", " +3 ",
// "1." or ".5"; "1e3" and an empty text do not match.
bool isNumeric(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)\\s*$"));
    return number.match(text).hasMatch();
}

const QString kUnsafeNameHint = QStringLiteral("\r\n（ \\ / : * ? \" < > | や改行などの記号は使えません）");
const QString kUnstorableHint = QStringLiteral("\r\n（絵文字など、記録のファイルに書けない文字は使えません）");
const QString kError = QStringLiteral("Error");
} // namespace

// result is set only as the lambda's last step, so every failed check, and anything else that
// stops the lambda, leaves it false; focus stays None unless a check fails.
bool ErrorChack1stProfile(Game& game, FirstProfileEntries& e, FirstProfileField& focus)
{
    bool result = false;
    focus = FirstProfileField::None;
    trap(game, "frmFirstProfile/ErrorChack1stProfile ", [&] {
        auto fail = [&](const QString& message, FirstProfileField field) {
            game.rec.LastAnswer = game.boxes().msgBox(message, vbOKOnly, kTitle);
            focus = field;
        };
        if (e.Text1.isEmpty())
            return fail(QStringLiteral("入力してください。"), FirstProfileField::Text1);
        if (ansiLength(e.Text1) > 30)
            return fail(QStringLiteral("ちょっと長すぎないか？\r\nできれば、一口で呼べるアダナみたいなのがいいんだけど…。"),
                        FirstProfileField::Text1);
        // The save file holds CP932: a character it cannot hold would come back as another.
        if (!ansiHolds(e.Text1))
            return fail(QStringLiteral("その名前には、記録できない文字が入ってるみたい…。") + kUnstorableHint,
                        FirstProfileField::Text1);
        // "Error" in the save file means that nobody is registered.
        if (asStoredInAnsi(trimBlanks(e.Text1)) == kError)
            return fail(QStringLiteral("えぇっ！？ その名前だと、だれも登録されてないことになっちゃうよ。") +
                            QStringLiteral("\r\nほかの名前にしてね。"),
                        FirstProfileField::Text1);
        // The owner's name, as stored, names the clone file given to friends.
        if (safeFileName(asStoredInAnsi(trimBlanks(e.Text1)), QStringLiteral(".mpo")).isEmpty())
            return fail(QStringLiteral("その名前は、ファイルの名前に使えない文字が入ってるみたい…。") + kUnsafeNameHint,
                        FirstProfileField::Text1);
        if (ansiLength(e.Text2) > 30)
            return fail(QStringLiteral("ちょっと長すぎないか？\r\nどぉしようもないって…？ まぁそうだよね…。"),
                        FirstProfileField::Text2);
        if (e.Text3.isEmpty() || !isNumeric(e.Text3))
            return fail(QStringLiteral("半角の数字を入力してください。"), FirstProfileField::Text3);
        // Counts the raw characters, blanks and sign included: "100" passes, while "1000" and " 99
        // " do not.
        if (e.Text3.size() > 3)
            return fail(QStringLiteral("さすがにそれはウソでしょう。"), FirstProfileField::Text3);
        if (e.Combo1 == QStringLiteral("選んでください") || asStoredInAnsi(trimBlanks(e.Combo1)) == kError)
            return fail(QStringLiteral("選択してください。"), FirstProfileField::Combo1);
        // The untouched example text or an empty box gets a suggested name instead, and the check
        // still fails; the caller puts the suggestion back into the box so the owner sees it.
        if (e.Text4 == QStringLiteral("ぺっとの名前") || e.Text4.isEmpty()) {
            fail(QStringLiteral("って、なに？ おいらナナシのごんべぇ？？"), FirstProfileField::Text4);
            e.Text4 = QStringLiteral("ごんべぇ");
            return;
        }
        // A name that is, or becomes once stored, "Error" is replaced with a suggestion in the
        // same way.
        if (e.Text4 == kError || asStoredInAnsi(trimBlanks(e.Text4)) == kError) {
            fail(QStringLiteral("えぇっ！？ そんな名前やめようよっ。せめて日本語。"), FirstProfileField::Text4);
            e.Text4 = QStringLiteral("えらー");
            return;
        }
        if (ansiLength(e.Text4) > 30)
            return fail(QStringLiteral("ちょっと長がいよ…\r\nもっとキュートなのにしてよ…。"), FirstProfileField::Text4);
        if (!ansiHolds(e.Text4))
            return fail(QStringLiteral("その名前には、記録できない文字が入ってるみたい…。") + kUnstorableHint,
                        FirstProfileField::Text4);
        // The pet's name, as stored, names its word file.
        if (safeFileName(asStoredInAnsi(trimBlanks(e.Text4)), QStringLiteral(".dat")).isEmpty())
            return fail(QStringLiteral("その名前じゃ、おいらの言葉をしまっておけないよ…。") + kUnsafeNameHint,
                        FirstProfileField::Text4);
        // Options 1 and 2 give ♂ and ♀; option 3 and no choice at all both give ？.
        if (e.sexOption == 1)
            game.rec.Sex = QStringLiteral("♂");
        else if (e.sexOption == 2)
            game.rec.Sex = QStringLiteral("♀");
        else
            game.rec.Sex = QStringLiteral("？");
        result = true;
    });
    return result;
}

bool WriteFirstProfile(Game& game, const FirstProfileEntries& e)
{
    bool result = false;
    trap(game, "frmFirstProfile/WriteFirstProfile ", [&] {
        PetRecord& r = game.rec;
        // The record holds the texts as the file will give them back, so the word file made now is
        // the one every later start opens.
        r.Name = asStoredInAnsi(trimBlanks(e.Text1));
        r.Mail = asStoredInAnsi(trimBlanks(e.Text2));
        // Sex was set by ErrorChack1stProfile; only its blanks are trimmed here.
        r.Sex = trimBlanks(r.Sex);
        r.Age = asStoredInAnsi(trimBlanks(e.Text3));
        r.Type = asStoredInAnsi(trimBlanks(e.Combo1));
        r.PetName = asStoredInAnsi(trimBlanks(e.Text4));

        auto roll = [&](qint32 lo, qint32 hi) { return mdlMain::RandomBetween(game, lo, hi); };
        for (Int16* p : {&r.OTAKU, &r.SUKEBE, &r.UTAGURIA, &r.YANTYA, &r.WILD, &r.MAJIME, &r.AMAENBOU, &r.NAMAKEMONO})
            *p = roll(15, 23);
        for (Int32* p : {&r.POWER, &r.DEFENSE, &r.SPEED, &r.LUCK, &r.BRAIN})
            *p = roll(15, 23);
        // HP and MP start full, at the rolled maxima.
        r.MAXHP = roll(25, 75);
        r.HP = r.MAXHP;
        r.MAXMP = roll(25, 75);
        r.MP = r.MAXMP;
        r.CONDITION = roll(0, 3);
        r.HAPPY = roll(65, 100);
        r.MANPUKU = roll(40, 100);

        // The profile, the times and the checksum in one write: a file left incomplete by an
        // earlier owner may hold a checksum of its own, which must now match the new pet.
        IniFile ini(userIniPath(game));
        writeProfileTo(game, ini);
        const QString now = game.nowText();
        // The record gets the same time text as the file, so the two agree without reading the
        // file back.
        r.START = now;
        r.LASTTIME = now;
        ini.writeString(QStringLiteral("TIME"), QStringLiteral("START"), now);
        ini.writeString(QStringLiteral("TIME"), QStringLiteral("LASTTIME"), now);
        refreshStatsChecksum(r, ini);
        commitOrRaise(ini);
        result = true;
    });
    // A Name of "Error" marks that nobody is registered, and the form's close check uses it to ask
    // before quitting.
    if (!result)
        game.rec.Name = QStringLiteral("Error");
    return result;
}

} // namespace rivod::firstprofile
