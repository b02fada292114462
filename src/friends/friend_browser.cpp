/*
 * Drives the friend window. It lists friend pet files (*.mpo) or wills (*遺言*.dat), shows a chosen
 * friend's profile in form.fields, and lets the own pet fight that friend or copy unknown words
 * from a friend's word file or a will into its own. A file click goes through File1_Click to
 * FstatusPre or CopyDeadDat depending on the current pattern; btnYuigon_Click switches the
 * pattern, and HyoujiSyokika resets the profile to placeholders. Both learning paths end in
 * PutDatCopy, and the battle and learning actions do nothing while the own pet has no HP.
 */
#include "friends/friend_browser.h"

#include "core/dropped_file.h"
#include "core/error_handler.h"
#include "core/game.h"
#include "core/pet_images.h"
#include "friends/foreign_word_file.h"
#include "lang/word_file.h"
#include "record/date_text.h"
#include "record/file_replace.h"
#include "core/owner_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <climits>

#include <cmath>

namespace rivod::friendform {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kWillPattern = QStringLiteral("*遺言*.dat");
const QString kClonePattern = QStringLiteral("*.mpo");
// The own pet learns while its file holds fewer than a thousand words.
constexpr qint64 kWordLimit = 999;
// Indices into the record's Titles counters, raised when the pet takes on a much stronger or a
// much weaker opponent.
constexpr int kTitleIdomu = 20;
constexpr int kTitleIjime = 23;

// The profile controls and the text each shows while no friend is loaded.
const char* const kPlaceholders[][2] = {
    {"petname", "name"},       {"pettype", "type"},     {"modeltype", "model"},    {"hp", "hp"},
    {"mp", "mp"},              {"maxhp", "maxhp"},      {"maxmp", "maxmp"},        {"power", "power"},
    {"defense", "defense"},    {"speed", "speed"},      {"luck", "luck"},          {"condition", "condition"},
    {"lastrecnum", "lastrec"}, {"intel", "intel"},      {"totalday", "totalday"},  {"ver", "ver"},
    {"uname", "friend name"},  {"sex", "friend sex"},   {"age", "friend age"},     {"utype", "friend type"},
    {"mail", "friend text"},
};

// Eight personality types on a ring; compatibility is the distance between two of them around it.
const char* const kRing[] = {"オタク", "スケベ", "ウタガイ屋", "やんちゃ", "わいるど", "まじめ", "あまえん坊", "なまけものぉ"};

int ringIndex(const QString& label)
{
    for (int i = 0; i < 8; ++i)
        if (label == QString::fromUtf8(kRing[i]))
            return i;
    // An unknown label counts as the first position on the ring.
    return 0;
}

// A pet that died in battle waits for its funeral: no more battles, no more words.
bool petIsAlive(const Game& game)
{
    return game.rec.HP >= 1;
}

// The words of the pet's own file, as the pet knows them.
QSet<QString> knownWords(const QString& ownPath)
{
    QSet<QString> words;
    ForeignWordFile own(ownPath);
    QByteArray record;
    while (own.next(record))
        words.insert(recordWord(record));
    return words;
}

} // namespace

QString nigateText(qint32 compatibility)
{
    static const char* const texts[] = {"もはや同類さ。", "なんとなく、気が合うんだよね。", "ふつうだよ。",
                                        "こいつ苦手なのだ…。", "もはや天敵"};
    // Values outside 0..4 give an empty text.
    return compatibility >= 0 && compatibility <= 4 ? QString::fromUtf8(texts[compatibility]) : QString();
}

qint32 compatibilityOf(const QString& ownType, const QString& friendType)
{
    const QString none = QStringLiteral("なし");
    if (ownType == none || friendType == none)
        return 2;
    // The distance is taken the short way round, giving 0..4. Example: まじめ (5) and オタク (0) differ
    // by 5, which wraps to 3; なし on either side gives 2.
    int d = std::abs(ringIndex(ownType) - ringIndex(friendType));
    if (d > 4)
        d = 8 - d;
    return d;
}

QString versionText(float version)
{
    QString text = QString::number(static_cast<double>(version), 'f', 3);
    // Three decimals, then trailing zeros dropped while one digit stays after the point: 1.250
    // becomes 1.25 and 2.000 becomes 2.0.
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QStringLiteral(".0")))
        text.chop(1);
    return text;
}

QString selectedPath(const FriendFormState& form)
{
    return fileInFolder(form.folder, form.fileName);
}

void Form_Load(Game& game, FriendFormState& form)
{
    // Marks the window open before clearing the profile to placeholders.
    form.PrpFriendForm = true;
    HyoujiSyokika(game, form);
}

void Form_QueryUnload(Game& game, FriendFormState& form)
{
    trap(game, "frmFriend/Form_QueryUnload ", [&] { form.PrpFriendForm = false; });
}

void HyoujiSyokika(Game& game, FriendFormState& form)
{
    trap(game, "frmFriend/HyoujiSyokika ", [&] {
        // Each profile field shows its placeholder until a friend is loaded; the picture and both
        // buttons stay off until FstatusPre succeeds.
        for (const auto& entry : kPlaceholders)
            form.fields[QString::fromLatin1(entry[0])] = QString::fromLatin1(entry[1]);
        form.fldNigate.clear();
        form.KAO_pic_FVisible = false;
        form.battleStartEnabled = false;
        form.Command2Enabled = false;
        form.friendLoaded = false;
    });
}

bool Drive1_Change(Game& game, const QString& drivePath)
{
    const QFileInfo drive(drivePath);
    // A drive is accepted only as a readable folder that can be entered; otherwise the owner is
    // warned and false tells the caller to reject it.
    if (drive.isDir() && drive.isReadable() && drive.isExecutable())
        return true;
    askOwner(game, QStringLiteral("うぅん！？ ") + kLineBreak + QStringLiteral("そのドライブほんとに有効！？"), vbExclamation,
        QStringLiteral("ミルポコ Error"));
    return false;
}

void File1_Click(Game& game, FriendFormState& form)
{
    trap(game, "frmFriend/File1_Click ", [&] {
        // In will mode a click clears the profile and offers to read the will; in friend mode it
        // loads the friend's profile.
        if (form.pattern == kWillPattern) {
            HyoujiSyokika(game, form);
            CopyDeadDat(game, form);
        } else {
            FstatusPre(game, form);
        }
    });
}

void FstatusPre(Game& game, FriendFormState& form)
{
    trap(game, "frmFriend/FstatusPre ", [&] {
        const PetRecord& r = game.rec;
        const QString path = selectedPath(form);
        FriendOwner owner;
        FriendPet pet;
        FriendAge age;
        // If any of the three reads fails, the form keeps its previous profile and values.
        if (!mdliniFile::GetFriendProfile(game, path, owner) || !mdliniFile::GetFriendPetProfile(game, path, pet) ||
            !mdliniFile::GetFriendTime(game, path, age))
            return;
        form.owner = owner;
        form.pet = pet;
        form.age = age;
        form.friendWordPath = friendWordFilePath(form.folder, pet.PetName);
        // Word counts are capped at INT_MAX to fit the 32-bit field.
        form.friendWordCount = static_cast<qint32>(qMin<qint64>(ForeignWordFile(form.friendWordPath).count(), INT_MAX));

        // A pet name of Error marks a file that is not a pet file: the display is reset and the
        // owner gets three messages.
        if (pet.PetName == QStringLiteral("Error")) {
            HyoujiSyokika(game, form);
            askOwner(game, QStringLiteral("ごめんなさい。そのファイルはたぶんペットのファイルじゃないです。"), vbExclamation);
            askOwner(game, QStringLiteral("昔、飼っていたペット。もしくは友達から送ってもらったペットを選択してください。"));
            askOwner(game, QStringLiteral("間違って変なファイルを読み込まないように・・・・・・。"));
            return;
        }

        QMap<QString, QString>& f = form.fields;
        f[QStringLiteral("petname")] = pet.PetName;
        f[QStringLiteral("pettype")] = pet.TYPE;
        f[QStringLiteral("modeltype")] = pet.MODEL;
        f[QStringLiteral("hp")] = QString::number(pet.HP);
        f[QStringLiteral("mp")] = QString::number(pet.MP);
        f[QStringLiteral("maxhp")] = QString::number(pet.MAXHP);
        f[QStringLiteral("maxmp")] = QString::number(pet.MAXMP);
        f[QStringLiteral("power")] = QString::number(pet.POWER);
        f[QStringLiteral("defense")] = QString::number(pet.DEFENSE);
        f[QStringLiteral("speed")] = QString::number(pet.SPEED);
        f[QStringLiteral("luck")] = QString::number(pet.LUCK);
        // The window writes the condition's words; the rules keep its number.
        f[QStringLiteral("condition")] = QString::number(pet.CONDITION);
        f[QStringLiteral("lastrecnum")] = QString::number(form.friendWordCount) + QStringLiteral("コ");
        // Both come from the file: added in 64 bits.
        f[QStringLiteral("intel")] = QString::number(qint64(pet.BRAIN) + form.friendWordCount);

        const auto start = readDateText(age[1]);
        const auto last = readDateText(age[0]);
        // Days from the first date to the last; if either fails to parse, the count shows ?.
        f[QStringLiteral("totalday")] = start && last ? QString::number(start->date().daysTo(last->date())) + QStringLiteral("日")
                                                      : QStringLiteral("?日");
        // Version 10.0 is shown as 1.0; any other goes through versionText.
        f[QStringLiteral("ver")] = pet.VER == 10.0f ? QStringLiteral("1.0") : versionText(pet.VER);

        // Only a friend of the same model with a higher version, other than 10.0, draws the
        // newer-model messages.
        if (pet.MODEL == r.MODEL && pet.VER > r.VER && pet.VER != 10.0f) {
            askOwner(game, QStringLiteral("相手は") + r.PetName + QStringLiteral("より新型のrivodです。"), vbExclamation);
            askOwner(game, r.Name + QStringLiteral(" 聞いた？ 新型が出てるらしいにょ。"));
            askOwner(game, QStringLiteral("わしもバージョンアップしたいさ～。"));
        }

        f[QStringLiteral("uname")] = owner[0];
        f[QStringLiteral("sex")] = owner[2];
        f[QStringLiteral("age")] = owner[3];
        f[QStringLiteral("utype")] = owner[4];
        f[QStringLiteral("mail")] = owner[1];

        form.KAO_pic_FVisible = true;
        mdlEventrakuda::Select_Fpet_IMG(game, pet.MODEL, form.friendKindCode);
        form.friendLoaded = true;
        // Battle needs only a loaded friend and a living pet; learning also needs the own word
        // count from OPENDAT1 in 1..999 and at least one friend word.
        form.battleStartEnabled = petIsAlive(game);
        const qint32 own = mdlMain::OPENDAT1(game);
        form.Command2Enabled = petIsAlive(game) && own >= 1 && own <= kWordLimit && form.friendWordCount >= 1;
        ChackPetType(game, form);
        form.fldNigate = nigateText(form.compatibility);
    });
}

qint32 ChackPetType(Game& game, FriendFormState& form)
{
    // Stores the compatibility and returns it; the shown text comes from nigateText.
    trap(game, "frmFriend/ChackPetType ", [&] { form.compatibility = compatibilityOf(game.rec.TYPE, form.pet.TYPE); });
    return form.compatibility;
}

void Command2_Click(Game& game, FriendFormState& form)
{
    trap(game, "frmFriend/Command2_Click ", [&] {
        if (!petIsAlive(game) || !form.friendLoaded)
            return;
        const PetRecord& r = game.rec;
        const QString& friendName = form.pet.PetName;
        const QString path = friendWordFilePath(form.folder, friendName);
        // The friend's word file must sit in the profile's folder, named after the friend pet.
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            askOwner(game, QStringLiteral("友達のファイルがおいてあるフォルダと同じ場所に『") + friendName +
                          QStringLiteral(".dat』 という言語ﾌｧｲﾙが見当たらないヨ。"),
                vbInformation);
            return;
        }
        // The number of new words decides between the nothing-learned and the learned messages.
        const qint32 n = PutDatCopy(game, form, path);
        if (n < 1)
            askOwner(game, r.PetName + QStringLiteral("は、") + friendName + QStringLiteral("から教えて貰うことは特にないようだ。"));
        else
            askOwner(game, r.PetName + QStringLiteral("が知らない言葉を ") + friendName + QStringLiteral("から") +
                          QString::number(n) + QStringLiteral("コ 教えて貰ったようだ。"));
    });
}

qint32 PutDatCopy(Game& game, FriendFormState& form, const QString& path)
{
    qint32 added = 0;
    trap(game, "frmFriend/PutDatCopy ", [&] {
        // New words are appended after the own file's ownCount records, skipping records with an
        // empty word or meaning and words the pet already knows.
        const qint64 ownCount = mdlMain::OPENDAT1(game);
        ForeignWordFile other(path);
        form.friendWordCount = static_cast<qint32>(qMin<qint64>(other.count(), INT_MAX));
        // An empty or missing other file returns 0 before the own file is touched.
        if (other.count() == 0)
            return;
        const QString ownPath = petWordFilePath(game);
        // An empty own path, or one writeStaysInFolder rejects, raises error 75 before anything is
        // opened.
        if (ownPath.isEmpty() || !writeStaysInFolder(ownPath))
            raiseError(75);
        // Known words are collected once, before writing starts.
        const QSet<QString> known = knownWords(ownPath);
        QFile own(ownPath);
        if (!own.open(QIODevice::ReadWrite))
            raiseError(75);
        QByteArray record;
        // Stops once the own file would reach 1000 records. Example: ownCount 995 allows 5 more,
        // at record positions 995 to 999.
        while (ownCount + added <= kWordLimit && other.next(record)) {
            const QString word = recordWord(record);
            if (word.isEmpty() || recordMeaning(record).isEmpty() || known.contains(word))
                continue;
            // The record goes in exactly as the other file stores it.
            if (!own.seek((ownCount + added) * ForeignWordFile::kRecordLength) || own.write(record) != record.size() ||
                !own.flush())
                raiseError(61);
            // Each record is written at offset (ownCount + added) × 60 and flushed before the
            // count rises, so a failed write raises error 61 without counting it.
            ++added;
        }
    });
    return added;
}

void btnYuigon_Click(Game& game, FriendFormState& form)
{
    trap(game, "frmFriend/btnYuigon_Click ", [&] {
        // Toggles between the friend list and the will list; entering will mode clears the shown
        // friend, and the caption names the other mode.
        if (form.pattern == kClonePattern) {
            form.pattern = kWillPattern;
            form.btnYuigonCaption = QStringLiteral("友達ペット");
            HyoujiSyokika(game, form);
        } else {
            form.pattern = kClonePattern;
            form.btnYuigonCaption = QStringLiteral("遺言の伝承");
        }
    });
}

void CopyDeadDat(Game& game, FriendFormState& form)
{
    trap(game, "frmFriend/CopyDeadDat ", [&] {
        // A dead pet cannot learn, and the owner must confirm before the will is read.
        if (!petIsAlive(game))
            return;
        if (askOwner(game, QStringLiteral("選択した遺言を読みますか？"), vbYesNo) != vbYes)
            return;
        const QString& petName = game.rec.PetName;
        // The will is itself a word file, so its records are copied directly.
        const qint32 n = PutDatCopy(game, form, selectedPath(form));
        if (n < 1)
            askOwner(game, petName + QStringLiteral("は、遺言から学ぶことは特になかった。"));
        else
            askOwner(game, petName + QStringLiteral("は、遺言を ") + QString::number(n) + QStringLiteral("コ 伝承した。"));
    });
}

bool File1_OLEDragDrop(Game& game, FriendFormState& form, const DroppedData& drop)
{
    bool taken = false;
    trap(game, "frmFriend/File1_OLEDragDrop ", [&] {
        // A drop takeDroppedFile does not accept returns false and changes nothing.
        const std::optional<DroppedFile> dropped = takeDroppedFile(game, drop, form.pattern);
        if (!dropped)
            return;
        // The dropped file is processed in the mode of the list it was dropped on.
        form.folder = dropped->folder;
        form.fileName = dropped->fileName;
        taken = true;
        File1_Click(game, form);
        // The pattern follows the dropped file's extension only after File1_Click has run in the
        // old mode.
        form.pattern = dropped->extension == QStringLiteral("mpo") ? kClonePattern : kWillPattern;
    });
    return taken;
}

void battleStart_Click(Game& game, FriendFormState& form)
{
    trap(game, "frmFriend/battleStart_Click ", [&] {
        if (!petIsAlive(game) || !form.friendLoaded)
            return;
        PetRecord& r = game.rec;
        const qint64 own = r.MAXHP;
        const qint64 other = form.pet.MAXHP;
        // Compared in 64 bits. An own MAXHP under half the friend's, say 100 against 250, needs
        // the owner's yes; going on sets the pet's Type and raises a title counter.
        if (own * 2 < other) {
            askOwner(game, QStringLiteral("…うにゃ、負け戦は好きじゃないサ。"));
            if (askOwner(game, r.PetName + QStringLiteral("のＨＰが０になると") + r.PetName +
                              QStringLiteral("は死んでしまいます。それでも戦いますか？"),
                    vbYesNo + vbQuestion) != vbYes)
                return;
            askOwner(game, QStringLiteral("だけど、負ける…って勝手に割り切って諦めるのは、もっと好きじゃないにょ…。"));
            r.Type = QStringLiteral("負けず嫌いかただの馬鹿");
            r.Titles[kTitleIdomu] += 1;
        }
        // The reverse, a friend under half the own MAXHP, also needs a yes and sets its own Type
        // and title.
        if (other * 2 < own) {
            askOwner(game, QStringLiteral("…うにゃ、弱いものイジメは好きじゃないんだよ。"));
            if (askOwner(game, QStringLiteral("だけどまっ、胸を貸してやるつもりで…。いっちょ、けちょんけちょんにしてやるか…。"),
                    vbYesNo) != vbYes)
                return;
            r.Type = QStringLiteral("大岩ゴンタ");
            r.Titles[kTitleIjime] += 1;
        }
        // The friend's numbers go in unclamped; Battle_INI clamps them.
        BattleSetup setup;
        setup.maxhp = form.pet.MAXHP;
        setup.hp = form.pet.HP;
        setup.maxmp = form.pet.MAXMP;
        setup.mp = form.pet.MP;
        setup.petname = form.pet.PetName;
        setup.defense = form.pet.DEFENSE;
        setup.power = form.pet.POWER;
        setup.fLsRec = form.friendWordCount;
        setup.lngNigate = form.compatibility;
        setup.strDatpass = form.friendWordPath;
        setup.fPetModel = form.pet.MODEL;
        setup.speed = form.pet.SPEED;
        game.windows().startBattle(setup);
        // The battle may have cost the pet its life.
        form.battleStartEnabled = petIsAlive(game);
        // After a battle, learning can only be switched off, never on.
        form.Command2Enabled = form.Command2Enabled && petIsAlive(game);
    });
}

} // namespace rivod::friendform
