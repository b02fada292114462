// Names and messages from the save file and the owner are shown as text, never as markup: a name
// like <img src="/dev/zero"> must not make a label open a file.
#include "desktop_test_game.h"
#include "mainwin/frmMipoMain.h"
#include "mainwin/main_form_logic.h"
#include "records/frmDeaD.h"
#include "ui/qt_message_boxes.h"
#include "ui/transcript.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace rivod;

namespace {
// Every label of window that shows text, with its text format.
void verifyLabelsArePlain(const QWidget* window, const QString& shown)
{
    bool seen = false;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().contains(shown))
            continue;
        seen = true;
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
    QVERIFY2(seen, qPrintable(window->objectName()));
}
} // namespace

class TestPlainTextLabels : public QObject
{
    Q_OBJECT

private slots:
    void namesAreShownAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("picture") << "<img src=\"/dev/zero\">";
        QTest::newRow("bold") << "<b>ミルク</b>";
    }

    void namesAreShownAsText()
    {
        QFETCH(QString, name);
        DesktopTestGame t(FakeRandom::Free);
        t.setUpShownPet();
        t.game.rec.PetName = name;
        t.game.rec.Name = name;
        t.game.rec.MessageText = name + QStringLiteral("はげんきです。");
        t.windows.loadMainForm();
        mainform::CountTime_Timer(t.game);
        t.windows.showMainForm();
        QCOMPARE(t.windows.mainForm()->findChild<QLabel*>(QStringLiteral("fldPETname"))->text(), name);
        verifyLabelsArePlain(t.windows.mainForm(), name);
        mainform::Window_Mode(t.game); // the layout with the message below the picture
        verifyLabelsArePlain(t.windows.mainForm(), name + QStringLiteral("はげんきです。"));

        frmDeaD funeral(t.game);
        verifyLabelsArePlain(&funeral, name);

        Transcript transcript;
        QtMessageBoxes boxes(transcript);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            verifyLabelsArePlain(dialog, name);
            checked = true;
            dialog->reject();
        });
        boxes.inputBox(name + QStringLiteral("に教える言葉は？"), QStringLiteral("ミルポコ"), QString());
        QVERIFY(checked);
    }
};

QTEST_MAIN(TestPlainTextLabels)
#include "tst_plain_text_labels.moc"
