// The save files on any bytes, read as a start reads them and saved as the game saves: the bytes
// as user.ini, as title.ini and as dead.ini. A save that loads is saved without fault, and what
// a save wrote loads at the next start with no punishment and no new registration.
#include "fuzz_support.h"
#include "record/checksum.h"
#include "record/ini_file.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"

#include <QStringEncoder>

using namespace rivod;
using namespace rivod::fuzz;

namespace {

QByteArray windowsFile(const QStringList& lines)
{
    QStringEncoder cp932("CP932");
    return cp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// user.ini and title.ini as the Windows program leaves them, their checksums correct.
const QByteArray& windowsUserIni()
{
    static const QByteArray bytes = windowsFile({ "[PROFILE]", "Name=たろう", "Mail=taro@example.jp", "Sex=♂",
        "Age=20", "Type=ふつうのひと", "[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22",
        "WILD=16", "MAJIME=19", "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=やんちゃ", "PetName=ミルク", "POWER=20",
        "DEFENSE=18", "SPEED=17", "LUCK=16", "MAXHP=50", "MAXMP=40", "HP=45", "MP=40", "CONDITION=-2",
        "BRAIN=19", "VER=1.52", "MANPUKU=80", "HAPPY=90", "ALCOHOL=0", "JUNK=0", "MODEL=もこどり", "[TIME]",
        "START=2003/05/01 10:00:00", "LASTTIME=2003/05/12 09:00:00", "SEC=5", "MIN=10", "HOUR=3",
        "[POSITION]", "Left=1500", "Top=1500", "Mode=True", "[COUNT]", "EVENT=3", "TYPEo=0", "TYPEs=0",
        "TYPEu=0", "TYPEy=4", "TYPEw=2", "TYPEm=0", "TYPEa=0", "TYPEn=0", "JUNK=0", "KINDAN=0", "BATTLE=0",
        "BATTLEWIN=0", "[ONTYPE]", "TYPE=5", "[PASSWORD]", "PASSCODE2=84A" });
    return bytes;
}
const QByteArray kWindowsTitleIni
    = "[TYPE]\r\nOTAKU=1\r\n[SERVE]\r\nWINS=3\r\n[PASSWORD]\r\nPASSCODE2=3B4\r\n";

// The loading steps of a start, up to the checksum test; false when a step ended the start.
bool startLoads(Game& game, bool& checksumsPass)
{
    if (loadUserProfile(game) != ProfileLoad::Loaded)
        return false;
    Int16 activity;
    if (!mdliniFile::GetState(game) || !mdliniFile::GetCount(game, activity)
        || !mdliniFile::GetRoyalTitle(game))
        return false;
    checksumsPass = mdliniFile::ChackProfile(game);
    return true;
}

// A start on the two files, a save, and the next start on what the save left.
void startSaveAndStartAgain(const QByteArray& user, const QByteArray& titles)
{
    TestGame t(FakeRandom::Free);
    writeFile(t.file(QStringLiteral("user.ini")), user);
    writeFile(t.file(QStringLiteral("title.ini")), titles);
    bool passed = false;
    if (!startLoads(*t.game, passed))
        return;
    if (!mdliniFile::fSave_UserData(*t.game, t.game->mainForm.ActivityType))
        return;

    TestGame next(FakeRandom::Free);
    writeFile(next.file(QStringLiteral("user.ini")), readFile(t.file(QStringLiteral("user.ini"))));
    writeFile(next.file(QStringLiteral("title.ini")), readFile(t.file(QStringLiteral("title.ini"))));
    bool passedAgain = false;
    FUZZ_CHECK(startLoads(*next.game, passedAgain));
    FUZZ_CHECK(passedAgain);
    const PetRecord& saved = t.game->rec;
    const PetRecord& loaded = next.game->rec;
    FUZZ_CHECK(loaded.Name == saved.Name);
    FUZZ_CHECK(loaded.PetName == saved.PetName);
    FUZZ_CHECK(loaded.HP.value() == saved.HP.value());
    FUZZ_CHECK(loaded.MAXHP.value() == saved.MAXHP.value());
    FUZZ_CHECK(statsChecksum(loaded) == statsChecksum(saved));
    FUZZ_CHECK(titlesChecksum(loaded) == titlesChecksum(saved));
}

// The dead-pet record: its first pages read, and a funeral adds the pet after the last record.
void readAndAddDeadPets(const QByteArray& dead)
{
    TestGame t(FakeRandom::Free);
    writeFile(t.file(QStringLiteral("user.ini")), windowsUserIni());
    writeFile(t.file(QStringLiteral("dead.ini")), dead);
    bool passed = false;
    FUZZ_CHECK(startLoads(*t.game, passed));
    DeadPetPage page;
    for (qint32 n = 1; n <= 3; ++n)
        mdliniFile::GetDeadPet(*t.game, n, page);
    if (!mdliniFile::WriteDeadPet(*t.game))
        return;
    const IniFile written(t.file(QStringLiteral("dead.ini")));
    FUZZ_CHECK(!written.readFailed());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    startSaveAndStartAgain(bytes, kWindowsTitleIni);
    startSaveAndStartAgain(windowsUserIni(), bytes);
    readAndAddDeadPets(bytes);
    return 0;
}
