/*
 * Builds a placeholder dialog with a centred fixed message above one OK button that accepts it,
 * named and titled by the caller.
 */
#include "app/coming_soon_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace rivod {

ComingSoonWindow::ComingSoonWindow(const QString& designedName, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(designedName);
    setWindowTitle(caption);
    // Removes the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* text = new QLabel(QStringLiteral("このウインドウは、まだ準備中です。\nもうちょっと待っててにょ。"), this);
    text->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Parenting the layout to the dialog installs it, and the dialog owns the label and buttons.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 14);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

} // namespace rivod
