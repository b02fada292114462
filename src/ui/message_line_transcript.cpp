/*
 * Watches each window as it is shown. When the window has a messageLine property with a notify
 * signal, that signal is connected so each new text is written to the transcript. m_followed keeps
 * a window from being connected twice and drops it once the window is destroyed. write skips a
 * text equal to the last one written from any followed window.
 */
#include "ui/message_line_transcript.h"

#include "ui/transcript.h"

#include <QEvent>
#include <QMetaProperty>
#include <QWidget>

namespace rivod {

namespace {
const char kProperty[] = "messageLine";
} // namespace

MessageLineTranscript::MessageLineTranscript(Transcript& transcript, QObject* parent)
    : QObject(parent), m_transcript(transcript)
{}

bool MessageLineTranscript::eventFilter(QObject* watched, QEvent* event)
{
    // Show arrives on every showing; the set check keeps a window that is hidden and shown again
    // from a second connection and a second write.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        !m_followed.contains(watched))
        follow(watched);
    return QObject::eventFilter(watched, event);
}

void MessageLineTranscript::follow(QObject* window)
{
    const QMetaObject* meta = window->metaObject();
    const int index = meta->indexOfProperty(kProperty);
    // A window without the property or its notify signal is not added, so it is checked again on
    // each later Show.
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return;
    m_followed.insert(window);
    connect(window, &QObject::destroyed, this, [this](QObject* gone) { m_followed.remove(gone); });
    const QMetaMethod changed = meta->property(index).notifySignal();
    // The slot is looked up as a QMetaMethod because the connect by signal QMetaMethod needs one
    // for the slot as well.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("lineChanged()"));
    connect(window, changed, this, slot);
    const QString text = window->property(kProperty).toString();
    if (!text.isEmpty())
        write(text);
}

void MessageLineTranscript::lineChanged()
{
    if (QObject* window = sender())
        write(window->property(kProperty).toString());
}

void MessageLineTranscript::write(const QString& text)
{
    // m_writtenOnce lets the very first text be written even when it is empty, which would
    // otherwise equal the empty m_lastWritten.
    if (m_writtenOnce && text == m_lastWritten)
        return;
    m_writtenOnce = true;
    m_lastWritten = text;
    m_transcript.message(text);
}

} // namespace rivod
