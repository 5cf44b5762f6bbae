#include "state/gamestate.h"

#include "state/profiles.h"

int16_t gnMapWidth = 24;
int16_t gnMapHeight = 14;

Coord gctPlayerPos = kOffMap;
QList<Coord> gctVirusPos{kOffMap};
QList<Coord> gctInfectedPos{kOffMap};
QList<Coord> gctDownServerPos{kOffMap};
int16_t gnVirusLive = 0;
int16_t gnVirusMax = 0;
int16_t gnInfectedCount = 0;
int16_t gnDownServerCount = 0;

bool gbGameOn = true;
bool gbGameInit = true;
bool gbWaitOn = false;
bool gbEndSite = false;
bool gbLinking = false;
bool gbSleep = false;
int16_t gnSitesHit = 0;
int16_t gnReconnects = 2;
int16_t gnPlayerDir = 5;
int16_t gnLag = 0;
int16_t gnColorLag = 0;
int16_t gnGameNum = 0;
int16_t gnMoveCount = 0;
bool gbScoreNoLinkSite = true;
LagBand gbScoreMinLag = LagBand::Blue;
int16_t gnMsgReturn = 0;

void ResetEngineState()
{
    gnMapWidth = 24;
    gnMapHeight = 14;
    gctPlayerPos = kOffMap;
    gctVirusPos = {kOffMap};
    gctInfectedPos = {kOffMap};
    gctDownServerPos = {kOffMap};
    gnVirusLive = 0;
    gnVirusMax = 0;
    gnInfectedCount = 0;
    gnDownServerCount = 0;
    gbGameOn = true;
    gbGameInit = true;
    gbWaitOn = false;
    gbEndSite = false;
    gbLinking = false;
    gbSleep = false;
    gnSitesHit = CurOpts().nStartSite;
    gnReconnects = 2;
    gnPlayerDir = 5;
    gnLag = 0;
    gnColorLag = 0;
    gnGameNum = 0;
    gnMoveCount = 0;
    gbScoreNoLinkSite = true;
    gbScoreMinLag = LagBand::Blue;
    gnMsgReturn = 0;
}

QString PosText(Coord ctPos)
{
    return QString::number(ctPos.nX) + QLatin1Char(',') + QString::number(ctPos.nY);
}
