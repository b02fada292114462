#include "ui/qt_message_boxes.h"

#include "ui/message_box_buttons.h"
#include "ui/transcript.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace rivod {

namespace {

// Where a long prompt of an input box wraps: about the width at which the message boxes wrap.
constexpr int kWrapWidth = 360;

QWidget* ownerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon iconOf(int style)
{
    switch (messageBoxIcon(style)) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QString buttonCaption(int code)
{
    switch (code) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("キャンセル");
    case vbAbort:
        return QStringLiteral("中止(&A)");
    case vbRetry:
        return QStringLiteral("再試行(&R)");
    case vbIgnore:
        return QStringLiteral("無視(&I)");
    case vbYes:
        return QStringLiteral("はい(&Y)");
    case vbNo:
        return QStringLiteral("いいえ(&N)");
    case vbTryAgain:
        return QStringLiteral("再実行(&T)");
    case vbContinue:
        return QStringLiteral("続行(&C)");
    default:
        return {};
    }
}

QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QtMessageBoxes::QtMessageBoxes(Transcript& transcript) : m_transcript(transcript) {}

int QtMessageBoxes::msgBox(const QString& prompt, int style, const QString& title)
{
    // On the heap and watched: if the window that owns the box is destroyed while it is open,
    // the box goes with it and the answer is the default button, instead of a double delete.
    const QPointer<QMessageBox> box =
        new QMessageBox(iconOf(style), title, displayText(prompt), QMessageBox::NoButton, ownerWindow());
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);

    const QList<int> codes = messageBoxButtons(style);
    const int defaultCode = messageBoxDefaultButton(style);
    QHash<QAbstractButton*, int> codeOfButton;
    for (const int code : codes) {
        // One role for all keeps the buttons in the game's order on every desktop's layout.
        QPushButton* button = box->addButton(buttonCaption(code), QMessageBox::ActionRole);
        button->setObjectName(buttonName(code));
        codeOfButton.insert(button, code);
        if (code == defaultCode)
            box->setDefaultButton(button);
    }
    // Esc and the close box answer Cancel where there is one, OK on an OK-only box, and do
    // nothing on a box that asks Yes/No or Abort/Retry/Ignore, as the owner's system does.
    for (auto it = codeOfButton.cbegin(); it != codeOfButton.cend(); ++it)
        if (it.value() == vbCancel || (codes.size() == 1 && it.value() == vbOK))
            box->setEscapeButton(it.key());

    box->exec();
    int answer = defaultCode;
    if (box) {
        answer = codeOfButton.value(box->clickedButton(), defaultCode);
        delete box.data();
    }
    m_transcript.msgbox(title, style, prompt, buttonName(answer));
    return answer;
}

QString QtMessageBoxes::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const QPointer<QInputDialog> dialog = new QInputDialog(ownerWindow());
    dialog->setWindowTitle(title);
    dialog->setLabelText(displayText(prompt));
    // Prompts carry names from the save file: shown as they are, never as markup. A long one
    // wraps, as in the message boxes.
    if (auto* label = dialog->findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        int natural = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            natural = qMax(natural, label->fontMetrics().horizontalAdvance(line));
        label->setMinimumWidth(qMin(natural, kWrapWidth));
    }
    dialog->setTextValue(defaultText);
    dialog->setOkButtonText(QStringLiteral("OK"));
    dialog->setCancelButtonText(QStringLiteral("キャンセル"));
    dialog->setWindowModality(Qt::ApplicationModal);
    // Captions only, as on the message boxes' buttons.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        button->setIcon(QIcon());

    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    const QString answer = accepted ? dialog->textValue() : QString();
    delete dialog.data();
    m_transcript.inputbox(title, prompt, accepted ? answer : kCancelledInput);
    return answer;
}

} // namespace rivod
