#pragma once

#include "ui/message_box_port.h"

namespace rivod {

class AnswersFile;
class Transcript;

// The message and input boxes of scripted mode: nothing is shown; each box takes the next
// answer of the answers file and is written to the transcript.
class ScriptedMessageBoxes : public MessageBoxPort
{
public:
    ScriptedMessageBoxes(AnswersFile& answers, Transcript& transcript);

    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    AnswersFile& m_answers;
    Transcript& m_transcript;
};

} // namespace rivod
