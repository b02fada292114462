#pragma once

#include <QString>

namespace rivod {

// Gives a control (or a window's timer) its designed name as its objectName, by which tests and
// the scripted mode find it.
template <typename Control> Control* named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// The same for a widget with a tip; an empty tip leaves it without.
template <typename Widget> Widget* named(Widget* widget, const QString& name, const QString& tip)
{
    widget->setObjectName(name);
    if (!tip.isEmpty())
        widget->setToolTip(tip);
    return widget;
}

} // namespace rivod
