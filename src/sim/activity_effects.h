#pragma once

#include "core/checked_int.h"

#include <array>

namespace rivod {
class Game;
struct PetRecord;
namespace mdlChange {
// The periodic step of the current activity.
bool plusSTATUSpar(Game& game, Int16& activity);

// One step of each activity; the potions, poisons and the muscle test also call some directly.
void plusTYPEo(Game& game); // toys
void plusTYPEs(Game& game); // drug given
void plusTYPEu(Game& game); // poison given
void plusTYPEy(Game& game); // left alone
void plusTYPEw(Game& game); // training
void plusTYPEm(Game& game); // study
void plusTYPEa(Game& game); // pampering
void plusTYPEn(Game& game); // rest
} // namespace mdlChange

// The eight personality points in the order of the personality circle (OTAKU .. NAMAKEMONO).
std::array<Int16*, 8> personalityCircle(PetRecord& rec);

} // namespace rivod
