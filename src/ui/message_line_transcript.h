#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace rivod {

class Transcript;

// Writes a "message" line each time the text of the main window's message line changes. A game
// window that has a message line says so with a property messageLine and its notify signal; the
// line is followed from the window's first showing (its text then, if any, is the first change).
// Install it on the application object.
class MessageLineTranscript : public QObject
{
    Q_OBJECT
public:
    explicit MessageLineTranscript(Transcript& transcript, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void lineChanged();

private:
    void follow(QObject* window);
    void write(const QString& text);

    Transcript& m_transcript;
    QSet<QObject*> m_followed;
    QString m_lastWritten;
    bool m_writtenOnce = false;
};

} // namespace rivod
