#pragma once

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace rivod {

// Files as the Windows version writes them: CP932 text with CRLF line ends.
inline QByteArray windowsBytes(const QStringList& lines)
{
    QStringEncoder encoder("CP932");
    return encoder(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

inline QString fromWindowsBytes(const QByteArray& bytes)
{
    QStringDecoder decoder("CP932");
    return decoder(bytes);
}

inline QByteArray readFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Word records of 60 bytes: meaning in 20 bytes, word in 40, space padded, CP932.
inline QByteArray wordRecords(const QList<std::pair<QString, QString>>& words)
{
    QStringEncoder encoder("CP932");
    QByteArray bytes;
    for (const auto& [meaning, word] : words) {
        bytes += QByteArray(encoder(meaning)).leftJustified(20, ' ', true);
        bytes += QByteArray(encoder(word)).leftJustified(40, ' ', true);
    }
    return bytes;
}

// A save of ミルク and たろう with its checksum; its stats sum 445 gives 84A.
inline QStringList windowsSaveLines(const QString& start = QStringLiteral("2003/05/01 10:00:00"))
{
    return { "[PROFILE]", "Name=たろう", "Mail=taro@example.jp", "Sex=♂", "Age=20", "Type=ふつうのひと",
        "[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22", "WILD=16", "MAJIME=19",
        "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=やんちゃ", "PetName=ミルク", "POWER=20", "DEFENSE=18",
        "SPEED=17", "LUCK=16", "MAXHP=50", "MAXMP=40", "HP=45", "MP=40", "CONDITION=2", "BRAIN=19",
        "VER=1.52", "MANPUKU=80", "HAPPY=90", "ALCOHOL=0", "JUNK=0", "MODEL=ぴこにゃん", "[TIME]",
        "START=" + start, "LASTTIME=2003/05/12 14:00:00", "SEC=5", "MIN=10", "HOUR=3", "[POSITION]",
        "Left=1500", "Top=1500", "Mode=0", "[COUNT]", "EVENT=3", "TYPEo=0", "TYPEs=0", "TYPEu=0", "TYPEy=4",
        "TYPEw=2", "TYPEm=0", "TYPEa=0", "TYPEn=0", "JUNK=0", "KINDAN=0", "BATTLE=0", "BATTLEWIN=0",
        "[ONTYPE]", "TYPE=5", "[PASSWORD]", "PASSCODE2=84A" };
}

} // namespace rivod
