#include "record/ansi_text.h"

#include "record/cp932_tables.h"

#include <algorithm>
#include <iterator>

namespace rivod {

namespace {

// Input methods on Linux type these characters where Windows has a look-alike of its own in CP932
// (a wave dash for the full-width tilde, and so on). Storing the look-alike keeps what the owner
// typed readable instead of turning it into '?'.
struct LookAlike
{
    char16_t character;
    unsigned char lead;
    unsigned char trail;
};
constexpr LookAlike kLookAlikes[] = {
    {u'\u301C', 0x81, 0x60}, // WAVE DASH -> FULLWIDTH TILDE
    {u'\u2016', 0x81, 0x61}, // DOUBLE VERTICAL LINE -> PARALLEL TO
    {u'\u2212', 0x81, 0x7C}, // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS
    {u'\u2014', 0x81, 0x5C}, // EM DASH -> HORIZONTAL BAR
    {u'\u00A2', 0x81, 0x91}, // CENT SIGN -> FULLWIDTH CENT SIGN
    {u'\u00A3', 0x81, 0x92}, // POUND SIGN -> FULLWIDTH POUND SIGN
    {u'\u00AC', 0x81, 0xCA}, // NOT SIGN -> FULLWIDTH NOT SIGN
};

bool isAnsiTrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The CP932 code of a character from U+0080 (one byte below 0x100, else lead << 8 | trail), with
// the look-alikes; 0 when CP932 cannot hold it.
quint16 codeOf(char16_t c)
{
    const qint16 page = cp932::kPageOf[c >> 8];
    if (page >= 0) {
        if (const quint16 code = cp932::kPages[page][c & 0xFF])
            return code;
    }
    const auto lookAlike = std::find_if(std::begin(kLookAlikes), std::end(kLookAlikes),
                                        [c](const LookAlike& entry) { return entry.character == c; });
    return lookAlike == std::end(kLookAlikes) ? 0 : quint16(lookAlike->lead << 8 | lookAlike->trail);
}

char16_t pairCharacter(unsigned char lead, unsigned char trail)
{
    const int leadIndex = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 31;
    return cp932::kPairs[leadIndex * cp932::kTrailCount + (trail - 0x40)];
}

} // namespace

bool isAnsiLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

QByteArray toAnsi(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();

    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        if (QChar::isSurrogate(c)) {
            // CP932 holds nothing outside the Basic Multilingual Plane: one '?' per character.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            out.append('?');
            continue;
        }
        const quint16 code = codeOf(c);
        if (code == 0)
            out.append('?');
        else if (code < 0x100)
            out.append(char(code));
        else
            out.append(char(code >> 8)).append(char(code & 0xFF));
    }
    return out;
}

QString fromAnsi(const QByteArray& cp932)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(cp932.constData());
    const qsizetype size = cp932.size();

    QString out;
    out.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char byte = bytes[i];
        if (isAnsiLeadByte(byte) && i + 1 < size && isAnsiTrailByte(bytes[i + 1])) {
            out.append(QChar(pairCharacter(byte, bytes[i + 1])));
            i += 2;
            continue;
        }
        if (byte < 0x80)
            out.append(QChar(byte));
        else if (byte >= 0xA1 && byte <= 0xDF)
            out.append(QChar(0xFF61 + (byte - 0xA1))); // half-width katakana
        else
            out.append(QChar(QChar::ReplacementCharacter));
        ++i;
    }
    return out;
}

bool ansiHolds(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80)
            continue;
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString stored = fromAnsi(toAnsi(text.mid(i, length)));
        if (stored == QStringLiteral("?") || stored.contains(QChar(QChar::ReplacementCharacter)))
            return false;
        i += length - 1;
    }
    return true;
}

QString asStoredInAnsi(const QString& text)
{
    return fromAnsi(toAnsi(text));
}

int ansiLength(const QString& text)
{
    return int(toAnsi(text).size());
}

QByteArray cutAnsi(const QByteArray& cp932, int maxBytes)
{
    if (maxBytes <= 0)
        return QByteArray();
    if (cp932.size() <= maxBytes)
        return cp932;
    qsizetype end = 0;
    while (end < cp932.size()) {
        const qsizetype width =
            isAnsiLeadByte(static_cast<unsigned char>(cp932[end])) && end + 1 < cp932.size() ? 2 : 1;
        if (end + width > maxBytes)
            break;
        end += width;
    }
    return cp932.left(end);
}

QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

namespace mdlMain {

QString TrimAtNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

} // namespace mdlMain
} // namespace rivod
