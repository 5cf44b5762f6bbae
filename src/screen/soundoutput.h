// mmcSound, the media player that plays the sound files, as the game drives
// it: the commands Stop, Close, Open (with the file's path) and Play; one
// sound at a time. The main window's player decodes and plays the file
// (widgets/soundplayer.h); the tests record the commands.
#pragma once

#include <QString>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void Stop() = 0;
    virtual void Close() = 0;
    virtual void Open(const QString& path) = 0;
    virtual void Play() = 0;
};
