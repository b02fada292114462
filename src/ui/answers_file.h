#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace rivod {

// The answers of scripted mode: a UTF-8 file with one answer per line (CR LF or LF), read once
// when the program starts. Message boxes and input boxes take the next line in turn.
class AnswersFile
{
public:
    AnswersFile() = default;
    // Reads the file; a file that cannot be read leaves no answers (every box then takes its
    // default) and sets errorString().
    explicit AnswersFile(const QString& path);

    static AnswersFile fromText(const QString& text);

    // The next button name for a message box: lines starting with "#" and empty lines are
    // skipped. nullopt once the answers have run out.
    std::optional<QString> nextButtonName();

    struct InputAnswer
    {
        bool cancelled = true;
        QString text;
    };
    // The next answer for an input box: lines starting with "#" are skipped, an empty line is
    // the empty answer, "<cancel>" cancels. Once the answers have run out the box is cancelled.
    InputAnswer nextInput();

    QString errorString() const { return m_error; }
    // Answers not yet taken (comments included).
    qsizetype remainingLines() const { return m_lines.size() - m_next; }

private:
    void setText(QString text);

    QStringList m_lines;
    qsizetype m_next = 0;
    QString m_error;
};

} // namespace rivod
