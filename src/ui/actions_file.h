#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace rivod {

// One line of the actions file: a verb and the fields after it, as written.
struct OwnerAction
{
    enum class Verb { Click, DblClick, Type, Pick, Open, Drop, Close, Read, Wait, Unknown };

    Verb verb = Verb::Unknown;
    QString verbText;  // the verb as written
    QString window;    // empty for wait
    QString control;   // empty for close and wait
    QStringList further; // the fields after the control (after the verb for wait)
    // False when the line lacks a field its verb needs, or the verb is unknown.
    bool wellFormed = false;
    // wait only: the seconds to wait.
    double seconds = 0;

    // The further fields as the transcript writes them: joined by one blank.
    QString furtherText() const { return further.join(QLatin1Char(' ')); }
};

// The owner's actions of scripted mode: a UTF-8 file, one action per line, fields separated by one
// TAB; lines starting with "#" and empty lines are skipped. Read once when the program starts.
class ActionsFile
{
public:
    ActionsFile() = default;
    // A file that cannot be read (or is too large) leaves no actions and sets errorString().
    explicit ActionsFile(const QString& path);
    static ActionsFile fromText(const QString& text);

    // The next action, or nullopt when all have been taken.
    std::optional<OwnerAction> next();
    bool atEnd() const;

    QString errorString() const { return m_error; }

    static OwnerAction parseLine(const QString& line);

private:
    void skipComments();

    QStringList m_lines;
    qsizetype m_next = 0;
    QString m_error;
};

} // namespace rivod
