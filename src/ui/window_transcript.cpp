#include "ui/window_transcript.h"

#include "ui/transcript.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace rivod {

namespace {

bool isGameWindow(QObject* object)
{
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() && widget->objectName().startsWith(QLatin1String("frm"));
}

} // namespace

WindowTranscript::WindowTranscript(Transcript& transcript, QObject* parent)
    : QObject(parent), m_transcript(transcript)
{}

bool WindowTranscript::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && isGameWindow(watched))
        windowShown(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::Close && m_open.contains(watched))
        // The window may still refuse the close: look once it has been handled.
        checkClosedLater(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void WindowTranscript::windowShown(QWidget* window)
{
    if (m_open.contains(window))
        return;
    m_open.insert(window, window->objectName());
    m_transcript.window(window->objectName(), QStringLiteral("shown"));

    if (m_watched.contains(window))
        return;
    m_watched.insert(window);
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        windowClosed(gone);
        m_watched.remove(gone);
    });
    // A dialog that finishes through accept() or reject() is hidden without a close event.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        connect(dialog, &QDialog::finished, this, [this, dialog] { checkClosedLater(dialog); });
}

void WindowTranscript::checkClosedLater(QWidget* window)
{
    // A window deleted meanwhile has been reported by its destroyed signal.
    QTimer::singleShot(0, this, [this, guard = QPointer<QWidget>(window)] {
        if (guard && !guard->isVisible())
            windowClosed(guard);
    });
}

void WindowTranscript::windowClosed(QObject* window)
{
    const auto it = m_open.constFind(window);
    if (it == m_open.cend())
        return;
    m_transcript.window(it.value(), QStringLiteral("closed"));
    m_open.erase(it);
}

} // namespace rivod
