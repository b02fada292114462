#pragma once

// What the fuzz targets share: the fuzzer's bytes as a file, a game on fakes in a scratch folder,
// and a check that stops the run (the fuzzer keeps the input that broke it).

#include "test_game.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace rivod::fuzz {

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

// The fuzzer's bytes as a file of this name, in a scratch folder kept for the whole run.
inline QString inputFile(const QString& name, const uint8_t* data, size_t size)
{
    static QTemporaryDir scratch;
    const QString path = scratch.filePath(name);
    writeFile(path, bytesOf(data, size));
    return path;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The readers under test use QtCore only; an application object gives them what a running game
// has. Qt's own warnings are silenced so the fuzzer's output stays readable.
inline void startQt()
{
    static int argc = 1;
    static char name[] = "rivod-fuzz";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

} // namespace rivod::fuzz
