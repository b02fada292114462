// The serving window on fake ports: the owner's path from a recipe file to a served dish, the
// drops from a file manager, the items, and the flying potion that hides the window.
#include "file_drops.h"
#include "recipe_bytes.h"
#include "screenshot.h"
#include "watching_message_boxes.h"

#include "app/desktop_windows.h"
#include "core/game.h"
#include "care/frmServe.h"
#include "care/potions_and_poisons.h"
#include "care/serve_window_opener.h"
#include "fake_ports.h"
#include "pet_fixture.h"
#include "ui/drive_list.h"
#include "ui/file_list.h"
#include "ui/folder_list.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace rivod;

namespace {

// A game on fake ports with the real windows and a folder of recipe files; its message boxes are
// watched ones.
struct ServeFixture : FakePorts
{
    // The game is rooted in the fixture's temporary folder and shows the watched boxes. The record
    // gets fixed values, and the folder tree holds 献立.rcp with two dishes, the subfolder おやつ with
    // one dish, and a memo.txt that the recipe filter must skip.
    ServeFixture() : FakePorts(FakeRandom::Free), game(dir.path(), watchedPorts())
    {
        game.setImageDir(QStringLiteral(RIVOD_BUILT_IMAGE_DIR));
        windows.setGame(&game);
        PetRecord& r = game.rec;
        pets::named(r);
        r.MAXHP = 100;
        r.HP = 100;
        r.MAXMP = 100;
        r.MP = 80;
        r.MANPUKU = 40;
        r.HAPPY = 70;
        r.BRAIN = 100;
        recipes = dir.filePath(QStringLiteral("レシピ"));
        QDir().mkpath(recipes + QStringLiteral("/おやつ"));
        writeFileBytes(recipes + QStringLiteral("/献立.rcp"), menu);
        writeFileBytes(recipes + QStringLiteral("/おやつ/甘味.rcp"), dishBytes(kChocolateParfait, "2", "15"));
        writeFileBytes(recipes + QStringLiteral("/memo.txt"), "not a recipe");
    }

    Ports watchedPorts()
    {
        // Starts from the fake ports with the real windows, then swaps in the watched boxes.
        Ports ports = portsWith(&windows);
        ports.boxes = &boxes;
        return ports;
    }

    // The game's message boxes, in place of the plain fakes.
    WatchingBoxes boxes;
    DesktopWindows windows;
    // Declared after boxes and windows, so both already exist when the initializer passes their
    // addresses to game.
    Game game;
    QString recipes;
    // Two records of 56 bytes each (50 + 3 + 3): curry with count 3 and fullness 12, century egg
    // with count 1 and fullness 4.
    const QByteArray menu = dishBytes(kCurry, "3", "12") + dishBytes(kCenturyEgg, "1", "4");
};

// Item texts in row order, so comparisons also check the order.
QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clicks the centre of the item's rectangle on the viewport, which is the widget that receives
// item mouse events; scrolling first keeps a far item on screen. If the item is missing, the
// failure is recorded and the helper returns without clicking.
void clickEntry(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Looks a child up by objectName; returns null if no child has that name or type.
template <typename T>
T* control(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

class TestFrmServe : public QObject
{
    Q_OBJECT

private slots:
    void servesADishThroughTheWindow();
    void dropsOntoTheFileList_data();
    void dropsOntoTheFileList();
    void folderListMovesTheFileList();
    void scriptedOpenClicksTheFile();
    void everyItemShown();
    void flyingPotionHidesTheWindowWithoutEndingIt();
    void deadPetGetsNoWindow();
};

void TestFrmServe::servesADishThroughTheWindow()
{
    ServeFixture f;
    frmServe form(f.game, f.recipes);
    QVERIFY(form.Form_Load());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto* file1 = control<QListWidget>(&form, "File1");
    auto* dir1 = control<QListWidget>(&form, "Dir1");
    auto* drive1 = control<QComboBox>(&form, "Drive1");
    // Only the .rcp file is listed: memo.txt and the subfolder are filtered out of File1.
    QCOMPARE(entries(file1), QStringList{QStringLiteral("献立.rcp")});
    // Folder entries are trimmed because the list may indent them by depth.
    QCOMPARE(dir1->currentItem()->text().trimmed(), QStringLiteral("レシピ"));
    QVERIFY(entries(dir1).last().trimmed() == QStringLiteral("おやつ"));
    QVERIFY(drive1->count() >= 1);
    // The dish frame stays hidden until a recipe file has been opened.
    QVERIFY(!control<QGroupBox>(&form, "Frame3")->isVisible());
    QVERIFY(control<QPushButton>(&form, "Command5")->isEnabled());

    clickEntry(file1, QStringLiteral("献立.rcp"));
    auto* list1 = control<QListWidget>(&form, "List1");
    QVERIFY(control<QGroupBox>(&form, "Frame3")->isVisible());
    QCOMPARE(entries(list1), (QStringList{QStringLiteral("カレー"), QStringLiteral("ピータン")}));

    clickEntry(list1, QStringLiteral("カレー"));
    QCOMPARE(control<QLineEdit>(&form, "Text1")->text(), QStringLiteral("3"));
    QCOMPARE(control<QLineEdit>(&form, "Text2")->text(), QStringLiteral("12"));
    shoot(&form, QStringLiteral("frmServe_file_open"));

    // Serving accepts and hides the dialog.
    QTest::mouseClick(control<QPushButton>(&form, "Command1"), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
    // MANPUKU 40 + the curry's fullness 12 = 52.
    QCOMPARE(f.game.rec.MANPUKU, 52);
    QByteArray served = f.menu;
    // Bytes 50 to 52 are the curry's count field: "3  " becomes "2  ". Comparing the whole file
    // proves nothing else was rewritten.
    served.replace(50, 3, "2  ");
    QCOMPARE(fileBytes(f.recipes + QStringLiteral("/献立.rcp")), served);
}

void TestFrmServe::dropsOntoTheFileList_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("asText");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("dishes");

    // Names are relative to the recipe folder; asText sends a text-only drop; message is the one
    // expected prompt, empty for none; dishes is what List1 must then hold.
    QTest::newRow("one recipe file") << QStringList{"おやつ/甘味.rcp"} << false << QString()
                                     << QStringList{QStringLiteral("チョコパフェ")};
    QTest::newRow("several files") << QStringList{"献立.rcp", "おやつ/甘味.rcp"} << false
                                   << QStringLiteral("そんないっぺんにいっぱいファイル持ってこないでよ！！") << QStringList{};
    // A dropped folder gives neither a prompt nor any dishes.
    QTest::newRow("a folder") << QStringList{"おやつ"} << false << QString() << QStringList{};
    QTest::newRow("plain text") << QStringList{} << true
                                << QStringLiteral("うん？ フォルダじゃなくってファイルもってきてちょ。") << QStringList{};
    QTest::newRow("another extension") << QStringList{"memo.txt"} << false
                                       << QStringLiteral("ドロップされたファイルの拡張子は『txt』で、指定されている『rcp』とは異なります。")
                                       << QStringList{};
}

void TestFrmServe::dropsOntoTheFileList()
{
    QFETCH(QStringList, names);
    QFETCH(bool, asText);
    QFETCH(QString, message);
    QFETCH(QStringList, dishes);

    ServeFixture f;
    frmServe form(f.game, f.recipes);
    QVERIFY(form.Form_Load());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* file1 = control<FileList>(&form, "File1");

    QStringList paths;
    for (const QString& name : names)
        paths << f.recipes + QLatin1Char('/') + name;
    // File rows go through fileDrop; the text row uses a bare QMimeData carrying only text.
    QScopedPointer<QMimeData> mime(asText ? new QMimeData : fileDrop(paths));
    if (asText)
        mime->setText(QStringLiteral("ぴこにゃん"));
    dropOnto(file1->viewport(), mime.data());

    // Every prompt shown is recorded, so this also proves that no other box appeared.
    QCOMPARE(f.boxes.prompts(), message.isEmpty() ? QStringList() : QStringList{message});
    auto* list1 = control<QListWidget>(&form, "List1");
    QCOMPARE(entries(list1), dishes);
    // The dish frame shows exactly when dishes were loaded.
    QCOMPARE(control<QGroupBox>(&form, "Frame3")->isVisible(), !dishes.isEmpty());
    if (!dishes.isEmpty()) {
        // The lists went to the dropped file, which is chosen in File1.
        QCOMPARE(form.Dir1->folder(), f.recipes + QStringLiteral("/おやつ"));
        QCOMPARE(file1->fileName(), QStringLiteral("甘味.rcp"));
        QCOMPARE(file1->pattern(), QStringLiteral("*.rcp"));
    } else {
        // A rejected drop leaves the folder list where it started.
        QCOMPARE(form.Dir1->folder(), f.recipes);
    }
}

void TestFrmServe::folderListMovesTheFileList()
{
    ServeFixture f;
    frmServe form(f.game, f.recipes);
    QVERIFY(form.Form_Load());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    clickEntry(form.File1, QStringLiteral("献立.rcp"));
    QVERIFY(form.Frame3->isVisible());

    // Into the subfolder: its file is listed and the old file's dishes are gone.
    clickEntry(form.Dir1, form.Dir1->item(form.Dir1->count() - 1)->text());
    QCOMPARE(form.Dir1->folder(), f.recipes + QStringLiteral("/おやつ"));
    QCOMPARE(entries(form.File1), QStringList{QStringLiteral("甘味.rcp")});
    // Changing folder drops the open file, so its dish frame hides.
    QVERIFY(!form.Frame3->isVisible());
    // And back up through the chain above it.
    clickEntry(form.Dir1, form.Dir1->item(form.Dir1->currentRow() - 1)->text());
    QCOMPARE(form.Dir1->folder(), f.recipes);
    // The form's own folder follows Dir1.
    QCOMPARE(form.folder(), f.recipes);
}

void TestFrmServe::scriptedOpenClicksTheFile()
{
    ServeFixture f;
    // Starting at the home folder means the scripted open itself has to move Dir1 to the file's
    // folder.
    frmServe form(f.game, QDir::homePath());
    QVERIFY(form.Form_Load());
    form.show();
    ScriptedOpenTarget* target = form.File1;
    const QString path = f.recipes + QStringLiteral("/おやつ/甘味.rcp");
    // File1 accepts only .rcp paths, and Dir1 as a target accepts no file path at all.
    QVERIFY(target->scriptedCanOpen(path));
    QVERIFY(!target->scriptedCanOpen(f.recipes + QStringLiteral("/memo.txt")));
    QVERIFY(!static_cast<ScriptedOpenTarget*>(form.Dir1)->scriptedCanOpen(path));
    target->scriptedOpen(path);
    QCOMPARE(form.Dir1->folder(), f.recipes + QStringLiteral("/おやつ"));
    QCOMPARE(entries(form.List1), QStringList{QStringLiteral("チョコパフェ")});
}

void TestFrmServe::everyItemShown()
{
    ServeFixture f;
    PetRecord& r = f.game.rec;
    // Enough for the panacea's exact MP and a lucky draw for the beans and the sea-cat breath.
    r.MAXMP = 500;
    r.MP = 50;
    r.HP = 9;
    r.HAPPY = 20;
    r.MANPUKU = 10;
    r.CONDITION = -5;
    frmServe form(f.game, f.recipes);
    QVERIFY(form.Form_Load());
    // The arrays are zero-based, so index 8 is potion9 and index 9 is potion10, whose object name
    // reads "poison10" on the poison side.
    QCOMPARE(form.potion[8]->text(), QStringLiteral("万能薬"));
    QVERIFY(form.potion[8]->isEnabled());
    QCOMPARE(form.potion[7]->text(), QStringLiteral("???"));
    QVERIFY(!form.potion[7]->isEnabled());
    QCOMPARE(form.potion[9]->text(), QStringLiteral("幸運豆")); // the free fake draws 1
    QCOMPARE(form.poison[9]->objectName(), QStringLiteral("poison10"));
    QCOMPARE(form.poison[8]->text(), QStringLiteral("???"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    shoot(&form, QStringLiteral("frmServe_items_as_loaded"));

    // How the window looks with all twenty items on offer (no record allows them all at once).
    clickEntry(form.File1, QStringLiteral("献立.rcp"));
    // Forces every button on and gives it its caption from the item tables, only for the
    // screenshot.
    for (int i = 0; i < kItemCount; ++i) {
        form.potion[i]->setEnabled(true);
        form.potion[i]->setText(QString::fromUtf8(serveform::kPotions[i].caption));
        form.poison[i]->setEnabled(true);
        form.poison[i]->setText(QString::fromUtf8(serveform::kPoisons[i].caption));
    }
    shoot(&form, QStringLiteral("frmServe_every_item"));
}

void TestFrmServe::flyingPotionHidesTheWindowWithoutEndingIt()
{
    ServeFixture f;
    PetRecord& r = f.game.rec;
    // These values make potion8 available, as the check in the timer below requires.
    r.MAXHP = 1000;
    r.HP = 500;
    r.MAXMP = 1000;
    r.MP = 500;
    r.CONDITION = 3;
    r.OTAKU = 90;

    QPointer<frmServe> form;
    bool hiddenWhileTired = false;
    bool hiddenAtTheSpeedLine = false;
    // Called while each box is up: for two particular prompts, it records whether the form was
    // hidden at that moment.
    f.boxes.whileOpen = [&](const QString& prompt) {
        if (!form)
            return;
        if (prompt == QStringLiteral("ミルクは疲れ果てたようだ。"))
            hiddenWhileTired = !form->isVisible();
        if (prompt == QStringLiteral("ミルクの素早さが10ポイント上昇した。"))
            hiddenAtTheSpeedLine = !form->isVisible();
    };
    // Queued before showServeWindow because the checks after that call expect the window already
    // gone, so the click must come from inside the loop the call runs; the lambda finds the
    // visible frmServe among the top-level widgets.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmServe") && w->isVisible())
                form = qobject_cast<frmServe*>(w);
        QVERIFY(form);
        QVERIFY(form->potion[7]->isEnabled());
        QTest::mouseClick(form->potion[7], Qt::LeftButton);
    });
    showServeWindow(f.game, nullptr);

    QVERIFY(hiddenWhileTired);
    QVERIFY(hiddenAtTheSpeedLine);
    // QPointer turns null once the window has been deleted.
    QVERIFY(!form); // closed and gone once the potion was taken
    QCOMPARE(r.HP, 50);
    QCOMPARE(r.SPEED, 10);
    QCOMPARE(r.Titles[9], 1);
    // The move timer must be on again after the flight.
    QVERIFY(f.game.mainForm.move_timer);
}

void TestFrmServe::deadPetGetsNoWindow()
{
    ServeFixture f;
    f.game.rec.HP = 0;
    // With HP 0 the call must not draw any random number or leave a visible serving window.
    showServeWindow(f.game, nullptr);
    QCOMPARE(f.random.draws().size(), 0);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != QLatin1String("frmServe") || !w->isVisible());
}

QTEST_MAIN(TestFrmServe)
#include "tst_frmServe.moc"
