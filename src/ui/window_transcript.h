#pragma once

#include <QHash>
#include <QSet>
#include <QObject>
#include <QString>

class QWidget;

namespace rivod {

class Transcript;

// Writes "window NAME shown" when one of the game's windows (a top-level widget whose
// objectName starts with "frm") appears, and "window NAME closed" when it is closed: its close
// was accepted, its dialog finished, or it was destroyed. Hiding a window without closing it
// (and showing it again) writes nothing. Install it on the application object.
class WindowTranscript : public QObject
{
public:
    explicit WindowTranscript(Transcript& transcript, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowShown(QWidget* window);
    void checkClosedLater(QWidget* window);
    void windowClosed(QObject* window);

    Transcript& m_transcript;
    // Windows reported shown and not yet closed, with the name they were reported under.
    QHash<QObject*, QString> m_open;
    // Windows whose destroyed (and finished) signals are already connected.
    QSet<QObject*> m_watched;
};

} // namespace rivod
