/*
 * Runs the two prank windows: a frameless, always-on-top button in the screen's bottom-left
 * corner, and the runner it releases, which a timer moves across the screen in twips. Clicks on
 * the picture, or on the see-through strip beside it, go to the futart rules, and their answer
 * decides whether the runner starts or the prank ends. FutartWindows owns the two slots and counts
 * open message boxes. A close asked for while a box is open is kept until the last box is
 * answered. An accepted close of either window unloads both slots, runner first.
 */
#include "app/frmFutart.h"

#include "core/game.h"
#include "ui/picture_file.h"
#include "ui/timer_speed.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace rivod {

namespace {

// The strip above and to the right of the picture, where a click means "I saw you".
constexpr int kMargin = 3;
const QSize kButtonSize(80, 30);

QRect screenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed 1024 by 768 area is used, so positions and sizes still have
    // an area to work from.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Drawn when the button's picture is missing: a green rounded button labelled "ふタート".
QPixmap drawnButton()
{
    QPixmap pixmap(kButtonSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Inset by half a pixel so the antialiased one-pixel outline is not clipped at the pixmap's
    // edges.
    shape.addRoundedRect(QRectF(0.5, 0.5, kButtonSize.width() - 1, kButtonSize.height() - 1), 12, 12);
    QLinearGradient fill(0, 0, 0, kButtonSize.height());
    fill.setColorAt(0, QColor(0x6c, 0xc6, 0x4f));
    fill.setColorAt(1, QColor(0x2e, 0x8b, 0x2a));
    p.fillPath(shape, fill);
    p.setPen(QPen(QColor(0x1d, 0x5c, 0x1a), 1));
    p.drawPath(shape);
    QFont font = p.font();
    font.setPixelSize(14);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), kButtonSize), Qt::AlignCenter, QStringLiteral("ふタート"));
    return pixmap;
}

QPixmap buttonPicture(const Game& game)
{
    const QString path = game.imageDir() + QStringLiteral("/futart.bmp");
    const QPixmap pixmap = readPixmapFile(path);
    // If the file read gives a null pixmap, the drawn button is used instead.
    return pixmap.isNull() ? drawnButton() : pixmap;
}

} // namespace

// Stays-on-top keeps the prank above other windows; the window has no parent, so it is deleted on
// close or by FutartWindows' destructor.
frmFutart::frmFutart(Game& game, FutartWindows& windows, qint16 index)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_game(game)
    , m_windows(windows)
    , m_index(index)
{
    setObjectName(QStringLiteral("frmFutart"));
    setWindowTitle(QStringLiteral("ふタ～ト"));
    // Once a close is accepted the window deletes itself, and the QPointer slots and pending list
    // that refer to it become null.
    setAttribute(Qt::WA_DeleteOnClose);
    // The button sits flush in the screen's corner; a see-through strip above and to the right of
    // it is the window "beside the picture", which answers a click without being seen.
    setAttribute(Qt::WA_TranslucentBackground);

    picFutart = new QLabel(this);
    picFutart->setObjectName(QStringLiteral("picFutart"));
    const QPixmap picture = buttonPicture(game);
    picFutart->setPixmap(picture);
    // The label sits kMargin down from the top, and the window is kMargin taller and wider than
    // the picture. This leaves the strip above and to the right: releases on the label go through
    // eventFilter, and releases on the strip go to mouseReleaseEvent.
    picFutart->setGeometry(0, kMargin, picture.width(), picture.height());
    picFutart->setCursor(Qt::PointingHandCursor);
    // Lets this window see the label's mouse releases before the label passes them on.
    picFutart->installEventFilter(this);
    setFixedSize(picture.width() + kMargin, picture.height() + kMargin);

    runnerTimer = new QTimer(this);
    runnerTimer->setObjectName(QStringLiteral("runnerTimer"));
    // Keeps each frame's timing close to the course's Delay.
    runnerTimer->setTimerType(Qt::PreciseTimer);
    connect(runnerTimer, &QTimer::timeout, this, &frmFutart::runnerFrame);

    // Loaded: hidden, in the bottom-left corner of the screen.
    m_isLoad = true;
    // Sets m_position through moveToTwips so the first frame starts from it; startPosition puts x
    // at 0 and the window's bottom edge on the screen's bottom edge.
    moveToTwips(futart::startPosition(FutartWindows::screenSizeTwips(), size() * kTwipsPerPixel));
}

void frmFutart::GoFutartForm()
{
    // A fresh course sets CourseCount back to zero, so chooseCourse cannot refuse the first draw
    // and the runner gets its full number of courses.
    m_course = futart::RunnerCourse {};
    if (!futart::chooseCourse(m_game, m_course)) {
        close();
        return;
    }
    runnerTimer->start(scaledInterval(m_course.Delay));
}

bool frmFutart::isRunning() const
{
    // closeEvent stops the timer even when it postpones the close, so a runner waiting to close
    // reports false here.
    return runnerTimer->isActive();
}

void frmFutart::runnerFrame()
{
    // Once closing has begun, no frame moves the window again.
    if (m_closing)
        return;
    // runnerStep moves a copy; moveToTwips stores it back and moves the window even on the last
    // frame.
    QPoint position = m_position;
    const bool goesOn = futart::runnerStep(
        m_game, m_course, position, FutartWindows::screenSizeTwips(), size() * kTwipsPerPixel);
    moveToTwips(position);
    // A runner that gives up closes its window, and closeEvent then unloads both prank windows.
    if (!goesOn) {
        close();
        return;
    }
    // A new course may bring a new Delay. The interval is reset only when it differs, because
    // setInterval on a running timer restarts it.
    const int interval = scaledInterval(m_course.Delay);
    if (runnerTimer->interval() != interval)
        runnerTimer->setInterval(interval);
}

QPoint frmFutart::positionTwips() const
{
    return m_position;
}

void frmFutart::moveToTwips(QPoint position)
{
    m_position = position;
    // The exact twips stay in m_position and only the on-screen move is rounded to pixels, so
    // rounding does not build up over frames; the screen's top-left is added as the origin.
    move(screenGeometry().topLeft() + position / kTwipsPerPixel);
}

bool frmFutart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picFutart && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Counts only a left release that ends over the picture, so dragging off cancels. The
        // event is consumed so it does not reach the window's own mouseReleaseEvent as a click
        // beside the picture.
        if (mouse->button() == Qt::LeftButton && picFutart->rect().contains(mouse->position().toPoint())) {
            pictureClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

template <typename ShowBox>
bool frmFutart::withBox(ShowBox&& showBox)
{
    // The box is modal and the window may be deleted while it is up; the QPointer detects that,
    // and FutartWindows is held in a local so no member is read through a dead this.
    const QPointer<frmFutart> self(this);
    FutartWindows& windows = m_windows;
    windows.boxOpened();
    showBox();
    windows.boxClosed();
    // False when the window was destroyed, or began closing, while the box was open.
    return self && !m_closing;
}

void frmFutart::pictureClicked()
{
    futart::PictureClick outcome = futart::PictureClick::RunnerCaught;
    if (!withBox([&] { outcome = futart::picFutart_Click(m_game, m_index); }))
        return;
    // Only the picture is hidden, so the empty frame stays on screen. open leaves an occupied
    // runner slot alone, and whichever runner is in the slot is sent off on a new run.
    if (outcome == futart::PictureClick::ReleaseRunner) {
        picFutart->hide();
        m_windows.open(futart::kRunner);
        if (frmFutart* runner = m_windows.window(futart::kRunner))
            runner->GoFutartForm();
    } else {
        // The runner was caught; closing it also unloads the button.
        close();
    }
}

void frmFutart::mouseReleaseEvent(QMouseEvent* event)
{
    // A left release beside the picture shows Form_Click's boxes, then goes on to the default
    // handling.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        if (!withBox([&] { futart::Form_Click(m_game); }))
            return;
    }
    QWidget::mouseReleaseEvent(event);
}

void frmFutart::closeEvent(QCloseEvent* event)
{
    // Any prank box still open postpones the close. The timer stops at once so the runner freezes,
    // and boxClosed closes the window again once the count reaches zero.
    if (m_windows.boxOpen()) {
        runnerTimer->stop();
        m_windows.closeWhenBoxesAreAnswered(this);
        event->ignore();
        return;
    }
    // m_closing is set before unloadAll so unloadAll skips this window and closes only the other;
    // a second accepted close does not unload again.
    if (!m_closing) {
        m_closing = true;
        runnerTimer->stop();
        m_windows.unloadAll();
    }
    event->accept();
}

FutartWindows::~FutartWindows()
{
    // Slots whose window was already deleted hold null, and deleting null does nothing.
    for (QPointer<frmFutart>& slot : m_slots)
        delete slot.data();
}

void FutartWindows::open(int index)
{
    // An index outside the two slots is ignored.
    if (index < 0 || index >= int(m_slots.size()))
        return;
    // A new prank shows its button: an old prank whose button was already clicked (an empty
    // frame, perhaps a runner still about) gives way to it. A button still shown stays.
    if (index == futart::kFakeButton && m_slots[index] && m_slots[index]->picFutart->isHidden())
        unloadAll();
    // An occupied slot is left as it is, so each slot holds at most one window.
    if (m_slots[index])
        return;
    auto* window = new frmFutart(m_game, *this, static_cast<qint16>(index));
    m_slots[index] = window;
    window->show();
}

void FutartWindows::boxClosed()
{
    // Boxes can nest; deferred closes run only when the count returns to zero.
    if (--m_boxesOpen > 0)
        return;
    // The list is emptied before closing, because each close runs closeEvent, which calls
    // unloadAll and can queue again. Windows deleted meanwhile are skipped.
    const QList<QPointer<frmFutart>> pending = std::exchange(m_pendingCloses, {});
    for (const QPointer<frmFutart>& window : pending)
        if (window)
            window->close();
}

void FutartWindows::closeWhenBoxesAreAnswered(frmFutart* window)
{
    // A window asked to close twice is queued once.
    if (!m_pendingCloses.contains(window))
        m_pendingCloses.append(window);
}

void FutartWindows::unloadAll()
{
    // Each slot is emptied before its window closes, so the unloadAll that runs from that window's
    // closeEvent finds both slots empty and does nothing more.
    for (int index : { futart::kRunner, futart::kFakeButton }) {
        const QPointer<frmFutart> window = m_slots[index];
        m_slots[index] = nullptr;
        if (window && !window->isClosing())
            window->close();
    }
}

QSize FutartWindows::screenSizeTwips()
{
    // The pixel screen size is scaled by kTwipsPerPixel to give the units the runner's rules use.
    return screenGeometry().size() * kTwipsPerPixel;
}

} // namespace rivod
