// The text scrambler of the high-score file: an XOR with a key stream drawn
// from a pseudo-random generator seeded by a key text, and an expansion that
// spreads every three 8-bit characters over four printable ones (";" to
// "z"), and back.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/random.h"

class Cipher {
public:
    // Stores the key and reseeds the key stream from it (Initialize).
    void KeyString(const QString& key);

    // The working text. Characters are 8-bit codes of the single-byte code
    // page (Latin-1); a character outside it becomes "?".
    void Text(const QString& text);
    QString Text() const;
    // The same working text as bytes.
    void SetTextBytes(const QByteArray& bytes) { m_text = bytes; }
    const QByteArray& TextBytes() const { return m_text; }

    // Every character XORed with the next byte of the key stream.
    void DoXor();
    // n characters become n + (n + 2) div 3 printable ones.
    void Stretch();
    // The printable form back to the 8-bit text; a character outside ";"
    // to "z" leaves a space at its result position.
    void Shrink();

    // The key of the webmaster-list file.
    static QString BuiltInKey();

private:
    void Initialize();

    QByteArray m_key;
    QByteArray m_text;
    // The scrambler's own generator: drawing the key stream never touches
    // the game's generator, so loading or writing the lists cannot put the
    // game's random choices into a state fixed by the key.
    RandomGen m_random;
};
