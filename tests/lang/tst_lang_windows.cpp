// The word windows on fake boxes: the meaning chooser of a lesson and the vocabulary editor,
// driven as the owner's mouse and keyboard would drive them.
#include "desktop_test_game.h"
#include "screenshot.h"
#include "word_bytes.h"

#include "lang/frmLangEdit.h"
#include "lang/frmLangMean.h"
#include "lang/word_file.h"
#include "ui/owner_input.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace rivod;
using namespace rivod::wordbytes;

namespace {

// A desktop game whose pet is set up and shown, plus the path of that pet's word file, which each
// test writes or reads directly.
struct WordWindows : DesktopTestGame
{
    WordWindows()
    {
        setUpShownPet();
        // Taken after the pet is set up, so it is that pet's word file.
        path = petWordFilePath(game);
    }
    QString path;
};

template <typename T> T* child(QWidget* window, const QString& name)
{
    // Looks the control up by object name. On a miss it warns with that name and returns null, so
    // the log says which control the window lacks before the caller uses the pointer.
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// Does what the owner does once the chooser is up, then leaves it to run.
void whenChooserUp(std::function<void(QWidget*)> act)
{
    // A zero-time timer fires from the event loop that the chooser runs while it is modal, so by
    // then the chooser is the active modal widget. A failed QVERIFY or QCOMPARE in here records
    // the failure and returns from this lambda only.
    QTimer::singleShot(0, [act] {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("frmLangMean"));
        act(window);
    });
}

// Opens the editor as the status window does (modally) and does what the owner does in it; the
// owner's part must close it.
void withEditor(WordWindows& w, std::function<void(frmLangEdit*)> act)
{
    // Stays false if the editor returns without running a modal loop, because the timer then never
    // fires before the check below.
    bool acted = false;
    // Capturing by reference works here because the modal call below does not return until this
    // lambda has run and the editor has closed.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<frmLangEdit*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        acted = true;
        act(editor);
        // An editor left open is closed here so that its modal loop ends and the test fails rather
        // than waits.
        if (editor->isVisible()) {
            editor->close();
            QFAIL("the editor was left open");
        }
    });
    w.game.windows().showLangEditWindow();
    QVERIFY(acted);
}

} // namespace

class TestLangWindows : public QObject
{
    Q_OBJECT

private slots:
    void chooserPicksAMeaning()
    {
        WordWindows w;
        // Queued answers, taken in order: OK for the box the chooser shows, then Yes for the box
        // that confirms the choice.
        w.boxes.pushButton(vbOK);
        w.boxes.pushButton(vbYes);
        whenChooserUp([](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("ことばの意味を選択してねウインドウ。"));
            QCOMPARE(child<QGroupBox>(window, "Frame1")->title(),
                QStringLiteral("教える言葉はどんな意味ですか？"));
            QStringList captions;
            // The twelve choices are OptionL_1 to OptionL_12, in the order listed below.
            for (int i = 1; i <= 12; ++i)
                captions << child<QRadioButton>(window, QStringLiteral("OptionL_%1").arg(i))->text();
            QCOMPARE(captions,
                (QStringList { "誉め言葉", "悪口", "好きな人の名前", "嫌いな人の名前", "流行言葉", "すて台詞",
                    "キメ台詞", "呪いの言葉", "愛のささやき", "お叱りの言葉", "慰めの言葉", "その他" }));
            QCOMPARE(child<QPushButton>(window, "Command1")->text(), QStringLiteral("Ｏ Ｋ"));
            shoot(window, QStringLiteral("frmLangMean"));
            // The fourth choice, 嫌いな人の名前, comes back as a category with the owner's name in it:
            // たろうの嫌いな人.
            ownerinput::click(child<QRadioButton>(window, "OptionL_4"));
        });
        QCOMPARE(w.game.windows().showLangMeanModal(), QStringLiteral("たろうの嫌いな人"));
        QCOMPARE(w.boxes.prompts(), (QStringList { "意味を選択してください", "『たろうの嫌いな人』ね？" }));
    }

    // Closed without a choice the chooser says so and stays; closed again, the lesson is off.
    void chooserClosedTwice()
    {
        WordWindows w;
        bool stayedOpen = false;
        whenChooserUp([&stayedOpen](QWidget* window) {
            window->close();
            // Read between the two closes. The first close is refused and leaves the window up;
            // the second ends the chooser with an empty result.
            stayedOpen = window->isVisible();
            window->close();
        });
        QCOMPARE(w.game.windows().showLangMeanModal(), QString());
        QVERIFY(stayedOpen);
        QCOMPARE(w.boxes.prompts(),
            (QStringList { "意味を選択してください", "どんな意味の言葉かってきいているのさ。理解できる？" }));
    }

    void editorShowsCorrectsAndForgets()
    {
        WordWindows w;
        // Five 60-byte records. The second is NUL-padded, and the editor must keep it as it is
        // when it rewrites another record.
        writeBytes(w.path,
            record("誉め言葉", "えらい") + record("悪口", "のろま", '\0') + record("流行言葉", "ちょべりば")
                + record("たろうの好きな人", "はなこ") + record("慰めの言葉", "げんきだして"));
        withEditor(w, [&](frmLangEdit* editor) {
            QCOMPARE(editor->windowTitle(), QStringLiteral("覚えた言葉一覧"));
            QTableView* grid = child<QTableView>(editor, "msgLangList");
            QCOMPARE(grid->model()->rowCount(), 5);
            QCOMPARE(grid->columnWidth(0), 340);
            QCOMPARE(grid->columnWidth(1), 153);
            QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("覚えてる言葉"));
            // The first row is selected on opening, so the fields already hold えらい.
            QLineEdit* word = child<QLineEdit>(editor, "txtLang_0");
            QLineEdit* meaning = child<QLineEdit>(editor, "txtLang_1");
            QCOMPARE(word->text(), QStringLiteral("えらい"));
            QVERIFY(QTest::qWaitForWindowExposed(editor));
            shoot(editor, QStringLiteral("frmLangEdit"));

            // Row index 2 is the third record, and clicking it fills both fields with that record.
            QVERIFY(ownerinput::clickItem(grid, grid->model()->index(2, 1)));
            QCOMPARE(word->text(), QStringLiteral("ちょべりば"));
            QCOMPARE(meaning->text(), QStringLiteral("流行言葉"));
            QVERIFY(ownerinput::typeText(meaning, QStringLiteral("キメ台詞")));
            ownerinput::click(child<QPushButton>(editor, "cmdExcute_0"));
            // Records are 60 bytes, so bytes 120 to 179 are the third record. Only it changed, and
            // the second keeps its NUL padding.
            QCOMPARE(readBytes(w.path).mid(120, 60), record("キメ台詞", "ちょべりば"));
            QCOMPARE(readBytes(w.path).mid(60, 60), record("悪口", "のろま", '\0'));

            QVERIFY(ownerinput::clickItem(grid, grid->model()->index(1, 0)));
            // One OK confirms the forgetting; the other answers the box that follows it.
            w.boxes.pushButton(vbOK);
            w.boxes.pushButton(vbOK);
            ownerinput::click(child<QPushButton>(editor, "cmdExcute_1"));
            QCOMPARE(
                w.boxes.prompts().first(), QStringLiteral("[のろま] \r\n本当に忘れてしまってもいいですか？"));
            QCOMPARE(readBytes(w.path),
                record("誉め言葉", "えらい") + record("キメ台詞", "ちょべりば")
                    + record("たろうの好きな人", "はなこ") + record("慰めの言葉", "げんきだして"));
            QCOMPARE(grid->model()->rowCount(), 4);

            // The close button; withEditor fails the test if the editor is left open.
            ownerinput::click(child<QPushButton>(editor, "cmdExcute_2"));
        });
    }

    void editorWithoutWords()
    {
        WordWindows w;
        withEditor(w, [&](frmLangEdit* editor) {
            // With no word file the grid is hidden and only the close button is enabled.
            QVERIFY(!child<QTableView>(editor, "msgLangList")->isVisible());
            QVERIFY(!child<QPushButton>(editor, "cmdExcute_0")->isEnabled());
            QVERIFY(!child<QPushButton>(editor, "cmdExcute_1")->isEnabled());
            QVERIFY(child<QPushButton>(editor, "cmdExcute_2")->isEnabled());
            shoot(editor, QStringLiteral("frmLangEdit-empty"));
            editor->close();
        });
        // Opening and closing the editor wrote nothing.
        QCOMPARE(readBytes(w.path), QByteArray());
    }
};

// QTEST_MAIN rather than the GUI-less main, because these tests build real widgets.
QTEST_MAIN(TestLangWindows)
#include "tst_lang_windows.moc"
