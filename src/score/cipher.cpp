#include "score/cipher.h"

namespace {

// The built-in key and seed. Changing either makes every stored file
// unreadable.
const QString kKey = QStringLiteral("pixquor");
constexpr float kFixedSeed = -7340.0f;

constexpr int kFirstPrintable = 59;  // ';'
constexpr int kLastPrintable = 122;  // 'z'

bool IsPrintable(int code)
{
    return code >= kFirstPrintable && code <= kLastPrintable;
}

} // namespace

QString Cipher::BuiltInKey()
{
    return kKey;
}

void Cipher::KeyString(const QString& key)
{
    m_key = key.toLatin1();
    Initialize();
}

void Cipher::Text(const QString& text)
{
    m_text = text.toLatin1();
}

QString Cipher::Text() const
{
    return QString::fromLatin1(m_text);
}

void Cipher::Initialize()
{
    m_random.Reseed(m_random.DrawWithSeed(kFixedSeed));
    for (const char ch : std::as_const(m_key)) {
        const float r = m_random.Draw();
        const float x = -r * static_cast<float>(static_cast<unsigned char>(ch));
        m_random.Reseed(m_random.DrawWithSeed(x));
    }
}

void Cipher::DoXor()
{
    for (char& ch : m_text) {
        const float r = m_random.Draw();
        const int keyByte = static_cast<int>(r * 256.0f);  // 0 to 255
        ch = static_cast<char>(static_cast<unsigned char>(ch) ^ keyByte);
    }
}

void Cipher::Stretch()
{
    const qsizetype n = m_text.size();
    QByteArray out;
    out.reserve(n + (n + 2) / 3);
    int highBits = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int c = static_cast<unsigned char>(m_text[i]);
        out += static_cast<char>((c & 63) + kFirstPrintable);
        // The top two bits: the first of a group at weight 16, the second
        // at 4, the third at 1.
        static constexpr int kWeight[3] = {16, 4, 1};
        highBits += (c / 64) * kWeight[i % 3];
        if (i % 3 == 2) {
            out += static_cast<char>(highBits + kFirstPrintable);
            highBits = 0;
        }
    }
    if (n % 3 != 0) out += static_cast<char>(highBits + kFirstPrintable);
    m_text = out;
}

void Cipher::Shrink()
{
    const qsizetype len = m_text.size();
    if (len == 0) return;
    const qsizetype n = len - 1 - (len - 1) / 4;
    QByteArray out(n, ' ');
    // Positions count from 1, as the stretched layout is described.
    auto codeAt = [this](qsizetype pos) { return static_cast<int>(static_cast<unsigned char>(m_text[pos - 1])); };
    qsizetype readPos = 1;
    qsizetype bitPos = 0;
    int bitCode = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        const qsizetype k = (i - 1) % 3;  // place within the group
        if (k == 0) {
            // The group's bit character; a final partial group keeps it in
            // the text's last character.
            bitPos = std::min(bitPos + 4, len);
            bitCode = codeAt(bitPos);
        }
        const int lowCode = readPos <= len ? codeAt(readPos) : 0;
        ++readPos;
        if (IsPrintable(lowCode) && IsPrintable(bitCode)) {
            const int bits = bitCode - kFirstPrintable;
            const int high = (k == 0 ? bits / 16 : k == 1 ? bits / 4 : bits) & 3;
            out[i - 1] = static_cast<char>((lowCode - kFirstPrintable) | (high * 64));
        }
        if (k == 2) ++readPos;  // past the bit character
    }
    m_text = out;
}
