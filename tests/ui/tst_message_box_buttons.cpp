/*
 * Table tests for decoding a message box style number. The low bits pick the button set (0 to 6),
 * 16, 32, 48 or 64 pick the icon, and 256, 512 or 768 pick the second, third or fourth button as
 * default. For example, 276 = 256 + 16 + 4 means Yes/No with the critical icon and No as default.
 * An unknown set gives OK alone, and a default past the last button falls back to the first.
 * Button names convert to codes and back case-sensitively, and an answer that is not on the box
 * resolves to the default with a ! before it in the transcript field.
 */
#include "ui/message_box_buttons.h"
#include "ui/message_box_port.h"

#include <QTest>

using namespace rivod;

class TestMessageBoxButtons : public QObject
{
    Q_OBJECT

private slots:
    void buttonsAndDefault_data();
    void buttonsAndDefault();
    void namesRoundTrip();
    void answerNotOnTheBoxTakesDefault_data();
    void answerNotOnTheBoxTakesDefault();
};

void TestMessageBoxButtons::buttonsAndDefault_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("icon");

    // Style 0 is OK alone, with OK as default and no icon.
    QTest::newRow("0 OK") << 0 << QList<int>{vbOK} << int(vbOK) << 0;
    QTest::newRow("1 OK Cancel") << 1 << QList<int>{vbOK, vbCancel} << int(vbOK) << 0;
    QTest::newRow("2 Abort Retry Ignore") << 2 << QList<int>{vbAbort, vbRetry, vbIgnore} << int(vbAbort) << 0;
    QTest::newRow("3 Yes No Cancel") << 3 << QList<int>{vbYes, vbNo, vbCancel} << int(vbYes) << 0;
    QTest::newRow("4 Yes No") << 4 << QList<int>{vbYes, vbNo} << int(vbYes) << 0;
    QTest::newRow("5 Retry Cancel") << 5 << QList<int>{vbRetry, vbCancel} << int(vbRetry) << 0;
    QTest::newRow("6 Cancel TryAgain Continue")
        << 6 << QList<int>{vbCancel, vbTryAgain, vbContinue} << int(vbCancel) << 0;
    // 16 changes only the icon; the button bits are 0, so OK alone.
    QTest::newRow("16 critical") << 16 << QList<int>{vbOK} << int(vbOK) << 16;
    QTest::newRow("20 critical Yes No") << 20 << QList<int>{vbYes, vbNo} << int(vbYes) << 16;
    QTest::newRow("36 question Yes No") << 36 << QList<int>{vbYes, vbNo} << int(vbYes) << 32;
    QTest::newRow("48 exclamation") << 48 << QList<int>{vbOK} << int(vbOK) << 48;
    QTest::newRow("52 exclamation Yes No") << 52 << QList<int>{vbYes, vbNo} << int(vbYes) << 48;
    QTest::newRow("64 information") << 64 << QList<int>{vbOK} << int(vbOK) << 64;
    // 70 = 64 + 6: the information icon on Cancel, TryAgain and Continue.
    QTest::newRow("70 information Cancel TryAgain Continue")
        << 70 << QList<int>{vbCancel, vbTryAgain, vbContinue} << int(vbCancel) << 64;
    // 276 = 256 + 16 + 4: Yes/No, critical icon, and 256 moves the default to the second button,
    // No.
    QTest::newRow("276 critical Yes No, No default") << 276 << QList<int>{vbYes, vbNo} << int(vbNo) << 16;
    // 259 = 256 + 3: Yes/No/Cancel with the second button, No, as default.
    QTest::newRow("259 Yes No Cancel, second") << 259 << QList<int>{vbYes, vbNo, vbCancel} << int(vbNo) << 0;
    QTest::newRow("515 Yes No Cancel, third")
        << 515 << QList<int>{vbYes, vbNo, vbCancel} << int(vbCancel) << 0;
    QTest::newRow("518 third of three")
        << 518 << QList<int>{vbCancel, vbTryAgain, vbContinue} << int(vbContinue) << 0;
    // 516 = 512 + 4 asks for a third button on a two-button box, so the default falls back to the
    // first, Yes.
    QTest::newRow("third asked of two buttons: first") << 516 << QList<int>{vbYes, vbNo} << int(vbYes) << 0;
    QTest::newRow("second asked of one button: first") << 256 << QList<int>{vbOK} << int(vbOK) << 0;
    // 771 = 768 + 3 asks for a fourth of three buttons, so the default falls back to Yes.
    QTest::newRow("fourth: first") << 771 << QList<int>{vbYes, vbNo, vbCancel} << int(vbYes) << 0;
    // 7 is not a known button set, so the box shows OK alone.
    QTest::newRow("unknown button set: OK") << 7 << QList<int>{vbOK} << int(vbOK) << 0;
}

void TestMessageBoxButtons::buttonsAndDefault()
{
    QFETCH(int, style);
    QFETCH(QList<int>, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, icon);
    QCOMPARE(messageBoxButtons(style), buttons);
    QCOMPARE(messageBoxDefaultButton(style), defaultButton);
    QCOMPARE(messageBoxIcon(style), icon);
}

void TestMessageBoxButtons::namesRoundTrip()
{
    const QStringList names{"OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No", "TryAgain", "Continue"};
    // Codes pair with names by position; 8 and 9 are not among them.
    const QList<int> codes{1, 2, 3, 4, 5, 6, 7, 10, 11};
    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(buttonName(codes.at(i)), names.at(i));
        QCOMPARE(buttonCode(names.at(i)), std::optional<int>(codes.at(i)));
    }
    // Names match case-sensitively, so lowercase yes is not a button name.
    QCOMPARE(buttonCode(QStringLiteral("yes")), std::nullopt);
}

void TestMessageBoxButtons::answerNotOnTheBoxTakesDefault_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("field");
    QTest::newRow("on the box") << 276 << "Yes" << 6 << "Yes";
    QTest::newRow("not on the box") << 0 << "Yes" << 1 << "!Yes";
    // OK is a real name but not on a Yes/No box, so the default No (7) is used and the field reads
    // !OK.
    QTest::newRow("not on a No-default box") << 276 << "OK" << 7 << "!OK";
    QTest::newRow("not a button name") << 4 << "Maybe" << 6 << "!Maybe";
    // A wrong-case name counts as no name at all: the default Yes (6) is used, and the field keeps
    // the text as given, after a !.
    QTest::newRow("wrong case") << 4 << "no" << 6 << "!no";
}

void TestMessageBoxButtons::answerNotOnTheBoxTakesDefault()
{
    QFETCH(int, style);
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, field);
    const ResolvedAnswer answer = resolveMessageBoxAnswer(style, name);
    QCOMPARE(answer.code, code);
    QCOMPARE(answer.transcriptField, field);
}

QTEST_GUILESS_MAIN(TestMessageBoxButtons)
#include "tst_message_box_buttons.moc"
