#pragma once

#include <QString>

namespace rivod {

class Game;

// The rules of frmLangMean, the window in which the owner says what a new word means. The window
// shows twelve options; clicking one, or its close box, asks these rules whether it may close.
class LangMeanChoice
{
public:
    enum class Outcome {
        StayOpen, // the owner must choose (again)
        Chosen, // meaning() holds the meaning; the window closes
        GivenUp, // the owner closed the window again without a choice: no word is taught
    };

    explicit LangMeanChoice(Game& game)
        : m_game(game)
    { }

    // The window has opened.
    void Form_Load();
    // Option index (1..12) was clicked: the window closes with that option selected.
    Outcome OptionL_Click(int index);
    // The close box was used while option index (0 for none) was selected. The first refusal
    // keeps the window open as the game always did; a window that cannot be left at all would
    // hold the owner (and a scripted run) for ever, so the next close gives the lesson up.
    Outcome closeBox(int selectedIndex);

    // The meaning chosen, empty until one is.
    const QString& meaning() const { return m_meaning; }

private:
    Outcome Form_QueryUnload(int selectedIndex);

    Game& m_game;
    QString m_meaning;
    int m_refusedCloses = 0;
};

} // namespace rivod
