/*
 * Shows "ペット殿堂", a window that pages through the dead-pet records. The constructor builds the pet
 * picture, a page label, ten caption and value rows from kValues, and three buttons. The record
 * lives in m_book and the page state lives in m_form. The dendouform functions change them, and
 * applyState copies m_form onto the widgets after each change. Form_Load has to run before any
 * record shows, because it is the call that loads m_book. Closing the window only marks it with
 * kClosedProperty.
 */
#include "records/frmDendou.h"

#include "records/records_windows.h"
#include "ui/picture_box.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rivod {

namespace {

// One row of the window: the value label's object name, its caption, and place, the index in the
// dead-pet page that the row shows. For example, "DPname" shows place 2, which is "petNAME" in
// dead.ini.
struct ValueLabel
{
    const char* name;
    const char* caption;
    int place; // in the dead-pet page
};
// In the order the window lists them.
const ValueLabel kValues[10] = {
    { "DPname", "名前", 2 },
    { "DPmodel", "型", 8 },
    { "DPtype", "タイプ", 6 },
    { "DPage", "享年", 3 },
    { "DPFday", "命日", 4 },
    { "Dtype", "死因", 9 },
    { "DPlang", "覚えさせた言葉数", 5 },
    { "DPver", "ver", 7 },
    { "DUname", "飼い主名", 0 },
    { "DUtype", "飼い主タイプ", 1 },
};

} // namespace

frmDendou::frmDendou(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_game(game)
{
    setObjectName(QStringLiteral("frmDendou"));
    setWindowTitle(QStringLiteral("ペット殿堂"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(10);
    Frame1 = new QGroupBox(QStringLiteral("いにしえのペット"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    root->addWidget(Frame1, 1);

    auto* inside = new QHBoxLayout(Frame1);
    inside->setContentsMargins(12, 10, 12, 12);
    inside->setSpacing(14);
    auto* pictureSide = new QVBoxLayout;
    D_pet_pic = new PictureBox(Frame1);
    D_pet_pic->setObjectName(QStringLiteral("D_pet_pic"));
    D_pet_pic->setFixedSize(169, 137);
    D_pet_pic->setSingleBorder(true);
    pictureSide->addWidget(D_pet_pic);
    pageNumber = new QLabel(Frame1);
    pageNumber->setObjectName(QStringLiteral("pageNumber"));
    pageNumber->setAlignment(Qt::AlignCenter);
    pageNumber->setStyleSheet(QStringLiteral("color: #707070;"));
    pictureSide->addWidget(pageNumber);
    pictureSide->addStretch(1);
    inside->addLayout(pictureSide);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < 10; ++i) {
        const ValueLabel& v = kValues[i];
        auto* caption = new QLabel(QString::fromUtf8(v.caption), Frame1);
        caption->setObjectName(QStringLiteral("cap_") + QString::fromLatin1(v.name));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* value = new QLabel(Frame1);
        value->setObjectName(QString::fromLatin1(v.name));
        // Plain text, because the values come from dead.ini.
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setFrameShape(QFrame::StyledPanel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(200);
        value->setContentsMargins(4, 1, 4, 1);
        value->setAutoFillBackground(true);
        QPalette palette = value->palette();
        // The Base colour makes each value look like an input field.
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        value->setPalette(palette);
        grid->addWidget(caption, i, 0);
        grid->addWidget(value, i, 1);
        // The values are indexed by page place, not by row, so row 0 fills values[2].
        values[v.place] = value;
    }
    grid->setColumnStretch(1, 1);
    // A stretch on the empty row below the last one keeps the ten rows packed at the top.
    grid->setRowStretch(10, 1);
    inside->addLayout(grid, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    Command1 = new QPushButton(QStringLiteral("前へ"), this);
    Command2 = new QPushButton(QStringLiteral("次へ"), this);
    Command3 = new QPushButton(QStringLiteral("殿堂から出る"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* b : { Command1, Command2, Command3 }) {
        b->setAutoDefault(false);
        b->setMinimumSize(96, 28);
    }
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    root->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] {
        dendouform::Command1_Click(m_game, m_book, m_form);
        // The click handler changes only m_book and m_form; applyState then shows the result.
        applyState();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        dendouform::Command2_Click(m_game, m_book, m_form);
        applyState();
    });
    // Exiting goes through closeEvent, like the window's close box.
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    // Before Form_Load, only the picture and the button states come from the default m_form.
    applyState();
}

void frmDendou::Form_Load()
{
    // The record is loaded before dendouform::Form_Load reads it.
    m_book.load(m_game);
    dendouform::Form_Load(m_game, m_book, m_form);
    applyState();
}

void frmDendou::applyState()
{
    const DendouFormState& f = m_form;
    // The values and the page number keep their text until a page has been shown once.
    if (f.shownOnce) {
        for (int place = 0; place < 10; ++place)
            values[place]->setText(f.shown[place]);
        pageNumber->setText(QString::number(f.page) + QStringLiteral(" ページ目"));
    }
    D_pet_pic->setPictureFile(f.D_pet_pic);
    Command1->setEnabled(f.Command1Enabled);
    Command2->setEnabled(f.Command2Enabled);
}

void frmDendou::closeEvent(QCloseEvent* event)
{
    // Closing is always accepted; the property records that it happened.
    setProperty(kClosedProperty, true);
    event->accept();
}

} // namespace rivod
