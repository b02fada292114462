#pragma once

#include "core/checked_int.h"

#include <QString>

#include <exception>
#include <new>

namespace rivod {

class Game;

namespace mdlMain {
// Appends one line to MipoError.log and tells the owner in a critical message box. A log that
// cannot be written does not stop the message.
void ErrorHandle(Game& game, qint32 number, const QString& description, const QString& title,
                 const QString& location);
} // namespace mdlMain

// The log line for an error, without its CR LF.
QString errorLogLine(const QString& timeText, const QString& location, qint32 number, const QString& description);
// The text of the error message box.
QString errorMessageText(qint32 number, const QString& description);

// Runs a procedure's body under the game's error trap: a run-time error abandons the rest of
// the body and is reported to ErrorHandle with the procedure's location text (module, "/",
// procedure name and one blank). The caller then returns its result as it stood.
template <typename Body>
bool trap(Game& game, const char* location, Body&& body)
{
    auto report = [&](qint32 number, const QString& description) {
        mdlMain::ErrorHandle(game, number, description, QStringLiteral("ミルポコ"),
                             QString::fromUtf8(location) + QStringLiteral("ErrorHandle"));
    };
    try {
        body();
        return true;
    } catch (const RuntimeError& e) {
        report(e.number, e.description);
    } catch (const std::bad_alloc&) {
        report(7, errorDescription(7));
    } catch (const std::exception& e) {
        report(5, errorDescription(5));
    }
    return false;
}

} // namespace rivod
