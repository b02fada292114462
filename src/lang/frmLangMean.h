#pragma once

#include "lang/lang_mean_choice.h"
#include "lang/word_meanings.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace rivod {

class Game;

// "ことばの意味を選択してねウインドウ。": the owner picks what the word he is about to teach
// means. Clicking an option asks to close the window with it; whether it closes is the rules'
// decision (lang/lang_mean_choice).
class frmLangMean : public QDialog
{
    Q_OBJECT
public:
    explicit frmLangMean(Game& game, QWidget* parent = nullptr);

    // Runs the loading rules (their message comes before the window shows).
    void Form_Load() { m_rules.Form_Load(); }
    // The meaning chosen; empty when the owner gave the lesson up.
    const QString& meaning() const { return m_rules.meaning(); }

    // The close box and Escape.
    void reject() override;

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, kMeaningOptionCount> OptionL {}; // OptionL_1 .. OptionL_12
    QPushButton* Command1 = nullptr;

private:
    void OptionL_Click(int index);
    // The index of the option now selected, 0 for none.
    int selectedIndex() const;
    void finish(LangMeanChoice::Outcome outcome);

    LangMeanChoice m_rules;
    QButtonGroup* m_options = nullptr;
    bool m_closing = false;
};

} // namespace rivod
