#pragma once

// Word files as the Windows program writes them, built from explicit bytes.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QTest>

namespace rivod::wordbytes {

inline QByteArray cp932(const QString& text)
{
    QStringEncoder encoder("CP932");
    return encoder(text);
}

// One field of width bytes: the text's bytes, then pad bytes (spaces as this game writes them,
// NULs as some copies of the Windows program left them).
inline QByteArray field(const QByteArray& bytes, int width, char pad = ' ')
{
    return bytes.left(width) + QByteArray(qMax(0, width - int(bytes.size())), pad);
}

// One 60-byte record: meaning (20 bytes) then word (40 bytes).
inline QByteArray record(const QString& meaning, const QString& word, char pad = ' ')
{
    return field(cp932(meaning), 20, pad) + field(cp932(word), 40, pad);
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace rivod::wordbytes
