#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace rivod {

// A Windows-style ini file ("[SECTION]" lines followed by "key=value" lines) that reads and writes
// exactly as the Windows private-profile functions do, so that files made by other copies of the
// game read back the same and files made here read back the same there.
//
// The file is loaded once; writes change the copy in memory and commit() puts the whole file on
// disk at once. Text is CP932; lines the game never writes are kept byte for byte.
class IniFile
{
public:
    // Why an existing file could not be read.
    enum class ReadFailure { None, NotAFile, NoPermission, TooLarge, TooManyLines, ReadError };

    // A missing file reads as empty. A file that exists but cannot be read also reads as empty,
    // sets readFailed() and is never overwritten by commit().
    explicit IniFile(const QString& path);

    QString path() const { return m_path; }
    bool readFailed() const { return m_readFailure != ReadFailure::None; }
    ReadFailure readFailure() const { return m_readFailure; }
    QString errorString() const { return m_errorString; }
    // After a failed commit(): the run-time error that reports it (61 disk full, 70 not
    // written, 75 the path is refused).
    qint32 writeErrorNumber() const { return m_writeErrorNumber; }

    // The value of key in section, as GetPrivateProfileStringA returns it into a 255-byte buffer:
    // surrounding blanks and one pair of enclosing double quotes removed, at most 254 bytes.
    // defaultValue when the section or the key is missing.
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;

    // The stored bytes of a value as readString finds them (blanks and enclosing quotes removed,
    // not cut, not decoded), or nothing when the section or the key is missing: for scanning
    // many entries without decoding each.
    std::optional<QByteArray> rawValue(const QString& section, const QString& key) const;

    // The leading whole number of the value, as GetPrivateProfileIntA reads it: an optional sign
    // and the decimal digits that follow, 0 when there are none, wrapping at 32 bits.
    // defaultValue when the section or the key is missing.
    int readInt(const QString& section, const QString& key, int defaultValue) const;

    // Sets key in section, as WritePrivateProfileStringA does: an existing key is rewritten in
    // place, a new key goes after the last line of its section, a new section at the end.
    void writeString(const QString& section, const QString& key, const QString& value);

    // Replaces the file on disk with the copy in memory in one step (a crash or a full disk
    // leaves the old file whole). True when there was nothing to write.
    bool commit();

    // The file as commit() writes it: every line followed by CR LF.
    QByteArray bytes() const;

private:
    enum class LineKind { Other, Section, Key };

    struct Line
    {
        QByteArray bytes;
        LineKind kind = LineKind::Other;
        // Section name or key name, blanks around it excluded.
        qsizetype nameStart = 0;
        qsizetype nameLength = 0;
        // Key lines: where the text after '=' begins.
        qsizetype valueStart = 0;
    };

    struct SectionHeader
    {
        qsizetype line;
        QByteArray foldedName;
    };

    static Line parseLine(QByteArray bytes);
    void load();
    void indexSections();
    qsizetype findSection(const QByteArray& foldedName) const;
    qsizetype sectionEnd(qsizetype sectionIndex) const;
    qsizetype findKey(qsizetype sectionIndex, const QByteArray& foldedKey) const;
    const Line* findValueLine(const QString& section, const QString& key) const;
    void insertLine(qsizetype at, QByteArray bytes);

    QString m_path;
    // The file as read; the lines loaded from it point into these bytes.
    QByteArray m_data;
    std::vector<Line> m_lines;
    std::vector<SectionHeader> m_sections;
    // The first section of each folded name, as the Windows functions find it: a file with
    // thousands of sections (the dead-pet record) is looked up without walking them all.
    QHash<QByteArray, qsizetype> m_firstSection;
    ReadFailure m_readFailure = ReadFailure::None;
    bool m_changed = false;
    qint32 m_writeErrorNumber = 0;
    QString m_errorString;
};

} // namespace rivod
