#include "ui/scripted_message_boxes.h"

#include "ui/answers_file.h"
#include "ui/message_box_buttons.h"
#include "ui/transcript.h"

namespace rivod {

ScriptedMessageBoxes::ScriptedMessageBoxes(AnswersFile& answers, Transcript& transcript)
    : m_answers(answers), m_transcript(transcript)
{}

int ScriptedMessageBoxes::msgBox(const QString& prompt, int style, const QString& title)
{
    const ResolvedAnswer answer = resolveMessageBoxAnswer(style, m_answers.nextButtonName());
    m_transcript.msgbox(title, style, prompt, answer.transcriptField);
    return answer.code;
}

QString ScriptedMessageBoxes::inputBox(const QString& prompt, const QString& title, const QString&)
{
    // The answer line is what the owner typed over the proposed text, so the default is not used.
    const AnswersFile::InputAnswer answer = m_answers.nextInput();
    m_transcript.inputbox(title, prompt, answer.cancelled ? kCancelledInput : answer.text);
    return answer.cancelled ? QString() : answer.text;
}

} // namespace rivod
