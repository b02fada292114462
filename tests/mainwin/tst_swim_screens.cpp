// Swimming on a desktop of two screens, the second one beside the first and scaled by 2: the pet
// stays on the screen it is on, inside the area the desktop leaves free.
#include "app/desktop_windows.h"
#include "desktop_test_game.h"
#include "mainwin/frmMipoMain.h"
#include "mainwin/main_form_logic.h"
#include "sim/window_movement.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

class TestSwimScreens : public QObject
{
    Q_OBJECT

private slots:
    void swimStaysOnTheScaledSecondScreen()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QScreen* second = screens.at(1);
        QCOMPARE(second->devicePixelRatio(), 2.0);
        const QRect area = second->availableGeometry();
        QVERIFY(area.left() > 0);

        DesktopTestGame t(FakeRandom::Free);
        t.setUpShownPet();
        t.game.mainForm.PrpWindowMode = 2;
        t.game.mainForm.left = (area.left() + 100) * 15;
        t.game.mainForm.top = (area.top() + 100) * 15;
        t.windows.showMainForm();
        t.game.mainForm.CountTime = false;
        t.game.mainForm.Timer1 = false;
        frmMipoMain* w = t.windows.mainForm();
        QCOMPARE(t.windows.screenAreaTwips(), QRect(area.topLeft() * 15, area.size() * 15));
        QVERIFY(area.contains(w->geometry()));

        // Every draw at its lowest: 10 twips down and right per step, a new course every step.
        mdlEvent::Event_WindowMoveStart(t.game);
        for (int i = 0; i < 3000 && t.game.mainForm.move_timer; ++i) {
            mainform::move_timer_Timer(t.game);
            QVERIFY2(area.contains(w->geometry()), qPrintable(QStringLiteral("step %1").arg(i)));
        }
        // It reached the far corner of its own screen, not of the first one.
        QVERIFY(w->geometry().right() >= area.right() - 5);
        QVERIFY(w->geometry().bottom() >= area.bottom() - 40); // the caption and frame lie outside geometry()
        t.game.mainForm.move_timer = false;
        delete w;
    }
};

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},
        {"name": "right", "x": 1024, "y": 0, "width": 1600, "height": 900, "logicalDpi": 96, "dpr": 2}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestSwimScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_swim_screens.moc"
