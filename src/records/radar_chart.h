#pragma once

#include <QWidget>

#include <array>

namespace rivod {

// The personality chart of the status window: the eight scores as an octagon inside the full
// octagon, drawn antialiased at the window's size and the screen's scale, so it stays sharp.
class RadarChart : public QWidget
{
    Q_OBJECT
public:
    explicit RadarChart(QWidget* parent = nullptr);
    // Scores 0..100 clockwise from the top (OTAKU first).
    void setScores(const std::array<qint32, 8>& scores);
    const std::array<qint32, 8>& scores() const { return m_scores; }

    QSize sizeHint() const override { return { 200, 200 }; }
    QSize minimumSizeHint() const override { return { 120, 120 }; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<qint32, 8> m_scores {};
};

} // namespace rivod
