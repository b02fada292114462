// Dates of the save files as other programs write them: the one reader of START, LASTTIME and
// the dead-pet dates.
#include "core/checked_int.h"
#include "record/date_text.h"

#include <QTest>

using namespace rivod;

class TestDateText : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one spelling readDateText accepts; the date part may use slashes, dashes, dots
    // or 年月日, and time may be 24-hour or carry 午前, 午後, AM or PM.
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime sept3(QDate(2026, 9, 3), QTime(8, 5, 7));
        QTest::newRow("as the game writes it") << "2026/09/03 08:05:07" << sept3;
        QTest::newRow("no leading zeros") << "2026/9/3 8:05:07" << sept3;
        QTest::newRow("dashes") << "2026-9-3 8:5:7" << sept3;
        QTest::newRow("blanks around and between") << "  2026/9/3   8:05:07 " << sept3;
        QTest::newRow("japanese date") << "2026年9月3日 8:05:07" << sept3;
        QTest::newRow("japanese date with blanks") << "2026年 9月 3日 午前 8:05:07" << sept3;
        QTest::newRow("japanese date alone") << "2026年 9月 3日" << QDateTime(QDate(2026, 9, 3), QTime(0, 0));
        QTest::newRow("dots, ideographic blank") << "2026.9.3\u30008:05:07" << sept3;
        // 午後 adds 12 hours, so 8:05:07 becomes 20:05:07.
        QTest::newRow("afternoon") << "2026/9/3 午後 8:05:07" << QDateTime(QDate(2026, 9, 3), QTime(20, 5, 7));
        // 12 PM stays 12, while 12 am in the next row becomes hour 0.
        QTest::newRow("PM after") << "2026/9/3 12:05:07 PM" << QDateTime(QDate(2026, 9, 3), QTime(12, 5, 7));
        QTest::newRow("AM midnight") << "2026/9/3 12:05:07 am" << QDateTime(QDate(2026, 9, 3), QTime(0, 5, 7));
        QTest::newRow("no seconds") << "2026/9/3 8:05" << QDateTime(QDate(2026, 9, 3), QTime(8, 5));
        QTest::newRow("date alone") << "2026/9/3" << QDateTime(QDate(2026, 9, 3), QTime(0, 0));
        // 03 lands in the 2000s and 99 in the 1900s; where the split lies between them is not
        // pinned here.
        QTest::newRow("two-digit year") << "03/5/12 14:03:09" << QDateTime(QDate(2003, 5, 12), QTime(14, 3, 9));
        QTest::newRow("two-digit year of the 1900s") << "99/12/31 23:59:59" << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
        // A time alone lands on the fixed zero day given in the expected value, not on today.
        QTest::newRow("time alone") << "8:05:07" << QDateTime(QDate(1899, 12, 30), QTime(8, 5, 7));
    }

    void reads()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        // A value must come back, and it must match date and time exactly.
        const std::optional<QDateTime> moment = readDateText(text);
        QVERIFY(moment);
        QCOMPARE(*moment, expected);
    }

    // Refused rows cover impossible days and hours, mixed separators, trailing text, over-long
    // digit runs, full-width digits, a half of day given twice and a colon with no minutes.
    void refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "きのう";
        QTest::newRow("no such day") << "2026/2/30 8:05:07";
        QTest::newRow("hour 24") << "2026/9/3 24:00:00";
        QTest::newRow("mixed separators") << "2026/9-3 8:05:07";
        QTest::newRow("13 PM") << "2026/9/3 13:05 PM";
        QTest::newRow("text after") << "2026/9/3 8:05:07 x";
        QTest::newRow("five-digit year") << "20266/9/3 8:05:07";
        QTest::newRow("three-digit minute") << "2026/9/3 8:055:07";
        QTest::newRow("full-width digits") << "2026/9/3 8:０５:07";
        QTest::newRow("half of day twice") << "2026/9/3 午後 8:05 PM";
        QTest::newRow("time without minutes") << "2026/9/3 8:";
    }

    void refuses()
    {
        QFETCH(QString, text);
        // Each refused text must also make dateTextOrRaise throw RuntimeError with number 13; no
        // throw, or any other number, fails the row.
        QVERIFY(!readDateText(text));
        bool raised = false;
        try {
            dateTextOrRaise(text);
        } catch (const RuntimeError& e) {
            raised = e.number == 13;
        }
        QVERIFY(raised);
    }
};

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_date_text.moc"
