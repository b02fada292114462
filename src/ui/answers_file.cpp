/*
 * Hands out scripted answers line by line from one shared cursor, so message boxes and input boxes
 * draw on the same sequence in the order they are shown.
 */
#include "ui/answers_file.h"

#include "ui/script_file.h"
#include "ui/transcript.h"

#include <utility>

namespace rivod {

AnswersFile::AnswersFile(const QString& path)
{
    m_lines = readScriptFileLines(path, &m_error);
}

AnswersFile AnswersFile::fromText(const QString& text)
{
    AnswersFile answers;
    answers.setText(text);
    return answers;
}

void AnswersFile::setText(QString text)
{
    // Replacing the text also rewinds the cursor to the first line.
    m_lines = scriptTextLines(std::move(text));
    m_next = 0;
}

std::optional<QString> AnswersFile::nextButtonName()
{
    while (m_next < m_lines.size()) {
        const QString& line = m_lines.at(m_next++);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Button names are trimmed; input answers are not.
        return line.trimmed();
    }
    return std::nullopt;
}

AnswersFile::InputAnswer AnswersFile::nextInput()
{
    while (m_next < m_lines.size()) {
        const QString& line = m_lines.at(m_next++);
        // Only comment lines are skipped here: an empty line is a real, empty answer.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line == kCancelledInput)
            return {true, QString()};
        return {false, line};
    }
    return {true, QString()};
}

} // namespace rivod
