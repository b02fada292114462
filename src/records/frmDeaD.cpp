/*
 * Shows the funeral screen. The constructor builds a full-size picture with four plain-text labels
 * and two timers, then calls Form_Load. Form_Load stops the main window's timers, sets the funeral
 * texts, measures the labels and starts Timer2. Each Timer2 tick advances m_roll and places the
 * labels from its tops, heights, grey levels and visibility. When the roll ends, Timer1 shows
 * "GAME  OVER" after a delay and sets m_closing, and its next tick closes the screen. closeEvent
 * asks deadform::Form_QueryUnload, and m_done lets a close that follows a granted one pass without
 * asking again.
 */
#include "records/frmDeaD.h"

#include "core/error_handler.h"
#include "core/game.h"
#include "records/funeral.h"
#include "ui/picture_box.h"
#include "ui/timer_speed.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace rivod {

namespace {
// These are in milliseconds and always pass through scaledInterval before use.
constexpr int kRollStepMs = 300;
constexpr int kGameOverDelayMs = 3000;
constexpr int kGameOverShownMs = 10000;
const QColor kGameOverColour(200, 80, 80);
} // namespace

frmDeaD::frmDeaD(Game& game, QWidget* parent)
    : QDialog(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("frmDeaD"));
    setWindowTitle(QStringLiteral("葬儀・・・ごしゅうしょうさま"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The size is designed in twips and converted to pixels.
    setFixedSize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));

    // The designed background when there is no ending picture: a night sky.
    setAutoFillBackground(true);
    QPalette night = palette();
    night.setColor(QPalette::Window, QColor(12, 14, 30));
    setPalette(night);

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, width(), height());
    Picture1->setStretch(true);
    // The event filter lets a click anywhere on the picture close the screen.
    Picture1->installEventFilter(this);

    QFont font = this->font();
    font.setPixelSize(18);
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(Picture1);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText); // names come from the save file
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(font);
        label->setAttribute(Qt::WA_TranslucentBackground);
        // Each label is filtered too, so that Label[0] can take the closing click once it shows
        // "GAME  OVER".
        label->installEventFilter(this);
        Label[i] = label;
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1, &QTimer::timeout, this, &frmDeaD::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmDeaD::Timer2_Timer);
    // Called from the constructor, so the roll is already running when the dialog is shown.
    Form_Load();
}

void frmDeaD::Form_Load()
{
    trap(m_game, "frmDead/Form_Load ", [&] {
        Timer1->stop();
        // The main window's clock and picture timer stop for good.
        m_game.mainForm.CountTime = false;
        m_game.mainForm.Timer1 = false;
        if (m_game.mainForm.loaded)
            m_game.windows().mainFormChanged();
        // Timer2 drives the roll; Timer1 stays stopped until the roll ends.
        Timer2->setInterval(scaledInterval(kRollStepMs));

        const QString ending = QDir(m_game.imageDir()).filePath(QStringLiteral("ending.bmp"));
        // Without ending.bmp, the night palette set in the constructor shows instead.
        if (QFileInfo(ending).isFile())
            Picture1->setPictureFile(ending);

        const FuneralTexts texts = funeralTexts(m_game.rec);
        const QString captions[4] = { texts.Label1, texts.Label2, texts.Label3, texts.Label4 };
        for (int i = 0; i < 4; ++i) {
            // The lines break as the design writes them, CR LF.
            Label[i]->setText(QString(captions[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            Label[i]->hide();
        }
        // Measured after the texts are set, because the wrapped height depends on the text.
        measureLabels();
        m_roll.pictureTop = 0;
        // The roll works over the whole form height in twips.
        m_roll.pictureHeight = kHeightTwips;
        m_roll.start();
        placeLabels();
        Timer2->start();
    });
}

void frmDeaD::measureLabels()
{
    for (int i = 0; i < 4; ++i) {
        const int height = Label[i]->heightForWidth(Picture1->width());
        // heightForWidth returns a value of 0 or below when a label has no height-for-width, so
        // the size hint is used instead. Pixels are converted to twips to match m_roll.
        m_roll.heights[i] = (height > 0 ? height : Label[i]->sizeHint().height()) * kTwipsPerPixel;
    }
}

void frmDeaD::placeLabels()
{
    for (int i = 0; i < 4; ++i) {
        QLabel* label = Label[i];
        label->setGeometry(
            0, twipsToPixels(m_roll.tops[i]), Picture1->width(), twipsToPixels(m_roll.heights[i]));
        // A grey level below 0 leaves the label's colour as it was.
        if (m_roll.grey[i] >= 0) {
            const int g = m_roll.grey[i];
            label->setStyleSheet(QStringLiteral("color: rgb(%1, %1, %1); background: transparent;").arg(g));
        }
        label->setVisible(m_roll.visible[i]);
    }
}

void frmDeaD::Timer2_Timer()
{
    trap(m_game, "frmDead/Timer2_Timer ", [&] {
        const bool rolling = m_roll.step();
        // Placement also runs on the step that ends the roll, so the final layout is shown.
        placeLabels();
        if (!rolling) {
            Timer2->stop();
            // The first Timer1 tick comes after the scaled 3-second delay.
            Timer1->setInterval(scaledInterval(kGameOverDelayMs));
            Timer1->start();
        }
    });
}

void frmDeaD::Timer1_Timer()
{
    trap(m_game, "frmDead/Timer1_Timer ", [&] {
        // Setting the longer interval first means the next tick, which closes the screen, comes
        // the scaled 10 seconds after "GAME  OVER" appears.
        Timer1->setInterval(scaledInterval(kGameOverShownMs));
        if (m_closing) {
            close();
            return;
        }
        QLabel* label = Label[0];
        label->setText(QStringLiteral("GAME  OVER"));
        QFont big = label->font();
        big.setPixelSize(40);
        big.setBold(true);
        label->setFont(big);
        label->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                                 .arg(kGameOverColour.red())
                                 .arg(kGameOverColour.green())
                                 .arg(kGameOverColour.blue()));
        label->setAlignment(Qt::AlignCenter);
        const int h = label->sizeHint().height();
        // Centred vertically: a 400-pixel picture and a 50-pixel label give a top of 175.
        label->setGeometry(0, Picture1->height() / 2 - h / 2, Picture1->width(), h);
        for (int i = 1; i < 4; ++i)
            Label[i]->hide();
        label->show();
        m_closing = true;
    });
}

bool frmDeaD::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click on the picture always closes the screen; a click on Label[0] closes it only
        // after "GAME  OVER" is shown.
        if (watched == Picture1 || (watched == Label[0] && m_closing)) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDeaD::reject()
{
    // Escape asks as the close box does.
    close();
}

void frmDeaD::closeEvent(QCloseEvent* event)
{
    // Once a close has been granted, any further close event passes without asking again.
    if (m_done) {
        event->accept();
        return;
    }
    // A refusal leaves the dialog open with its timers running.
    if (!deadform::Form_QueryUnload(m_game, m_closing)) {
        event->ignore();
        return;
    }
    m_done = true;
    // Both timers stop, so no tick runs on the closed screen.
    Timer1->stop();
    Timer2->stop();
    event->accept();
    done(QDialog::Accepted);
}

} // namespace rivod
