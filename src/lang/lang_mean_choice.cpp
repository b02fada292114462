/*
 * Holds the rules behind the meaning dialog. The chosen index is mapped to a meaning text; an
 * empty text draws a complaint and picture 2, while any other asks for a yes/no confirmation under
 * picture 15. Only Yes stores the meaning. After one refused close, the next close gives up.
 */
#include "lang/lang_mean_choice.h"

#include "core/game.h"
#include "core/pet_images.h"
#include "lang/word_meanings.h"

namespace rivod {

namespace {
void showPicture(Game& game, qint16 number)
{
    mdlGraphic::ShowPetImage(game, number);
    // The main form is told about the new picture only when it is loaded.
    if (game.mainForm.loaded)
        game.windows().mainFormChanged();
}
} // namespace

void LangMeanChoice::Form_Load()
{
    m_game.rec.LastAnswer = m_game.boxes().msgBox(QStringLiteral("意味を選択してください"));
}

LangMeanChoice::Outcome LangMeanChoice::OptionL_Click(int index)
{
    return Form_QueryUnload(index);
}

LangMeanChoice::Outcome LangMeanChoice::closeBox(int selectedIndex)
{
    // The second close attempt after a refusal gives up without asking, and leaves m_meaning as it
    // was.
    if (m_refusedCloses > 0)
        return Outcome::GivenUp;
    const Outcome outcome = Form_QueryUnload(selectedIndex);
    if (outcome == Outcome::StayOpen)
        ++m_refusedCloses;
    return outcome;
}

LangMeanChoice::Outcome LangMeanChoice::Form_QueryUnload(int selectedIndex)
{
    PetRecord& r = m_game.rec;
    const QString meaning = optionMeaning(r.Name, selectedIndex);
    if (meaning.isEmpty()) {
        r.LastAnswer
            = m_game.boxes().msgBox(QStringLiteral("どんな意味の言葉かってきいているのさ。理解できる？"));
        showPicture(m_game, 2);
        return Outcome::StayOpen;
    }
    showPicture(m_game, 15);
    r.LastAnswer = m_game.boxes().msgBox(QStringLiteral("『") + meaning + QStringLiteral("』ね？"), vbYesNo);
    // Any answer other than Yes keeps the window open, with the meaning unset.
    if (r.LastAnswer != vbYes)
        return Outcome::StayOpen;
    m_meaning = meaning;
    return Outcome::Chosen;
}

} // namespace rivod
