// The random draws file of scripted mode on any bytes: every value queued lies in its range, and a
// flood of bad lines gives a bounded number of warnings.
#include "fuzz_support.h"
#include "ui/scripted_random.h"
#include "ui/transcript.h"

#include <QStringDecoder>

using namespace rivod;
using namespace rivod::fuzz;

namespace {

// The real source, never reached while a queue has values; a fixed answer keeps runs repeatable.
class LowestDraw : public RandomPort
{
public:
    qint32 between(qint32 lo, qint32) override { return lo; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytesOf(data, size));
    Transcript transcript; // disabled: writes nothing
    ScriptedRandom random(std::make_unique<LowestDraw>(), transcript);
    QStringList warnings;
    random.loadText(text, &warnings);
    FUZZ_CHECK(warnings.size() <= 21);

    // Each line that was queued is drawn back in its range.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 3)
            continue;
        bool loOk = false;
        bool hiOk = false;
        const qint32 lo = fields.at(0).trimmed().toInt(&loOk);
        const qint32 hi = fields.at(1).trimmed().toInt(&hiOk);
        if (!loOk || !hiOk || random.queued(lo, hi) == 0)
            continue;
        const qint32 value = random.between(lo, hi);
        FUZZ_CHECK(value >= lo && value <= hi);
    }
    return 0;
}
