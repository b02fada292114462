#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace rivod {

// Files as the Windows version of the game writes them: CP932 text, CRLF line ends, word files
// of 60-byte records (meaning 20 bytes, word 40, space padded).

inline QByteArray cp932(const QString& text)
{
    QStringEncoder encoder("CP932");
    return encoder(text);
}

inline QByteArray windowsLines(const QStringList& lines)
{
    return cp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

inline QByteArray wordRecord(const QByteArray& meaning, const QByteArray& word)
{
    return meaning.leftJustified(20, ' ', true) + word.leftJustified(40, ' ', true);
}

inline QByteArray wordRecord(const QString& meaning, const QString& word)
{
    return wordRecord(cp932(meaning), cp932(word));
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A clone file (a copy of another owner's save) of ポコ, owned by じろう.
inline QStringList cloneLines()
{
    return {"[PROFILE]", "Name=じろう", "Mail=jiro@example.jp", "Sex=♂", "Age=19", "Type=ねこずき",
            "[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22", "WILD=16", "MAJIME=19",
            "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=わいるど", "PetName=ポコ", "POWER=40", "DEFENSE=30",
            "SPEED=25", "LUCK=16", "MAXHP=100", "MAXMP=60", "HP=80", "MP=50", "CONDITION=-2", "BRAIN=19",
            "VER=1.52", "MANPUKU=80", "HAPPY=90", "ALCOHOL=0", "JUNK=0", "MODEL=もこどり",
            "[TIME]", "START=2026/12/01 10:00:00", "LASTTIME=2026/12/13 09:00:00",
            "[COUNT]", "BATTLE=3", "BATTLEWIN=1",
            "[PASSWORD]", "PASSCODE2=84A"};
}

// The files of a folder, sorted.
inline QStringList folderFiles(const QString& path)
{
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace rivod
