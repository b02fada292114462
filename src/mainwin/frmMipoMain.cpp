/*
 * Builds the pet's window from fixed twip and pixel positions, turns its clicks, menu choices and
 * timer ticks into calls to the mainform rules, and draws the MainFormState those rules leave in
 * the game. The flow runs one way: a handler calls a rule, the rule changes game.mainForm or
 * game.rec, and applyState (or applyPosition during the swim) copies that state back into the
 * widgets, timers and window geometry. The window writes back into the state only what the owner
 * does to it directly: moving it, and minimising or maximising it. Pokes are counted so that each
 * one is settled, even when the window closes first.
 */
#include "mainwin/frmMipoMain.h"

#include "core/game.h"
#include "core/activity_menu.h"
#include "mainwin/main_form_commands.h"
#include "mainwin/main_form_logic.h"
#include "ui/picture_box.h"
#include "ui/picture_file.h"
#include "ui/timer_speed.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QTimer>

#include <utility>

namespace rivod {

namespace {
constexpr int kSwimTickMs = 16;

// Converts twips to pixels. Layout constants and the state's geometry are in twips, while several
// controls below are placed in plain pixels, so read each geometry in the unit its call uses.
constexpr int px(int twips)
{
    return twipsToPixels(twips);
}

// Light blue &HFFC0C0 and dark blue &H800000 of the window's design, written as RGB.
const QColor kLightBlue(0xC0, 0xC0, 0xFF);
const QColor kDarkBlue(0x00, 0x00, 0x80);

// Gives a widget its object name and returns the same pointer, so a control is created, named and
// stored in one expression.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The pointer pictures and the pixel of each that does the pointing.
struct PointerPicture
{
    const char* file;
    QPoint hotSpot;
};
// The order matches imgIcon's, so mainform's pointer constants index both arrays.
const PointerPicture kPointers[3] = {
    {"cursor_0.png", {7, 6}},   // a poking finger: its tip
    {"cursor_1.png", {15, 17}}, // a startled splash: its middle
    {"cursor_2.png", {15, 18}}, // an open hand: its palm
};
} // namespace

// Controls are built before the pointers: loadPointers sets the resting pointer on Picture1, which
// buildControls creates.
frmMipoMain::frmMipoMain(Game& game, QWidget* parent) : QWidget(parent, Qt::Window), m_game(game)
{
    setObjectName(QStringLiteral("frmMipoMain"));
    setWindowTitle(QStringLiteral("ミルポコ"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildControls();
    buildMenu();
    loadPointers();

    // The four timers are created stopped; applyTimers starts and stops them from the state's
    // flags. Each period goes through scaledInterval, as the poke's single shot does, so all of
    // the window's timings scale together.
    CountTime = new QTimer(this);
    CountTime->setInterval(scaledInterval(3000));
    connect(CountTime, &QTimer::timeout, this, [this] { mainform::CountTime_Timer(m_game); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(scaledInterval(1000));
    connect(Timer1, &QTimer::timeout, this, [this] { mainform::Timer1_Timer(m_game); });
    TimeTimer = new QTimer(this);
    TimeTimer->setInterval(scaledInterval(250));
    // On each tick, TimeTimer's rule receives the game clock's time of day as text, such as
    // "09:05:03".
    connect(TimeTimer, &QTimer::timeout, this, [this] { mainform::TimeTimer_Timer(m_game, currentTimeOfDay()); });
    move_timer = new QTimer(this);
    // The swim's 5 ms step ticks as a desktop timer really ticks for it, about 64 times a second:
    // smooth to the eye, and the pet takes a few seconds to cross the screen instead of one.
    move_timer->setInterval(scaledInterval(kSwimTickMs));
    // Qt's default coarse timer may let a period drift by a few percent, so the short swim period
    // asks for precise ticks instead.
    move_timer->setTimerType(Qt::PreciseTimer);
    connect(move_timer, &QTimer::timeout, this, [this] { mainform::move_timer_Timer(m_game); });
    CountTime->setObjectName(QStringLiteral("CountTime"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    TimeTimer->setObjectName(QStringLiteral("TimeTimer"));
    move_timer->setObjectName(QStringLiteral("move_timer"));
}

void frmMipoMain::buildControls()
{
    QFont small = font();
    small.setPixelSize(11);

    // Frame1 fills the whole window, which takes its size at the end, and carries the light blue
    // background. Frame2 sits in its top-left corner and holds the picture, the clock and the
    // lower message label.
    Frame1 = named(new QFrame(this), "Frame1");
    Frame1->setGeometry(0, 0, px(mainlayout::kFrame1Width), px(mainlayout::kFrame1Height));
    Frame1->setAutoFillBackground(true);
    QPalette blue = Frame1->palette();
    blue.setColor(QPalette::Window, kLightBlue);
    Frame1->setPalette(blue);

    Frame2 = named(new QFrame(Frame1), "Frame2");
    Frame2->setGeometry(0, 0, px(mainlayout::kFrame2Width), px(mainlayout::kFrame2Height));
    Frame2->setAutoFillBackground(true);

    TextWindow2 = named(new QLabel(Frame2), "TextWindow2");
    TextWindow2->setGeometry(px(150), px(1575), px(2475), px(555));
    TextWindow2->setWordWrap(true);
    TextWindow2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextWindow2->setFont(small);

    Label2 = named(new QLabel(QStringLiteral("00:00:00"), Frame2), "Label2");
    Label2->setGeometry(px(120), px(180), px(2535), px(495));
    Label2->setAlignment(Qt::AlignCenter);
    QFont clockFont = font();
    clockFont.setPixelSize(26);
    clockFont.setBold(true);
    Label2->setFont(clockFont);
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    Label2->hide();

    // Picture1 is the parent of TextWindow, so the in-picture message label disappears with the
    // picture when the clock takes its place.
    Picture1 = named(new PictureBox(Frame2), "Picture1");
    Picture1->setGeometry(px(120), px(60), px(2535), px(2055));

    TextWindow = named(new QLabel(Picture1), "TextWindow");
    TextWindow->setGeometry(0, px(1440), px(2535), px(630));
    TextWindow->setWordWrap(true);
    TextWindow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextWindow->setContentsMargins(3, 1, 3, 1);
    TextWindow->setFont(small);

    for (QLabel* l : {TextWindow, TextWindow2})
        l->setToolTip(QStringLiteral("rivodからのメッセージです"));

    // The name and the condition, to the right of the picture.
    fldPETname = named(new QLabel(Frame1), "fldPETname");
    // From here on, the name, the condition, the bars and the buttons use plain pixel positions,
    // not twips.
    fldPETname->setGeometry(192, 4, 180, 22);
    QFont nameFont = font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    fldPETname->setFont(nameFont);
    Label1 = named(new QLabel(QStringLiteral("体調"), Frame1), "Label1");
    Label1->setGeometry(192, 27, 30, 18);
    fldCondition = named(new QLabel(Frame1), "fldCondition");
    fldCondition->setGeometry(224, 27, 150, 18);
    fldCondition->setToolTip(QStringLiteral("ペットの現在の体調です。"));
    // Names and messages come from the save file and the owner: shown as they are, never as markup.
    for (QLabel* l : {TextWindow, TextWindow2, fldPETname, fldCondition})
        l->setTextFormat(Qt::PlainText);

    Frame3 = named(new QGroupBox(QStringLiteral("行動メニュー"), Frame1), "Frame3");
    Frame3->setGeometry(px(2880), px(720), px(2535), px(1095));
    Frame3->setToolTip(QStringLiteral("行動パターンを選択してください。ペットの成長に影響します。"));
    // Radio buttons in one group box exclude each other. They sit in two columns 82 pixels wide
    // and rows 17 high: entry 3 lands at x = 6 + 82 = 88, y = 18 + 17 = 35.
    for (int i = 0; i < kActivityMenuEntries; ++i) {
        const ActivityMenuEntry& entry = activityMenuEntry(i);
        auto* option = new QRadioButton(QString::fromUtf8(entry.caption), Frame3);
        option->setObjectName(QStringLiteral("fldMENU_%1").arg(i));
        option->setToolTip(QString::fromUtf8(entry.tooltip));
        option->setGeometry(6 + (i % 2) * 82, 18 + (i / 2) * 17, 82, 17);
        option->setFont(small);
        // Only a click by the owner emits clicked, so the setChecked in applyState does not call
        // this rule back.
        connect(option, &QRadioButton::clicked, this, [this, i] { mainform::fldMENU_Click(m_game, i); });
        fldMENU[i] = option;
    }

    // Bars under the picture: caption, red background, blue fill, number.
    auto makeBar = [&](int row, const char* caption, const char* labelName, PictureBox*& red, const char* redName,
                       PictureBox*& blu, const char* bluName, QLabel*& number, const char* numberName) {
        // Rows are 17 pixels apart: row 2 (幸せ度) sits at y 185, with its bars at 188. The blue fill
        // starts at width 0 over the full-width red background, and applyState sets its width from
        // the state.
        const int y = 151 + row * 17;
        auto* label = named(new QLabel(QString::fromUtf8(caption), Frame1), labelName);
        label->setGeometry(6, y, 46, 16);
        label->setFont(small);
        red = named(new PictureBox(Frame1), redName);
        red->setGeometry(52, y + 3, px(mainlayout::kBarWidth), 10);
        red->setStretch(true);
        red->setPictureFile(m_game.imageDir() + QStringLiteral("/bar_red.bmp"));
        blu = named(new PictureBox(Frame1), bluName);
        blu->setGeometry(52, y + 3, 0, 10);
        blu->setStretch(true);
        blu->setPictureFile(m_game.imageDir() + QStringLiteral("/bar_blue.bmp"));
        number = named(new QLabel(Frame1), numberName);
        number->setGeometry(156, y, 28, 16);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setFont(small);
        return label;
    };
    Label3 = makeBar(0, "HP", "Label3", HPred, "HPred", HPblu, "HPblu", petHP, "petHP");
    Label4 = makeBar(1, "満腹度", "Label4", HARAred, "HARAred", HARAblu, "HARAblu", petHARA, "petHARA");
    Label5 = makeBar(2, "幸せ度", "Label5", HAPPYred, "HAPPYred", HAPPYblu, "HAPPYblu", petHAPPY, "petHAPPY");

    auto button = [&](const char* caption, const char* name, QRect geometry, const char* tooltip = nullptr) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), Frame1), name);
        b->setGeometry(geometry);
        b->setFont(small);
        if (tooltip)
            b->setToolTip(QString::fromUtf8(tooltip));
        return b;
    };
    Command6 = button("なにか盛る", "Command6", {192, 126, 86, 23}, "ペットに餌や薬、毒などを盛ることができます。");
    Command11 = button("時計表示", "Command11", {282, 126, 89, 23}, "時計などを表示します。");
    Command8 = button("詳細ステータスを見る", "Command8", {192, 152, 179, 23});
    Command5 = button("終了", "Command5", {312, 178, 59, 23}, "ゲームを終了します。");
    fldFrontBack = named(new QCheckBox(QStringLiteral("常に手前に表示"), Frame1), "fldFrontBack");
    fldFrontBack->setGeometry(192, 180, 118, 20);
    fldFrontBack->setFont(small);
    fldFrontBack->setToolTip(QStringLiteral("ペットのウインドウを常に手前に表示させます。"));
    btnKOTOBA = button("言葉を教えてあげる。", "btnKOTOBA", {192, 204, 118, 22});
    btnFLY = button("泳げ！！", "btnFLY", {312, 204, 59, 22});
    const char* powerCaptions[4] = {"ログオフ", "再起動", "シャットダウン", "強制終了"};
    for (int i = 0; i < 4; ++i) {
        // Two rows of two under the bars, apart from each other and from the window's edge.
        btnWINDOWN[i] = button(powerCaptions[i], "btnWINDOWN", {6 + (i % 2) * 90, 205 + (i / 2) * 21, 88, 19});
        // The shared name given to button() is replaced at once with one per index, btnWINDOWN_0
        // to btnWINDOWN_3.
        btnWINDOWN[i]->setObjectName(QStringLiteral("btnWINDOWN_%1").arg(i));
    }

    // The end button goes through unload and close, so it runs the same closeEvent as any other
    // close.
    connect(Command5, &QPushButton::clicked, this, &frmMipoMain::unload);
    connect(Command6, &QPushButton::clicked, this, [this] { mainform::Command6_Click(m_game); });
    connect(Command8, &QPushButton::clicked, this, [this] { mainform::Command8_Click(m_game); });
    connect(Command11, &QPushButton::clicked, this, &frmMipoMain::toggleClock);
    connect(fldFrontBack, &QCheckBox::clicked, this, [this](bool on) { mainform::fldFrontBack_Click(m_game, on); });
    connect(btnKOTOBA, &QPushButton::clicked, this, [this] { mainform::btnKOTOBA_Click(m_game); });
    connect(btnFLY, &QPushButton::clicked, this, [this] { mainform::btnFLY_Click(m_game); });
    for (int i = 0; i < 4; ++i)
        connect(btnWINDOWN[i], &QPushButton::clicked, this, [this, i] { mainform::btnWINDOWN_Click(m_game, i); });

    // Mouse events of these six widgets come to eventFilter, which handles double-clicks, the poke
    // and the right-click menu for all of them.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Picture1, Label2, TextWindow, TextWindow2})
        w->installEventFilter(this);

    // The window takes Frame1's size; applyGeometry may later fix a different size taken from the
    // state.
    setFixedSize(Frame1->size());
}

void frmMipoMain::buildMenu()
{
    mnuMENU = named(new QMenu(QStringLiteral("右クリックメニュー"), this), "mnuMENU");
    const char* captions[10] = {"メニュー表示切り替え", "時計切り替え", "ステータス表示", "-", "手前表示切り替え",
                                "メッセージボックス", "-", "ミルズーについて", "あ～れ～助けてぇ～", "終了"};
    for (int i = 0; i < 10; ++i) {
        // Separators still use up an index, so the index passed to onMenuEntry is the caption's
        // place in this list, 0 to 9, which is what mnuMENUs_Click switches on; entries 3 and 6
        // never call it.
        if (QByteArray(captions[i]) == "-") {
            mnuMENU->addSeparator()->setObjectName(QStringLiteral("mnuMENUs_%1").arg(i));
            continue;
        }
        QAction* action = mnuMENU->addAction(QString::fromUtf8(captions[i]), this, [this, i] { onMenuEntry(i); });
        action->setObjectName(QStringLiteral("mnuMENUs_%1").arg(i));
    }
}

void frmMipoMain::onMenuEntry(int index)
{
    mainform::mnuMENUs_Click(m_game, index, currentTimeOfDay());
}

void frmMipoMain::loadPointers()
{
    for (int i = 0; i < 3; ++i) {
        // A picture that cannot be read gives a null pixmap, and the pointer then falls back to
        // Qt's pointing hand.
        const QPixmap picture = readPixmapFile(m_game.imageDir() + QLatin1Char('/') + QString::fromLatin1(kPointers[i].file));
        imgIcon[i] = picture.isNull() ? QCursor(Qt::PointingHandCursor)
                                      : QCursor(picture, kPointers[i].hotSpot.x(), kPointers[i].hotSpot.y());
    }
    Picture1->setCursor(imgIcon[mainform::kPointerResting]);
}

void frmMipoMain::pokePet()
{
    // A negative result means the rule chose no pointer because its trap caught an error, so no
    // poke is counted.
    const int pointer = mainform::Picture1_Click(m_game);
    if (pointer < 0)
        return;
    Picture1->setCursor(imgIcon[pointer]);
    // The exclamation stays for a moment while the window keeps running; each poke ends on
    // its own, so every one of them costs its point of happiness.
    ++m_pendingPokes;
    QTimer::singleShot(scaledInterval(mainform::kPokeMs), this, &frmMipoMain::finishPoke);
}

void frmMipoMain::finishPoke()
{
    // Pokes settled by closeEvent leave their single shots pending. When those fire, the count is
    // already 0 and they return here without taking happiness again.
    if (m_pendingPokes <= 0)
        return;
    --m_pendingPokes;
    // Only the last pending poke restores the picture and the resting pointer. If a second poke
    // comes before the first ends, the first end takes one point of happiness and leaves the
    // exclamation showing; the second takes another and puts the pet's picture back.
    const bool last = m_pendingPokes == 0;
    mainform::finishPoke(m_game, last);
    if (last)
        Picture1->setCursor(imgIcon[mainform::kPointerResting]);
}

QString frmMipoMain::currentTimeOfDay() const
{
    // The game's clock, not the system's, gives the time, with 24-hour fields such as "21:07:45".
    return m_game.clock().now().time().toString(QStringLiteral("HH:mm:ss"));
}

void frmMipoMain::toggleClock()
{
    mainform::Command11_Click(m_game, currentTimeOfDay());
}

void frmMipoMain::setTopmost(bool on)
{
    // In Qt, changing the window flags hides a visible top-level widget. The flag is therefore
    // changed only when it differs, and the window is shown again if it was visible.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        show();
}

bool frmMipoMain::eventFilter(QObject* watched, QEvent* event)
{
    // Any press clears the double-click mark, so only the release that directly follows a
    // double-click is exempt from poking.
    if (event->type() == QEvent::MouseButtonPress)
        m_releaseEndsDblClick = false;
    // A double-click on any watched widget runs Window_Mode and is consumed. The mark is set only
    // for Picture1, whose next release would otherwise count as a poke.
    if (event->type() == QEvent::MouseButtonDblClick) {
        m_releaseEndsDblClick = watched == Picture1;
        mainform::Window_Mode(m_game);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == Picture1) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool endsDblClick = std::exchange(m_releaseEndsDblClick, false);
        // The poke fires on the left button's release, and only if the pointer is still over the
        // picture, so pressing and then dragging off the pet cancels it.
        if (mouse->button() == Qt::LeftButton && !endsDblClick && Picture1->rect().contains(mouse->position().toPoint())) {
            pokePet();
            return true;
        }
    }
    // A right press on the picture, the clock or a message label opens the menu at the pointer; on
    // the two frames, the press goes on to the widgets as usual.
    if (event->type() == QEvent::MouseButtonPress && watched != Frame1 && watched != Frame2) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            mnuMENU->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmMipoMain::applyState()
{
    const MainFormState& f = m_game.mainForm;
    // Geometry and timers are applied before the contents.
    applyGeometry();
    applyTimers();

    Picture1->setPictureFile(f.Picture1);
    fldPETname->setText(m_game.rec.PetName);
    fldCondition->setText(f.fldCondition);
    petHP->setText(f.petHP);
    petHARA->setText(f.petHARA);
    petHAPPY->setText(f.petHAPPY);
    // The blue fills are sized from twip values in the state; the red backgrounds keep their full
    // width behind them.
    HPblu->resize(px(f.hpBar), HPblu->height());
    HARAblu->resize(px(f.haraBar), HARAblu->height());
    HAPPYblu->resize(px(f.happyBar), HAPPYblu->height());

    // Both texts go through showMessageTexts, so a change in either label notifies listeners of
    // messageLine.
    showMessageTexts(f.TextWindow, f.TextWindow2);
    TextWindow->setVisible(f.textWindowVisible);
    TextWindow->setAutoFillBackground(f.textWindowOpaque);
    QPalette textPalette = TextWindow->palette();
    textPalette.setColor(QPalette::WindowText, f.textWindowBlack ? QColor(Qt::black) : kDarkBlue);
    textPalette.setColor(QPalette::Window, Qt::white);
    TextWindow->setPalette(textPalette);

    // The clock replaces the picture on a light blue frame.
    const bool clock = f.TimeTimer;
    Label2->setText(f.Label2);
    Label2->setVisible(clock);
    Picture1->setVisible(!clock);
    QPalette framePalette = Frame2->palette();
    framePalette.setColor(QPalette::Window, clock ? kLightBlue : QColor(Qt::white));
    Frame2->setPalette(framePalette);
    Command11->setText(clock ? QStringLiteral("顔表示") : QStringLiteral("時計表示"));

    // A selectedActivity outside 0 to kActivityMenuEntries - 1, such as -1, leaves the radio
    // buttons as they are; the isChecked test skips a setChecked that would change nothing.
    if (f.selectedActivity >= 0 && f.selectedActivity < kActivityMenuEntries && !fldMENU[f.selectedActivity]->isChecked())
        fldMENU[f.selectedActivity]->setChecked(true);
    // The box shows the owner's choice; the placement itself follows PRE_VIEW (setTopmost).
    if (fldFrontBack->isChecked() != f.topmost)
        fldFrontBack->setChecked(f.topmost);
    btnKOTOBA->setVisible(f.btnKOTOBAVisible);
    btnFLY->setVisible(f.btnFLYVisible);
    for (QPushButton* b : btnWINDOWN)
        b->setVisible(f.btnWINDOWNVisible);

    // applyState only ever hides the window here; it has no step that shows it.
    if (!f.visible && isVisible())
        hide();
}

void frmMipoMain::showMessageTexts(const QString& inPicture, const QString& belowPicture)
{
    // The two labels are one message line shown in two places; the newer text is the line.
    QString line = m_messageLine;
    // When both labels change in one call, TextWindow is checked second, so the in-picture text
    // becomes the line.
    if (TextWindow2->text() != belowPicture) {
        TextWindow2->setText(belowPicture);
        line = belowPicture;
    }
    if (TextWindow->text() != inPicture) {
        TextWindow->setText(inPicture);
        line = inPicture;
    }
    // The signal fires only on a real change: setting the same texts again emits nothing.
    if (line != m_messageLine) {
        m_messageLine = line;
        emit messageLineChanged(line);
    }
}

void frmMipoMain::applyWindowState()
{
    // The rules put the window back into its normal state (a swim, a saved position); they never
    // minimise it themselves.
    constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized;
    // Minimised or maximised states are cleared only while normalState is set. changeEvent clears
    // that flag when the owner minimises the window, so a later applyState does not undo that
    // choice.
    if (m_game.mainForm.normalState && (windowState() & kNotNormal))
        setWindowState(windowState() & ~kNotNormal);
}

void frmMipoMain::applyGeometry()
{
    const MainFormState& f = m_game.mainForm;
    applyWindowState();
    // While this flag is set, moveEvent does not write positions back into the state, so the
    // rules' own placement is not recorded as if the owner had moved the window.
    m_applyingGeometry = true;
    if (f.width > 0 && f.height > 0) {
        // The state's width and height include the frame and caption room, which are taken off
        // before converting to the client size.
        const QSize client(px(f.width - mainlayout::kBorderRoom), px(f.height - mainlayout::kCaptionRoom));
        if (client != size())
            setFixedSize(client);
    }
    const QPoint position(px(f.left), px(f.top));
    if (position != pos())
        move(position);
    m_applyingGeometry = false;
}

void frmMipoMain::applyPosition()
{
    applyWindowState();
    m_applyingGeometry = true;
    // Unlike applyGeometry, this moves without comparing positions and leaves the size and the
    // contents alone.
    move(px(m_game.mainForm.left), px(m_game.mainForm.top));
    m_applyingGeometry = false;
}

void frmMipoMain::applyTimers()
{
    const MainFormState& f = m_game.mainForm;
    // Starting only an idle timer and stopping only an active one keeps a running timer's
    // countdown, because start() on an active QTimer restarts it.
    auto run = [](QTimer* timer, bool on) {
        if (on && !timer->isActive())
            timer->start();
        else if (!on && timer->isActive())
            timer->stop();
    };
    run(CountTime, f.CountTime);
    run(Timer1, f.Timer1);
    run(TimeTimer, f.TimeTimer);
    run(move_timer, f.move_timer);
}

void frmMipoMain::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Only moves made while the window is shown and not being placed by applyGeometry or
    // applyPosition are stored, converted back to twips with kTwipsPerPixel.
    if (!m_applyingGeometry && isVisible()) {
        m_game.mainForm.left = pos().x() * kTwipsPerPixel;
        m_game.mainForm.top = pos().y() * kTwipsPerPixel;
    }
}

void frmMipoMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // normalState follows the window: false while it is minimised or maximised, true otherwise.
    if (event->type() == QEvent::WindowStateChange)
        m_game.mainForm.normalState = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    // ChangeSlidebar runs each time the window becomes the active one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        mainform::ChangeSlidebar(m_game);
}

void frmMipoMain::unload()
{
    close();
}

void frmMipoMain::closeEvent(QCloseEvent* event)
{
    // m_closing makes the settle-and-unload work run once, even if close is called again.
    if (!m_closing) {
        m_closing = true;
        // A poke still showing has already cost its happiness: settle it before the save.
        while (m_pendingPokes > 0)
            finishPoke();
        mainform::Form_QueryUnload(m_game);
        // Clearing the four timer flags and visible, then applying the timers, stops every tick,
        // so no timer rule runs after Form_QueryUnload.
        m_game.mainForm.CountTime = false;
        m_game.mainForm.Timer1 = false;
        m_game.mainForm.TimeTimer = false;
        m_game.mainForm.move_timer = false;
        m_game.mainForm.visible = false;
        applyTimers();
    }
    // Form_QueryUnload cannot cancel the close: the event is accepted in every case.
    event->accept();
}

QString frmMipoMain::imageFileShown() const
{
    // Returns the file Picture1 holds, even while the clock hides the picture.
    return Picture1->pictureFile();
}

} // namespace rivod
