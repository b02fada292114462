#pragma once

#include <QString>

class QWidget;

namespace rivod {

class Game;

// Shows frmLangMean modally; returns the meaning the owner chose, empty when he gave up.
QString chooseWordMeaning(Game& game, QWidget* parent);

// Shows the vocabulary editor frmLangEdit modelessly, or brings the open one to the front.
void openLangEditWindow(Game& game, QWidget* parent);

} // namespace rivod
