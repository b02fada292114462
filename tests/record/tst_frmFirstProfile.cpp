// The first-profile form on screen, and its checks in their designed order.
#include "record/first_profile.h"
#include "screenshot.h"
#include "record/frmFirstProfile.h"
#include "test_game.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>

using namespace rivod;

namespace {
// The starting texts of the form, with sex option 0; each test overwrites only the fields it
// exercises, so any other field still holds its starting text.
FirstProfileEntries initialEntries()
{
    return {QStringLiteral("あなたの名前"), QStringLiteral("あなたのメールアドレス"), 0, QStringLiteral("年齢"),
            QStringLiteral("あなたはどんなひと？"), QStringLiteral("ぺっとの名前")};
}
} // namespace

class TestFrmFirstProfile : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the field to change and its value, the message expected in the one box shown,
    // the field that should get focus, and the pet name expected after the check. An empty message
    // leaves the prompt unchecked, so only the count and title of the boxes are compared.
    void checks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("petNameAfter");
        // Shared start of the too-long messages; the CRLF puts the remark for each field on its
        // own line.
        const QString tooLong = QStringLiteral("ちょっと長すぎないか？\r\n");
        // With every field at its starting text, the check first stops at the age, so the name and
        // mail texts pass.
        QTest::newRow("initial texts stop at the age") << "" << "" << "半角の数字を入力してください。" << int(FirstProfileField::Text3) << "ぺっとの名前";
        QTest::newRow("empty name") << "Text1" << "" << "入力してください。" << int(FirstProfileField::Text1) << "ぺっとの名前";
        QTest::newRow("name of 31 bytes") << "Text1" << QString(15, QChar(0x3042)) + "a"
                                          << tooLong + "できれば、一口で呼べるアダナみたいなのがいいんだけど…。" << int(FirstProfileField::Text1) << "ぺっとの名前";
        // Rows with an empty message pin only the rejection and the focus.
        QTest::newRow("name with a slash") << "Text1" << "a/b" << "" << int(FirstProfileField::Text1) << "ぺっとの名前";
        QTest::newRow("long mail") << "Text2" << QString(31, 'm') << tooLong + "どぉしようもないって…？ まぁそうだよね…。" << int(FirstProfileField::Text2) << "ぺっとの名前";
        // 1000 is refused with its own message, while 999 serves as the valid age filler in
        // checks.
        QTest::newRow("age 1000") << "Text3" << "1000" << "さすがにそれはウソでしょう。" << int(FirstProfileField::Text3) << "ぺっとの名前";
        QTest::newRow("age full-width") << "Text3" << "２０" << "半角の数字を入力してください。" << int(FirstProfileField::Text3) << "ぺっとの名前";
        QTest::newRow("combo not chosen") << "Combo1" << "選んでください" << "選択してください。" << int(FirstProfileField::Combo1) << "ぺっとの名前";
        // A pet left at its starting text is refused, and its name is replaced by the name given
        // in the last column.
        QTest::newRow("unnamed pet") << "Text4" << "ぺっとの名前" << "って、なに？ おいらナナシのごんべぇ？？" << int(FirstProfileField::Text4) << "ごんべぇ";
        // The name Error is refused too, and the check rewrites it to the name in the last column.
        QTest::newRow("pet called Error") << "Text4" << "Error" << "えぇっ！？ そんな名前やめようよっ。せめて日本語。" << int(FirstProfileField::Text4) << "えらー";
        // Sixteen double-byte characters make 32 bytes; the name is refused but kept as typed.
        QTest::newRow("pet of 16 double-byte") << "Text4" << QString(16, QChar(0x3042)) << "ちょっと長がいよ…\r\nもっとキュートなのにしてよ…。" << int(FirstProfileField::Text4) << QString(16, QChar(0x3042));
        QTest::newRow("pet with a control character") << "Text4" << "ポ\tチ" << "" << int(FirstProfileField::Text4) << "ポ\tチ";
        QTest::newRow("pet named like a device") << "Text4" << "nul" << "" << int(FirstProfileField::Text4) << "nul";
        // The save file holds CP932; what it cannot hold would come back as '?'.
        const QString unstorable = QStringLiteral("その名前には、記録できない文字が入ってるみたい…。\r\n（絵文字など、記録のファイルに書けない文字は使えません）");
        QTest::newRow("owner with an emoji") << "Text1" << "ぴこ😀" << unstorable << int(FirstProfileField::Text1) << "ぺっとの名前";
        QTest::newRow("owner with u umlaut") << "Text1" << "Müller" << unstorable << int(FirstProfileField::Text1) << "ぺっとの名前";
        QTest::newRow("pet with an emoji") << "Text4" << "ぴこ😀" << unstorable << int(FirstProfileField::Text4) << "ぴこ😀";
        QTest::newRow("pet with a replacement character") << "Text4" << "ぴこ\uFFFD" << unstorable << int(FirstProfileField::Text4) << "ぴこ\uFFFD";
        QTest::newRow("pet with a no-break space") << "Text4" << "ぴ\u00A0こ" << unstorable << int(FirstProfileField::Text4) << "ぴ\u00A0こ";
        // The yen sign is also refused, but its message is not pinned.
        QTest::newRow("pet with a yen sign") << "Text4" << "ぴこ¥" << "" << int(FirstProfileField::Text4) << "ぴこ¥";
        // "Error" in the save file means that nobody is registered.
        QTest::newRow("owner called Error") << "Text1" << "Error" << "" << int(FirstProfileField::Text1) << "ぺっとの名前";
        // Blanks around the name do not let Error through.
        QTest::newRow("owner called Error with blanks") << "Text1" << " Error " << "" << int(FirstProfileField::Text1) << "ぺっとの名前";
        // Error as the type counts as nothing chosen.
        QTest::newRow("owner type Error") << "Combo1" << "Error" << "選択してください。" << int(FirstProfileField::Combo1) << "ぺっとの名前";
    }

    // The check must fail, report the row's field through the out parameter and show exactly one
    // box with the confirmation title. It must also leave the pet name as the row expects.
    void checks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QString, petNameAfter);
        TestGame t;
        FirstProfileEntries e = initialEntries();
        // When a field is named, the age and the pet get valid values, so only the named field can
        // fail, unless the row itself sets Text3 or Text4.
        if (!field.isEmpty()) {
            e.Text3 = QStringLiteral("999");
            e.Text4 = QStringLiteral("ポチ");
        }
        if (field == "Text1") e.Text1 = value;
        if (field == "Text2") e.Text2 = value;
        if (field == "Text3") e.Text3 = value;
        if (field == "Combo1") e.Combo1 = value;
        if (field == "Text4") e.Text4 = value;
        // The starting text in the last column means the pet name is left untouched. The
        // expectation then becomes whatever Text4 now holds: ポチ for rows that set other fields, or
        // the row's own value.
        if (petNameAfter == "ぺっとの名前" && !field.isEmpty())
            petNameAfter = e.Text4;
        FirstProfileField where;
        QVERIFY(!firstprofile::ErrorChack1stProfile(*t.game, e, where));
        QCOMPARE(int(where), focus);
        // A single box shows that the check stops at the first field it rejects.
        QCOMPARE(t.boxes.calls().size(), 1);
        if (!message.isEmpty())
            QCOMPARE(t.boxes.calls().first().prompt, message);
        QCOMPARE(t.boxes.calls().first().title, QStringLiteral("確認ウインドウ"));
        QCOMPARE(e.Text4, petNameAfter);
    }

    // Names are judged by the whole file they name: a trailing dot is fine before ".dat".
    void acceptedNames_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("pet");
        QTest::newRow("pet ending in a dot") << "たろう" << "ポチ.";
        QTest::newRow("owner ending in a dot") << "たろう." << "ポチ";
        QTest::newRow("dots only") << ".." << "...";
        QTest::newRow("look-alikes are stored as their twins") << "たろう−" << "ぴこ〜";
    }

    // The mail keeps its starting text and the combo keeps its starting text, and both still pass.
    // Only the name, a valid age and the pet name vary.
    void acceptedNames()
    {
        QFETCH(QString, owner);
        QFETCH(QString, pet);
        TestGame t;
        FirstProfileEntries e = initialEntries();
        e.Text1 = owner;
        e.Text3 = QStringLiteral("20");
        e.Text4 = pet;
        FirstProfileField where;
        QVERIFY(firstprofile::ErrorChack1stProfile(*t.game, e, where));
        // A passing check shows no box at all.
        QVERIFY(t.boxes.calls().isEmpty());
    }

    // The sex option is turned into the sign that the check stores in the game record.
    void acceptedEntries_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none chosen") << 0 << "？";
        QTest::newRow("男") << 1 << "♂";
        QTest::newRow("女") << 2 << "♀";
    }

    // Besides passing, the check writes the chosen sex into the record.
    void acceptedEntries()
    {
        QFETCH(int, sex);
        QFETCH(QString, expected);
        TestGame t;
        FirstProfileEntries e = initialEntries();
        e.sexOption = sex;
        e.Text3 = QStringLiteral("999");
        e.Text4 = QString(15, QChar(0x3042)); // 30 bytes is still fine
        FirstProfileField where;
        QVERIFY(firstprofile::ErrorChack1stProfile(*t.game, e, where));
        QCOMPARE(t.game->rec.Sex, expected);
    }

    // The starting values are drawn in the designed order and ranges.
    void newPetRolls()
    {
        TestGame t;
        FirstProfileEntries e = initialEntries();
        e.Text3 = QStringLiteral(" 12 ");
        e.Text4 = QStringLiteral(" ポチ ");
        // The fake random source expects each range in this order, with the value it returns.
        // Thirteen draws in 15..23 return 15 through 23 and then 15 through 18, since i % 9 wraps
        // after nine.
        for (int i = 0; i < 13; ++i)
            t.random.expect(15, 23, 15 + i % 9);
        // This draw and the next become HP 40 and MP 33.
        t.random.expect(25, 75, 40);
        t.random.expect(25, 75, 33);
        t.random.expect(0, 3, 0);
        t.random.expect(65, 100, 65);
        // The last draw, 99, becomes MANPUKU.
        t.random.expect(40, 100, 99);
        QVERIFY(firstprofile::WriteFirstProfile(*t.game, e));
        // Zero left means that each expected draw was used and no extra draw was made.
        QCOMPARE(t.random.remaining(), 0);
        const PetRecord& r = t.game->rec;
        // The blanks typed around the pet name and the age are trimmed before they are stored.
        QCOMPARE(r.PetName, QStringLiteral("ポチ"));
        QCOMPARE(r.Age, QStringLiteral("12"));
        QCOMPARE(int(r.HP), 40);
        QCOMPARE(int(r.MP), 33);
        QCOMPARE(int(r.MANPUKU), 99);
        QCOMPARE(r.START, QStringLiteral("2003/05/12 14:03:09"));
        QFile f(t.file("user.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // START and LASTTIME hold the same moment, and the time section closes the file with CRLF
        // line ends.
        QVERIFY(f.readAll().endsWith("[TIME]\r\nSTART=2003/05/12 14:03:09\r\nLASTTIME=2003/05/12 14:03:09\r\n"));
    }

    void formRegistersAndCloses()
    {
        // Name Error marks the record as unregistered, which the form greets with a box. Two
        // answers are pushed before it shows: one for the greeting and one for the confirmation.
        TestGame t(FakeRandom::Free);
        t.game->rec.Name = QStringLiteral("Error");
        frmFirstProfile form(*t.game);
        t.boxes.pushButton(vbOK);  // the greeting as the form appears
        t.boxes.pushButton(vbYes); // よろしいですか？
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("はじめましてだね。"));
        form.findChild<QLineEdit*>("Text1")->setText(QStringLiteral("たろう"));
        form.findChild<QLineEdit*>("Text3")->setText(QStringLiteral("20"));
        form.findChild<QRadioButton*>("Option1")->setChecked(true);
        // Index 3 of the combo is stored as the type checked below.
        form.findChild<QComboBox*>("Combo1")->setCurrentIndex(3);
        form.findChild<QLineEdit*>("Text4")->setText(QStringLiteral("ミルク"));
        shoot(&form, QStringLiteral("first-profile"));
        // The age hint keeps clear of the age box.
        QVERIFY(form.findChild<QLabel*>("Label5")->geometry().left() -
                    form.findChild<QLineEdit*>("Text3")->geometry().right() >= 8);
        // Lets pending events run before the button is clicked.
        QTest::qWait(10);
        form.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(t.game->rec.Name, QStringLiteral("たろう"));
        QCOMPARE(t.game->rec.Type, QStringLiteral("ちょっとしたアイドル"));
        QVERIFY(QFile::exists(t.file("user.ini")));
        // Only the greeting and the confirmation appear, so no check failed.
        QCOMPARE(t.boxes.prompts(), (QStringList{"あなたのプロフィールを入力してください。", "よろしいですか？"}));
    }

    // Closing before registering must ask first. Cancel keeps the form open, and OK closes it
    // without registering.
    void closingUnregisteredAsks()
    {
        TestGame t;
        t.game->rec.Name = QStringLiteral("Error");
        frmFirstProfile form(*t.game);
        // This answer is used by the greeting, and clear then drops it so only the close question
        // is counted.
        t.boxes.pushButton(vbCancel);
        form.show();
        QTest::qWait(10);
        t.boxes.clear();
        t.boxes.pushButton(vbCancel);
        QVERIFY(!form.close());
        QCOMPARE(t.boxes.prompts(), QStringList{"まだ、プロフィールの登録が済んでいませんが終了いたしますか？"});
        QCOMPARE(t.boxes.calls().first().style, vbOKCancel + vbQuestion);
        t.boxes.pushButton(vbOK);
        QVERIFY(form.close());
        // Name stays Error, so nothing was saved.
        QCOMPARE(t.game->rec.Name, QStringLiteral("Error"));
    }
};

QTEST_MAIN(TestFrmFirstProfile)
#include "tst_frmFirstProfile.moc"
