/*
 * Writes scripted-mode events as tab-separated lines of escaped fields. Each recorder builds a
 * field list that starts with the event's kind and hands it to writeLine. writeLine escapes each
 * field, joins them with tabs, adds a newline, writes the line and flushes. The constructor opens
 * the file for appending, so lines from earlier runs are kept. If the open fails, the error text
 * is kept and every later write is skipped.
 */
#include "ui/transcript.h"

#include <QStringList>

namespace rivod {

Transcript::Transcript(const QString& path)
{
    if (path.isEmpty())
        return;
    m_file.setFileName(path);
    // If the open fails the file stays closed, which disables writeLine and flush, and the reason
    // is kept for errorString().
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        m_error = m_file.errorString();
}

QString Transcript::escapeField(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        switch (c.unicode()) {
        // The backslash is escaped too, so an escape can be told apart from literal text: a field
        // holding a backslash followed by n is written with two backslashes then n, while a real
        // newline is written as a backslash then n.
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void Transcript::writeLine(const QStringList& fields)
{
    if (!m_file.isOpen())
        return;
    QStringList escaped;
    escaped.reserve(fields.size());
    for (const QString& f : fields)
        escaped << escapeField(f);
    // Tabs and newlines inside fields are already escaped, so each tab here separates two fields
    // and each newline ends one event. For example, {"message", "a<TAB>b"} is written as message,
    // TAB, a\tb, LF.
    m_file.write((escaped.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
    m_file.flush();
}

void Transcript::msgbox(const QString& title, int style, const QString& text, const QString& answerName)
{
    writeLine({QStringLiteral("msgbox"), title, QString::number(style), text, answerName});
}

void Transcript::inputbox(const QString& title, const QString& prompt, const QString& answerOrCancel)
{
    writeLine({QStringLiteral("inputbox"), title, prompt, answerOrCancel});
}

void Transcript::window(const QString& name, const QString& shownOrClosed)
{
    writeLine({QStringLiteral("window"), name, shownOrClosed});
}

void Transcript::power(int flags, int result)
{
    writeLine({QStringLiteral("power"), QString::number(flags), QString::number(result)});
}

void Transcript::shell(const QString& verb, const QString& fullPath, int result)
{
    writeLine({QStringLiteral("shell"), verb, fullPath, QString::number(result)});
}

void Transcript::action(const QString& verb, const QString& window, const QString& control,
                        const QString& further, const QString& result)
{
    writeLine({QStringLiteral("action"), verb, window, control, further, result});
}

void Transcript::control(const QString& window, const QString& control, const QString& text,
                         const QString& state)
{
    writeLine({QStringLiteral("control"), window, control, text, state});
}

void Transcript::message(const QString& text)
{
    writeLine({QStringLiteral("message"), text});
}

void Transcript::random(qint32 lo, qint32 hi, qint32 value, bool forced)
{
    writeLine({QStringLiteral("random"), QString::number(lo), QString::number(hi), QString::number(value),
               forced ? QStringLiteral("forced") : QStringLiteral("drawn")});
}

void Transcript::flush()
{
    if (m_file.isOpen())
        m_file.flush();
}

} // namespace rivod
