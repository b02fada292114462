#pragma once

// The pet's save as the Windows program leaves it: たろう's ミルク in user.ini, one title in
// title.ini, each with the checksum every copy of the game computes for it.
#include "scripted_run.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

namespace e2e {

// This moment as the save files write a date and time.
inline QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

// user.ini's lines, last run at lastRun. Its stats sum 445, which gives the checksum 84A. Each
// key of changes takes its value in every line of that key, in whichever section.
inline QStringList windowsSave(const QString& lastRun, const QMap<QString, QString>& changes = {})
{
    QStringList lines = { "[PROFILE]", "Name=たろう", "Mail=taro@example.jp", "Sex=♂", "Age=20",
        "Type=ふつうのひと", "[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22", "WILD=16",
        "MAJIME=19", "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=やんちゃ", "PetName=ミルク", "POWER=20",
        "DEFENSE=18", "SPEED=17", "LUCK=16", "MAXHP=50", "MAXMP=40", "HP=45", "MP=40", "CONDITION=2",
        "BRAIN=19", "VER=1.52", "MANPUKU=80", "HAPPY=90", "ALCOHOL=0", "JUNK=0", "MODEL=ぴこにゃん", "[TIME]",
        "START=2026/12/01 10:00:00", "LASTTIME=" + lastRun, "SEC=5", "MIN=10", "HOUR=3", "[POSITION]",
        "Left=1500", "Top=1500", "Mode=True", "[COUNT]", "EVENT=3", "TYPEo=0", "TYPEs=0", "TYPEu=0",
        "TYPEy=4", "TYPEw=2", "TYPEm=0", "TYPEa=0", "TYPEn=0", "JUNK=0", "KINDAN=0", "BATTLE=0",
        "BATTLEWIN=0", "[ONTYPE]", "TYPE=5", "[PASSWORD]", "PASSCODE2=84A" };
    for (QString& line : lines) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        if (line.contains(QLatin1Char('=')) && changes.contains(key))
            line = key + QLatin1Char('=') + changes.value(key);
    }
    return lines;
}

// The save's activity: the code in [ONTYPE] (5 in windowsSave).
inline QStringList withActivity(QStringList lines, const QString& code)
{
    lines[lines.indexOf(QStringLiteral("[ONTYPE]")) + 1] = QStringLiteral("TYPE=") + code;
    return lines;
}

// title.ini's lines: one title, OTAKU, whose sum 1 gives the checksum 3CE.
inline const QStringList kWindowsTitles = { "[TYPE]", "OTAKU=1", "[PASSWORD]", "PASSCODE2=3CE" };

// Writes user.ini (last run now) and title.ini into home as the Windows program leaves them.
inline void writeWindowsSave(const QString& home)
{
    writeBytes(home + QStringLiteral("/user.ini"), windowsFile(windowsSave(nowText())));
    writeBytes(home + QStringLiteral("/title.ini"), windowsFile(kWindowsTitles));
}

} // namespace e2e
