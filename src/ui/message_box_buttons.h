#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace rivod {

// The buttons a message-box style shows, in order from left to right (button codes).
// Styles outside 0..6 show OK only, as the system's boxes do.
QList<int> messageBoxButtons(int style);
// The button that Enter presses: the first, or the second/third/fourth when the style's
// default-button part asks for it and the box has that many buttons.
int messageBoxDefaultButton(int style);
// The icon part of a style: 0, 16 (critical), 32 (question), 48 (exclamation), 64 (information).
int messageBoxIcon(int style);

// "OK", "Cancel", ... "Continue" for a button code; empty for an unknown code.
QString buttonName(int code);
// The button code of a name as the answers file writes it, exactly; nullopt for any other text.
std::optional<int> buttonCode(const QString& name);

// A scripted answer applied to a box: the code it returns and the answer field of its transcript
// line. A name the box does not have (or no name at all) presses the default button; the field
// then shows the name as "!NAME".
struct ResolvedAnswer
{
    int code;
    QString transcriptField;
};
ResolvedAnswer resolveMessageBoxAnswer(int style, const std::optional<QString>& name);

} // namespace rivod
