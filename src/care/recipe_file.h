#pragma once

#include "record/fixed_record_file.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rivod {

// A recipe file ("*.rcp", anywhere on disk): 56-byte dish records numbered from 1, no header.
// Each record holds the dish name (50 bytes), the portions left (3) and the fullness one portion
// gives (3), CP932, left-aligned and padded with spaces.
inline const QList<int> kDishFieldWidths = {50, 3, 3};
constexpr int kDishNameBytes = 50;
constexpr int kDishNumberBytes = 3;
constexpr int kDishRecordBytes = 56;

// One dish record; the fields as read, cut at their first NUL and trimmed of blanks.
struct DishRecord
{
    QString name;
    QString count;
    QString fullness;

    static DishRecord fromFields(const QStringList& fields);
    QStringList fields() const { return {name, count, fullness}; }
};

// A field as the record stores it: cut to its width at a character boundary and padded with
// spaces. Messages that quote a field "as stored" show it this way.
QString storedField(const QString& text, int width);

// The number a count field reads as: the leading whole number after blanks, 0 when there is none
// ("abc" is 0, "-5" is -5, "12x" is 12).
qint64 leadingNumber(const QString& text);

// The fullness field read as a 16-bit whole number: anything else raises run-time error 13
// (type mismatch), a number beyond 16 bits error 6.
qint16 fullnessPoints(const QString& text);

// The names of every whole dish record of a recipe file, in record order. False (with the
// run-time error number in errorNumber) when the file cannot be opened.
bool readDishNames(const QString& path, QStringList& names, qint32& errorNumber);

// Opens a recipe file that must exist. With forWriting, a file that may only be read is refused.
// Raises run-time error 53 (no such file) or 75 (no access) when it cannot be used.
void openRecipeFile(FixedRecordFile& file, bool forWriting);

} // namespace rivod
