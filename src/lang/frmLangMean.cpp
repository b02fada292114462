/*
 * Lays out one radio button per meaning option in a button group whose ids are the option numbers.
 * Both option clicks and the close box go to the LangMeanChoice rules, and their Outcome decides
 * whether the dialog closes. finish sets m_closing before calling done, so a later reject passes
 * straight through.
 */
#include "lang/frmLangMean.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rivod {

frmLangMean::frmLangMean(Game& game, QWidget* parent)
    : QDialog(parent)
    , m_rules(game)
{
    setObjectName(QStringLiteral("frmLangMean"));
    setWindowTitle(QStringLiteral("ことばの意味を選択してねウインドウ。"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Frame1 = new QGroupBox(QStringLiteral("教える言葉はどんな意味ですか？"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    m_options = new QButtonGroup(this);
    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(14, 10, 14, 12);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(8);
    // Options fill the first column top to bottom, then the second; index kRows+1 starts row 0 of
    // column 1.
    constexpr int kRows = kMeaningOptionCount / 2;
    for (int index = 1; index <= kMeaningOptionCount; ++index) {
        auto* option = new QRadioButton(optionCaption(index), Frame1);
        option->setObjectName(QStringLiteral("OptionL_%1").arg(index));
        m_options->addButton(option, index);
        grid->addWidget(option, (index - 1) % kRows, (index - 1) / kRows);
        OptionL[index - 1] = option;
    }
    connect(m_options, &QButtonGroup::idClicked, this, &frmLangMean::OptionL_Click);

    // The button is there to be pressed; choosing an option is what closes the window.
    Command1 = new QPushButton(QStringLiteral("Ｏ Ｋ"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setMinimumWidth(96);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(Frame1);
    layout->addLayout(bottom);
    setFixedSize(sizeHint());
}

int frmLangMean::selectedIndex() const
{
    // checkedId is -1 when no option is checked, which becomes 0.
    return qMax(m_options->checkedId(), 0);
}

void frmLangMean::OptionL_Click(int index)
{
    if (!m_closing)
        finish(m_rules.OptionL_Click(index));
}

void frmLangMean::reject()
{
    // Once finish has closed the dialog, a further reject closes without asking the rules again.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    finish(m_rules.closeBox(selectedIndex()));
}

void frmLangMean::finish(LangMeanChoice::Outcome outcome)
{
    if (outcome == LangMeanChoice::Outcome::StayOpen)
        return;
    m_closing = true;
    done(outcome == LangMeanChoice::Outcome::Chosen ? Accepted : Rejected);
}

} // namespace rivod
