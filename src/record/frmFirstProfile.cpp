/*
 * Builds the first-profile dialog and drives it. The greeting appears once the form is shown. The
 * button gathers the entries into FirstProfileEntries, runs firstprofile's check, shows any
 * suggested pet name and moves the focus. It then asks for confirmation and writes the profile,
 * accepting the dialog only when the write succeeded. Closing before that goes through freely only
 * once the record holds a name other than "Error"; otherwise the owner is asked first.
 */
#include "record/frmFirstProfile.h"

#include "core/game.h"
#include "record/first_profile.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace rivod {

namespace {
QLabel* label(const char* text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Every text box starts out holding its example text and is at least 210 pixels wide.
QLineEdit* textBox(const char* text, const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(QString::fromUtf8(text), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(210);
    return e;
}
} // namespace

frmFirstProfile::frmFirstProfile(Game& game, QWidget* parent) : QDialog(parent), m_game(game)
{
    setObjectName(QStringLiteral("frmFirstProfile"));
    setWindowTitle(QStringLiteral("はじめましてだね。"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Text1 = textBox("あなたの名前", "Text1", this);
    Text2 = textBox("あなたのメールアドレス", "Text2", this);
    Text3 = textBox("年齢", "Text3", this);
    Text3->setMinimumWidth(60);
    Text3->setMaximumWidth(70);
    Text4 = textBox("ぺっとの名前", "Text4", this);

    Frame1 = new QGroupBox(QStringLiteral("あなたの性別"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("男"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("女"), Frame1);
    Option3 = new QRadioButton(QStringLiteral("その他"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3->setObjectName(QStringLiteral("Option3"));
    auto* sexLayout = new QHBoxLayout(Frame1);
    for (QRadioButton* o : {Option1, Option2, Option3})
        sexLayout->addWidget(o);
    sexLayout->addStretch();

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Editable, so the owner may type a type of their own; the prompt is only edit text, not a
    // list item.
    Combo1->setEditable(true);
    for (const char* type : kOwnerTypes)
        Combo1->addItem(QString::fromUtf8(type));
    Combo1->setEditText(QStringLiteral("あなたはどんなひと？"));

    Command1 = new QPushButton(QStringLiteral("よろしくね"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setMinimumHeight(30);
    connect(Command1, &QPushButton::clicked, this, &frmFirstProfile::Command1_Click);

    auto* ageRow = new QHBoxLayout;
    ageRow->setSpacing(10); // the hint keeps clear of the box
    ageRow->addWidget(Text3);
    ageRow->addWidget(label("(数字で入力してね)", "Label5", this));
    ageRow->addStretch();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = 0;
    grid->addWidget(label("あなたの名前", "Label14", this), row, 0);
    grid->addWidget(Text1, row++, 1);
    grid->addWidget(label("メールアドレス", "Label1", this), row, 0);
    grid->addWidget(Text2, row++, 1);
    grid->addWidget(Frame1, row++, 0, 1, 2);
    grid->addWidget(label("お年頃", "Label2", this), row, 0);
    grid->addLayout(ageRow, row++, 1);
    grid->addWidget(label("あなたの性格", "Label3", this), row, 0);
    grid->addWidget(Combo1, row++, 1);
    grid->addWidget(label("ぺっとのお名前", "Label4", this), row, 0);
    grid->addWidget(Text4, row++, 1);
    grid->addWidget(Command1, row++, 0, 1, 2, Qt::AlignRight);
    // Fixed at the size the finished layout asks for, so the form cannot be resized.
    setFixedSize(sizeHint());

    // The boxes start with example texts: a click selects them, so typing replaces them.
    for (QLineEdit* e : {Text1, Text2, Text3, Text4})
        e->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
}

bool frmFirstProfile::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Deferred to the event loop so the selection is made after the line edit has finished
        // handling the focus change and the mouse press that caused it.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    // The event is always passed on, so the boxes still receive their focus.
    return QDialog::eventFilter(watched, event);
}

void frmFirstProfile::Form_Load()
{
    m_game.rec.LastAnswer = m_game.boxes().msgBox(QStringLiteral("あなたのプロフィールを入力してください。"));
}

void frmFirstProfile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // m_greeted limits the greeting to the first showing; the zero timer lets the form appear
    // before the message box.
    if (!m_greeted) {
        m_greeted = true;
        QTimer::singleShot(0, this, &frmFirstProfile::Form_Load);
    }
}

void frmFirstProfile::Command1_Click()
{
    FirstProfileEntries entries;
    entries.Text1 = Text1->text();
    entries.Text2 = Text2->text();
    // The first checked option wins: 1, 2 or 3, or 0 when none is checked.
    entries.sexOption = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : 0;
    entries.Text3 = Text3->text();
    entries.Combo1 = Combo1->currentText();
    entries.Text4 = Text4->text();

    FirstProfileField focus = FirstProfileField::None;
    const bool ok = firstprofile::ErrorChack1stProfile(m_game, entries, focus);
    // Written back on every click, so a pet name replaced by the check shows in the box.
    Text4->setText(entries.Text4);
    QWidget* focusTarget = nullptr;
    switch (focus) {
    case FirstProfileField::Text1: focusTarget = Text1; break;
    case FirstProfileField::Text2: focusTarget = Text2; break;
    case FirstProfileField::Text3: focusTarget = Text3; break;
    case FirstProfileField::Combo1: focusTarget = Combo1; break;
    case FirstProfileField::Text4: focusTarget = Text4; break;
    case FirstProfileField::None: break;
    }
    if (focusTarget)
        focusTarget->setFocus();
    if (!ok)
        return;
    m_game.rec.LastAnswer = m_game.boxes().msgBox(QStringLiteral("よろしいですか？"), vbYesNo,
                                                  QStringLiteral("確認ウインドウ"));
    // Any answer but Yes leaves the form open with the entries as they are.
    if (m_game.rec.LastAnswer != vbYes)
        return;
    // A failed write leaves the form open, and the record's name "Error" makes closing ask first.
    if (firstprofile::WriteFirstProfile(m_game, entries))
        accept();
}

void frmFirstProfile::reject()
{
    // Escape closes the form the way its close box does.
    close();
}

void frmFirstProfile::closeEvent(QCloseEvent* event)
{
    // A registered name or an accepted dialog closes without asking.
    if (m_game.rec.Name != QStringLiteral("Error") || result() == QDialog::Accepted) {
        event->accept();
        return;
    }
    m_game.rec.LastAnswer = m_game.boxes().msgBox(
        QStringLiteral("まだ、プロフィールの登録が済んでいませんが終了いたしますか？"), vbOKCancel + vbQuestion);
    if (m_game.rec.LastAnswer == vbOK) {
        event->accept();
        // QDialog::reject sets the result to Rejected, so the caller can tell that no profile was
        // made.
        QDialog::reject();
    } else {
        event->ignore();
    }
}

} // namespace rivod
