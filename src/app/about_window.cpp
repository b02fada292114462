/*
 * Formats the version label, by default from the build's RIVOD_VERSION macros, and sends the help
 * picture's click through trap to mainform::openHelpPage.
 */
#include "app/about_window.h"

#include "core/error_handler.h"
#include "mainwin/main_form_logic.h"

namespace rivod::splash {

QString versionText(int major, int minor, int revision)
{
    return QStringLiteral("Ver %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString versionText()
{
    return versionText(RIVOD_VERSION_MAJOR, RIVOD_VERSION_MINOR, RIVOD_VERSION_PATCH);
}

void Image1_Click(Game& game)
{
    trap(game, "frmSplash/Image1_Click ", [&] { mainform::openHelpPage(game); });
}

} // namespace rivod::splash
