/*
 * Turns the exit-windows flags into systemd-logind calls on the system bus and records each
 * request and its outcome in the transcript. Reboot is checked before shut down, and any other
 * flags end this process's login session. That session is found by asking logind for the session
 * of this PID, falling back to the auto alias. Each call waits for logind's answer, and any reply
 * other than a method return counts as failure.
 */
#include "ui/logind_power.h"

#include "ui/transcript.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace rivod {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
// logind's alias for the caller's own session, or the user's display session when the caller
// runs outside one.
const QString kAutoSessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");

QDBusMessage callLogind(const QString& path, const QString& interface, const QString& method,
                        const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, path, interface, method);
    call.setArguments(arguments);
    // call() blocks until the reply arrives; an error or timeout comes back as an error message,
    // which succeeded() treats as failure.
    return QDBusConnection::systemBus().call(call);
}

bool succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

QString ownSessionPath()
{
    const QDBusMessage reply =
        callLogind(kManagerPath, kManagerInterface, QStringLiteral("GetSessionByPID"),
                   {QVariant::fromValue(static_cast<quint32>(QCoreApplication::applicationPid()))});
    if (succeeded(reply) && !reply.arguments().isEmpty()) {
        const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        if (!path.isEmpty())
            return path;
    }
    return kAutoSessionPath;
}

bool sendRequest(int flags)
{
    // Without a system bus nothing is sent and the result is 0.
    if (!QDBusConnection::systemBus().isConnected())
        return false;
    // false is logind's interactive argument: no authentication is asked for, so a request that
    // needs it fails.
    const QVariant noInteraction = QVariant::fromValue(false);
    // Tested before EWX_SHUTDOWN, so flags carrying both bits reboot.
    if (flags & EWX_REBOOT)
        return succeeded(
            callLogind(kManagerPath, kManagerInterface, QStringLiteral("Reboot"), {noInteraction}));
    if (flags & EWX_SHUTDOWN)
        return succeeded(
            callLogind(kManagerPath, kManagerInterface, QStringLiteral("PowerOff"), {noInteraction}));
    return succeeded(callLogind(ownSessionPath(), kSessionInterface, QStringLiteral("Terminate")));
}

} // namespace

LogindPower::LogindPower(Transcript& transcript) : m_transcript(transcript) {}

int LogindPower::exitWindows(int flags)
{
    // The transcript gets the flags and the 1 or 0 result whether logind accepted or not.
    const int result = sendRequest(flags) ? 1 : 0;
    m_transcript.power(flags, result);
    return result;
}

} // namespace rivod
