#pragma once

#include <QString>

#include <array>

namespace rivod {

struct PetRecord;

namespace mdliniFile {

// Copies the eight personality points into TypeValue and fills TypeKey and TypeLabel.
void InitTypeTables(PetRecord& rec);
// Copies TypeValue back into the eight 16-bit points (error 6 beyond the 16-bit range).
void StoreTypeValues(PetRecord& rec);
// The 26 title keys of title.ini in index order.
void GetTitleKeys(std::array<QString, 26>& keys);

} // namespace mdliniFile

// The label of the leading personality score, or "なし" when the lead is shared.
QString dominantTypeLabel(const PetRecord& rec);
// The title.ini section of a title index.
QString titleSection(int index);

} // namespace rivod
