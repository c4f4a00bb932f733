#include "common/media/pcmplayback.h"

#include "common/platform/wavereader.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace platform::media {

namespace {

// Files longer than this are left to the framework's player, which streams them.
constexpr qint64 largestWholeFile = 64 * 1024 * 1024;
// How much sound the output holds ahead of what is heard: enough to ride over a busy moment of
// the program's thread. A play starts a new stream, so this adds nothing to the wait for sound.
constexpr int aheadMs = 250;
// How long an output that has been stopped is kept before it is taken down.
constexpr int outputLingerMs = 3000;
// How often a play tops the output up and looks whether its last sample has been heard.
constexpr int feedIntervalMs = 3;

QAudioFormat outputFormat(const PcmSound &sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    switch (sound.sample) {
    case PcmSound::Sample::UInt8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case PcmSound::Sample::Int16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case PcmSound::Sample::Int32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    case PcmSound::Sample::Float:
        format.setSampleFormat(QAudioFormat::Float);
        break;
    }
    return format;
}

// Plays a whole PCM sound through the default sound output. Each play opens an output of its
// own (a fresh stream of the sound server, ready in about a millisecond), so nothing of an
// earlier play is queued before it, and ends once the output has played the sound's last
// sample. An output is not started twice: Qt's PulseAudio output, restarted, soon plays with
// gaps of silence.
class PcmPlayback {
public:
    std::function<void()> onEnd;
    std::function<void(const QString &)> onError;

    PcmPlayback() : m_context(new QObject)
    {
        m_feed.setTimerType(Qt::PreciseTimer);
        m_feed.setInterval(feedIntervalMs);
        QObject::connect(&m_feed, &QTimer::timeout, m_context.get(), [this] { feed(); });
    }

    ~PcmPlayback() { halt(); }

    void setSound(PcmSound sound)
    {
        halt();
        m_sound = std::move(sound);
        m_frame = 0;
    }

    bool play()
    {
        if (m_paused && m_sink) {
            m_paused = false;
            m_playing = true;
            m_sink->resume();
            m_feed.start();
            return true;
        }
        halt();
        if (m_frame >= m_sound.frames())
            m_frame = 0;
        const QAudioFormat format = outputFormat(m_sound);
        // Without a parent: it is taken down from the event loop (see halt()).
        m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format);
        m_sink->setBufferSize(qsizetype(format.bytesForDuration(aheadMs * 1000)));
        m_stream = m_sink->start();
        if (!m_stream || m_sink->error() != QAudio::NoError) {
            halt();
            if (onError)
                onError(QStringLiteral("nie można otworzyć wyjścia dźwięku"));
            return false;
        }
        m_first = m_frame;
        m_written = 0;
        m_playing = true;
        feed();
        if (m_playing)
            m_feed.start();
        return true;
    }

    void pause()
    {
        if (!m_playing)
            return;
        m_frame = currentFrame();
        m_playing = false;
        m_paused = true;
        m_feed.stop();
        m_sink->suspend();
    }

    // Stops where it is.
    void halt()
    {
        if (m_sink) {
            if (m_playing || m_paused)
                m_frame = currentFrame();
            m_sink->stop();
            // Not at once: taking an output down runs the event loop for a moment, and a report
            // of the sound server's still on its way to it must find it there.
            QTimer::singleShot(outputLingerMs, m_sink, &QObject::deleteLater);
        }
        m_sink = nullptr;
        m_stream = nullptr;
        m_playing = false;
        m_paused = false;
        m_feed.stop();
    }

    void seek(qint64 ms)
    {
        const bool resume = m_playing;
        halt();
        m_frame = std::clamp<qint64>(ms * m_sound.sampleRate / 1000, 0, m_sound.frames());
        if (resume)
            play();
    }

    bool playing() const { return m_playing; }
    qint64 positionMs() const
    {
        return m_sound.sampleRate > 0
                   ? (currentFrame() * 1000 + m_sound.sampleRate / 2) / m_sound.sampleRate
                   : 0;
    }
    const PcmSound &sound() const { return m_sound; }

private:
    qint64 currentFrame() const
    {
        if (!m_sink || (!m_playing && !m_paused))
            return m_frame;
        const qint64 heard = m_sink->processedUSecs() * m_sound.sampleRate / 1000000;
        return m_first + std::min(heard, m_written / m_sound.bytesPerFrame());
    }

    void feed()
    {
        if (!m_playing)
            return;
        if (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
            const qint64 frame = currentFrame();
            halt();
            m_frame = frame;
            if (onError)
                onError(QStringLiteral("wyjście dźwięku przestało działać"));
            return;
        }
        const int frameBytes = m_sound.bytesPerFrame();
        const qint64 from = m_first * frameBytes + m_written;
        const qint64 left = m_sound.data.size() - from;
        qint64 room = m_sink->bytesFree() / frameBytes * frameBytes;
        if (left > 0 && room > 0) {
            const qint64 n = m_stream->write(m_sound.data.constData() + from, std::min(left, room));
            if (n > 0) {
                m_written += n;
                room -= n;
            }
        }
        if (m_written == m_sound.data.size() - m_first * frameBytes) {
            // The sound is followed by silence until the play ends: the output starts playing
            // only once it holds enough (a short sound alone would wait), and it must not run
            // dry while it is ours (Qt's output then drains itself and reports to it later,
            // from the sound server's thread, even once it is gone).
            if (room > 0)
                m_stream->write(QByteArray(
                    room, m_sound.sample == PcmSound::Sample::UInt8 ? char(0x80) : char(0)));
            const qint64 playedUs = m_sink->processedUSecs();
            const qint64 soundUs = m_written / frameBytes * 1000000 / m_sound.sampleRate;
            if (playedUs >= soundUs) {
                halt();
                m_frame = m_sound.frames();
                if (onEnd)
                    onEnd();
            }
        }
    }

    std::unique_ptr<QObject> m_context;  // receives the timer's signals
    QTimer m_feed;
    PcmSound m_sound;
    QAudioSink *m_sink = nullptr;  // the output of the play under way
    QIODevice *m_stream = nullptr;
    qint64 m_frame = 0;    // where the next play starts, or where a play stands
    qint64 m_first = 0;    // the frame the play under way started at
    qint64 m_written = 0;  // bytes of the sound the play has given its output
    bool m_playing = false;
    bool m_paused = false;
};

// A program's player: sounds of plain samples through PcmPlayback, the rest through the
// framework's player. Whichever holds the open file answers.
class SoundPlayback final : public MediaPlayback {
public:
    explicit SoundPlayback(PlaybackFactory framework) : m_makeFramework(std::move(framework))
    {
        m_pcm.onEnd = [this] {
            m_status = Status::EndOfMedia;
            if (m_looping) {
                m_pcm.play();
                return;
            }
            if (onStatusChanged)
                onStatusChanged(m_status);
        };
        m_pcm.onError = [this](const QString &text) {
            m_error = text;
            if (onError)
                onError(text);
        };
    }

    ~SoundPlayback() override
    {
        onStatusChanged = nullptr;
        onError = nullptr;
    }

    void setSource(const QString &path) override
    {
        m_pcm.setSound({});
        m_pcmOpen = false;
        m_error.clear();
        m_status = Status::NoMedia;
        if (m_framework && m_framework->hasSource())
            m_framework->setSource({});
        if (path.isEmpty())
            return;
        WaveReading reading;
        QFile file(path);
        if (file.size() <= largestWholeFile && !QMediaDevices::defaultAudioOutput().isNull() &&
            file.open(QIODevice::ReadOnly))
            reading = readPcmWave(file.readAll());
        switch (reading.kind) {
        case WaveReading::Kind::Pcm:
            m_pcm.setSound(std::move(reading.sound));
            m_pcmOpen = true;
            setStatus(Status::Loaded);
            return;
        case WaveReading::Kind::Damaged:
            m_error = reading.error;
            setStatus(Status::Invalid);
            if (onError)
                onError(m_error);
            return;
        case WaveReading::Kind::Other:
            framework()->setSource(path);
            return;
        }
    }

    bool hasSource() const override
    {
        return m_pcmOpen || (m_framework && m_framework->hasSource());
    }
    Status status() const override
    {
        return m_pcmOpen || !m_framework || !m_framework->hasSource() ? m_status
                                                                      : m_framework->status();
    }
    bool failed() const override
    {
        return !m_error.isEmpty() || (onFramework() && m_framework->failed());
    }
    QString errorString() const override
    {
        return !m_error.isEmpty() ? m_error
               : onFramework()    ? m_framework->errorString()
                                  : QString();
    }

    void play() override
    {
        if (m_pcmOpen) {
            if (m_pcm.play())
                setStatus(Status::Buffered);
        } else if (onFramework()) {
            m_framework->play();
        }
    }
    void pause() override
    {
        if (m_pcmOpen)
            m_pcm.pause();
        else if (onFramework())
            m_framework->pause();
    }
    void stop() override
    {
        if (m_pcmOpen) {
            m_pcm.halt();
            m_pcm.seek(0);
            setStatus(Status::Loaded);
        } else if (onFramework()) {
            m_framework->stop();
        }
    }
    bool playing() const override
    {
        return m_pcmOpen ? m_pcm.playing() : onFramework() && m_framework->playing();
    }
    void setPosition(qint64 ms) override
    {
        if (m_pcmOpen) {
            m_pcm.seek(ms);
            if (m_status == Status::EndOfMedia)
                setStatus(Status::Loaded);
        } else if (onFramework()) {
            m_framework->setPosition(ms);
        }
    }
    qint64 position() const override
    {
        return m_pcmOpen ? m_pcm.positionMs() : onFramework() ? m_framework->position() : 0;
    }
    qint64 duration() const override
    {
        return m_pcmOpen ? m_pcm.sound().durationMs() : onFramework() ? m_framework->duration() : 0;
    }
    void setLooping(bool looping) override
    {
        m_looping = looping;
        if (m_framework)
            m_framework->setLooping(looping);
    }

    void setVideoOutput(QWidget *videoWidget) override
    {
        m_video = videoWidget;
        m_haveVideo = true;
        if (m_framework)
            m_framework->setVideoOutput(videoWidget);
    }
    void setFrameOutput(std::function<void(const QImage &)> onFrame) override
    {
        m_onFrame = std::move(onFrame);
        if (m_framework)
            m_framework->setFrameOutput(m_onFrame);
    }

private:
    bool onFramework() const { return !m_pcmOpen && m_framework; }

    void setStatus(Status s)
    {
        if (m_status == s)
            return;
        m_status = s;
        if (onStatusChanged)
            onStatusChanged(s);
    }

    MediaPlayback *framework()
    {
        if (!m_framework) {
            m_framework = m_makeFramework();
            m_framework->setLooping(m_looping);
            if (m_haveVideo)
                m_framework->setVideoOutput(m_video);
            if (m_onFrame)
                m_framework->setFrameOutput(m_onFrame);
            m_framework->onStatusChanged = [this](Status s) {
                if (!m_pcmOpen && onStatusChanged)
                    onStatusChanged(s);
            };
            m_framework->onError = [this](const QString &text) {
                if (!m_pcmOpen && onError)
                    onError(text);
            };
        }
        return m_framework.get();
    }

    PlaybackFactory m_makeFramework;
    std::unique_ptr<MediaPlayback> m_framework;
    PcmPlayback m_pcm;
    bool m_pcmOpen = false;
    Status m_status = Status::NoMedia;
    QString m_error;
    bool m_looping = false;
    QWidget *m_video = nullptr;
    bool m_haveVideo = false;
    std::function<void(const QImage &)> m_onFrame;
};

}  // namespace

std::unique_ptr<MediaPlayback> soundPlayback(PlaybackFactory framework)
{
    return std::make_unique<SoundPlayback>(std::move(framework));
}

}  // namespace platform::media
