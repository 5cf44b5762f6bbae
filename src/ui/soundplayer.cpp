#include "ui/soundplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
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

// Owns the audio sink on the sound thread.
class SoundWorker : public QObject {
public:
    void PlayBuffer(const DecodedSound& sound)
    {
        StopSink();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !sound.IsValid()) return;
        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return;
        m_buffer.setData(sound.pcm);
        if (!m_buffer.open(QIODevice::ReadOnly)) return;
        // The sink stays idle after the end of the buffer until the next
        // command, so the device's own buffer always plays out whole.
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->start(&m_buffer);
    }

    void StopSink()
    {
        if (m_sink) {
            // Drop what the device still holds, so the sound ends now.
            m_sink->reset();
            m_sink->stop();
            m_sink.reset();
        }
        if (m_buffer.isOpen()) m_buffer.close();
    }

    ~SoundWorker() override { StopSink(); }

private:
    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_buffer;
};

Mpg123SoundPlayer::Mpg123SoundPlayer() : m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("mmcSound"));
    m_worker = new SoundWorker;
    m_worker->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

Mpg123SoundPlayer::~Mpg123SoundPlayer()
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->StopSink(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

void Mpg123SoundPlayer::Stop()
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->StopSink(); }, Qt::QueuedConnection);
}

void Mpg123SoundPlayer::Close()
{
    m_sound = DecodedSound{};
}

void Mpg123SoundPlayer::Open(const QString& path)
{
    m_sound = DecodeMp3File(path);
}

void Mpg123SoundPlayer::Play()
{
    if (!m_sound.IsValid()) return;
    if (!m_bAudioConnected) {
        // The audio service's connection is made with the first sound, not
        // at start-up (with sound off it is never made), and on the
        // program's own thread, so that it lives as long as the program
        // rather than the sound thread.
        m_bAudioConnected = true;
        (void)QMediaDevices::defaultAudioOutput();
    }
    QMetaObject::invokeMethod(m_worker, [w = m_worker, s = m_sound] { w->PlayBuffer(s); },
                              Qt::QueuedConnection);
}
