#pragma once

#include "ui/message_box_port.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <variant>

namespace rivod {

// Message and input boxes that answer from a queue and remember every box. A message box
// with no answer left takes its default button; an input box answers the empty text.
// Queuing a text for a message box (or a button for an input box) fails the running test.
class FakeMessageBoxes : public MessageBoxPort
{
public:
    struct Call
    {
        bool input = false;
        QString prompt;
        int style = 0;
        QString title;
        QString defaultText;
        int answer = 0;     // the button code of a message box
        QString answerText; // the text of an input box
    };

    void pushButton(int code);
    void pushInput(const QString& text);

    int msgBox(const QString& prompt, int style = vbOKOnly, const QString& title = kDefaultTitle) override;
    QString inputBox(const QString& prompt, const QString& title = kDefaultTitle,
                     const QString& defaultText = QString()) override;

    const QList<Call>& calls() const { return m_calls; }
    // The prompts of the message boxes shown, in order.
    QStringList prompts() const;
    qsizetype unusedAnswers() const { return m_answers.size(); }
    void clear();

private:
    QQueue<std::variant<int, QString>> m_answers;
    QList<Call> m_calls;
};

} // namespace rivod
