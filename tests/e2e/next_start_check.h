#pragma once

// What save_loop tells of a home after saves were cut short: whether the next start is the
// owner's pet, and what the cut saves left behind.
#include <QDir>
#include <QProcess>
#include <QStringList>

namespace e2e {

// save_loop on home: empty when the save loads with no punishment and no new registration,
// else what went wrong.
inline QString nextStartProblem(const QString& home)
{
    QProcess check;
    check.start(QStringLiteral(RIVOD_SAVE_LOOP), { home, QStringLiteral("--once") });
    if (!check.waitForFinished(60000))
        return QStringLiteral("the check did not end");
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        return QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError()).trimmed();
    return QString();
}

// Temporary files of a save: "<name>.XXXXXX".
inline QStringList leftovers(const QString& home)
{
    return QDir(home).entryList({ "*.ini.??????" }, QDir::Files | QDir::Hidden);
}

} // namespace e2e
