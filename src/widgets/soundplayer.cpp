#include "widgets/soundplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QThread>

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
