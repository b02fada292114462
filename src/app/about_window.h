#pragma once

#include <QString>

namespace rivod {

class Game;

// The rules of the about window.
namespace splash {

// How long the about window stays open by itself.
constexpr int kCloseAfterMs = 30000;

// "Ver " and the version numbers, each in plain decimal: "Ver 1.5.2".
QString versionText(int major, int minor, int revision);
// The version of this build.
QString versionText();

// The help picture: opens the help page as the main window's menu does. The window closes
// afterwards whether or not the page opened.
void Image1_Click(Game& game);

} // namespace splash
} // namespace rivod
