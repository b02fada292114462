/*
 * Computes the checksum entries kept under PASSWORD in user.ini and title.ini, writes them during
 * a save and tests them on load. Both sums go through hexOfDistance; a stored text equal to
 * kAlwaysValid, or an absent entry that falls back to it, always passes.
 */
#include "record/checksum.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "record/ini_file.h"
#include "record/profile_text.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"

namespace rivod {

namespace {
const QString kSection = QStringLiteral("PASSWORD");
const QString kKey = QStringLiteral("PASSCODE2");
const QString kAlwaysValid = QStringLiteral("0713");

QString hexOfDistance(Int32 sum, qint32 factor)
{
    // Example: sum 100 with factor 7 gives 101 * 7 - 1000 = -293, written as 125.
    Int32 value = (sum + 1) * factor - 1000;
    if (value < 0)
        value = -value;
    return QString::number(value.value(), 16).toUpper();
}

bool passes(const IniFile& file, const QString& computed)
{
    const QString stored = mdlMain::GetStringA(file, kSection, kKey, kAlwaysValid);
    return stored == kAlwaysValid || stored == computed;
}
} // namespace

QString statsChecksum(const PetRecord& r)
{
    // MAXHP is added twice; changing the sum makes checksums already written fail.
    const Int32 sum = r.MP + r.HP + r.MAXHP + r.MAXHP + r.BRAIN + r.POWER + r.DEFENSE + r.SPEED + r.LUCK + r.HAPPY +
                      r.MANPUKU;
    return hexOfDistance(sum, 7);
}

QString titlesChecksum(const PetRecord& r)
{
    Int32 sum;
    for (const Int32& t : r.Titles)
        sum += t;
    return hexOfDistance(sum, 13);
}

void writeChecksumsTo(const PetRecord& rec, IniFile& user, IniFile& titles)
{
    user.writeString(kSection, kKey, statsChecksum(rec));
    titles.writeString(kSection, kKey, titlesChecksum(rec));
}

void writeTitlesChecksumTo(const PetRecord& rec, IniFile& titles)
{
    titles.writeString(kSection, kKey, titlesChecksum(rec));
}

namespace {
void refreshChecksum(IniFile& file, const QString& computed)
{
    // A newline default marks an absent entry, which then stays absent and keeps passing.
    const QString missing = QStringLiteral("\n");
    if (file.readString(kSection, kKey, missing) != missing)
        file.writeString(kSection, kKey, computed);
}
} // namespace

void refreshStatsChecksum(const PetRecord& rec, IniFile& user)
{
    refreshChecksum(user, statsChecksum(rec));
}

void refreshTitlesChecksum(const PetRecord& rec, IniFile& titles)
{
    refreshChecksum(titles, titlesChecksum(rec));
}

namespace mdliniFile {

bool WriteProtect(Game& game)
{
    bool result = false;
    trap(game, "mdliniFile/WriteProtect ", [&] {
        IniFile user(userIniPath(game));
        IniFile titles(titleIniPath(game));
        writeChecksumsTo(game.rec, user, titles);
        // If the first commit ends the body, title.ini is not committed and the result stays
        // false.
        commitOrRaise(user);
        commitOrRaise(titles);
        result = true;
    });
    return result;
}

bool ChackProfile(Game& game)
{
    bool result = false;
    trap(game, "mdliniFile/ChackProfile ", [&] {
        // title.ini is read only when user.ini passes.
        if (!passes(IniFile(userIniPath(game)), statsChecksum(game.rec)))
            return;
        result = passes(IniFile(titleIniPath(game)), titlesChecksum(game.rec));
    });
    return result;
}

} // namespace mdliniFile
} // namespace rivod
