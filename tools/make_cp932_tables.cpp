// Build-time maker of the CP932 tables the game converts its files with (src/record/ansi_text).
// It asks the system's CP932 converter (ICU, through Qt) for every two-byte sequence and every
// character of the Basic Multilingual Plane once, here, so that the game itself never opens the
// converter: opening it costs about a megabyte of memory and time at every start.
//
//   rivod-make-cp932-tables OUTPUT.cpp
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr char kCodecName[] = "CP932";
constexpr char16_t kNoCharacter = 0xFFFD;

bool isLead(int byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// ICU's table swaps the control bytes 0x1A, 0x1C and 0x7F the way IBM hosts do; Windows does not.
int windowsByte(int icuByte)
{
    switch (icuByte) {
    case 0x7F:
        return 0x1A;
    case 0x1A:
        return 0x1C;
    case 0x1C:
        return 0x7F;
    default:
        return icuByte;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    if (!QStringDecoder(kCodecName).isValid() || !QStringEncoder(kCodecName).isValid()) {
        std::fprintf(stderr, "%s: Qt has no %s converter (Qt built without ICU?)\n", argv[0], kCodecName);
        return 1;
    }

    // Two-byte sequences: the character each stands for, or U+FFFD.
    std::vector<char16_t> pairs;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLead(lead))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            QStringDecoder decoder(kCodecName, QStringDecoder::Flag::Stateless);
            const QString text = decoder.decode(QByteArrayView(bytes, 2));
            // ICU's substitute (0x1A) marks a sequence with no character behind it.
            const bool one = text.size() == 1 && text[0] != QChar(0x1A) && !decoder.hasError();
            pairs.push_back(trail == 0x7F || !one ? kNoCharacter : text[0].unicode());
        }
    }

    // Characters from U+0080: their CP932 code (one byte below 0x100, else lead << 8 | trail),
    // 0 when CP932 cannot hold them; in pages of 256 characters, empty pages left out.
    std::array<int, 256> pageOf;
    pageOf.fill(-1);
    std::vector<std::array<quint16, 256>> pages;
    for (int page = 0; page < 256; ++page) {
        std::array<quint16, 256> codes{};
        bool any = false;
        for (int low = 0; low < 256; ++low) {
            const char16_t c = char16_t(page << 8 | low);
            if (c < 0x80 || QChar::isSurrogate(c))
                continue;
            QStringEncoder encoder(kCodecName, QStringEncoder::Flag::Stateless);
            const QByteArray bytes = encoder.encode(QStringView(&c, 1));
            if (encoder.hasError() || bytes.isEmpty() || bytes.size() > 2)
                continue;
            const int first = windowsByte(static_cast<unsigned char>(bytes[0]));
            if (bytes.size() == 1 && first == '?')
                continue;
            codes[low] = bytes.size() == 1 ? quint16(first) : quint16(first << 8 | static_cast<unsigned char>(bytes[1]));
            any = true;
        }
        if (any) {
            pageOf[page] = int(pages.size());
            pages.push_back(codes);
        }
    }

    QByteArray out;
    out += "// Made at build time by rivod-make-cp932-tables from the system's CP932 converter.\n"
           "#include \"record/cp932_tables.h\"\n\nnamespace rivod::cp932 {\n\n";
    out += "const char16_t kPairs[kLeadCount * kTrailCount] = {";
    for (size_t i = 0; i < pairs.size(); ++i)
        out += (i % 12 ? " " : "\n    ") + QByteArray("0x") + QByteArray::number(pairs[i], 16) + ",";
    out += "\n};\n\nconst qint16 kPageOf[256] = {";
    for (int page = 0; page < 256; ++page)
        out += (page % 16 ? " " : "\n    ") + QByteArray::number(pageOf[page]) + ",";
    out += "\n};\n\nconst quint16 kPages[][256] = {";
    for (const auto& codes : pages) {
        out += "\n    {";
        for (int low = 0; low < 256; ++low)
            out += (low % 16 ? " " : "\n        ") + QByteArray("0x") + QByteArray::number(codes[low], 16) + ",";
        out += "\n    },";
    }
    out += "\n};\n\n} // namespace rivod::cp932\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
