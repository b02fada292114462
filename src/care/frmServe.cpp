/*
 * Builds the serving dialog and keeps it in step with serveform's state in m_form. The left group
 * holds drive, folder and file lists for recipe files, next to a dish panel (Frame3) with its
 * list, counts and buttons. The right side holds the potion and poison button grids. Each handler
 * passes the action to a serveform function, which updates m_form; applyState then copies m_form
 * onto the widgets. A true result from the food, cooking or item actions accepts the dialog
 * through unload.
 */
#include "care/frmServe.h"

#include "core/game.h"
#include "care/potions_and_poisons.h"
#include "care/serving.h"
#include "ui/choice_list.h"
#include "ui/drive_list.h"
#include "ui/file_choosing_lists.h"
#include "ui/file_list.h"
#include "ui/folder_list.h"
#include "ui/named_control.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace rivod {

namespace {

// Tooltip shared by both item frames.
const QString kItemFrameTip = QStringLiteral("条件がそろうとボタンがあらわれます。");

QSizePolicy keptWhenHidden(QSizePolicy policy)
{
    // A widget with this policy keeps its space when hidden, so showing or hiding Frame3 does not
    // shift the file lists.
    policy.setRetainSizeWhenHidden(true);
    return policy;
}

} // namespace

frmServe::frmServe(Game& game, const QString& startFolder, QWidget* parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmServe"));
    setWindowTitle(QStringLiteral("御賞味あれ。"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    root->setSpacing(8);
    auto* halves = new QHBoxLayout;
    halves->setSpacing(10);
    // Stretch 1 lets the two halves take the spare height while the cancel row keeps its own.
    root->addLayout(halves, 1);

    Frame1 = named(new QGroupBox(QStringLiteral("ご飯を盛る"), this), QStringLiteral("Frame1"));
    // The food half and the item column share width 3 to 2.
    halves->addWidget(Frame1, 3);
    buildFoodHalf(Frame1);

    auto* items = new QVBoxLayout;
    items->setSpacing(8);
    halves->addLayout(items, 2);
    potionFR = named(new QGroupBox(QStringLiteral("薬"), this), QStringLiteral("potionFR"), kItemFrameTip);
    poisonFR = named(new QGroupBox(QStringLiteral("毒"), this), QStringLiteral("poisonFR"), kItemFrameTip);
    items->addWidget(potionFR);
    items->addWidget(poisonFR);
    buildItemHalf();

    cancelbtn = named(new QPushButton(QStringLiteral("盛らない"), this), QStringLiteral("cancelbtn"));
    cancelbtn->setMinimumWidth(110);
    // Every button turns off auto-default, so Enter in the dialog does not press any of them.
    cancelbtn->setAutoDefault(false);
    connect(cancelbtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cancelbtn);
    root->addLayout(bottom);

    // The lists start where the owner last chose a recipe file.
    fileChoosingLists().startAt(startFolder);
    resize(720, 460);
}

void frmServe::buildFoodHalf(QWidget* parent)
{
    // The file list filters by m_form.pattern; the three texts are the tips of the drive, folder
    // and file lists.
    const FileChoosingLists lists = buildFileChoosingLists(
        parent, m_form.pattern,
        {QStringLiteral("ドライブを選択してください。"), QStringLiteral("フォルダを選択してください。"),
         QStringLiteral("餌が入っているファイルを選択してください。拡張子はrcpです。ドラック＆ドロップできます。")});
    Drive1 = lists.Drive1;
    Dir1 = lists.Dir1;
    File1 = lists.File1;

    Frame3 = named(new QGroupBox(parent), QStringLiteral("Frame3"));
    Frame3->setSizePolicy(keptWhenHidden(Frame3->sizePolicy()));
    List1 = named(new ChoiceList(Frame3), QStringLiteral("List1"), QStringLiteral("エサを選んでください。"));
    Label1 = named(new QLabel(QStringLiteral("残数"), Frame3), QStringLiteral("Label1"));
    Label2 = named(new QLabel(QStringLiteral("満腹度"), Frame3), QStringLiteral("Label2"));
    Text1 = named(new QLineEdit(Frame3), QStringLiteral("Text1"));
    Text2 = named(new QLineEdit(Frame3), QStringLiteral("Text2"));
    for (QLineEdit* box : {Text1, Text2}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(56);
    }
    Command1 = named(new QPushButton(QStringLiteral("使用"), Frame3), QStringLiteral("Command1"),
                     QStringLiteral("選んだエサをペットに与えます。"));
    Command5 = named(new QPushButton(QStringLiteral("お料理する"), Frame3), QStringLiteral("Command5"),
                     QStringLiteral("ＭＰを使用して新しくエサを料理します。"));
    for (QPushButton* button : {Command1, Command5})
        button->setAutoDefault(false);

    auto* numbers = new QHBoxLayout;
    numbers->addWidget(Label1);
    numbers->addWidget(Text1);
    numbers->addSpacing(10);
    numbers->addWidget(Label2);
    numbers->addWidget(Text2);
    numbers->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command5);
    auto* dish = new QVBoxLayout(Frame3);
    dish->setContentsMargins(8, 6, 8, 8);
    dish->addWidget(List1, 1);
    dish->addLayout(numbers);
    dish->addLayout(buttons);
    // Starts hidden; applyState shows it whenever m_form.Frame3Visible is set.
    Frame3->setVisible(false);

    auto* browse = new QVBoxLayout;
    lists.addTo(browse);
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(browse, 1);
    layout->addWidget(Frame3, 1);

    connect(Drive1, &DriveList::driveChosen, this, &frmServe::Drive1_Change);
    connect(Dir1, &FolderList::folderChanged, this, &frmServe::Dir1_Change);
    connect(File1, &FileList::fileChosen, this, &frmServe::File1_Click);
    connect(File1, &FileList::dropped, this, &frmServe::File1_OLEDragDrop);
    connect(List1, &ChoiceList::entryChosen, this, &frmServe::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmServe::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &frmServe::Command5_Click);
}

void frmServe::buildItemHalf()
{
    // Fills a frame with kItemCount disabled buttons in two columns: index 0 lands at row 0,
    // column 0, and index 3 at row 1, column 1. Names and the number sent on click are 1-based.
    auto fill = [this](QGroupBox* frame, std::array<QPushButton*, kItemCount>& buttons, const char* prefix,
                       bool isPotion) {
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(8, 6, 8, 8);
        grid->setSpacing(5);
        for (int i = 0; i < kItemCount; ++i) {
            const QString name = QString::fromLatin1(prefix) + QString::number(i + 1);
            auto* button = named(new QPushButton(frame), name);
            button->setEnabled(false);
            button->setAutoDefault(false);
            button->setMinimumHeight(26);
            grid->addWidget(button, i / 2, i % 2);
            connect(button, &QPushButton::clicked, this, [this, isPotion, i] { itemClicked(isPotion, i + 1); });
            buttons[i] = button;
        }
    };
    fill(potionFR, potion, "potion", true);
    fill(poisonFR, poison, "poison", false);
    // Copies m_form's starting values onto the new buttons before Form_Load has run.
    applyState();
}

bool frmServe::Form_Load()
{
    // The pet's end wins over everything: the item draws are not even taken.
    if (!serveform::Form_Load(m_game, m_form))
        return false;
    // Set only after a successful load, so serveform can show or hide the dialog from then on.
    m_form.setWindowVisible = [this](bool visible) { setVisible(visible); };
    applyState();
    return true;
}

QString frmServe::folder() const
{
    return Dir1->folder();
}

FileChoosingLists frmServe::fileChoosingLists() const
{
    return {Drive1, Dir1, File1};
}

void frmServe::Drive1_Change(const QString& drive)
{
    // serveform decides which drive the lists follow, given the drive the user chose.
    fileChoosingLists().followDrive(serveform::Drive1_Change(m_game, drive), drive);
}

void frmServe::Dir1_Change(const QString& path)
{
    // Another folder: the dishes of a file in the old one are no longer on offer.
    m_form.folder = path;
    // Clearing the file and hiding Frame3 keeps the panel from offering dishes of a file outside
    // the new folder.
    m_form.fileName.clear();
    m_form.Frame3Visible = false;
    File1->setFolder(path);
    applyState();
}

void frmServe::File1_Click(const QString& name)
{
    // The folder is taken from the file list before serveform reads m_form.
    m_form.folder = File1->folder();
    m_form.fileName = name;
    serveform::File1_Click(m_game, m_form);
    // The click may load a new file's dishes, so the dish list is rebuilt.
    applyState(true);
}

void frmServe::File1_OLEDragDrop(bool hasFileList, const QStringList& paths)
{
    const DroppedData drop{hasFileList, paths};
    if (serveform::File1_OLEDragDrop(m_game, m_form, drop))
        fileChoosingLists().showFile(m_form.folder, m_form.pattern, m_form.fileName);
    applyState(true);
}

void frmServe::List1_Click(int row)
{
    serveform::List1_Click(m_game, m_form, row);
    applyState();
}

void frmServe::Command1_Click()
{
    // A true result means the serving is done and the dialog ends; otherwise the widgets are
    // refreshed.
    if (serveform::SPEND_ITEM(m_game, m_form))
        unload();
    else
        applyState();
}

void frmServe::Command5_Click()
{
    if (serveform::RYOURI(m_game, m_form))
        unload();
    else
        applyState();
}

void frmServe::itemClicked(bool isPotion, int number)
{
    const bool done = isPotion ? serveform::potion_Click(m_game, m_form, number)
                               : serveform::poison_Click(m_game, m_form, number);
    if (done)
        unload();
    else
        applyState();
}

void frmServe::applyState(bool dishesChanged)
{
    if (dishesChanged) {
        List1->setUpdatesEnabled(false);
        // Updates are paused and signals blocked, so clearing and refilling do not call
        // List1_Click with passing rows.
        const QSignalBlocker quiet(List1);
        List1->clear();
        List1->addItems(m_form.List1);
        List1->setUpdatesEnabled(true);
    }
    // The row is set only when it differs, with signals blocked, so applyState never triggers
    // List1_Click.
    if (List1->currentRow() != m_form.List1Index) {
        const QSignalBlocker quiet(List1);
        List1->setCurrentRow(m_form.List1Index);
    }
    Frame3->setVisible(m_form.Frame3Visible);
    Text1->setText(m_form.Text1);
    Text2->setText(m_form.Text2);
    Command5->setEnabled(m_form.Command5Enabled);
    for (int i = 0; i < kItemCount; ++i) {
        potion[i]->setEnabled(m_form.potion[i].enabled);
        // Captions come from serveform with 1-based numbers, and a hidden caption also drops the
        // item's tip.
        potion[i]->setText(serveform::potionCaption(m_form, i + 1));
        potion[i]->setToolTip(m_form.potion[i].captionHidden ? QString()
                                                             : QString::fromUtf8(serveform::kPotions[i].tip));
        poison[i]->setEnabled(m_form.poison[i].enabled);
        poison[i]->setText(serveform::poisonCaption(m_form, i + 1));
        poison[i]->setToolTip(m_form.poison[i].captionHidden ? QString()
                                                             : QString::fromUtf8(serveform::kPoisons[i].tip));
    }
}

void frmServe::unload()
{
    // done() ends the window even while it is hidden; close() would not.
    done(QDialog::Accepted);
}

} // namespace rivod
