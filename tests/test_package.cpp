// The Debian package, checked on the tree it is made from: debian/rules
// installs the build with CMake's install rules, as the test does here with
// cmake --install into a folder of its own; debhelper then adds the copyright
// and changelog, strips the binary and packs the tree. The tests look at the
// files that tree holds, at debian/'s control fields and changelog, and at
// the installed launcher starting the game on the offscreen platform with
// its sounds and help.
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include "ombrixversion.h"
#include "options/optionsfile.h"
#include "state/profiles.h"
#include "testfiles.h"
#include "ui/frmHelp.h"
#include "widgets/soundplayer.h"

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
QString DebianFile(const QString& name) { return SourceDir() + QStringLiteral("/debian/") + name; }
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

const QString kComponentId = QStringLiteral("io.github.ombrix.Ombrix");

// What the package must hold: path, mode, and the source file it is a copy
// of (empty for the files the build makes). The changelog is debhelper's
// (debian/changelog, checked on its own).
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
        {"menu entry", "usr/share/applications/" + kComponentId + ".desktop", data, src + kComponentId + ".desktop"},
        {"scalable icon", "usr/share/icons/hicolor/scalable/apps/ombrix.svg", data, src + "pictures/ombrix.svg"},
        {"metadata", "usr/share/metainfo/" + kComponentId + ".metainfo.xml", data, {}},
        {"manual", "usr/share/man/man6/ombrix.6.gz", data, {}},
        {"copyright", "usr/share/doc/ombrix/copyright", data, DebianFile("copyright")},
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

// "-rwxr-xr-x" for a file, "drwxr-xr-x" for a folder, as ls and dpkg-deb
// show them.
QString ModeText(const QFileInfo& fi)
{
    const QFileDevice::Permissions p = fi.permissions();
    QString mode = fi.isSymLink() ? QStringLiteral("l") : fi.isDir() ? QStringLiteral("d") : QStringLiteral("-");
    const QFileDevice::Permission bits[] = {QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
                                            QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
                                            QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther};
    for (int i = 0; i < 9; ++i) mode += (p & bits[i]) ? QLatin1Char("rwx"[i % 3]) : QLatin1Char('-');
    return mode;
}

// The fields of one paragraph of a Debian control file, continuation lines
// joined with "\n"; comment lines are skipped.
QHash<QString, QString> ControlParagraph(const QString& text, int index)
{
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QHash<QString, QString> fields;
    if (index >= paragraphs.size()) return fields;
    QString field;
    for (const QString& line : paragraphs[index].split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty()) continue;
        if (line.startsWith(QLatin1Char(' '))) {
            fields[field] += QLatin1Char('\n') + line;
        } else {
            field = line.section(QLatin1Char(':'), 0, 0);
            fields[field] = line.section(QLatin1Char(':'), 1).trimmed();
        }
    }
    return fields;
}

struct ChangelogEntry {
    QString version;
    QString trailer;  // "Name <address>"
    QDate date;
};

QList<ChangelogEntry> Changelog()
{
    QList<ChangelogEntry> entries;
    static const QRegularExpression head(QStringLiteral(R"(^ombrix \(([^)]+)\) \S+; urgency=\S+$)"));
    static const QRegularExpression tail(QStringLiteral(R"(^ -- (.+ <[^<>]+>)  \w{3}, (\d{1,2} \w{3} \d{4}) \d\d:\d\d:\d\d [+-]\d{4}$)"));
    for (const QString& line : QString::fromUtf8(ReadFile(DebianFile(QStringLiteral("changelog")))).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = head.match(line); m.hasMatch()) entries.append({m.captured(1), {}, {}});
        if (const QRegularExpressionMatch m = tail.match(line); m.hasMatch() && !entries.isEmpty()) {
            entries.last().trailer = m.captured(1);
            entries.last().date = QLocale::c().toDate(m.captured(2), QStringLiteral("d MMM yyyy"));
        }
    }
    return entries;
}

QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

class TestPackage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_root;  // the install tree
    // Mode of every entry, by path relative to the tree.
    QHash<QString, QString> m_entries;
    QHash<QString, QString> m_source;  // debian/control's paragraphs
    QHash<QString, QString> m_binary;

    QString Launcher() const { return m_root + QStringLiteral("/usr/games/ombrix"); }

private slots:
    void initTestCase()
    {
        QVERIFY2(!BuildDir().isEmpty() && !qEnvironmentVariable("OMBRIX_CMAKE").isEmpty(),
                 "run through CTest, which names the build folder and cmake");
        QVERIFY(m_dir.isValid());
        QVERIFY(!SourceSounds().isEmpty());

        // The install rules with the package's prefix, into the test's folder.
        m_root = m_dir.filePath(QStringLiteral("root"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_root);
        const Finished installed =
            RunProgram(qEnvironmentVariable("OMBRIX_CMAKE"),
                       {QStringLiteral("--install"), BuildDir(), QStringLiteral("--prefix"), QStringLiteral("/usr")}, env);
        QVERIFY2(installed.ran && installed.exitCode == 0, installed.out + installed.err);

        QDirIterator it(m_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            m_entries.insert(QDir(m_root).relativeFilePath(it.filePath()), ModeText(it.fileInfo()));
        }

        const QString control = QString::fromUtf8(ReadFile(DebianFile(QStringLiteral("control"))));
        m_source = ControlParagraph(control, 0);
        m_binary = ControlParagraph(control, 1);
        QCOMPARE(m_source.value(QStringLiteral("Source")), QStringLiteral("ombrix"));
        QCOMPARE(m_binary.value(QStringLiteral("Package")), QStringLiteral("ombrix"));
    }

    void controlFields_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("section") << false << "Section" << "^games$";
        QTest::newRow("maintainer") << false << "Maintainer" << "^[^<>]+ <[^@<> ]+@[^@<> ]+\\.[^@<> ]+>$";
        QTest::newRow("debhelper") << false << "Build-Depends" << "(^|,\\s*)debhelper-compat \\(= 13\\),";
        QTest::newRow("no root") << false << "Rules-Requires-Root" << "^no$";
        QTest::newRow("architecture") << true << "Architecture" << "^any$";
        // A summary that does not repeat the name, then a long description.
        QTest::newRow("description") << true << "Description" << "^(?!ombrix)[a-z].{10,79}\\n( .{1,79}\\n)+ .{1,79}$";
        // The linked libraries from dpkg-shlibdeps, and the SVG image and
        // icon plugins that Qt loads at run time, named once; then the fonts
        // of every script the languages are written in (Latin, Cyrillic,
        // Greek, Hebrew, Arabic; Chinese, Japanese, Korean; Devanagari).
        QTest::newRow("depends")
            << true << "Depends"
            << "^\\$\\{shlibs:Depends\\}, \\$\\{misc:Depends\\}, libqt6svg6,\\s+fonts-dejavu-core, "
               "fonts-wqy-microhei, fonts-lohit-deva, fonts-kacst-one$";
    }

    void controlFields()
    {
        QFETCH(bool, binary);
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        const QString value = (binary ? m_binary : m_source).value(field);
        QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(field + QStringLiteral(": ") + value));
    }

    // What dpkg-shlibdeps finds in the installed game: the libraries it
    // links, among them libqt6svg6, which the Depends line then names once.
    void linkedLibraries()
    {
        const QString shlibdeps = QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps"));
        if (shlibdeps.isEmpty()) QSKIP("dpkg-shlibdeps (dpkg-dev) is not installed");
        const Finished f = RunProgram(shlibdeps, {QStringLiteral("-O"), m_root + QStringLiteral("/usr/libexec/ombrix/ombrix")},
                                      QProcessEnvironment::systemEnvironment(), SourceDir());
        QVERIFY2(f.ran && f.exitCode == 0, f.err);
        const QString deps = QString::fromUtf8(f.out).trimmed();
        QVERIFY2(deps.startsWith(QStringLiteral("shlibs:Depends=")), qPrintable(deps));
        for (const char* lib : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6multimedia6", "libqt6svg6",
                                "libmpg123-0", "libc6"})
            QVERIFY2(QRegularExpression(QStringLiteral("[=,] ?%1( \\(|,|$)").arg(QLatin1String(lib))).match(deps).hasMatch(),
                     qPrintable(QLatin1String(lib) + QStringLiteral(" in ") + deps));
    }

    // The installed game claims no control-flow protection (x86's indirect
    // branch tracking, shadow stacks) that the C start files linked into it
    // lack: the linker gives the mark only when every object has it, and
    // a mark asked for by force would claim more than the program does.
    void controlFlowMarksAreHonest()
    {
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        const QString cxx = QStandardPaths::findExecutable(QStringLiteral("g++"));
        if (readelf.isEmpty() || cxx.isEmpty()) QSKIP("readelf or g++ is not installed");
        const Finished start = RunProgram(cxx, {QStringLiteral("-print-file-name=Scrt1.o")});
        QVERIFY2(start.ran && start.exitCode == 0, start.err);
        const QString startFile = QString::fromLocal8Bit(start.out).trimmed();
        auto marks = [&readelf](const QString& file) {
            const Finished f = RunProgram(readelf, {QStringLiteral("-n"), file});
            QSet<QString> found;
            const QRegularExpression feature(QStringLiteral("x86 feature: (.*)"));
            for (const QString& line : QString::fromLocal8Bit(f.out).split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch m = feature.match(line);
                if (!m.hasMatch()) continue;
                for (const QString& mark : m.captured(1).split(QLatin1Char(',')))
                    found << mark.trimmed();
            }
            return found;
        };
        if (!QFileInfo::exists(startFile)) QSKIP("no Scrt1.o to compare with");
        const QSet<QString> game = marks(m_root + QStringLiteral("/usr/libexec/ombrix/ombrix"));
        const QSet<QString> startMarks = marks(startFile);
        for (const QString& mark : game)
            QVERIFY2(startMarks.contains(mark), qPrintable(mark + QStringLiteral(" claimed, not in ") + startFile));
    }

    // One entry per version, the newest this one, each signed by the
    // maintainer, so the package is no one else's upload.
    void changelog()
    {
        const QList<ChangelogEntry> entries = Changelog();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.first().version, QStringLiteral(OMBRIX_VERSION));
        QSet<QString> versions;
        for (const ChangelogEntry& e : entries) {
            QVERIFY2(e.date.isValid(), qPrintable(e.version));
            QCOMPARE(e.trailer, m_source.value(QStringLiteral("Maintainer")));
            QVERIFY2(!versions.contains(e.version), qPrintable(e.version));
            versions.insert(e.version);
        }
        QCOMPARE(ReadFile(DebianFile(QStringLiteral("source/format"))), QByteArray("3.0 (native)\n"));
    }

    // The menu entry is named after the AppStream component, which launches
    // it and lists one release per changelog entry; both validate.
    void desktopEntryAndMetadata()
    {
        const QString metainfo = m_root + QStringLiteral("/usr/share/metainfo/") + kComponentId +
                                 QStringLiteral(".metainfo.xml");
        QFile file(metainfo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString id;
        QString launchable;
        QList<QPair<QString, QString>> releases;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("id")) id = xml.readElementText();
            else if (xml.name() == QLatin1String("launchable")) launchable = xml.readElementText();
            else if (xml.name() == QLatin1String("release"))
                releases.append({xml.attributes().value(QLatin1String("version")).toString(),
                                 xml.attributes().value(QLatin1String("date")).toString()});
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(id, kComponentId);
        QCOMPARE(launchable, kComponentId + QStringLiteral(".desktop"));
        QList<QPair<QString, QString>> expected;
        for (const ChangelogEntry& e : Changelog())
            expected.append({e.version, e.date.toString(Qt::ISODate)});
        QCOMPARE(releases, expected);

        const QString desktop = m_root + QStringLiteral("/usr/share/applications/") + launchable;
        QVERIFY(ReadFile(desktop).contains("\nIcon=ombrix\n"));
        const QString desktopValidate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        const QString appstreamcli = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (!desktopValidate.isEmpty()) {
            const Finished f = RunProgram(desktopValidate, {desktop});
            QVERIFY2(f.ran && f.exitCode == 0 && f.out.isEmpty(), f.out + f.err);
        }
        if (!appstreamcli.isEmpty()) {
            const Finished f =
                RunProgram(appstreamcli, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
            QVERIFY2(f.ran && f.exitCode == 0, f.out + f.err);
        }
        if (desktopValidate.isEmpty() || appstreamcli.isEmpty())
            QSKIP("desktop-file-validate or appstreamcli is not installed");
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
        QCOMPARE(m_entries.value(path), mode);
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
            if (it.value().startsWith(QLatin1Char('d'))) {
                QVERIFY2(it.value() == QStringLiteral("drwxr-xr-x"), qPrintable(it.key() + QLatin1Char(' ') + it.value()));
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
        for (const char* section :
             {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "FILES", "DEBUG LOG", "EXIT STATUS", "ENVIRONMENT"})
            QVERIFY2(text.contains(QStringLiteral("\n.SH ") + QLatin1String(section) + QLatin1Char('\n')), section);
        for (const char* file : {"ombrix.opt", "Ombrixhscore.dat", "OmbrixDebug.log"})
            QVERIFY2(text.contains(QLatin1String(file)), file);
        // The exit statuses, and both variables that name the player's folders.
        const QString exitStatus = text.section(QStringLiteral("\n.SH EXIT STATUS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
        for (const char* status : {"\n.B 0\n", "\n.B 1\n", "\n.B 2\n"})
            QVERIFY2(exitStatus.contains(QLatin1String(status)), status);
        QVERIFY(exitStatus.contains(QStringLiteral("already running")));
        const QString environment = text.section(QStringLiteral("\n.SH ENVIRONMENT\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
        for (const char* variable : {"\n.B XDG_DATA_HOME\n", "\n.B XDG_CONFIG_HOME\n"})
            QVERIFY2(environment.contains(QLatin1String(variable)), variable);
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
        const QString version = QStringLiteral("Ombrix " OMBRIX_VERSION "\n");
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

    // An unknown option is refused on the error stream before any Qt
    // application exists (the platform asked for does not exist); Qt's own
    // options still reach Qt.
    void refusedAndQtOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray usage = "Usage: ombrix [--help | --version]\n";
        QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << QByteArray()
                                 << "ombrix: unknown option '--bogus'\n" + usage;
        QTest::newRow("-v") << QStringList{"-v"} << 2 << QByteArray() << "ombrix: unknown option '-v'\n" + usage;
        QTest::newRow("-platform offscreen --version")
            << QStringList{"-platform", "offscreen", "--version"} << 0 << QByteArray("Ombrix " OMBRIX_VERSION "\n")
            << QByteArray();
    }
    void refusedAndQtOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir player;
        QProcessEnvironment env = PlayerEnvironment(player.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        const Finished f = RunProgram(Launcher(), args, env, player.path(), 20000);
        QVERIFY2(f.ran, f.err);
        QCOMPARE(f.exitCode, status);
        QCOMPARE(f.out, out);
        QCOMPARE(f.err, err);
        // Nothing is made for a refusal or an answer.
        QVERIFY(!QFileInfo::exists(player.filePath(QStringLiteral("data/ombrix"))));
    }

    // A refusal comes before the player's folder is made: where it cannot
    // be made, the refusal's status is the answer all the same.
    void refusedWhereNoFolderCanBeMade()
    {
        QTemporaryDir player;
        QProcessEnvironment env = PlayerEnvironment(player.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/proc/no-such-folder"));
        const Finished f = RunProgram(Launcher(), {QStringLiteral("--bogus")}, env, player.path(), 20000);
        QVERIFY2(f.ran, f.err);
        QCOMPARE(f.exitCode, 2);
        QCOMPARE(f.err, QByteArray("ombrix: unknown option '--bogus'\nUsage: ombrix [--help | --version]\n"));
    }

    // Without a display the game says which one is missing, in one line,
    // and ends with status 1, before Qt is asked; a display that is named
    // but cannot be opened likewise. The player's folder is made 0700.
    void noDisplay_data()
    {
        QTest::addColumn<QString>("display");  // empty: not set
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("nothing set")
            << QString() << QString()
            << QByteArray("ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
        QTest::newRow("xcb without DISPLAY")
            << QString() << QStringLiteral("xcb")
            << QByteArray("ombrix: no display to show the game on: DISPLAY is not set\n");
        // A display number no X server of this machine has.
        int free = 200;
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)) ||
               QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(free)))
            ++free;
        const QString gone = QStringLiteral(":%1.7").arg(free);
        QTest::newRow("a screen that is not there")
            << gone << QStringLiteral("xcb")
            << QStringLiteral("ombrix: cannot open the display %1 to show the game on\n").arg(gone).toUtf8();
    }
    void noDisplay()
    {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QByteArray, err);
        QTemporaryDir player;
        QProcessEnvironment env = PlayerEnvironment(player.path());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
        if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
        if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        const Finished f = RunProgram(Launcher(), {}, env, player.path(), 20000);
        QVERIFY2(f.ran, f.err);
        QCOMPARE(f.exitCode, 1);
        QCOMPARE(f.err, err);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(player.filePath(QStringLiteral("data/ombrix"))).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, 0700u);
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

    // The first start in a new folder finds the default options file the
    // launcher laid down, as the game's own save writes it for the default
    // profile, owner-only; a later start keeps the player's file, whatever
    // it holds. The platform does not exist: the game ends as it starts.
    void firstStartLaysDownDefaultOptions_data()
    {
        QTest::addColumn<bool>("fromPackage");
        QTest::newRow("installed") << true;
        QTest::newRow("build tree") << false;
    }
    void firstStartLaysDownDefaultOptions()
    {
        QFETCH(bool, fromPackage);
        QTemporaryDir saved;
        const QString oldDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(saved.path()));
        ResetOptionsModule();
        const bool bSaved = SaveOptions();
        QDir::setCurrent(oldDir);
        QVERIFY(bSaved);
        const QByteArray defaults = ReadFile(saved.filePath(kOptionsFileName));

        QTemporaryDir player;
        const QString options = player.filePath(QStringLiteral("data/ombrix/ombrix.opt"));
        QProcessEnvironment env = PlayerEnvironment(player.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
        const QString launcher = fromPackage ? Launcher() : BuildDir() + QStringLiteral("/ombrix-launcher");
        RunProgram(launcher, {}, env, player.path(), 20000);
        QCOMPARE(ReadFile(options), defaults);
        QCOMPARE(QFileInfo(options).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);

        WriteFile(options, "\"Version\",\"" OMBRIX_VERSION "\"\r\n\"LastOption\"");
        RunProgram(launcher, {}, env, player.path(), 20000);
        QCOMPARE(ReadFile(options), QByteArray("\"Version\",\"" OMBRIX_VERSION "\"\r\n\"LastOption\""));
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
                  "\"Version\",\"" OMBRIX_VERSION "\"\r\n\"LastOption\",\" 0\"\r\n\"OptionNum\",0\r\n\"Debug\",-1\r\n");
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
