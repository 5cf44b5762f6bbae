#include "session/statedump.h"

#include "trace/tracelog.h"
#include "engine/engine.h"
#include "state/profiles.h"
#include "platform/textformat.h"
#include "score/highscores.h"
#include "score/score.h"
#include "screen/progbarmodel.h"
#include "screen/view.h"

namespace {

QString FlagText(bool b)
{
    return DebugValue(b).ToText();
}

template <typename Table>
QString JoinNumbers(const Table& values, int from, int to)
{
    QStringList parts;
    for (int i = from; i <= to; ++i) parts << QString::number(values[i]);
    return parts.join(QStringLiteral(", "));
}

QString KeyLine(const char* label, int16_t code)
{
    return QLatin1String(label) + QString::number(code) + QStringLiteral("='") +
           QChar(static_cast<char16_t>(static_cast<uint16_t>(code))) + QLatin1Char('\'');
}

} // namespace

void DebugWriteAll()
{
    const QString star(64, QLatin1Char('*'));
    const OptionProfile& op = CurOpts();
    QStringList l;
    l << star << QStringLiteral("Begin: DebugWriteAll") << star;

    l << QStringLiteral("---Options---");
    l << QStringLiteral("Option Profile=") + QString::number(gnOpt) + QStringLiteral(" (max=") +
             QString::number(gnOptMax) + QLatin1Char(')');
    l << QStringLiteral("Player Name=") + op.szUserName;
    l << QStringLiteral("Password=");
    l << QStringLiteral("Sound=") + FlagText(op.bSound);
    l << QStringLiteral("Grid=") + FlagText(op.bGrid);
    l << QStringLiteral("Starting Site=") + QString::number(op.nStartSite);
    l << QStringLiteral("Difficulty=") + QString::number(op.nDiff);
    l << QStringLiteral("Map Size=") + QString::number(op.nMapSize) + QLatin1Char('(') +
             QString::number(gnMapWidth) + QLatin1Char(',') + QString::number(gnMapHeight) +
             QLatin1Char(')');
    l << QStringLiteral("Down Servers=") + FlagText(op.bDownServers);
    l << QStringLiteral("Safe Mode=") + FlagText(op.bSafe);
    l << QStringLiteral("Game Number=") + QString::number(gnGameNum);

    l << QString() << QStringLiteral("---Commands (selected)---");
    l << QStringLiteral("Control Profile=") + op.szProfile + QStringLiteral(" [Profile #") +
             QString::number(op.nProfile) + QLatin1Char(']');
    if (const ControlProfile* cp = ActiveControlProfile()) {
        for (const KeyBinding& b : kKeyBindings) l << KeyLine(b.szDumpLabel, cp->*b.field);
    }

    l << QString() << QStringLiteral("---Score---");
    l << QStringLiteral("Score=") + QString::number(glScore);
    l << QStringLiteral("Next Extra Life=") + QString::number(glNextLife);
    l << QStringLiteral("Extra Life Bonus(per difficulty)=") + JoinNumbers(glExtraLife, 1, 4);
    l << QStringLiteral("Global High Score Slot=") + QString::number(gnGlobalSlot);
    l << QStringLiteral("Personal High Score Slot=") + QString::number(gnPersonalSlot);
    l << QStringLiteral("Linked On Current Site=") + FlagText(gbScoreNoLinkSite);
    l << QStringLiteral("Minimum Lag On Current Site=") + QString::number(int16_t(gbScoreMinLag));
    l << QStringLiteral("Score Modifier(per difficulty)=") + JoinNumbers(glScoreMod, 1, 4);
    l << QStringLiteral("Base Points (events 1-8)=") + JoinNumbers(glBasePoints, 1, 8);
    l << QStringLiteral("Points(events 1-8)=") + JoinNumbers(glPoints, 1, 8);
    l << QStringLiteral("Pending Score Messages=") + QString::number(gnScoreMesgNum);
    for (int i = 1; i <= gnScoreMesgNum && i < gScoreMesg.size(); ++i) {
        const ScoreMesg& m = gScoreMesg[i];
        l << QStringLiteral("Message(") + QString::number(i) + QStringLiteral(")=") + EnglishText(m.szMesg) +
                 QStringLiteral(", ") + m.szSound + QStringLiteral(", ") +
                 QString::number(static_cast<int16_t>(m.msButtons)) + QStringLiteral(", ") +
                 EnglishTitle(m.szTitle);
    }

    l << QString() << QStringLiteral("---Game---");
    l << QStringLiteral("Game On=") + FlagText(gbGameOn);
    l << QStringLiteral("Game Init=") + FlagText(gbGameInit);
    l << QStringLiteral("Sites Hit=") + QString::number(gnSitesHit);
    l << QStringLiteral("Lives=") + QString::number(gnReconnects);
    l << QStringLiteral("Lag Duration=") + QString::number(gnLag);
    l << QStringLiteral("Lag Severity=") + QString::number(gnColorLag);
    const QColor bar = View().NetLagBar().BarColor();
    if (bar == GameColors::Blue) l << QStringLiteral("  (Color=blue)");
    else if (bar == GameColors::Yellow) l << QStringLiteral("  (Color=yellow)");
    else if (bar == GameColors::Black) l << QStringLiteral("  (Color=black)");
    else if (bar == GameColors::Red) l << QStringLiteral("  (Color=red)");
    l << QStringLiteral("Move Count=") + QString::number(gnMoveCount);
    l << QStringLiteral("Player Direction=") + QString::number(gnPlayerDir);
    l << QStringLiteral("Message Return=") + QString::number(gnMsgReturn);
    l << QStringLiteral("Wait On=") + FlagText(gbWaitOn);
    l << QStringLiteral("End Site=") + FlagText(gbEndSite);
    l << QStringLiteral("Linking=") + FlagText(gbLinking);
    l << QStringLiteral("Sleep=") + FlagText(gbSleep);
    l << QStringLiteral("Player Position=") + QString::number(gctPlayerPos.nX) + QLatin1Char(',') +
             FormatSignedField(gctPlayerPos.nY) + QLatin1Char(' ');
    l << QStringLiteral("Virus Max=") + QString::number(gnVirusMax);
    l << QStringLiteral("Virus Live=") + QString::number(gnVirusLive);
    for (int i = 1; i <= gnVirusLive; ++i)
        l << QStringLiteral("     Virus #") + QString::number(i) + QStringLiteral(" Position=") +
                 PosText(gctVirusPos[i]);
    l << QStringLiteral("Infected Count=") + QString::number(gnInfectedCount);
    for (int i = 1; i <= gnInfectedCount; ++i)
        l << QStringLiteral("     Infected #") + QString::number(i) + QStringLiteral(" Position=") +
                 PosText(gctInfectedPos[i]);
    l << QStringLiteral("Down Server Count=") + QString::number(gnDownServerCount);
    for (int i = 1; i <= gnDownServerCount; ++i)
        l << QStringLiteral("     Down Server #") + QString::number(i) + QStringLiteral(" Position=") +
                 PosText(gctDownServerPos[i]);
    l << star << QStringLiteral("End: DebugWriteAll") << star;
    DebugWriteLines(l);
}

void InstallStateDump()
{
    InstallTraceDumpHook(&DebugWriteAll);
}
