#pragma once

#include "ui/message_box_port.h"

class QMessageBox;
class QWidget;

namespace rivod {

class Transcript;

// The owner's message and input boxes: modal to the active window, with the game's Japanese
// button captions. Each box is also written to the transcript.
class QtMessageBoxes : public MessageBoxPort
{
public:
    explicit QtMessageBoxes(Transcript& transcript);

    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    Transcript& m_transcript;
};

// The caption of a button code on screen ("はい(&Y)", ...).
QString buttonCaption(int code);
// The game's texts break lines with CR or CR LF; the box shows both as line breaks.
QString displayText(const QString& text);

} // namespace rivod
