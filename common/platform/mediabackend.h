#pragma once

// What the programs ask of the media system: a player of one file (with or without sound, its
// picture shown in a widget or handed over frame by frame), the widget films are shown in, and
// the microphone. It is implemented by the media plug-in (orl_media), which the programs load
// with their first sound, so that they start without the media libraries. The interface holds
// no Qt meta-objects and reports through plain callbacks: the plug-in and the program share
// nothing but this header.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QtPlugin>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

// One player: a file opened, played, paused and sought in.
class MediaPlayback {
public:
    enum class Status {
        NoMedia,
        Loading,
        Loaded,
        Stalled,
        Buffering,
        Buffered,
        EndOfMedia,
        Invalid
    };

    virtual ~MediaPlayback() = default;

    // A real path; an empty one closes the file.
    virtual void setSource(const QString &path) = 0;
    virtual bool hasSource() const = 0;
    virtual Status status() const = 0;
    // Whether the player has met an error since its file was set, and its text.
    virtual bool failed() const = 0;
    virtual QString errorString() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    // Plays the file over and over.
    virtual void setLooping(bool looping) = 0;

    // Where films are shown: a widget made by MediaBackend::createVideoWidget, or none.
    virtual void setVideoOutput(QWidget *videoWidget) = 0;
    // Hands every frame over as a picture instead (the frame may be null when a file ends).
    virtual void setFrameOutput(std::function<void(const QImage &)> onFrame) = 0;

    // Called on the program's thread as the player goes along.
    std::function<void(Status)> onStatusChanged;
    std::function<void(const QString &)> onError;
};

// A recording from the microphone, running from the moment it is made until stop(); the sound
// is kept in memory as 16-bit samples, as the device delivers it. A device delivers in pieces and
// late: its first piece may hold sound from before the capture was made (what it had buffered),
// or come only after a while, and the last sound is still on its way when stop() is called. The
// time each piece came tells which samples belong to which moment.
class AudioCapture {
public:
    enum class Error { None, Open, IO, Underrun, Fatal };
    // One piece from the device: when it came, and how many bytes had come by then in all.
    struct Delivery {
        std::chrono::steady_clock::time_point at;
        qint64 bytes;
    };

    virtual ~AudioCapture() = default;
    virtual Error error() const = 0;
    virtual void stop() = 0;
    // The samples recorded so far, interleaved 16-bit in the machine's byte order.
    virtual QByteArray samples() const = 0;
    // Every piece so far, in the order they came (the last one ends samples()).
    virtual QList<Delivery> deliveries() const = 0;
    virtual int sampleRate() const = 0;
    virtual int channelCount() const = 0;
};

class MediaBackend {
public:
    virtual ~MediaBackend() = default;

    // Loads the media framework and looks at the machine's audio devices (it takes a moment).
    // Returns why nothing can be played (the framework lacks parts the players are built of),
    // in the learner's words; empty when the backend is ready. A backend that is not ready is
    // asked for nothing more.
    virtual QString prepare() = 0;
    // A player; withSound off makes it silent (an animation beside the course's own sound).
    virtual std::unique_ptr<MediaPlayback> createPlayback(bool withSound) = 0;
    virtual QWidget *createVideoWidget(QWidget *parent) = 0;
    // Starts recording from the default microphone, 22 050 Hz mono where the device takes it,
    // otherwise at the device's own rate; null when the machine has no recording device.
    virtual std::unique_ptr<AudioCapture> startCapture() = 0;
};

}  // namespace platform

#define ORL_MEDIA_BACKEND_IID "example.lernika.MediaBackend/2"
Q_DECLARE_INTERFACE(platform::MediaBackend, ORL_MEDIA_BACKEND_IID)
