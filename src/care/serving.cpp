/*
 * Carries out the serving window's events against a ServeFormState and the pet record. A recipe
 * file is chosen and its dish names are listed, one dish is read into the buffer, and then a
 * portion is served or a new dish is cooked and appended. Every event body runs under trap, so a
 * run-time error is reported and the event returns its result as it stood. Serving and cooking
 * reopen the file and change the pet only after the record is written.
 */
#include "care/serving.h"

#include "core/dropped_file.h"
#include "core/error_handler.h"
#include "core/game.h"
#include "core/utilities.h"
#include "care/potions_and_poisons.h"
#include "record/ansi_text.h"
#include "core/owner_dialog.h"

#include <QFileInfo>

namespace rivod::serveform {

namespace {

// With MP 75 the cooking draw's upper bound is (75 + 1) / 5 = 15, the same as its lower bound, so
// any less MP would leave an empty range.
constexpr qint32 kCookingMinimumMp = 75;
// Raised when a record cannot be written; errorDescription reports it as lack of disk space.
constexpr qint32 kErrDiskFull = 61;
const QString kLineBreak = QStringLiteral("\r\n");

// Words that make a dish the pet's own kin, searched in this order.
const char* const kKinWords[] = {"猫", "ネコ", "ねこ", "キャット", "フィッシュ", "ぴこ",
                                 "なまず", "魚", "さかな", "うお", "ぎょ"};

// Leaves nothing from the previous file: the list, selection, both text boxes and the buffer are
// emptied and the panel is hidden, so a file that then fails to read shows nothing.
void clearDishPanel(ServeFormState& form)
{
    form.List1.clear();
    form.List1Index = -1;
    form.Text1.clear();
    form.Text2.clear();
    form.dish = DishRecord();
    form.Frame3Visible = false;
}

} // namespace

bool Form_Load(Game& game, ServeFormState& form)
{
    // A dead pet gets no window, and nothing in the form is set.
    if (game.rec.HP <= 0)
        return false;
    form.Command5Enabled = game.rec.MP >= kCookingMinimumMp;
    evaluateItems(game, form);
    return true;
}

QString recipePath(const ServeFormState& form)
{
    // Avoids a doubled slash when the folder already ends in one, such as the root "/", which
    // gives "/x.rcp".
    if (form.folder.endsWith(QLatin1Char('/')))
        return form.folder + form.fileName;
    return form.folder + QLatin1Char('/') + form.fileName;
}

bool Drive1_Change(Game& game, const QString& drivePath)
{
    const QFileInfo drive(drivePath);
    if (drive.isDir() && drive.isReadable() && drive.isExecutable())
        return true;
    askOwner(game, QStringLiteral("えっと、そのディレクトリはほんとに有効かめ？") + kLineBreak + QStringLiteral("というか亀！！！？"),
        vbExclamation, QStringLiteral("ミルポコ Error"));
    return false;
}

bool File1_Click(Game& game, ServeFormState& form)
{
    bool listed = false;
    // If reading fails, the panel has already been cleared, listed stays false and the dish list
    // stays empty.
    trap(game, "frmServe/File1_Click ", [&] {
        clearDishPanel(form);
        QStringList names;
        qint32 error = 0;
        if (!readDishNames(recipePath(form), names, error))
            raiseError(error);
        // Records are numbered from 1, so four dishes make record 5 the next free one.
        form.nextFreeRecord = names.size() + 1;
        form.List1 = std::move(names);
        form.Frame3Visible = true;
        listed = true;
    });
    return listed;
}

void List1_Click(Game& game, ServeFormState& form, int index)
{
    trap(game, "frmServe/List1_Click ", [&] {
        form.List1Index = index;
        FixedRecordFile file(recipePath(form), kDishFieldWidths);
        openRecipeFile(file, false);
        form.nextFreeRecord = file.count() + 1;
        // List positions start at 0 and records at 1, so the first list entry is record 1.
        form.dish = DishRecord::fromFields(file.read(index + 1));
        file.close();
        form.Text1 = form.dish.count;
        form.Text2 = form.dish.fullness;
    });
}

bool BeforeEat(Game& game, const QString& dishName)
{
    bool eats = false;
    trap(game, "frmServe/BeforeEat ", [&] {
        // Only the first kin word found in the name counts; a name with none is eaten.
        for (const char* word : kKinWords) {
            if (!dishName.contains(QString::fromUtf8(word)))
                continue;
            askOwner(game, QStringLiteral("うにぁぁ！！ わしがいくら腹減ってても共食いできるわきゃないしょ！"));
            // This return leaves only the lambda, so eats stays false: a pet whose fullness is not
            // zero refuses its kin, while at zero it eats after all.
            if (game.rec.MANPUKU != 0)
                return;
            askOwner(game, QStringLiteral("でもまぁ、ここまで腹が減ってたら別だよね。だって、もぉ料理になっちゃってるしさ。"));
            askOwner(game, QStringLiteral("逆に残すのも失礼かなってもんでさぁ。"));
            break;
        }
        eats = true;
    });
    return eats;
}

bool AfterEat(Game& game, const QString& dishName)
{
    bool result = false;
    trap(game, "frmServe/AfterEat ", [&] {
        PetRecord& r = game.rec;
        // The branches are tried in order and the first match wins, so a name holding two of these
        // words gets only the first reaction.
        if (dishName.contains(QStringLiteral("うな丼")) || dishName.contains(QStringLiteral("うな重"))) {
            askOwner(game, QStringLiteral("ぼくさ、うなぎも実はだめなんだ・・・。"));
            r.HAPPY = 0;
            r.MessageText = QStringLiteral("めちゃめちゃにブルーになってます。");
        } else if (dishName.contains(QStringLiteral("ピータン"))) {
            askOwner(game, QStringLiteral("わぉう。ピータン好きなんだよね。") + kLineBreak + QStringLiteral("一緒に居ると落ち着くんだ。"));
            r.HAPPY += 30;
            r.MessageText = QStringLiteral("少し機嫌がよくなったようです。");
        } else if (dishName.contains(QStringLiteral("チョコパフェ"))) {
            askOwner(game, QStringLiteral("わぉう。チョコパフェだっ！") + kLineBreak + QStringLiteral("ぱふぇぱふぇ～～～！！"));
            r.CONDITION += 1;
            r.MessageText = QStringLiteral("少し健康になったようです。");
        }
        result = true;
    });
    return result;
}

bool SPEND_ITEM(Game& game, ServeFormState& form)
{
    bool unload = false;
    trap(game, "frmServe/SPEND_ITEM ", [&] {
        // Checked against the list as it stands, since nothing may be chosen or a failed listing
        // may have emptied the list.
        if (form.List1Index < 0 || form.List1Index >= form.List1.size()) {
            askOwner(game, QStringLiteral("なにも選択されていません。"));
            return;
        }
        const qint64 recordNo = form.List1Index + 1;
        FixedRecordFile file(recipePath(form), kDishFieldWidths);
        openRecipeFile(file, true);
        // The record as it is on disk now: another copy of the game may have served from this
        // file since it was listed, and a stale buffer must not undo that.
        const DishRecord dish = DishRecord::fromFields(file.read(recordNo));
        form.dish = dish;
        // With a count of "3", one portion is served and "2" is stored; zero or less serves
        // nothing.
        const qint64 left = leadingNumber(dish.count);
        if (left <= 0) {
            askOwner(game, QStringLiteral("お皿をひっくり返してもグリーンピースすらでてこないぐらい、なにもありません。"));
            return;
        }
        if (!BeforeEat(game, dish.name))
            return;
        const qint16 points = fullnessPoints(dish.fullness);
        DishRecord served = dish;
        served.count = QString::number(left - 1);
        // The pet is fed only once its portion is gone from the file: a file that cannot be
        // written must not feed it for free.
        if (!file.write(recordNo, served.fields()))
            raiseError(kErrDiskFull);
        file.close();
        form.dish = served;
        form.Text1 = served.count;
        game.rec.MANPUKU += points;
        askOwner(game, game.rec.PetName + QStringLiteral("は") + storedField(dish.fullness, kDishNumberBytes) +
                      QStringLiteral("ポイント お腹いっぱいになりました。"));
        // The window closes when AfterEat finishes without an error.
        unload = AfterEat(game, served.name);
    });
    return unload;
}

bool RYOURI(Game& game, ServeFormState& form)
{
    bool unload = false;
    trap(game, "frmServe/RYOURI ", [&] {
        PetRecord& r = game.rec;
        // The button is disabled below this; the draws below need it.
        if (r.MP < kCookingMinimumMp)
            return;
        FixedRecordFile file(recipePath(form), kDishFieldWidths);
        openRecipeFile(file, true);
        form.nextFreeRecord = file.count() + 1;
        r.LastAnswer = game.boxes().msgBox(form.fileName + QStringLiteral("に新しくお料理を追加します") + kLineBreak +
                                               QStringLiteral("MPを消費しますが お料理しますか？"),
                                           vbYesNo);
        // Any answer but yes ends the event without spending MP, and the window stays open.
        if (r.LastAnswer != vbYes)
            return;
        // A name of blanks only is no name.
        const QString name =
            trimBlanks(game.boxes().inputBox(QStringLiteral("何を料理しますか？"), QStringLiteral("お料理ウインドウ")));
        if (name.isEmpty())
            return;
        // The limit is in the stored bytes of the name field, measured with ansiLength, not in
        // characters.
        if (ansiLength(name) > kDishNameBytes) {
            askOwner(game, QStringLiteral("料理名が長すぎます。") + kLineBreak +
                          QStringLiteral("料理人なら美しく、簡潔にまとめてください！ プンスカ！"));
            return;
        }
        // At MP 100 the bound is 101 / 5 = 20; count is a draw from 15 up to 20 divided by 8 (20 /
        // 8 = 2), and a second draw of 18 gives fullness 6 and costs 90 MP.
        const qint32 most = (r.MP + 1).value() / 5;
        const qint32 count = mdlMain::RandomBetween(game, 15, most) / 8;
        const qint32 draw = mdlMain::RandomBetween(game, 15, most);
        const qint32 fullness = draw / 3;
        // The product is a checked Int32, so an overflow raises error 6.
        const Int32 cost = Int32(draw) * 5;
        const DishRecord dish{name, QString::number(count), QString::number(fullness)};
        // Appended at the file's end as it is now, and the MP is spent only once it is stored.
        form.nextFreeRecord = file.count() + 1;
        if (!file.write(form.nextFreeRecord, dish.fields()))
            raiseError(kErrDiskFull);
        file.close();
        form.nextFreeRecord += 1;
        askOwner(game, storedField(dish.name, kDishNameBytes) + QStringLiteral("を") + kLineBreak +
                      storedField(dish.count, kDishNumberBytes) + QStringLiteral("個 料理しました。"));
        askOwner(game, QStringLiteral("満腹度は") + storedField(dish.fullness, kDishNumberBytes) + QStringLiteral("です。"));
        r.MP -= cost;
        askOwner(game, QStringLiteral("ＭＰを") + QString::number(cost.value()) + QStringLiteral("消費しました。"));
        unload = true;
    });
    return unload;
}

bool File1_OLEDragDrop(Game& game, ServeFormState& form, const DroppedData& drop)
{
    bool opened = false;
    trap(game, "frmServe/File1_OLEDragDrop ", [&] {
        // A refused drop has already been explained to the owner by takeDroppedFile, or it was a
        // folder passed over.
        const std::optional<DroppedFile> dropped = takeDroppedFile(game, drop, form.pattern);
        if (!dropped)
            return;
        // The folder and file change even if the listing below then fails.
        form.folder = dropped->folder;
        form.fileName = dropped->fileName;
        opened = File1_Click(game, form);
        // Reached even when the listing fails, because File1_Click traps its own errors.
        form.pattern = QStringLiteral("*.rcp");
    });
    return opened;
}

} // namespace rivod::serveform
