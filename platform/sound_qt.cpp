// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "files.h"
#include "sound.h"
#include "wav_clip.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// What the speaker plays: the clip of the last play, then silence, for as long as the stream runs.
class ClipDevice final : public QIODevice {
public:
    void play(QByteArray pcm) {
        pcm_ = std::move(pcm);
        at_ = 0;
    }
    bool idle() const { return at_ >= pcm_.size(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override {
        const qint64 clip = std::clamp<qint64>(pcm_.size() - at_, 0, max);
        std::memcpy(data, pcm_.constData() + at_, static_cast<std::size_t>(clip));
        std::memset(data + clip, 0, static_cast<std::size_t>(max - clip));
        at_ += clip;
        return max;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pcm_;
    qint64 at_ = 0;
};

// One stream to the speaker, opened at the first play and kept: a sound starts within the stream's short
// buffer, and a tick a second never waits for a stream to open (opening one per play can take longer
// than a second on a busy sound server, and lost sounds). It rests after a while of silence.
class StreamPlayer final : public Sound {
public:
    void PlayAsync(const QString& wavPath) override {
        const QFileInfo file(wavPath);
        if (!file.isFile() || !open()) {
            QApplication::beep();
            return;
        }
        const QByteArray* pcm = clipOf(file);
        if (!pcm) {
            QApplication::beep();
            return;
        }
        device_->play(*pcm);
        if (sink_->state() == QAudio::SuspendedState)
            sink_->resume();
        rest_->start();
    }

    void Prepare() override {
        if (open())
            rest_->start();
    }

private:
    struct Clip {
        QDateTime modified;
        QByteArray pcm;
    };
    static constexpr int restAfterMs = 10000;
    static constexpr qint64 fileLimit = 64LL * 1024 * 1024;

    bool open() {
        if (sink_)
            return sink_->error() == QAudio::NoError || sink_->error() == QAudio::UnderrunError;
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull())
            return false;
        format_ = output.preferredFormat();
        format_.setSampleFormat(QAudioFormat::Int16);
        format_.setChannelCount(std::clamp(format_.channelCount(), 1, 2));
        if (!output.isFormatSupported(format_)) {
            format_.setSampleRate(44100);
            format_.setChannelCount(2);
        }
        // Owned by the application, so they go before the audio back end does at exit.
        sink_ = new QAudioSink(output, format_, qApp);
        sink_->setBufferSize(format_.bytesForDuration(60000)); // 60 ms: a sound starts within it
        device_ = new ClipDevice;
        device_->setParent(sink_);
        device_->open(QIODevice::ReadOnly);
        sink_->start(device_);
        rest_ = new QTimer(sink_);
        rest_->setSingleShot(true);
        rest_->setInterval(restAfterMs);
        QObject::connect(rest_, &QTimer::timeout, sink_, [this] {
            if (device_->idle())
                sink_->suspend();
            else
                rest_->start();
        });
        return sink_->error() == QAudio::NoError;
    }

    // Each file read and converted once, and again when it changed on disk (an operator's own sound).
    const QByteArray* clipOf(const QFileInfo& file) {
        Clip& clip = clips_[file.absoluteFilePath()];
        if (clip.modified != file.lastModified() || clip.pcm.isNull()) {
            const std::optional<QByteArray> bytes = readFile(file.absoluteFilePath(), fileLimit);
            const std::optional<WavClip> wav =
                bytes ? readWavClip(*bytes, format_.sampleRate(), format_.channelCount()) : std::nullopt;
            if (!wav) {
                clips_.remove(file.absoluteFilePath());
                return nullptr;
            }
            clip.modified = file.lastModified();
            clip.pcm = QByteArray(reinterpret_cast<const char*>(wav->samples.constData()),
                                  wav->samples.size() * qsizetype(sizeof(qint16)));
            if (clip.pcm.isNull())
                clip.pcm = QByteArray("", 0);
        }
        return &clip.pcm;
    }

    QAudioSink* sink_ = nullptr;
    ClipDevice* device_ = nullptr;
    QAudioFormat format_;
    QTimer* rest_ = nullptr; // owned by the sink
    QHash<QString, Clip> clips_;
};

} // namespace

Sound& Sound::real() {
    static StreamPlayer instance;
    return instance;
}

} // namespace platform
