#include "host/sounddecode.h"

#include <QFile>
#include <mpg123.h>

#include <mutex>

DecodedSound DecodeMp3File(const QString& path)
{
    DecodedSound out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    const QByteArray data = file.readAll();
    if (data.isEmpty()) return out;

#if MPG123_API_VERSION < 46
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
#endif
    int err = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) return out;
    // Broken files must not print anything.
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Ask for signed 16-bit samples at whatever rate and channel count the
    // file has.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t nRates = 0;
    mpg123_rates(&rates, &nRates);
    for (size_t i = 0; i < nRates; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    if (mpg123_open_feed(mh) == MPG123_OK &&
        mpg123_feed(mh, reinterpret_cast<const unsigned char*>(data.constData()),
                    static_cast<size_t>(data.size())) == MPG123_OK) {
        QByteArray pcm;
        unsigned char chunk[16384];
        for (;;) {
            size_t done = 0;
            const int rc = mpg123_read(mh, chunk, sizeof chunk, &done);
            if (done > 0) pcm.append(reinterpret_cast<const char*>(chunk), static_cast<qsizetype>(done));
            if (rc == MPG123_NEW_FORMAT) {
                long rate = 0;
                int channels = 0, encoding = 0;
                mpg123_getformat(mh, &rate, &channels, &encoding);
                // One format per file: a change in the middle ends the sound.
                if (out.sampleRate != 0 && (out.sampleRate != rate || out.channels != channels)) break;
                out.sampleRate = static_cast<int>(rate);
                out.channels = channels;
                continue;
            }
            if (rc != MPG123_OK) break;  // MPG123_NEED_MORE at the end, or an error
        }
        // Whole frames only.
        const int frameBytes = out.channels * 2;
        if (frameBytes > 0) pcm.truncate(pcm.size() - pcm.size() % frameBytes);
        out.pcm = std::move(pcm);
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    if (!out.IsValid()) out = DecodedSound{};
    return out;
}
