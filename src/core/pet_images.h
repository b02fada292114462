#pragma once

#include <QString>

namespace rivod {

class Game;

// The picture file of a pet kind code ("Pik", "Mok", "Oth"), number and frame ('a' or 'b').
QString petImageFile(const Game& game, const QString& kindCode, qint16 number, char frame);

namespace mdlGraphic {
// Loads the own pet's picture pair into the main window's two hidden frames; a missing file
// leaves that frame as it was.
void ShowPetImage(Game& game, qint16 number);
} // namespace mdlGraphic

namespace mdlEventrakuda {
// The picture kind code of a pet kind string.
void Select_Fpet_IMG(Game& game, const QString& model, QString& kindCode);
} // namespace mdlEventrakuda

} // namespace rivod
