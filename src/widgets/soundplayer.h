// The media player mmcSound of the main window: MP3 files decoded with
// libmpg123 and played through Qt Multimedia.
#pragma once

#include <QString>
#include <memory>

#include "host/sounddecode.h"
#include "screen/soundoutput.h"

class SoundWorker;
class QThread;

// The player: Open decodes the whole file into memory, Play starts a
// QAudioSink on the default output reading that buffer. The sink lives on a
// thread of its own, so playback goes on while the game's thread sleeps in
// a timed pause. Without an audio device every command stays silent.
class Mpg123SoundPlayer final : public SoundOutput {
public:
    Mpg123SoundPlayer();
    ~Mpg123SoundPlayer() override;

    void Stop() override;
    void Close() override;
    void Open(const QString& path) override;
    void Play() override;

private:
    std::unique_ptr<QThread> m_thread;
    SoundWorker* m_worker = nullptr;  // lives on m_thread
    DecodedSound m_sound;
    bool m_bAudioConnected = false;
};
