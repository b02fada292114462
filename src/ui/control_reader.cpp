/*
 * Turns a control into the text and state strings that a read action reports. readControl tests
 * for a menu entry first, then for widget kinds in a fixed order where the first match wins, so
 * the pictureFile property takes precedence over the control's type, and check boxes and option
 * buttons are matched before other buttons. Lists, grids and combo boxes take their text from
 * controlEntries. An object that is neither a menu entry nor a widget gives two empty strings.
 */
#include "ui/control_reader.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTableView>
#include <QTextEdit>

namespace rivod {

namespace {

QString checkState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked: return QStringLiteral("checked");
    // Any state other than checked or partly checked reads as unchecked.
    case Qt::PartiallyChecked: return QStringLiteral("grayed");
    default: return QStringLiteral("unchecked");
    }
}

QString pictureFileName(const QObject* control)
{
    const QVariant file = control->property("pictureFile");
    // Only the file name is kept: "/a/b/x.png" reads as "x.png".
    return file.isValid() ? QFileInfo(file.toString()).fileName() : QString();
}

} // namespace

QStringList controlEntries(const QObject* control)
{
    QStringList entries;
    // A combo box is not an item view, so it is handled before the model lookup.
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        return entries;
    }
    const auto* view = qobject_cast<const QAbstractItemView*>(control);
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    // A view without a model has no entries.
    if (!model)
        return entries;
    const bool grid = qobject_cast<const QTableView*>(view) != nullptr;
    const auto* list = qobject_cast<const QListView*>(view);
    // A list view shows only its model column; tables take every column; other views read column
    // 0.
    const int column = list ? list->modelColumn() : 0;
    const QModelIndex root = view->rootIndex();
    // Only the rows directly under the root index are read; child rows are left out.
    for (int r = 0; r < model->rowCount(root); ++r) {
        if (!grid) {
            entries << model->index(r, column, root).data().toString();
            continue;
        }
        QStringList cells;
        for (int c = 0; c < model->columnCount(root); ++c)
            cells << model->index(r, c, root).data().toString();
        // A row whose cells are "a" and "b" becomes "a\tb".
        entries << cells.join(QLatin1Char('\t'));
    }
    return entries;
}

ControlReading readControl(const QObject* control)
{
    ControlReading reading;
    QStringList state;

    if (const auto* action = qobject_cast<const QAction*>(control)) {
        reading.text = action->text();
        state << (action->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        state << (action->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
        // A menu entry reports a check state only when it is checkable, and it never reports
        // selected=N.
        if (action->isCheckable())
            state << checkState(action->isChecked() ? Qt::Checked : Qt::Unchecked);
        reading.state = state.join(QLatin1Char(','));
        return reading;
    }

    const auto* widget = qobject_cast<const QWidget*>(control);
    // Neither a menu entry nor a widget: text and state both stay empty.
    if (!widget)
        return reading;
    state << (widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    state << (widget->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));

    // A picture control names its picture through the pictureFile property.
    if (control->property("pictureFile").isValid()) {
        reading.text = pictureFileName(control);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        reading.text = box->text();
        state << checkState(box->checkState());
    } else if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        reading.text = option->text();
        state << checkState(option->isChecked() ? Qt::Checked : Qt::Unchecked);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        reading.text = button->text();
        // A plain push button reports only enabled and visible.
        if (button->isCheckable())
            state << checkState(button->isChecked() ? Qt::Checked : Qt::Unchecked);
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        reading.text = label->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        reading.text = group->title();
        if (group->isCheckable())
            state << checkState(group->isChecked() ? Qt::Checked : Qt::Unchecked);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        reading.text = edit->text();
    } else if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) {
        reading.text = edit->toPlainText();
    } else if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
        reading.text = edit->toPlainText();
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
        reading.text = spin->text();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        reading.text = controlEntries(combo).join(QLatin1Char('\n'));
        // An empty combo box, or one with no current item, reports selected=-1.
        state << QStringLiteral("selected=%1").arg(combo->currentIndex());
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        reading.text = controlEntries(view).join(QLatin1Char('\n'));
        const QModelIndex current = view->currentIndex();
        // Only the row of the current index is reported, not its column.
        state << QStringLiteral("selected=%1").arg(current.isValid() ? current.row() : -1);
    } else if (widget->isWindow()) {
        reading.text = widget->windowTitle();
    }
    reading.state = state.join(QLatin1Char(','));
    return reading;
}

} // namespace rivod
