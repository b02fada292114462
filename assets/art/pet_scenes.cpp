/*
 * Paints each mood picture of a pet as a small scene of props, effects and the posed pet, in one
 * of two animation frames. drawPetScene clears the canvas, wraps painter, kind and frame in a
 * Scene, and calls the mood function chosen by number through kScenes, or unknownPet for the
 * unknown kind. Each mood function fills a PetPose, picks per-frame values with alt or pick, and
 * paints in layers: whatever must sit behind the pet comes before s.pet, overlays come after.
 * Props fixed to the pet go through onPet so they follow its centre, tilt, size and squash.
 */
#include "pet_scenes.h"

#include "effects.h"
#include "paint_kit.h"
#include "pet_rig.h"
#include "props.h"

#include <QtMath>

namespace rivod::art {

namespace {

// The face must stay in the upper part: a message line may cover the bottom 40 pixels.
constexpr QPointF kHome(80, 52);

// Drawing context handed to every mood function. alt and pick return their first argument for
// frame 0 and their second for any other frame, while b is true only for frame 1. So alt(0, 12) is
// 0 in frame a and 12 in frame b.
struct Scene {
    QPainter &p;
    PetKind kind;
    int frame;
    bool b() const { return frame == 1; }
    double alt(double a, double b) const { return frame == 0 ? a : b; }
    QPointF alt(QPointF a, QPointF b) const { return frame == 0 ? a : b; }
    template <typename T> T pick(T a, T b) const { return frame == 0 ? a : b; }
    // Uses the same transform as drawPet, so a sweat drop at (-34, -18) stays beside the head
    // however the pose moves or tilts; the pose must be the one passed to pet.
    QPointF onPet(const PetPose &pose, QPointF local) const { return poseTransform(pose).map(local); }
    void pet(const PetPose &pose) const { drawPet(p, kind, pose); }
};

// Base pose for calm: the pet at kHome, with frame b slightly flattened and tail and fins lifted,
// so flipping frames reads as one breath.
PetPose breathing(const Scene &s)
{
    PetPose pose;
    pose.centre = kHome;
    pose.squash = s.alt(0.0, 0.025);
    pose.tailAngle = s.alt(0, 12);
    pose.finAngle = s.alt(0, 10);
    return pose;
}

void calm(const Scene &s)
{
    PetPose pose = breathing(s);
    // The ground shadow is painted before the pet so the body covers it, as in every scene that
    // draws one.
    drawGroundShadow(s.p, QPointF(80, 92), 80);
    pose.setEyes(s.pick(EyeStyle::Open, EyeStyle::Blink));
    pose.mouth = MouthStyle::Cat;
    s.pet(pose);
    // Pik breathes bubbles, the first two rising between frames while the third jumps from the top
    // to low down like a new bubble; the other kind gets a music note.
    if (s.kind == PetKind::Pik) {
        drawBubble(s.p, s.alt(QPointF(36, 40), QPointF(35, 30)), 3.2);
        drawBubble(s.p, s.alt(QPointF(28, 26), QPointF(30, 15)), 2.2);
        drawBubble(s.p, s.alt(QPointF(40, 14), QPointF(33, 46)), s.alt(1.6, 2.4));
    } else {
        drawNote(s.p, s.alt(QPointF(34, 30), QPointF(32, 22)), 9, QColor(0x88, 0xA8, 0xE0));
    }
}

void gloomy(const Scene &s)
{
    PetPose pose;
    pose.centre = s.alt(QPointF(92, 61), QPointF(99, 62));
    pose.size = 0.93;
    pose.tilt = s.alt(4, 7);
    pose.setEyes(EyeStyle::Half);
    pose.look = QPointF(-2, 1);
    pose.brows = BrowStyle::Worried;
    pose.mouth = MouthStyle::Frown;
    pose.earDroop = 0.55;
    pose.blush = 0;
    pose.gloomShade = true;
    pose.finAngle = s.alt(-15, 15);
    pose.tailAngle = s.alt(-10, 10);
    drawGroundShadow(s.p, pose.centre + QPointF(0, 36), 74);
    drawDustPuff(s.p, s.alt(QPointF(38, 88), QPointF(44, 89)), s.alt(5, 6.5));
    drawDustPuff(s.p, s.alt(QPointF(22, 84), QPointF(26, 82)), s.alt(3.5, 3));
    s.pet(pose);
    // The cloud's x follows the pet, which shifts right in frame b, so the rain stays over it.
    // Rain is drawn before the cloud so the cloud covers the tops of the streaks.
    const QPointF cloud(pose.centre.x() - 6, 11);
    drawRain(s.p, cloud + QPointF(0, 6), 24, s.alt(0, 7));
    drawCloud(s.p, cloud, 30, QColor(0xA8, 0xB0, 0xC4));
    drawSweatDrop(s.p, s.onPet(pose, QPointF(-34, -18)), 3.0, -15);
}

void hungry(const Scene &s)
{
    PetPose pose;
    pose.centre = QPointF(66, 58);
    pose.squash = s.alt(0.0, 0.03);
    pose.setEyes(EyeStyle::Teary);
    pose.look = QPointF(2, -2);
    pose.brows = BrowStyle::Worried;
    pose.mouth = MouthStyle::Drool;
    pose.earDroop = 0.3;
    pose.finAngle = s.alt(-10, -20);
    pose.tilt = -4;
    drawGroundShadow(s.p, QPointF(66, 96), 76);
    s.pet(pose);
    const QPointF bubble(136, 28);
    const double grow = s.alt(1.0, 1.1);
    // grow swells bubble and rice ball by 10% in frame b, for example 23 x 19 becomes 25.3 x 20.9;
    // the last point is offset from pose.centre, so it stays tied to the pet.
    drawThoughtBubble(s.p, bubble, 23 * grow, 19 * grow, pose.centre + QPointF(16, -30));
    drawRiceBall(s.p, bubble + QPointF(0, 0), 9 * grow);
    if (s.b())
        drawSparkle(s.p, bubble + QPointF(12, -8), 3.5);
    // Growl marks sit on the belly in pet coordinates and bob in turn: the first drops 2 in frame
    // b while the second rises from 2 to 0.
    drawGrowl(s.p, s.onPet(pose, QPointF(-8, 24)) + QPointF(0, s.alt(0, 2)), s.alt(5, 6));
    drawGrowl(s.p, s.onPet(pose, QPointF(10, 26)) + QPointF(0, s.alt(2, 0)), s.alt(4, 5));
    drawBowl(s.p, QPointF(132, 84), 30);
}

void energetic(const Scene &s)
{
    PetPose pose;
    pose.centre = s.alt(QPointF(80, 57), QPointF(80, 53));
    pose.squash = s.alt(0.03, -0.05);
    pose.setEyes(EyeStyle::Sparkle);
    pose.mouth = MouthStyle::Laugh;
    pose.brows = BrowStyle::Proud;
    pose.finAngle = s.alt(60, 80);
    pose.tailAngle = s.alt(15, -5);
    pose.blush = 0.8;
    drawGroundShadow(s.p, QPointF(80, 94), s.alt(82, 64));
    // Sparkle positions per frame. The table is indexed by frame directly, so this scene needs
    // frame 0 or 1. Odd entries get the smaller size, 5.5 against 7.5.
    const QPointF sparks[2][4] = {{{26, 30}, {140, 20}, {22, 74}, {146, 64}}, {{32, 18}, {134, 30}, {18, 56}, {150, 80}}};
    for (int i = 0; i < 4; ++i)
        drawSparkle(s.p, sparks[s.frame][i], i % 2 ? 5.5 : 7.5);
    // Drawn before the pet so the lines seem to burst out from behind it.
    drawShockLines(s.p, pose.centre + QPointF(0, -2), 54, 62, 14, s.alt(0, 12));
    s.pet(pose);
}

void startled(const Scene &s)
{
    PetPose pose;
    pose.centre = s.alt(QPointF(78, 52), QPointF(83, 50));
    pose.tilt = s.alt(-4, 4);
    pose.setEyes(EyeStyle::Wide);
    pose.mouth = MouthStyle::Shout;
    pose.brows = BrowStyle::Worried;
    pose.finAngle = s.alt(75, 60);
    pose.tailAngle = s.alt(25, 5);
    pose.blush = 0.2;
    // A value below 0 turns the ears the opposite way to drooping; the cat-fish turns its ears 60
    // degrees per unit, so -0.15 is 9 degrees.
    pose.earDroop = -0.15;
    drawShockLines(s.p, pose.centre, 52, 66, 18, s.alt(5, 15));
    s.pet(pose);
    drawTearSpurt(s.p, s.onPet(pose, QPointF(-15, -2)), -1, s.alt(16, 20));
    drawTearSpurt(s.p, s.onPet(pose, QPointF(15, -2)), 1, s.alt(18, 15));
    drawExclamation(s.p, s.alt(QPointF(134, 16), QPointF(138, 12)), 16, QColor(0xF0, 0x5A, 0x4A));
    drawExclamation(s.p, s.alt(QPointF(146, 20), QPointF(150, 17)), 12, QColor(0xF0, 0x5A, 0x4A));
    drawSweatDrop(s.p, s.onPet(pose, QPointF(-33, -24)), 3.2, -20);
}

void queasy(const Scene &s)
{
    PetPose pose;
    pose.centre = kHome + QPointF(4, 2);
    // Tint::Sick swaps the whole palette the body is drawn with.
    pose.tint = Tint::Sick;
    pose.tilt = s.alt(-6, 6);
    pose.leftEye = EyeStyle::Half;
    pose.rightEye = EyeStyle::Dull;
    pose.look = QPointF(1.8, 0);
    pose.brows = BrowStyle::Worried;
    pose.mouth = MouthStyle::Wavy;
    pose.gloomShade = true;
    pose.blush = 0;
    pose.earDroop = 0.25;
    pose.finAngle = s.alt(-10, 5);
    drawGroundShadow(s.p, QPointF(84, 95), 76);
    drawPoisonBottle(s.p, QPointF(22, 92), 24);
    s.pet(pose);
    const QColor purple(0xA0, 0x6C, 0xD0);
    for (int i = 0; i < 3; ++i) {
        // Three bubbles 18 apart over the head, their heights wrapped by fmod into a 12-unit band.
        // In frame a the offsets are 0, 6 and 12 mod 12 = 0, giving y -40, -46, -40. In frame b
        // they are 7, 13 mod 12 = 1 and 19 mod 12 = 7, giving -47, -41, -47, so the pattern flips.
        const QPointF at = pose.centre + QPointF(-20 + i * 18, -40 - std::fmod(i * 6.0 + s.alt(0, 7), 12.0));
        // These setPen and setBrush calls change the painter's state; the restore in drawPetScene
        // undoes them.
        s.p.setPen(roundPen(purple.darker(130), 0.9));
        s.p.setBrush(withAlpha(purple, 150));
        s.p.drawEllipse(at, 2.6 + i % 2, 2.6 + i % 2);
    }
    drawSwirl(s.p, pose.centre + QPointF(s.alt(46, 48), s.alt(-34, -38)), 6, purple);
    drawSweatDrop(s.p, s.onPet(pose, QPointF(32, -24)), 3.0, 20);
    drawSweatDrop(s.p, s.onPet(pose, QPointF(-33, -12)), 2.4, -20);
}

void drunk(const Scene &s)
{
    PetPose pose;
    pose.centre = s.alt(QPointF(76, 54), QPointF(86, 53));
    pose.tilt = s.alt(-14, 12);
    pose.setEyes(EyeStyle::Spiral);
    pose.mouth = MouthStyle::Smile;
    pose.blush = 1.0;
    pose.finAngle = s.alt(40, -5);
    pose.tailAngle = s.alt(-15, 20);
    drawGroundShadow(s.p, QPointF(80, 94), 78);
    drawSakeBottle(s.p, QPointF(152, 110), 28, s.alt(4, -4));
    drawSakeBottle(s.p, QPointF(22, 95), 22, 78);
    s.pet(pose);
    // The stars are anchored above the head in pet coordinates, so they stay on it while the body
    // lurches from tilt -14 to 12.
    drawDizzyStars(s.p, s.onPet(pose, QPointF(0, -42)), 24, 6, s.alt(20, 80));
    drawBubble(s.p, s.onPet(pose, QPointF(34, -6)) + QPointF(6, s.alt(0, -6)), s.alt(3.0, 4.4));
    drawNote(s.p, s.alt(QPointF(140, 40), QPointF(26, 40)), 10, QColor(0xE0, 0x6C, 0x8C));
}

void swimmingHappily(const Scene &s)
{
    // The water covers the canvas from y 30 to its bottom edge at 30 + 107 = 137, and is painted
    // first so the pet swims in front of it.
    drawWater(s.p, QRectF(0, 30, 169, 107), s.alt(0, 9));
    PetPose pose;
    pose.centre = s.alt(QPointF(78, 60), QPointF(74, 57));
    pose.tilt = -12;
    pose.setEyes(EyeStyle::Happy);
    pose.mouth = MouthStyle::Laugh;
    pose.blush = 0.85;
    pose.finAngle = s.alt(45, -25);
    pose.tailAngle = s.alt(-20, 22);
    for (int i = 0; i < 4; ++i) {
        // The bubble trail is painted before the pet. Each bubble is 9 right and 9 above the last,
        // frame b shifts the whole trail 4 right and 6 up, and the radii alternate 2.2 and 3.5.
        const QPointF trail(130 + i * 9 + s.alt(0, 4), 70 - i * 9 - s.alt(0, 6));
        drawBubble(s.p, trail, 2.2 + (i % 2) * 1.3);
    }
    s.pet(pose);
    drawSparkle(s.p, s.alt(QPointF(24, 22), QPointF(30, 16)), 5, QColor(0xFF, 0xE0, 0x70));
    drawNote(s.p, s.alt(QPointF(124, 16), QPointF(130, 10)), 10, QColor(0x4C, 0x9C, 0xD8), true);
}

void dead(const Scene &s)
{
    PetPose pose;
    pose.centre = QPointF(78, 66);
    pose.size = 0.9;
    // 172 degrees turns the pet almost upside down about its centre; props placed with onPet would
    // turn with it.
    pose.tilt = 172;
    pose.tint = Tint::Ghost;
    pose.setEyes(EyeStyle::Cross);
    pose.mouth = MouthStyle::Tongue;
    pose.blush = 0;
    pose.finAngle = s.alt(-20, -15);
    pose.tailAngle = -5;
    drawGroundShadow(s.p, QPointF(80, 100), 80);
    s.pet(pose);
    // The soul rises 10 between frames and the halo is set 15 above it, so the two move together.
    const QPointF soul = s.alt(QPointF(116, 34), QPointF(120, 24));
    drawSoul(s.p, soul, 9, s.alt(-6, 6));
    drawHalo(s.p, soul + QPointF(0, -15), 16);
    drawSparkle(s.p, s.alt(QPointF(140, 20), QPointF(100, 14)), 3.5, QColor(0xFF, 0xE8, 0x90));
}

void blissful(const Scene &s)
{
    PetPose pose;
    pose.centre = kHome + QPointF(0, 4);
    pose.squash = s.alt(0.0, 0.06);
    pose.setEyes(EyeStyle::Happy);
    pose.mouth = MouthStyle::Laugh;
    pose.blush = 1.0;
    pose.finAngle = s.alt(25, 40);
    pose.tailAngle = s.alt(10, 25);
    pose.earDroop = s.alt(0.05, 0.3);
    drawGroundShadow(s.p, QPointF(80, 96), 82);
    s.pet(pose);
    drawPettingHand(s.p, s.alt(QPointF(98, 10), QPointF(74, 14)), s.alt(200, 170), 1.25);
    // Heart positions per frame, indexed by frame directly; the middle heart is the largest.
    const QPointF hearts[2][3] = {{{28, 30}, {138, 46}, {22, 62}}, {{26, 20}, {142, 36}, {30, 52}}};
    for (int i = 0; i < 3; ++i)
        drawHeart(s.p, hearts[s.frame][i], i == 1 ? 6.5 : 5);
    drawSparkle(s.p, s.alt(QPointF(146, 74), QPointF(140, 80)), 4);
}

void resting(const Scene &s)
{
    // The cushion goes first so the flattened pet lies on it.
    drawCushion(s.p, QPointF(82, 88), 120);
    PetPose pose;
    pose.centre = QPointF(82, 60);
    // Strong squash lies the pet down. At size 1 it scales x by 1.12 and y by 0.88 in frame a,
    // then by 1.15 and 0.85 in frame b.
    pose.squash = s.alt(0.12, 0.15);
    pose.setEyes(EyeStyle::Blink);
    pose.mouth = MouthStyle::Cat;
    pose.earDroop = 0.35;
    pose.finAngle = -25;
    pose.tailAngle = s.alt(-15, -10);
    pose.blush = 0.45;
    s.pet(pose);
    // A sleep bubble from the nose swells and shrinks with each breath.
    const QPointF nose = s.onPet(pose, s.kind == PetKind::Mok ? QPointF(6, 2) : QPointF(4, 2));
    const double r = s.alt(3.5, 7.0);
    // Offsetting the centre by r + 0.5 keeps the bubble's left edge 0.5 right of the nose at both
    // sizes. For r = 7 the centre is 7.5 to the right.
    drawBubble(s.p, nose + QPointF(r + 0.5, 1), r);
    const QColor zColour(0x7C, 0x8C, 0xD0);
    const double rise = s.alt(0, -5);
    drawZ(s.p, QPointF(122, 30 + rise), 7, zColour);
    drawZ(s.p, QPointF(134, 20 + rise), 9, zColour);
    // The third Z appears only in frame b, and the first two rise 5, so the Zs seem to climb and
    // multiply.
    if (s.b())
        drawZ(s.p, QPointF(149, 11), 11, zColour);
}

void training(const Scene &s)
{
    // The water spans y 62 to 137, the canvas bottom, and the speed lines trail behind on the
    // right; both are painted before the pet.
    drawWater(s.p, QRectF(0, 62, 169, 75), s.alt(0, 12));
    drawSpeedLines(s.p, QRectF(118, 24, 48, 60), 7, s.alt(0, 10), QColor(0x8E, 0xB4, 0xD8));
    PetPose pose;
    pose.centre = s.alt(QPointF(72, 56), QPointF(70, 53));
    pose.tilt = -14;
    pose.setEyes(EyeStyle::Open);
    pose.look = QPointF(-1.5, 0);
    pose.brows = BrowStyle::Angry;
    pose.mouth = MouthStyle::Gritted;
    pose.headband = true;
    pose.blush = 0.6;
    // Fins and tail swing to opposite extremes between frames, 70 to -35 and -28 to 28, for a hard
    // paddle.
    pose.finAngle = s.alt(70, -35);
    pose.tailAngle = s.alt(-28, 28);
    s.pet(pose);
    // The sweat drops fly further from the head in frame b; the extra offset is added on the
    // canvas, so it does not turn with the tilt.
    drawSweatDrop(s.p, s.onPet(pose, QPointF(36, -26)) + s.alt(QPointF(4, 0), QPointF(10, -4)), 3.0, 30);
    drawSweatDrop(s.p, s.onPet(pose, QPointF(-30, -30)) + s.alt(QPointF(-2, 0), QPointF(-6, -4)), 2.6, -30);
    drawDustPuff(s.p, s.alt(QPointF(132, 70), QPointF(138, 66)), 4);
    drawBubble(s.p, s.alt(QPointF(118, 90), QPointF(126, 80)), 2.6);
}

void studying(const Scene &s)
{
    // The desk is painted first and the book after the pet, so the book sits in front of the lower
    // body.
    drawDesk(s.p, 98, 169);
    PetPose pose;
    pose.centre = QPointF(84, 54);
    pose.squash = s.alt(0.0, 0.02);
    pose.setEyes(EyeStyle::Open);
    // The pupils move from left to right across the page between frames.
    pose.look = s.alt(QPointF(-1.5, 1.8), QPointF(1.5, 1.8));
    pose.mouth = s.pick(MouthStyle::Flat, MouthStyle::SmallO);
    pose.brows = BrowStyle::Worried;
    pose.glasses = true;
    pose.finAngle = 20;
    pose.blush = 0.4;
    s.pet(pose);
    drawOpenBook(s.p, QPointF(84, 92), 58, s.alt(0.0, 0.45));
    // Frame a puzzles over a question mark; frame b shows the idea as a sparkle in the same
    // corner.
    if (s.b())
        drawSparkle(s.p, QPointF(130, 22), 4.5, QColor(0xFF, 0xD8, 0x40));
    else
        drawQuestionMark(s.p, QPointF(130, 24), 14, QColor(0xA4, 0xB4, 0xE8), QColor(0x5C, 0x6C, 0xB0));
}

void wandering(const Scene &s)
{
    // A dashed path across the full canvas width. The quadratic control at y 88 bows its middle up
    // to y 92 (0.25 × 96 + 0.5 × 88 + 0.25 × 96).
    QPainterPath path;
    path.moveTo(0, 96);
    path.quadTo(84, 88, 169, 96);
    s.p.strokePath(path, QPen(QColor(0xC8, 0xC0, 0xB0), 1.4, Qt::DashLine, Qt::RoundCap));
    PetPose pose;
    pose.centre = s.alt(QPointF(66, 58), QPointF(78, 54));
    pose.size = 0.82;
    pose.tilt = s.alt(-6, 4);
    pose.setEyes(EyeStyle::Happy);
    pose.mouth = MouthStyle::SmallO;
    pose.blush = 0.6;
    pose.finAngle = s.alt(10, 30);
    pose.tailAngle = s.alt(-12, 12);
    drawGroundShadow(s.p, QPointF(pose.centre.x(), 90), 60);
    // Carried over the shoulder: the stick runs behind the head, the bundle hangs at the back.
    const QPointF hand = s.onPet(pose, fingerTip(s.kind, false, pose.finAngle));
    drawBindle(s.p, hand, s.onPet(pose, QPointF(-50, -44)));
    s.pet(pose);
    drawNote(s.p, s.alt(QPointF(122, 30), QPointF(130, 20)), 10, QColor(0x70, 0xA8, 0x60), s.b());
    drawNote(s.p, s.alt(QPointF(140, 16), QPointF(146, 38)), 8, QColor(0xE0, 0x88, 0x50));
    // The dust puff follows the pet's x, 36 behind it, on the path.
    drawDustPuff(s.p, QPointF(pose.centre.x() - 36, 90), s.alt(3, 4));
}

void playingGo(const Scene &s)
{
    PetPose pose;
    pose.centre = QPointF(80, 50);
    pose.size = 0.9;
    pose.setEyes(EyeStyle::Open);
    pose.look = QPointF(0.5, 2);
    pose.brows = s.pick(BrowStyle::Worried, BrowStyle::Proud);
    pose.mouth = s.pick(MouthStyle::Flat, MouthStyle::Cat);
    pose.finAngle = s.alt(75, 10);
    pose.blush = 0.4;
    s.pet(pose);
    drawGoBoard(s.p, QRectF(30, 80, 112, 34), s.b());
    if (!s.b()) {
        // Frame a holds a stone at the right fin tip, mapped through the pose. Frame b passes true
        // to drawGoBoard and shows an exclamation instead.
        drawGoStone(s.p, s.onPet(pose, fingerTip(s.kind, false, pose.finAngle)), 4.2, true);
        drawSweatDrop(s.p, s.onPet(pose, QPointF(-34, -20)), 2.8, -15);
        for (int i = 0; i < 3; ++i)
            s.p.fillPath(ellipsePath(QPointF(124 + i * 7, 20), 1.6, 1.6), QColor(0x60, 0x68, 0x80));
    } else {
        drawExclamation(s.p, QPointF(130, 18), 14, QColor(0xF0, 0x8A, 0x3A));
    }
}

void showingOff(const Scene &s)
{
    PetPose pose;
    pose.centre = kHome + QPointF(0, 7);
    // crestUp raises the cat-fish's crown fin from 11 to 26 units high.
    pose.crestUp = true;
    pose.leftEye = s.pick(EyeStyle::Sparkle, EyeStyle::Happy);
    pose.rightEye = s.pick(EyeStyle::Happy, EyeStyle::Sparkle);
    pose.mouth = MouthStyle::Smile;
    pose.brows = BrowStyle::Proud;
    pose.blush = 0.8;
    pose.finAngle = s.alt(55, 30);
    pose.tailAngle = s.alt(20, 35);
    pose.tilt = s.alt(-5, 5);
    drawGroundShadow(s.p, QPointF(80, 100), 84);
    const QColor gold(0xFF, 0xC8, 0x2E);
    for (int i = 0; i < 5; ++i) {
        // Five stars on an ellipse of radii 66 x 44 around the pet. The angles run -160, -125,
        // -90, -55, -20, plus 10 in frame b. Negative angles give negative sines, so the arc lies
        // above the pet on the y-down canvas.
        const double a = qDegreesToRadians(-160 + i * 35.0 + s.alt(0, 10));
        drawStar(s.p, pose.centre + QPointF(66 * qCos(a), 44 * qSin(a)), i % 2 ? 4.5 : 6, s.alt(0, 20), gold);
    }
    s.pet(pose);
    // The sparkle above the crest hops from left to right between frames.
    drawSparkle(s.p, s.onPet(pose, QPointF(s.alt(-18, 20), -50)), s.alt(4.5, 5.5));
}

void hurtAngry(const Scene &s)
{
    PetPose pose;
    pose.centre = s.alt(QPointF(82, 54), QPointF(78, 55));
    pose.tilt = s.alt(6, -3);
    pose.leftEye = s.pick(EyeStyle::Squint, EyeStyle::Open);
    pose.rightEye = EyeStyle::Open;
    pose.look = QPointF(-2, -1.2);
    pose.brows = BrowStyle::Angry;
    pose.mouth = MouthStyle::Gritted;
    pose.bump = true;
    pose.blush = 0.3;
    pose.finAngle = s.alt(30, 45);
    drawGroundShadow(s.p, QPointF(80, 94), 78);
    s.pet(pose);
    drawAngerMark(s.p, s.onPet(pose, QPointF(24, -24)), s.alt(6.0, 7.5));
    // The bump point is mapped from pet coordinates, and both stars are placed around it by canvas
    // offsets.
    const QPointF bump = s.onPet(pose, QPointF(-5, -40));
    drawStar(s.p, bump + s.alt(QPointF(-12, -4), QPointF(-10, -8)), 4, s.alt(0, 25), QColor(0xFF, 0xD2, 0x3A));
    drawStar(s.p, bump + s.alt(QPointF(10, -8), QPointF(13, -3)), 3.2, s.alt(15, 40), QColor(0xFF, 0xD2, 0x3A));
    drawSweatDrop(s.p, s.onPet(pose, QPointF(-22, -2)), 2.2, 0);
    // Small shock lines are fixed in the top-left corner of the canvas, not on the pet.
    drawShockLines(s.p, QPointF(18, 18), 6, 13, 7, s.alt(0, 20));
}

void sulkySmug(const Scene &s)
{
    PetPose pose;
    pose.centre = kHome + QPointF(-2, 2);
    pose.tilt = -8;
    pose.setEyes(EyeStyle::Half);
    pose.look = s.alt(QPointF(2.5, 0), QPointF(2.5, -0.6));
    pose.mouth = s.pick(MouthStyle::Pout, MouthStyle::Smirk);
    pose.brows = BrowStyle::Proud;
    // The puffed cheek and pout show only in frame a with its steam huffs; frame b switches to a
    // smirk with sparkles.
    pose.puffedCheek = !s.b();
    pose.blush = 0.7;
    pose.finAngle = s.alt(-5, 20);
    pose.tailAngle = s.alt(10, 25);
    drawGroundShadow(s.p, QPointF(80, 94), 80);
    s.pet(pose);
    if (s.b()) {
        drawSparkle(s.p, s.onPet(pose, QPointF(34, -30)), 4.5);
        drawSparkle(s.p, s.onPet(pose, QPointF(44, -18)), 3);
    } else {
        // Huffs of steam: the sulk.
        for (int i = 0; i < 2; ++i)
            drawDustPuff(s.p, s.onPet(pose, QPointF(-30 - i * 8, -42 - i * 7)), 3.2 - i * 0.6);
        drawAngerMark(s.p, s.onPet(pose, QPointF(-24, -26)), 4.0);
    }
}

void battered(const Scene &s)
{
    PetPose pose;
    pose.centre = s.alt(QPointF(80, 56), QPointF(81, 57));
    // Pale tint with torn set: the cat-fish draws a nicked tail.
    pose.tint = Tint::Pale;
    pose.tilt = s.alt(-5, 3);
    pose.leftEye = s.pick(EyeStyle::Squint, EyeStyle::Dull);
    pose.rightEye = EyeStyle::Dull;
    pose.brows = BrowStyle::Worried;
    pose.mouth = MouthStyle::Wavy;
    pose.plaster = true;
    pose.torn = true;
    pose.earDroop = 0.5;
    pose.blush = 0;
    pose.finAngle = -25;
    drawGroundShadow(s.p, QPointF(80, 95), 80);
    drawDustPuff(s.p, QPointF(26, 88), s.alt(5, 6));
    drawDustPuff(s.p, QPointF(136, 90), s.alt(6, 5));
    s.pet(pose);
    drawDizzyStars(s.p, s.onPet(pose, QPointF(0, -40)), 28, 7, s.alt(0, 60));
    drawGrowl(s.p, s.onPet(pose, QPointF(-4, 24)), s.alt(5, 6));
    drawSweatDrop(s.p, s.onPet(pose, QPointF(-34, -14)), 2.8, -20);
    // Three parallel strokes 2.6 apart, each running 3 right and 6 down. Only the anchor is mapped
    // through the pose; the strokes are built on the canvas, so their slant never turns with the
    // tilt.
    QPainterPath scratches;
    const QPointF at = s.onPet(pose, QPointF(-22, 10));
    for (int i = 0; i < 3; ++i) {
        scratches.moveTo(at + QPointF(i * 2.6, -3));
        scratches.lineTo(at + QPointF(i * 2.6 + 3, 3));
    }
    s.p.strokePath(scratches, roundPen(QColor(0xD0, 0x50, 0x60), 1.0));
}

void nearDeath(const Scene &s)
{
    PetPose pose;
    pose.centre = QPointF(80, 62);
    pose.tint = Tint::Pale;
    // Heavy squash with ears nearly flat (0.9) and fins at -40 slumps the pet down; frame b
    // breathes up slightly to 0.11.
    pose.squash = s.alt(0.14, 0.11);
    pose.setEyes(EyeStyle::Dull);
    pose.look = QPointF(0, 1);
    pose.brows = BrowStyle::Worried;
    pose.mouth = s.pick(MouthStyle::Flat, MouthStyle::SmallO);
    pose.earDroop = 0.9;
    pose.finAngle = -40;
    pose.tailAngle = -15;
    pose.blush = 0;
    pose.gloomShade = true;
    drawGroundShadow(s.p, QPointF(80, 97), 90);
    s.pet(pose);
    drawHeartbeat(s.p, QRectF(104, 8, 58, 18), s.alt(1.0, 0.25));
    drawBrokenHeart(s.p, QPointF(22, 20), s.alt(8, 7), s.alt(1.2, 2.6));
    drawSweatDrop(s.p, s.onPet(pose, QPointF(30, -22)), 2.6, 20);
    drawSweatDrop(s.p, s.onPet(pose, QPointF(-31, -18)) + QPointF(0, s.alt(0, 3)), 2.2, -20);
}

void unknownPet(const Scene &s)
{
    PetPose pose;
    // The unknown kind always draws the Oth body with its own question marks, whatever kind the
    // Scene holds.
    pose.centre = QPointF(84, 56);
    pose.tilt = s.alt(-4, 4);
    pose.squash = s.alt(0.0, 0.03);
    drawGroundShadow(s.p, QPointF(84, 96), 80);
    drawPet(s.p, PetKind::Oth, pose);
    const QColor ink(0x80, 0x86, 0x94);
    drawQuestionMark(s.p, s.alt(QPointF(136, 24), QPointF(140, 16)), 16, QColor(0xE4, 0xE8, 0xEE), ink);
    drawQuestionMark(s.p, s.alt(QPointF(30, 30), QPointF(26, 36)), 11, QColor(0xE4, 0xE8, 0xEE), ink);
}

using SceneFunction = void (*)(const Scene &);

// The position in this table is the picture number, so reordering it changes which mood each
// number shows. The list must fill all kPetPictureCount slots.
constexpr SceneFunction kScenes[kPetPictureCount] = {
    calm,     gloomy,  hungry,    energetic,  startled,  queasy,    drunk,     swimmingHappily, dead,
    blissful, resting, training,  studying,   wandering, playingGo, showingOff, hurtAngry,      sulkySmug,
    battered, nearDeath,
};

} // namespace

// Saves and restores the painter around the scene, so pens, brushes and antialiasing set by the
// scene functions do not leak to the caller.
void drawPetScene(QPainter &p, PetKind kind, int number, int frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The canvas is cleared to white here whatever the caller filled.
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kPetPictureSize)), Qt::white);
    const Scene scene{p, kind, frame};
    // The unknown kind ignores number; any other number outside 0..19 leaves the canvas plain
    // white.
    if (kind == PetKind::Oth)
        unknownPet(scene);
    else if (number >= 0 && number < kPetPictureCount)
        kScenes[number](scene);
    p.restore();
}

} // namespace rivod::art
