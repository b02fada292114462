#include "ui/script_file.h"

#include <QFile>

namespace rivod {

QStringList scriptTextLines(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end does not start one more (empty) line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

QStringList readScriptFileLines(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    // Read in pieces up to one byte past the limit: devices and pipes report no size of their own,
    // and one read of the whole limit would set aside 16 MiB for every small file.
    QByteArray bytes;
    char piece[64 * 1024];
    while (bytes.size() <= kScriptFileMaxBytes) {
        const qint64 n = file.read(piece, qMin<qint64>(sizeof piece, kScriptFileMaxBytes + 1 - bytes.size()));
        if (n <= 0)
            break;
        bytes.append(piece, qsizetype(n));
    }
    if (bytes.size() > kScriptFileMaxBytes) {
        *error = QStringLiteral("%1: larger than %2 MiB; not used").arg(path).arg(kScriptFileMaxBytes >> 20);
        return {};
    }
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    return scriptTextLines(QString::fromUtf8(bytes));
}

} // namespace rivod
