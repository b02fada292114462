/*
 * Reads a friend's clone file, a settings file with PROFILE, PETPROFILE and TIME sections, into
 * the owner, pet and age records, and builds the paths of files that lie beside it. Each reader
 * opens the file itself and runs its work inside trap under its own label, so the three can be
 * called in any order, and each returns trap's result.
 */
#include "friends/friend_files.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "record/ini_file.h"
#include "record/profile_text.h"
#include "record/safe_file_name.h"

namespace rivod {

QString fileInFolder(const QString& folder, const QString& fileName)
{
    // Keeps exactly one slash between the parts: "/pets/" and "a.dat" give "/pets/a.dat", and so
    // do "/pets" and "a.dat".
    if (folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

QString friendWordFilePath(const QString& folder, const QString& petName)
{
    const QString fileName = safeFileName(petName, QStringLiteral(".dat"));
    // An empty folder also gives an empty path, so a caller can test the result alone before
    // touching the file.
    return fileName.isEmpty() || folder.isEmpty() ? QString() : fileInFolder(folder, fileName);
}

namespace mdliniFile {

bool GetFriendProfile(Game& game, const QString& path, FriendOwner& owner)
{
    return trap(game, "mdliniFile/GetFriendProfile ", [&] {
        const IniFile ini(path);
        const QString section = QStringLiteral("PROFILE");
        const char* const keys[] = {"Name", "Mail", "Sex", "Age", "Type"};
        // The keys follow FriendOwner's order, so owner[0] is Name and owner[4] is Type.
        for (int i = 0; i < 5; ++i)
            owner[i] = mdlMain::GetStringA(ini, section, QString::fromLatin1(keys[i]), QStringLiteral("Error"));
    });
}

bool GetFriendPetProfile(Game& game, const QString& path, FriendPet& pet)
{
    return trap(game, "mdliniFile/GetFriendPetProfile ", [&] {
        const IniFile ini(path);
        const QString section = QStringLiteral("PETPROFILE");
        auto number = [&](const char* key, int fallback) {
            return ini.readInt(section, QString::fromLatin1(key), fallback);
        };
        pet.PetName = mdlMain::GetStringA(ini, section, QStringLiteral("PetName"), QStringLiteral("Error"));
        pet.POWER = number("POWER", 0);
        pet.DEFENSE = number("DEFENSE", 0);
        pet.SPEED = number("SPEED", 0);
        pet.LUCK = number("LUCK", 0);
        // The HP and MP numbers fall back to 30 rather than the struct's 0, so a file missing them
        // still gives a pet with points.
        pet.MAXHP = number("MAXHP", 30);
        pet.MAXMP = number("MAXMP", 30);
        pet.HP = number("HP", 30);
        pet.MP = number("MP", 30);
        pet.CONDITION = number("CONDITION", 0);
        pet.BRAIN = number("BRAIN", 0);
        // The version is read as a whole number: 1.52 is 1.
        pet.VER = static_cast<float>(number("VER", 1));
        pet.TYPE = mdlMain::GetStringA(ini, section, QStringLiteral("TYPE"), QStringLiteral("なし"));
        pet.MODEL = mdlMain::GetStringA(ini, section, QStringLiteral("MODEL"), QStringLiteral("ポンコツ"));
    });
}

bool GetFriendTime(Game& game, const QString& path, FriendAge& age)
{
    return trap(game, "mdliniFile/GetFriendTime ", [&] {
        const IniFile ini(path);
        // The current time is read once, so when both keys are missing, LASTTIME and START get the
        // same text.
        const QString now = game.nowText();
        age[0] = mdlMain::GetStringA(ini, QStringLiteral("TIME"), QStringLiteral("LASTTIME"), now);
        age[1] = mdlMain::GetStringA(ini, QStringLiteral("TIME"), QStringLiteral("START"), now);
    });
}

} // namespace mdliniFile
} // namespace rivod
