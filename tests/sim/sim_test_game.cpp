/*
 * Builds the simulation's test game and the helpers that read and write records by field name.
 * SimGame gives each test a Game in its own directory, with the fake ports, windows that do
 * nothing, and a random source that keeps life events from firing; it then makes the pet healthy.
 * setFields, field and differingField reach PetRecord members through one static table of member
 * pointers, with Titles0 to Titles25 handled by index, so tests can state records as QVariantMaps.
 * clampRuleBroken checks a record against fixed ranges and names the first value outside them.
 */
#include "sim_test_game.h"

#include "pet_fixture.h"

#include <QFile>

#include <map>
#include <variant>

namespace rivod {

// Only the life-event ranges are answered here. Any other range goes to the inner strict
// FakeRandom, which matches it against the expected draws.
qint32 QuietLifeEventsRandom::between(qint32 lo, qint32 hi)
{
    // For any range from 1 up to at least 1000, the answer is hi, the top value, meaning no
    // accident. Each such answer is counted in lifeEventDraws rather than passed on.
    if (lo == 1 && hi >= 1000) { // the accident check: no accident
        ++m_lifeEventDraws;
        return hi;
    }
    // The exact ranges 1..60 and 0..50 also get their top value. A simulation draw with one of
    // these ranges would be swallowed here instead of checked.
    if ((lo == 1 && hi == 60) || (lo == 0 && hi == 50)) { // interrogation, pranks: none
        ++m_lifeEventDraws;
        return hi;
    }
    return m_inner.between(lo, hi);
}

// dir comes from the FakePorts base, and windows and quietRandom are declared before game. So
// quietPorts reads members that are already constructed.
SimGame::SimGame()
    : game(dir.path(), quietPorts())
{
    // The healthy pet is stamped with the game's current time text.
    pets::healthy(game.rec, game.nowText());
}

Ports SimGame::quietPorts()
{
    Ports ports = portsWith(&windows);
    // Only the random port is swapped: every draw the game makes passes the life-event filter
    // before reaching the strict fake.
    ports.random = &quietRandom;
    return ports;
}

QString SimGame::errorLog() const
{
    QFile log(game.appFile(QStringLiteral("MipoError.log")));
    // An error log that cannot be opened, including one never written, reads as empty text.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(log.readAll());
}

void expectDraws(FakeRandom& random, const Draws& draws)
{
    // Each triple is (lo, hi, result) in that order, queued on the fake in list order.
    for (const auto& d : draws)
        random.expect(d[0], d[1], d[2]);
}

namespace {

using FieldRef = std::variant<Int16 PetRecord::*, Int32 PetRecord::*, QString PetRecord::*, bool PetRecord::*>;

// The table is built once, on first call. Each variant holds a member pointer of one of four field
// types, and the visitors below branch on that type.
const std::map<QString, FieldRef>& fieldTable()
{
    static const std::map<QString, FieldRef> table = {
        {"MessageText", &PetRecord::MessageText}, {"EventAnswer", &PetRecord::EventAnswer},
        {"LastAnswer", &PetRecord::LastAnswer},   {"Name", &PetRecord::Name},
        {"Type", &PetRecord::Type},               {"PetName", &PetRecord::PetName},
        {"POWER", &PetRecord::POWER},             {"DEFENSE", &PetRecord::DEFENSE},
        {"SPEED", &PetRecord::SPEED},             {"LUCK", &PetRecord::LUCK},
        {"MAXHP", &PetRecord::MAXHP},             {"HP", &PetRecord::HP},
        {"MAXMP", &PetRecord::MAXMP},             {"MP", &PetRecord::MP},
        {"CONDITION", &PetRecord::CONDITION},     {"BRAIN", &PetRecord::BRAIN},
        {"HAPPY", &PetRecord::HAPPY},             {"MANPUKU", &PetRecord::MANPUKU},
        {"DeadType", &PetRecord::DeadType},       {"OTAKU", &PetRecord::OTAKU},
        {"SUKEBE", &PetRecord::SUKEBE},           {"UTAGURIA", &PetRecord::UTAGURIA},
        {"YANTYA", &PetRecord::YANTYA},           {"WILD", &PetRecord::WILD},
        {"MAJIME", &PetRecord::MAJIME},           {"AMAENBOU", &PetRecord::AMAENBOU},
        {"NAMAKEMONO", &PetRecord::NAMAKEMONO},   {"LASTTIME", &PetRecord::LASTTIME},
        {"START", &PetRecord::START},             {"EVENT", &PetRecord::EVENT},
        {"TYPEo", &PetRecord::TYPEo},             {"TYPEs", &PetRecord::TYPEs},
        {"TYPEu", &PetRecord::TYPEu},             {"TYPEy", &PetRecord::TYPEy},
        {"TYPEw", &PetRecord::TYPEw},             {"TYPEm", &PetRecord::TYPEm},
        {"TYPEa", &PetRecord::TYPEa},             {"TYPEn", &PetRecord::TYPEn},
        {"JUNKCOUNT", &PetRecord::JUNKCOUNT},     {"KINDAN", &PetRecord::KINDAN},
        {"Laughing", &PetRecord::Laughing},       {"ALCOHOL", &PetRecord::ALCOHOL},
        {"JUNK", &PetRecord::JUNK},               {"Withdrawal", &PetRecord::Withdrawal},
        {"EventDone", &PetRecord::EventDone},     {"ImageNo", &PetRecord::ImageNo},
    };
    return table;
}

int titleIndex(const QString& name)
{
    // "Titles12" gives 12 and a name without the prefix gives -1. "Titles" followed by no digits
    // gives 0, because toInt returns 0 on failure.
    return name.startsWith(QStringLiteral("Titles")) ? name.mid(6).toInt() : -1;
}

} // namespace

void setFields(PetRecord& rec, const QVariantMap& fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // Title names are checked first, because no Titles entry is in the table.
        if (const int t = titleIndex(it.key()); t >= 0) {
            rec.Titles[t] = it.value().toInt();
            continue;
        }
        const auto found = fieldTable().find(it.key());
        // In debug builds, an unknown name stops the test with the name in the message.
        Q_ASSERT_X(found != fieldTable().end(), "setFields", qPrintable(it.key()));
        // std::visit calls the lambda with the member pointer's real type. if constexpr picks the
        // conversion, and both Int16 and Int32 fields take toInt.
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(rec.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    rec.*member = it.value().toString();
                else if constexpr (std::is_same_v<T, bool>)
                    rec.*member = it.value().toBool();
                else
                    rec.*member = it.value().toInt();
            },
            found->second);
    }
}

QVariant field(const PetRecord& rec, const QString& name)
{
    if (const int t = titleIndex(name); t >= 0)
        return rec.Titles[t].value();
    const auto found = fieldTable().find(name);
    Q_ASSERT_X(found != fieldTable().end(), "field", qPrintable(name));
    return std::visit(
        [&](auto member) -> QVariant {
            using T = std::remove_cvref_t<decltype(rec.*member)>;
            // QString and bool fields go into the QVariant as they are. The integer wrappers are
            // read through value() and widened to int, so every numeric field compares as int.
            // remove_cvref_t is needed because rec is const here.
            if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool>)
                return rec.*member;
            else
                return static_cast<int>((rec.*member).value());
        },
        found->second);
}

QString differingField(const PetRecord& rec, const QVariantMap& expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant actual = field(rec, it.key());
        // The comparison follows the actual field's type: text for QString, bool for bool, and int
        // otherwise. For example, an expected "1" matches an int field holding 1.
        const bool same = actual.typeId() == QMetaType::QString ? actual.toString() == it.value().toString()
                          : actual.typeId() == QMetaType::Bool  ? actual.toBool() == it.value().toBool()
                                                                : actual.toInt() == it.value().toInt();
        // The first mismatch in key order ends the search, since QVariantMap keeps its keys
        // sorted.
        if (!same)
            return QStringLiteral("%1 is %2, expected %3").arg(it.key(), actual.toString(), it.value().toString());
    }
    return {};
}

std::array<int, 8> personalityPoints(const PetRecord& r)
{
    // clampRuleBroken reports positions in this same order.
    return {r.OTAKU, r.SUKEBE, r.UTAGURIA, r.YANTYA, r.WILD, r.MAJIME, r.AMAENBOU, r.NAMAKEMONO};
}

QString clampRuleBroken(const PetRecord& r)
{
    // Empty when v lies within lo..hi inclusive; otherwise the text names the field, its value and
    // the range.
    auto outside = [](const char* name, qint32 v, qint32 lo, qint32 hi) -> QString {
        if (v < lo || v > hi)
            return QStringLiteral("%1 = %2 outside %3..%4").arg(QString::fromUtf8(name)).arg(v).arg(lo).arg(hi);
        return {};
    };
    const auto points = personalityPoints(r);
    // Positions are reported from 1: an out-of-range WILD reads as circle position 5.
    for (int i = 0; i < 8; ++i)
        if (QString e = outside("personality point", points[i], 0, 100); !e.isEmpty())
            return e + QStringLiteral(" at circle position %1").arg(i + 1);
    const std::pair<const char*, qint32> hundreds[] = {{"POWER", r.POWER},  {"SPEED", r.SPEED}, {"DEFENSE", r.DEFENSE},
                                                       {"LUCK", r.LUCK},    {"HAPPY", r.HAPPY}, {"MANPUKU", r.MANPUKU}};
    for (const auto& [name, v] : hundreds)
        if (QString e = outside(name, v, 0, 100); !e.isEmpty())
            return e;
    // HP and MP are bounded by the record's own MAXHP and MAXMP. So MAXHP 40 with HP 41 breaks the
    // rule even though both lie inside 0..1000.
    for (QString e : {outside("BRAIN", r.BRAIN, 0, 500), outside("MAXHP", r.MAXHP, 0, 1000),
                      outside("MAXMP", r.MAXMP, 0, 1000), outside("HP", r.HP, 0, r.MAXHP),
                      outside("MP", r.MP, 0, r.MAXMP)})
        if (!e.isEmpty())
            return e;
    // Empty text means every range holds.
    return {};
}

} // namespace rivod
