/*
 * Shows a battle between the player's pet and a friend's pet, while the rules in battleform work
 * on m_form. The window only mirrors that state: applyState copies names, bars, log lines and the
 * timer flags into the widgets, so the rules start and stop the timers by setting flags.
 * startWithoutWaiting runs battleform::Battle_INI and then paints. Battle_INI does the same and
 * then blocks in exec. Each Timer1 tick runs one step of the rules, and the dialog is accepted
 * when a step reports the end. pause runs a nested event loop, and stopForClosing ends it, so a
 * closed window makes the running rules stop.
 */
#include "friends/frmBattle.h"

#include "core/game.h"
#include "ui/named_control.h"
#include "ui/picture_box.h"
#include "ui/timer_speed.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace rivod {

namespace {

// The same width is handed to m_form.barFullWidth, so the rules compute fill widths in these
// pixels.
constexpr int kBarWidth = 150;
constexpr int kBarHeight = 10;
constexpr int kPictureWidth = 169;
constexpr int kPictureHeight = 137;
constexpr int kFaceTimerMs = 1000;

// A red bar with its blue fill laid over it from the left, as tall as the red one.
QFrame* redBar(QWidget* parent, const QString& redName, const QString& blueName, const QColor& fill, QFrame** blue)
{
    // The blue frame is a child of the red one, so its geometry is relative to the red bar. It
    // starts at width 0, and only showBar widens it.
    auto* red = named(new QFrame(parent), redName);
    red->setFixedSize(kBarWidth, kBarHeight);
    red->setStyleSheet(QStringLiteral("QFrame#%1 { background: #d83c3c; border: 1px solid #7a1c1c; }").arg(redName));
    *blue = named(new QFrame(red), blueName);
    (*blue)->setGeometry(0, 0, 0, kBarHeight);
    (*blue)->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: none; }").arg(blueName, fill.name()));
    return red;
}

void showBar(QFrame* blue, QLabel* label, const BattleBar& bar)
{
    // Only the width changes; the fill stays as tall as the red bar.
    blue->setGeometry(0, 0, bar.width, kBarHeight);
    label->setText(bar.label);
}

} // namespace

frmBattle::frmBattle(Game& game, QWidget* parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmBattle"));
    setWindowTitle(QStringLiteral("熱い戦いなのだ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_form.barFullWidth = kBarWidth;

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    root->setSpacing(8);

    auto* arena = named(new QFrame(this), QStringLiteral("arena"));
    arena->setStyleSheet(QStringLiteral(
        "QFrame#arena { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dff1ff, stop:1 #9fd0f0);"
        " border: 1px solid #6a9cc0; border-radius: 6px; }"));
    auto* sides = new QHBoxLayout(arena);
    sides->setContentsMargins(10, 8, 10, 10);
    // buildSide(true) stores the player's widgets and buildSide(false) the friend's. Both calls
    // must come before the PicIMG pointers are copied below and before applyState reads the bars.
    sides->addWidget(buildSide(true));
    auto* versus = named(new QLabel(QStringLiteral("VS"), arena), QStringLiteral("versusLabel"));
    QFont big = versus->font();
    big.setPixelSize(26);
    big.setBold(true);
    big.setItalic(true);
    versus->setFont(big);
    versus->setStyleSheet(QStringLiteral("color: #c03030; background: transparent;"));
    versus->setAlignment(Qt::AlignCenter);
    sides->addWidget(versus);
    sides->addWidget(buildSide(false));
    root->addWidget(arena);

    // The four face boxes stay hidden; m_targets hands them to mdlGraphic, which draws through
    // these pointers.
    for (int i = 0; i < 4; ++i) {
        ImgKao[i] = named(new PictureBox(this), QStringLiteral("ImgKao_%1").arg(i));
        ImgKao[i]->hide();
        m_targets.ImgKao[i] = ImgKao[i];
    }
    // PicIMG was filled by the two buildSide calls above, so this line depends on coming after
    // them.
    m_targets.PicIMG = {PicIMG[0], PicIMG[1]};

    List1 = named(new QListWidget(this), QStringLiteral("List1"));
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setSelectionMode(QAbstractItemView::NoSelection);
    // Four text rows plus 14 pixels, so about four log lines show at once.
    List1->setFixedHeight(List1->fontMetrics().height() * 4 + 14);
    List1->setStyleSheet(QStringLiteral("QListWidget { background: #fffdf2; }"));
    root->addWidget(List1);

    Combo1 = named(new QComboBox(this), QStringLiteral("Combo1"));
    Combo1->addItems(battleform::speedItems());
    Command1 = named(new QPushButton(QStringLiteral("にげる"), this), QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setMinimumWidth(100);
    Command1->setVisible(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Combo1);
    bottom->addStretch();
    bottom->addWidget(Command1);
    root->addLayout(bottom);

    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    // applyState later compares against the same scaled value, so a new Timer1Interval from the
    // rules reaches this timer there.
    Timer1->setInterval(scaledInterval(m_form.Timer1Interval));
    connect(Timer1, &QTimer::timeout, this, &frmBattle::Timer1_Timer);
    KaoImg_Timer = named(new QTimer(this), QStringLiteral("KaoImg_Timer"));
    KaoImg_Timer->setInterval(scaledInterval(kFaceTimerMs));
    connect(KaoImg_Timer, &QTimer::timeout, this, &frmBattle::KaoImg_Timer_Timer);
    connect(Command1, &QPushButton::clicked, this, &frmBattle::Command1_Click);
    // The chosen speed text is mirrored into m_form, where the rules read it.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString& text) { m_form.Combo1Text = text; });
    // The size is fixed from the finished layout, after every widget has been added.
    setFixedSize(sizeHint());
}

frmBattle::~frmBattle()
{
    // Destroying the window mid-battle still takes the closing path: the rules are told, and any
    // pause loop is quit.
    stopForClosing();
}

QWidget* frmBattle::buildSide(bool own)
{
    auto* side = new QWidget(this);
    side->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* grid = new QGridLayout(side);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    auto* name = named(new QLabel(side), own ? QStringLiteral("u_p_name") : QStringLiteral("f_P_name"));
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPixelSize(15);
    name->setFont(bold);
    auto* picture = named(new PictureBox(side), QStringLiteral("PicIMG_%1").arg(own ? 0 : 1));
    picture->setFixedSize(kPictureWidth, kPictureHeight);

    QFrame* hpBlue = nullptr;
    QFrame* mpBlue = nullptr;
    const QString prefix = own ? QString() : QStringLiteral("f");
    QFrame* hpRed = redBar(side, prefix + QStringLiteral("HPred"), prefix + QStringLiteral("HPblu"), QColor(0x2f, 0x6f, 0xe0), &hpBlue);
    QFrame* mpRed = redBar(side, prefix + QStringLiteral("MPred"), prefix + QStringLiteral("MPblu"), QColor(0x2a, 0xb0, 0xc8), &mpBlue);
    auto* hpValue = named(new QLabel(side), own ? QStringLiteral("petHP") : QStringLiteral("fpetHP"));
    auto* mpValue = named(new QLabel(side), own ? QStringLiteral("petMP") : QStringLiteral("fpetMP"));
    for (QLabel* value : {hpValue, mpValue}) {
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* hpCaption = named(new QLabel(QStringLiteral("ＨＰ"), side), prefix + QStringLiteral("hpCaption"));
    auto* mpCaption = named(new QLabel(QStringLiteral("ＭＰ"), side), prefix + QStringLiteral("mpCaption"));

    grid->addWidget(name, 0, 0, 1, 3);
    grid->addWidget(picture, 1, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(hpCaption, 2, 0);
    grid->addWidget(hpRed, 2, 1);
    grid->addWidget(hpValue, 2, 2);
    grid->addWidget(mpCaption, 3, 0);
    grid->addWidget(mpRed, 3, 1);
    grid->addWidget(mpValue, 3, 2);

    if (own) {
        u_p_name = name;
        PicIMG[0] = picture;
        HPred = hpRed;
        HPblu = hpBlue;
        MPred = mpRed;
        MPblu = mpBlue;
        petHP = hpValue;
        petMP = mpValue;
    } else {
        f_P_name = name;
        PicIMG[1] = picture;
        fHPred = hpRed;
        fHPblu = hpBlue;
        fMPred = mpRed;
        fMPblu = mpBlue;
        fpetHP = hpValue;
        fpetMP = mpValue;
    }
    return side;
}

bool frmBattle::startWithoutWaiting(const BattleSetup& setup)
{
    // The speed combo goes back to its first item before each battle; a changed index also updates
    // Combo1Text through the connection above.
    Combo1->setCurrentIndex(0);
    // On failure m_started stays false, so a later close does not report a battle closed midway.
    if (!battleform::Battle_INI(m_game, m_form, setup, *this))
        return false;
    m_started = true;
    applyState();
    return true;
}

bool frmBattle::Battle_INI(const BattleSetup& setup)
{
    if (!startWithoutWaiting(setup))
        return false;
    // exec blocks until done or reject. The result is true however the dialog ended; a battle
    // closed midway was already reported by stopForClosing.
    exec();
    return true;
}

void frmBattle::Timer1_Timer()
{
    // m_ended is set before stopForClosing, so a battle that finished is not also reported as
    // closed midway.
    if (battleform::Timer1_Timer(m_game, m_form, *this)) {
        m_ended = true;
        stopForClosing();
        done(QDialog::Accepted);
        return;
    }
    applyState();
}

void frmBattle::KaoImg_Timer_Timer()
{
    // Each face tick passes 0; the picture that shows is chosen inside ShowBattleImages with
    // m_toggles.
    friendPicture(0);
}

void frmBattle::Command1_Click()
{
    battleform::Command1_Click(m_game, m_form);
}

void frmBattle::ownPicture(qint16 number)
{
    mdlGraphic::ShowBattlePetImage(m_game, number, m_targets);
    // The new face at once rather than at the next animation tick.
    if (!ImgKao[0]->pixmap().isNull())
        PicIMG[0]->setPixmap(ImgKao[0]->pixmap());
}

void frmBattle::friendPicture(qint16 number)
{
    Int16 shown = number;
    mdlGraphic::ShowBattleImages(m_game, shown, m_form.friendKindCode, m_targets, m_toggles);
}

// The rules call this to repaint after changing m_form outside a timer tick.
void frmBattle::changed()
{
    applyState();
}

// Returns false if the window is closing before or during the wait. For example, closing during a
// 500 ms pause quits the loop early and returns false, so the rules can stop.
bool frmBattle::pause(int ms)
{
    if (m_form.closing)
        return false;
    QEventLoop loop;
    QTimer::singleShot(scaledInterval(ms), &loop, &QEventLoop::quit);
    // The pointer lets stopForClosing quit this loop; it is cleared before pause returns, because
    // the loop lives on this stack frame.
    m_pauseLoop = &loop;
    loop.exec();
    m_pauseLoop = nullptr;
    return !m_form.closing;
}

void frmBattle::applyState()
{
    u_p_name->setText(m_form.u_p_name);
    f_P_name->setText(m_form.f_P_name);
    showBar(HPblu, petHP, m_form.ownHP);
    showBar(MPblu, petMP, m_form.ownMP);
    showBar(fHPblu, fpetHP, m_form.friendHP);
    showBar(fMPblu, fpetMP, m_form.friendMP);
    // The list is rebuilt only when the line count or the last line differs. Appending a line
    // changes the count, so every new log line causes a rebuild.
    if (List1->count() != m_form.List1.size() ||
        (List1->count() > 0 && List1->item(List1->count() - 1)->text() != m_form.List1.last())) {
        List1->clear();
        List1->addItems(m_form.List1);
    }
    Command1->setVisible(m_form.Command1Visible);
    // The interval is set only when it changed, so an unchanged interval leaves a running timer
    // alone.
    const int interval = scaledInterval(m_form.Timer1Interval);
    if (Timer1->interval() != interval)
        Timer1->setInterval(interval);
    // Each timer follows its flag in m_form; starting or stopping happens only when the widget's
    // state differs from the flag.
    if (m_form.Timer1 && !Timer1->isActive())
        Timer1->start();
    else if (!m_form.Timer1 && Timer1->isActive())
        Timer1->stop();
    if (m_form.KaoImg_Timer && !KaoImg_Timer->isActive())
        KaoImg_Timer->start();
    else if (!m_form.KaoImg_Timer && KaoImg_Timer->isActive())
        KaoImg_Timer->stop();
}

void frmBattle::stopForClosing()
{
    // Only a battle that started and did not reach its end is reported.
    if (m_started && !m_ended)
        battleform::closedMidBattle(m_game, m_form);
    // closing is set before the loop is quit, so a pause that wakes up here returns false.
    m_form.closing = true;
    m_form.Timer1 = false;
    m_form.KaoImg_Timer = false;
    Timer1->stop();
    KaoImg_Timer->stop();
    if (m_pauseLoop)
        m_pauseLoop->quit();
}

// Escape and the rules' own cancel come through reject; they take the same closing path.
void frmBattle::reject()
{
    stopForClosing();
    QDialog::reject();
}

// The window's close button takes the same closing path before the dialog closes.
void frmBattle::closeEvent(QCloseEvent* event)
{
    stopForClosing();
    QDialog::closeEvent(event);
}

} // namespace rivod
