#pragma once

#include "ui/random_port.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace rivod {

// Replays chosen results and checks that each call asks for the range the test expects, so a
// draw taken out of order fails the test. A call with another range, or one more call than
// expected, fails the running test (and returns lo so the code under test can go on).
// A free fake expects nothing and answers lo to every call.
class FakeRandom : public RandomPort
{
public:
    enum Mode { Strict, Free };
    explicit FakeRandom(Mode mode = Strict) : m_mode(mode) {}

    void expect(qint32 lo, qint32 hi, qint32 result) { m_expected.enqueue({lo, hi, result}); }

    qint32 between(qint32 lo, qint32 hi) override;

    // Expected draws not yet taken.
    qsizetype remaining() const { return m_expected.size(); }
    // Every mismatch seen, as text.
    const QStringList& mismatches() const { return m_mismatches; }
    struct Draw
    {
        qint32 lo;
        qint32 hi;
        qint32 result;
    };
    const QList<Draw>& draws() const { return m_draws; }

private:
    void mismatch(const QString& what);

    Mode m_mode;
    QQueue<Draw> m_expected;
    QList<Draw> m_draws;
    QStringList m_mismatches;
};

} // namespace rivod
