#pragma once

#include <QFile>
#include <QString>

namespace rivod {

// The scripted-mode transcript: one line per message box, input box, window shown or closed,
// power request, shell request, replayed action, control read, message line and random draw, appended to a UTF-8 file and flushed at once so that a
// check reading it (or a crash) never sees half an event. A transcript made with an empty path
// is disabled and writes nothing.
class Transcript
{
public:
    Transcript() = default;
    explicit Transcript(const QString& path);

    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    bool isEnabled() const { return m_file.isOpen(); }
    // Why the file could not be opened; empty when it was opened or not asked for.
    QString errorString() const { return m_error; }

    void msgbox(const QString& title, int style, const QString& text, const QString& answerName);
    // answerOrCancel is the typed text, or "<cancel>" for a cancelled box.
    void inputbox(const QString& title, const QString& prompt, const QString& answerOrCancel);
    // shownOrClosed is "shown" or "closed".
    void window(const QString& name, const QString& shownOrClosed);
    void power(int flags, int result);
    void shell(const QString& verb, const QString& fullPath, int result);
    // One replayed owner's action: its verb, window, control, further fields and result.
    void action(const QString& verb, const QString& window, const QString& control, const QString& further,
                const QString& result);
    // What a control shows, for a "read" action.
    void control(const QString& window, const QString& control, const QString& text, const QString& state);
    // The text now shown in the main window's message line.
    void message(const QString& text);
    // One draw of RandomBetween; forced is true when it came from the chosen draws.
    void random(qint32 lo, qint32 hi, qint32 value, bool forced);

    void flush();

    // A field as it is written: backslash, CR, LF and TAB escaped.
    static QString escapeField(const QString& field);

private:
    void writeLine(const QStringList& fields);

    QFile m_file;
    QString m_error;
};

inline const QString kCancelledInput = QStringLiteral("<cancel>");

} // namespace rivod
