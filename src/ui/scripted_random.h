#pragma once

#include "ui/random_port.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

namespace rivod {

class Transcript;

// Chosen results for RandomBetween: one queue of values for each range (LO, HI), taken in the
// order of the random draws file. A call whose queue is empty, or whose range has none, draws
// from the real source. Every draw is written to the transcript, forced or drawn.
class ScriptedRandom : public RandomPort
{
public:
    ScriptedRandom(std::unique_ptr<RandomPort> source, Transcript& transcript);

    // Reads a random draws file ("LO<TAB>HI<TAB>VALUE" per line). Lines that are not three whole
    // numbers, and values outside their range, are skipped; each gives one sentence in *warnings.
    // A file that cannot be read leaves no queues and one warning.
    void loadFile(const QString& path, QStringList* warnings);
    void loadText(const QString& text, QStringList* warnings);

    qint32 between(qint32 lo, qint32 hi) override;

    // Values not yet taken for this range.
    qsizetype queued(qint32 lo, qint32 hi) const;

private:
    void loadLines(const QStringList& lines, const QString& fileName, QStringList* warnings);

    std::unique_ptr<RandomPort> m_source;
    Transcript& m_transcript;
    QHash<QPair<qint32, qint32>, QList<qint32>> m_queues;
};

} // namespace rivod
