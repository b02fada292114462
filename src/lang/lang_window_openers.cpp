/*
 * Opens the meaning chooser and the vocabulary editor as modal dialogs on the stack; each call
 * returns only after its window has closed.
 */
#include "lang/lang_window_openers.h"

#include "lang/frmLangEdit.h"
#include "lang/frmLangMean.h"

namespace rivod {

QString chooseWordMeaning(Game& game, QWidget* parent)
{
    frmLangMean form(game, parent);
    form.Form_Load();
    form.exec();
    return form.meaning();
}

void showLangEditModal(Game& game, QWidget* parent)
{
    frmLangEdit editor(game, parent);
    editor.exec();
}

} // namespace rivod
