// The game's sounds are small MP3 files, decoded whole into memory before
// they are played.
#pragma once

#include <QByteArray>
#include <QString>

// A whole MP3 file decoded to signed 16-bit PCM, interleaved.
struct DecodedSound {
    QByteArray pcm;
    int sampleRate = 0;
    int channels = 0;
    bool IsValid() const { return !pcm.isEmpty() && sampleRate > 0 && channels > 0; }
};

// Decodes an MP3 file with libmpg123; an empty result when the file is
// missing or holds no audio.
DecodedSound DecodeMp3File(const QString& path);
