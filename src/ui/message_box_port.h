#pragma once

#include <QString>

namespace rivod {

// Button codes returned by a message box, as the game stores them in LastAnswer/EventAnswer.
enum MsgAnswer : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
    vbTryAgain = 10,
    vbContinue = 11,
};

// Style numbers: buttons + icon + default button, added together.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCancelTryContinue = 6,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbDefaultButton4 = 768,
};

// The title every box shows when the caller names none.
inline const QString kDefaultTitle = QStringLiteral("ミルポコ");

// Message and input boxes. Both are modal: the caller waits for the answer while the
// event loop (and so the game's timers) keeps running.
class MessageBoxPort
{
public:
    virtual ~MessageBoxPort() = default;
    // Returns the button code of the answer.
    virtual int msgBox(const QString& prompt, int style = vbOKOnly, const QString& title = kDefaultTitle) = 0;
    // Returns the typed text; a cancelled box answers the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title = kDefaultTitle,
                             const QString& defaultText = QString()) = 0;
};

} // namespace rivod
