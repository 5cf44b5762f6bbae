// The screen calls shared by every module. They carry the game's own rules
// (traces, the sound option, the pause flag, the size arithmetic) and leave
// the drawing to the installed view.
#include "screen/seam.h"

#include "trace/tracelog.h"
#include "state/gamestate.h"
#include "state/profiles.h"
#include "screen/soundoutput.h"
#include "screen/view.h"

void ShowMsg(const Message& szMesg, MsgButtons nButtons, MsgId szTitle, const QString& szSound)
{
    if (DebugOn()) {
        DebugRec rec(QStringLiteral("ShowMsg"));
        rec.In(1, QStringLiteral("szTitle"), EnglishTitle(szTitle)).In(2, QStringLiteral("nButtons"), nButtons);
        if (!szSound.isEmpty()) rec.In(3, QStringLiteral("szSound"), szSound);
        DebugWrite(rec);
    }
    if (!szSound.isEmpty()) PlaySound(szSound);
    // A box closed without a button leaves the previous answer in place.
    const int16_t code = View().RunMessageBox(szMesg, nButtons, szTitle);
    if (code != 0) gnMsgReturn = code;
}

bool AskYesNo(const Message& szMesg, MsgId szTitle, const QString& szSound)
{
    gnMsgReturn = 0;
    ShowMsg(szMesg, MsgButtons::YesNo, szTitle, szSound);
    return gnMsgReturn == kAnswerYes;
}

void PlaySound(const QString& szFileName)
{
    if (!CurOpts().bSound) return;
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("PlaySound")).In(1, QStringLiteral("szFileName"), szFileName));
    }
    SoundOutput& mmcSound = View().Sound();
    mmcSound.Stop();
    mmcSound.Close();
    mmcSound.Open(QStringLiteral("sounds/") + szFileName);
    Delay(60);
    mmcSound.Play();
}

void Delay(int32_t nMilliseconds)
{
    // A pause can start inside another pause's event handling (a menu
    // command that plays a sound); the inner one must not end the outer
    // one's guard, so the flag is restored rather than cleared.
    const bool bOuter = gbSleep;
    gbSleep = true;
    GameView& view = View();
    view.SetBusyPointer(true);
    view.Sleep(nMilliseconds);
    view.SetBusyPointer(false);
    view.ProcessPendingEvents();
    gbSleep = bOuter;
}

void SetSize()
{
    int16_t nWidth = static_cast<int16_t>(gnMapWidth * 499);
    int16_t nStrip = nWidth;
    if (nWidth < 9555) nWidth = nStrip = 9555;
    const int16_t nHeight = static_cast<int16_t>(gnMapHeight * 499 + 1095 + 610);
    View().ApplyWindowSize(nWidth, nHeight, nStrip);
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("SetSize"))
                       .Var(1, QStringLiteral("frmMain.Height"), nHeight)
                       .Var(2, QStringLiteral("frmMain.Width"), nWidth)
                       .Var(3, QStringLiteral("frmMain..pctInfoBar.Width"), nStrip));
    }
}

void SetGrid()
{
    const int16_t nWidth = static_cast<int16_t>(gnMapWidth * 499);
    const int16_t nHeight = static_cast<int16_t>(gnMapHeight * 499);
    const int16_t nCellSize = CurOpts().bGrid ? 480 : 490;
    View().ApplyGrid(gnMapWidth, gnMapHeight, nWidth, nHeight, nCellSize);
    if (DebugOn()) {
        DebugWrite(DebugRec(QStringLiteral("SetGrid"))
                       .Var(1, QStringLiteral("frmMain.grdMap.Cols/Rows"),
                            QString::number(gnMapWidth) + QLatin1Char('/') + QString::number(gnMapHeight))
                       .Var(2, QStringLiteral("frmMain.grdMap.Height/Width"),
                            QString::number(nHeight) + QLatin1Char('/') + QString::number(nWidth))
                       .Var(3, QStringLiteral("nCellSize"), nCellSize));
    }
}
