// A player that plays whole games the way a blind player does, by what the
// screen reader is handed to speak, and the same player reading the map's
// accessible table instead, so that the two can be compared.
//
//   speech_player [games] [speech|tree|both]
//
// SPEECH_PLAYER_LOG=file writes every text spoken, one a line, after its
// kind ("turn", "F7", "Shift+F7", "Shift+F8") and a tab, for measuring
// how long each takes to hear; SPEECH_PLAYER_VERBOSITY=normal or full plays
// at that verbosity instead of terse.
//
// Each game starts from its own seed at the Normal difficulty with the
// Number Pad profile, on Qt's offscreen platform, with accessibility made
// active and an update handler that sees the events a platform bridge would
// send. In "speech" the player knows only the spoken texts: F7 (terse) for
// where Tansy stands, Shift+F7 for every virus, Shift+F8 for every infected
// cell, all as steps from Tansy. In "tree" it reads the map's cells by
// their accessible names. Both choose their commands with the same rule, so
// a difference in score is a difference in what they could know.
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "access/announcer.h"
#include "engine/engine.h"
#include "score/score.h"
#include "ui/frmMain.h"
#include "ui_fixture.h"
#include "widgets/mapgrid.h"

namespace {

void Ignore(QAccessibleEvent*) {}

struct Seen {
    bool ok = false;
    Coord tansy;
    QList<Coord> viruses;
    QList<Coord> infected;
};

// "2 up 3 left" seen from p.
Coord FromSteps(Coord p, const QString& text)
{
    static const QRegularExpression step(QStringLiteral("(\\d+) (up|down|left|right)"));
    Coord c = p;
    auto it = step.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const int n = m.captured(1).toInt();
        const QString d = m.captured(2);
        if (d == QLatin1String("up")) c.nY = int16_t(c.nY - n);
        if (d == QLatin1String("down")) c.nY = int16_t(c.nY + n);
        if (d == QLatin1String("left")) c.nX = int16_t(c.nX - n);
        if (d == QLatin1String("right")) c.nX = int16_t(c.nX + n);
    }
    return c;
}

QList<Coord> ListFromSpeech(Coord p, const QString& text)
{
    QList<Coord> out;
    const int colon = int(text.indexOf(QLatin1Char(':')));
    if (colon < 0) return out;  // "no virus", "no infected cell"
    for (const QString& item : text.mid(colon + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << FromSteps(p, item);
    return out;
}

FILE* gLog = nullptr;

void Log(const char* kind, const QString& text)
{
    if (gLog) std::fprintf(gLog, "%s\t%s\n", kind, qPrintable(text));
}

QString Say(frmMain* w, QKeyCombination key)
{
    // A box that has just closed may leave the window inactive for a
    // moment, and the look keys are the window's shortcuts.
    if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
    QTest::keyClick(w, key.key(), key.keyboardModifiers());
    return w->Speech()->LastSpoken();
}

Seen BySpeech(frmMain* w)
{
    Seen s;
    static const QRegularExpression place(QStringLiteral("^row (\\d+) column (\\d+)"));
    const QString where = Say(w, Qt::Key_F7);
    Log("F7", where);
    // The place is the terse F7's opening; at the other verbosities it
    // follows "Tansy at".
    const auto m = place.match(QString(where).remove(QStringLiteral("Tansy at ")).remove(QLatin1Char(',')));
    if (!m.hasMatch()) return s;
    s.tansy = MakePos(int16_t(m.captured(2).toInt() - 1), int16_t(m.captured(1).toInt() - 1));
    const QString viruses = Say(w, Qt::SHIFT | Qt::Key_F7);
    const QString infected = Say(w, Qt::SHIFT | Qt::Key_F8);
    Log("Shift+F7", viruses);
    Log("Shift+F8", infected);
    s.viruses = ListFromSpeech(s.tansy, viruses);
    s.infected = ListFromSpeech(s.tansy, infected);
    s.ok = true;
    return s;
}

Seen ByTree(frmMain* w)
{
    Seen s;
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(w->Grid());
    QAccessibleTableInterface* t = map ? map->tableInterface() : nullptr;
    if (!t) return s;
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            const QString name = t->cellAt(r, c)->text(QAccessible::Name);
            const Coord at = MakePos(int16_t(c), int16_t(r));
            if (name.startsWith(QLatin1String("Tansy"))) {
                s.tansy = at;
                s.ok = true;
            } else if (name.startsWith(QLatin1String("virus"))) {
                s.viruses << at;
            } else if (name.startsWith(QLatin1String("infected"))) {
                s.infected << at;
            }
        }
    return s;
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

bool Has(const QList<Coord>& l, Coord c)
{
    for (const Coord& o : l)
        if (PosEqual(o, c)) return true;
    return false;
}

// The command for what is seen: the step (or the pause) after which the
// viruses, stepping straight at Tansy, kill the most of themselves and stay
// farthest; a link when every step dies.
char Choose(const Seen& s)
{
    const int dx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
    const int dy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
    int best = -1;
    int bestScore = -1000000;
    for (int d = 1; d <= 9; ++d) {
        const Coord p = MakePos(int16_t(s.tansy.nX + dx[d]), int16_t(s.tansy.nY + dy[d]));
        if (!IsOnMap(p) || Has(s.viruses, p) || Has(s.infected, p)) continue;
        QList<Coord> next;
        bool dead = false;
        for (const Coord& v : s.viruses) {
            const Coord n = MakePos(int16_t(v.nX + Sign(p.nX - v.nX)), int16_t(v.nY + Sign(p.nY - v.nY)));
            dead = dead || PosEqual(n, p);
            next << n;
        }
        if (dead) continue;
        int kills = 0;
        int nearest = 99;
        for (int i = 0; i < next.size(); ++i) {
            int same = 0;
            for (int j = 0; j < next.size(); ++j) same += PosEqual(next[i], next[j]) ? 1 : 0;
            if (same > 1 || Has(s.infected, next[i])) {
                ++kills;
            } else {
                nearest = std::min(nearest, std::max(std::abs(next[i].nX - p.nX), std::abs(next[i].nY - p.nY)));
            }
        }
        const int score = kills * 100 + std::min(nearest, 6) * 10 + (d == 5 ? 1 : 0);
        if (score > bestScore) {
            bestScore = score;
            best = d;
        }
    }
    return best < 0 ? '+' : char('0' + best);
}

// Closes whatever box the game opens: OK or Yes, Done in the lists, and
// No to "Play again?", which ends the game.
void AnswerBoxes()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    for (const char* name : {"cmdDone", "cmdNo", "cmdOK", "cmdYes"}) {
        auto* b = w->findChild<QPushButton*>(QLatin1String(name));
        if (b && b->isVisible()) {
            b->click();
            return;
        }
    }
}

struct Result {
    long score = 0;
    int sites = 0;
    int turns = 0;
};

Result PlayGame(uint64_t seed, bool bSpeech)
{
    UiFixture f({}, seed);
    frmMain* w = f.window;
    const QByteArray v = qgetenv("SPEECH_PLAYER_VERBOSITY");
    w->Speech()->SetVerbosity(v == "normal" ? Verbosity::Normal : v == "full" ? Verbosity::Full : Verbosity::Terse);
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &AnswerBoxes);
    boxes.start(2);
    if (!gbGameOn) f.Item(QStringLiteral("menNewGame"))->trigger();
    QTest::qWait(5);
    Result r;
    const int16_t game = gnGameNum;
    int seenCount = -1;
    int since = 0;
    while (gbGameOn && gnGameNum == game && r.turns < 5000) {
        const Seen s = bSpeech ? BySpeech(w) : ByTree(w);
        if (qEnvironmentVariableIsSet("SPEECH_PLAYER_DEBUG")) {
            const Seen t = ByTree(w);
            if (!PosEqual(s.tansy, t.tansy) || s.viruses.size() != t.viruses.size() || s.infected.size() != t.infected.size())
                std::printf("turn %d: seen %d,%d %d viruses %d infected; map %d,%d %d %d; said %s\n", r.turns, s.tansy.nX,
                            s.tansy.nY, int(s.viruses.size()), int(s.infected.size()), t.tansy.nX, t.tansy.nY,
                            int(t.viruses.size()), int(t.infected.size()), qPrintable(w->Speech()->LastSpoken()));
        }
        if (!s.ok) break;
        r.score = glScore;
        r.sites = gnSitesHit;
        // A site where the viruses only follow her is waited out once no
        // virus has died for a while, as a player would.
        if (s.viruses.size() != seenCount) {
            seenCount = int(s.viruses.size());
            since = 0;
        }
        QTest::keyClick(w, ++since > 60 ? '0' : Choose(s));
        if (bSpeech) Log("turn", w->Speech()->LastSpoken());
        ++r.turns;
        if (gbGameOn) {
            r.score = glScore;
            r.sites = gnSitesHit;
        }
    }
    f.strayBoxes.clear();
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 10;
    const QString mode = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("both");
    if (qEnvironmentVariableIsSet("SPEECH_PLAYER_LOG"))
        gLog = std::fopen(qgetenv("SPEECH_PLAYER_LOG").constData(), "w");
    QAccessible::installUpdateHandler(&Ignore);
    QAccessible::setActive(true);
    for (const QString& m : {QStringLiteral("speech"), QStringLiteral("tree")}) {
        if (mode != m && mode != QLatin1String("both")) continue;
        long total = 0;
        int sites = 0;
        for (int g = 0; g < games; ++g) {
            const Result r = PlayGame(uint64_t(1000 + g), m == QLatin1String("speech"));
            std::printf("%s game %d: score %ld, sites %d, turns %d\n", qPrintable(m), g + 1, r.score, r.sites,
                        r.turns);
            total += r.score;
            sites += r.sites;
        }
        std::printf("%s: %d games, score %ld in all, %d sites\n", qPrintable(m), games, total, sites);
        std::fflush(stdout);
    }
    if (gLog) std::fclose(gLog);
    return 0;
}
