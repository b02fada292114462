/*
 * Drives the real QtMessageBoxes dialogs. A polling timer is armed before each call, and once the
 * modal box is up it inspects the captions, default button and icon and then clicks or closes the
 * box. The blocking call then returns, and the test checks the returned code and the transcript
 * line. Other cases check that CR breaks are shown as lines in plain text, that Esc closes only
 * some button sets, and that the input box returns the text or an empty string on cancel.
 */
#include "ui/message_box_port.h"
#include "ui/qt_message_boxes.h"
#include "ui/transcript.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace rivod;

namespace {

// Runs `act` on the first modal window once it is up (the box's own event loop runs the timer).
void whenModalShown(const std::function<void(QWidget*)>& act)
{
    // The timer has no parent and deletes itself once it has acted; it must be started before the
    // box is opened, since the box's own event loop is what runs it.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        // Waits until a modal widget exists and is visible before acting.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            // Stopping first keeps act from running twice if another timeout arrives while it is
            // still working.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

QString caption(const QAbstractButton* button)
{
    // Drops the & mnemonic markers so captions compare as the user reads them.
    return QString(button->text()).remove(QLatin1Char('&'));
}

} // namespace

class TestQtMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void showsButtonsIconAndDefault_data();
    void showsButtonsIconAndDefault();
    void crBreaksShowAsLines();
    void escapeClosesOnlyBoxesWithCancel_data();
    void escapeClosesOnlyBoxesWithCancel();
    void inputBoxAnswersTextOrEmpty();

private:
    QString transcriptText() const
    {
        QFile f(m_dir.filePath(QStringLiteral("t")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Shared by every test, so the transcript file t keeps earlier rows, which is why the checks
    // use endsWith.
    QTemporaryDir m_dir;
};

void TestQtMessageBoxes::showsButtonsIconAndDefault_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("defaultCaption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("answerName");

    // press indexes the buttons sorted left to right; code and answerName are what that click must
    // return and log.
    QTest::newRow("0") << 0 << QStringList{"OK"} << "OK" << int(QMessageBox::NoIcon) << 0 << 1 << "OK";
    QTest::newRow("6") << 6 << QStringList{"キャンセル", "再実行(T)", "続行(C)"} << "キャンセル"
                       << int(QMessageBox::NoIcon) << 2 << 11 << "Continue";
    QTest::newRow("70") << 70 << QStringList{"キャンセル", "再実行(T)", "続行(C)"} << "キャンセル"
                        << int(QMessageBox::Information) << 0 << 2 << "Cancel";
    // Yes is clicked on a box whose default is No, so the answer comes from the click, not the
    // default.
    QTest::newRow("276") << 276 << QStringList{"はい(Y)", "いいえ(N)"} << "いいえ(N)"
                         << int(QMessageBox::Critical) << 0 << 6 << "Yes";
    QTest::newRow("2") << 2 << QStringList{"中止(A)", "再試行(R)", "無視(I)"} << "中止(A)"
                       << int(QMessageBox::NoIcon) << 1 << 4 << "Retry";
    QTest::newRow("35") << 35 << QStringList{"はい(Y)", "いいえ(N)", "キャンセル"} << "はい(Y)"
                        << int(QMessageBox::Question) << 1 << 7 << "No";
    QTest::newRow("49") << 49 << QStringList{"OK", "キャンセル"} << "OK" << int(QMessageBox::Warning) << 1
                        << 2 << "Cancel";
    QTest::newRow("5") << 5 << QStringList{"再試行(R)", "キャンセル"} << "再試行(R)"
                       << int(QMessageBox::NoIcon) << 0 << 4 << "Retry";
}

void TestQtMessageBoxes::showsButtonsIconAndDefault()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QFETCH(QString, defaultCaption);
    QFETCH(int, icon);
    QFETCH(int, press);
    QFETCH(int, code);
    QFETCH(QString, answerName);

    Transcript transcript(m_dir.filePath(QStringLiteral("t")));
    QtMessageBoxes boxes(transcript);
    QStringList shownCaptions;
    QString shownDefault;
    int shownIcon = -1;
    whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QList<QAbstractButton*> buttons = box->buttons();
        // Left to right as the owner sees them.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (auto* b : buttons)
            shownCaptions << caption(b);
        // A box may have no default button, which is recorded as an empty caption.
        shownDefault = box->defaultButton() ? caption(box->defaultButton()) : QString();
        shownIcon = box->icon();
        buttons.at(press)->click();
    });

    // Blocks in the box's event loop until the timer's click closes it.
    const int answer = boxes.msgBox(QStringLiteral("ほんとに？"), style, QStringLiteral("警告ウインドウ"));
    QCOMPARE(shownCaptions, captions);
    QCOMPARE(shownDefault, defaultCaption);
    QCOMPARE(shownIcon, icon);
    QCOMPARE(answer, code);
    QVERIFY(transcriptText().endsWith(
        QStringLiteral("msgbox\t警告ウインドウ\t%1\tほんとに？\t%2\n").arg(style).arg(answerName)));
}

void TestQtMessageBoxes::crBreaksShowAsLines()
{
    Transcript transcript;
    QtMessageBoxes boxes(transcript);
    QString shown;
    whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        shown = box->text();
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->buttons().constFirst()->click();
    });
    // Each lone \r and each \r\n become one line break, and <b> stays literal because the text
    // format is plain.
    boxes.msgBox(QStringLiteral("えらー\r\rｴﾗｰ番号 : 6\r<b>x</b>\r\ny"), vbCritical, kDefaultTitle);
    QCOMPARE(shown, QStringLiteral("えらー\n\nｴﾗｰ番号 : 6\n<b>x</b>\ny"));
}

void TestQtMessageBoxes::escapeClosesOnlyBoxesWithCancel_data()
{
    QTest::addColumn<int>("style");
    // 0 means Esc must leave the box open.
    QTest::addColumn<int>("answerOnEscape"); // 0: Esc does nothing
    QTest::newRow("OK only") << 0 << int(vbOK);
    QTest::newRow("OK Cancel") << 1 << int(vbCancel);
    QTest::newRow("Cancel TryAgain Continue") << 6 << int(vbCancel);
    QTest::newRow("Yes No") << 4 << 0;
    QTest::newRow("Abort Retry Ignore") << 2 << 0;
}

void TestQtMessageBoxes::escapeClosesOnlyBoxesWithCancel()
{
    QFETCH(int, style);
    QFETCH(int, answerOnEscape);
    Transcript transcript;
    QtMessageBoxes boxes(transcript);
    bool stillOpen = false;
    whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QTest::keyClick(box, Qt::Key_Escape);
        // close() is tried as well; if the box is still visible afterwards, the last button is
        // clicked so the blocking call can return.
        box->close();
        stillOpen = box->isVisible();
        if (stillOpen)
            box->buttons().constLast()->click();
    });
    const int answer = boxes.msgBox(QStringLiteral("x"), style, kDefaultTitle);
    // Boxes without Cancel, such as Yes/No or Abort/Retry/Ignore, must survive both Esc and close.
    QCOMPARE(stillOpen, answerOnEscape == 0);
    if (answerOnEscape != 0)
        QCOMPARE(answer, answerOnEscape);
}

void TestQtMessageBoxes::inputBoxAnswersTextOrEmpty()
{
    Transcript transcript(m_dir.filePath(QStringLiteral("t")));
    QtMessageBoxes boxes(transcript);
    QString okCaption;
    QString cancelCaption;
    whenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->textValue(), QStringLiteral("ポコ"));
        // The button box's roles tell the accept button from the reject button, whatever order the
        // buttons come in.
        const auto buttons = dialog->findChild<QDialogButtonBox*>()->buttons();
        for (auto* b : buttons)
            (dialog->findChild<QDialogButtonBox*>()->buttonRole(b) == QDialogButtonBox::AcceptRole
                 ? okCaption
                 : cancelCaption) = b->text();
        // The edited text, not the default shown, is what the call must return.
        dialog->setTextValue(QStringLiteral("ミルク"));
        dialog->accept();
    });
    QCOMPARE(boxes.inputBox(QStringLiteral("好物は？"), QStringLiteral("ミルポコ"), QStringLiteral("ポコ")),
             QStringLiteral("ミルク"));
    QCOMPARE(okCaption, QStringLiteral("OK"));
    QCOMPARE(cancelCaption, QStringLiteral("キャンセル"));

    // Rejecting the dialog makes the call return an empty string, which the transcript logs as
    // <cancel>.
    whenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(boxes.inputBox(QStringLiteral("好物は？"), QStringLiteral("ミルポコ"), QStringLiteral("ポコ")),
             QString());
    QVERIFY(transcriptText().endsWith(QStringLiteral("inputbox\tミルポコ\t好物は？\tミルク\n"
                                                     "inputbox\tミルポコ\t好物は？\t<cancel>\n")));
}

QTEST_MAIN(TestQtMessageBoxes)
#include "tst_qt_message_boxes.moc"
