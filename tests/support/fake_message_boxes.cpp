/*
 * Serves message and input boxes from one queue, in the order the code under test shows them, and
 * records each box as a Call. A box dequeues the next answer whatever its kind, so an answer of
 * the wrong kind fails the test and is used up; the box then returns its default button or the
 * empty text instead.
 */
#include "fake_message_boxes.h"

#include "ui/message_box_buttons.h"

#include <QTest>

namespace rivod {

int FakeMessageBoxes::msgBox(const QString& prompt, int style, const QString& title)
{
    // The style's default button answers when the queue is empty or when its next entry is a text.
    int answer = messageBoxDefaultButton(style);
    if (!m_answers.isEmpty()) {
        const auto next = m_answers.dequeue();
        if (const int* code = std::get_if<int>(&next))
            answer = *code;
        else
            QTest::qFail(qPrintable(QStringLiteral("a message box (\"%1\") took the input answer \"%2\"")
                                        .arg(prompt, std::get<QString>(next))),
                         __FILE__, __LINE__);
    }
    m_calls.append({false, prompt, style, title, QString(), answer, QString()});
    return answer;
}

QString FakeMessageBoxes::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    QString answer;
    if (!m_answers.isEmpty()) {
        const auto next = m_answers.dequeue();
        if (const QString* text = std::get_if<QString>(&next))
            answer = *text;
        else
            QTest::qFail(qPrintable(QStringLiteral("an input box (\"%1\") took the button answer %2")
                                        .arg(prompt)
                                        .arg(std::get<int>(next))),
                         __FILE__, __LINE__);
    }
    // Input boxes record style and button as 0; their answer is the text.
    m_calls.append({true, prompt, 0, title, defaultText, 0, answer});
    return answer;
}

QStringList FakeMessageBoxes::prompts() const
{
    QStringList out;
    for (const Call& call : m_calls)
        if (!call.input)
            out << call.prompt;
    return out;
}

void FakeMessageBoxes::clear()
{
    // Drops queued answers and history alike, so unusedAnswers and calls both restart at zero.
    m_answers.clear();
    m_calls.clear();
}

// Out of line: inlined into every test, the variant queue trips a false GCC warning.
void FakeMessageBoxes::pushButton(int code)
{
    m_answers.enqueue(code);
}

void FakeMessageBoxes::pushInput(const QString& text)
{
    m_answers.enqueue(text);
}

} // namespace rivod
