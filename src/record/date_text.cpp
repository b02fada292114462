#include "record/date_text.h"

#include "core/checked_int.h"

namespace rivod {

namespace {

constexpr qint32 kTypeMismatch = 13;

// Reads a date text from left to right. Hand-written rather than a regular expression: the
// dates are read at every start, and compiling patterns there cost more than the whole reading.
class TextCursor
{
public:
    explicit TextCursor(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_at == m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text[m_at]; }

    // A number of minDigits..maxDigits ASCII digits, and how many there were.
    std::optional<int> number(int minDigits, int maxDigits, int* digitCount = nullptr)
    {
        int value = 0;
        int count = 0;
        while (!atEnd() && count < maxDigits && isDigit(m_text[m_at])) {
            value = value * 10 + (m_text[m_at].unicode() - u'0');
            ++m_at;
            ++count;
        }
        // More digits than the field holds: not this form.
        if (count < minDigits || (!atEnd() && isDigit(m_text[m_at])))
            return std::nullopt;
        if (digitCount)
            *digitCount = count;
        return value;
    }

    bool take(QStringView word)
    {
        if (m_text.sliced(m_at).startsWith(word, Qt::CaseInsensitive)) {
            m_at += word.size();
            return true;
        }
        return false;
    }

    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    void skipBlanks()
    {
        while (!atEnd() && m_text[m_at].isSpace())
            ++m_at;
    }

private:
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QStringView m_text;
    qsizetype m_at = 0;
};

// Four-digit years as written; two-digit years in the window the runtime uses.
int fullYear(int year, int digitCount)
{
    if (digitCount > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QDate> dateOf(int year, int digitCount, int month, int day)
{
    const QDate date(fullYear(year, digitCount), month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// "2026/9/3" with "/", "-" or "." (the same one twice), or "2026年9月3日".
std::optional<QDate> readDate(QStringView text)
{
    TextCursor numeric(text);
    int yearDigits = 0;
    const std::optional<int> year = numeric.number(1, 4, &yearDigits);
    if (!year)
        return std::nullopt;
    const QChar separator = numeric.peek();
    if (separator == u'/' || separator == u'-' || separator == u'.') {
        numeric.take(separator);
        const std::optional<int> month = numeric.number(1, 2);
        if (!month || !numeric.take(separator))
            return std::nullopt;
        const std::optional<int> day = numeric.number(1, 2);
        if (!day || !numeric.atEnd())
            return std::nullopt;
        return dateOf(*year, yearDigits, *month, *day);
    }
    TextCursor japanese = numeric;
    if (!japanese.take(u'年'))
        return std::nullopt;
    japanese.skipBlanks();
    const std::optional<int> month = japanese.number(1, 2);
    if (!month || !japanese.take(u'月'))
        return std::nullopt;
    japanese.skipBlanks();
    const std::optional<int> day = japanese.number(1, 2);
    if (!day || !japanese.take(u'日') || !japanese.atEnd())
        return std::nullopt;
    return dateOf(*year, yearDigits, *month, *day);
}

// 午前/午後 or AM/PM, before or after the time (not both).
std::optional<bool> takeHalfOfDay(TextCursor& cursor)
{
    if (cursor.take(u"午前") || cursor.take(u"AM"))
        return false;
    if (cursor.take(u"午後") || cursor.take(u"PM"))
        return true;
    return std::nullopt;
}

// "8:05:07", "8:05", with 午前/午後 or AM/PM before or after.
std::optional<QTime> readTime(QStringView text)
{
    TextCursor cursor(text);
    std::optional<bool> afternoon = takeHalfOfDay(cursor);
    cursor.skipBlanks();
    std::optional<int> hour = cursor.number(1, 2);
    if (!hour || !cursor.take(u':'))
        return std::nullopt;
    const std::optional<int> minute = cursor.number(1, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    if (cursor.take(u':')) {
        const std::optional<int> seconds = cursor.number(1, 2);
        if (!seconds)
            return std::nullopt;
        second = *seconds;
    }
    cursor.skipBlanks();
    if (const std::optional<bool> after = takeHalfOfDay(cursor)) {
        if (afternoon)
            return std::nullopt;
        afternoon = after;
    }
    if (!cursor.atEnd())
        return std::nullopt;
    if (afternoon) {
        if (*hour < 1 || *hour > 12)
            return std::nullopt;
        *hour = *hour % 12 + (*afternoon ? 12 : 0);
    }
    const QTime time(*hour, *minute, second);
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

std::optional<QDateTime> readDateAndTime(QStringView date, QStringView time)
{
    const std::optional<QDate> day = readDate(date);
    const std::optional<QTime> clock = day ? readTime(time) : std::nullopt;
    if (!clock)
        return std::nullopt;
    return QDateTime(*day, *clock);
}

} // namespace

std::optional<QDateTime> readDateText(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const std::optional<QDate> date = readDate(trimmed))
        return QDateTime(*date, QTime(0, 0));
    if (const std::optional<QTime> time = readTime(trimmed))
        return QDateTime(QDate(1899, 12, 30), *time);

    // The date comes first and holds no blank of its own, except in the Japanese form, which may
    // have blanks after 年 and 月.
    qsizetype dateEnd = 0;
    while (dateEnd < trimmed.size() && !trimmed[dateEnd].isSpace())
        ++dateEnd;
    if (dateEnd == trimmed.size())
        return std::nullopt;
    if (const auto moment = readDateAndTime(trimmed.first(dateEnd), trimmed.sliced(dateEnd).trimmed()))
        return moment;
    const qsizetype dayMark = trimmed.indexOf(u'日');
    if (dayMark < 0 || dayMark + 1 == trimmed.size() || !trimmed[dayMark + 1].isSpace())
        return std::nullopt;
    return readDateAndTime(trimmed.first(dayMark + 1), trimmed.sliced(dayMark + 1).trimmed());
}

QDateTime dateTextOrRaise(const QString& text)
{
    const std::optional<QDateTime> moment = readDateText(text);
    if (!moment)
        raiseError(kTypeMismatch);
    return *moment;
}

} // namespace rivod
