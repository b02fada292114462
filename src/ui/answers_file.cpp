#include "ui/answers_file.h"

#include "ui/transcript.h"

#include <QFile>

namespace rivod {

AnswersFile::AnswersFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return;
    }
    setText(QString::fromUtf8(file.readAll()));
}

AnswersFile AnswersFile::fromText(const QString& text)
{
    AnswersFile answers;
    answers.setText(text);
    return answers;
}

void AnswersFile::setText(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    m_lines = text.split(QLatin1Char('\n'));
    // A final line end does not start one more (empty) answer.
    if (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
        m_lines.removeLast();
    for (QString& line : m_lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    m_next = 0;
}

std::optional<QString> AnswersFile::nextButtonName()
{
    while (m_next < m_lines.size()) {
        const QString& line = m_lines.at(m_next++);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        return line.trimmed();
    }
    return std::nullopt;
}

AnswersFile::InputAnswer AnswersFile::nextInput()
{
    while (m_next < m_lines.size()) {
        const QString& line = m_lines.at(m_next++);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line == kCancelledInput)
            return {true, QString()};
        return {false, line};
    }
    return {true, QString()};
}

} // namespace rivod
