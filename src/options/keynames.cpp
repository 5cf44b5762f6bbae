#include "options/keynames.h"

namespace {

constexpr int16_t kSpecialCodes[5] = {13, 8, 32, 27, 9};

} // namespace

const QStringList& SpecialKeyNames()
{
    static const QStringList names = {QStringLiteral("Enter"), QStringLiteral("Backspace"),
                                      QStringLiteral("Space"), QStringLiteral("Escape"),
                                      QStringLiteral("Tab")};
    return names;
}

int16_t SpecialKeyCode(int nListIndex)
{
    if (nListIndex < 0 || nListIndex >= 5) return 0;
    return kSpecialCodes[nListIndex];
}

int SpecialKeyIndex(int16_t nCode)
{
    for (int i = 0; i < 5; ++i) {
        if (kSpecialCodes[i] == nCode) return i;
    }
    return -1;
}

int SpecialKeyNameIndex(const QString& szName)
{
    return SpecialKeyNames().indexOf(szName);
}

QString KeyName(int16_t nCode)
{
    const int nSpecial = SpecialKeyIndex(nCode);
    if (nSpecial >= 0) return SpecialKeyNames().at(nSpecial);
    if (nCode == 0) return QString();
    // The simple one-to-one case mapping, so that every character shown
    // reads back as the code it came from (a full mapping turns some
    // letters into two).
    return QString(QChar(static_cast<char16_t>(static_cast<uint16_t>(nCode))).toUpper());
}

int16_t KeyCodeOfText(const QString& szText)
{
    const int nSpecial = SpecialKeyNameIndex(szText);
    if (nSpecial >= 0) return kSpecialCodes[nSpecial];
    if (szText.isEmpty()) return 0;
    return static_cast<int16_t>(szText.at(0).toLower().unicode());
}

bool IsReservedProfileName(const QString& szName)
{
    const QList<ControlProfile>& list = CurOpts().cpProfiles;
    const QString szLower = szName.toLower();
    for (int i = 1; i <= 4 && i < list.size(); ++i) {
        if (list[i].szName.toLower() == szLower) return true;
    }
    return false;
}
