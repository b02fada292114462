#pragma once

// The parameters of one drawing of a pet: where it stands, how it is bent and what its face shows.
// Both kinds share the face vocabulary so a mood reads the same on each of them.

#include <QPointF>

namespace rivod::art {

enum class EyeStyle {
    Open,    // round eyes with highlights
    Blink,   // closed, lids curved down
    Happy,   // closed, curved up (^ ^)
    Half,    // heavy lids
    Sparkle, // big eyes with a star highlight
    Spiral,  // dizzy
    Cross,   // x x
    Wide,    // white eyes with tiny pupils, shocked
    Teary,   // open and brimming
    Squint,  // > <, pain or effort
    Dull,    // half closed, no shine
};

enum class MouthStyle { Cat, Smile, Laugh, Frown, Wavy, Shout, SmallO, Flat, Smirk, Pout, Drool, Gritted, Tongue };

enum class BrowStyle { None, Angry, Worried, Proud };

enum class Tint { Normal, Pale, Sick, Ghost };

struct PetPose {
    QPointF centre{84, 54};
    double size = 1.0;
    double tilt = 0;   // degrees, clockwise
    double squash = 0; // > 0 wider and flatter, < 0 taller
    EyeStyle leftEye = EyeStyle::Open;
    EyeStyle rightEye = EyeStyle::Open;
    QPointF look{0, 0}; // pupil offset, about -2..2
    MouthStyle mouth = MouthStyle::Cat;
    BrowStyle brows = BrowStyle::None;
    double blush = 0.5;     // 0..1
    double finAngle = 0;    // degrees the side fins or wings are raised
    double tailAngle = 0;   // degrees the tail is swung up
    double earDroop = 0;    // 0 upright .. 1 flat
    bool crestUp = false;   // crown fin or crest raised high
    bool puffedCheek = false;
    bool gloomShade = false; // blue lines over the forehead
    bool torn = false;       // nicked tail after a fight
    Tint tint = Tint::Normal;
    bool glasses = false;
    bool headband = false;
    bool plaster = false; // crossed sticking plaster on the head
    bool bump = false;    // a swelling on the head

    void setEyes(EyeStyle style) { leftEye = rightEye = style; }
};

} // namespace rivod::art
