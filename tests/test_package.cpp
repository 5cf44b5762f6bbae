// The Debian package, checked the way a player's machine uses it: CPack
// makes it from the build's install rules into a temporary folder,
// dpkg-deb unpacks it, and the tests look at the files it holds, its control
// fields, and the unpacked launcher starting the game on the offscreen
// platform with its sounds and help.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "ombrixversion.h"
#include "testfiles.h"
#include "ui/frmHelp.h"
#include "ui/soundplayer.h"

namespace {

struct Finished {
    bool ran = false;  // started and ended by itself within the time
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Finished RunProgram(const QString& program, const QStringList& args,
                    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                    const QString& workingDir = {}, int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
    p.start(program, args);
    Finished f;
    if (!p.waitForStarted() || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        f.err = p.readAllStandardError();
        return f;
    }
    f.ran = p.exitStatus() == QProcess::NormalExit;
    f.exitCode = p.exitCode();
    f.out = p.readAllStandardOutput();
    f.err = p.readAllStandardError();
    return f;
}

QString SourceDir() { return qEnvironmentVariable("OMBRIX_SOURCE_DIR"); }
QString BuildDir() { return qEnvironmentVariable("OMBRIX_BUILD_DIR"); }

QStringList SourceSounds()
{
    return QDir(SourceDir() + QStringLiteral("/assets/sounds")).entryList({QStringLiteral("*.mp3")}, QDir::Files,
                                                                          QDir::Name);
}

// A player's environment inside the test's folder: nothing reaches the real
// home or data folders.
QProcessEnvironment PlayerEnvironment(const QString& root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    QDir().mkpath(root + QStringLiteral("/runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return env;
}

const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString IconPath(int size) { return QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/ombrix.png").arg(size); }

// What the package must hold: path, mode, and the source file it is a copy
// of (empty for the files the build makes).
struct PackagedFile {
    QString what;
    QString path;
    QString mode;
    QString source;
};

QList<PackagedFile> PackagedFiles()
{
    const QString exec = QStringLiteral("-rwxr-xr-x");
    const QString data = QStringLiteral("-rw-r--r--");
    const QString src = SourceDir() + QStringLiteral("/assets/");
    QList<PackagedFile> files{
        {"launcher", "usr/games/ombrix", exec, {}},
        {"game", "usr/libexec/ombrix/ombrix", exec, {}},
        {"help", "usr/share/games/ombrix/help/ombrixhelp.html", data, src + "help/ombrixhelp.html"},
        {"menu entry", "usr/share/applications/ombrix.desktop", data, src + "ombrix.desktop"},
        {"scalable icon", "usr/share/icons/hicolor/scalable/apps/ombrix.svg", data, src + "pictures/ombrix.svg"},
        {"metadata", "usr/share/metainfo/io.github.ombrix.Ombrix.metainfo.xml", data,
         src + "io.github.ombrix.Ombrix.metainfo.xml"},
        {"manual", "usr/share/man/man6/ombrix.6.gz", data, {}},
        {"copyright", "usr/share/doc/ombrix/copyright", data, {}},
        {"changelog", "usr/share/doc/ombrix/changelog.Debian.gz", data, {}},
    };
    for (const QString& sound : SourceSounds())
        files.append({sound, "usr/share/games/ombrix/sounds/" + sound, data, src + "sounds/" + sound});
    for (int size : kIconSizes)
        files.append({QStringLiteral("icon %1").arg(size), IconPath(size), data, {}});
    // The help in each translated language, and every translation compiled.
    for (const QString& help : QDir(src + "help").entryList({QStringLiteral("ombrixhelp.*.html")}, QDir::Files))
        files.append({help, "usr/share/games/ombrix/help/" + help, data, src + "help/" + help});
    const QStringList sources = QDir(SourceDir() + QStringLiteral("/translations"))
                                    .entryList({QStringLiteral("ombrix_*.ts")}, QDir::Files);
    for (QString qm : sources) {
        qm.replace(QStringLiteral(".ts"), QStringLiteral(".qm"));
        files.append({qm, "usr/share/games/ombrix/translations/" + qm, data, {}});
    }
    return files;
}

QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

class TestPackage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_deb;   // the package file
    QString m_root;  // where it is unpacked
    // Mode and owner of every entry, by path without the leading "./", from
    // the package's own listing (an unpacked copy belongs to whoever ran the
    // test).
    QHash<QString, QPair<QString, QString>> m_entries;

    QString Launcher() const { return m_root + QStringLiteral("/usr/games/ombrix"); }

private slots:
    void initTestCase()
    {
        QVERIFY2(!BuildDir().isEmpty() && !qEnvironmentVariable("OMBRIX_CPACK").isEmpty(),
                 "run through CTest, which names the build folder and cpack");
        QVERIFY(m_dir.isValid());
        QVERIFY(!SourceSounds().isEmpty());

        const QString out = m_dir.filePath(QStringLiteral("deb"));
        const Finished made = RunProgram(qEnvironmentVariable("OMBRIX_CPACK"),
                                         {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                          BuildDir() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), out});
        QVERIFY2(made.ran && made.exitCode == 0, made.out + made.err);

        const Finished arch = RunProgram(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
        QVERIFY(arch.ran && arch.exitCode == 0);
        const QString name = QStringLiteral("ombrix_%1-1_%2.deb")
                                 .arg(QStringLiteral(OMBRIX_VERSION), QString::fromLatin1(arch.out.trimmed()));
        QCOMPARE(QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files), QStringList{name});
        m_deb = out + QLatin1Char('/') + name;

        m_root = m_dir.filePath(QStringLiteral("root"));
        const Finished unpacked = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root});
        QVERIFY2(unpacked.ran && unpacked.exitCode == 0, unpacked.err);

        const Finished listed = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb});
        QVERIFY2(listed.ran && listed.exitCode == 0, listed.err);
        static const QRegularExpression line(QStringLiteral(R"(^(\S+) (\S+)\s+\d+ \S+ \S+ \./(.*?)/?$)"));
        for (const QString& l : QString::fromUtf8(listed.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = line.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            if (!m.captured(3).isEmpty()) m_entries.insert(m.captured(3), {m.captured(1), m.captured(2)});
        }
    }

    void controlFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("name") << "Package" << "^ombrix$";
        QTest::newRow("version") << "Version" << QStringLiteral("^%1-1$").arg(QRegularExpression::escape(OMBRIX_VERSION));
        QTest::newRow("section") << "Section" << "^games$";
        QTest::newRow("maintainer") << "Maintainer" << "^[^<>]+ <[^@<> ]+@[^@<> ]+>$";
        // A summary that does not repeat the name, then a long description.
        QTest::newRow("description") << "Description" << "^(?!ombrix)[a-z].{10,79}\\n( .{1,79}\\n)+ .{1,79}$";
        // Linked libraries, found by dpkg-shlibdeps.
        for (const char* lib : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6multimedia6", "libmpg123-0", "libc6"})
            QTest::newRow(lib) << "Depends" << QStringLiteral("(^|, )%1( \\(|,|$)").arg(QLatin1String(lib));
        // The SVG image and icon plugins, loaded at run time; the X11 and
        // offscreen platform plugins come with libqt6gui6 above.
        QTest::newRow("svg plugins") << "Depends" << "(^|, )libqt6svg6( \\(|,|$)";
    }

    void controlFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        const Finished f = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, field});
        QVERIFY(f.ran && f.exitCode == 0);
        const QString value = QString::fromUtf8(f.out).chopped(f.out.endsWith('\n') ? 1 : 0);
        QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(field + QStringLiteral(": ") + value));
    }

    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("source");
        for (const PackagedFile& f : PackagedFiles())
            QTest::newRow(qPrintable(f.what)) << f.path << f.mode << f.source;
    }

    void files()
    {
        QFETCH(QString, path);
        QFETCH(QString, mode);
        QFETCH(QString, source);
        QVERIFY2(m_entries.contains(path), qPrintable(path));
        QCOMPARE(m_entries.value(path).first, mode);
        QCOMPARE(m_entries.value(path).second, QStringLiteral("root/root"));
        QVERIFY(QFileInfo(m_root + QLatin1Char('/') + path).isFile());
        if (!source.isEmpty()) QVERIFY(ReadFile(m_root + QLatin1Char('/') + path) == ReadFile(source));
    }

    // Nothing but the files above, in directories everyone can enter.
    void nothingElse()
    {
        QSet<QString> expected;
        for (const PackagedFile& f : PackagedFiles()) expected.insert(f.path);
        QStringList extra;
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            if (it.value().first.startsWith(QLatin1Char('d'))) {
                QVERIFY2(it.value() == qMakePair(QStringLiteral("drwxr-xr-x"), QStringLiteral("root/root")),
                         qPrintable(it.key()));
            } else if (!expected.contains(it.key())) {
                extra << it.key();
            }
        }
        QCOMPARE(extra, QStringList());
    }

    // The PNG icons are the SVG drawn at their size, not blank squares.
    void icons()
    {
        for (int size : kIconSizes) {
            const QImage icon(m_root + QLatin1Char('/') + IconPath(size));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);                 // the rounded corner
            QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);  // the tile
        }
    }

    // The Debian copyright file is the project's LICENSE in Debian's
    // machine-readable form.
    void copyright()
    {
        const QString text =
            QString::fromUtf8(ReadFile(m_root + QStringLiteral("/usr/share/doc/ombrix/copyright")));
        QVERIFY(text.startsWith(
            QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
        QVERIFY(text.contains(QStringLiteral("\nFiles: *\nCopyright: 2026 The Ombrix developers\nLicense: Expat\n")));
        // Every line of the licence after its copyright line, indented, with
        // the blank lines as " .".
        const QStringList license =
            QString::fromUtf8(ReadFile(SourceDir() + QStringLiteral("/LICENSE"))).split(QLatin1Char('\n'));
        const qsizetype start = license.indexOf(QRegularExpression(QStringLiteral("Copyright \\(c\\) .+")));
        QVERIFY(start > 0);
        QString body;
        for (qsizetype i = start + 2; i < license.size(); ++i) {
            if (i == license.size() - 1 && license[i].isEmpty()) break;
            body += license[i].isEmpty() ? QStringLiteral("\n .") : QStringLiteral("\n ") + license[i];
        }
        QVERIFY(body.contains(QStringLiteral("Permission is hereby granted")));
        QVERIFY2(text.contains(QStringLiteral("\nLicense: Expat") + body + QStringLiteral("\n\n")), qPrintable(text));
    }

    void manualPage()
    {
        const Finished page = RunProgram(
            QStringLiteral("gzip"), {QStringLiteral("-dc"), m_root + QStringLiteral("/usr/share/man/man6/ombrix.6.gz")});
        QVERIFY(page.ran && page.exitCode == 0);
        const QString text = QString::fromUtf8(page.out);
        QVERIFY(text.startsWith(QStringLiteral(".TH OMBRIX 6 ")));
        QVERIFY(text.contains(QStringLiteral("\"Ombrix " OMBRIX_VERSION "\"")));
        QVERIFY(!text.contains(QLatin1Char('@')));  // every template field filled in
        for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "FILES", "DEBUG LOG"})
            QVERIFY2(text.contains(QStringLiteral("\n.SH ") + QLatin1String(section) + QLatin1Char('\n')), section);
        for (const char* file : {"ombrix.opt", "Ombrixhscore.dat", "OmbrixDebug.log"})
            QVERIFY2(text.contains(QLatin1String(file)), file);
    }

    // The launcher finds the game and the assets from where it lies: no path
    // of the source or build tree is written into it.
    void launcherIsRelocatable()
    {
        const QByteArray script = ReadFile(Launcher());
        QVERIFY(script.startsWith("#!/bin/sh\n"));
        for (const QString& tree : {SourceDir(), BuildDir()})
            QVERIFY2(!script.contains(QDir(tree).canonicalPath().toUtf8()), qPrintable(tree));
        QVERIFY(!script.contains("@OMBRIX"));  // every template field filled in
    }

    // --help and --version answer without a window: with a platform plugin
    // that does not exist, a Qt application would abort.
    void infoOptions_data()
    {
        QTest::addColumn<bool>("fromPackage");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");  // the whole output, or its start
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("locale");  // LC_ALL for the run; empty: the test's own
        const QString version = QStringLiteral("Ombrix 1.14\n");
        const QString usage = QStringLiteral("Usage: ombrix [--help | --version]\n");
        QTest::newRow("--version") << true << "--version" << version << true << QString();
        QTest::newRow("-V") << true << "-V" << version << true << QString();
        QTest::newRow("--help") << true << "--help" << usage << false << QString();
        QTest::newRow("-h") << true << "-h" << usage << false << QString();
        QTest::newRow("build tree --version") << false << "--version" << version << true << QString();
        // The usage in the desktop's language, from the installed
        // translations and from the build tree's; English for a language
        // the game does not ship, and the version in every language.
        QTest::newRow("--help German") << true << "--help" << QStringLiteral("Aufruf: ombrix [--help | --version]\n")
                                       << false << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("build tree --help Russian")
            << false << "--help" << QStringLiteral("Использование: ombrix [--help | --version]\n") << false
            << QStringLiteral("ru_RU.UTF-8");
        QTest::newRow("--help unknown language") << true << "--help" << usage << false << QStringLiteral("xx_XX");
        QTest::newRow("--version French") << true << "--version" << version << true << QStringLiteral("fr_FR.UTF-8");
    }

    void infoOptions()
    {
        QFETCH(bool, fromPackage);
        QFETCH(QString, option);
        QFETCH(QString, expected);
        QFETCH(bool, whole);
        QFETCH(QString, locale);
        QTemporaryDir player;
        QProcessEnvironment env = PlayerEnvironment(player.path());
        if (!locale.isEmpty()) {
            env.insert(QStringLiteral("LC_ALL"), locale);
            env.remove(QStringLiteral("LANGUAGE"));
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        const QString launcher = fromPackage ? Launcher() : BuildDir() + QStringLiteral("/ombrix-launcher");
        const Finished f = RunProgram(launcher, {option}, env, player.path(), 20000);
        QVERIFY2(f.ran, f.err);
        QCOMPARE(f.exitCode, 0);
        QCOMPARE(f.err, QByteArray());
        const QString out = QString::fromUtf8(f.out);
        if (whole)
            QCOMPARE(out, expected);
        else
            QVERIFY2(out.startsWith(expected) && out.contains(QStringLiteral("--version")), qPrintable(out));
        // The player's folder is not made for an answer on the terminal.
        QVERIFY(!QFileInfo::exists(player.filePath(QStringLiteral("data/ombrix"))));
    }

    // An answer that cannot be written (a full disk) is an error.
    void infoOptionUnwritten()
    {
        QTemporaryDir player;
        QProcess p;
        p.setProcessEnvironment(PlayerEnvironment(player.path()));
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(Launcher(), {QStringLiteral("--version")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
    }

    // Started from some other folder, the unpacked launcher runs the unpacked
    // game in the player's data folder, with the sounds and the help linked
    // in from the package.
    void startsGame()
    {
        QTemporaryDir player;
        const QString data = player.filePath(QStringLiteral("data/ombrix"));
        const QString elsewhere = player.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(elsewhere));
        // Options with the debug log on, so the start-up can be followed.
        WriteFile(data + QStringLiteral("/ombrix.opt"),
                  "\"Version\",\"1.14\"\r\n\"LastOption\",\" 0\"\r\n\"OptionNum\",0\r\n\"Debug\",-1\r\n");
        QProcessEnvironment env = PlayerEnvironment(player.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess game;
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(elsewhere);
        game.start(Launcher(), {});
        QVERIFY(game.waitForStarted());
        const auto killGame = qScopeGuard([&game] {
            game.kill();
            game.waitForFinished();
        });
        // The first game has started when its start sound is asked for.
        const QString log = data + QStringLiteral("/OmbrixDebug.log");
        QTRY_VERIFY2_WITH_TIMEOUT(
            ReadFile(log).contains("{{ PlaySound }} (input) szFileName=comp-program start.mp3\r\n") ||
                game.state() == QProcess::NotRunning,
            qPrintable(game.readAllStandardError()), 30000);
        QCOMPARE(game.state(), QProcess::Running);

        // The launcher's shell has become the game: the unpacked binary,
        // running in the data folder.
        const QString proc = QStringLiteral("/proc/%1/").arg(game.processId());
        QCOMPARE(QFileInfo(proc + QStringLiteral("exe")).symLinkTarget(),
                 Canonical(m_root + QStringLiteral("/usr/libexec/ombrix/ombrix")));
        QCOMPARE(QFileInfo(proc + QStringLiteral("cwd")).symLinkTarget(), Canonical(data));
        QVERIFY(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

        // What the game opens by its bare names leads into the package.
        const QString assets = m_root + QStringLiteral("/usr/share/games/ombrix");
        QVERIFY(QFileInfo(data + QStringLiteral("/sounds")).isSymLink());
        QCOMPARE(Canonical(data + QStringLiteral("/sounds")), Canonical(assets + QStringLiteral("/sounds")));
        QCOMPARE(Canonical(data + QLatin1Char('/') + kHelpFileName),
                 Canonical(assets + QStringLiteral("/help/ombrixhelp.html")));
        for (const QString& sound : SourceSounds())
            QVERIFY2(DecodeMp3File(data + QStringLiteral("/sounds/") + sound).IsValid(), qPrintable(sound));
        const QString oldDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(data));
        frmHelp help(nullptr);
        help.ShowDefaultTopic();
        QDir::setCurrent(oldDir);
        QCOMPARE(help.Browser()->documentTitle(), QStringLiteral("Ombrix Help"));
    }
};

QTEST_MAIN(TestPackage)
#include "test_package.moc"
