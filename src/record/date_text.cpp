#include "record/date_text.h"

#include "core/checked_int.h"

#include <QRegularExpression>

namespace rivod {

namespace {

constexpr qint32 kTypeMismatch = 13;

// Four-digit years as written; two-digit years in the window the runtime uses.
int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QDate> readDate(const QString& text)
{
    static const QRegularExpression numeric(QStringLiteral("^(\\d{1,4})([/.-])(\\d{1,2})\\2(\\d{1,2})$"));
    static const QRegularExpression japanese(QStringLiteral("^(\\d{1,4})年\\s*(\\d{1,2})月\\s*(\\d{1,2})日$"));
    QRegularExpressionMatch m = numeric.match(text);
    int year = 0, month = 0, day = 0;
    if (m.hasMatch()) {
        year = fullYear(m.captured(1));
        month = m.captured(3).toInt();
        day = m.captured(4).toInt();
    } else if ((m = japanese.match(text)).hasMatch()) {
        year = fullYear(m.captured(1));
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
    } else {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QTime> readTime(const QString& text)
{
    static const QRegularExpression clock(QStringLiteral(
        "^(午前|午後|AM|PM)?\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(午前|午後|AM|PM)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = clock.match(text);
    if (!m.hasMatch() || (!m.captured(1).isEmpty() && !m.captured(5).isEmpty()))
        return std::nullopt;
    int hour = m.captured(2).toInt();
    const QString half = (m.captured(1) + m.captured(5)).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool afternoon = half == QStringLiteral("PM") || half == QStringLiteral("午後");
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    const QTime time(hour, m.captured(3).toInt(), m.captured(4).toInt());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

} // namespace

std::optional<QDateTime> readDateText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The date comes first and holds no blank of its own, except in the Japanese form.
    static const QRegularExpression split(QStringLiteral("^(\\S+(?:年\\s*\\S+月\\s*\\S+日)?)(?:\\s+(.+))?$"));
    if (const std::optional<QDate> date = readDate(trimmed))
        return QDateTime(*date, QTime(0, 0));
    if (const std::optional<QTime> time = readTime(trimmed))
        return QDateTime(QDate(1899, 12, 30), *time);
    const QRegularExpressionMatch m = split.match(trimmed);
    if (!m.hasMatch() || m.captured(2).isEmpty())
        return std::nullopt;
    const std::optional<QDate> date = readDate(m.captured(1));
    const std::optional<QTime> time = readTime(m.captured(2));
    if (!date || !time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

QDateTime dateTextOrRaise(const QString& text)
{
    const std::optional<QDateTime> moment = readDateText(text);
    if (!moment)
        raiseError(kTypeMismatch);
    return *moment;
}

} // namespace rivod
