// The friend browser and the battle window on fake ports: a friend chosen from the lists and by
// a drop, a battle fought to its end in the window, and pictures of both windows.
#include "desktop_test_game.h"
#include "pet_fixture.h"
#include "file_drops.h"
#include "friend_fixtures.h"
#include "screenshot.h"
#include "watching_message_boxes.h"

#include "friends/battle_window_opener.h"
#include "friends/frmBattle.h"
#include "friends/frmFriend.h"
#include "ui/file_list.h"
#include "ui/picture_box.h"
#include "ui/timer_speed.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace rivod;

namespace {

// The fixture holds a shown fighter pet with DEFENSE 20, a friends folder containing the clone
// じろう.mpo and ポコ.dat with three words, and ミルク.dat with two words. None of ポコ's words are in
// ミルク.dat, so chatting copies all 3 and leaves the own file at 5 records.
struct Fixture : DesktopTestGame
{
    explicit Fixture(FakeRandom::Mode mode = FakeRandom::Strict) : DesktopTestGame(mode)
    {
        setUpShownPet();
        pets::fighter(game.rec);
        game.rec.DEFENSE = 20;
        QDir(dir.path()).mkdir(QStringLiteral("friends"));
        friends = dir.filePath(QStringLiteral("friends"));
        writeFileBytes(friends + QStringLiteral("/じろう.mpo"), windowsLines(cloneLines()));
        writeFileBytes(friends + QStringLiteral("/ポコ.dat"),
                       wordRecord(QStringLiteral("悪口"), QStringLiteral("すかぽんたん")) +
                           wordRecord(QStringLiteral("悪口"), QStringLiteral("おたんこなす")) +
                           wordRecord(QStringLiteral("慰めの言葉"), QStringLiteral("げんきだして")));
        writeFileBytes(dir.filePath(QStringLiteral("ミルク.dat")),
                       wordRecord(QStringLiteral("悪口"), QStringLiteral("へなちょこ")) +
                           wordRecord(QStringLiteral("誉め言葉"), QStringLiteral("えらいぞ")));
    }

    QString friends;
};

// fLsRec 3 matches the three records the fixture writes into ポコ.dat.
BattleSetup pocoSetup(const QString& wordFile)
{
    BattleSetup s;
    s.petname = QStringLiteral("ポコ");
    s.maxhp = 100;
    s.hp = 70;
    s.maxmp = 60;
    s.mp = 50;
    s.defense = 30;
    s.power = 40;
    s.speed = 20;
    s.fLsRec = 3;
    s.lngNigate = 4;
    s.strDatpass = wordFile;
    s.fPetModel = QStringLiteral("もこどり");
    return s;
}

} // namespace

class TestFriendsWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test to put the timer speed back to 1, since the battle tests raise it to
    // 20.
    void cleanup() { setTimerSpeed(1); }

    void friendChosenFromTheLists()
    {
        Fixture f;
        frmFriend window(f.game, f.friends);
        window.show();
        // Before a friend is chosen, the form reports itself open and shows the placeholder name,
        // a disabled battle button and no face.
        QVERIFY(window.PrpFriendForm());
        QCOMPARE(window.fields["petname"]->text(), QStringLiteral("name"));
        QVERIFY(!window.battleStart->isEnabled());
        QVERIFY(!window.KAO_pic_F->isVisible());

        const QString clone = f.friends + QStringLiteral("/じろう.mpo");
        // scriptedCanOpen and scriptedOpen drive the file list the way a user opening the clone
        // would.
        QVERIFY(window.File1->scriptedCanOpen(clone));
        window.File1->scriptedOpen(clone);
        QCOMPARE(window.fields["petname"]->text(), QStringLiteral("ポコ"));
        // The stored CONDITION of -2 is shown as ↓2 だるい.
        QCOMPARE(window.fields["condition"]->text(), QStringLiteral("↓2 だるい"));
        QCOMPARE(window.fields["lastrecnum"]->text(), QStringLiteral("3コ"));
        QCOMPARE(window.mail->text(), QStringLiteral("jiro@example.jp"));
        QCOMPARE(window.fldNigate->text(), QStringLiteral("もはや天敵"));
        QVERIFY(window.KAO_pic_F->isVisible());
        // The face picture is picked by the friend's kind code Mok.
        QCOMPARE(QFileInfo(window.KAO_pic_F->pictureFile()).fileName(), QStringLiteral("Mok_IMG_0a.bmp"));
        QVERIFY(window.battleStart->isEnabled());
        QVERIFY(window.Command2->isEnabled());
        shoot(&window, QStringLiteral("frmFriend"));

        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(f.boxes.prompts().last(), QStringLiteral("ミルクが知らない言葉を ポコから3コ 教えて貰ったようだ。"));
        QCOMPARE(fileBytes(f.dir.filePath(QStringLiteral("ミルク.dat"))).size(), 5 * 60);

        // Will mode: the caption changes and the profile is cleared.
        QTest::mouseClick(window.btnYuigon, Qt::LeftButton);
        QCOMPARE(window.btnYuigon->text(), QStringLiteral("友達ペット"));
        QCOMPARE(window.File1->pattern(), QStringLiteral("*遺言*.dat"));
        QCOMPARE(window.fields["petname"]->text(), QStringLiteral("name"));
        window.close();
        // Once the window is closed, PrpFriendForm reports false.
        QVERIFY(!window.PrpFriendForm());
    }

    void droppedCloneIsShown()
    {
        Fixture f;
        QTemporaryDir other;
        const QString clone = other.filePath(QStringLiteral("じろう.mpo"));
        writeFileBytes(clone, windowsLines(cloneLines()));
        // The window starts in the game directory, and the drop moves the list to the other
        // directory.
        frmFriend window(f.game, f.dir.path());
        window.show();
        const QScopedPointer<QMimeData> mime(fileDrop({clone}));
        dropOnto(window.File1->viewport(), mime.data());
        QCOMPARE(window.fields["petname"]->text(), QStringLiteral("ポコ"));
        QCOMPARE(window.File1->folder(), other.path());
        QCOMPARE(window.File1->fileName(), QStringLiteral("じろう.mpo"));
        // The friend has no word file there: nothing to chat about, and nothing was created.
        QVERIFY(!window.Command2->isEnabled());
        QCOMPARE(folderFiles(other.path()), QStringList{"じろう.mpo"});
    }

    // A whole battle in the window, from the friend browser's button to the last message.
    void battleWonInTheWindow()
    {
        setTimerSpeed(20);
        Fixture f;
        f.game.mainForm.CountTime = true;
        f.game.mainForm.Timer1 = true;
        BattleSetup setup = pocoSetup(f.friends + QStringLiteral("/ポコ.dat"));
        // The friend starts with 3 HP. In Strict mode the draws must come in the order 5, 30, 5,
        // and an empty mismatch list confirms the battle drew exactly these.
        setup.hp = 3;
        f.random.expect(5, 30, 5);
        // showBattleWindow returns only after the battle has ended, and reports true here.
        const bool ran = showBattleWindow(f.game, setup, nullptr);
        QVERIFY(ran);
        QCOMPARE(f.boxes.prompts(), (QStringList{"れっつ ばとる！！！", "ちきしょー、ばっくれ！！", "ポコは逃げ出した",
                                                  "ミルクが勝ちました"}));
        QCOMPARE(qint32(f.game.rec.BATTLEWIN), 1);
        QCOMPARE(qint32(f.game.rec.BATTLE), 1);
        // The clock ran before the battle and runs again after it.
        QVERIFY(f.game.mainForm.CountTime);
        QVERIFY(f.random.mismatches().isEmpty());
    }

    // The owner throws in the towel while the battle runs; the window closes by itself.
    void towelInTheWindow()
    {
        setTimerSpeed(20);
        Fixture f(FakeRandom::Free);
        WatchingBoxes boxes;
        // A second Game shares the fixture's ports except the message boxes. WatchingBoxes lets
        // code run while a box is open, and the pet record is copied in.
        Game game(f.dir.path(), Ports{&boxes, &f.random, &f.clock, &f.shell, &f.power, &f.instance, &f.windows});
        game.setImageDir(QStringLiteral(RIVOD_BUILT_IMAGE_DIR));
        game.rec = f.game.rec;
        frmBattle window(game);
        // Once the opening message appears, a timer queues vbYes 300 ms later and clicks Command1.
        // The battle then ends in a loss before Battle_INI returns.
        boxes.whileOpen = [&](const QString& prompt) {
            if (prompt == QStringLiteral("れっつ ばとる！！！"))
                QTimer::singleShot(300, &window, [&] {
                    boxes.pushButton(vbYes);
                    QTest::mouseClick(window.Command1, Qt::LeftButton);
                });
        };
        QVERIFY(window.Battle_INI(pocoSetup(f.friends + QStringLiteral("/ポコ.dat"))));
        QVERIFY(boxes.prompts().contains(QStringLiteral("おっとぉ！ セコンドからタオルが投げ込まれた！")));
        QCOMPARE(boxes.prompts().last(), QStringLiteral("ミルクは負けてしまいました"));
        QCOMPARE(qint32(game.rec.BATTLEWIN), 0);
    }

    // A word duel under way, for people to look at; closing the window then ends it cleanly.
    void duelPictureAndCloseMidDuel()
    {
        Fixture f(FakeRandom::Free); // every draw its lowest: every step is a word duel
        frmBattle window(f.game);
        QVERIFY(window.startWithoutWaiting(pocoSetup(f.friends + QStringLiteral("/ポコ.dat"))));
        // Combo1 is set to index 1 before the window is shown.
        window.Combo1->setCurrentIndex(1);
        window.show();
        // The duel runs inside one timer tick; a poll of its own sees it between the words.
        QString firstLine;
        QTimer poll;
        poll.setInterval(20);
        // Every 20 ms the poll checks the battle list. The first time it holds three lines, the
        // poll keeps the first line and takes the picture.
        QObject::connect(&poll, &QTimer::timeout, &window, [&] {
            if (firstLine.isEmpty() && window.List1->count() >= 3) {
                firstLine = window.List1->item(0)->text();
                shoot(&window, QStringLiteral("frmBattle"));
            }
        });
        poll.start();
        // This waits up to 10 seconds for the poll to catch the duel.
        QTRY_VERIFY_WITH_TIMEOUT(!firstLine.isEmpty(), 10000);
        QCOMPARE(firstLine, QStringLiteral("悪口合戦の始まりだ！！"));
        QCOMPARE(window.petHP->text(), QStringLiteral("80"));
        // 80 × 150 / 90 = 133.3, which is truncated to 133.
        QCOMPARE(window.HPblu->width(), 133); // 80 of 90 over 150
        // Closing stops both timers. After a 100 ms wait DeadType is still empty, so closing
        // mid-duel records no death.
        window.close();
        QVERIFY(!window.Timer1->isActive());
        QVERIFY(!window.KaoImg_Timer->isActive());
        QTest::qWait(100);
        QVERIFY(f.game.rec.DeadType.isEmpty());
    }
};

QTEST_MAIN(TestFriendsWindows)
#include "tst_friends_windows.moc"
