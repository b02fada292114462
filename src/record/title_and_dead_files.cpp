/*
 * Reads and writes the title counters in title.ini and the dead-pet records in dead.ini. Each
 * mdliniFile function runs its body inside trap, which reports a raised run-time error and leaves
 * the function's result at false or 0. Writers change a loaded IniFile and then put it on disk
 * with commitOrRaise, so a failure before the commit leaves the file as it was. Dead-pet records
 * live in numbered "PROFILEn" sections whose ten keys map onto the ten places of a DeadPetPage
 * through kDeadKeys. WriteDeadPet appends under the lowest number whose record counts as free.
 */
#include "record/title_and_dead_files.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "lang/word_file.h"
#include "record/ini_file.h"
#include "record/checksum.h"
#include "record/date_text.h"
#include "record/personality.h"
#include "record/profile_text.h"

#include <QDateTime>
#include <QFileInfo>

#include <optional>

namespace rivod {

QString titleIniPath(const Game& game)
{
    return game.appFile(QStringLiteral("title.ini"));
}

QString deadIniPath(const Game& game)
{
    return game.appFile(QStringLiteral("dead.ini"));
}

qint32 calendarDaysBetween(const QString& fromText, const QDateTime& to)
{
    const QDateTime from = dateTextOrRaise(fromText);
    // daysTo counts day boundaries, not whole 24-hour spans: 23:59 on one day to 00:01 on the next
    // gives 1.
    return static_cast<qint32>(from.date().daysTo(to.date()));
}

namespace {
// Keys of a dead-pet section in the order they are written, with the page place each fills
// and the text a reader gets when the key is missing.
struct DeadKey
{
    const char* key;
    int place;
    const char* fallback;
};
// The write order and the page order differ. For example, "petLANG" is written seventh but fills
// place 5, so a reader must index by place rather than by position in this table.
const DeadKey kDeadKeys[] = {
    {"userName", 0, "Error"},         {"userType", 1, "ｼｰｸﾚｯﾄ"},    {"petNAME", 2, "Error"},
    {"petDAY", 3, "生存日数不明"},    {"petTYPE", 6, "つかみどころなし"}, {"petVER", 7, "不明"},
    {"petLANG", 5, "不明"},           {"petFDAY", 4, "享年不明"},   {"deadTYPE", 9, "原因不明"},
    {"petMODEL", 8, "ポンコツ"},
};

QString deadSection(qint32 n)
{
    // For example, record 3 is the section "PROFILE3".
    return QStringLiteral("PROFILE") + QString::number(n);
}

// A record number is free when its "userName" reads as "Error" (missing, or that very text).
// Only a value that contains the text is decoded, so scanning a long record stays quick.
bool deadRecordIsUsed(const IniFile& dead, qint32 n)
{
    const QString error = QStringLiteral("Error");
    const QString section = deadSection(n);
    const QString key = QStringLiteral("userName");
    const std::optional<QByteArray> raw = dead.rawValue(section, key);
    // With no "userName" key at all, the number counts as free.
    if (!raw)
        return false;
    // A value whose raw bytes lack "Error" counts as used without being decoded. Otherwise it is
    // decoded and compared with the fallback, so "Error2" is used and "Error" itself is free.
    return !raw->contains("Error") || mdlMain::GetStringA(dead, section, key, error) != error;
}
} // namespace

void readDeadPetFrom(const IniFile& dead, qint32 n, DeadPetPage& page)
{
    for (const DeadKey& k : kDeadKeys)
        page[k.place] = mdlMain::GetStringA(dead, deadSection(n), QString::fromLatin1(k.key), QString::fromUtf8(k.fallback));
}

QString petDayText(const QString& startText, const QDateTime& now)
{
    const std::optional<QDateTime> start = readDateText(startText);
    if (!start)
        return QStringLiteral("生存日数不明");
    // A START three calendar days before now gives "3日".
    return QString::number(start->date().daysTo(now.date())) + QStringLiteral("日");
}

void writeTitlesTo(const PetRecord& rec, IniFile& titles)
{
    std::array<QString, 26> keys;
    mdliniFile::GetTitleKeys(keys);
    // Index i pairs section titleSection(i) with key keys[i], and the counter is stored as decimal
    // text.
    for (int i = 0; i < 26; ++i)
        titles.writeString(titleSection(i), keys[i], QString::number(rec.Titles[i].value()));
}

namespace mdliniFile {

bool GetRoyalTitle(Game& game)
{
    bool result = false;
    trap(game, "mdliniFile/GetRoyalTitle ", [&] {
        std::array<QString, 26> keys;
        GetTitleKeys(keys);
        const IniFile ini(titleIniPath(game));
        // A file that cannot be read is turned into a reported failure, so the counters are not
        // silently read as zero.
        raiseIfUnreadable(ini);
        for (int i = 0; i < 26; ++i)
            game.rec.Titles[i] = ini.readInt(titleSection(i), keys[i], 0);
        result = true;
    });
    return result;
}

bool WriteRoyalTitle(Game& game)
{
    bool result = false;
    trap(game, "mdliniFile/WriteRoyalTitle ", [&] {
        IniFile ini(titleIniPath(game));
        writeTitlesTo(game.rec, ini);
        // This runs after the counters are set and before the commit, so the checksum and the
        // counters reach disk in one write.
        refreshTitlesChecksum(game.rec, ini);
        commitOrRaise(ini);
        result = true;
    });
    return result;
}

qint32 GetDeadPet(Game& game, qint32 n, DeadPetPage& page)
{
    qint32 result = 0;
    trap(game, "mdliniFile/GetDeadPet ", [&] {
        const IniFile ini(deadIniPath(game));
        raiseIfUnreadable(ini);
        readDeadPetFrom(ini, n, page);
        // Returns 1 rather than true because callers get a qint32.
        result = 1;
    });
    return result;
}

bool WriteDeadPet(Game& game)
{
    bool result = false;
    trap(game, "mdliniFile/WriteDeadPet ", [&] {
        const PetRecord& r = game.rec;
        IniFile ini(deadIniPath(game));
        raiseIfUnreadable(ini);
        Int32 n = 1;
        // The scan starts at 1 and stops at the first free number, so a gap in the numbering is
        // reused before the end of the record is.
        while (deadRecordIsUsed(ini, n))
            n += 1;
        // Counted from the file's length without opening it, so a missing word file is not
        // created again beside the will.
        const QString wordPath = petWordFilePath(game);
        const QFileInfo wordFile(wordPath);
        // Integer division counts only whole records: a file five records and a few bytes long
        // gives 5. An empty path or a path that is not a file gives 0.
        const qint64 words = !wordPath.isEmpty() && wordFile.isFile() ? wordFile.size() / kWordRecordLength : 0;
        const QString section = deadSection(n);
        auto put = [&](const char* key, const QString& value) { ini.writeString(section, QString::fromLatin1(key), value); };
        put("userName", r.Name);
        put("userType", r.Type);
        put("petNAME", r.PetName);
        // A START that is not a date becomes the unknown-age text instead of raising.
        put("petDAY", petDayText(r.START, game.clock().now()));
        put("petTYPE", r.TYPE);
        put("petVER", singleText(r.VER));
        put("petLANG", QString::number(words) + QStringLiteral("コ"));
        put("petFDAY", game.nowText());
        put("deadTYPE", r.DeadType);
        put("petMODEL", r.MODEL);
        // All ten keys reach disk together, or none do.
        commitOrRaise(ini);
        result = true;
    });
    return result;
}

} // namespace mdliniFile
} // namespace rivod
