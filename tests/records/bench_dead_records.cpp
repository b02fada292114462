// Run by hand: a funeral writing its record into a dead.ini of 100,000 dead pets, and the hall
// of fame opening it and turning pages. Prints the times; asserts nothing about them.
#include "records_files.h"
#include "pet_fixture.h"
#include "test_game.h"

#include "record/ini_file.h"
#include "record/save_file.h"
#include "record/title_and_dead_files.h"
#include "records/hall_of_fame.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <ctime>

using namespace rivod;

namespace {

QByteArray hugeDeadFile(int pets)
{
    QStringList lines;
    // Each pet takes eleven lines, one section header and ten keys, so the list is reserved once
    // for all of them.
    lines.reserve(pets * 11);
    for (int i = 1; i <= pets; ++i)
        lines << QStringLiteral("[PROFILE%1]").arg(i) << QStringLiteral("userName=飼い主%1").arg(i)
              << QStringLiteral("userType=ふつうのひと") << QStringLiteral("petNAME=ペット%1").arg(i)
              << QStringLiteral("petDAY=12日") << QStringLiteral("petTYPE=オタク")
              << QStringLiteral("petVER=1.52") << QStringLiteral("petLANG=34コ")
              << QStringLiteral("petFDAY=2003/05/12 14:03:09") << QStringLiteral("deadTYPE=餓死")
              << QStringLiteral("petMODEL=ぴこにゃん");
    return windowsBytes(lines);
}

// Wall time, and the processor time of this process (the figure that holds on a busy machine).
struct Stopwatch
{
    QElapsedTimer wall;
    std::clock_t cpu = 0;
    // Both clocks restart together, so each report measures the same span on both.
    void restart()
    {
        wall.restart();
        cpu = std::clock();
    }
    void report(const char* what)
    {
        const double cpuMs = 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;
        std::printf(
            "%-56s %6lld ms wall %6.0f ms cpu\n", what, static_cast<long long>(wall.elapsed()), cpuMs);
        // Restarting after the report lets the next report time only what follows it.
        restart();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument converts to 0, which makes a dead.ini with no pets.
    const int pets = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    TestGame t;
    const QByteArray dead = hugeDeadFile(pets);
    writeFileBytes(t.file(QStringLiteral("dead.ini")), dead);
    std::printf("dead.ini of %d pets, %lld bytes\n", pets, static_cast<long long>(dead.size()));
    PetRecord& r = t.game->rec;
    pets::named(r);
    r.START = QStringLiteral("2003/05/01 10:00:00");

    Stopwatch timer;
    timer.restart();
    {
        // The IniFile is built and destroyed inside this block, so only loading and indexing are
        // timed and the instance is not kept.
        const IniFile ini(deadIniPath(*t.game));
        timer.report("dead.ini loaded and indexed");
    }
    timer.restart();
    if (!mdliniFile::WriteDeadPet(*t.game))
        return 1;
    timer.report("funeral: the dead-pet record written (WriteDeadPet)");

    timer.restart();
    DeadPetBook book;
    book.load(*t.game);
    DendouFormState form;
    dendouform::Form_Load(*t.game, book, form);
    timer.report("hall of fame: opened on page 1");

    // Setting the page to the pet count places the form near the last pages before HYOUJI_D draws
    // it.
    form.page = pets;
    timer.restart();
    dendouform::HYOUJI_D(*t.game, book, form);
    timer.report("hall of fame: one page near the end");

    timer.restart();
    for (int i = 0; i < 1000; ++i)
        dendouform::Command1_Click(*t.game, book, form);
    timer.report("hall of fame: 1,000 pages back");

    timer.restart();
    DeadPetPage first;
    mdliniFile::GetDeadPet(*t.game, 1, first);
    timer.report("status window: is there a grave (GetDeadPet 1)");
    // The exit code is 1 when the third shown entry is empty, so a run that drew nothing fails.
    return form.shown[2].isEmpty() ? 1 : 0;
}
