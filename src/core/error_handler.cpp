#include "core/error_handler.h"

#include "core/game.h"
#include "record/ansi_text.h"
#include "record/file_replace.h"

#include <QFile>

#include <cstdio>

namespace rivod {

QString errorLogLine(const QString& timeText, const QString& location, qint32 number, const QString& description)
{
    return timeText + QLatin1Char(' ') + location + QStringLiteral(":(") + QString::number(number) +
           QStringLiteral(") - ") + description;
}

QString errorMessageText(qint32 number, const QString& description)
{
    return QStringLiteral("えらーが起こっちまったようですね。\r\rｴﾗｰ番号 : ") + QString::number(number) +
           QLatin1Char('\r') + description;
}

namespace mdlMain {

void ErrorHandle(Game& game, qint32 number, const QString& description, const QString& title,
                 const QString& location)
{
    const QString line = errorLogLine(game.nowText(), location, number, description);
    QFile log(game.appFile(QStringLiteral("MipoError.log")));
    bool logged = false;
    // A log planted as a link to a file outside the folder is not written through.
    if (writeStaysInFolder(log.fileName()) && log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const QByteArray bytes = toAnsi(line) + "\r\n";
        logged = log.write(bytes) == bytes.size() && log.flush();
    }
    if (!logged) {
        // The owner still sees the message; the terminal keeps the line for whoever looks.
        std::fprintf(stderr, "rivod: cannot append to %s: %s\n", qPrintable(log.fileName()), qPrintable(line));
    }
    game.boxes().msgBox(errorMessageText(number, description), vbOKOnly + vbCritical, title);
}

} // namespace mdlMain
} // namespace rivod
