/*
 * Builds the status window: on the left, the pet's picture and its statistics grid; on the right,
 * the owner box, the personality box with its radar chart around eight scores, and a strip of two
 * rank frames; along the bottom, six buttons. The constructor calls applyState once with the
 * default state. Form_Load then gives m_form to statusform::Form_Load, and applyState copies every
 * field, visibility and enabled flag into the widgets. The buttons pass control to the game's
 * windows or to the statusform rules. closeEvent closes the friend browser and runs the unload
 * rules once.
 */
#include "records/frmStatus.h"

#include "core/game.h"
#include "records/clone_export.h"
#include "records/radar_chart.h"
#include "records/records_windows.h"
#include "ui/named_control.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace rivod {

namespace {

// A value label: plain text (names come from files), selectable for copying, on a light field.
QLabel* valueLabel(QWidget* parent, const char* name)
{
    // Plain text keeps names read from files from being taken as rich-text markup. The Window
    // colour is set to the Base colour and the background is auto-filled, so the label looks like
    // a sunken input field.
    auto* label = named(new QLabel(parent), QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(64);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    label->setPalette(palette);
    label->setContentsMargins(4, 1, 4, 1);
    return label;
}

QLabel* captionLabel(QWidget* parent, const QString& caption, const char* valueName)
{
    // A caption's object name is "cap_" plus its value's name, for example "cap_hp".
    auto* label = named(new QLabel(caption, parent), QStringLiteral("cap_") + QString::fromLatin1(valueName));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = named(new QPushButton(caption, parent), QString::fromLatin1(name));
    // Auto-default is turned off on each button here; only Command1 is later made the default
    // button.
    b->setAutoDefault(false);
    b->setMinimumHeight(28);
    return b;
}

// The friend browser, when it is open (it belongs to its own subsystem; the status window only
// hides, shows and closes it, as the owner of its visit).
QWidget* friendWindow()
{
    // Looked up anew on each call, because the browser may have opened or closed since the last
    // time. Callers check the result for null.
    return findGameWindow(QStringLiteral("frmFriend"));
}

} // namespace

frmStatus::frmStatus(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_game(game)
{
    setObjectName(QStringLiteral("frmStatus"));
    setWindowTitle(QStringLiteral("ちょうしはいかがかしら？"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(10);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    root->addLayout(columns, 1);

    // The pet side gets stretch 0 and the right column stretch 1, so extra width goes to the
    // right-hand boxes.
    columns->addWidget(buildPetSide(), 0);
    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(buildOwnerBox());
    right->addWidget(buildPersonalityBox(), 1);
    right->addWidget(buildRankFrames());
    columns->addLayout(right, 1);
    root->addLayout(buildButtons());
    // Applies the default-constructed state, so the rank frames and buttons start out consistent
    // before Form_Load has run.
    applyState();
}

QWidget* frmStatus::buildPetSide()
{
    auto* box = named(new QGroupBox(QStringLiteral("ペット"), this), QStringLiteral("Frame1"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(8);

    KAO_Pic = named(new PictureBox(box), QStringLiteral("KAO_Pic"));
    KAO_Pic->setFixedSize(169, 137);
    KAO_Pic->setSingleBorder(true);
    layout->addWidget(KAO_Pic, 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    int row = 0;
    // Pairs of numbers side by side; names and texts across the whole width.
    auto add = [&](QLabel*& value, const char* caption, const char* name, int column, int span = 1) {
        value = valueLabel(box, name);
        grid->addWidget(captionLabel(box, QString::fromUtf8(caption), name), row, column * 2);
        grid->addWidget(value, row, column * 2 + 1, 1, span);
    };
    add(petname, "名前", "petname", 0, 3);
    ++row;
    add(fldpettype, "タイプ", "fldpettype", 0, 3);
    ++row;
    add(modeltype, "モデル", "modeltype", 0, 3);
    ++row;
    add(hp, "ＨＰ", "hp", 0);
    add(maxhp, "ＭＡＸ ＨＰ", "maxhp", 1);
    ++row;
    add(mp, "ＭＰ", "mp", 0);
    add(maxmp, "ＭＡＸ ＭＰ", "maxmp", 1);
    ++row;
    add(power, "攻撃力", "power", 0);
    add(defense, "防御力", "defense", 1);
    ++row;
    add(speed, "スピード", "speed", 0);
    add(luck, "運", "luck", 1);
    ++row;
    add(happy, "しあわせ", "happy", 0);
    add(manpuku, "満腹度", "manpuku", 1);
    ++row;
    add(condition, "体調", "condition", 0, 3);
    ++row;
    add(lastrecnum, "覚えた言葉の数", "lastrecnum", 0);
    add(intel, "頭脳", "intel", 1);
    ++row;
    add(totalday, "飼育日数", "totalday", 0);
    add(ver, "Ver", "ver", 1);
    for (QLabel* number :
        { hp, maxhp, mp, maxmp, power, defense, speed, luck, happy, manpuku, lastrecnum, intel, totalday })
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only the two value columns, 1 and 3, stretch, so the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    return box;
}

QWidget* frmStatus::buildOwnerBox()
{
    auto* box = named(new QGroupBox(QStringLiteral("飼い主"), this), QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    uname = valueLabel(box, "uname");
    sex = valueLabel(box, "sex");
    age = valueLabel(box, "age");
    utype = valueLabel(box, "utype");
    mail = named(new QLineEdit(box), QStringLiteral("mail"));
    // The mail field is the only editable value in the window, and it accepts at most 254
    // characters.
    mail->setMaxLength(254);
    sex->setMinimumWidth(40);
    age->setMinimumWidth(40);
    grid->addWidget(captionLabel(box, QStringLiteral("名前"), "uname"), 0, 0);
    grid->addWidget(uname, 0, 1);
    grid->addWidget(captionLabel(box, QStringLiteral("性別"), "sex"), 0, 2);
    grid->addWidget(sex, 0, 3);
    grid->addWidget(captionLabel(box, QStringLiteral("年齢"), "age"), 0, 4);
    grid->addWidget(age, 0, 5);
    grid->addWidget(captionLabel(box, QStringLiteral("人として"), "utype"), 1, 0);
    grid->addWidget(utype, 1, 1, 1, 5);
    grid->addWidget(captionLabel(box, QStringLiteral("メアド"), "mail"), 2, 0);
    grid->addWidget(mail, 2, 1, 1, 5);
    grid->setColumnStretch(1, 1);
    // textEdited fires only for the user's own edits, not for setText, so applyState filling the
    // field does not call mail_Change back.
    connect(mail, &QLineEdit::textEdited, this,
        [this](const QString& text) { statusform::mail_Change(m_game, text); });
    return box;
}

QWidget* frmStatus::buildPersonalityBox()
{
    auto* box = named(new QGroupBox(QStringLiteral("性格"), this), QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setSpacing(4);
    // The chart sits in the middle cell (1,1) of a 3×3 grid, with the eight score cells arranged
    // around it.
    Picture1 = named(new RadarChart(box), QStringLiteral("Picture1"));
    grid->addWidget(Picture1, 1, 1);

    // Each score sits at its end of the chart: clockwise from the top, as the chart draws them.
    struct Place
    {
        const char* caption;
        const char* name;
        int row;
        int column;
        Qt::Alignment align;
    };
    // The order here matches the fldTYPE indices. Each entry gives the grid cell and the alignment
    // that pushes its cell toward the chart.
    const Place places[8] = {
        { "オタク", "fldTYPEo", 0, 1, Qt::AlignHCenter | Qt::AlignBottom },
        { "スケベ", "fldTYPEs", 0, 2, Qt::AlignLeft | Qt::AlignBottom },
        { "ウタガイ", "fldTYPEu", 1, 2, Qt::AlignLeft | Qt::AlignVCenter },
        { "やんちゃ", "fldTYPEy", 2, 2, Qt::AlignLeft | Qt::AlignTop },
        { "わいるど", "fldTYPEw", 2, 1, Qt::AlignHCenter | Qt::AlignTop },
        { "まじめ", "fldTYPEm", 2, 0, Qt::AlignRight | Qt::AlignTop },
        { "甘えん坊", "fldTYPEa", 1, 0, Qt::AlignRight | Qt::AlignVCenter },
        { "なまけ", "fldTYPEn", 0, 0, Qt::AlignRight | Qt::AlignBottom },
    };
    for (int i = 0; i < 8; ++i) {
        const Place& place = places[i];
        auto* cell = new QWidget(box);
        auto* pair = new QHBoxLayout(cell);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(4);
        auto* caption = named(new QLabel(QString::fromUtf8(place.caption), cell),
            QStringLiteral("cap_") + QString::fromLatin1(place.name));
        fldTYPE[i] = valueLabel(cell, place.name);
        fldTYPE[i]->setMinimumWidth(40);
        fldTYPE[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pair->addWidget(caption);
        pair->addWidget(fldTYPE[i]);
        grid->addWidget(cell, place.row, place.column, place.align);
    }
    // Only the chart's row and column stretch, so the chart takes all the extra space and the
    // score cells stay at its edges.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* frmStatus::buildRankFrames()
{
    auto* strip = new QWidget(this);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto frame = [&](QGroupBox*& box, QLabel*& rank, const QString& caption, const char* boxName,
                     const char* rankName) {
        box = named(new QGroupBox(caption, strip), QString::fromLatin1(boxName));
        rank = named(new QLabel(box), QString::fromLatin1(rankName));
        rank->setTextFormat(Qt::PlainText);
        rank->setStyleSheet(QStringLiteral("color: #a02020;"));
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(10, 4, 10, 6);
        inner->addWidget(rank);
        QSizePolicy policy = box->sizePolicy();
        // A hidden frame keeps its space, so showing or hiding a rank frame in applyState does not
        // shift the other frame or the boxes above.
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        // Both frames start hidden; fldALCOHOLVisible and fldJUNKVisible in the state decide
        // whether they appear.
        box->setVisible(false);
        layout->addWidget(box, 1);
    };
    frame(fldALCOHOL, aLco, QStringLiteral("酒好度"), "fldALCOHOL", "aLco");
    frame(fldJUNK, fld_junkRANK, QStringLiteral("麻薬中毒"), "fldJUNK", "fld_junkRANK");
    return strip;
}

QLayout* frmStatus::buildButtons()
{
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    select1btn = button(this, QStringLiteral("友達のペット"), "select1btn");
    CopyCopy = button(this, QStringLiteral("分身作成"), "CopyCopy");
    fldRoyaltitle = button(this, QStringLiteral("称          号"), "fldRoyaltitle");
    Command2 = button(this, QStringLiteral("覚えた言葉の復習"), "Command2");
    deadpetBtn = button(this, QStringLiteral("死んだペットの墓"), "deadpetBtn");
    Command1 = button(this, QStringLiteral("OK"), "Command1");
    Command1->setDefault(true);
    select1btn->setToolTip(QStringLiteral("友達のペットを見に行きます。元気なときだけ行けます。"));
    CopyCopy->setToolTip(QStringLiteral("ペットの分身をデスクトップに作ります。"));
    layout->addWidget(select1btn, 0, 0);
    layout->addWidget(CopyCopy, 0, 1);
    layout->addWidget(fldRoyaltitle, 0, 2);
    layout->addWidget(Command2, 1, 0);
    layout->addWidget(deadpetBtn, 1, 1);
    layout->addWidget(Command1, 1, 2);

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(select1btn, &QPushButton::clicked, this, &frmStatus::select1btn_Click);
    connect(CopyCopy, &QPushButton::clicked, this, &frmStatus::CopyCopy_Click);
    connect(fldRoyaltitle, &QPushButton::clicked, this, &frmStatus::fldRoyaltitle_Click);
    connect(Command2, &QPushButton::clicked, this, &frmStatus::Command2_Click);
    connect(deadpetBtn, &QPushButton::clicked, this, &frmStatus::deadpetBtn_Click);
    return layout;
}

void frmStatus::Form_Load()
{
    statusform::Form_Load(m_game, m_form);
    applyState();
}

void frmStatus::applyState()
{
    const StatusFormState& f = m_form;
    KAO_Pic->setPictureFile(f.KAO_Pic);
    // The pointers point into m_form, so the loop below sets each label from the current state
    // without copying the strings first.
    const std::pair<QLabel*, const QString*> texts[] = {
        { petname, &f.petname },
        { fldpettype, &f.fldpettype },
        { modeltype, &f.modeltype },
        { ver, &f.ver },
        { hp, &f.hp },
        { mp, &f.mp },
        { maxhp, &f.maxhp },
        { maxmp, &f.maxmp },
        { power, &f.power },
        { defense, &f.defense },
        { speed, &f.speed },
        { luck, &f.luck },
        { condition, &f.condition },
        { happy, &f.happy },
        { manpuku, &f.manpuku },
        { lastrecnum, &f.lastrecnum },
        { intel, &f.intel },
        { totalday, &f.totalday },
        { uname, &f.uname },
        { sex, &f.sex },
        { age, &f.age },
        { utype, &f.utype },
        { aLco, &f.aLco },
        { fld_junkRANK, &f.fld_junkRANK },
    };
    for (const auto& [label, text] : texts)
        label->setText(*text);
    // setText is skipped when the text already matches, so the field keeps the user's cursor and
    // selection.
    if (mail->text() != f.mail)
        mail->setText(f.mail);
    for (int i = 0; i < 8; ++i)
        fldTYPE[i]->setText(f.fldTYPE[i]);
    Picture1->setScores(f.scores);
    fldALCOHOL->setVisible(f.fldALCOHOLVisible);
    fldJUNK->setVisible(f.fldJUNKVisible);
    select1btn->setEnabled(f.select1btnEnabled);
    deadpetBtn->setEnabled(f.deadpetBtnEnabled);
    Command2->setEnabled(f.Command2Enabled);
}

void frmStatus::select1btn_Click()
{
    m_game.windows().showFriendWindow();
}

void frmStatus::Command2_Click()
{
    // The word review is modal: this window and the friend browser step aside meanwhile.
    hide();
    // A QPointer becomes null if the browser is deleted while the review is open, so the checks
    // after showLangEditWindow never touch a deleted widget.
    QPointer<QWidget> browser = friendWindow();
    const bool browserShown = browser && browser->isVisible();
    if (browserShown)
        browser->hide();
    m_game.windows().showLangEditWindow();
    // The browser reappears only if it was visible before and still exists afterwards.
    if (browser && browserShown)
        browser->show();
    // If this window was closed while the review was open, it stays hidden instead of coming back.
    if (!m_closed)
        show();
}

void frmStatus::CopyCopy_Click()
{
    // The window closes only when the clone-export rule reports success; otherwise it stays open.
    if (statusform::CopyCopy_Click(m_game))
        close();
}

void frmStatus::fldRoyaltitle_Click()
{
    hide();
    // The word count comes from the state filled by Form_Load.
    statusform::fldRoyaltitle_Click(m_game, m_form.wordCount);
    // No title list came up (a failure was reported): this window must not stay hidden.
    if (!findGameWindow(QStringLiteral("frmRoyalTitle")))
        show();
}

void frmStatus::deadpetBtn_Click()
{
    m_game.windows().showDendouWindow();
}

void frmStatus::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        setProperty(kClosedProperty, true);
        // The friend browser is closed before the unload rules run, so it does not stay open
        // without its owner.
        if (QWidget* browser = friendWindow())
            browser->close();
        // The main window comes back before this one goes, so the program never finds itself
        // without a window.
        statusform::Form_QueryUnload(m_game);
    }
    event->accept();
}

} // namespace rivod
