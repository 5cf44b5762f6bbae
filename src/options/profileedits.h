// The Controls window's edits of whole control profiles, apart from the
// window: Save Profile (under a new name or over a custom profile) and
// Delete Profile. They change the current option profile's cpProfiles,
// nProfile and szProfile, ask through message boxes and keep the window's
// trace records; the window supplies the name dialog and its key boxes, and
// then shows the result.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "state/profiles.h"

// A name the selection dialog returned (gszSelect) and its list position,
// or -1 for a name that is in no list entry (gnSelIndex).
struct ChosenName {
    QString szName;
    int16_t nIndex = -1;
};
// Shows the name dialog with its title, its list and the list position to
// preselect (-1 for none); nothing when it was cancelled.
using AskProfileName =
    std::function<std::optional<ChosenName>(const QString& szTitle, const QStringList& names, int nPreselect)>;

// Save Profile. Asks for a name over the custom profiles' names, the
// remembered profile preselected when it is a custom one, until the name is
// not a built-in profile's and, for an existing custom profile, the player
// confirms overwriting it. That profile, or a new one appended for a new
// name, takes the name and becomes the one in use; saveKeys fills its
// window bindings (a new profile's power-up keys stay 0). Returns its index,
// or -1 when the dialog was cancelled and nothing was saved.
int16_t SaveControlProfileAs(int16_t nRemembered, const AskProfileName& askName,
                             const std::function<void(ControlProfile&)>& saveKeys);

// Delete Profile. Asks, then drops the custom profile in use (index 5 or
// more); those after it move down one place, whole. Profile 1 is then the
// one in use. False, and nothing changed, when no custom profile is in use
// or the answer was not Yes.
bool DeleteControlProfile();
