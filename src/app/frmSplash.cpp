/*
 * Builds the about window: a frameless, translucent, always-on-top card painted by paintEvent,
 * with a frame of labels and two pictures at fixed positions. A single-shot timer closes it after
 * the scaled splash::kCloseAfterMs. An event filter on every child handles the mouse: a
 * double-click on the frame, or a left release over any other child, closes the window. A release
 * over the help picture first runs splash::Image1_Click, and m_boxOpen makes closeEvent refuse
 * closes while it runs. Any key press also closes the window.
 */
#include "app/frmSplash.h"

#include "app/about_window.h"
#include "core/game.h"
#include "ui/picture_file.h"
#include "ui/timer_speed.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace rivod {

namespace {

// Fixed size. paintEvent fills all of it, and buildControls insets Frame1 by 10 pixels on every
// side, giving a 400 by 232 frame.
const QSize kWindowSize(420, 252);
const QColor kInk(0x1f, 0x3b, 0x73);
const QColor kSoftInk(0x4a, 0x5d, 0x82);
const QColor kSea(0x8f, 0xc8, 0xf0);

// Sets the object name and hands back the same pointer with its own type, so a widget is created
// and named in one expression.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* textLabel(
    QWidget* parent, const char* name, const QString& text, int pixelSize, bool bold, const QColor& color)
{
    auto* label = named(new QLabel(text, parent), name);
    QFont font = label->font();
    // A pixel size rather than a point size, so the text is sized in the same units as the fixed
    // label geometries.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    // The colour is set through the palette; Frame1's style sheet uses an id selector and does not
    // reach the labels.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QPixmap picture(const Game& game, const char* file)
{
    return readPixmapFile(game.imageDir() + QLatin1Char('/') + QString::fromLatin1(file));
}

} // namespace

frmSplash::frmSplash(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_game(game)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("ミルポコ"));
    // Deleted once a close is accepted; closeEvent is where a close can still be refused.
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets the corners outside the rounded card show what lies behind the window.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWindowSize);
    // The window must take focus for keyPressEvent to close it; showEvent then activates and
    // focuses it.
    setFocusPolicy(Qt::StrongFocus);
    buildControls();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Fires once. A close refused while the help box is open is not retried by the timer; the
    // click closes the window instead.
    Timer1->setSingleShot(true);
    Timer1->setInterval(scaledInterval(splash::kCloseAfterMs));
    connect(Timer1, &QTimer::timeout, this, &QWidget::close);
    Timer1->start();
}

void frmSplash::buildControls()
{
    Frame1 = named(new QFrame(this), "Frame1");
    Frame1->setGeometry(10, 10, kWindowSize.width() - 20, kWindowSize.height() - 20);
    // The #Frame1 selector confines the background, border and rounding to the frame itself.
    Frame1->setStyleSheet(
        QStringLiteral("#Frame1 { background: rgba(255, 255, 255, 200); border: 1px solid #9cc3e6;"
                       " border-radius: 12px; }"));

    imgLogo = named(new QLabel(Frame1), "imgLogo");
    imgLogo->setGeometry(18, 22, 96, 96);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setPixmap(picture(m_game, "logo.png"));

    lblProductName = textLabel(Frame1, "lblProductName", QStringLiteral("ミルポコ"), 34, true, kInk);
    lblProductName->setGeometry(134, 26, 250, 46);

    // Replaced with the build's version as the window loads.
    lblVersion = textLabel(Frame1, "lblVersion", QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), 15, false, kSoftInk);
    lblVersion->setGeometry(138, 74, 200, 22);
    // The placeholder text is replaced at once by splash::versionText.
    lblVersion->setText(splash::versionText());

    lblCompanyProduct
        = textLabel(Frame1, "lblCompanyProduct", QStringLiteral("rivod プロジェクト"), 14, true, kInk);
    lblCompanyProduct->setGeometry(138, 100, 240, 22);

    auto* line = new QFrame(Frame1);
    // A one-pixel rule across the frame, 18 pixels in from each side.
    line->setGeometry(18, 134, Frame1->width() - 36, 1);
    line->setStyleSheet(QStringLiteral("background: #b9d6ef;"));

    lblLicenseTo = textLabel(Frame1, "lblLicenseTo",
        QStringLiteral("ぴこにゃんと遊んでくれて、ありがとう！\n"
                       "絵もことばも、rivod のなかまの手づくりです。"),
        12, false, kSoftInk);
    lblLicenseTo->setGeometry(18, 146, 300, 56);
    lblLicenseTo->setWordWrap(true);
    lblLicenseTo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Image1 = named(new QLabel(Frame1), "Image1");
    // Anchored 14 from the right and 12 from the bottom of the frame: with a 400 by 232 frame the
    // picture sits at x 322, y 156.
    Image1->setGeometry(Frame1->width() - 64 - 14, Frame1->height() - 64 - 12, 64, 64);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(picture(m_game, "help.png"));
    Image1->setCursor(Qt::PointingHandCursor);

    // Filtering every child routes all their mouse events through eventFilter, whatever the child
    // would do with them.
    for (QWidget* w : std::initializer_list<QWidget*> {
             Frame1, imgLogo, lblProductName, lblVersion, lblCompanyProduct, lblLicenseTo, Image1 })
        w->installEventFilter(this);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // On the frame itself only a double-click closes; its single clicks go on to the default
    // handling.
    if (watched == Frame1) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            close();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // Only a left release that ends inside the widget counts, so pressing and dragging off
        // does nothing.
        if (mouse->button() != Qt::LeftButton || !widget->rect().contains(mouse->position().toPoint()))
            return QWidget::eventFilter(watched, event);
        if (watched == Image1) {
            // If the window is destroyed while the modal box is up, no member is touched
            // afterwards.
            const QPointer<frmSplash> self(this);
            m_boxOpen = true;
            splash::Image1_Click(m_game);
            if (!self)
                return true;
            // Cleared before close so closeEvent accepts it.
            m_boxOpen = false;
        }
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::keyPressEvent(QKeyEvent*)
{
    // Any key closes the window, whichever key it is.
    close();
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Brings the window forward and gives it focus so key presses reach it.
    activateWindow();
    setFocus();
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    // The help box is still open; the close is refused and the window stays.
    if (m_boxOpen) {
        event->ignore();
        return;
    }
    // No longer above the other windows once it is on its way out.
    Timer1->stop();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    event->accept();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // A soft sea-blue card with rounded corners; the frame sits on it.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Half-pixel inset keeps the antialiased outline inside the widget.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    QLinearGradient sea(0, 0, 0, height());
    sea.setColorAt(0, QColor(0xe8, 0xf5, 0xff));
    sea.setColorAt(1, kSea);
    p.fillPath(card, sea);
    p.setPen(QPen(QColor(0x5f, 0x9c, 0xd4), 1.2));
    p.drawPath(card);
    // A few bubbles rising beside the help picture.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(QColor(255, 255, 255, 70));
    // Placed from the right and bottom edges: on the 420 by 252 window the largest bubble is
    // centred at 308, 214.
    p.drawEllipse(QPointF(width() - 112, height() - 38), 6, 6);
    p.drawEllipse(QPointF(width() - 124, height() - 58), 4, 4);
    p.drawEllipse(QPointF(width() - 116, height() - 74), 2.5, 2.5);
}

} // namespace rivod
