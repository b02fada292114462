// The owner's actions replayed on real widgets: each verb reaches the control's own handlers,
// each result is reported, and actions go on inside modal windows.
#include "ui/actions_file.h"
#include "ui/message_line_transcript.h"
#include "ui/picture_box.h"
#include "ui/scripted_actions.h"
#include "ui/scripted_open_target.h"
#include "ui/transcript.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace rivod;

namespace {

// A file list that moves to paths of *.rcp files only, as a window's own list would.
class RecipeList : public QListWidget, public ScriptedOpenTarget
{
public:
    // The path given to the last scriptedOpen call; it stays empty if nothing was opened.
    QString opened;
    // Only .rcp paths can be opened; any other path makes the open verb report badarg.
    bool scriptedCanOpen(const QString& path) const override { return path.endsWith(QLatin1String(".rcp")); }
    void scriptedOpen(const QString& path) override { opened = path; }
};

// Records what is dropped on it.
class DropTarget : public QLabel
{
public:
    QList<QUrl> urls;
    QString text;
    int drops = 0;
    // Without accepting drops, no drag or drop events would reach this label.
    DropTarget() { setAcceptDrops(true); }

protected:
    // Accepting the drag's entry is what lets the drop event follow.
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        ++drops;
        urls = event->mimeData()->urls();
        // Text is kept only for drops without URLs, which is how a drop with no paths is checked.
        text = event->mimeData()->hasUrls() ? QString() : event->mimeData()->text();
        event->acceptProposedAction();
    }
};

// A window with a message line, as the main window has.
class Speaker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString messageLine READ messageLine NOTIFY messageLineChanged)
public:
    QString line;
    QString messageLine() const { return line; }
    // Emits the notify signal even when the text repeats; which emissions reach the transcript is
    // up to the filter tested in messageLineChanges.
    void say(const QString& text)
    {
        line = text;
        emit messageLineChanged(text);
    }
signals:
    void messageLineChanged(const QString& text);
};

// Names the widget, parents it, and adds it to the parent's layout; the parent must already have a
// layout, because layout() is null without one.
template <typename W>
W* named(W* widget, const char* name, QWidget* parent)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setParent(parent);
    parent->layout()->addWidget(widget);
    return widget;
}

} // namespace

class TestScriptedActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyVerbReachesTheControlsHandlers();
    void resultsWhenNothingCanBeDone();
    void actionsGoOnInsideAModalWindow();
    void readTellsTextAndState();
    void waitsForAWindowShownLater();
    void aFloodOfBadLinesEnds();
    void messageLineChanges();

private:
    QStringList run(const QString& actions, int timeoutMs = 5000);
    // Reads the transcript file back as its non-empty lines; an unreadable file gives an empty
    // list.
    QStringList lines() const
    {
        QFile f(m_transcriptPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }
    // Writes the bytes to a file in the temporary folder and returns its path, even when the file
    // could not be written.
    QString file(const QString& name, const QByteArray& bytes = "x")
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
    QString m_transcriptPath;
    // Made in init and deleted in cleanup, so each test gets a fresh transcript.
    Transcript* m_transcript = nullptr;
    QWidget* m_window = nullptr;
    QPushButton* m_button = nullptr;
    QPushButton* m_modalButton = nullptr;
    QCheckBox* m_check = nullptr;
    QRadioButton* m_options[2] = {};
    QLabel* m_label = nullptr;
    PictureBox* m_picture = nullptr;
    QLineEdit* m_text = nullptr;
    QComboBox* m_combo = nullptr;
    QListWidget* m_list = nullptr;
    QTableWidget* m_grid = nullptr;
    RecipeList* m_files = nullptr;
    DropTarget* m_drop = nullptr;
    QAction* m_menuEntry = nullptr;
    QWidget* m_child = nullptr;
    QPushButton* m_childButton = nullptr;
    // Handler call counts, set back to zero in init before each test.
    int m_clicks = 0, m_labelClicks = 0, m_comboActivated = 0, m_listClicks = 0, m_listDoubleClicks = 0,
        m_gridClicks = 0, m_edits = 0, m_menuTriggers = 0, m_childClicks = 0;
};

// A QLabel has no clicked signal, so clicks on it are counted as mouse releases seen by this
// filter.
class LabelClicks : public QObject
{
public:
    int* count;
    LabelClicks(int* c, QObject* parent) : QObject(parent), count(c) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++*count;
        // Returning false lets the label handle every event as usual.
        return false;
    }
};

void TestScriptedActions::init()
{
    // The previous test's transcript stays in the shared folder, so each run gets a new file: t1,
    // t2 and so on.
    static int runNo = 0;
    m_transcriptPath = m_dir.filePath(QStringLiteral("t%1").arg(++runNo));
    m_transcript = new Transcript(m_transcriptPath);
    m_clicks = m_labelClicks = m_comboActivated = m_listClicks = m_listDoubleClicks = m_gridClicks = m_edits =
        m_menuTriggers = m_childClicks = 0;

    m_window = new QWidget;
    m_window->setObjectName(QStringLiteral("frmTest"));
    // named adds widgets to the parent's layout, so the layout must exist first.
    new QVBoxLayout(m_window);
    m_button = named(new QPushButton(QStringLiteral("押す")), "Command1", m_window);
    connect(m_button, &QPushButton::clicked, this, [this] { ++m_clicks; });
    m_modalButton = named(new QPushButton(QStringLiteral("開く")), "Command2", m_window);
    // The dialog runs exec() inside this click handler, so the driver must keep acting while that
    // handler has not returned.
    connect(m_modalButton, &QPushButton::clicked, this, [this] {
        QDialog dialog(m_window);
        dialog.setObjectName(QStringLiteral("frmModal"));
        auto* layout = new QVBoxLayout(&dialog);
        auto* edit = new QLineEdit(&dialog);
        edit->setObjectName(QStringLiteral("Text1"));
        layout->addWidget(edit);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        // Shares its name with the main window's button; the window name in each action tells them
        // apart.
        ok->setObjectName(QStringLiteral("Command1"));
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        if (dialog.exec() == QDialog::Accepted)
            m_text->setText(edit->text());
    });
    m_check = named(new QCheckBox(QStringLiteral("常に手前に表示")), "Check1", m_window);
    // With three states, a click moves the box from unchecked to partly checked.
    m_check->setTristate(true);
    m_options[0] = named(new QRadioButton(QStringLiteral("男")), "Option_0", m_window);
    m_options[1] = named(new QRadioButton(QStringLiteral("女")), "Option_1", m_window);
    m_label = named(new QLabel(QStringLiteral("体調")), "Label1", m_window);
    // The filter is parented to the label and is deleted along with it.
    m_label->installEventFilter(new LabelClicks(&m_labelClicks, m_label));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = m_dir.filePath(QStringLiteral("Pik_IMG_0a.bmp"));
    image.save(picture);
    m_picture = named(new PictureBox, "Picture1", m_window);
    m_picture->setMinimumSize(20, 20);
    // read reports this file's name as the picture's text.
    m_picture->setPictureFile(picture);
    m_text = named(new QLineEdit(QStringLiteral("あなたの名前")), "Text1", m_window);
    connect(m_text, &QLineEdit::textEdited, this, [this] { ++m_edits; });
    m_combo = named(new QComboBox, "Combo1", m_window);
    m_combo->addItems({QStringLiteral("ふつうのひと"), QStringLiteral(" 根性わる "), QStringLiteral("愛情不足")});
    connect(m_combo, &QComboBox::activated, this, [this] { ++m_comboActivated; });
    m_list = named(new QListWidget, "List1", m_window);
    m_list->addItems({QStringLiteral("カレー"), QStringLiteral("うなぎ"), QStringLiteral("ピータン")});
    connect(m_list, &QListWidget::itemClicked, this, [this] { ++m_listClicks; });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { ++m_listDoubleClicks; });
    m_grid = named(new QTableWidget(2, 2), "Grid1", m_window);
    const char* cells[2][2] = {{"りんご", "食べ物"}, {"ねこ", "動物"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(cells[r][c])));
    connect(m_grid, &QTableWidget::cellClicked, this, [this] { ++m_gridClicks; });
    m_files = named(new RecipeList, "File1", m_window);
    m_drop = named(new DropTarget, "Drop1", m_window);
    m_drop->setMinimumSize(40, 20);
    // These two controls exist only to produce the hidden and disabled results.
    named(new QPushButton(QStringLiteral("隠れ")), "Hidden1", m_window)->hide();
    named(new QPushButton(QStringLiteral("無効")), "Disabled1", m_window)->setEnabled(false);
    auto* menu = new QMenu(m_window);
    m_menuEntry = menu->addAction(QStringLiteral("時計切り替え"), this, [this] { ++m_menuTriggers; });
    m_menuEntry->setObjectName(QStringLiteral("mnuMENUs_1"));
    m_window->show();

    // A window the test window owns: its controls are not the owner's.
    m_child = new QWidget(m_window, Qt::Window);
    m_child->setObjectName(QStringLiteral("frmChild"));
    new QVBoxLayout(m_child);
    // Also named Command1; clicks aimed at frmTest's Command1 must not reach it.
    m_childButton = named(new QPushButton(QStringLiteral("子")), "Command1", m_child);
    connect(m_childButton, &QPushButton::clicked, this, [this] { ++m_childClicks; });
    m_child->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestScriptedActions::cleanup()
{
    // Deleting the window also deletes its child window, the menu and every control parented to
    // it.
    delete m_window;
    m_window = nullptr;
    delete m_transcript;
    m_transcript = nullptr;
}

QStringList TestScriptedActions::run(const QString& actions, int timeoutMs)
{
    ScriptedActions driver(ActionsFile::fromText(actions), *m_transcript);
    // A short wait limit keeps the missing-control cases quick; waitsForAWindowShownLater raises
    // it.
    driver.setWaitLimit(200);
    driver.start();
    // A loop of its own, as the program's: QTest's waits sleep between event passes.
    QEventLoop loop;
    QTimer check;
    // Checks for the end every 20 ms; the single-shot timer stops the loop after timeoutMs even if
    // the driver never finishes.
    connect(&check, &QTimer::timeout, &loop, [&] {
        if (driver.finished())
            loop.quit();
    });
    check.start(20);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (!driver.finished())
        qWarning("the actions did not finish");
    return lines();
}

void TestScriptedActions::everyVerbReachesTheControlsHandlers()
{
    const QString recipe = file(QStringLiteral("和食.rcp"));
    const QString other = file(QStringLiteral("メモ.txt"));
    // Fields are tab-separated: verb, window, control, then any arguments.
    const QStringList transcript = run(QStringLiteral("click\tfrmTest\tCommand1\n"
                                                      "click\tfrmTest\tCheck1\n"
                                                      "click\tfrmTest\tOption_1\n"
                                                      "click\tfrmTest\tLabel1\n"
                                                      "click\tfrmTest\tmnuMENUs_1\n"
                                                      "type\tfrmTest\tText1\tたろう\n"
                                                      "pick\tfrmTest\tCombo1\t=根性わる\n"
                                                      "pick\tfrmTest\tList1\t2\n"
                                                      "dblclick\tfrmTest\tList1\n"
                                                      "pick\tfrmTest\tGrid1\t=ねこ\n"
                                                      "open\tfrmTest\tFile1\t%1\n"
                                                      "drop\tfrmTest\tDrop1\t%1\t%2\n"
                                                      "wait\t0.05\n"
                                                      "close\tfrmChild\n")
                                           .arg(recipe, other));
    for (const QString& line : transcript)
        QVERIFY2(line.startsWith(QLatin1String("action\t")) && line.endsWith(QLatin1String("\tok")), qPrintable(line));
    // One transcript line for each of the 14 actions, and every one ends in ok.
    QCOMPARE(transcript.size(), 14);
    // Several dropped paths are joined with a space in the action's argument field.
    QCOMPARE(transcript.at(11), QStringLiteral("action\tdrop\tfrmTest\tDrop1\t%1 %2\tok").arg(recipe, other));
    // A verb without a window or control leaves those fields empty.
    QCOMPARE(transcript.at(12), QStringLiteral("action\twait\t\t\t0.05\tok"));
    QCOMPARE(transcript.at(13), QStringLiteral("action\tclose\tfrmChild\t\t\tok"));

    QCOMPARE(m_clicks, 1);
    QCOMPARE(m_childClicks, 0);
    QCOMPARE(m_check->checkState(), Qt::PartiallyChecked); // a three-state box steps to its middle state
    QVERIFY(m_options[1]->isChecked());
    QCOMPARE(m_labelClicks, 1);
    QCOMPARE(m_menuTriggers, 1);
    QCOMPARE(m_text->text(), QStringLiteral("たろう"));
    QCOMPARE(m_edits, 1);
    QCOMPARE(m_combo->currentIndex(), 1);
    QCOMPARE(m_comboActivated, 1);
    QCOMPARE(m_list->currentRow(), 2);
    QCOMPARE(m_listClicks, 2); // the pick, and the double click's first click
    QCOMPARE(m_listDoubleClicks, 1);
    QCOMPARE(m_grid->currentRow(), 1);
    QCOMPARE(m_gridClicks, 1);
    QCOMPARE(m_files->opened, recipe);
    QCOMPARE(m_drop->drops, 1);
    QCOMPARE(m_drop->urls, (QList<QUrl>{QUrl::fromLocalFile(recipe), QUrl::fromLocalFile(other)}));
    QVERIFY(!m_child->isVisible());

    // An empty text clears the box; a drop without paths is plain text.
    run(QStringLiteral("type\tfrmTest\tText1\t\ndrop\tfrmTest\tDrop1\n"));
    QCOMPARE(m_text->text(), QString());
    QCOMPARE(m_drop->drops, 2);
    QVERIFY(m_drop->urls.isEmpty());
    QVERIFY(!m_drop->text.isEmpty());
}

void TestScriptedActions::resultsWhenNothingCanBeDone()
{
    const QString text = file(QStringLiteral("メモ.txt"));
    const QString gone = m_dir.filePath(QStringLiteral("ない.rcp"));
    struct Case
    {
        QString line;
        QString result;
    };
    // Each line must give the named result, and none of them may change the window's state, as the
    // checks below confirm.
    const QList<Case> cases = {
        {"click\tfrmNowhere\tCommand1", "missing"},
        {"click\tfrmTest\tCommand99", "missing"},
        {"read\tfrmTest\tCommand99", "missing"},
        {"close\tfrmNowhere", "missing"},
        {"click\tfrmTest\tHidden1", "hidden"},
        {"click\tfrmTest\tDisabled1", "disabled"},
        {"press\tfrmTest\tCommand1", "badarg"},
        {"click\tfrmTest", "badarg"},
        {"wait\tlater", "badarg"},
        {"pick\tfrmTest\tCombo1\t3", "badarg"},
        {"pick\tfrmTest\tCombo1\t-1", "badarg"},
        {"pick\tfrmTest\tList1\t=すし", "badarg"},
        {"pick\tfrmTest\tCommand1\t0", "badarg"},
        {"type\tfrmTest\tCommand1\tx", "badarg"},
        {"open\tfrmTest\tFile1\t" + gone, "badarg"},
        {"open\tfrmTest\tFile1\t" + text, "badarg"},
        {"open\tfrmTest\tText1\t" + text, "badarg"},
        {"drop\tfrmTest\tDrop1\t" + gone, "badarg"},
        {"dblclick\tfrmTest\tList1", "badarg"},
    };
    QStringList actions;
    for (const Case& c : cases)
        actions << c.line;
    const QStringList transcript = run(actions.join('\n'));
    // Every bad line still gives exactly one transcript line.
    QCOMPARE(transcript.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i)
        QVERIFY2(transcript.at(i).endsWith('\t' + cases.at(i).result), qPrintable(transcript.at(i)));
    QCOMPARE(m_clicks, 0);
    QCOMPARE(m_drop->drops, 0);
    QVERIFY(m_files->opened.isEmpty());
    QCOMPARE(m_text->text(), QStringLiteral("あなたの名前"));
}

void TestScriptedActions::actionsGoOnInsideAModalWindow()
{
    // The second action runs while the first click's dialog is still in exec().
    const QStringList transcript = run(QStringLiteral("click\tfrmTest\tCommand2\n"
                                                      "type\tfrmModal\tText1\tミルク\n"
                                                      "click\tfrmTest\tCommand1\n"
                                                      "click\tfrmModal\tCommand1\n"
                                                      "click\tfrmTest\tCommand1\n"));
    QCOMPARE(transcript, (QStringList{
                             "action\tclick\tfrmTest\tCommand2\t\tok",
                             "action\ttype\tfrmModal\tText1\tミルク\tok",
                             // The owner cannot reach a window behind a modal one.
                             "action\tclick\tfrmTest\tCommand1\t\tdisabled",
                             "action\tclick\tfrmModal\tCommand1\t\tok",
                             "action\tclick\tfrmTest\tCommand1\t\tok",
                         }));
    // The typed text reaches the main box only after the dialog is accepted.
    QCOMPARE(m_text->text(), QStringLiteral("ミルク"));
    // Only the last click counts; the one made while the dialog ran was reported disabled.
    QCOMPARE(m_clicks, 1);
}

void TestScriptedActions::readTellsTextAndState()
{
    // States are set before reading so that read reports grayed, checked and a selected row.
    m_check->setCheckState(Qt::PartiallyChecked);
    m_options[0]->setChecked(true);
    m_list->setCurrentRow(1);
    // The backslash shows read's escaping: backslashes doubled, cells joined by \t and rows by \n,
    // all written as escapes.
    m_grid->item(0, 1)->setText(QStringLiteral("食べ\\物"));
    const QStringList transcript = run(QStringLiteral("read\tfrmTest\tCommand1\n"
                                                      "read\tfrmTest\tCheck1\n"
                                                      "read\tfrmTest\tOption_0\n"
                                                      "read\tfrmTest\tOption_1\n"
                                                      "read\tfrmTest\tPicture1\n"
                                                      "read\tfrmTest\tText1\n"
                                                      "read\tfrmTest\tCombo1\n"
                                                      "read\tfrmTest\tList1\n"
                                                      "read\tfrmTest\tGrid1\n"
                                                      "read\tfrmTest\tHidden1\n"
                                                      "read\tfrmTest\tDisabled1\n"
                                                      "read\tfrmTest\tmnuMENUs_1\n"));
    QStringList controls;
    // Keeps only the control lines, leaving out each read's action line.
    for (const QString& line : transcript)
        if (line.startsWith(QLatin1String("control\t")))
            controls << line;
    QCOMPARE(controls, (QStringList{
                           "control\tfrmTest\tCommand1\t押す\tenabled,visible",
                           "control\tfrmTest\tCheck1\t常に手前に表示\tenabled,visible,grayed",
                           "control\tfrmTest\tOption_0\t男\tenabled,visible,checked",
                           "control\tfrmTest\tOption_1\t女\tenabled,visible,unchecked",
                           "control\tfrmTest\tPicture1\tPik_IMG_0a.bmp\tenabled,visible",
                           "control\tfrmTest\tText1\tあなたの名前\tenabled,visible",
                           "control\tfrmTest\tCombo1\tふつうのひと\\n 根性わる \\n愛情不足\tenabled,visible,selected=0",
                           "control\tfrmTest\tList1\tカレー\\nうなぎ\\nピータン\tenabled,visible,selected=1",
                           "control\tfrmTest\tGrid1\tりんご\\t食べ\\\\物\\nねこ\\t動物\tenabled,visible,selected=-1",
                           "control\tfrmTest\tHidden1\t隠れ\tenabled,hidden",
                           "control\tfrmTest\tDisabled1\t無効\tdisabled,visible",
                           "control\tfrmTest\tmnuMENUs_1\t時計切り替え\tenabled,visible",
                       }));
    // Each read is an action line followed by its control line.
    QCOMPARE(transcript.constFirst(), QStringLiteral("action\tread\tfrmTest\tCommand1\t\tok"));
    // 12 reads times 2 lines each gives 24.
    QCOMPARE(transcript.size(), 24);
}

void TestScriptedActions::waitsForAWindowShownLater()
{
    QWidget later;
    later.setObjectName(QStringLiteral("frmLater"));
    new QVBoxLayout(&later);
    auto* button = named(new QPushButton(QStringLiteral("後で")), "Command1", &later);
    int clicks = 0;
    connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
    // The window appears at 60 ms and its button is enabled at 120 ms, so the click must wait
    // through both the missing and the disabled states.
    button->setEnabled(false);
    QTimer::singleShot(60, &later, [&] { later.show(); });
    QTimer::singleShot(120, button, [&] { button->setEnabled(true); });

    ScriptedActions driver(ActionsFile::fromText(QStringLiteral("click\tfrmLater\tCommand1\n")), *m_transcript);
    // Raised well above both timers so the wait does not give up early.
    driver.setWaitLimit(3000);
    driver.start();
    QTRY_VERIFY(driver.finished());
    QCOMPARE(lines(), QStringList{"action\tclick\tfrmLater\tCommand1\t\tok"});
    QCOMPARE(clicks, 1);
}

void TestScriptedActions::aFloodOfBadLinesEnds()
{
    // 100,000 lines that are not valid actions must each give one line and still finish within 60
    // seconds.
    const QStringList transcript = run(QStringLiteral("\xFF\xFE\tfrm\tx\n").repeated(100000), 60000);
    QCOMPARE(transcript.size(), 100000);
    QVERIFY(transcript.constLast().endsWith(QLatin1String("\tbadarg")));
}

void TestScriptedActions::messageLineChanges()
{
    MessageLineTranscript filter(*m_transcript);
    // Installed on the application, the filter sees events for every object, the speaker included.
    qApp->installEventFilter(&filter);
    Speaker speaker;
    speaker.setObjectName(QStringLiteral("frmSpeaker"));
    // The same text is said before and after show(), but the transcript holds it only once.
    speaker.say(QStringLiteral("まだ見えない"));
    speaker.show();
    speaker.say(QStringLiteral("まだ見えない"));
    // The newline is written as \n so that each record stays on one transcript line.
    speaker.say(QStringLiteral("おなかすいた\nごはん"));
    // An empty message is still recorded, with an empty field.
    speaker.say(QString());
    // The filter is a local object, so it is removed before it goes out of scope.
    qApp->removeEventFilter(&filter);
    QCOMPARE(lines(), (QStringList{"message\tまだ見えない", "message\tおなかすいた\\nごはん", "message\t"}));
}

QTEST_MAIN(TestScriptedActions)
#include "tst_scripted_actions.moc"
