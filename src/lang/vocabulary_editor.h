#pragma once

#include "lang/word_list_model.h"

namespace rivod {

class Game;

// What frmLangEdit shows besides its grid.
struct LangEditState
{
    bool gridVisible = false;
    bool relearnEnabled = false; // cmdExcute(0) "覚えなおす"
    bool forgetEnabled = false; // cmdExcute(1) "忘れちまう"
    int rowToSelect = 0; // grid row (record number) to make current, 0 for none
};

// The rules of the vocabulary editor: list the pet's words, rewrite one in place, forget one.
// Grid rows are record numbers from 1, as the window's current row reports them.
class VocabularyEditor
{
public:
    VocabularyEditor(Game& game, WordListModel& words)
        : m_game(game)
        , m_words(words)
    { }

    // Reads the word file anew into the grid.
    void ShowWordList();
    // Stores word and meaning as record row (each cut to its field), then reads the list anew.
    void RelearnWord(int row, const QString& word, const QString& meaning);
    // Asks, then removes record row; the records after it move up by one.
    void Forget(int row, const QString& word);
    // The window closes: it holds no file any more.
    void Form_QueryUnload();

    // Opens (creating when missing) the pet's word file and returns its record count.
    qint32 OpenDat();

    const LangEditState& state() const { return m_state; }
    // The record count of the last reading.
    qint32 count() const { return m_count; }

private:
    Game& m_game;
    WordListModel& m_words;
    LangEditState m_state;
    qint32 m_count = 0;
};

} // namespace rivod
