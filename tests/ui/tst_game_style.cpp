// The application's style draws group box frames as Fusion does, without Fusion's picture.
#include "ui/game_style.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace rivod;

namespace {

// A group box as the game's windows have them, drawn with the given style.
QImage drawnGroupBox(QStyle* style, const QString& title, bool checkable)
{
    QWidget window;
    window.setStyle(style);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* box = new QGroupBox(title, &window);
    box->setStyle(style);
    box->setCheckable(checkable);
    auto* layout = new QVBoxLayout(box);
    auto* option = new QRadioButton(QStringLiteral("休ませる"), box);
    option->setStyle(style);
    layout->addWidget(option);
    box->setGeometry(4, 4, 160, 80);
    window.resize(168, 88);
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

bool pluginLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class TestGameStyle : public QObject
{
    Q_OBJECT

private slots:
    // Runs before Fusion has drawn a frame: the game's frames need no picture, so no plugin.
    void drawsFramesWithoutPictures()
    {
        GameStyle game;
        drawnGroupBox(&game, QString(), false);
        drawnGroupBox(&game, QStringLiteral("行動メニュー"), false);
        drawnGroupBox(&game, QString(), true);
        QVERIFY(!pluginLibraryLoaded());
    }

    void framesLookAsFusionDrawsThem_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("no title") << QString() << false;
        QTest::newRow("title") << QStringLiteral("行動メニュー") << false;
        QTest::newRow("checkable, no title") << QString() << true;
    }

    void framesLookAsFusionDrawsThem()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        GameStyle game;
        QVERIFY2(game.baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0,
                 qPrintable(game.baseStyle()->name()));
        const QImage ours = drawnGroupBox(&game, title, checkable);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage theirs = drawnGroupBox(fusion.get(), title, checkable);
        QCOMPARE(ours.size(), theirs.size());
        // The same place to the pixel (a frame one pixel off differs by 27 in blue), the same tint;
        // only the rounding of the corners differs a little.
        QVERIFY2(largestDifference(ours, theirs) <= 12, qPrintable(QString::number(largestDifference(ours, theirs))));
    }
};

QTEST_MAIN(TestGameStyle)
#include "tst_game_style.moc"
