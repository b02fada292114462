#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace rivod {

// What a "read" action reports of a control (a widget or a menu entry).
struct ControlReading
{
    // A caption, a text box's text, every entry of a list or combo box joined by LF, every row of
    // a grid joined by LF with its cells joined by TAB, or a picture's file name.
    QString text;
    // enabled|disabled, visible|hidden, then checked|unchecked|grayed for check boxes and option
    // buttons, or selected=N for lists, combo boxes and grids; joined by commas.
    QString state;
};

ControlReading readControl(const QObject* control);

// The entries of a list or combo box, or the rows of a grid (cells joined by TAB), in order;
// empty for any other control.
QStringList controlEntries(const QObject* control);

} // namespace rivod
