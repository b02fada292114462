#pragma once

#include "care/serve_form_state.h"
#include "core/dropped_file.h"

#include <QString>

namespace rivod {

class Game;

// The serving window's rules: choosing a recipe file, serving a dish and cooking a new one. The
// window forwards each event here and shows the state left in ServeFormState.
namespace serveform {

// The window's loading: false when it must unload at once (the pet is dead); then nothing else
// runs. Otherwise cooking is allowed only with MP 75 or more and the twenty item buttons are set.
bool Form_Load(Game& game, ServeFormState& form);

// The chosen recipe file: File1's folder joined with its file name.
QString recipePath(const ServeFormState& form);

// A folder chosen in Drive1 can be listed; false after telling the owner it cannot.
bool Drive1_Change(Game& game, const QString& drivePath);

// Opens the file chosen in File1 and lists its dishes; false (list cleared, panel hidden) when
// the file cannot be read.
bool File1_Click(Game& game, ServeFormState& form);

// Reads the dish at the list position into the buffer and the two text boxes.
void List1_Click(Game& game, ServeFormState& form, int index);

// The cannibalism check on a dish name: true when the pet eats it.
bool BeforeEat(Game& game, const QString& dishName);
// The pet's reaction to a few dishes it has feelings about; true in every normal case.
bool AfterEat(Game& game, const QString& dishName);

// "使用": serves one portion of the chosen dish. True when the window closes afterwards.
bool SPEND_ITEM(Game& game, ServeFormState& form);
// "お料理する": cooks a new dish at the cost of MP and appends it. True when the window closes.
bool RYOURI(Game& game, ServeFormState& form);

// A drop onto File1. True when it opened a recipe file: the lists then move to form.folder and
// form.fileName, and the dishes are listed.
bool File1_OLEDragDrop(Game& game, ServeFormState& form, const DroppedData& drop);

} // namespace serveform
} // namespace rivod
