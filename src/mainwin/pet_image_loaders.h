#pragma once

#include "core/checked_int.h"

#include <QString>

#include <array>

namespace rivod {

class Game;
class PictureBox;

namespace mdlGraphic {

// The picture controls of the battle window: ImgKao 0/1 hold the own pet's two frames, 2/3 the
// opponent's; PicIMG 0 shows the own pet, PicIMG 1 the opponent facing it. A null control is
// left out.
struct BattleImageTargets
{
    std::array<PictureBox*, 4> ImgKao {};
    std::array<PictureBox*, 2> PicIMG {};
};

// Which animation frame each pet of a battle shows next. The battle window owns one for as
// long as it is open; both start on False.
struct BattleFrameToggles
{
    bool ownPet = false;
    bool opponent = false;
};

// These loaders never report an error: a missing or unreadable file leaves the control's
// picture as it was. Where a kind code is given, "Oth" has only picture 0, so the caller's
// number is first set to 0.

// Loads the own pet's picture pair into ImgKao 0 and 1.
void ShowBattlePetImage(Game& game, qint16 number, const BattleImageTargets& targets);
// One animation step of a battle: loads the opponent's pair into ImgKao 2 and 3, shows the own
// pet's next frame in PicIMG 0 and the opponent's next frame, mirrored, in PicIMG 1.
void ShowBattleImages(Game& game, Int16& number, const QString& kindCode, const BattleImageTargets& targets,
    BattleFrameToggles& toggles);
// The friend browser's face: the first frame of the picture, in a single-line border.
void ShowFriendPetImage(Game& game, Int16& number, const QString& kindCode, PictureBox* KAO_pic_F);
// The hall of fame's face of a dead pet of the given kind string: its picture 0.
void ShowDeadPetImage(Game& game, const QString& model, PictureBox* D_pet_pic);

} // namespace mdlGraphic
} // namespace rivod
