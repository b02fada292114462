/*
 * Checks the loaders that put pet pictures on screen: the main window's frame pair, the battle
 * window's faces and animation, a friend's face and a dead pet's face. Before each test, init
 * makes a new game and writes small bitmaps into its image folder, each with its own fill colour
 * and a red left column, so a test can tell which file was shown and whether it was mirrored. File
 * names join a kind code, a number and a frame letter. The tests expect a missing file to leave
 * the previous picture in place.
 */
#include "mainwin/pet_image_loaders.h"
#include "core/pet_images.h"
#include "test_game.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <memory>

using namespace rivod;
using namespace rivod::mdlGraphic;

namespace {
// The picture controls of a battle window, without the window.
struct BattleBoxes
{
    // The struct owns the six boxes while targets holds plain pointers to them, so targets is
    // usable only while the struct lives. As the tests read them, kao slots 0 and 1 hold the own
    // pet's frames and slots 2 and 3 the opponent's.
    std::array<std::unique_ptr<PictureBox>, 4> kao;
    std::array<std::unique_ptr<PictureBox>, 2> pic;
    BattleImageTargets targets;

    BattleBoxes()
    {
        for (int i = 0; i < 4; ++i) {
            kao[i] = std::make_unique<PictureBox>();
            targets.ImgKao[i] = kao[i].get();
        }
        for (int i = 0; i < 2; ++i) {
            pic[i] = std::make_unique<PictureBox>();
            targets.PicIMG[i] = pic[i].get();
        }
    }
};
} // namespace

class TestPetImageLoaders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ownPetPair_data();
    void ownPetPair();
    void friendFace_data();
    void friendFace();
    void deadPetFace_data();
    void deadPetFace();
    void battleAnimationAlternatesFrames();
    void opponentIsMirrored();
    void opponentSecondFrameTakesFirstFrameSize();
    void missingImageFolderChangesNothing();

private:
    // Writes a picture of one colour with a red left column, so a mirror shows.
    void picture(const QString& name, QColor colour, QSize size = QSize(6, 4));
    // Full path of a file in the game's image folder, the form the loaders store in Image1, Image2
    // and pictureFile().
    QString path(const QString& name) const { return m_game->game->imageDir() + QLatin1Char('/') + name; }

    std::unique_ptr<TestGame> m_game;
};

// QTest runs init before every test function, so each one starts with a fresh TestGame and a full
// set of bitmaps.
void TestPetImageLoaders::init()
{
    m_game = std::make_unique<TestGame>(FakeRandom::Free);
    QVERIFY(QDir().mkpath(m_game->game->imageDir()));
    // Pik 12 and Mok 2 have both frames and Pik 5 only the first; the number 0 files serve dead
    // and unknown pets, and Pik 3a is also the picture preset before a load.
    picture(QStringLiteral("Pik_IMG_12a.bmp"), Qt::green);
    picture(QStringLiteral("Pik_IMG_12b.bmp"), Qt::blue);
    picture(QStringLiteral("Pik_IMG_3a.bmp"), Qt::green);
    picture(QStringLiteral("Pik_IMG_5a.bmp"), Qt::yellow);
    picture(QStringLiteral("Pik_IMG_0a.bmp"), Qt::yellow);
    picture(QStringLiteral("Mok_IMG_3a.bmp"), Qt::cyan);
    picture(QStringLiteral("Mok_IMG_0a.bmp"), Qt::cyan);
    picture(QStringLiteral("Mok_IMG_2a.bmp"), Qt::white);
    picture(QStringLiteral("Mok_IMG_2b.bmp"), Qt::black);
    picture(QStringLiteral("Oth_IMG_0a.bmp"), Qt::gray);
    picture(QStringLiteral("Oth_IMG_0b.bmp"), Qt::darkGray);
}

// Fills an RGB32 image with the colour, paints column 0 red and saves it as BMP; a failed save
// fails the current test.
void TestPetImageLoaders::picture(const QString& name, QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < size.height(); ++y)
        image.setPixelColor(0, y, Qt::red);
    QVERIFY(image.save(path(name), "BMP"));
}

void TestPetImageLoaders::ownPetPair_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Row 5 finds only its first frame, so the second keeps the preset Pik_IMG_3a; row 20 finds
    // neither, and both keep it.
    QTest::newRow("12: both frames") << 12 << "Pik_IMG_12a.bmp"
                                     << "Pik_IMG_12b.bmp";
    QTest::newRow("5: only the first frame") << 5 << "Pik_IMG_5a.bmp"
                                             << "Pik_IMG_3a.bmp";
    QTest::newRow("20: nothing") << 20 << "Pik_IMG_3a.bmp"
                                 << "Pik_IMG_3a.bmp";
}

// The main window's pair and the battle window's own pet follow the same files.
void TestPetImageLoaders::ownPetPair()
{
    QFETCH(int, number);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Game& game = *m_game->game;
    // Both frames are preset to Pik_IMG_3a, so a file that is missing shows up as an unchanged
    // value.
    game.mainForm.Image1 = path(QStringLiteral("Pik_IMG_3a.bmp"));
    game.mainForm.Image2 = path(QStringLiteral("Pik_IMG_3a.bmp"));
    mdlGraphic::ShowPetImage(game, qint16(number));
    QCOMPARE(game.mainForm.Image1, path(first));
    QCOMPARE(game.mainForm.Image2, path(second));

    BattleBoxes boxes;
    boxes.kao[0]->setPictureFile(path(QStringLiteral("Pik_IMG_3a.bmp")));
    boxes.kao[1]->setPictureFile(path(QStringLiteral("Pik_IMG_3a.bmp")));
    ShowBattlePetImage(game, qint16(number), boxes.targets);
    QCOMPARE(boxes.kao[0]->pictureFile(), path(first));
    QCOMPARE(boxes.kao[1]->pictureFile(), path(second));
}

void TestPetImageLoaders::friendFace_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("numberAfter");
    // Select_Fpet_IMG turns the kind name into a kind code. Any name other than the two exact
    // ones, trailing space included, gives Oth and forces the number to 0, so the face is
    // Oth_IMG_0a whatever number was asked for.
    QTest::newRow("もこどり") << QStringLiteral("もこどり") << 3 << "Mok_IMG_3a.bmp" << 3;
    QTest::newRow("ぴこにゃん") << QStringLiteral("ぴこにゃん") << 3 << "Pik_IMG_3a.bmp" << 3;
    QTest::newRow("other kind, any number") << QStringLiteral("ねこ") << 17 << "Oth_IMG_0a.bmp" << 0;
    QTest::newRow("kind compared exactly") << QStringLiteral("もこどり ") << 3 << "Oth_IMG_0a.bmp" << 0;
}

void TestPetImageLoaders::friendFace()
{
    QFETCH(QString, model);
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(int, numberAfter);
    Game& game = *m_game->game;
    QString kindCode;
    mdlEventrakuda::Select_Fpet_IMG(game, model, kindCode);
    Int16 asked = number;
    PictureBox face;
    // The box is larger than the 6 x 4 picture, which leaves its corner pixel free for the border
    // check.
    face.resize(10, 8);
    ShowFriendPetImage(game, asked, kindCode, &face);
    QCOMPARE(face.pictureFile(), path(file));
    QCOMPARE(asked.value(), qint16(numberAfter));
    // The single-line border: the corner, outside the centred picture, is drawn in the text colour.
    QCOMPARE(face.grab().toImage().pixelColor(0, 0), face.palette().color(QPalette::WindowText));
}

void TestPetImageLoaders::deadPetFace_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("file");
    QTest::newRow("もこどり") << QStringLiteral("もこどり") << "Mok_IMG_0a.bmp";
    QTest::newRow("ぴこにゃん") << QStringLiteral("ぴこにゃん") << "Pik_IMG_0a.bmp";
    QTest::newRow("other") << QString() << "Oth_IMG_0a.bmp";
}

void TestPetImageLoaders::deadPetFace()
{
    QFETCH(QString, model);
    QFETCH(QString, file);
    PictureBox face;
    ShowDeadPetImage(*m_game->game, model, &face);
    QCOMPARE(face.pictureFile(), path(file));
}

void TestPetImageLoaders::battleAnimationAlternatesFrames()
{
    Game& game = *m_game->game;
    BattleBoxes boxes;
    BattleFrameToggles toggles;
    // Own pet 12 puts green 12a and blue 12b into kao[0] and kao[1]; opponent Mok 2 puts white 2a
    // and black 2b into kao[2] and kao[3].
    ShowBattlePetImage(game, 12, boxes.targets);
    Int16 number = 2;
    ShowBattleImages(game, number, QStringLiteral("Mok"), boxes.targets, toggles);
    QCOMPARE(boxes.kao[2]->pictureFile(), path(QStringLiteral("Mok_IMG_2a.bmp")));
    QCOMPARE(boxes.kao[3]->pictureFile(), path(QStringLiteral("Mok_IMG_2b.bmp")));
    // Pixel (3, 1) lies away from column 0 and from column 5, where the mirror moves the red
    // column, so it shows each frame's fill. Each call moves both animations one frame on: green
    // and white, then blue and black, then green again.
    QCOMPARE(boxes.pic[0]->pixmap().toImage().pixelColor(3, 1), QColor(Qt::green));
    QCOMPARE(boxes.pic[1]->pixmap().toImage().pixelColor(3, 1), QColor(Qt::white));
    ShowBattleImages(game, number, QStringLiteral("Mok"), boxes.targets, toggles);
    QCOMPARE(boxes.pic[0]->pixmap().toImage().pixelColor(3, 1), QColor(Qt::blue));
    QCOMPARE(boxes.pic[1]->pixmap().toImage().pixelColor(3, 1), QColor(Qt::black));
    ShowBattleImages(game, number, QStringLiteral("Mok"), boxes.targets, toggles);
    QCOMPARE(boxes.pic[0]->pixmap().toImage().pixelColor(3, 1), QColor(Qt::green));
    QCOMPARE(number.value(), qint16(2));

    // The number is passed by reference: Mok keeps 2, while Oth resets 9 to 0 and loads
    // Oth_IMG_0a.
    Int16 other = 9;
    ShowBattleImages(game, other, QStringLiteral("Oth"), boxes.targets, toggles);
    QCOMPARE(other.value(), qint16(0));
    QCOMPARE(boxes.kao[2]->pictureFile(), path(QStringLiteral("Oth_IMG_0a.bmp")));
}

void TestPetImageLoaders::opponentIsMirrored()
{
    BattleBoxes boxes;
    BattleFrameToggles toggles;
    Int16 number = 2;
    ShowBattleImages(*m_game->game, number, QStringLiteral("Mok"), boxes.targets, toggles);
    const QImage source = boxes.kao[2]->pixmap().toImage();
    const QImage shown = boxes.pic[1]->pixmap().toImage();
    QCOMPARE(shown.size(), source.size());
    // The source's red left column is the right column of the mirror, and only that one.
    for (int x = 0; x < shown.width(); ++x)
        QCOMPARE(shown.pixelColor(x, 2), x == shown.width() - 1 ? QColor(Qt::red) : QColor(Qt::white));
}

void TestPetImageLoaders::opponentSecondFrameTakesFirstFrameSize()
{
    picture(QStringLiteral("Mok_IMG_4a.bmp"), Qt::white, QSize(8, 6));
    picture(QStringLiteral("Mok_IMG_4b.bmp"), Qt::black, QSize(4, 3));
    BattleBoxes boxes;
    BattleFrameToggles toggles;
    // The toggle makes this call show 4b, a 4 x 3 frame, yet the shown pixmap takes the 8 x 6 size
    // of 4a, and pixel (2, 2) comes out black from 4b.
    toggles.opponent = true; // the next step shows the second frame
    Int16 number = 4;
    ShowBattleImages(*m_game->game, number, QStringLiteral("Mok"), boxes.targets, toggles);
    QCOMPARE(boxes.pic[1]->pixmap().size(), QSize(8, 6));
    QCOMPARE(boxes.pic[1]->pixmap().toImage().pixelColor(2, 2), QColor(Qt::black));
}

void TestPetImageLoaders::missingImageFolderChangesNothing()
{
    Game& game = *m_game->game;
    BattleBoxes boxes;
    BattleFrameToggles toggles;
    ShowBattlePetImage(game, 12, boxes.targets);
    Int16 number = 2;
    ShowBattleImages(game, number, QStringLiteral("Mok"), boxes.targets, toggles);
    PictureBox face;
    Int16 friendNumber = 3;
    ShowFriendPetImage(game, friendNumber, QStringLiteral("Mok"), &face);
    PictureBox dead;
    ShowDeadPetImage(game, QStringLiteral("もこどり"), &dead);
    const QImage own = boxes.pic[0]->pixmap().toImage();
    const QImage opponent = boxes.pic[1]->pixmap().toImage();

    // Every picture above was shown once while the folder existed. After it is removed, each
    // loader must leave its target as it was, even when asked for other pictures such as Pik 5 or
    // the ぴこにゃん dead face.
    QVERIFY(QDir(game.imageDir()).removeRecursively());
    game.mainForm.Image1 = QStringLiteral("shown.bmp");
    mdlGraphic::ShowPetImage(game, 12);
    QCOMPARE(game.mainForm.Image1, QStringLiteral("shown.bmp"));
    ShowBattlePetImage(game, 5, boxes.targets);
    ShowBattleImages(game, number, QStringLiteral("Mok"), boxes.targets, toggles);
    ShowBattleImages(game, number, QStringLiteral("Mok"), boxes.targets, toggles);
    ShowFriendPetImage(game, friendNumber, QStringLiteral("Mok"), &face);
    ShowDeadPetImage(game, QStringLiteral("ぴこにゃん"), &dead);
    QCOMPARE(boxes.kao[0]->pictureFile(), path(QStringLiteral("Pik_IMG_12a.bmp")));
    QCOMPARE(boxes.kao[2]->pictureFile(), path(QStringLiteral("Mok_IMG_2a.bmp")));
    QCOMPARE(boxes.pic[0]->pixmap().toImage(), own);
    QCOMPARE(boxes.pic[1]->pixmap().toImage(), opponent);
    QCOMPARE(face.pictureFile(), path(QStringLiteral("Mok_IMG_3a.bmp")));
    QCOMPARE(dead.pictureFile(), path(QStringLiteral("Mok_IMG_0a.bmp")));

    // Controls that never had a picture stay blank, and a window without some controls is fine.
    BattleBoxes blank;
    // Null entries stand for controls a window lacks and are skipped, and pic[1], never given a
    // picture, stays null; none of the missing files raises a message box.
    blank.targets.ImgKao[3] = nullptr;
    blank.targets.PicIMG[0] = nullptr;
    ShowBattleImages(game, number, QStringLiteral("Mok"), blank.targets, toggles);
    QVERIFY(blank.pic[1]->pixmap().isNull());
    QVERIFY(m_game->boxes.calls().isEmpty());
}

// QTEST_MAIN creates a QApplication, which the PictureBox widgets and grab() need.
QTEST_MAIN(TestPetImageLoaders)
#include "tst_pet_image_loaders.moc"
