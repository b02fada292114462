/*
 * Builds a pet's colour set from a fixed base palette per kind, then applies a tint that blends
 * the colours towards a single wash colour. Each brace list fills PetPalette's fields in their
 * declaration order.
 */
#include "pet_palette.h"

#include "paint_kit.h"

namespace rivod::art {

namespace {

PetPalette basePalette(PetKind kind)
{
    switch (kind) {
    case PetKind::Pik:
        // An aqua cat-fish with pink fins.
        return {QColor(0x8A, 0xD5, 0xEE), QColor(0xDD, 0xF5, 0xFC), QColor(0x5F, 0xB5, 0xD9),
                QColor(0x2C, 0x78, 0xA0), QColor(0xFF, 0xF8, 0xEC), QColor(0xFF, 0xA9, 0xC0),
                QColor(0xFF, 0xC4, 0xD6), QColor(0xEE, 0x86, 0xA8), QColor(0xFF, 0x9F, 0x45),
                QColor(0xFF, 0x86, 0xA4), QColor(0x25, 0x2B, 0x45)};
    case PetKind::Mok:
        // A round yellow puff of a bird.
        return {QColor(0xFF, 0xE0, 0x78), QColor(0xFF, 0xF7, 0xD2), QColor(0xF3, 0xC2, 0x4C),
                QColor(0xB8, 0x84, 0x22), QColor(0xFF, 0xFA, 0xE8), QColor(0xFF, 0xB0, 0x9A),
                QColor(0xFF, 0xCB, 0x52), QColor(0xD8, 0x9A, 0x2C), QColor(0xFF, 0x95, 0x3C),
                QColor(0xFF, 0x8E, 0x96), QColor(0x3A, 0x2A, 0x22)};
    // Oth, like any unlisted kind, falls through to the grey palette below.
    case PetKind::Oth:
        break;
    }
    return {QColor(0x9A, 0x9E, 0xA8), QColor(0xC8, 0xCC, 0xD4), QColor(0x80, 0x84, 0x8E),
            QColor(0x5A, 0x5E, 0x68), QColor(0xB4, 0xB8, 0xC0), QColor(0xB0, 0xB4, 0xBC),
            QColor(0xA8, 0xAC, 0xB4), QColor(0x70, 0x74, 0x7E), QColor(0x90, 0x94, 0x9C),
            QColor(0xB0, 0xB4, 0xBC), QColor(0x30, 0x32, 0x3A)};
}

// Moves every colour except ink towards the wash by amount. Ink moves only when inkToo is set, and
// then by 60% of amount; Ghost's 0.62 moves ink by 0.372.
void wash(PetPalette &c, const QColor &towards, double amount, bool inkToo)
{
    for (QColor *colour : {&c.body, &c.light, &c.shade, &c.outline, &c.belly, &c.accent, &c.fin, &c.finLine,
                           &c.beak, &c.blush})
        *colour = mix(*colour, towards, amount);
    if (inkToo)
        c.ink = mix(c.ink, towards, amount * 0.6);
}

} // namespace

PetPalette petPalette(PetKind kind, Tint tint)
{
    PetPalette c = basePalette(kind);
    // Only Ghost washes the ink, so ink-drawn features fade for it but keep full contrast under
    // Pale and Sick.
    switch (tint) {
    case Tint::Normal:
        break;
    case Tint::Pale:
        wash(c, QColor(0xE4, 0xE6, 0xEA), 0.5, false);
        break;
    case Tint::Sick:
        wash(c, QColor(0x9C, 0xC4, 0x62), 0.38, false);
        break;
    case Tint::Ghost:
        wash(c, QColor(0xEC, 0xEE, 0xF4), 0.62, true);
        break;
    }
    return c;
}

} // namespace rivod::art
