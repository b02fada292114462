/*
 * Reads and checks recipe files through FixedRecordFile. readDishNames lists the dish names for
 * the window, openRecipeFile opens a file that must already exist, and the other helpers convert
 * between stored fixed-width fields and the numbers they hold. Failures become run-time error
 * numbers: readDishNames returns them, while openRecipeFile and fullnessPoints raise them.
 */
#include "care/recipe_file.h"

#include "core/checked_int.h"
#include "record/ansi_text.h"

#include <QFileInfo>

namespace rivod {

namespace {
constexpr qint32 kErrFileNotFound = 53;
constexpr qint32 kErrPathFileAccess = 75;
constexpr qint32 kErrTypeMismatch = 13;
} // namespace

DishRecord DishRecord::fromFields(const QStringList& fields)
{
    DishRecord dish;
    // value() gives an empty string for a missing index, so a short field list yields empty fields
    // rather than failing.
    dish.name = fields.value(0);
    dish.count = fields.value(1);
    dish.fullness = fields.value(2);
    return dish;
}

QString storedField(const QString& text, int width)
{
    // The text is cut in CP932 bytes and then padded, so "5" at width 3 becomes "5" followed by
    // two spaces.
    QByteArray bytes = cutAnsi(toAnsi(text), width);
    bytes.append(width - bytes.size(), ' ');
    return fromAnsi(bytes);
}

qint64 leadingNumber(const QString& text)
{
    const QString t = trimBlanks(text);
    qsizetype at = 0;
    bool negative = false;
    // "+7" reads as 7, and a lone "-" reads as 0.
    if (at < t.size() && (t[at] == QLatin1Char('-') || t[at] == QLatin1Char('+'))) {
        negative = t[at] == QLatin1Char('-');
        ++at;
    }
    qint64 value = 0;
    // A count field holds three bytes; a longer run of digits cannot come from a record, so the
    // value is only kept from growing without end.
    for (; at < t.size() && t[at] >= QLatin1Char('0') && t[at] <= QLatin1Char('9'); ++at)
        value = qMin<qint64>(value * 10 + (t[at].unicode() - '0'), 1'000'000'000);
    return negative ? -value : value;
}

qint16 fullnessPoints(const QString& text)
{
    const QString t = trimBlanks(text);
    bool ok = false;
    // An empty field, or one like "1.5", fails this conversion and raises error 13.
    const qlonglong value = t.toLongLong(&ok);
    if (!ok)
        raiseError(kErrTypeMismatch);
    return Int16::narrow(value);
}

bool readDishNames(const QString& path, QStringList& names, qint32& errorNumber)
{
    // The list is cleared first, so a failure leaves it empty.
    names.clear();
    // A missing path and a directory both give error 53 here.
    if (!QFileInfo(path).isFile()) {
        errorNumber = kErrFileNotFound;
        return false;
    }
    FixedRecordFile file(path, kDishFieldWidths);
    if (!file.open(false)) {
        errorNumber = kErrPathFileAccess;
        return false;
    }
    const qint64 count = file.count();
    names.reserve(count);
    for (qint64 recordNo = 1; recordNo <= count; ++recordNo)
        names.append(file.read(recordNo).value(0));
    file.close();
    return true;
}

void openRecipeFile(FixedRecordFile& file, bool forWriting)
{
    const QFileInfo info(file.path());
    if (!info.exists())
        raiseError(kErrFileNotFound);
    // A path that exists but is a directory, or that cannot be opened, gives error 75 rather than
    // 53.
    if (!info.isFile() || !file.open(false))
        raiseError(kErrPathFileAccess);
    if (forWriting && !info.isWritable()) {
        // The file is closed before the error is raised, so a refused file is not left open.
        file.close();
        raiseError(kErrPathFileAccess);
    }
}

} // namespace rivod
