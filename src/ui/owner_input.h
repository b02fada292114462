#pragma once

#include <QModelIndex>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QWidget;

namespace rivod::ownerinput {

// The owner's mouse and keyboard, replayed: each function delivers the events a person's hand
// would cause, so the control's own event handlers run (and with them its signals).

// A left click (press and release) in the middle of the widget.
void click(QWidget* widget);
// A double click in the middle of the widget: press, release, double click, release.
void doubleClick(QWidget* widget);

// A click (or double click) on an entry of a list or grid, scrolled into view first. Returns
// false when the index is not an entry of the view.
bool clickItem(QAbstractItemView* view, const QModelIndex& index, bool doubleClick = false);

// Replaces the text of a text box (line edit, text edit, spin box, editable combo box) as if the
// owner selected it all and typed text; an empty text deletes it. Returns false when the widget
// takes no typing.
bool typeText(QWidget* widget, const QString& text);

// One drag and drop onto the widget's middle, as a file manager does it: a list of files (their
// absolute paths), or plain text that is not a file list when paths is empty. The drop goes to
// the widget there that accepts drops, as a real one does; nothing happens if none does.
void drop(QWidget* widget, const QStringList& paths);

// The text a drop without paths carries.
QString plainDropText();

} // namespace rivod::ownerinput
