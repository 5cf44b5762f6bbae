/*
 * Turns key codes into the names shown in a key box and back, over two lists that must keep the
 * same order: kNamedKeyCodes and the names in NamedKeyList. KeyName and KeyCodeOfText try these
 * named keys first and fall back to the character itself. The reserved-name test reads the current
 * options instead.
 */
#include "options/keynames.h"

namespace {

constexpr int16_t kNamedKeyCodes[5] = {13, 8, 32, 27, 9};

} // namespace

const QStringList& NamedKeyList()
{
    static const QStringList names = {QStringLiteral("Enter"), QStringLiteral("Backspace"),
                                      QStringLiteral("Space"), QStringLiteral("Escape"),
                                      QStringLiteral("Tab")};
    return names;
}

int16_t NamedKeyCode(int nListIndex)
{
    // An index outside the list gives 0, the code of an unbound key.
    if (nListIndex < 0 || nListIndex >= 5) return 0;
    return kNamedKeyCodes[nListIndex];
}

int NamedKeyIndex(int16_t nCode)
{
    for (int i = 0; i < 5; ++i) {
        if (kNamedKeyCodes[i] == nCode) return i;
    }
    return -1;
}

int NamedKeyListIndex(const QString& szName)
{
    return NamedKeyList().indexOf(szName);
}

QString KeyName(int16_t nCode)
{
    const int nNamed = NamedKeyIndex(nCode);
    if (nNamed >= 0) return NamedKeyList().at(nNamed);
    if (nCode == 0) return QString();
    // The simple one-to-one case mapping, so that every character shown
    // reads back as the code it came from (a full mapping turns some
    // letters into two).
    return QString(QChar(static_cast<char16_t>(static_cast<uint16_t>(nCode))).toUpper());
}

int16_t KeyCodeOfText(const QString& szText)
{
    const int nNamed = NamedKeyListIndex(szText);
    if (nNamed >= 0) return kNamedKeyCodes[nNamed];
    if (szText.isEmpty()) return 0;
    // Only the first character counts: "Ab" gives 97, which KeyName shows as "A".
    return static_cast<int16_t>(szText.at(0).toLower().unicode());
}

bool IsReservedProfileName(const QString& szName)
{
    const QList<ControlProfile>& list = CurOpts().cpProfiles;
    const QString szLower = szName.toLower();
    // Entry 0 is left out, and a shorter list ends the search early.
    for (int i = 1; i <= 4 && i < list.size(); ++i) {
        if (list[i].szName.toLower() == szLower) return true;
    }
    return false;
}
