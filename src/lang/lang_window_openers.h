#pragma once

#include <QString>

class QWidget;

namespace rivod {

class Game;

// Shows frmLangMean modally; returns the meaning the owner chose, empty when he gave up.
QString chooseWordMeaning(Game& game, QWidget* parent);

// Shows the vocabulary editor frmLangEdit modally and returns when it has closed.
void showLangEditModal(Game& game, QWidget* parent);

} // namespace rivod
