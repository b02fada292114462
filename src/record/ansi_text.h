#pragma once

#include <QByteArray>
#include <QString>

namespace rivod {

// Every file the game shares with other copies of itself (saves, word files, clone files) stores
// text in the Japanese Windows code page, CP932. These helpers are the only place that converts.

// True for the bytes that start a two-byte CP932 character.
bool isAnsiLeadByte(unsigned char byte);

// CP932 bytes of text. A character CP932 cannot hold becomes '?', as Windows writes it.
QByteArray toAnsi(const QString& text);

// Text of CP932 bytes. Bytes that are not CP932 become U+FFFD.
QString fromAnsi(const QByteArray& cp932);

// True when CP932 holds every character of text. A character with a CP932 look-alike counts as
// held: it is stored as that look-alike.
bool ansiHolds(const QString& text);

// text as it reads back from a CP932 file: look-alikes replaced, characters CP932 cannot hold
// turned into '?'. Everything named after a text that is saved is named after this form.
QString asStoredInAnsi(const QString& text);

// Number of bytes text takes in CP932.
int ansiLength(const QString& text);

// The longest start of cp932 that fits in maxBytes without splitting a two-byte character.
QByteArray cutAnsi(const QByteArray& cp932, int maxBytes);

// The text without its leading and trailing blanks; only spaces count (a tab or a line break is
// part of the text), as the game trims names and fields.
QString trimBlanks(const QString& text);

namespace mdlMain {

// Text up to, not including, its first NUL; all of it when it holds none.
QString TrimAtNull(const QString& text);

} // namespace mdlMain
} // namespace rivod
