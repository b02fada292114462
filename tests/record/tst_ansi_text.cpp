/*
 * Checks the CP932 text helpers against fixed cases and against Qt's own CP932 converter. toAnsi
 * must turn each character, including a surrogate pair, into its CP932 bytes or a single '?', with
 * a few look-alike characters stored as the bytes of a similar one. fromAnsi must turn bytes back,
 * giving one replacement character for each byte or pair it cannot read. Two sweep tests compare
 * every BMP character and every lead/trail pair with QStringEncoder and QStringDecoder, and
 * cutAnsi, ansiLength and TrimAtNull get small table tests.
 */
#include "record/ansi_text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace rivod;

class TestAnsiText : public QObject
{
    Q_OBJECT

private slots:
    void toAnsi_data();
    void toAnsi();
    void toAnsiLongTextWithUnstorableCharacters();
    void fromAnsi_data();
    void fromAnsi();
    void everyCharacterAsTheSystemConverterHasIt();
    void everyPairAsTheSystemConverterHasIt();
    void cutAnsi_data();
    void cutAnsi();
    void ansiLength();
    void trimAtNull_data();
    void trimAtNull();
};

void TestAnsiText::toAnsi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << QStringLiteral("Name=abc") << QByteArray("Name=abc");
    QTest::newRow("hiragana") << QStringLiteral("たろう") << QByteArray::fromHex("82bd82eb82a4");
    QTest::newRow("fullwidth tilde") << QStringLiteral("～") << QByteArray::fromHex("8160");
    QTest::newRow("male sign") << QStringLiteral("♂") << QByteArray::fromHex("8189");
    QTest::newRow("female sign") << QStringLiteral("♀") << QByteArray::fromHex("818a");
    QTest::newRow("fullwidth question") << QStringLiteral("？") << QByteArray::fromHex("8148");
    QTest::newRow("halfwidth katakana") << QStringLiteral("ｼｰｸﾚｯﾄ") << QByteArray::fromHex("bcb0b8daafc4");
    QTest::newRow("NEC circled digit") << QStringLiteral("①") << QByteArray::fromHex("8740");
    QTest::newRow("IBM extension") << QStringLiteral("ⅰ") << QByteArray::fromHex("fa40");
    // 0x1a, 0x1c and 0x7f pass through unchanged, unlike in the system converter, whose swap
    // converterBytes undoes.
    QTest::newRow("control bytes stay as they are")
        << QStringLiteral("a\x1a\x1c\x7f") + QStringLiteral("あ") << QByteArray::fromHex("611a1c7f82a0");
    // A NUL does not end the conversion: the character after it still converts.
    QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("あ") << QByteArray::fromHex("0082a0");
    QTest::newRow("accented letter") << QStringLiteral("é") << QByteArray("?");
    QTest::newRow("yen sign") << QStringLiteral("¥") << QByteArray("?");
    // The emoji is a surrogate pair, two QChars, yet yields a single '?'.
    QTest::newRow("emoji is one character") << QStringLiteral("a😀b") << QByteArray("a?b");
    // A lone high surrogate is not joined to the following 'b'; it becomes '?' and 'b' stays.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QLatin1Char('b') << QByteArray("?b");
    QTest::newRow("mixed") << QStringLiteral("aé～") << QByteArray::fromHex("613f8160");
    // U+301C and U+2212 get the bytes shown here rather than '?', the same as in the lookAlikes
    // table below.
    QTest::newRow("wave dash typed on Linux") << QStringLiteral("〜") << QByteArray::fromHex("8160");
    QTest::newRow("minus sign typed on Linux") << QStringLiteral("−") << QByteArray::fromHex("817c");
}

void TestAnsiText::toAnsi()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Comparing hex with spaces makes a failing row print readable bytes.
    QCOMPARE(rivod::toAnsi(text).toHex(' '), bytes.toHex(' '));
}

void TestAnsiText::toAnsiLongTextWithUnstorableCharacters()
{
    // Characters that cannot be stored sit on and around the boundaries of the encoder's pieces.
    QString text;
    QByteArray expected;
    // Each emoji step adds two QChars but one '?', every other step one QChar and one or two
    // bytes.
    for (int i = 0; i < 2000; ++i) {
        if (i == 511 || i == 1024 || i == 1500) {
            text += QStringLiteral("😀");
            expected += '?';
        } else if (i == 700) {
            text += QStringLiteral("é");
            expected += '?';
        } else if (i % 3 == 0) {
            text += QLatin1Char('\x1a');
            expected += '\x1a';
        } else {
            text += QStringLiteral("あ");
            expected += QByteArray::fromHex("82a0");
        }
    }
    QCOMPARE(rivod::toAnsi(text), expected);
    // 2000 steps give 2000 characters back although the text held 2003 QChars: each '?', 0x1a and
    // two-byte あ decodes to one QChar.
    QCOMPARE(rivod::fromAnsi(expected).size(), 2000);
}

void TestAnsiText::fromAnsi_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // bad is the one-character string expected for each unreadable byte or pair.
    const QString bad(QChar(QChar::ReplacementCharacter));
    QTest::newRow("ascii") << QByteArray("abc") << QStringLiteral("abc");
    QTest::newRow("hiragana") << QByteArray::fromHex("82bd82eb82a4") << QStringLiteral("たろう");
    QTest::newRow("fullwidth tilde") << QByteArray::fromHex("8160") << QStringLiteral("～");
    QTest::newRow("halfwidth katakana") << QByteArray::fromHex("b1") << QStringLiteral("ｱ");
    // The first 0x5c is the trail of 0x83 and belongs to that pair; only the second 0x5c is a
    // backslash.
    QTest::newRow("trail byte looks like ASCII") << QByteArray::fromHex("835c5c") << QStringLiteral("ソ\\");
    QTest::newRow("control bytes") << QByteArray::fromHex("1a1c7f") << QStringLiteral("\x1a\x1c\x7f");
    QTest::newRow("NUL kept") << QByteArray::fromHex("410042")
                              << QStringLiteral("A") + QChar(0) + QLatin1Char('B');
    QTest::newRow("byte FF") << QByteArray::fromHex("41ff42") << QLatin1Char('A') + bad + QLatin1Char('B');
    QTest::newRow("bytes 80 A0 FD") << QByteArray::fromHex("80a0fd") << bad + bad + bad;
    // A lead byte with nothing after it gives one replacement character rather than being dropped.
    QTest::newRow("lone lead byte at end") << QByteArray::fromHex("4181") << QLatin1Char('A') + bad;
    // 0x20 is not a valid trail, so the lead alone becomes the replacement and the space is still
    // read.
    QTest::newRow("lead byte before space") << QByteArray::fromHex("8120") << bad + QLatin1Char(' ');
    // Both bytes of the unassigned pair 85 40 give one replacement, and decoding resumes at 0x41.
    QTest::newRow("unassigned pair, then more")
        << QByteArray::fromHex("85404182a0") << bad + QStringLiteral("Aあ");
    QTest::newRow("NEC and IBM rows") << QByteArray::fromHex("8740fa40") << QStringLiteral("①ⅰ");
}

void TestAnsiText::fromAnsi()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(rivod::fromAnsi(bytes), text);
}

// The conversion runs on tables made at build time; here each character and each two-byte
// sequence is checked against the system's CP932 converter directly, through other code.
namespace {

// Returns the system converter's bytes for one character, or an empty array when it has no
// mapping; Stateless makes each call start fresh.
QByteArray converterBytes(char16_t c)
{
    QStringEncoder encoder("CP932", QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(QStringView(&c, 1));
    // An error or an empty result counts as no mapping; the caller then falls back to lookAlikes
    // or '?'.
    if (encoder.hasError() || bytes.isEmpty())
        return {};
    // The converter swaps three control bytes the way IBM hosts do; Windows does not.
    for (char& byte : bytes) {
        // The else-if chain moves each byte once: 0x7F to 0x1A, 0x1A to 0x1C, 0x1C to 0x7F.
        if (byte == 0x7F)
            byte = 0x1A;
        else if (byte == 0x1A)
            byte = 0x1C;
        else if (byte == 0x1C)
            byte = 0x7F;
    }
    return bytes;
}

} // namespace

void TestAnsiText::everyCharacterAsTheSystemConverterHasIt()
{
    // Characters the converter cannot encode but toAnsi is expected to store as these bytes; any
    // other unencodable character expects '?'.
    const QHash<char16_t, QByteArray> lookAlikes = {
        {u'\u301C', QByteArray::fromHex("8160")}, {u'\u2016', QByteArray::fromHex("8161")},
        {u'\u2212', QByteArray::fromHex("817c")}, {u'\u2014', QByteArray::fromHex("815c")},
        {u'\u00A2', QByteArray::fromHex("8191")}, {u'\u00A3', QByteArray::fromHex("8192")},
        {u'\u00AC', QByteArray::fromHex("81ca")}};
    QString all;
    QByteArray expectedAll;
    int held = 0;
    // Starts past ASCII and runs through the BMP, skipping surrogate code units, which cannot
    // stand alone.
    for (int code = 0x80; code <= 0xFFFF; ++code) {
        const char16_t c = char16_t(code);
        if (QChar::isSurrogate(c))
            continue;
        QByteArray expected = converterBytes(c);
        if (expected.isEmpty())
            expected = lookAlikes.value(c, QByteArray("?"));
        else
            ++held;
        const QByteArray actual = rivod::toAnsi(QString(QChar(c)));
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("U+%1: %2, expected %3")
                                 .arg(code, 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(actual.toHex()), QString::fromLatin1(expected.toHex()))));
        // Every character is also gathered into one string, so the final compare checks one long
        // conversion against the joined single results.
        all.append(QChar(c));
        expectedAll += expected;
    }
    // JIS X 0208, NEC's and IBM's rows, the user-defined area and the half-width katakana.
    QVERIFY2(held > 9000, qPrintable(QString::number(held)));
    QCOMPARE(rivod::toAnsi(all), expectedAll);
}

void TestAnsiText::everyPairAsTheSystemConverterHasIt()
{
    QStringDecoder decoder("CP932", QStringDecoder::Flag::Stateless);
    // Only bytes isAnsiLeadByte accepts are tried as leads; trails run from 0x40 to 0xFC without
    // 0x7F.
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isAnsiLeadByte(uchar(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const char pair[2] = {char(lead), char(trail)};
            const QString text = decoder.decode(QByteArrayView(pair, 2));
            // The converter's answer counts only when it is one character other than 0x1A; any
            // other result means one replacement character is expected.
            const QString expected = text.size() == 1 && text[0] != QChar(0x1A) ? text : QString(QChar::ReplacementCharacter);
            const QString actual = rivod::fromAnsi(QByteArray(pair, 2));
            // On a mismatch both code units are printed; an empty result prints as 0.
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("%1%2: U+%3, expected U+%4")
                                     .arg(lead, 2, 16).arg(trail, 2, 16)
                                     .arg(actual.isEmpty() ? 0 : actual[0].unicode(), 4, 16)
                                     .arg(expected[0].unicode(), 4, 16)));
        }
    }
}

void TestAnsiText::cutAnsi_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QByteArray>("cut");

    // maxBytes is a byte budget, and the cut keeps whole characters only.
    QTest::newRow("fits") << QByteArray("abc") << 3 << QByteArray("abc");
    QTest::newRow("ascii") << QByteArray("abcdef") << 4 << QByteArray("abcd");
    QTest::newRow("between characters") << QByteArray::fromHex("82a082a282a4") << 4
                                        << QByteArray::fromHex("82a082a2");
    // A budget of 5 ends on the lead byte of the third character, which is dropped, leaving 4
    // bytes.
    QTest::newRow("inside a character") << QByteArray::fromHex("82a082a282a4") << 5
                                        << QByteArray::fromHex("82a082a2");
    // A budget of 2 would take 'a' and the lead 0x82; the lead is dropped, leaving one byte.
    QTest::newRow("after an ascii") << QByteArray::fromHex("6182a0") << 2 << QByteArray("a");
    // "メ" is 83 81: its second byte has the value of a first byte.
    QTest::newRow("trail byte with lead value") << QByteArray::fromHex("83818381") << 3
                                                << QByteArray::fromHex("8381");
    // B1, B2 and B3 are one character each, so a budget of 2 keeps two of them.
    QTest::newRow("halfwidth katakana are single bytes") << QByteArray::fromHex("b1b2b3") << 2
                                                         << QByteArray::fromHex("b1b2");
    // A zero or negative budget gives an empty array.
    QTest::newRow("zero") << QByteArray("abc") << 0 << QByteArray();
    QTest::newRow("negative") << QByteArray("abc") << -1 << QByteArray();
}

void TestAnsiText::cutAnsi()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxBytes);
    QFETCH(QByteArray, cut);
    QCOMPARE(rivod::cutAnsi(bytes, maxBytes).toHex(' '), cut.toHex(' '));
}

void TestAnsiText::ansiLength()
{
    // a and ｱ take one byte each, あ and ♂ two, so 1 + 2 + 1 + 2 = 6.
    QCOMPARE(rivod::ansiLength(QStringLiteral("aあｱ♂")), 6);
    QCOMPARE(rivod::ansiLength(QString()), 0);
}

void TestAnsiText::trimAtNull_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    // TrimAtNull keeps everything before the first NUL and leaves other whitespace alone.
    QTest::newRow("no NUL") << QStringLiteral(" abc ") << QStringLiteral(" abc ");
    QTest::newRow("NUL first") << QString(QChar(0)) + QStringLiteral("abc") << QString();
    QTest::newRow("NUL inside") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")
                                << QStringLiteral("ab");
    QTest::newRow("empty") << QString() << QString();
}

void TestAnsiText::trimAtNull()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(mdlMain::TrimAtNull(text), trimmed);
}

QTEST_GUILESS_MAIN(TestAnsiText)
#include "tst_ansi_text.moc"
