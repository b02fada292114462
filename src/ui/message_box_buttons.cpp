/*
 * Splits a message-box style number into its parts and maps button codes to the names an answers
 * file uses. The low four bits give the button set, bits 4 to 6 the icon, and bits 8 and 9 the
 * default button. resolveMessageBoxAnswer combines these to turn a scripted answer into the code a
 * box returns and the text of its transcript line.
 */
#include "ui/message_box_buttons.h"

#include "ui/message_box_port.h"

#include <array>
#include <utility>

namespace rivod {

namespace {

constexpr std::array<std::pair<int, const char*>, 9> kButtonNames{{
    {vbOK, "OK"},
    {vbCancel, "Cancel"},
    {vbAbort, "Abort"},
    {vbRetry, "Retry"},
    {vbIgnore, "Ignore"},
    {vbYes, "Yes"},
    {vbNo, "No"},
    {vbTryAgain, "TryAgain"},
    {vbContinue, "Continue"},
}};

} // namespace

QList<int> messageBoxButtons(int style)
{
    // Only the low four bits choose the buttons, so icon and default parts do not disturb the set;
    // 7 to 15 fall to OK alone.
    switch (style & 0xF) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    case vbCancelTryContinue:
        return {vbCancel, vbTryAgain, vbContinue};
    default:
        return {vbOK};
    }
}

int messageBoxDefaultButton(int style)
{
    const QList<int> buttons = messageBoxButtons(style);
    // Bits 8 and 9 give an index from 0 to 3; style 4 + 512 (Yes/No, third default) has two
    // buttons, so index 2 falls back to Yes.
    const int index = (style >> 8) & 0x3;
    return index < buttons.size() ? buttons.at(index) : buttons.first();
}

int messageBoxIcon(int style)
{
    // Keeps bits 4 to 6: style 4 + 48 gives 48.
    return style & 0x70;
}

QString buttonName(int code)
{
    for (const auto& [c, name] : kButtonNames)
        if (c == code)
            return QString::fromLatin1(name);
    return {};
}

std::optional<int> buttonCode(const QString& name)
{
    for (const auto& [c, n] : kButtonNames)
        if (name == QLatin1String(n))
            return c;
    return std::nullopt;
}

ResolvedAnswer resolveMessageBoxAnswer(int style, const std::optional<QString>& name)
{
    const int fallback = messageBoxDefaultButton(style);
    if (!name)
        return {fallback, buttonName(fallback)};
    const std::optional<int> code = buttonCode(*name);
    if (code && messageBoxButtons(style).contains(*code))
        return {*code, *name};
    // A known name the box lacks, or unknown text, presses the default; "Retry" on an OK box
    // returns OK with the field "!Retry".
    return {fallback, QLatin1Char('!') + *name};
}

} // namespace rivod
