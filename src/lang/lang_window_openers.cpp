#include "lang/lang_window_openers.h"

#include "lang/frmLangEdit.h"
#include "lang/frmLangMean.h"

#include <QApplication>

namespace rivod {

QString chooseWordMeaning(Game& game, QWidget* parent)
{
    frmLangMean form(game, parent);
    form.Form_Load();
    form.exec();
    return form.meaning();
}

void openLangEditWindow(Game& game, QWidget* parent)
{
    // One editor at a time, as the game's windows are: asking again brings it forward.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* open = qobject_cast<frmLangEdit*>(window); open && open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    auto* editor = new frmLangEdit(game, parent);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
}

} // namespace rivod
