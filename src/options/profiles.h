// Option profiles (the player's settings) and control profiles (named sets
// of 17 key bindings), with the process-wide profile list.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

struct ControlProfile {
    QString szName;
    int16_t nMoveUp = 0;
    int16_t nMoveUpRight = 0;
    int16_t nMoveRight = 0;
    int16_t nMoveDownRight = 0;
    int16_t nMoveDown = 0;
    int16_t nMoveDownLeft = 0;
    int16_t nMoveLeft = 0;
    int16_t nMoveUpLeft = 0;
    int16_t nWait = 0;
    int16_t nPause = 0;
    int16_t nAntiVirus = 0;
    int16_t nReboot = 0;
    int16_t nBackup = 0;
    int16_t nRestore = 0;
    int16_t nSoftUpgrade = 0;
    int16_t nDedLine = 0;
    int16_t nLink = 0;

    bool operator==(const ControlProfile&) const = default;
};

struct OptionProfile {
    QString szUserName;
    QString szPassword;
    int16_t nProfile = 0;
    QString szProfile;
    QList<ControlProfile> cpProfiles;
    bool bDebug = false;
    int16_t nDiff = 0;
    bool bGrid = false;
    bool bSound = false;
    int16_t nStartSite = 0;
    int16_t nMapSize = 0;
    bool bDownServers = false;
    bool bSafe = false;

    bool operator==(const OptionProfile&) const = default;
};

// The difficulties (nDiff).
constexpr int16_t kDiffEasy = 1;
constexpr int16_t kDiffNormal = 2;
constexpr int16_t kDiffHard = 3;
constexpr int16_t kDiffNightmare = 4;
constexpr bool ValidDiff(int16_t nDiff)
{
    return nDiff >= kDiffEasy && nDiff <= kDiffNightmare;
}
// "Easy", "Normal", "Hard", "Nightmare"; empty for any other number.
QString DiffName(int16_t nDiff);

// Index of the temporary profile and the first custom profile.
constexpr int16_t kTempProfile = 0;
constexpr int16_t kFirstCustomProfile = 5;
inline const QString kTemporaryProfileName = QStringLiteral("(Temporary)");

// The list of option profiles, indexed 0 to gnOptMax, and the current index.
extern QList<OptionProfile> gopOpts;
extern int16_t gnOpt;
extern int16_t gnOptMax;

// The current option profile, gopOpts(gnOpt).
inline OptionProfile& CurOpts() { return gopOpts[gnOpt]; }
// The debug log is in use.
inline bool DebugOn() { return gopOpts.constData()[gnOpt].bDebug; }

// The active control profile, or nullptr when nProfile names no entry.
const ControlProfile* ActiveControlProfile();

void InitControlProfiles(QList<ControlProfile>& list);
void InitOptionProfile(OptionProfile& entry);

// Program-start state: one profile, index 0, with the defaults.
void ResetOptionsModule();
