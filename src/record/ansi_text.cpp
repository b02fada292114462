#include "record/ansi_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <iterator>
#include <optional>

namespace rivod {

namespace {

// ICU knows CP932 under this name. Its table swaps the control bytes 0x1A, 0x1C and 0x7F the way
// IBM hosts do, so ASCII never goes through it: Windows keeps 0x00-0x7F as they are.
constexpr char kCodecName[] = "CP932";

// Encoding is checked in pieces of this many UTF-16 units, so that one character CP932 cannot hold
// sends only its own piece through the slow character-by-character path.
constexpr qsizetype kEncodeChunk = 512;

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

bool hasSurrogate(QStringView text)
{
    for (QChar c : text) {
        if (c.isSurrogate())
            return true;
    }
    return false;
}

// ICU's bytes for text, or nothing when it holds a character CP932 cannot. A fresh encoder each
// time: Qt 6.4 keeps an ICU encoder's error flag set across resetState().
std::optional<QByteArray> encodeWithIcu(QStringView text)
{
    QStringEncoder encoder(kCodecName, QStringEncoder::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || (bytes.isEmpty() && !text.isEmpty()))
        return std::nullopt;
    return bytes;
}

// The character-by-character path: exact about which character could not be stored.
void appendEachCharacter(QStringView text, QByteArray& out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        if (c.isSurrogate()) {
            // CP932 holds nothing outside the Basic Multilingual Plane: one '?' per character.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            out.append('?');
            continue;
        }
        const auto lookAlike =
            std::find_if(std::begin(kLookAlikes), std::end(kLookAlikes),
                         [c](const LookAlike& entry) { return entry.character == c.unicode(); });
        if (lookAlike != std::end(kLookAlikes)) {
            out.append(char(lookAlike->lead));
            out.append(char(lookAlike->trail));
            continue;
        }
        const std::optional<QByteArray> bytes = encodeWithIcu(text.sliced(i, 1));
        out.append(bytes ? *bytes : QByteArray("?"));
    }
}

// Undoes ICU's control-byte swap. The three bytes are never the second byte of a CP932
// character, so wherever they appear they stand for a character of their own.
void restoreControlBytes(QByteArray& bytes)
{
    for (char& byte : bytes) {
        switch (static_cast<unsigned char>(byte)) {
        case 0x7F:
            byte = 0x1A;
            break;
        case 0x1A:
            byte = 0x1C;
            break;
        case 0x1C:
            byte = 0x7F;
            break;
        default:
            break;
        }
    }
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
    const QStringView all(text);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype length = qMin(kEncodeChunk, all.size() - start);
        // Keep a surrogate pair in one piece.
        if (start + length < all.size() && all[start + length - 1].isHighSurrogate())
            ++length;
        const QStringView piece = all.mid(start, length);
        std::optional<QByteArray> bytes;
        if (!hasSurrogate(piece))
            bytes = encodeWithIcu(piece);
        if (bytes) {
            restoreControlBytes(*bytes);
            out.append(*bytes);
        } else {
            appendEachCharacter(piece, out);
        }
        start += length;
    }
    return out;
}

QString fromAnsi(const QByteArray& cp932)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(cp932.constData());
    const qsizetype size = cp932.size();

    QString out;
    out.reserve(size);
    std::optional<QStringDecoder> decoder;

    // Two-byte characters are collected into runs and handed to ICU a run at a time.
    qsizetype runStart = -1;
    auto flushRun = [&](qsizetype runEnd) {
        if (runStart < 0)
            return;
        if (!decoder)
            decoder.emplace(kCodecName, QStringDecoder::Flag::Stateless);
        const qsizetype pairs = (runEnd - runStart) / 2;
        QString text = decoder->isValid()
                           ? decoder->decode(QByteArrayView(bytes + runStart, runEnd - runStart))
                           : QString();
        if (text.size() != pairs) {
            text.clear();
            for (qsizetype at = runStart; at < runEnd; at += 2) {
                const QString one =
                    decoder->isValid() ? decoder->decode(QByteArrayView(bytes + at, 2)) : QString();
                text.append(one.size() == 1 ? one[0] : QChar(QChar::ReplacementCharacter));
            }
        }
        // A two-byte sequence with no character behind it comes back as ICU's substitute.
        text.replace(QChar(0x1A), QChar(QChar::ReplacementCharacter));
        out.append(text);
        runStart = -1;
    };

    qsizetype i = 0;
    while (i < size) {
        const unsigned char byte = bytes[i];
        if (isAnsiLeadByte(byte) && i + 1 < size && isAnsiTrailByte(bytes[i + 1])) {
            if (runStart < 0)
                runStart = i;
            i += 2;
            continue;
        }
        flushRun(i);
        if (byte < 0x80)
            out.append(QChar(byte));
        else if (byte >= 0xA1 && byte <= 0xDF)
            out.append(QChar(0xFF61 + (byte - 0xA1))); // half-width katakana
        else
            out.append(QChar(QChar::ReplacementCharacter));
        ++i;
    }
    flushRun(size);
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
