#pragma once

#include "records/funeral_roll.h"

#include <QDialog>

#include <array>

class QLabel;
class QTimer;

namespace rivod {

class Game;
class PictureBox;

// "葬儀・・・ごしゅうしょうさま": the funeral. Four lines rise over the ending picture and fade in,
// then "GAME  OVER"; closing the screen commits the pet to the records (records/funeral) and the
// program ends. Its timers follow the scripted mode's speed.
class frmDeaD : public QDialog
{
    Q_OBJECT
public:
    explicit frmDeaD(Game& game, QWidget* parent = nullptr);

    bool closing() const { return m_closing; }
    const FuneralRoll& roll() const { return m_roll; }

    PictureBox* Picture1 = nullptr;
    std::array<QLabel*, 4> Label {}; // Label1 .. Label4
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    static constexpr int kWidthTwips = 9000;
    static constexpr int kHeightTwips = 6000;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Timer2_Timer();
    void Timer1_Timer();
    void placeLabels();
    void measureLabels();

    Game& m_game;
    FuneralRoll m_roll;
    bool m_closing = false;
    bool m_done = false;
};

} // namespace rivod
