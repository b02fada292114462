#include "sim_test_game.h"

#include "pet_fixture.h"
#include "sim/activity_effects.h"
#include "sim/condition.h"
#include "sim/life_events.h"
#include "sim/per_tick_checks.h"
#include "ui/system_random.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace rivod;

namespace {

// The personality circle as the game's rules state it: one row per activity code 1..8.
constexpr int kCircle[8][8] = {
    {+2, +1, 0, -1, -2, -1, 0, +1}, {+1, +2, +1, 0, -1, -2, -1, 0}, {0, +1, +2, +1, 0, -1, -2, -1},
    {-1, 0, +1, +2, +1, 0, -1, -2}, {-2, -1, 0, +1, +2, +1, 0, -1}, {-1, -2, -1, 0, +1, +2, +1, 0},
    {0, -1, -2, -1, 0, +1, +2, +1}, {+1, 0, -1, -2, -1, 0, +1, +2},
};

// An owner who declines every question and types nothing, so no dialogue runs on for ever.
class DecliningBoxes : public MessageBoxPort
{
public:
    int msgBox(const QString&, int style, const QString&) override
    {
        const int buttons = style & 7;
        return buttons == vbYesNo || buttons == vbYesNoCancel ? vbNo : vbOK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace

class TestPeriodicRun : public QObject
{
    Q_OBJECT

private slots:
    void longRunKeepsTheRules_data();
    void longRunKeepsTheRules();
};

void TestPeriodicRun::longRunKeepsTheRules_data()
{
    QTest::addColumn<bool>("lifeEvents");
    QTest::addColumn<int>("steps");
    QTest::newRow("life events quiet") << false << 20000;
    // Live events save the game and play pranks through the fakes, which takes longer.
    QTest::newRow("life events live") << true << 5000;
}

// Many periodic steps of random activities on a record that is shaken now and then, with the
// game's own random source: every step succeeds, moves the personality by exactly its circle
// row, and leaves every stat inside ClampStatus's ranges. The owner declines every question,
// so a muscle test never adds a training step of its own.
void TestPeriodicRun::longRunKeepsTheRules()
{
    QFETCH(bool, lifeEvents);
    QFETCH(int, steps);
    QTemporaryDir dir;
    DecliningBoxes boxes;
    SystemRandom real(20030512u);
    QuietLifeEventsRandom quiet(real);
    RandomPort& random = lifeEvents ? static_cast<RandomPort&>(real) : quiet;
    FakeClock clock;
    FakeShell shell;
    FakePower power;
    FakeSingleInstance instance;
    NoWindows windows;
    Game game(dir.path(), Ports{&boxes, &random, &clock, &shell, &power, &instance, &windows});
    PetRecord& r = game.rec;
    pets::healthy(r, QStringLiteral("2003/03/01 09:00:00"));
    r.Sex = QStringLiteral("？");

    QRandomGenerator scenario(7);
    auto some = [&](int lo, int hi) { return static_cast<int>(scenario.bounded(lo, hi + 1)); };
    auto shake = [&] {
        for (Int16* p : personalityCircle(r))
            *p = some(-5, 105);
        for (Int32* p : {&r.POWER, &r.DEFENSE, &r.SPEED, &r.LUCK, &r.HAPPY, &r.MANPUKU})
            *p = some(-5, 105);
        r.BRAIN = some(-5, 520);
        r.MAXHP = some(-50, 1100);
        r.HP = some(-10, 1100);
        r.MAXMP = some(-50, 1100);
        r.MP = some(-10, 1100);
        r.CONDITION = some(-12, 12);
        r.ALCOHOL = some(0, 12);
        r.JUNK = some(0, 1);
        r.Laughing = some(0, 3) == 0;
        for (Int32* p : {&r.TYPEo, &r.TYPEs, &r.TYPEu, &r.TYPEy, &r.TYPEw, &r.TYPEm, &r.TYPEa, &r.TYPEn})
            *p = some(0, 1000);
        mdlMain::ClampStatus(r);
    };

    for (int step = 0; step < steps; ++step) {
        if (step % 250 == 0 || r.HP <= 0)
            shake();
        const int code = some(1, 8);
        const auto before = personalityPoints(r);

        r.EventDone = false;
        r.HAPPY -= 1;
        r.EVENT = 0;
        r.ImageNo = 0;
        Int16 activity = code;
        QVERIFY(mdlChange::plusSTATUSpar(game, activity));
        QCOMPARE(clampRuleBroken(r), QString());
        const auto after = personalityPoints(r);
        for (int i = 0; i < 8; ++i)
            QVERIFY2(after[i] == std::clamp(before[i] + kCircle[code - 1][i], 0, 100),
                     qPrintable(QStringLiteral("step %1, activity %2, position %3: %4 -> %5")
                                    .arg(step).arg(code).arg(i + 1).arg(before[i]).arg(after[i])));
        mdlChange::CHANGEsCONDITION(game);
        if (mdlEvent::Event_JikoShi(game))
            continue;

        // The ticks until the next step: the bars clamp, then the checks run.
        mdlMain::ClampStatus(r);
        QVERIFY(mdlEvent::Event_GASHI(game));
        QVERIFY(mdlEvent::Event_WaraiDake(game));
        QVERIFY(mdlEvent::Event_ALCOHOL(game));
        QVERIFY(mdlEvent::Event_Junk(game));
        QVERIFY(mdlChange::CONDITIONsCONTOROL(game));
        mdlMain::ClampStatus(r);
        QCOMPARE(clampRuleBroken(r), QString());
    }
    // The pranks show a fake critical error of their own; real errors go to the log.
    QFile log(game.appFile(QStringLiteral("MipoError.log")));
    QVERIFY2(!log.exists(), log.open(QIODevice::ReadOnly) ? log.readAll().left(2000).constData() : "unreadable log");
}

QTEST_GUILESS_MAIN(TestPeriodicRun)
#include "tst_periodic_run.moc"
