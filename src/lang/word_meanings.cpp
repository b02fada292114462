#include "lang/word_meanings.h"

#include "lang/word_file.h"
#include "record/ansi_text.h"

#include <array>

namespace rivod {

namespace {

// The chooser's options in index order; the owner's name goes in front of the two people.
struct MeaningOption
{
    const char* caption;
    const char* ownerSuffix; // stored after the owner's name instead of the caption
};
constexpr std::array<MeaningOption, kMeaningOptionCount> kOptions = { {
    { "誉め言葉", nullptr },
    { "悪口", nullptr },
    { "好きな人の名前", "の好きな人" },
    { "嫌いな人の名前", "の嫌いな人" },
    { "流行言葉", nullptr },
    { "すて台詞", nullptr },
    { "キメ台詞", nullptr },
    { "呪いの言葉", nullptr },
    { "愛のささやき", nullptr },
    { "お叱りの言葉", nullptr },
    { "慰めの言葉", nullptr },
    { "その他", nullptr },
} };

// Every suffix a writer puts after the owner's name, to tell whether a cut text is ambiguous.
constexpr std::array<const char*, 8> kOwnerSuffixes = { "の好きな人", "の嫌いな人", "のしたいこと",
    "の連想１", "の連想２", "の連想３", "の本性", "のパンツの色" };

// The text as a copy of the game that cuts the whole meaning at the field's width reads it back.
QString cutWhole(const QString& text)
{
    return wordFieldText(cutAnsi(toAnsi(text), kMeaningBytes));
}

} // namespace

QString optionMeaning(const QString& owner, int index)
{
    if (index < 1 || index > kMeaningOptionCount)
        return {};
    const MeaningOption& o = kOptions[index - 1];
    if (o.ownerSuffix)
        return ownerMeaning(owner, QString::fromUtf8(o.ownerSuffix));
    return QString::fromUtf8(o.caption);
}

QString optionCaption(int index)
{
    if (index < 1 || index > kMeaningOptionCount)
        return {};
    return QString::fromUtf8(kOptions[index - 1].caption);
}

QString ownerMeaning(const QString& owner, const QString& suffix)
{
    const QString storedOwner = asStoredInAnsi(owner);
    const int room = kMeaningBytes - ansiLength(suffix);
    if (ansiLength(storedOwner) <= room)
        return storedOwner + suffix;
    return fromAnsi(cutAnsi(toAnsi(storedOwner), qMax(room, 0))) + suffix;
}

OwnerMeaning::OwnerMeaning(const QString& owner, const QString& suffix)
    : m_stored(ownerMeaning(owner, suffix))
    , m_full(owner + suffix)
    , m_cut(cutWhole(owner + suffix))
{
    // A cut text that another suffix's category would give too cannot say which one it was.
    for (const char* other : kOwnerSuffixes) {
        const QString otherSuffix = QString::fromUtf8(other);
        if (otherSuffix != suffix && cutWhole(owner + otherSuffix) == m_cut)
            m_cut.clear();
    }
    if (m_cut == m_stored || m_cut == m_full)
        m_cut.clear();
}

bool OwnerMeaning::foundIn(const QString& meaning) const
{
    return meaning.contains(m_stored) || meaning.contains(m_full) || equals(meaning);
}

bool OwnerMeaning::equals(const QString& meaning) const
{
    return meaning == m_stored || meaning == m_full || (!m_cut.isEmpty() && meaning == m_cut);
}

} // namespace rivod
