#pragma once

#include <QString>

namespace rivod {

// The meaning texts a word can carry and how readers recognise them.

// The meaning stored for option index 1..12 of the meaning chooser; index 12 gives "その他",
// which the owner then replaces with a meaning of his own. Empty outside 1..12.
QString optionMeaning(const QString& owner, int index);
constexpr int kMeaningOptionCount = 12;
// The caption of option index 1..12.
QString optionCaption(int index);

// "その他": the meaning the owner must spell out himself.
inline const QString kOtherMeaning = QStringLiteral("その他");

// The owner's name followed by suffix ("の嫌いな人", "のしたいこと", ...) as it is stored: when
// the whole does not fit the 20-byte meaning field, the name is shortened (never the suffix), so
// the stored text still tells the categories apart and reads back as it was written.
QString ownerMeaning(const QString& owner, const QString& suffix);

// How readers recognise the owner's suffix category in a meaning read from a word file: the text
// ownerMeaning writes, the owner's full name and suffix, or - when the name was too long for that -
// the cut text that a copy of the game cutting the whole meaning at 20 bytes stored, as long as
// that cut text belongs to this suffix alone.
class OwnerMeaning
{
public:
    OwnerMeaning(const QString& owner, const QString& suffix);
    // The text a writer stores.
    const QString& stored() const { return m_stored; }
    // For readers that search in the meaning.
    bool foundIn(const QString& meaning) const;
    // For readers that compare the whole meaning (cut at its first NUL and trimmed).
    bool equals(const QString& meaning) const;

private:
    QString m_stored;
    QString m_full;
    QString m_cut; // empty when it is the stored text or could be another suffix's
};

} // namespace rivod
