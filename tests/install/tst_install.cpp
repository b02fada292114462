// `cmake --install` into a staging folder (DESTDIR): every file where a Linux desktop looks for
// it, the desktop entry and the catalogue entry valid, and the installed program keeping the
// pet's files in the user's data folder.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The application id names the desktop entry, the catalogue entry and every theme icon, so the
// checks below that build those paths and compare the entries' text all rest on this one value,
// defined outside this file.
const QString kAppId = QStringLiteral(RIVOD_APP_ID);

// An unreadable or missing file gives an empty array, so the later contains() checks fail as an
// ordinary test failure instead of stopping the run.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save as the Windows program writes it (CP932, CRLF); its statistics give the checksum 84A.
QByteArray windowsSave()
{
    // Every line is fixed except LASTTIME, which is the clock's time when the test runs.
    const QStringList lines = {
        "[PROFILE]", "Name=たろう", "Mail=taro@example.jp", "Sex=♂", "Age=20", "Type=ふつうのひと",
        "[PETPROFILE]", "OTAKU=20", "SUKEBE=18", "UTAGURIA=17", "YANTYA=22", "WILD=16", "MAJIME=19",
        "AMAENBOU=21", "NAMAKEMONO=15", "TYPE=やんちゃ", "PetName=ミルク", "POWER=20", "DEFENSE=18", "SPEED=17",
        "LUCK=16", "MAXHP=50", "MAXMP=40", "HP=45", "MP=40", "CONDITION=2", "BRAIN=19", "VER=1.52",
        "MANPUKU=80", "HAPPY=90", "ALCOHOL=0", "JUNK=0", "MODEL=ぴこにゃん", "[TIME]", "START=2026/12/01 10:00:00",
        "LASTTIME=" + QDateTime::currentDateTime().toString("yyyy/MM/dd HH:mm:ss"), "SEC=5", "MIN=10", "HOUR=3",
        "[POSITION]", "Left=1500", "Top=1500", "Mode=True", "[COUNT]", "EVENT=3", "TYPEo=0", "TYPEs=0", "TYPEu=0",
        "TYPEy=4", "TYPEw=2", "TYPEm=0", "TYPEa=0", "TYPEn=0", "JUNK=0", "KINDAN=0", "BATTLE=0", "BATTLEWIN=0",
        "[ONTYPE]", "TYPE=5", "[PASSWORD]", "PASSCODE2=84A"};
    // Joining with CRLF and then appending one more CRLF ends the last line too, as a Windows text
    // file would.
    QStringEncoder cp932("CP932");
    return cp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace

// initTestCase installs once into m_stage; every other test only inspects or runs what that
// install left there, so it must run first.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesWhereTheDesktopLooks_data();
    void filesWhereTheDesktopLooks();
    void noBuildLeftovers();
    void iconAtTheThemeSizes_data();
    void iconAtTheThemeSizes();
    void entriesNameEachOther();
    void desktopEntryValidates();
    void metainfoValidates();
    void installedProgramKeepsThePetInTheUserDataFolder();

private:
    QString installed(const QString& relative) const { return m_prefix + QLatin1Char('/') + relative; }
    void validate(const QString& tool, const QStringList& arguments);

    QTemporaryDir m_stage;
    // Empty until initTestCase succeeds; installed() builds every checked path from it.
    QString m_prefix; // the install prefix inside the staging folder
};

void TestInstall::initTestCase()
{
    QVERIFY(m_stage.isValid());
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), m_stage.path());
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    // With DESTDIR set in the environment, cmake puts each file under the staging folder followed
    // by the install prefix, not under the prefix itself.
    install.start(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(RIVOD_BUILD_DIR)});
    QVERIFY(install.waitForFinished(120000));
    // Merged channels put cmake's output into the failure message when the install exits
    // abnormally or with a nonzero code.
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
    // The prefix is absolute, so plain concatenation works; cleanPath folds any doubled slash,
    // e.g. stage /tmp/s and prefix /usr give /tmp/s/usr.
    m_prefix = QDir::cleanPath(m_stage.path() + QStringLiteral(RIVOD_INSTALL_PREFIX));
}

void TestInstall::filesWhereTheDesktopLooks_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "bin/rivod";
    QTest::newRow("a pet picture") << "share/rivod/Img/Pik_IMG_0a.bmp";
    QTest::newRow("the ending picture") << "share/rivod/Img/ending.bmp";
    QTest::newRow("the window icon") << "share/rivod/Img/rivod_64.png";
    QTest::newRow("help page") << "share/rivod/お助けぺーじ.html";
    QTest::newRow("note file") << "share/rivod/注意事項.txt";
    QTest::newRow("desktop entry") << "share/applications/" + kAppId + ".desktop";
    QTest::newRow("catalogue entry") << "share/metainfo/" + kAppId + ".metainfo.xml";
}

void TestInstall::filesWhereTheDesktopLooks()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    // A zero-length file fails too, not just a missing one, and the message names the full path.
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(file.filePath()));
}

void TestInstall::noBuildLeftovers()
{
    // The build's render stamp is not one of the pictures.
    QVERIFY(!QFile::exists(installed(QStringLiteral("share/rivod/Img/.rendered"))));
}

void TestInstall::iconAtTheThemeSizes_data()
{
    QTest::addColumn<int>("size");
    // Six rows, each named like "48x48".
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstall::iconAtTheThemeSizes()
{
    QFETCH(int, size);
    const QString path =
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    // Autodetection is off, so a file that is not really PNG fails to read even under a .png name.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage icon = reader.read();
    QVERIFY2(!icon.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // Drawn, not empty: the middle is opaque, the corners are clear.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
}

void TestInstall::entriesNameEachOther()
{
    const QString desktop = QString::fromUtf8(readBytes(installed("share/applications/" + kAppId + ".desktop")));
    // A newline on both sides makes the key a whole line with exactly this value; a longer value
    // or a commented-out key would not match.
    QVERIFY(desktop.contains(QStringLiteral("\nIcon=") + kAppId + QLatin1Char('\n')));
    QVERIFY(desktop.contains(QStringLiteral("\nExec=rivod\n")));

    const QString metainfo = QString::fromUtf8(readBytes(installed("share/metainfo/" + kAppId + ".metainfo.xml")));
    QVERIFY(metainfo.contains(QStringLiteral("<id>") + kAppId + QStringLiteral("</id>")));
    QVERIFY(metainfo.contains(QStringLiteral(">") + kAppId + QStringLiteral(".desktop</launchable>")));
    // The release element must carry the project's version and a date shaped as four, two and two
    // digits.
    QVERIFY2(metainfo.contains(QRegularExpression(
                 QStringLiteral("<release version=\"%1\" date=\"\\d{4}-\\d{2}-\\d{2}\"/>").arg(RIVOD_VERSION))),
             "the release is the project's version");
    QVERIFY(metainfo.contains(QRegularExpression(QStringLiteral("<screenshot type=\"default\">\\s*<caption>"))));
    QVERIFY(!metainfo.contains(QLatin1Char('@'))); // every placeholder filled in
}

// A tool missing from PATH skips the calling test instead of failing it; a nonzero exit or a wait
// over 60 seconds fails, with the tool's output as the message.
void TestInstall::validate(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        QSKIP(qPrintable(tool + QStringLiteral(" is not installed")));
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(program, arguments);
    QVERIFY(check.waitForFinished(60000));
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0, check.readAll().constData());
}

void TestInstall::desktopEntryValidates()
{
    validate(QStringLiteral("desktop-file-validate"), {installed("share/applications/" + kAppId + ".desktop")});
}

void TestInstall::metainfoValidates()
{
    // --no-net keeps appstreamcli from checking anything over the network.
    validate(QStringLiteral("appstreamcli"),
             {QStringLiteral("validate"), QStringLiteral("--no-net"),
              installed("share/metainfo/" + kAppId + ".metainfo.xml")});
}

void TestInstall::installedProgramKeepsThePetInTheUserDataFolder()
{
    if (geteuid() == 0)
        QSKIP("as root every folder is writable, so the installed program's folder cannot be made unwritable");
    // The bin folder loses every write bit, so any file the program tried to put beside itself
    // could not be created.
    const QString bin = installed(QStringLiteral("bin"));
    QVERIFY(QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                           | QFile::ReadOther | QFile::ExeOther));
    const QString home = m_stage.filePath(QStringLiteral("home"));
    const QString petDir = home + QStringLiteral("/.local/share/rivod");
    QVERIFY(QDir().mkpath(petDir));
    QFile save(petDir + QStringLiteral("/user.ini"));
    QVERIFY(save.open(QIODevice::WriteOnly));
    save.write(windowsSave());
    save.close();
    const QString answers = m_stage.filePath(QStringLiteral("answers.txt"));
    // Opening write-only creates the answers file with no lines in it.
    QFile(answers).open(QIODevice::WriteOnly);

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables are removed so the inherited environment cannot choose the data folder; with
    // HOME inside the stage, the standard XDG data location becomes home/.local/share.
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("RIVOD_HOME"));
    env.insert(QStringLiteral("HOME"), home);
    // The offscreen platform lets the program run where no display is available.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("RIVOD_ANSWERS"), answers);
    env.insert(QStringLiteral("RIVOD_QUIT_AFTER"), QStringLiteral("1"));
    game.setProcessEnvironment(env);
    game.start(installed(QStringLiteral("bin/rivod")), {});
    QVERIFY(game.waitForFinished(60000));
    // The write bit returns before the exit code is compared, so a failing comparison still leaves
    // bin removable when the staging folder is deleted.
    QFile::setPermissions(bin, QFile::permissions(bin) | QFile::WriteOwner);
    QCOMPARE(game.exitCode(), 0);

    // The pet lived and was saved back in the user's data folder; nothing beside the program.
    QVERIFY(QFile::exists(petDir + QStringLiteral("/title.ini")));
    // The file is read as Latin-1 only to find ASCII text; the save went in with Mode=True, so
    // Mode=0 followed by CRLF shows the program rewrote it in place.
    QVERIFY(QString::fromLatin1(readBytes(petDir + QStringLiteral("/user.ini"))).contains(QStringLiteral("Mode=0\r\n")));
    // Only the program itself may sit in bin.
    QCOMPARE(QDir(bin).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("rivod")});
}

// A guiless main runs the tests under QCoreApplication; the game is checked only as a separate
// process.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
