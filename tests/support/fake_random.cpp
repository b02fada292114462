/*
 * Strict mode replays queued draws and checks each requested range; free mode answers lo. Every
 * call is logged in m_draws, so the call number a mismatch reports counts from one across the
 * whole test.
 */
#include "fake_random.h"

#include <QTest>

namespace rivod {

void FakeRandom::mismatch(const QString& what)
{
    m_mismatches << what;
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

qint32 FakeRandom::between(qint32 lo, qint32 hi)
{
    // lo is the answer on an empty queue or on a wrong range.
    qint32 result = lo;
    if (m_mode == Free) {
        m_draws.append({lo, hi, result});
        return result;
    }
    const int callNumber = m_draws.size() + 1;
    if (m_expected.isEmpty()) {
        mismatch(QStringLiteral("unexpected draw %1: RandomBetween(%2, %3)").arg(callNumber).arg(lo).arg(hi));
    } else {
        // A wrong range still uses up its expected draw, so the next call is checked against the
        // following one.
        const Draw next = m_expected.dequeue();
        if (next.lo != lo || next.hi != hi)
            mismatch(QStringLiteral("draw %1 asked RandomBetween(%2, %3), expected (%4, %5)")
                         .arg(callNumber)
                         .arg(lo)
                         .arg(hi)
                         .arg(next.lo)
                         .arg(next.hi));
        else
            result = next.result;
    }
    m_draws.append({lo, hi, result});
    return result;
}

} // namespace rivod
