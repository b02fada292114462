/*
 * Lists every word the pet knows in a table backed by m_words, a model owned here and shared with
 * the VocabularyEditor rules. The constructor builds the widgets, has the rules fill the list,
 * then shows their state. Each button hands the current record number and the two text boxes to
 * the rules, and then calls applyState. A stacked widget swaps the table for a message while the
 * pet knows no words. Every way of closing passes through done, which runs the unload rules first.
 */
#include "lang/frmLangEdit.h"

#include "core/game.h"
#include "ui/twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace rivod {

namespace {
// The grid's columns, in twips as the game lays them out.
constexpr int kWordColumnTwips = 5100;
// Pixel widths come from integer division by kTwipsPerPixel, so any remainder is dropped.
constexpr int kMeaningColumnTwips = 2300;

const char* const kButtonCaptions[] = { "覚えなおす", "忘れちまう", "終了" };
const char* const kButtonTips[] = { "選んだ言葉と意味を、下の欄のとおりに覚えなおします。",
    "選んだ言葉を忘れてしまいます。", "このウインドウを閉じます。" };
} // namespace

frmLangEdit::frmLangEdit(Game& game, QWidget* parent)
    : QDialog(parent)
    , m_rules(game, m_words)
{
    setObjectName(QStringLiteral("frmLangEdit"));
    setWindowTitle(QStringLiteral("覚えた言葉一覧"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    msgLangList = new QTableView(this);
    msgLangList->setObjectName(QStringLiteral("msgLangList"));
    msgLangList->setModel(&m_words);
    msgLangList->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgLangList->setSelectionMode(QAbstractItemView::SingleSelection);
    msgLangList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgLangList->setAlternatingRowColors(true);
    msgLangList->setWordWrap(false);
    msgLangList->verticalHeader()->setVisible(false);
    msgLangList->verticalHeader()->setDefaultSectionSize(msgLangList->fontMetrics().height() + 8);
    msgLangList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msgLangList->horizontalHeader()->setHighlightSections(false);
    // The minimum width fits both columns, the frame on both sides and a vertical scroll bar, so
    // neither column is cut off by default.
    const int gridWidth = (kWordColumnTwips + kMeaningColumnTwips) / kTwipsPerPixel;
    const int scrollBar = msgLangList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, msgLangList);
    msgLangList->setMinimumSize(gridWidth + msgLangList->frameWidth() * 2 + scrollBar, 300);
    connect(msgLangList->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &frmLangEdit::msgLangList_RowColChange);
    // After a model reset the text boxes are refilled from whatever row is then current, or
    // cleared if there is none.
    connect(&m_words, &QAbstractItemModel::modelReset, this, &frmLangEdit::msgLangList_RowColChange);

    // Where the grid stands while the pet knows no word.
    m_noWords = new QLabel(game.rec.PetName + QStringLiteral("はまだ言葉を覚えていない…。"), this);
    m_noWords->setObjectName(QStringLiteral("lblNoWords"));
    m_noWords->setAlignment(Qt::AlignCenter);
    m_noWords->setFrameShape(QFrame::StyledPanel);
    m_noWords->setTextFormat(Qt::PlainText);
    m_gridPlace = new QStackedWidget(this);
    m_gridPlace->addWidget(msgLangList);
    m_gridPlace->addWidget(m_noWords);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    const char* const labels[] = { "言葉", "意味" };
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), this);
        label->setObjectName(QStringLiteral("lblLang_%1").arg(i));
        txtLang[i] = new QLineEdit(this);
        txtLang[i]->setObjectName(QStringLiteral("txtLang_%1").arg(i));
        label->setBuddy(txtLang[i]);
        boxes->addWidget(label, i, 0);
        boxes->addWidget(txtLang[i], i, 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    for (int i = 0; i < 3; ++i) {
        cmdExcute[i] = new QPushButton(QString::fromUtf8(kButtonCaptions[i]), this);
        cmdExcute[i]->setObjectName(QStringLiteral("cmdExcute_%1").arg(i));
        cmdExcute[i]->setToolTip(QString::fromUtf8(kButtonTips[i]));
        cmdExcute[i]->setAutoDefault(false);
        cmdExcute[i]->setMinimumWidth(100);
        // The lambda captures the index, so one slot serves all three buttons.
        connect(cmdExcute[i], &QPushButton::clicked, this, [this, i] { cmdExcute_Click(i); });
        // The stretch before the third button pushes 終了 to the right, away from the two editing
        // buttons.
        if (i == 2)
            buttons->addStretch();
        buttons->addWidget(cmdExcute[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(m_gridPlace, 1);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    m_rules.ShowWordList();
    applyState();
}

void frmLangEdit::applyState()
{
    // The column widths are set again on every refresh.
    msgLangList->setColumnWidth(0, kWordColumnTwips / kTwipsPerPixel);
    msgLangList->setColumnWidth(1, kMeaningColumnTwips / kTwipsPerPixel);
    const LangEditState& s = m_rules.state();
    cmdExcute[0]->setEnabled(s.relearnEnabled);
    cmdExcute[1]->setEnabled(s.forgetEnabled);
    // rowToSelect is a 1-based record number; values below 1 leave the selection as it is.
    if (s.rowToSelect >= 1)
        msgLangList->selectRow(s.rowToSelect - 1);
    // The cast is needed because the two branches have different pointer types.
    m_gridPlace->setCurrentWidget(s.gridVisible ? static_cast<QWidget*>(msgLangList) : m_noWords);
    // Refreshes the boxes directly, so they match the state even when the current row did not
    // change.
    msgLangList_RowColChange();
}

int frmLangEdit::currentRow() const
{
    const QModelIndex current = msgLangList->currentIndex();
    // Turns the 0-based table row into a 1-based record number: table row 0 becomes record 1.
    return current.isValid() ? current.row() + 1 : 0;
}

void frmLangEdit::msgLangList_RowColChange()
{
    const int row = currentRow();
    for (int column = 0; column < 2; ++column)
        txtLang[column]->setText(row >= 1 ? m_words.index(row - 1, column).data().toString() : QString());
}

void frmLangEdit::cmdExcute_Click(int index)
{
    switch (index) {
    case 0:
        m_rules.RelearnWord(currentRow(), txtLang[0]->text(), txtLang[1]->text());
        applyState();
        break;
    case 1:
        m_rules.Forget(currentRow(), txtLang[0]->text());
        applyState();
        break;
    // Index 2 is 終了, which closes through done like any other close.
    default:
        close();
        break;
    }
}

void frmLangEdit::done(int result)
{
    // Runs before QDialog::done hides the window, whatever the result.
    m_rules.Form_QueryUnload();
    QDialog::done(result);
}

} // namespace rivod
