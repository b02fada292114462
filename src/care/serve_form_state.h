#pragma once

#include "care/recipe_file.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace rivod {

// One potion or poison button as the serving window loads it.
struct ItemButtonState
{
    bool enabled = false;
    // The caption is "???" instead of the item's name (six rare items, while unavailable).
    bool captionHidden = false;
};

constexpr int kItemCount = 10;

// The serving window's own fields and the state of its controls, kept apart from the widgets so
// the rules can read and change them without a window. The window shows this state.
struct ServeFormState
{
    // File1: the folder it lists, its pattern and the file chosen in it.
    QString folder;
    QString pattern = QStringLiteral("*.rcp");
    QString fileName;

    // The dish panel.
    bool Frame3Visible = false;
    QStringList List1;
    int List1Index = -1;
    QString Text1; // portions left
    QString Text2; // fullness
    bool Command5Enabled = true;

    // The next free record of the open file and the dish record last read.
    qint64 nextFreeRecord = 1;
    DishRecord dish;

    std::array<ItemButtonState, kItemCount> potion{};
    std::array<ItemButtonState, kItemCount> poison{};

    // Hides (false) or shows (true) the window without ending it: the flying potion lets the
    // pet swim in the open. Empty when there is no window.
    std::function<void(bool)> setWindowVisible;
};

} // namespace rivod
