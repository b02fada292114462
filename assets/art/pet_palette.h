#pragma once

// The colours of each pet kind, and how illness or death washes them out.

#include "pet_pose.h"
#include "picture_catalog.h"

#include <QColor>

namespace rivod::art {

struct PetPalette {
    QColor body;
    QColor light;   // highlight of the body's gradient
    QColor shade;   // rim of the body's gradient
    QColor outline;
    QColor belly;
    QColor accent;  // inner ears, nose
    QColor fin;     // fins, tail, wings
    QColor finLine; // rays on the fins
    QColor beak;    // also the bird's feet
    QColor blush;
    QColor ink;     // eyes and mouth lines
};

PetPalette petPalette(PetKind kind, Tint tint);

} // namespace rivod::art
