/*
 * Implements the vocabulary editor's rules over a WordListModel shared with the window. OpenDat
 * counts the word file. ShowWordList resets the button state and reloads the model from the file.
 * RelearnWord and Forget change one record on disk and then call ShowWordList, so the grid and
 * state follow the file. Rows are record numbers from 1 and are checked against a fresh count
 * before any write. Each file step runs inside trap under its own label.
 */
#include "lang/vocabulary_editor.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "lang/word_file.h"
#include "record/file_replace.h"
#include "record/fixed_record_file.h"

#include <QDir>
#include <QFile>

#include <limits>

namespace rivod {

namespace {

// The message combines the runtime's description for the number with the native path and the
// reason the file layer gave.
[[noreturn]] void raiseFor(qint32 number, const QString& path, const QString& why)
{
    throw RuntimeError { number,
        errorDescription(number) + QStringLiteral(" (") + QDir::toNativeSeparators(path)
            + QStringLiteral(": ") + why + QLatin1Char(')') };
}

} // namespace

qint32 VocabularyEditor::OpenDat()
{
    qint32 count = 0;
    trap(m_game, "frmLangEdit/OpenDat ", [&] {
        const QString path = petWordFilePath(m_game);
        if (path.isEmpty())
            raiseError(52);
        FixedRecordFile file(path, { kMeaningBytes, kWordBytes });
        if (!file.open(true))
            raiseFor(75, path, file.errorString());
        // Clamped so that a file with more records than qint32 can hold reports the maximum
        // instead of wrapping.
        count = static_cast<qint32>(qMin<qint64>(file.count(), std::numeric_limits<qint32>::max()));
    });
    return count;
}

void VocabularyEditor::ShowWordList()
{
    // The state is reset first, so an empty or failed read leaves the grid hidden, both buttons
    // disabled and no row selected.
    m_state = LangEditState();
    m_words.clear();
    m_count = OpenDat();
    if (m_count <= 0)
        return;
    m_words.load(petWordFilePath(m_game), m_count);
    m_state.rowToSelect = 1;
    m_state.relearnEnabled = true;
    m_state.forgetEnabled = true;
    m_state.gridVisible = true;
}

void VocabularyEditor::RelearnWord(int row, const QString& word, const QString& meaning)
{
    trap(m_game, "frmLangEdit/RelearnWord ", [&] {
        const qint32 count = OpenDat();
        // Rows outside 1..count write nothing, but the list is still read again after trap
        // returns.
        if (count <= 0 || row < 1 || row > count)
            return;
        if (!writeWord(petWordFilePath(m_game), row, { meaning, word }))
            raiseError(75);
    });
    ShowWordList();
}

void VocabularyEditor::Forget(int row, const QString& word)
{
    PetRecord& r = m_game.rec;
    trap(m_game, "frmLangEdit/Forget ", [&] {
        if (row < 1) {
            r.LastAnswer = m_game.boxes().msgBox(QStringLiteral("選択されていません。"));
            return;
        }
        r.LastAnswer = m_game.boxes().msgBox(
            QStringLiteral("[") + word + QStringLiteral("] \r\n本当に忘れてしまってもいいですか？"),
            vbOKCancel);
        // Cancel stops before the file is touched; any other answer goes on.
        if (r.LastAnswer == vbCancel)
            return;
        const qint32 count = OpenDat();
        // The row is checked against a count taken after the owner answered, not one taken before
        // the question.
        if (count <= 0 || row > count)
            return;
        const QString path = petWordFilePath(m_game);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            raiseFor(75, path, file.errorString());
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            raiseFor(75, path, file.errorString());
        file.close();
        // The other records go back byte for byte, whatever they hold, and so does anything after
        // the last whole record. The new file replaces the old one in one step: a program that
        // dies half-way leaves the old file whole, and no temporary file stays behind.
        bytes.remove(qsizetype(row - 1) * kWordRecordLength, kWordRecordLength);
        const FileReplaceError error = replaceFile(path, bytes);
        if (error.number != 0)
            raiseFor(error.number, path, error.reason);
        // The list is read again before the closing message, so the model already holds the
        // shorter list when the box appears.
        ShowWordList();
        r.LastAnswer
            = m_game.boxes().msgBox(r.PetName + QStringLiteral("は何を忘れたのかすらも忘れてしまった。"));
    });
}

void VocabularyEditor::Form_QueryUnload()
{
    // Clearing the model resets its reader, which closes the word file it kept open.
    m_words.clear();
}

} // namespace rivod
