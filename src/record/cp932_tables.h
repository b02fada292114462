#pragma once

#include <QtGlobal>

// The CP932 code page as tables, made at build time (tools/make_cp932_tables.cpp). Only
// record/ansi_text uses them.
namespace rivod::cp932 {

// Two-byte characters: lead bytes 0x81-0x9F and 0xE0-0xFC, trail bytes 0x40-0xFC.
constexpr int kLeadCount = 31 + 29;
constexpr int kTrailCount = 0xFC - 0x40 + 1;

// The character of each two-byte sequence, U+FFFD where there is none; index
// leadIndex * kTrailCount + (trail - 0x40).
extern const char16_t kPairs[kLeadCount * kTrailCount];

// The CP932 code of each character from U+0080 (one byte below 0x100, else lead << 8 | trail),
// 0 where CP932 has none: kPages[kPageOf[c >> 8]][c & 0xFF], no page where kPageOf is -1.
extern const qint16 kPageOf[256];
extern const quint16 kPages[][256];

} // namespace rivod::cp932
