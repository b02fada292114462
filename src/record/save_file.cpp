/*
 * Loads and saves the owner, pet, time, window and counter entries of user.ini into the shared
 * PetRecord and main-window state. Each Get function opens the file, raises a named error when the
 * file exists but cannot be read, and copies entries in, with defaults for missing ones. Each
 * Write function opens the file, lets a writeXTo helper edit the copy in memory and commits it.
 * fSave_UserData chains the same helpers over one copy of user.ini and one of title.ini, so that
 * both are written only after every step has succeeded. Each public step returns true only when
 * its trapped body ran to the end.
 */
#include "record/save_file.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "core/activity_menu.h"
#include "record/checksum.h"
#include "record/ini_file.h"
#include "record/personality.h"
#include "record/profile_text.h"
#include "record/title_and_dead_files.h"

#include <optional>

namespace rivod {

QString userIniPath(const Game& game)
{
    return game.appFile(QStringLiteral("user.ini"));
}

namespace {
const QString kError = QStringLiteral("Error");
const QString kProfile = QStringLiteral("PROFILE");
const QString kPetProfile = QStringLiteral("PETPROFILE");
const QString kTime = QStringLiteral("TIME");
const QString kPosition = QStringLiteral("POSITION");
const QString kCount = QStringLiteral("COUNT");
const QString kOnType = QStringLiteral("ONTYPE");

QString num(qint32 v)
{
    return QString::number(v);
}

// Key and field pairs of the COUNT section: GetCount and writeCountTo both walk this one table, so
// reading and writing stay in step. COUNT's JUNK key holds JUNKCOUNT, not the JUNK field that
// PETPROFILE stores.
struct CountKey
{
    const char* key;
    Int32 PetRecord::*field;
};
const CountKey kCountKeys[] = {
    {"EVENT", &PetRecord::EVENT},   {"TYPEo", &PetRecord::TYPEo},   {"TYPEs", &PetRecord::TYPEs},
    {"TYPEu", &PetRecord::TYPEu},   {"TYPEy", &PetRecord::TYPEy},   {"TYPEw", &PetRecord::TYPEw},
    {"TYPEm", &PetRecord::TYPEm},   {"TYPEa", &PetRecord::TYPEa},   {"TYPEn", &PetRecord::TYPEn},
    {"JUNK", &PetRecord::JUNKCOUNT}, {"KINDAN", &PetRecord::KINDAN}, {"BATTLE", &PetRecord::BATTLE},
    {"BATTLEWIN", &PetRecord::BATTLEWIN},
};
} // namespace

ProfileLoad loadUserProfile(Game& game)
{
    // Stays Failed when the body raises, for example on an unreadable file, so the caller can tell
    // that case apart from a missing profile.
    ProfileLoad outcome = ProfileLoad::Failed;
    trap(game, "mdliniFile/GetUserProfile ", [&] {
        PetRecord& r = game.rec;
        const IniFile ini(userIniPath(game));
        raiseIfUnreadable(ini);
        auto text = [&](const QString& section, const char* key, const QString& def) {
            return mdlMain::GetStringA(ini, section, QString::fromLatin1(key), def);
        };
        r.Name = text(kProfile, "Name", kError);
        r.Mail = text(kProfile, "Mail", kError);
        r.Sex = text(kProfile, "Sex", kError);
        r.Age = text(kProfile, "Age", kError);
        r.Type = text(kProfile, "Type", kError);
        // Mail is not checked, so a missing Mail stays Error and the profile still loads. A stored
        // value that is literally Error counts as missing.
        if (r.Sex == kError || r.Name == kError || r.Age == kError || r.Type == kError) {
            outcome = ProfileLoad::NoProfile;
            return;
        }

        // Fills TypeKey, whose names the loop below reads the points under. The TypeValue entries
        // it copies from the record are then replaced by the file's values, with 0 for a missing
        // key.
        mdliniFile::InitTypeTables(r);
        r.PetName = text(kPetProfile, "PetName", kError);
        for (int i = 1; i <= 8; ++i)
            r.TypeValue[i] = ini.readInt(kPetProfile, r.TypeKey[i], 0);
        // The label is chosen from the values as read, before StoreTypeValues narrows them to 16
        // bits; a stored TYPE entry is never read back.
        r.TYPE = dominantTypeLabel(r);
        mdliniFile::StoreTypeValues(r);

        auto integer = [&](const char* key, qint32 def) { return ini.readInt(kPetProfile, QString::fromLatin1(key), def); };
        r.POWER = integer("POWER", 0);
        r.DEFENSE = integer("DEFENSE", 0);
        r.SPEED = integer("SPEED", 0);
        r.LUCK = integer("LUCK", 0);
        // MAXHP and MAXMP default to 30 like HP and MP. Nothing is clamped on load; writeProfileTo
        // clamps on the next save.
        r.MAXHP = integer("MAXHP", 30);
        r.MAXMP = integer("MAXMP", 30);
        r.HP = integer("HP", 30);
        r.MP = integer("MP", 30);
        r.CONDITION = integer("CONDITION", 0);
        r.BRAIN = integer("BRAIN", 0);
        r.HAPPY = integer("HAPPY", 0);
        r.MANPUKU = integer("MANPUKU", 0);
        r.ALCOHOL = integer("ALCOHOL", 0);
        r.JUNK = integer("JUNK", 0);
        outcome = ProfileLoad::Loaded;
    });
    return outcome;
}

void writeProfileTo(Game& game, IniFile& ini)
{
    PetRecord& r = game.rec;
    ini.writeString(kProfile, QStringLiteral("Name"), r.Name);
    ini.writeString(kProfile, QStringLiteral("Mail"), r.Mail);
    ini.writeString(kProfile, QStringLiteral("Sex"), r.Sex);
    ini.writeString(kProfile, QStringLiteral("Age"), r.Age);
    ini.writeString(kProfile, QStringLiteral("Type"), r.Type);
    // Clamped before the list below is built, so the saved numbers are the clamped ones and the
    // record holds them too.
    mdlMain::ClampStatus(r);
    // Keys new to the file are placed after the last non-blank line of PETPROFILE, so they appear
    // in this order.
    const std::pair<const char*, QString> values[] = {
        {"OTAKU", num(r.OTAKU)},     {"SUKEBE", num(r.SUKEBE)},         {"UTAGURIA", num(r.UTAGURIA)},
        {"YANTYA", num(r.YANTYA)},   {"WILD", num(r.WILD)},             {"MAJIME", num(r.MAJIME)},
        {"AMAENBOU", num(r.AMAENBOU)}, {"NAMAKEMONO", num(r.NAMAKEMONO)}, {"TYPE", r.TYPE},
        {"PetName", r.PetName},      {"POWER", num(r.POWER)},           {"DEFENSE", num(r.DEFENSE)},
        {"SPEED", num(r.SPEED)},     {"LUCK", num(r.LUCK)},             {"MAXHP", num(r.MAXHP)},
        {"MAXMP", num(r.MAXMP)},     {"HP", num(r.HP)},                 {"MP", num(r.MP)},
        {"CONDITION", num(r.CONDITION)}, {"BRAIN", num(r.BRAIN)},       {"VER", singleText(r.VER)},
        {"MANPUKU", num(r.MANPUKU)}, {"HAPPY", num(r.HAPPY)},           {"ALCOHOL", num(r.ALCOHOL)},
        {"JUNK", num(r.JUNK)},       {"MODEL", r.MODEL},
    };
    for (const auto& [key, value] : values)
        ini.writeString(kPetProfile, QString::fromLatin1(key), value);
}

void writeStateTo(Game& game, IniFile& ini)
{
    PetRecord& r = game.rec;
    const MainFormState& form = game.mainForm;
    // Left and Top are written only while normalState is set; otherwise the file keeps the last
    // position written while it was set.
    if (form.normalState) {
        ini.writeString(kPosition, QStringLiteral("Left"), num(form.left));
        ini.writeString(kPosition, QStringLiteral("Top"), num(form.top));
    }
    // The layout on screen, so that the next start opens as the owner left it.
    ini.writeString(kPosition, QStringLiteral("Mode"), num(form.currentLayout));
    // LASTTIME is stamped in the record as well as in the file. START is never written here;
    // GetState falls back to the current time when it is missing.
    r.LASTTIME = game.nowText();
    ini.writeString(kTime, QStringLiteral("LASTTIME"), r.LASTTIME);
    ini.writeString(kTime, QStringLiteral("SEC"), num(r.SEC));
    ini.writeString(kTime, QStringLiteral("MIN"), num(r.MIN));
    ini.writeString(kTime, QStringLiteral("HOUR"), num(r.HOUR));
}

void writeCountTo(Game& game, IniFile& ini, qint16 activity)
{
    for (const CountKey& c : kCountKeys)
        ini.writeString(kCount, QString::fromLatin1(c.key), num(game.rec.*c.field));
    // Activity 0 leaves any stored ONTYPE TYPE as it is.
    if (activity != 0)
        ini.writeString(kOnType, QStringLiteral("TYPE"), num(activity));
}

namespace mdliniFile {

bool GetUserProfile(Game& game)
{
    return loadUserProfile(game) == ProfileLoad::Loaded;
}

bool WriteProfile(Game& game)
{
    bool result = false;
    trap(game, "mdliniFile/WriteProfile ", [&] {
        // There is no raiseIfUnreadable here: when the file could not be read, commit refuses to
        // overwrite it and commitOrRaise raises error 70.
        IniFile ini(userIniPath(game));
        writeProfileTo(game, ini);
        // The stats changed: a stored checksum changes with them in the same write.
        refreshStatsChecksum(game.rec, ini);
        commitOrRaise(ini);
        result = true;
    });
    return result;
}

bool GetState(Game& game)
{
    bool result = false;
    trap(game, "mdliniFile/GetState ", [&] {
        PetRecord& r = game.rec;
        MainFormState& form = game.mainForm;
        const IniFile ini(userIniPath(game));
        raiseIfUnreadable(ini);
        const QString now = game.nowText();
        // A missing START or LASTTIME reads as the current time.
        r.START = mdlMain::GetStringA(ini, kTime, QStringLiteral("START"), now);
        r.LASTTIME = mdlMain::GetStringA(ini, kTime, QStringLiteral("LASTTIME"), now);
        r.SEC = ini.readInt(kTime, QStringLiteral("SEC"), 0);
        r.MIN = ini.readInt(kTime, QStringLiteral("MIN"), 0);
        r.HOUR = ini.readInt(kTime, QStringLiteral("HOUR"), 0);
        form.PrpWindowMode = Int16(ini.readInt(kPosition, QStringLiteral("Mode"), 2));
        // The position is set before the window loads, so that its first layout already
        // pulls a position that lies off the screen back onto it.
        form.top = ini.readInt(kPosition, QStringLiteral("Top"), 50);
        form.left = ini.readInt(kPosition, QStringLiteral("Left"), 50);
        form.normalState = true;
        game.windows().loadMainForm();
        result = true;
    });
    return result;
}

bool WriteState(Game& game)
{
    bool result = false;
    trap(game, "mdliniFile/WriteState ", [&] {
        IniFile ini(userIniPath(game));
        writeStateTo(game, ini);
        commitOrRaise(ini);
        result = true;
    });
    return result;
}

bool GetCount(Game& game, Int16& activity)
{
    bool result = false;
    trap(game, "mdliniFile/GetCount ", [&] {
        const IniFile ini(userIniPath(game));
        raiseIfUnreadable(ini);
        for (const CountKey& c : kCountKeys)
            game.rec.*c.field = ini.readInt(kCount, QString::fromLatin1(c.key), 0);
        // A missing ONTYPE TYPE gives 4, ActivityLeaveAlone. A code for which activityMenuIndex
        // returns a negative option selects no menu entry.
        activity = Int16(ini.readInt(kOnType, QStringLiteral("TYPE"), 4));
        const int option = activityMenuIndex(activity);
        if (option >= 0)
            mainform::fldMENU_Click(game, option);
        result = true;
    });
    return result;
}

bool WriteCount(Game& game, qint16 activity)
{
    bool result = false;
    trap(game, "mdliniFile/WriteCount ", [&] {
        IniFile ini(userIniPath(game));
        writeCountTo(game, ini, activity);
        commitOrRaise(ini);
        result = true;
    });
    return result;
}

bool fSave_UserData(Game& game, qint16 activity)
{
    // Each file is read once, edited in memory by the writers in the designed order and put on
    // disk in one replace with its checksum, so no kill or failure can leave values on disk
    // without the checksum that covers them.
    std::optional<IniFile> user;
    std::optional<IniFile> titles;
    // Both files are read and checked before any edit, so an unreadable file stops the save with
    // nothing written.
    const bool opened = trap(game, "mdliniFile/fSave_UserData ", [&] {
        user.emplace(userIniPath(game));
        titles.emplace(titleIniPath(game));
        raiseIfUnreadable(*user);
        raiseIfUnreadable(*titles);
    });
    // The && chain stops at the first step whose trap fails. Only the last step commits, so a
    // failure in any earlier step leaves both files on disk as they were. user.ini is committed
    // before title.ini.
    return opened && trap(game, "mdliniFile/WriteState ", [&] { writeStateTo(game, *user); }) &&
           trap(game, "mdliniFile/WriteProfile ", [&] { writeProfileTo(game, *user); }) &&
           trap(game, "mdliniFile/WriteCount ", [&] { writeCountTo(game, *user, activity); }) &&
           trap(game, "mdliniFile/WriteRoyalTitle ", [&] { writeTitlesTo(game.rec, *titles); }) &&
           trap(game, "mdliniFile/WriteProtect ", [&] {
               // The checksums are written after every value they cover is in the copies, and both
               // copies are complete in memory before either commit.
               writeChecksumsTo(game.rec, *user, *titles);
               commitOrRaise(*user);
               commitOrRaise(*titles);
           });
}

} // namespace mdliniFile
} // namespace rivod
