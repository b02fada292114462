#include "ui/owner_input.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>

namespace rivod::ownerinput {

namespace {

// Sends one mouse event; returns false once the widget is gone (a click may close its window).
bool sendMouse(const QPointer<QWidget>& widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    if (!widget)
        return false;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return !widget.isNull();
}

void clickAt(QWidget* target, const QPoint& pos, bool twice)
{
    const QPointer<QWidget> widget(target);
    if (!sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton) ||
        !sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::NoButton) || !twice)
        return;
    if (sendMouse(widget, QEvent::MouseButtonDblClick, pos, Qt::LeftButton))
        sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::NoButton);
}

void sendKey(QWidget* widget, int key, const QString& text)
{
    const QPointer<QWidget> guard(widget);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// The widget a drop at pos of widget lands on: the deepest one there, or the nearest of its
// parents that accepts drops (a scroll area's viewport, for instance).
QWidget* dropReceiver(QWidget* widget, QPoint* pos)
{
    QWidget* receiver = widget->childAt(*pos);
    if (!receiver)
        receiver = widget;
    *pos = receiver->mapFrom(widget, *pos);
    while (receiver && !receiver->acceptDrops()) {
        if (receiver->isWindow())
            return nullptr;
        *pos = receiver->mapToParent(*pos);
        receiver = receiver->parentWidget();
    }
    return receiver;
}

// Where a person clicks a control: a check box or an option button on its indicator (a box
// stretched by its layout answers only around its indicator and caption), anything else in
// its middle.
QPoint clickPoint(const QWidget* widget)
{
    const bool check = qobject_cast<const QCheckBox*>(widget) != nullptr;
    if (check || qobject_cast<const QRadioButton*>(widget)) {
        const int indicator = widget->style()->pixelMetric(
            check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget);
        const int x = widget->layoutDirection() == Qt::RightToLeft ? widget->width() - 1 - indicator / 2 - 1
                                                                   : indicator / 2 + 1;
        return {std::clamp(x, 0, std::max(0, widget->width() - 1)), widget->height() / 2};
    }
    return widget->rect().center();
}

} // namespace

void click(QWidget* widget)
{
    clickAt(widget, clickPoint(widget), false);
}

void doubleClick(QWidget* widget)
{
    clickAt(widget, clickPoint(widget), true);
}

bool clickItem(QAbstractItemView* view, const QModelIndex& index, bool doubleClick)
{
    if (!index.isValid() || index.model() != view->model())
        return false;
    view->scrollTo(index);
    const QRect rect = view->visualRect(index).intersected(view->viewport()->rect());
    if (rect.isEmpty()) {
        // An entry that cannot be brought into view (a view with no room) is chosen the way the
        // keyboard would choose it.
        view->setCurrentIndex(index);
        emit view->clicked(index);
        if (doubleClick)
            emit view->doubleClicked(index);
        return true;
    }
    clickAt(view->viewport(), rect.center(), doubleClick);
    return true;
}

bool typeText(QWidget* widget, const QString& text)
{
    QWidget* target = widget;
    const bool takesText = qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
                           qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
    if (!takesText && !qobject_cast<QComboBox*>(widget))
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (!combo->isEditable() || !combo->lineEdit())
            return false;
        target = combo->lineEdit();
    }
    target->setFocus(Qt::OtherFocusReason);
    // What the box does on getting the focus (some select their text a moment later) happens
    // before the keys arrive, as it does for a person who clicks and then types.
    QCoreApplication::sendPostedEvents(target);
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->selectAll();
    else if (auto* edit = qobject_cast<QTextEdit*>(target))
        edit->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(target))
        spin->selectAll();
    else
        return false;
    if (text.isEmpty())
        sendKey(target, Qt::Key_Backspace, QString());
    else
        sendKey(target, Qt::Key_unknown, text);
    return true;
}

QString plainDropText()
{
    return QStringLiteral("ぴこにゃん");
}

void drop(QWidget* widget, const QStringList& paths)
{
    QPoint pos = widget->rect().center();
    const QPointer<QWidget> receiver(dropReceiver(widget, &pos));
    if (!receiver)
        return;

    QMimeData mime;
    if (paths.isEmpty()) {
        mime.setText(plainDropText());
    } else {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        mime.setUrls(urls);
    }
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

    QDragEnterEvent enter(pos, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(receiver, &enter);
    if (!receiver)
        return;
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(receiver, &leave);
        return;
    }
    QDragMoveEvent move(pos, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    move.setAccepted(true);
    QApplication::sendEvent(receiver, &move);
    if (!receiver)
        return;
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(receiver, &leave);
        return;
    }
    QDropEvent dropEvent(QPointF(pos), offered, &mime, Qt::NoButton, Qt::NoModifier);
    dropEvent.setDropAction(move.dropAction());
    dropEvent.setAccepted(false);
    QApplication::sendEvent(receiver, &dropEvent);
}

} // namespace rivod::ownerinput
