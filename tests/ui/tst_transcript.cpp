/*
 * Checks that Transcript writes each event kind as one tab-separated UTF-8 line that starts with
 * the kind's name. Fields are escaped, lines are appended to an existing file, and each line is
 * flushed at once. A transcript built without a path or with an unopenable one is disabled,
 * ignores writes and keeps the open error.
 */
#include "ui/transcript.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

class TestTranscript : public QObject
{
    Q_OBJECT

private slots:
    void escapesField_data();
    void escapesField();
    void writesEachKindAsOneUtf8Line();
    void appendsToExistingFile();
    void withoutPathWritesNothing();
};

void TestTranscript::escapesField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << QStringLiteral("ミルポコ") << QStringLiteral("ミルポコ");
    // Each CR is escaped on its own; two CRs become two escapes.
    QTest::newRow("CR only breaks") << QStringLiteral("a\r\rb") << QStringLiteral("a\\r\\rb");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\\r\\nb");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tb");
    // The backslash is escaped before the other characters, so a literal backslash followed by n
    // reads back as a backslash and never as an escaped newline.
    QTest::newRow("backslash first") << QStringLiteral("C:\\n") << QStringLiteral("C:\\\\n");
    QTest::newRow("empty") << QString() << QString();
}

void TestTranscript::escapesField()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    QCOMPARE(Transcript::escapeField(field), written);
}

void TestTranscript::writesEachKindAsOneUtf8Line()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t"));
    {
        Transcript t(path);
        QVERIFY(t.isEnabled());
        // Fields are written in argument order, numbers as decimal, with the CR pair inside the
        // third argument escaped.
        t.msgbox(QStringLiteral("ミルポコ"), 16, QStringLiteral("えらー\r\rｴﾗｰ番号 : 6"),
                 QStringLiteral("OK"));
        t.inputbox(QStringLiteral("t"), QStringLiteral("p\tq"), QStringLiteral("<cancel>"));
        t.window(QStringLiteral("frmMipoMain"), QStringLiteral("shown"));
        t.power(2, 0);
        t.shell(QStringLiteral("open"), QStringLiteral("/h/お助けぺーじ.html"), 42);
        // Flushed at once: readable while the transcript is still open.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QStringLiteral("msgbox\tミルポコ\t16\tえらー\\r\\rｴﾗｰ番号 : 6\tOK\n"
                                             "inputbox\tt\tp\\tq\t<cancel>\n"
                                             "window\tfrmMipoMain\tshown\n"
                                             "power\t2\t0\n"
                                             "shell\topen\t/h/お助けぺーじ.html\t42\n")
                                  .toUtf8());
    }
}

void TestTranscript::appendsToExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("earlier\n");
    f.close();
    // The temporary Transcript is destroyed at the end of the statement, before the file is
    // reopened.
    Transcript(path).power(0, 0);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The earlier content stays, and the new line comes after it.
    QCOMPARE(f.readAll(), QByteArray("earlier\npower\t0\t0\n"));
}

void TestTranscript::withoutPathWritesNothing()
{
    Transcript t;
    QVERIFY(!t.isEnabled());
    t.power(1, 0); // must simply do nothing
    // The parent folder does not exist, so opening fails and the error text must be kept.
    Transcript unwritable(QStringLiteral("/nonexistent/rivod/t"));
    QVERIFY(!unwritable.isEnabled());
    QVERIFY(!unwritable.errorString().isEmpty());
    // Writing to a disabled transcript must do nothing, without failing.
    unwritable.window(QStringLiteral("frmA"), QStringLiteral("shown"));
}

QTEST_GUILESS_MAIN(TestTranscript)
#include "tst_transcript.moc"
