#pragma once

#include "ui/message_box_port.h"

#include <QString>

namespace rivod {

class Game;

// A message box of the game's, its answer kept in the record's LastAnswer as the game's dialogs
// keep it (later steps read it there). Returns the answer. The life events keep theirs in
// EventAnswer instead and have their own.
int askOwner(Game& game, const QString& text, int style = vbOKOnly, const QString& title = kDefaultTitle);

} // namespace rivod
