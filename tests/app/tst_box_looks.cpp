// Message and input boxes look alike: long prompts wrap, buttons carry captions only.
#include "screenshot.h"
#include "ui/qt_message_boxes.h"
#include "ui/transcript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>

using namespace rivod;

namespace {
// A desktop theme that puts icons on dialog buttons, as several do.
class IconButtonsStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

const QString kFirstQuestion = QStringLiteral(
    "さぁて、第一問。ライト兄弟が初めて動力飛行に成功したとき、相対性理論のアインシュタインは何歳だったでしょう？ "
    "半角数字で答えなさい！");

// Looks at the next box while it is up, then answers it.
template <typename Look>
void whenUp(Look look)
{
    QTimer::singleShot(0, [look] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        QTest::qWait(20);
        look(box);
        qobject_cast<QDialog*>(box)->reject();
    });
}
} // namespace

class TestBoxLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new IconButtonsStyle); }

    void boxesLookAlike()
    {
        Transcript transcript;
        QtMessageBoxes boxes(transcript);
        int messageWidth = 0;
        whenUp([&](QWidget* box) {
            messageWidth = box->width();
            shoot(box, QStringLiteral("box-message-long"));
            for (const QAbstractButton* b : box->findChildren<QAbstractButton*>())
                QVERIFY(b->icon().isNull());
        });
        boxes.msgBox(kFirstQuestion, vbOKOnly, QStringLiteral("ミルポコ"));

        whenUp([&](QWidget* box) {
            shoot(box, QStringLiteral("box-input-long"));
            auto* label = box->findChild<QLabel*>();
            QVERIFY(label && label->wordWrap());
            // As wide as the message box with the same text, give or take its icon and margins.
            QVERIFY2(box->width() <= messageWidth + 80, qPrintable(QStringLiteral("%1 vs %2").arg(box->width()).arg(messageWidth)));
            for (const QAbstractButton* b : box->findChildren<QAbstractButton*>())
                QVERIFY2(b->icon().isNull(), qPrintable(b->text()));
        });
        boxes.inputBox(kFirstQuestion, QStringLiteral("ミルポコ"), QString());
    }
};

QTEST_MAIN(TestBoxLooks)
#include "tst_box_looks.moc"
