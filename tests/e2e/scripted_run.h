#pragma once

// What every end-to-end test needs to run the built program in scripted mode: files as the
// Windows program writes them, and one run with its answers, actions, draws and clock.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace e2e {

inline QByteArray cp932(const QString& text)
{
    QStringEncoder encoder("CP932");
    return encoder(text);
}

inline QString fromCp932(const QByteArray& bytes)
{
    QStringDecoder decoder("CP932");
    return decoder(bytes);
}

// Lines as the Windows program writes a text file: CP932, CR LF after every line.
inline QByteArray windowsFile(const QStringList& lines)
{
    return cp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// One 60-byte word record: meaning (20 bytes) and word (40 bytes), blank padded.
inline QByteArray wordRecord(const QString& meaning, const QString& word)
{
    return cp932(meaning).leftJustified(20, ' ', true) + cp932(word).leftJustified(40, ' ', true);
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The base of the end-to-end test classes: each run gets a fresh home, "<name>/home" in one
// temporary folder, so that what a run leaves beside its home stays apart from the others.
class RunsInFreshHomes : public QObject
{
protected:
    QTemporaryDir m_root;

    QString home(const char* name)
    {
        const QString path = m_root.filePath(QString::fromLatin1(name) + QStringLiteral("/home"));
        QDir().mkpath(path);
        return path;
    }
};

// The environment of the program in scripted mode on home, offscreen: its answers, its
// transcript, when it closes itself and how fast its timers run (unset when speed is empty).
inline QProcessEnvironment scriptedEnvironment(const QString& home, const QString& answersFile,
    const QString& transcriptFile, const QString& quitAfter, const QString& speed)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("RIVOD_HOME"), home);
    env.insert(QStringLiteral("RIVOD_ANSWERS"), answersFile);
    env.insert(QStringLiteral("RIVOD_TRANSCRIPT"), transcriptFile);
    env.insert(QStringLiteral("RIVOD_QUIT_AFTER"), quitAfter);
    if (!speed.isEmpty())
        env.insert(QStringLiteral("RIVOD_SPEED"), speed);
    return env;
}

struct Run
{
    int exitCode = -1;
    QStringList transcript;
    QString errors; // what the program wrote to standard error
    qint64 ms = 0;  // how long it ran
};

// What one run is given besides its home; empty fields leave their variable unset.
struct Script
{
    QStringList answers;
    QString quitAfter = QStringLiteral("2");
    QString speed;
    QStringList actions;    // RIVOD_ACTIONS
    QByteArray actionBytes; // written after the actions as they are
    QStringList random;     // RIVOD_RANDOM
    QString now;            // RIVOD_NOW
    QString desktop;        // RIVOD_DESKTOP
};

// Runs the game in home as the script says until it has closed itself. The scripted-mode files
// and the transcript lie beside home.
inline Run runScript(const QString& home, const Script& script)
{
    const QString answersFile = home + QStringLiteral("/../answers.txt");
    const QString transcriptFile = home + QStringLiteral("/../transcript.txt");
    const QString actionsFile = home + QStringLiteral("/../actions.txt");
    const QString randomFile = home + QStringLiteral("/../random.txt");
    QFile::remove(transcriptFile);
    writeBytes(answersFile, (script.answers.join('\n') + '\n').toUtf8());
    QProcessEnvironment env
        = scriptedEnvironment(home, answersFile, transcriptFile, script.quitAfter, script.speed);
    if (!script.now.isEmpty())
        env.insert(QStringLiteral("RIVOD_NOW"), script.now);
    if (!script.desktop.isEmpty())
        env.insert(QStringLiteral("RIVOD_DESKTOP"), script.desktop);
    if (!script.actions.isEmpty() || !script.actionBytes.isEmpty()) {
        writeBytes(actionsFile, (script.actions.join('\n') + '\n').toUtf8() + script.actionBytes);
        env.insert(QStringLiteral("RIVOD_ACTIONS"), actionsFile);
    }
    if (!script.random.isEmpty()) {
        writeBytes(randomFile, (script.random.join('\n') + '\n').toUtf8());
        env.insert(QStringLiteral("RIVOD_RANDOM"), randomFile);
    }
    QProcess game;
    game.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    game.start(QStringLiteral(RIVOD_BINARY), {});
    Run run;
    if (!game.waitForFinished(120000)) {
        game.kill();
        return run;
    }
    run.ms = clock.elapsed();
    run.exitCode = game.exitCode();
    run.errors = QString::fromUtf8(game.readAllStandardError());
    run.transcript = QString::fromUtf8(readBytes(transcriptFile)).split('\n', Qt::SkipEmptyParts);
    return run;
}

// The transcript lines of one kind ("action", "control", "message", …).
inline QStringList linesOfKind(const QStringList& transcript, const QString& kind)
{
    QStringList lines;
    for (const QString& line : transcript)
        if (line.startsWith(kind + QLatin1Char('\t')))
            lines << line;
    return lines;
}

} // namespace e2e
