/*
 * Builds picture file paths from the game's image folder, loads the own pet's two animation frames
 * into the main window's hidden image fields, and maps a pet kind string to its three-letter
 * picture code.
 */
#include "core/pet_images.h"

#include "core/error_handler.h"
#include "core/game.h"

#include <QFileInfo>

namespace rivod {

QString petImageFile(const Game& game, const QString& kindCode, qint16 number, char frame)
{
    // Example: kind "Pik", number 3, frame 'b' gives <imageDir>/Pik_IMG_3b.bmp.
    return game.imageDir() + QLatin1Char('/') + kindCode + QStringLiteral("_IMG_") + QString::number(number) +
           QLatin1Char(frame) + QStringLiteral(".bmp");
}

namespace mdlGraphic {

void ShowPetImage(Game& game, qint16 number)
{
    // The own pet's frames always use the Pik kind code, whatever its model.
    const QString first = petImageFile(game, QStringLiteral("Pik"), number, 'a');
    const QString second = petImageFile(game, QStringLiteral("Pik"), number, 'b');
    if (QFileInfo::exists(first))
        game.mainForm.Image1 = first;
    if (QFileInfo::exists(second))
        game.mainForm.Image2 = second;
}

} // namespace mdlGraphic

namespace mdlEventrakuda {

void Select_Fpet_IMG(Game& game, const QString& model, QString& kindCode)
{
    trap(game, "mdlEventrakuda/Select_Fpet_IMG ", [&] {
        // Any kind other than the two named ones gets the "Oth" code.
        if (model == QStringLiteral("もこどり"))
            kindCode = QStringLiteral("Mok");
        else if (model == QStringLiteral("ぴこにゃん"))
            kindCode = QStringLiteral("Pik");
        else
            kindCode = QStringLiteral("Oth");
    });
}

} // namespace mdlEventrakuda
} // namespace rivod
