/*
 * Builds and runs the title list window: a gold heading, 26 tri-state check boxes in two columns
 * of 13, a total line and an OK button. Form_Load gives m_form to the royaltitle rules and
 * applyState copies it into the widgets; after that the boxes only display, because a click is
 * undone at once. Clicking the heading, double-clicking the window or pressing OK closes it.
 * closeEvent runs its work only once, calling royaltitle::Form_QueryUnload and then showing the
 * status window again.
 */
#include "records/frmRoyalTitle.h"

#include "records/records_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

namespace rivod {

namespace {

// A held title is the check box's third state. The style draws that state as a grey tick, as
// the title list means it, rather than the usual "some of these" mark.
class GreyTickStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // Only a check-box indicator in the NoChange state (PartiallyChecked) is drawn here; every
        // other primitive and state goes to the base style unchanged.
        if (element != PE_IndicatorCheckBox || !(option->state & State_NoChange)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The box is first painted empty: clearing NoChange and On and setting Off makes the base
        // style draw a plain unchecked frame, and the tick is drawn over it afterwards.
        QStyleOption box(*option);
        box.state &= ~(State_NoChange | State_On);
        box.state |= State_Off;
        QProxyStyle::drawPrimitive(element, &box, painter, widget);
        // Insets 3 px on each side. For example, a 16×16 indicator gives a 10×10 area, and the pen
        // is max(1.5, 10/6 ≈ 1.67) = 1.67 px wide.
        const QRectF r = QRectF(option->rect).adjusted(3, 3, -3, -3);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(
            QColor(120, 120, 120), qMax(1.5, r.width() / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick runs from the middle of the left edge down to 40% of the width at the bottom,
        // then up to the top right corner.
        const QPointF tick[3] = { { r.left(), r.center().y() }, { r.left() + r.width() * 0.4, r.bottom() },
            { r.right(), r.top() } };
        painter->drawPolyline(tick, 3);
        painter->restore();
    }
};

} // namespace

frmRoyalTitle::frmRoyalTitle(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_game(game)
{
    setObjectName(QStringLiteral("frmRoyalTitle"));
    setWindowTitle(QStringLiteral("称号"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // All 26 boxes share this one style object. Its parent is the window, so it is deleted
    // together with the window.
    auto* style = new GreyTickStyle;
    style->setParent(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 12, 16, 12);
    root->setSpacing(10);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont heading = Label1->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->setStyleSheet(QStringLiteral("color: #8a6d1c;"));
    // Lets eventFilter see the heading's mouse releases, so that clicking the heading closes the
    // window.
    Label1->installEventFilter(this);
    root->addWidget(Label1);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(3);
    for (int i = 0; i < 26; ++i) {
        auto* box = new QCheckBox(frame);
        box->setObjectName(QStringLiteral("fldTitle_%1").arg(i));
        // Tri-state is needed so that applyState can set PartiallyChecked. The boxes take no
        // focus, so the keyboard cannot toggle them either.
        box->setTristate(true);
        box->setStyle(style);
        box->setFocusPolicy(Qt::NoFocus);
        // Row is i % 13 and column is i / 13, so boxes 0–12 fill the left column and 13–25 the
        // right. For example, i = 20 goes to row 7, column 1.
        grid->addWidget(box, i % 13, i / 13);
        // The lambda captures i by value, so each box reports its own index to fldTitle_Click.
        connect(box, &QCheckBox::clicked, this, [this, i] { fldTitle_Click(i); });
        fldTitle[i] = box;
    }
    // Row 13 is below the last box, so its stretch keeps the boxes packed at the top when the
    // window grows.
    grid->setRowStretch(13, 1);
    root->addWidget(frame, 1);

    fldTotal = new QLabel(this);
    fldTotal->setObjectName(QStringLiteral("fldTotal"));
    fldTotal->setAlignment(Qt::AlignCenter);
    root->addWidget(fldTotal);
    Command1 = new QPushButton(QStringLiteral("おっけぇ"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setMinimumSize(110, 28);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    root->addWidget(Command1, 0, Qt::AlignHCenter);
}

void frmRoyalTitle::Form_Load()
{
    royaltitle::Form_Load(m_game, m_form);
    applyState();
}

void frmRoyalTitle::applyState()
{
    Label1->setText(m_form.Label1);
    for (int i = 0; i < 26; ++i) {
        const TitleBox& t = m_form.fldTitle[i];
        QCheckBox* box = fldTitle[i];
        box->setText(t.caption);
        box->setToolTip(t.toolTip);
        // A held title becomes PartiallyChecked, which GreyTickStyle draws as a grey tick. A box
        // is never set to Checked.
        box->setCheckState(t.held ? Qt::PartiallyChecked : Qt::Unchecked);
        // A held title reads in the usual colour, the others a little faded.
        box->setStyleSheet(t.held ? QString() : QStringLiteral("color: #707070;"));
        box->setVisible(t.visible);
    }
    fldTotal->setText(m_form.fldTotal);
}

void frmRoyalTitle::fldTitle_Click(int index)
{
    // The boxes show the record; a click puts the box back as it was.
    fldTitle[index]->setCheckState(m_form.fldTitle[index].held ? Qt::PartiallyChecked : Qt::Unchecked);
}

bool frmRoyalTitle::eventFilter(QObject* watched, QEvent* event)
{
    // Only a mouse release on Label1 is handled here. Returning true consumes it; every other
    // event goes on to the base filter.
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmRoyalTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    close();
    event->accept();
}

void frmRoyalTitle::closeEvent(QCloseEvent* event)
{
    // m_closed makes the unload and the return of the status window happen once, even if close()
    // reaches this handler again. The property flags the closed window on the object itself.
    if (!m_closed) {
        m_closed = true;
        setProperty(kClosedProperty, true);
        royaltitle::Form_QueryUnload(m_game);
        // The status window comes back whether or not the save worked: a failed save has been
        // reported, and no window may stay hidden behind it.
        if (QWidget* status = findGameWindow(QStringLiteral("frmStatus")))
            status->show();
    }
    event->accept();
}

} // namespace rivod
