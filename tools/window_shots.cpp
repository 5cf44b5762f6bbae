// Pictures of every window and box the player can see, in one language on
// one screen of the window tests' offscreen platform, for looking at.
//
//   window_shots LANG SCREEN OUTDIR
//
// LANG is a shipped language ("de", "zh_CN", "ar", ...) or "en"; it is
// given to the game the way a player's desktop gives it (LANGUAGE, and
// LC_ALL with a country for the number format), and the translation is
// loaded as the game loads it. SCREEN is a screen of
// tests/support/screens.json ("desktop", "desktop150", "small", ...).
//
// Each window is saved as OUTDIR/LANG-SCREEN-WINDOW.png, the top-level
// window as the game draws it (QWidget::grab, in device pixels), with an
// open menu drawn over its window where it opens. OUTDIR/LANG-SCREEN.txt
// lists every shot with its size in device-independent pixels, its frame
// on the screen, whether that frame lies inside the screen's available
// area, and its title (which the pictures, of the client area, leave out); OUTDIR/LANG-SCREEN-sheet.png is a labelled contact sheet of all of
// them (ImageMagick's montage, when it is installed).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>
#include <QWindow>
#include <cstdio>

#include "engine/engine.h"
#include "platform/textformat.h"
#include "host/language.h"
#include "options/optionsfile.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/seam.h"
#include "state/gamestate.h"
#include "state/profiles.h"
#include "ui/appsetup.h"
#include "ui/frmDebugMark.h"
#include "ui/frmHelp.h"
#include "ui/frmHighScore.h"
#include "ui/frmMain.h"
#include "ui/frmSelect.h"
#include "widgets/mapgrid.h"
#include "widgets/windowstate.h"
#include "gamefixture.h"
#include "modal.h"
#include "ui_fixture.h"

#ifndef OMBRIX_TOOL_SOURCE_DIR
#define OMBRIX_TOOL_SOURCE_DIR "."
#endif

namespace {

// The locale a player of each language has, for LC_ALL (the number
// format follows it).
QString LocaleFor(const QString& lang)
{
    static const QHash<QString, QString> kLocales{
        {"en", "en_US"}, {"de", "de_DE"}, {"fr", "fr_FR"}, {"es", "es_ES"}, {"it", "it_IT"},
        {"pt_BR", "pt_BR"}, {"ru", "ru_RU"}, {"zh_CN", "zh_CN"}, {"zh_TW", "zh_TW"}, {"ja", "ja_JP"},
        {"ko", "ko_KR"}, {"ar", "ar_EG"}, {"he", "he_IL"}, {"hi", "hi_IN"}, {"tr", "tr_TR"},
        {"pl", "pl_PL"}, {"nl", "nl_NL"}, {"uk", "uk_UA"}, {"cs", "cs_CZ"}, {"id", "id_ID"},
        {"vi", "vi_VN"}};
    return kLocales.value(lang, lang);
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

class Shooter {
public:
    Shooter(QString dir, QString prefix, QScreen* screen)
        : m_dir(std::move(dir)), m_prefix(std::move(prefix)), m_screen(screen)
    {
    }

    // The window as it is now, with every open menu drawn over it at its
    // place on the screen.
    void Save(QWidget* top, const QString& name)
    {
        Settle(top);
        const qreal dpr = top->devicePixelRatioF();
        const QPixmap body = top->grab();
        const QPoint origin = top->mapToGlobal(QPoint(0, 0));
        QRect canvas(QPoint(0, 0), top->size());
        QList<QPair<QPoint, QPixmap>> popups;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu || !menu->isVisible()) continue;
            const QPoint at = menu->mapToGlobal(QPoint(0, 0)) - origin;
            popups.append({at, menu->grab()});
            canvas |= QRect(at, menu->size());
        }
        QImage img(canvas.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.drawPixmap(-canvas.topLeft(), body);
            for (const auto& [at, pix] : std::as_const(popups)) p.drawPixmap(at - canvas.topLeft(), pix);
        }
        const QString file = QStringLiteral("%1-%2.png").arg(m_prefix, name);
        img.save(QDir(m_dir).filePath(file));

        const QRect frame = top->frameGeometry();
        const QRect area = m_screen->availableGeometry();
        QString line = QStringLiteral("%1\t%2x%3\tframe %4,%5 %6x%7\t%8")
                           .arg(name)
                           .arg(top->width())
                           .arg(top->height())
                           .arg(frame.x() - area.x())
                           .arg(frame.y() - area.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(area.contains(frame) ? QStringLiteral("on the screen")
                                                     : QStringLiteral("NOT WITHIN THE SCREEN"));
        if (top->screen() != m_screen) line += QStringLiteral("\tON SCREEN ") + top->screen()->name();
        line += QStringLiteral("\ttitle \"%1\"").arg(top->windowTitle());
        m_index << line;
        m_files << file;
        m_labels << QStringLiteral("%1 %2x%3").arg(name).arg(top->width()).arg(top->height());
        std::printf("%s\n", qPrintable(line));
    }

    // The next modal window, once it shows: saved, then handed to `then`,
    // which closes it (by default it is closed as the title bar would).
    void Modal(const QString& name, const std::function<void()>& open,
               std::function<void(QWidget*)> then = {})
    {
        // A window that never opens leaves its wait unanswered: the wait
        // then lets the next window go to its own.
        auto seen = std::make_shared<bool>(false);
        auto gone = std::make_shared<bool>(false);
        WhenModal([this, name, then, seen, gone](QWidget* w) {
            if (*gone) return;
            *seen = true;
            Save(w, name);
            if (then) then(w);
            else w->close();
        });
        open();
        *gone = true;
        if (!*seen) {
            std::fprintf(stderr, "%s: no window opened\n", qPrintable(name));
            m_index << name + QStringLiteral("\tNO WINDOW OPENED");
        }
    }

    // The contact sheet and the index.
    void Finish()
    {
        QFile index(QDir(m_dir).filePath(m_prefix + QStringLiteral(".txt")));
        if (index.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QTextStream out(&index);
            for (const QString& l : std::as_const(m_index)) out << l << '\n';
        }
        const QString montage = QStandardPaths::findExecutable(QStringLiteral("montage"));
        if (montage.isEmpty()) {
            std::fprintf(stderr, "montage (ImageMagick) is not installed: no contact sheet\n");
            return;
        }
        QStringList args;
        for (qsizetype i = 0; i < m_files.size(); ++i) args << QStringLiteral("-label") << m_labels[i] << m_files[i];
        args << QStringLiteral("-tile") << QStringLiteral("5x") << QStringLiteral("-geometry")
             << QStringLiteral("520x400>+6+6") << QStringLiteral("-pointsize") << QStringLiteral("14")
             << QStringLiteral("-background") << QStringLiteral("#d8d8e8") << QStringLiteral("-title")
             << m_prefix << m_prefix + QStringLiteral("-sheet.png");
        QProcess run;
        run.setWorkingDirectory(m_dir);
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(montage, args);
        if (!run.waitForFinished(300000) || run.exitCode() != 0)
            std::fprintf(stderr, "montage failed\n");
    }

private:
    static void Settle(QWidget* top)
    {
        if (!top->isVisible()) return;
        (void)QTest::qWaitForWindowExposed(top);
        QTest::qWait(40);
    }

    QString m_dir, m_prefix;
    QScreen* m_screen;
    QStringList m_index, m_files, m_labels;
};

// Every visible menu closed.
void CloseMenus()
{
    for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i) {
        QApplication::activePopupWidget()->close();
        QTest::qWait(10);
    }
}

// Ten entries of each list of the difficulty, best first.
void FillLists(int16_t nDiff)
{
    static const char* const kNames[] = {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jo"};
    for (int t = 0; t < kHighScoreTypes; ++t)
        for (int i = 1; i <= kHighScoreSlots; ++i) {
            const int32_t score = (t == 1 ? 2000000 : 900000) / i;
            gHighScores[t][nDiff][i] = HighScoreRec{score, int16_t(30 - 2 * i),
                                                    QString::fromLatin1(kNames[i - 1]) +
                                                        (t == 1 ? QString() : QStringLiteral(" P"))};
        }
}

void Click(QWidget* w, const char* name)
{
    if (auto* b = w->findChild<QAbstractButton*>(QLatin1String(name))) b->click();
    else w->close();
}

// The offscreen platform's notes on what it cannot do (raise a window,
// grab the keyboard) say nothing about the pictures.
QtMessageHandler gQtHandler = nullptr;
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    gQtHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_shots LANG SCREEN OUTDIR\n");
        return 2;
    }
    const QString lang = QString::fromLocal8Bit(argv[1]);
    const QString screenName = QString::fromLocal8Bit(argv[2]);
    const QString outDir = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
    const QString sourceDir = qEnvironmentVariable("OMBRIX_SOURCE_DIR", QStringLiteral(OMBRIX_TOOL_SOURCE_DIR));

    // The player's desktop language, as the game reads it at start.
    if (lang == QLatin1String("en")) qunsetenv("LANGUAGE");
    else qputenv("LANGUAGE", lang.toLocal8Bit());
    qputenv("LC_ALL", (LocaleFor(lang) + QStringLiteral(".UTF-8")).toLocal8Bit());

    gQtHandler = qInstallMessageHandler(QuietPlatform);
    QApplication app(argc, argv);
    LoadTranslations();
    if (lang != QLatin1String("en") && UiLanguage() != lang) {
        std::fprintf(stderr, "the game did not load the language %s (it loaded \"%s\")\n", argv[1],
                     qPrintable(UiLanguage()));
        return 1;
    }
    SetUpApplication();
    QScreen* screen = ScreenNamed(screenName);
    if (!screen) {
        std::fprintf(stderr, "no screen %s: the offscreen platform reads tests/support/screens.json\n", argv[2]);
        return 1;
    }
    QDir().mkpath(outDir);

    // The window opens on the chosen screen at its smallest size there.
    QTemporaryDir conf;
    SetWindowSettingsPath(conf.filePath(QStringLiteral("window.conf")));
    WindowPlacement place;
    place.normal = QRect(screen->availableGeometry().topLeft() + QPoint(40, 30), QSize(300, 200));
    place.valid = true;
    SaveWindowPlacement(place);

    // Hard, so that the net lag group shows; full lists.
    UiFixture f(
        [] {
            CurOpts().nDiff = kDiffHard;
            FillLists(kDiffHard);
        },
        7, conf.filePath(QStringLiteral("window.conf")));
    frmMain* w = f.window;
    // The help pages, as the launcher links them into the game's folder.
    for (const QString& html : QDir(sourceDir + QStringLiteral("/assets/help")).entryList({"*.html"}))
        QFile::copy(sourceDir + QStringLiteral("/assets/help/") + html, QDir::current().filePath(html));

    // The window keeps its frame on the screen once the frame is known.
    const QRect area = screen->availableGeometry();
    (void)QTest::qWaitFor([w, area] { return area.contains(w->frameGeometry()); }, 3000);

    Shooter shots(outDir, lang + QLatin1Char('-') + screenName, screen);

    // A game under way: viruses, infected cells, the strip's counters.
    PlaceOnMap(*w, {11, 7}, {{3, 2}, {17, 2}, {20, 11}, {5, 12}, {12, 4}, {0, 0}, {23, 13}},
               {{8, 9}, {15, 5}, {1, 13}}, 6);
    gnSitesHit = 12;
    gnReconnects = 3;
    glScore = 1234567;
    gnVirusLive = 7;
    w->SetLabelText(StatusLabel::SitesHit, QString::number(gnSitesHit));
    w->SetLabelText(StatusLabel::Reconnects, QString::number(gnReconnects));
    w->SetLabelText(StatusLabel::Score, FormatScore(glScore));
    w->SetLabelText(StatusLabel::Virus, QString::number(gnVirusLive));
    w->SetLabelText(StatusLabel::NetLag, QStringLiteral("4"));
    w->NetLagBar().SetValue(9);
    w->Repaint();
    shots.Save(w, QStringLiteral("main"));

    // The menus, each open under its title, and the submenus beside theirs.
    const auto openMenu = [w](const char* name) {
        QMenu* m = w->findChild<QMenu*>(QLatin1String(name));
        w->menuBar()->setActiveAction(m->menuAction());
        QTest::qWait(40);
        return m;
    };
    for (const char* name : {"menGame", "menOptions", "menDebug", "menHelp"}) {
        openMenu(name);
        shots.Save(w, QStringLiteral("menu-") + QString::fromLatin1(name).mid(3).toLower());
        CloseMenus();
    }
    for (const char* sub : {"menDiff", "menPowerUps", "menStartSite", "menMapSize"}) {
        QMenu* options = openMenu("menOptions");
        QMenu* m = w->findChild<QMenu*>(QLatin1String(sub));
        options->setActiveAction(m->menuAction());
        QTest::keyClick(options, Qt::Key_Return);
        QTest::qWait(40);
        shots.Save(w, QStringLiteral("menu-options-") + QString::fromLatin1(sub).mid(3).toLower());
        CloseMenus();
    }

    // The windows.
    shots.Modal(QStringLiteral("controls"), [w] { w->menControls_Click(); },
                [](QWidget* d) { Click(d, "cmdCancel"); });
    shots.Modal(
        QStringLiteral("select"),
        [w] {
            ShowSelect(w, QStringLiteral("Save Control Profile As"),
                       {ShownProfileName(QStringLiteral("Number Pad (Default)")),
                        ShownProfileName(QStringLiteral("Keyboard Left")),
                        ShownProfileName(QStringLiteral("Keyboard Right")),
                        ShownProfileName(QStringLiteral("Old School (larn)"))},
                       0);
        },
        [](QWidget* d) { Click(d, "cmdCancel"); });
    shots.Modal(QStringLiteral("lists-alltime"), [w] { w->menHighScores_Click(); }, [&shots](QWidget* d) {
        if (auto* b = d->findChild<QRadioButton*>(QStringLiteral("optType_0"))) b->click();
        shots.Save(d, QStringLiteral("lists-personal"));
        Click(d, "cmdDone");
    });
    shots.Modal(QStringLiteral("mark"), [w] { menMarkDL_Click(w); }, [](QWidget* d) { Click(d, "cmdCancel"); });

    // The help, at its top, at the screen reader's section, at the scoring
    // and at the options (numbers and sums inside the language's text).
    QApplication::setActiveWindow(w);
    w->menHelpFile_Click();
    if (frmHelp* help = w->HelpWindow()) {
        shots.Save(help, QStringLiteral("help-top"));
        help->Browser()->scrollToAnchor(QStringLiteral("access"));
        shots.Save(help, QStringLiteral("help-access"));
        help->Browser()->scrollToAnchor(QStringLiteral("score"));
        shots.Save(help, QStringLiteral("help-score"));
        help->Browser()->scrollToAnchor(QStringLiteral("options"));
        shots.Save(help, QStringLiteral("help-options"));
        help->close();
        QTest::qWait(20);
    }

    // The message boxes.
    shots.Modal(QStringLiteral("msg-death"), [] {
        ShowMsg(Message(MsgId::DeathVirusReached).Line(MsgId::ReconnectsLeft, {MsgArg::Counted(2)}), MsgButtons::Ok,
                MsgId::TitlePlayerDied, QString());
    });
    shots.Modal(QStringLiteral("msg-site-hit"), [] {
        ShowMsg(Message(MsgId::SiteHitNumber, {QStringLiteral("13")}).Line(MsgId::NextWebSearch), MsgButtons::Ok,
                MsgId::TitleSiteHit, QString());
    });
    shots.Modal(QStringLiteral("msg-game-over"), [] {
        ShowMsg(Message(MsgId::DeathWalkedIntoInfected).Line(MsgId::GameOver), MsgButtons::Ok,
                MsgId::TitlePlayerDied, QString());
    });
    shots.Modal(QStringLiteral("msg-play-again"),
                [] { AskYesNo(Message(MsgId::PlayAnother), MsgId::TitlePlayAgain, QString()); });
    shots.Modal(QStringLiteral("msg-new-game"), [w] { w->menNewGame_Click(); },
                [](QWidget* d) { Click(d, "cmdNo"); });
    shots.Modal(QStringLiteral("msg-quit"), [w] { w->menQuit_Click(); }, [](QWidget* d) { Click(d, "cmdNo"); });
    shots.Modal(QStringLiteral("msg-difficulty"), [w] { w->menDiffLevel_Click(kDiffNightmare); },
                [](QWidget* d) { Click(d, "cmdNo"); });
    shots.Modal(QStringLiteral("msg-about"), [w] { w->menAbout_Click(); });
    shots.Modal(QStringLiteral("msg-credits"), [w] { w->menCredits_Click(); });
    {
        // A damaged options file: the real load's message.
        QFile opt(QStringLiteral("ombrix.opt"));
        if (opt.open(QIODevice::WriteOnly | QIODevice::Truncate)) opt.write("\"Version\",1.14\r\n\"Sound\"\r\n");
        opt.close();
        const QList<OptionProfile> kept = gopOpts;
        const int16_t keptOpt = gnOpt;
        shots.Modal(QStringLiteral("msg-options-error"), [] { LoadOptions(); });
        gopOpts = kept;
        gnOpt = keptOpt;
    }

    // A game's score that enters both lists: the congratulation, then the
    // lists with the new entry's name box open.
    glScore = 1500000;
    gnSitesHit = 14;
    bool entered = false;
    WhenModal([&shots, &entered](QWidget* box) {
        shots.Save(box, QStringLiteral("msg-new-webmaster"));
        WhenModal(
            [&shots, &entered](QWidget* lists) {
                entered = true;
                shots.Save(lists, QStringLiteral("name-entry"));
                if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                    QTest::keyClicks(e, QStringLiteral("Tansy"));
                    shots.Save(lists, QStringLiteral("name-typed"));
                }
                Click(lists, "cmdDone");
            },
            box);
        Click(box, "cmdOK");
    });
    CheckHighScore();
    if (!entered) std::fprintf(stderr, "the name entry did not open\n");

    shots.Finish();
    return 0;
}
