#include "ui/actions_file.h"

#include "ui/script_file.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace rivod {

namespace {

struct VerbSpec
{
    const char* name;
    OwnerAction::Verb verb;
    bool hasControl;
    int minFurther; // further fields the verb needs at least
};

// type needs its text field (an empty field clears the box; a missing one is a malformed line);
// drop may have no path at all: that is a drop of plain text.
const VerbSpec kVerbs[] = {
    {"click", OwnerAction::Verb::Click, true, 0},  {"dblclick", OwnerAction::Verb::DblClick, true, 0},
    {"type", OwnerAction::Verb::Type, true, 1},    {"pick", OwnerAction::Verb::Pick, true, 1},
    {"open", OwnerAction::Verb::Open, true, 1},    {"drop", OwnerAction::Verb::Drop, true, 0},
    {"close", OwnerAction::Verb::Close, false, 0}, {"read", OwnerAction::Verb::Read, true, 0},
};

// Seconds of a wait: a plain decimal number, not negative, at most a day.
std::optional<double> parseSeconds(const QString& text)
{
    bool ok = false;
    const double seconds = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > 86400)
        return std::nullopt;
    return seconds;
}

} // namespace

ActionsFile::ActionsFile(const QString& path)
{
    m_lines = readScriptFileLines(path, &m_error);
}

ActionsFile ActionsFile::fromText(const QString& text)
{
    ActionsFile actions;
    actions.m_lines = scriptTextLines(text);
    return actions;
}

void ActionsFile::skipComments()
{
    while (m_next < m_lines.size() &&
           (m_lines.at(m_next).isEmpty() || m_lines.at(m_next).startsWith(QLatin1Char('#'))))
        ++m_next;
}

bool ActionsFile::atEnd() const
{
    for (qsizetype i = m_next; i < m_lines.size(); ++i)
        if (!m_lines.at(i).isEmpty() && !m_lines.at(i).startsWith(QLatin1Char('#')))
            return false;
    return true;
}

std::optional<OwnerAction> ActionsFile::next()
{
    skipComments();
    if (m_next >= m_lines.size())
        return std::nullopt;
    return parseLine(m_lines.at(m_next++));
}

OwnerAction ActionsFile::parseLine(const QString& line)
{
    QStringList fields = line.split(QLatin1Char('\t'));
    OwnerAction action;
    action.verbText = fields.takeFirst();

    if (action.verbText == QLatin1String("wait")) {
        action.verb = OwnerAction::Verb::Wait;
        action.further = fields;
        if (fields.size() == 1) {
            if (const auto seconds = parseSeconds(fields.constFirst())) {
                action.seconds = *seconds;
                action.wellFormed = true;
            }
        }
        return action;
    }

    const VerbSpec* spec = nullptr;
    for (const VerbSpec& candidate : kVerbs)
        if (action.verbText == QLatin1String(candidate.name))
            spec = &candidate;
    if (!fields.isEmpty())
        action.window = fields.takeFirst();
    if ((!spec || spec->hasControl) && !fields.isEmpty())
        action.control = fields.takeFirst();
    action.further = fields;
    if (!spec)
        return action;

    action.verb = spec->verb;
    const bool haveWindow = !action.window.isEmpty();
    const bool haveControl = !spec->hasControl || !action.control.isEmpty();
    action.wellFormed = haveWindow && haveControl && action.further.size() >= spec->minFurther;
    // Verbs whose fields are fixed take nothing more.
    switch (spec->verb) {
    case OwnerAction::Verb::Click:
    case OwnerAction::Verb::DblClick:
    case OwnerAction::Verb::Close:
    case OwnerAction::Verb::Read:
        action.wellFormed = action.wellFormed && action.further.isEmpty();
        break;
    case OwnerAction::Verb::Pick:
    case OwnerAction::Verb::Open:
        action.wellFormed = action.wellFormed && action.further.size() == 1 && !action.further.constFirst().isEmpty();
        break;
    case OwnerAction::Verb::Type:
        // A typed text holding a TAB arrives as several fields: they are one text.
        action.further = QStringList{action.further.join(QLatin1Char('\t'))};
        break;
    default:
        break;
    }
    return action;
}

} // namespace rivod
