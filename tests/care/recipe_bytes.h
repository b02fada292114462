#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace rivod {

// One dish record as the Windows program writes it: CP932 fields padded with spaces.
inline QByteArray dishBytes(const QByteArray& name, const QByteArray& count, const QByteArray& fullness)
{
    auto pad = [](QByteArray field, int width) { return field.append(width - field.size(), ' '); };
    return pad(name, 50) + pad(count, 3) + pad(fullness, 3);
}

// CP932 names used by the fixtures, as explicit bytes.
inline const QByteArray kCurry = QByteArray::fromHex("834a838c815b");                  // カレー
inline const QByteArray kGrilledFish = QByteArray::fromHex("8fc482ab8b9b92e89048");    // 焼き魚定食
inline const QByteArray kCenturyEgg = QByteArray::fromHex("8373815b835e8393");         // ピータン
inline const QByteArray kEelBowl = QByteArray::fromHex("82a482c898a5");                // うな丼
inline const QByteArray kChocolateParfait = QByteArray::fromHex("8360838783528370837483"
                                                                "46"); // チョコパフェ
// 表 ends in 0x5C, the byte of a backslash: it must not be taken for one.
inline const QByteArray kTable = QByteArray::fromHex("955c");

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace rivod
