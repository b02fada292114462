/*
 * Keeps one first-in, first-out queue of chosen results for each (LO, HI) range and serves them
 * from between. When a range has no queued value left, the call falls back to the wrapped source.
 * Files and in-memory text share one parser, loadLines. Every draw, whether chosen or real, is
 * written to the transcript.
 */
#include "ui/scripted_random.h"

#include "ui/script_file.h"
#include "ui/transcript.h"

#include <optional>

namespace rivod {

namespace {

// Trimmed text read as a signed 32-bit number. Empty, non-numeric or out-of-range text gives no
// value.
std::optional<qint32> wholeNumber(const QString& field)
{
    bool ok = false;
    const qint32 value = field.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

} // namespace

ScriptedRandom::ScriptedRandom(std::unique_ptr<RandomPort> source, Transcript& transcript)
    : m_source(std::move(source)), m_transcript(transcript)
{}

void ScriptedRandom::loadFile(const QString& path, QStringList* warnings)
{
    QString error;
    const QStringList lines = readScriptFileLines(path, &error);
    if (!error.isEmpty()) {
        *warnings << QStringLiteral("random draws: %1").arg(error);
        return;
    }
    loadLines(lines, path, warnings);
}

void ScriptedRandom::loadText(const QString& text, QStringList* warnings)
{
    loadLines(scriptTextLines(text), QStringLiteral("random draws"), warnings);
}

void ScriptedRandom::loadLines(const QStringList& lines, const QString& fileName, QStringList* warnings)
{
    // A flood of bad lines gives a few warnings and a count, not a flood on stderr.
    constexpr int kWarningsShown = 20;
    int skipped = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        std::optional<qint32> lo, hi, value;
        // Any other field count leaves all three values empty, so the line is reported below.
        if (fields.size() == 3) {
            lo = wholeNumber(fields.at(0));
            hi = wholeNumber(fields.at(1));
            value = wholeNumber(fields.at(2));
        }
        QString problem;
        if (!lo || !hi || !value)
            problem = QStringLiteral("not three whole numbers LO, HI, VALUE separated by TABs");
        else if (*value < *lo || *value > *hi)
            problem = QStringLiteral("%1 lies outside %2..%3").arg(*value).arg(*lo).arg(*hi);
        if (problem.isEmpty()) {
            // Values for a range are appended in file order, so the first line for (1, 6) is
            // served first.
            m_queues[qMakePair(*lo, *hi)].append(*value);
            continue;
        }
        // Line numbers are 1-based. With 25 bad lines, the first 20 are named and one more warning
        // counts the other 5.
        if (++skipped <= kWarningsShown)
            *warnings << QStringLiteral("%1 line %2: %3; ignored").arg(fileName).arg(i + 1).arg(problem);
    }
    if (skipped > kWarningsShown)
        *warnings << QStringLiteral("%1: %2 more lines ignored").arg(fileName).arg(skipped - kWarningsShown);
}

qint32 ScriptedRandom::between(qint32 lo, qint32 hi)
{
    const auto it = m_queues.find(qMakePair(lo, hi));
    // An emptied queue stays in the hash, and later calls for that range draw from the source.
    if (it != m_queues.end() && !it->isEmpty()) {
        const qint32 value = it->takeFirst();
        m_transcript.random(lo, hi, value, true);
        return value;
    }
    const qint32 value = m_source->between(lo, hi);
    m_transcript.random(lo, hi, value, false);
    return value;
}

qsizetype ScriptedRandom::queued(qint32 lo, qint32 hi) const
{
    const auto it = m_queues.constFind(qMakePair(lo, hi));
    return it == m_queues.cend() ? 0 : it->size();
}

} // namespace rivod
