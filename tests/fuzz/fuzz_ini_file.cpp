// The ini engine on any bytes: every file loads, reads answer without fault, and what it writes
// reads back the same and writes again unchanged.
#include "fuzz_support.h"
#include "record/ini_file.h"

using namespace rivod;
using namespace rivod::fuzz;

namespace {

// Sections and keys the game reads, in the spellings it uses.
const char* const kLookups[][2] = {
    { "PROFILE", "Name" },
    { "PETPROFILE", "PetName" },
    { "PETPROFILE", "HP" },
    { "petprofile", "maxhp" },
    { "TIME", "START" },
    { "POSITION", "Left" },
    { "COUNT", "EVENT" },
    { "PASSWORD", "PASSCODE2" },
    { "TYPE", "OTAKU" },
    { "1", "NAME" },
    { "", "" },
    { "PROFILE", "" },
    { "NEW SECTION", "Key" },
};

void readEverything(const IniFile& ini, QStringList& values)
{
    for (const auto& lookup : kLookups) {
        const QString section = QString::fromLatin1(lookup[0]);
        const QString key = QString::fromLatin1(lookup[1]);
        values << ini.readString(section, key, QStringLiteral("<none>"))
               << QString::number(ini.readInt(section, key, -12345));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = inputFile(QStringLiteral("user.ini"), data, size);

    IniFile ini(path);
    FUZZ_CHECK(!ini.readFailed());
    QStringList before;
    readEverything(ini, before);

    // A value taken from the file itself, as a profile typed by its owner would be (the game's keys
    // and sections are its own constants).
    const QString fromFile = ini.readString(QStringLiteral("PROFILE"), QStringLiteral("Name"), QString());
    ini.writeString(QStringLiteral("PETPROFILE"), QStringLiteral("HP"), QStringLiteral("45"));
    ini.writeString(QStringLiteral("PROFILE"), QStringLiteral("Name"), fromFile);
    ini.writeString(
        QStringLiteral("NEW SECTION"), QStringLiteral("Key"), QStringLiteral("x\r\ny") + fromFile);
    ini.writeString(QStringLiteral("PASSWORD"), QStringLiteral("PASSCODE2"), QStringLiteral("84A"));
    FUZZ_CHECK(ini.readString(QStringLiteral("PASSWORD"), QStringLiteral("PASSCODE2"), QString())
        == QStringLiteral("84A"));
    FUZZ_CHECK(ini.readInt(QStringLiteral("petprofile"), QStringLiteral("hp"), 0) == 45);
    QStringList written;
    readEverything(ini, written);

    FUZZ_CHECK(ini.commit());
    const QByteArray onDisk = readFile(path);
    FUZZ_CHECK(onDisk == ini.bytes());

    // The written file reads as the copy in memory did, and writes back byte for byte.
    IniFile again(path);
    FUZZ_CHECK(!again.readFailed());
    QStringList reread;
    readEverything(again, reread);
    FUZZ_CHECK(reread == written);
    FUZZ_CHECK(again.bytes() == onDisk);
    return 0;
}
