/*
 * Tests parseRuntimeOptions, which turns command-line arguments, environment variables and the
 * executable's folder into a RuntimeOptions value. That value holds the per-user application
 * folder, where pictures and help pages come from, the scripted-mode settings, and the help,
 * version and error results. Each test works in a temporary tree with a bin folder and an
 * installed share/rivod/Img, and XDG_DATA_HOME is pointed inside it so fallbacks stay in that
 * tree. Bad environment values give warnings and defaults, while an uncreatable home or an unknown
 * option gives an error. installedDataDirFor and parseClockStart are checked directly.
 */
#include "ui/runtime_options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rivod;

class TestRuntimeOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void applicationDirectory_data();
    void applicationDirectory();
    void homeThatCannotBeCreatedIsAnError();
    void picturesAndPagesBesideExecutableOrInstalled();
    void installMovedToAnotherPrefix();
    void scriptedModeVariables();
    void badValuesWarnAndFallBack();
    void clockStart_data();
    void clockStart();
    void helpVersionAndUnknownOption();

private:
    // Prepends the program name as the first argument and passes the tree's installed folder as
    // the configured data folder.
    RuntimeOptions parse(const QStringList& args, const QProcessEnvironment& env, const QString& exeDir) const
    {
        return parseRuntimeOptions(QStringList{QStringLiteral("rivod")} + args, env, exeDir, m_installed);
    }

    // One tree serves the whole test object, so anything a test leaves in it is still there for
    // the next test.
    QTemporaryDir m_root;
    QString m_exe;
    QString m_installed;
};

// Runs before each test function; mkpath re-creates share/rivod/Img even after
// installMovedToAnotherPrefix removes it.
void TestRuntimeOptions::init()
{
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("share/rivod/Img"));
    m_exe = root.filePath(QStringLiteral("bin"));
    m_installed = root.filePath(QStringLiteral("share/rivod"));
    // The per-user fallback goes below XDG_DATA_HOME; keep it inside the test's folder.
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("xdg")).toUtf8());
}

void TestRuntimeOptions::applicationDirectory_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("envHome");
    QTest::addColumn<QString>("exeDir"); // "portable" (pictures beside it), "installed" or "gone"
    QTest::addColumn<QString>("expected"); // relative to the test's root

    // "@" stands for the test's root and is replaced before parsing.
    QTest::newRow("--home, created") << QStringList{"--home", "@/homes/one"} << QString() << "portable"
                                     << "homes/one";
    QTest::newRow("--home=") << QStringList{"--home=@/homes/eq"} << QString() << "portable" << "homes/eq";
    QTest::newRow("RIVOD_HOME") << QStringList{} << "@/homes/env" << "portable" << "homes/env";
    QTest::newRow("--home wins over RIVOD_HOME")
        << QStringList{"--home", "@/homes/arg"} << "@/homes/env" << "portable" << "homes/arg";
    // With Img beside the executable's folder, that folder itself becomes the home.
    QTest::newRow("portable copy") << QStringList{} << QString() << "portable" << "portable";
    // An installed program's bin folder may be writable (run as root, a prefix in the home).
    QTest::newRow("installed, bin writable") << QStringList{} << QString() << "installed" << "xdg/rivod";
    // A missing executable folder also falls back to the per-user folder under XDG_DATA_HOME.
    QTest::newRow("no usable executable folder") << QStringList{} << QString() << "gone" << "xdg/rivod";
}

void TestRuntimeOptions::applicationDirectory()
{
    QFETCH(QStringList, args);
    QFETCH(QString, envHome);
    QFETCH(QString, exeDir);
    QFETCH(QString, expected);
    const QString root = m_root.path();
    for (QString& a : args)
        a.replace(QLatin1Char('@'), root);
    QProcessEnvironment env;
    if (!envHome.isEmpty())
        env.insert(QStringLiteral("RIVOD_HOME"), envHome.replace(QLatin1Char('@'), root));

    // Made for every row so that the portable rows find Img beside their executable; the installed
    // row uses m_exe, which has no Img.
    QDir(root).mkpath(QStringLiteral("portable/Img"));
    const RuntimeOptions o = parse(args, env, exeDir == QLatin1String("portable")    ? root + QStringLiteral("/portable")
                                              : exeDir == QLatin1String("installed") ? m_exe
                                                                                     : root + QStringLiteral("/gone"));
    QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
    QCOMPARE(o.appDir, QDir(root).filePath(expected));
    // The chosen folder must also have been created, not just named.
    QVERIFY(QFileInfo(o.appDir).isDir());
}

void TestRuntimeOptions::homeThatCannotBeCreatedIsAnError()
{
    // A plain file where a folder would be makes any path below it impossible to create.
    QFile blocker(QDir(m_root.path()).filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const RuntimeOptions o =
        parse({QStringLiteral("--home"), blocker.fileName() + QStringLiteral("/sub")}, {}, m_exe);
    QVERIFY(!o.error.isEmpty());
}

void TestRuntimeOptions::picturesAndPagesBesideExecutableOrInstalled()
{
    // With nothing beside bin, pictures and pages come from the installed folder.
    RuntimeOptions o = parse({}, {}, m_exe);
    QCOMPARE(o.imageDir, m_installed + QStringLiteral("/Img"));
    QCOMPARE(o.dataDir, m_installed);

    // Once Img and the help page exist beside the executable, both folders switch to the
    // executable's own.
    QVERIFY(QDir(m_exe).mkpath(QStringLiteral("Img")));
    QFile page(QDir(m_exe).filePath(QStringLiteral("お助けぺーじ.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    o = parse({}, {}, m_exe);
    QCOMPARE(o.imageDir, m_exe + QStringLiteral("/Img"));
    QCOMPARE(o.dataDir, m_exe);
    // Removes them again so that later tests see bin empty; init does not clear it.
    QVERIFY(page.remove() && QDir(m_exe).rmdir(QStringLiteral("Img")));
}

// Installed with one prefix and copied or installed to another: the files beside the program's own
// prefix win over the configured folder, which is only the fallback.
void TestRuntimeOptions::installMovedToAnotherPrefix()
{
    const QString configured = QDir(m_root.path()).filePath(QStringLiteral("configured/share/rivod"));
    QCOMPARE(installedDataDirFor(m_exe, configured), m_installed);
    // A trailing slash on the executable folder gives the same answer.
    QCOMPARE(installedDataDirFor(m_exe + QStringLiteral("/"), configured), m_installed);

    // With Img gone from the prefix's share folder, the configured folder is the answer.
    QDir(m_installed).rmdir(QStringLiteral("Img"));
    QCOMPARE(installedDataDirFor(m_exe, configured), configured);
}

void TestRuntimeOptions::scriptedModeVariables()
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("RIVOD_ANSWERS"), QStringLiteral("/tmp/a"));
    env.insert(QStringLiteral("RIVOD_TRANSCRIPT"), QStringLiteral("/tmp/t"));
    env.insert(QStringLiteral("RIVOD_SPEED"), QStringLiteral("60"));
    env.insert(QStringLiteral("RIVOD_QUIT_AFTER"), QStringLiteral("2.5"));
    env.insert(QStringLiteral("RIVOD_DESKTOP"), QStringLiteral("/tmp/desk/"));
    env.insert(QStringLiteral("RIVOD_ACTIONS"), QStringLiteral("/tmp/act"));
    env.insert(QStringLiteral("RIVOD_RANDOM"), QStringLiteral("/tmp/r"));
    env.insert(QStringLiteral("RIVOD_NOW"), QStringLiteral("2026/09/03 08:05:07"));
    const RuntimeOptions o = parse({}, env, m_exe);
    // Any of these variables switches scripted mode on.
    QVERIFY(o.scripted());
    QCOMPARE(o.actionsFile, QStringLiteral("/tmp/act"));
    QCOMPARE(o.randomFile, QStringLiteral("/tmp/r"));
    QCOMPARE(o.startTime, QDateTime(QDate(2026, 9, 3), QTime(8, 5, 7)));
    QCOMPARE(o.answersFile, QStringLiteral("/tmp/a"));
    QCOMPARE(o.transcriptFile, QStringLiteral("/tmp/t"));
    QCOMPARE(o.speed, 60);
    QCOMPARE(o.quitAfterSeconds, std::optional<double>(2.5));
    // The trailing slash given in RIVOD_DESKTOP is dropped.
    QCOMPARE(o.desktopDir, QStringLiteral("/tmp/desk"));
    QVERIFY(o.warnings.isEmpty());

    // With no variables set: speed 1, no quit timer, the real clock, and a desktop folder still
    // chosen.
    const RuntimeOptions plain = parse({}, {}, m_exe);
    QVERIFY(!plain.scripted());
    QVERIFY(!plain.unattended());
    QVERIFY(!plain.startTime.isValid());
    QCOMPARE(plain.speed, 1);
    QCOMPARE(plain.quitAfterSeconds, std::nullopt);
    QVERIFY(!plain.desktopDir.isEmpty());
}

void TestRuntimeOptions::badValuesWarnAndFallBack()
{
    QProcessEnvironment env;
    // Zero is not taken as a speed, and the default of 1 is kept.
    env.insert(QStringLiteral("RIVOD_SPEED"), QStringLiteral("0"));
    env.insert(QStringLiteral("RIVOD_QUIT_AFTER"), QStringLiteral("soon"));
    env.insert(QStringLiteral("RIVOD_NOW"), QStringLiteral("yesterday"));
    const RuntimeOptions o = parse({}, env, m_exe);
    QVERIFY(o.error.isEmpty());
    QCOMPARE(o.speed, 1);
    QCOMPARE(o.quitAfterSeconds, std::nullopt);
    QVERIFY(!o.startTime.isValid());
    // One warning for each of the three bad values, with the clock's warning last.
    QCOMPARE(o.warnings.size(), 3);
    QVERIFY(o.warnings.constLast().contains(QStringLiteral("the real clock is used")));

    // Actions alone also keep the desktop out of reach: nobody is there to see it.
    QProcessEnvironment actionsOnly;
    actionsOnly.insert(QStringLiteral("RIVOD_ACTIONS"), QStringLiteral("/tmp/act"));
    QVERIFY(parse({}, actionsOnly, m_exe).unattended());
}

void TestRuntimeOptions::clockStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    // A default QDateTime is invalid and marks the rows whose text must be rejected.
    const QDateTime none;
    QTest::newRow("as the save files write it") << "2026/09/03 08:05:07" << QDateTime(QDate(2026, 9, 3), QTime(8, 5, 7));
    QTest::newRow("without leading zeros") << "2026/9/3 8:5:7" << QDateTime(QDate(2026, 9, 3), QTime(8, 5, 7));
    QTest::newRow("leap day") << "2028/02/29 23:59:59" << QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59));
    QTest::newRow("no leap day") << "2027/02/29 12:00:00" << none;
    QTest::newRow("hour 24") << "2026/09/03 24:00:00" << none;
    QTest::newRow("month 13") << "2026/13/03 08:05:07" << none;
    // Only the slash-and-colon form is accepted, so ISO text fails.
    QTest::newRow("ISO form") << "2026-09-03T08:05:07" << none;
    QTest::newRow("date only") << "2026/09/03" << none;
    QTest::newRow("trailing junk") << "2026/09/03 08:05:07x" << none;
    QTest::newRow("empty") << "" << none;
}

void TestRuntimeOptions::clockStart()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    QCOMPARE(parseClockStart(text), expected);
}

void TestRuntimeOptions::helpVersionAndUnknownOption()
{
    QVERIFY(parse({QStringLiteral("--help")}, {}, m_exe).showHelp);
    const RuntimeOptions v = parse({QStringLiteral("--version")}, {}, m_exe);
    QVERIFY(v.showVersion);
    QVERIFY(v.versionText.startsWith(QStringLiteral("rivod ")));
    QVERIFY(!parse({QStringLiteral("--bogus")}, {}, m_exe).error.isEmpty());
    // --home without a value is an error, like an unknown option.
    QVERIFY(!parse({QStringLiteral("--home")}, {}, m_exe).error.isEmpty());
}

QTEST_GUILESS_MAIN(TestRuntimeOptions)
#include "tst_runtime_options.moc"
