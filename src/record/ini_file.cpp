#include "record/ini_file.h"

#include "record/ansi_text.h"
#include "record/file_replace.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace rivod {

namespace {

// GetPrivateProfileStringA is called with a 255-byte buffer; one byte holds the closing NUL.
constexpr int kValueBytes = 254;

// Save files are a few kilobytes. These limits keep a broken or hostile file from exhausting
// memory; such a file reads as unreadable and is therefore never overwritten.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
constexpr qsizetype kMaxLines = 4 * 1024 * 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBlankLine(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), isBlank);
}

char foldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Upper-cases ASCII letters only, and never the second byte of a two-byte character.
QByteArray foldName(QByteArray bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (isAnsiLeadByte(static_cast<unsigned char>(bytes[i])))
            ++i;
        else
            bytes[i] = foldAscii(bytes[i]);
    }
    return bytes;
}

bool equalsFolded(const char* name, qsizetype length, const QByteArray& folded)
{
    if (length != folded.size())
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (isAnsiLeadByte(static_cast<unsigned char>(name[i])) && i + 1 < length) {
            if (name[i] != folded[i] || name[i + 1] != folded[i + 1])
                return false;
            ++i;
        } else if (foldAscii(name[i]) != folded[i]) {
            return false;
        }
    }
    return true;
}

// What the Windows ANSI functions receive of a name or value: a C string, and the file keeps
// one entry per line, so a line break inside a value must not start a new line.
QByteArray lineText(const QString& text)
{
    QString cleaned = mdlMain::TrimAtNull(text);
    cleaned.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cleaned.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return toAnsi(cleaned);
}

QByteArray foldedLineText(const QString& text)
{
    return foldName(lineText(text));
}

// The value as the private-profile reader hands it over: blanks around it and one pair of
// enclosing double quotes removed.
QByteArray valueBytes(const QByteArray& line, qsizetype valueStart)
{
    qsizetype start = valueStart;
    qsizetype end = line.size();
    while (start < end && isBlank(line[start]))
        ++start;
    while (end > start && isBlank(line[end - 1]))
        --end;
    if (end - start >= 2 && line[start] == '"' && line[end - 1] == '"') {
        ++start;
        --end;
    }
    return line.mid(start, end - start);
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path)
{
    load();
}

IniFile::Line IniFile::parseLine(QByteArray bytes)
{
    Line line;
    line.bytes = std::move(bytes);
    const QByteArray& text = line.bytes;
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size && isBlank(text[at]))
        ++at;
    if (at == size || text[at] == ';')
        return line;

    qsizetype nameEnd = 0;
    if (text[at] == '[') {
        ++at;
        // ']' can be the second byte of a two-byte character, so the name is walked character by
        // character. A header without ']' runs to the end of the line.
        nameEnd = at;
        while (nameEnd < size && text[nameEnd] != ']')
            nameEnd += isAnsiLeadByte(static_cast<unsigned char>(text[nameEnd])) ? 2 : 1;
        nameEnd = qMin(nameEnd, size);
        line.kind = LineKind::Section;
    } else {
        // '=' is never the second byte of a two-byte character.
        const qsizetype equals = text.indexOf('=', at);
        if (equals < 0)
            return line;
        nameEnd = equals;
        line.valueStart = equals + 1;
        line.kind = LineKind::Key;
    }
    while (at < nameEnd && isBlank(text[at]))
        ++at;
    while (nameEnd > at && isBlank(text[nameEnd - 1]))
        --nameEnd;
    line.nameStart = at;
    line.nameLength = nameEnd - at;
    return line;
}

void IniFile::load()
{
    const QFileInfo info(m_path);
    if (!info.exists())
        return;
    auto fail = [this](ReadFailure failure, const QString& why) {
        m_readFailure = failure;
        m_errorString = why;
        m_lines.clear();
        m_sections.clear();
        m_firstSection.clear();
        m_data.clear();
    };
    if (!info.isFile()) {
        fail(ReadFailure::NotAFile, QStringLiteral("%1 is not a regular file").arg(m_path));
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(file.error() == QFileDevice::PermissionsError ? ReadFailure::NoPermission : ReadFailure::ReadError,
             file.errorString());
        return;
    }
    if (file.size() > kMaxFileBytes) {
        fail(ReadFailure::TooLarge, QStringLiteral("%1 is too large to be a settings file").arg(m_path));
        return;
    }
    m_data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fail(ReadFailure::ReadError, file.errorString());
        return;
    }

    // CRLF, LF and a lone CR all end a line; text after the last line end is a line of its own.
    // Lines read from the file share its bytes instead of each holding a copy: a file of a
    // million lines (the dead-pet record) loads without a million allocations.
    const char* bytes = m_data.constData();
    const qsizetype size = m_data.size();
    m_lines.reserve(size_t(qMin<qsizetype>(std::count(bytes, bytes + size, '\n') + 1, kMaxLines)));
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (qsizetype(m_lines.size()) >= kMaxLines) {
            fail(ReadFailure::TooManyLines, QStringLiteral("%1 has too many lines to be a settings file").arg(m_path));
            return;
        }
        m_lines.push_back(parseLine(QByteArray::fromRawData(bytes + start, end - start)));
        if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    indexSections();
}

void IniFile::indexSections()
{
    m_sections.clear();
    m_firstSection.clear();
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Section) {
            m_sections.push_back({i, foldName(line.bytes.mid(line.nameStart, line.nameLength))});
            if (!m_firstSection.contains(m_sections.back().foldedName))
                m_firstSection.insert(m_sections.back().foldedName, qsizetype(m_sections.size()) - 1);
        }
    }
}

qsizetype IniFile::findSection(const QByteArray& foldedName) const
{
    return m_firstSection.value(foldedName, -1);
}

qsizetype IniFile::sectionEnd(qsizetype sectionIndex) const
{
    return sectionIndex + 1 < qsizetype(m_sections.size()) ? m_sections[sectionIndex + 1].line
                                                           : qsizetype(m_lines.size());
}

qsizetype IniFile::findKey(qsizetype sectionIndex, const QByteArray& foldedKey) const
{
    const qsizetype end = sectionEnd(sectionIndex);
    for (qsizetype i = m_sections[sectionIndex].line + 1; i < end; ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Key &&
            equalsFolded(line.bytes.constData() + line.nameStart, line.nameLength, foldedKey))
            return i;
    }
    return -1;
}

const IniFile::Line* IniFile::findValueLine(const QString& section, const QString& key) const
{
    const qsizetype sectionIndex = findSection(foldedLineText(section));
    if (sectionIndex < 0)
        return nullptr;
    const qsizetype lineIndex = findKey(sectionIndex, foldedLineText(key));
    return lineIndex < 0 ? nullptr : &m_lines[lineIndex];
}

std::optional<QByteArray> IniFile::rawValue(const QString& section, const QString& key) const
{
    const Line* line = findValueLine(section, key);
    if (!line)
        return std::nullopt;
    return valueBytes(line->bytes, line->valueStart);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Line* line = findValueLine(section, key);
    if (!line)
        return defaultValue;
    return fromAnsi(cutAnsi(valueBytes(line->bytes, line->valueStart), kValueBytes));
}

int IniFile::readInt(const QString& section, const QString& key, int defaultValue) const
{
    const Line* line = findValueLine(section, key);
    if (!line)
        return defaultValue;
    const QByteArray value = valueBytes(line->bytes, line->valueStart);
    qsizetype at = 0;
    while (at < value.size() && isBlank(value[at]))
        ++at;
    bool negative = false;
    if (at < value.size() && (value[at] == '-' || value[at] == '+')) {
        negative = value[at] == '-';
        ++at;
    }
    // Windows accumulates in an unsigned 32-bit number and lets it wrap.
    quint32 number = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
        number = number * 10u + quint32(value[at] - '0');
    if (negative)
        number = 0u - number;
    return static_cast<qint32>(number);
}

void IniFile::insertLine(qsizetype at, QByteArray bytes)
{
    m_lines.insert(m_lines.begin() + at, parseLine(std::move(bytes)));
    for (SectionHeader& header : m_sections) {
        if (header.line >= at)
            ++header.line;
    }
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QByteArray sectionName = lineText(section);
    const QByteArray keyName = lineText(key);
    const QByteArray entry = keyName + '=' + lineText(value);
    const QByteArray foldedSection = foldName(sectionName);
    m_changed = true;

    const qsizetype sectionIndex = findSection(foldedSection);
    if (sectionIndex < 0) {
        m_sections.push_back({qsizetype(m_lines.size()), foldedSection});
        m_firstSection.insert(foldedSection, qsizetype(m_sections.size()) - 1);
        m_lines.push_back(parseLine('[' + sectionName + ']'));
        m_lines.push_back(parseLine(entry));
        return;
    }
    const qsizetype lineIndex = findKey(sectionIndex, foldName(keyName));
    if (lineIndex >= 0) {
        m_lines[lineIndex] = parseLine(entry);
        return;
    }
    // A new key follows the last line of its section that is not blank, so the blank lines that
    // separate it from the next section stay where they are.
    const qsizetype header = m_sections[sectionIndex].line;
    qsizetype at = sectionEnd(sectionIndex);
    while (at > header + 1 && isBlankLine(m_lines[at - 1].bytes))
        --at;
    insertLine(at, entry);
}

QByteArray IniFile::bytes() const
{
    qsizetype total = 0;
    for (const Line& line : m_lines)
        total += line.bytes.size() + 2;
    QByteArray text(total, Qt::Uninitialized);
    char* out = text.data();
    for (const Line& line : m_lines) {
        std::memcpy(out, line.bytes.constData(), size_t(line.bytes.size()));
        out += line.bytes.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    return text;
}

bool IniFile::commit()
{
    if (!m_changed)
        return true;
    m_writeErrorNumber = 70;
    if (readFailed()) {
        m_errorString = QStringLiteral("%1 could not be read, so it is not overwritten").arg(m_path);
        return false;
    }
    const QFileInfo info(m_path);
    if (info.exists() && !info.isWritable()) {
        m_errorString = QStringLiteral("%1 is read-only").arg(m_path);
        return false;
    }
    const FileReplaceError error = replaceFile(m_path, bytes());
    if (error.number != 0) {
        m_writeErrorNumber = error.number;
        m_errorString = error.reason;
        return false;
    }
    m_changed = false;
    m_writeErrorNumber = 0;
    m_errorString.clear();
    return true;
}

} // namespace rivod
