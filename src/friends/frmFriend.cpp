/*
 * Shows a file browser on the left and a read-only profile of a friend's pet and its owner on the
 * right. Every owner action is handed to the friendform rules, which change the FriendFormState
 * m_form; applyState then copies m_form back into the widgets. The widgets never read m_form by
 * themselves, so applyState must follow each rules call that can change what is shown. The
 * constructor builds the lists before pointing them at the start folder, and runs Form_Load before
 * the first applyState. Closing runs the unload rules at most once, guarded by m_unloaded.
 */
#include "friends/frmFriend.h"

#include "core/game.h"
#include "friends/friend_browser.h"
#include "mainwin/pet_image_loaders.h"
#include "sim/condition.h"
#include "ui/drive_list.h"
#include "ui/file_choosing_lists.h"
#include "ui/file_list.h"
#include "ui/folder_list.h"
#include "ui/named_control.h"
#include "ui/picture_box.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rivod {

namespace {

// Pairs a profile label's name with its caption; the name is both the object name and the key into
// fields and m_form.fields.
struct FieldCaption
{
    const char* name;
    const char* caption;
};
// The order sets the layout in buildProfile: the first three entries get full-width rows, and the
// rest sit two to a row.
const FieldCaption kPetFields[] = {
    {"petname", "名前"},       {"pettype", "タイプ"},       {"modeltype", "モデル"}, {"hp", "ＨＰ"},
    {"maxhp", "ＭＡＸ ＨＰ"},  {"mp", "ＭＰ"},             {"maxmp", "ＭＡＸ ＭＰ"}, {"power", "攻撃力"},
    {"defense", "防御力"},     {"speed", "スピード"},       {"luck", "運"},          {"condition", "体調"},
    {"lastrecnum", "覚えた言葉の数"}, {"intel", "頭脳"},    {"totalday", "飼育日数"}, {"ver", "Ver"},
};
// Laid out two to a row in grid rows 0 and 1; row 2 is left free for the mail box.
const FieldCaption kOwnerFields[] = {{"uname", "名前"}, {"sex", "性別"}, {"age", "年齢"}, {"utype", "人として"}};

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* label = named(new QLabel(parent), name);
    // Plain text format makes Qt show a name or value read from a friend's file as it stands,
    // never as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(90);
    label->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #b8c4d0; padding: 1px 4px; }"));
    return label;
}

} // namespace

frmFriend::frmFriend(Game& game, const QString& startFolder, QWidget* parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmFriend"));
    setWindowTitle(QStringLiteral("友達ペットステータス"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    root->setSpacing(8);
    auto* halves = new QHBoxLayout;
    halves->setSpacing(12);
    // Stretch factors 2 and 3 give the browser two fifths of the spare width and the profile three
    // fifths.
    halves->addWidget(buildBrowser(), 2);
    halves->addWidget(buildProfile(), 3);
    root->addLayout(halves, 1);

    Command2 = named(new QPushButton(QStringLiteral("雑談会"), this), QStringLiteral("Command2"),
                     QStringLiteral("友達ペットの知っている言葉を教えてもらいます。"));
    battleStart = named(new QPushButton(QStringLiteral("喧嘩上等"), this), QStringLiteral("battleStart"),
                        QStringLiteral("友達ペットと戦います。"));
    Command1 = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Command1"));
    auto* buttons = new QHBoxLayout;
    // With autoDefault off, a button that gets focus does not become the dialog's default, so
    // Enter does not press it.
    for (QPushButton* button : {Command2, battleStart, Command1}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(100);
    }
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(battleStart);
    buttons->addSpacing(16);
    buttons->addWidget(Command1);
    root->addLayout(buttons);

    connect(Command2, &QPushButton::clicked, this, &frmFriend::Command2_Click);
    connect(battleStart, &QPushButton::clicked, this, &frmFriend::battleStart_Click);
    // OK goes through close(), so closeEvent runs and with it the unload rules.
    connect(Command1, &QPushButton::clicked, this, &frmFriend::close);

    // This must come after buildBrowser and buildProfile, because startAt uses the three lists.
    // Form_Load fills m_form before applyState first shows it.
    fileChoosingLists().startAt(startFolder);
    friendform::Form_Load(m_game, m_form);
    applyState();
    resize(780, 500);
}

QWidget* frmFriend::buildBrowser()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // m_form.pattern is still the default-built value here, because Form_Load runs later;
    // applyState re-sets the list's pattern when the two differ.
    const FileChoosingLists lists =
        buildFileChoosingLists(box, m_form.pattern, {{}, {}, QStringLiteral("ドラッグ＆ドロップでももってこれます。")});
    Drive1 = lists.Drive1;
    Dir1 = lists.Dir1;
    File1 = lists.File1;
    btnYuigon = named(new QPushButton(m_form.btnYuigonCaption, box), QStringLiteral("btnYuigon"),
                      QStringLiteral("死んだペットの遺言から言葉を受け継ぎます。"));
    btnYuigon->setAutoDefault(false);
    lists.addTo(layout);
    layout->addWidget(btnYuigon);

    connect(Drive1, &DriveList::driveChosen, this, &frmFriend::Drive1_Change);
    connect(Dir1, &FolderList::folderChanged, this, &frmFriend::Dir1_Change);
    connect(File1, &FileList::fileChosen, this, &frmFriend::File1_Click);
    connect(File1, &FileList::dropped, this, &frmFriend::File1_OLEDragDrop);
    connect(btnYuigon, &QPushButton::clicked, this, &frmFriend::btnYuigon_Click);
    return box;
}

QWidget* frmFriend::buildProfile()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* pet = named(new QGroupBox(QStringLiteral("友達のペット"), box), QStringLiteral("petFrame"));
    auto* petLayout = new QHBoxLayout(pet);
    KAO_pic_F = named(new PictureBox(pet), QStringLiteral("KAO_pic_F"));
    KAO_pic_F->setFixedSize(173, 141);
    // Retaining the size when hidden keeps the grid beside the picture in place while applyState
    // hides the picture.
    QSizePolicy kept = KAO_pic_F->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    KAO_pic_F->setSizePolicy(kept);
    petLayout->addWidget(KAO_pic_F, 0, Qt::AlignTop);
    auto* petGrid = new QGridLayout;
    petGrid->setHorizontalSpacing(6);
    petGrid->setVerticalSpacing(3);
    int i = 0;
    for (const FieldCaption& f : kPetFields) {
        const QString name = QString::fromLatin1(f.name);
        auto* caption = named(new QLabel(QString::fromUtf8(f.caption), pet), name + QStringLiteral("Caption"));
        fields[name] = valueLabel(pet, name);
        // Name, type and model across; the numbers two to a row.
        if (i < 3) {
            petGrid->addWidget(caption, i, 0);
            petGrid->addWidget(fields[name], i, 1, 1, 3);
        } else {
            // Fields from the fourth on fill two label/value pairs per row, with caption columns 0
            // and 2. For example, i=3 (hp) lands at row 3, column 0; i=4 (maxhp) at row 3, column
            // 2; i=15 (ver) at row 9, column 0.
            const int row = 3 + (i - 3) / 2;
            const int column = (i - 3) % 2 * 2;
            petGrid->addWidget(caption, row, column);
            petGrid->addWidget(fields[name], row, column + 1);
        }
        ++i;
    }
    petLayout->addLayout(petGrid, 1);
    layout->addWidget(pet);

    auto* owner = named(new QGroupBox(QStringLiteral("飼い主"), box), QStringLiteral("ownerFrame"));
    auto* ownerGrid = new QGridLayout(owner);
    ownerGrid->setHorizontalSpacing(6);
    ownerGrid->setVerticalSpacing(3);
    i = 0;
    for (const FieldCaption& f : kOwnerFields) {
        const QString name = QString::fromLatin1(f.name);
        fields[name] = valueLabel(owner, name);
        // i/2 gives the row and i%2*2 the caption column. For example, i=3 (utype) lands at row 1,
        // columns 2 and 3.
        ownerGrid->addWidget(named(new QLabel(QString::fromUtf8(f.caption), owner), name + QStringLiteral("Caption")), i / 2,
                             i % 2 * 2);
        ownerGrid->addWidget(fields[name], i / 2, i % 2 * 2 + 1);
        ++i;
    }
    mail = named(new QLineEdit(owner), QStringLiteral("mail"));
    mail->setReadOnly(true);
    ownerGrid->addWidget(named(new QLabel(QStringLiteral("メアド"), owner), QStringLiteral("mailCaption")), 2, 0);
    ownerGrid->addWidget(mail, 2, 1, 1, 3);
    layout->addWidget(owner);

    Frame2 = named(new QGroupBox(QStringLiteral("苦手っぷり"), box), QStringLiteral("Frame2"));
    auto* nigate = new QHBoxLayout(Frame2);
    fldNigate = named(new QLabel(Frame2), QStringLiteral("fldNigate"));
    QFont bold = fldNigate->font();
    bold.setBold(true);
    fldNigate->setFont(bold);
    // The frame keeps one line of height even while fldNigate is empty.
    fldNigate->setMinimumHeight(fldNigate->fontMetrics().height() + 4);
    nigate->addWidget(fldNigate);
    layout->addWidget(Frame2);
    layout->addStretch();
    return box;
}

FileChoosingLists frmFriend::fileChoosingLists() const
{
    // Only valid after buildBrowser has set the three list pointers.
    return {Drive1, Dir1, File1};
}

void frmFriend::Drive1_Change(const QString& drive)
{
    // The rules' answer for the drive, together with the drive itself, decides where the lists go
    // next.
    fileChoosingLists().followDrive(friendform::Drive1_Change(m_game, drive), drive);
}

void frmFriend::Dir1_Change(const QString& path)
{
    // A new folder drops the earlier file choice. applyState is not called, so the profile on show
    // stays until a file is clicked.
    m_form.folder = path;
    m_form.fileName.clear();
    File1->setFolder(path);
}

void frmFriend::File1_Click(const QString& name)
{
    // The folder is taken from the list that emitted the click, so folder and name always come
    // from the same place.
    m_form.folder = File1->folder();
    m_form.fileName = name;
    friendform::File1_Click(m_game, m_form);
    applyState();
}

void frmFriend::File1_OLEDragDrop(bool hasFileList, const QStringList& paths)
{
    // The drop is read in the list's present mode; the lists then show where the file lies.
    const QString folderBefore = m_form.folder;
    // If the rules accept the drop, the lists move to the dropped file; if not, only the folder is
    // put back and the rest of m_form is shown as the rules left it.
    if (friendform::File1_OLEDragDrop(m_game, m_form, {hasFileList, paths}))
        fileChoosingLists().showFile(m_form.folder, m_form.pattern, m_form.fileName);
    else
        m_form.folder = folderBefore;
    applyState();
}

void frmFriend::btnYuigon_Click()
{
    friendform::btnYuigon_Click(m_game, m_form);
    // The rules may switch the pattern between file kinds, so the list is filtered again at once.
    File1->setPattern(m_form.pattern);
    applyState();
}

void frmFriend::Command2_Click()
{
    friendform::Command2_Click(m_game, m_form);
    applyState();
}

void frmFriend::battleStart_Click()
{
    friendform::battleStart_Click(m_game, m_form);
    applyState();
}

void frmFriend::applyState()
{
    // Each label gets the value stored under its own name; a name missing from m_form.fields
    // yields an empty string, which clears the label.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        it.value()->setText(m_form.fields.value(it.key()));
    if (m_form.friendLoaded)
        fields[QStringLiteral("condition")]->setText(mdlChange::CONDITIONsNOTATION(m_form.pet.CONDITION));
    mail->setText(m_form.fields.value(QStringLiteral("mail")));
    // QLineEdit::setText leaves the cursor at the end, so this moves it back to make a long
    // address show from its start.
    mail->setCursorPosition(0);
    fldNigate->setText(m_form.fldNigate);
    btnYuigon->setText(m_form.btnYuigonCaption);
    if (File1->pattern() != m_form.pattern)
        File1->setPattern(m_form.pattern);
    // The picture is loaded only when it is to be visible and a friend is loaded; otherwise only
    // its visibility changes.
    if (m_form.KAO_pic_FVisible && m_form.friendLoaded) {
        Int16 number = 0;
        mdlGraphic::ShowFriendPetImage(m_game, number, m_form.friendKindCode, KAO_pic_F);
    }
    KAO_pic_F->setVisible(m_form.KAO_pic_FVisible);
    // A pet that died in battle waits for its funeral: no more fights, no more chats.
    const bool alive = m_game.rec.HP >= 1;
    battleStart->setEnabled(m_form.battleStartEnabled && alive);
    Command2->setEnabled(m_form.Command2Enabled && alive);
}

void frmFriend::closeEvent(QCloseEvent* event)
{
    // A close can arrive more than once, for example from OK and then the close box; the flag
    // keeps Form_QueryUnload to a single run.
    if (!m_unloaded) {
        m_unloaded = true;
        friendform::Form_QueryUnload(m_game, m_form);
    }
    QDialog::closeEvent(event);
}

} // namespace rivod
