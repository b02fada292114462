#include "records/funeral.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "lang/word_file.h"
#include "record/checksum.h"
#include "record/ini_file.h"
#include "record/profile_text.h"
#include "record/safe_file_name.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"
#include "records/clone_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rivod {

namespace {

struct DiaryEntry
{
    const char* deadType;
    const char* line;
};
// Compared in this order, exactly; the failed operation's line is built around the owner's name.
const DiaryEntry kDiary[] = {
    { "戦闘中に死亡", "『このゲーム戦闘で死んだら死にっぱなし…か…ぐふっ。』" },
    { "笑い死に", "『明日からキノコは残さずに食べろ！』" },
    { "下痢による脱水症状", "『まず最初にトイレの位置を確認するように。』" },
    { "孤独死", "『君に会えなくて寂しくて…。』" },
    { "餓死", "『なんでもいいからなにか食べたかった。』" },
    { "おろされた", "『どうせなら板前のひとがよかった…。』" },
    { "つりあげられた", "『つりあげられた後、わしがどうなったかは内緒にゃの。』" },
    { "行方不明", "『もぉオレのことは探さないで下さい……』" },
    { "毒殺", "『喩え毒が盛られていても、俺は飼い主の出した餌は食べる。』" },
    { "改造手術失敗", nullptr },
    { "急逝中毒死", "『酒…、酒…。オレの体には血の変わりにワインが流れてるのよ。うふ。』" },
    { "禁断症状", "『薬…！ 薬…！ 薬…！ 薬…！！！！！』" },
    { "海猫息吹死", "『挑戦。その言葉をのこせただけでオレは満足だった…。』" },
    { "体調悪化死", "『調子が悪い・・・。死ぬほど調子が悪いとはこのことさ･･･。』" },
    { "浦島太郎の煙", "『ほんの一瞬垣間見た、未来のオレはすごいぜ・・・。』" },
};
const char* const kWorstOwner = "『最悪の飼い主だった。』";
const QString kCrLf = QStringLiteral("\r\n");

[[noreturn]] void raiseForFile(qint32 number, const QString& path)
{
    throw RuntimeError { number,
        errorDescription(number) + QStringLiteral(" (") + QDir::toNativeSeparators(path) + QLatin1Char(')') };
}

// True when nothing, not even a dangling link, has this name.
bool nameIsFree(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

// The title counters with their checksum, in one write of title.ini. user.ini keeps the checksum
// of the stats it holds: a checksum of the dead pet's stats there would make the save fail its
// test if the funeral stopped before deleting it.
bool writeFuneralTitles(Game& game)
{
    return trap(game, "mdliniFile/WriteRoyalTitle ", [&] {
        IniFile titles(titleIniPath(game));
        raiseIfUnreadable(titles);
        writeTitlesTo(game.rec, titles);
        writeTitlesChecksumTo(game.rec, titles);
        commitOrRaise(titles);
    });
}

} // namespace

QString diaryLine(const QString& deadType, const QString& ownerName)
{
    for (const DiaryEntry& entry : kDiary) {
        if (deadType != QString::fromUtf8(entry.deadType))
            continue;
        if (!entry.line)
            return QStringLiteral("『") + ownerName
                + QStringLiteral("が俺の中身を弄くったみたい。しかも失敗した。うぅ。』");
        return QString::fromUtf8(entry.line);
    }
    return QString::fromUtf8(kWorstOwner);
}

FuneralTexts funeralTexts(const PetRecord& r)
{
    return { r.PetName + QStringLiteral("はその短い人生を"), r.Name + QStringLiteral("と一緒に過ごした。"),
        QStringLiteral("数日後忘れたように出てきた") + kCrLf + r.PetName + QStringLiteral("の日記には…"),
        diaryLine(r.DeadType, r.Name) + kCrLf + QStringLiteral("と書き記してあった…") };
}

QString willStem(const QString& petName, const QDate& day)
{
    return petName + QStringLiteral("の遺言") + day.toString(QStringLiteral("MM月dd日没"));
}

QString freeWillPath(const QString& folder, const QString& petName, const QDate& day)
{
    const QString stem = willStem(petName, day);
    const QString dat = QStringLiteral(".dat");
    if (petName.isEmpty() || !isSafeFileName(stem + dat))
        return QString();
    const QDir dir(folder);
    QString path = dir.filePath(stem + dat);
    for (qint64 n = 0; !nameIsFree(path); ++n)
        path = dir.filePath(stem + QString::number(n) + dat);
    return path;
}

namespace deadform {

bool commitDeath(Game& game)
{
    bool committed = false;
    QString newWill;
    const bool done = trap(game, "frmDead/Form_QueryUnload ", [&] {
        PetRecord& r = game.rec;
        const QString wordPath = petWordFilePath(game);
        const bool hasWords = !wordPath.isEmpty() && QFileInfo(wordPath).isFile();
        if (wordPath.isEmpty())
            game.boxes().msgBox(QStringLiteral("「") + r.PetName
                    + QStringLiteral("」という名前はファイルの名前に使えない文字を含むので、"
                                     "遺言は残せませんでした。"),
                vbExclamation);
        // A pet without a word file knew no words and leaves no will.
        if (hasWords) {
            const QString will = freeWillPath(game.appDir(), r.PetName, game.clock().now().date());
            if (will.isEmpty())
                raiseForFile(52, willStem(r.PetName, game.clock().now().date()) + QStringLiteral(".dat"));
            copyFileOrRaise(wordPath, will, false);
            newWill = will;
        }
        // The titles go before the dead.ini entry, which is the moment of death on disk: until it
        // is written the pet can still live on.
        if (!writeFuneralTitles(game) || !mdliniFile::WriteDeadPet(game))
            return;
        newWill.clear();
        r.HP = 0;

        const QString userIni = userIniPath(game);
        if (QFileInfo::exists(userIni) && !QFile::remove(userIni))
            raiseForFile(70, userIni);
        if (hasWords && !QFile::remove(wordPath))
            raiseForFile(70, wordPath);
        committed = true;
    });
    // Nothing of the death is on disk yet: the copy of the words must not stay as a second will.
    if (!newWill.isEmpty())
        QFile::remove(newWill);
    if (done && committed)
        game.boxes().msgBox(QStringLiteral("世話になったにぇ！"));
    return committed;
}

bool Form_QueryUnload(Game& game, bool& closing)
{
    if (!closing) {
        if (game.boxes().msgBox(QStringLiteral("終了しますか？"), vbYesNo, QStringLiteral("確認")) != vbYes)
            return false;
        closing = true;
    }
    commitDeath(game);
    // Dead either way: the main window's own closing must not save the record again.
    if (game.rec.HP > 0)
        game.rec.HP = 0;
    return true;
}

} // namespace deadform
} // namespace rivod
