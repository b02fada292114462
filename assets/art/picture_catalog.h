#pragma once

// Every picture the game ships, by file name and size. The renderer, the contact sheet and the
// tests all read this one list, so a picture cannot be drawn under one name and looked up under another.

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace rivod::art {

enum class PetKind { Pik, Mok, Oth };

enum class PictureType {
    PetFrame,        // one animation frame of a pet picture
    Ending,          // the funeral screen's background
    BarBackground,   // full length of a status bar
    BarFill,         // the filled part laid over it
    PokeCursor,      // pointer while the pet says "痛っ！！"
    StartleCursor,   // pointer while the pet says "うわぁあぁぁあ！！"
    HandCursor,      // normal pointer over the pet
    FakeStartButton, // the prank's "ふタート" button
    AboutLogo,
    HelpButton,
    AppIcon,
};

inline constexpr int kPetPictureCount = 20;
inline constexpr QSize kPetPictureSize{169, 137};

struct PictureEntry {
    PictureType type = PictureType::PetFrame;
    QString fileName;
    QSize size;
    PetKind kind = PetKind::Pik; // pet frames only
    int number = 0;              // pet frames only
    int frame = 0;               // pet frames only: 0 is "a", 1 is "b"

    bool isPet() const { return type == PictureType::PetFrame; }
    // PNG files keep an alpha channel; the BMP files are opaque 24-bit.
    bool hasAlpha() const { return fileName.endsWith(QLatin1String(".png")); }
};

inline QString kindCode(PetKind kind)
{
    switch (kind) {
    case PetKind::Pik:
        return QStringLiteral("Pik");
    case PetKind::Mok:
        return QStringLiteral("Mok");
    case PetKind::Oth:
        break;
    }
    return QStringLiteral("Oth");
}

// The name the game builds to load a pet frame, e.g. "Pik_IMG_12a.bmp".
inline QString petFileName(PetKind kind, int number, int frame)
{
    return kindCode(kind) + QStringLiteral("_IMG_") + QString::number(number)
           + (frame == 0 ? QStringLiteral("a.bmp") : QStringLiteral("b.bmp"));
}

// Caption used on the contact sheet, e.g. "Pik 12 a".
inline QString pictureCaption(const PictureEntry &entry)
{
    if (!entry.isPet())
        return entry.fileName;
    return kindCode(entry.kind) + QLatin1Char(' ') + QString::number(entry.number) + QLatin1Char(' ')
           + QLatin1Char(entry.frame == 0 ? 'a' : 'b');
}

// Pictures per pet kind: the unknown kind has picture 0 only.
inline int petPictureCount(PetKind kind)
{
    return kind == PetKind::Oth ? 1 : kPetPictureCount;
}

// The pixel of each mouse pointer that does the pointing.
inline QPoint cursorHotSpot(PictureType type)
{
    switch (type) {
    case PictureType::PokeCursor:
        return {7, 6}; // the fingertip
    case PictureType::StartleCursor:
        return {15, 17};
    default:
        return {15, 18}; // the middle of the palm
    }
}

inline QList<PictureEntry> pictureCatalog()
{
    QList<PictureEntry> list;
    for (PetKind kind : {PetKind::Pik, PetKind::Mok, PetKind::Oth}) {
        for (int number = 0; number < petPictureCount(kind); ++number) {
            for (int frame = 0; frame < 2; ++frame)
                list.append({PictureType::PetFrame, petFileName(kind, number, frame), kPetPictureSize, kind,
                             number, frame});
        }
    }
    const auto extra = [&list](PictureType type, const char *name, QSize size) {
        list.append({type, QString::fromLatin1(name), size});
    };
    extra(PictureType::Ending, "ending.bmp", {600, 400});
    extra(PictureType::BarBackground, "bar_red.bmp", {100, 10});
    extra(PictureType::BarFill, "bar_blue.bmp", {100, 10});
    extra(PictureType::PokeCursor, "cursor_0.png", {32, 32});
    extra(PictureType::StartleCursor, "cursor_1.png", {32, 32});
    extra(PictureType::HandCursor, "cursor_2.png", {32, 32});
    extra(PictureType::FakeStartButton, "futart.bmp", {80, 30});
    extra(PictureType::AboutLogo, "logo.png", {96, 96});
    extra(PictureType::HelpButton, "help.png", {64, 64});
    extra(PictureType::AppIcon, "rivod.png", {256, 256});
    return list;
}

} // namespace rivod::art
