#include "care/serve_window_opener.h"

#include "care/frmServe.h"
#include "care/recipe_folder.h"

#include <QEventLoop>

namespace rivod {

void showServeWindow(Game& game, QWidget* parent)
{
    frmServe form(game, startingRecipeFolder(game), parent);
    if (!form.Form_Load())
        return;
    // A loop of its own rather than exec(): QDialog ends exec() when it is hidden, and the
    // flying potion hides the window while the pet swims.
    QEventLoop loop;
    QObject::connect(&form, &QDialog::finished, &loop, &QEventLoop::quit);
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    loop.exec(QEventLoop::DialogExec);
    rememberRecipeFolder(game, form.folder());
}

} // namespace rivod
