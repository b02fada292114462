#pragma once

#include "lang/vocabulary_editor.h"
#include "lang/word_list_model.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QPushButton;
class QTableView;

namespace rivod {

class Game;

// "覚えた言葉一覧": every word the pet knows with its meaning. The owner corrects the word or
// meaning of the selected row in the two text boxes, or makes the pet forget it. The rules are
// lang/vocabulary_editor; the window forwards clicks and shows their state.
class frmLangEdit : public QDialog
{
    Q_OBJECT
public:
    explicit frmLangEdit(Game& game, QWidget* parent = nullptr);

    QTableView* msgLangList = nullptr;
    std::array<QLineEdit*, 2> txtLang {}; // txtLang_0 the word, txtLang_1 its meaning
    std::array<QPushButton*, 3> cmdExcute {}; // 覚えなおす, 忘れちまう, 終了

    // Closing, by its button, its close box or Escape.
    void done(int result) override;

private:
    void cmdExcute_Click(int index);
    void msgLangList_RowColChange();
    // The grid row (record number) now current, 0 for none.
    int currentRow() const;
    void applyState();

    QStackedWidget* m_gridPlace = nullptr;
    QLabel* m_noWords = nullptr;
    WordListModel m_words;
    VocabularyEditor m_rules;
};

} // namespace rivod
