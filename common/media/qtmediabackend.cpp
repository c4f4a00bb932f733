// The media system of both programs on Qt Multimedia, built as the plug-in they load with their
// first sound.

#include "common/media/pcmplayback.h"
#include "common/platform/mediabackend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMutex>
#include <QObject>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <gst/gst.h>

namespace {

using platform::AudioCapture;
using platform::MediaPlayback;

// With no default label, a compiler that checks switches can point out a status Qt adds later.
// InvalidMedia, and any value outside the list, falls through to Invalid.
MediaPlayback::Status toStatus(QMediaPlayer::MediaStatus s)
{
    switch (s) {
    case QMediaPlayer::NoMedia:
        return MediaPlayback::Status::NoMedia;
    case QMediaPlayer::LoadingMedia:
        return MediaPlayback::Status::Loading;
    case QMediaPlayer::LoadedMedia:
        return MediaPlayback::Status::Loaded;
    case QMediaPlayer::StalledMedia:
        return MediaPlayback::Status::Stalled;
    case QMediaPlayer::BufferingMedia:
        return MediaPlayback::Status::Buffering;
    case QMediaPlayer::BufferedMedia:
        return MediaPlayback::Status::Buffered;
    case QMediaPlayer::EndOfMedia:
        return MediaPlayback::Status::EndOfMedia;
    case QMediaPlayer::InvalidMedia:
        break;
    }
    return MediaPlayback::Status::Invalid;
}

// Where a film is shown: the widget paints the frames itself, scaled to fit with black bars. It
// needs no window or graphics stack of its own, so the film shows on every display, under the
// program's own controls, and in a picture taken of the screen.
class FilmView final : public QWidget {
public:
    // The sink is a child of the view, so the pointer sink() hands out stays good only as long as
    // the widget lives.
    explicit FilmView(QWidget *parent) : QWidget(parent), m_sink(new QVideoSink(this))
    {
        // Qt no longer clears the background before a paint, so paintEvent() must cover the whole
        // widget itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        QObject::connect(m_sink, &QVideoSink::videoFrameChanged, this,
                         [this](const QVideoFrame &frame) {
                             // Converted once per frame, so a repaint after a resize or an
                             // uncovering reuses the image. An invalid frame leaves a null image,
                             // and the view turns black.
                             m_frame = frame.isValid() ? frame.toImage() : QImage();
                             update();
                         });
    }

    QVideoSink *sink() const { return m_sink; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (m_frame.isNull())
            return;
        // A 640x480 film in a 1280x720 view is scaled to 960x720 and centred, which leaves 160
        // black pixels on the left and on the right.
        QRect picture(QPoint(), m_frame.size().scaled(size(), Qt::KeepAspectRatio));
        picture.moveCenter(rect().center());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(picture, m_frame);
    }

private:
    QVideoSink *m_sink;
    QImage m_frame;
};

class QtPlayback final : public MediaPlayback {
public:
    // Without an audio output the player runs silently. The output is the player's child and goes
    // with it.
    explicit QtPlayback(bool withSound)
    {
        if (withSound)
            m_player.setAudioOutput(new QAudioOutput(&m_player));
        // The callback is looked up at each report, so the owner may set, replace or clear it at
        // any time, and an empty one is skipped. The player is sender and context at once, so the
        // connection ends with it.
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus s) {
                             if (onStatusChanged)
                                 onStatusChanged(toStatus(s));
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error error, const QString &text) {
                             if (error != QMediaPlayer::NoError && onError)
                                 onError(text);
                         });
    }

    ~QtPlayback() override
    {
        // What the player reports while it is taken down reaches nobody.
        onStatusChanged = nullptr;
        onError = nullptr;
        m_onFrame = nullptr;
    }

    void setSource(const QString &path) override
    {
        // An empty path sets an empty URL, which unloads the current media and makes hasSource()
        // false.
        m_player.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }
    bool hasSource() const override { return !m_player.source().isEmpty(); }
    Status status() const override { return toStatus(m_player.mediaStatus()); }
    bool failed() const override { return m_player.error() != QMediaPlayer::NoError; }
    QString errorString() const override { return m_player.errorString(); }

    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    bool playing() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    void setPosition(qint64 ms) override { m_player.setPosition(ms); }
    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    void setLooping(bool looping) override
    {
        m_player.setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    }

    void setVideoOutput(QWidget *videoWidget) override
    {
        // Only a widget made by createVideoWidget() passes the cast. Null or any other widget
        // gives a null view, which detaches the player's video sink. The player feeds one sink at
        // a time, so this also replaces the one from setFrameOutput().
        auto *view = dynamic_cast<FilmView *>(videoWidget);
        m_player.setVideoSink(view ? view->sink() : nullptr);
    }

    void setFrameOutput(std::function<void(const QImage &)> onFrame) override
    {
        m_onFrame = std::move(onFrame);
        // The sink is made and attached on the first call. Later calls only swap the callback,
        // which the connection reads anew for each frame; an empty callback stops the delivery
        // while the sink stays.
        if (!m_sink) {
            m_sink = new QVideoSink(&m_player);
            QObject::connect(m_sink, &QVideoSink::videoFrameChanged, &m_player,
                             [this](const QVideoFrame &frame) {
                                 // Invalid frames are dropped here, where FilmView would turn
                                 // black. The costly conversion to an image happens only when
                                 // somebody listens.
                                 if (m_onFrame && frame.isValid())
                                     m_onFrame(frame.toImage());
                             });
            m_player.setVideoSink(m_sink);
        }
    }

private:
    QMediaPlayer m_player;
    QVideoSink *m_sink = nullptr;  // made when frames are asked for; the player's child
    std::function<void(const QImage &)> m_onFrame;
};

// Asks for 22050 Hz, mono, 16-bit, which is 44100 bytes a second. A device that refuses this and
// prefers 48000 Hz stereo in floating point gets 48000 Hz stereo in 16-bit instead, or 192000
// bytes a second. Readers of the samples must therefore ask sampleRate() and channelCount() rather
// than assume the first choice.
QAudioFormat recordingFormat(const QAudioDevice &device)
{
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(format))
        return format;
    // The device's own rate and channels, still in 16-bit samples.
    format = device.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Where the audio input writes: keeps the sound and when each piece of it came.
class CaptureSink final : public QIODevice {
public:
    CaptureSink() { open(QIODevice::WriteOnly); }

    QByteArray samples() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_samples;
    }
    QList<AudioCapture::Delivery> deliveries() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_deliveries;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (size <= 0)
            return 0;
        const auto now = std::chrono::steady_clock::now();
        const QMutexLocker lock(&m_mutex);
        m_samples.append(data, size);
        m_deliveries.append({now, m_samples.size()});
        return size;
    }

private:
    mutable QMutex m_mutex;  // the audio input may write from a thread of its own
    QByteArray m_samples;
    QList<AudioCapture::Delivery> m_deliveries;
};

class QtCapture final : public AudioCapture {
public:
    explicit QtCapture(const QAudioDevice &device)
        : m_format(recordingFormat(device)), m_source(device, m_format)
    {
        m_source.start(&m_sink);
    }
    ~QtCapture() override { m_source.stop(); }

    Error error() const override
    {
        switch (m_source.error()) {
        case QAudio::NoError:
            break;
        case QAudio::OpenError:
            return Error::Open;
        case QAudio::IOError:
            return Error::IO;
        case QAudio::UnderrunError:
            return Error::Underrun;
        case QAudio::FatalError:
            return Error::Fatal;
        }
        return Error::None;
    }
    void stop() override { m_source.stop(); }
    QByteArray samples() const override { return m_sink.samples(); }
    QList<Delivery> deliveries() const override { return m_sink.deliveries(); }
    int sampleRate() const override { return m_format.sampleRate(); }
    int channelCount() const override { return m_format.channelCount(); }

private:
    QAudioFormat m_format;
    CaptureSink m_sink;  // before the source, which writes into it until it goes
    QAudioSource m_source;
};

// What Qt's GStreamer player is built of, and what it needs to play a wave file: without them it
// fails while it is being built (a crash, not an error), so their absence is found before. The
// parts and the Debian packages that bring them.
struct GStreamerPart {
    const char *name;
    bool typeFinder;  // a type finder rather than an element
    const char *package;
};
constexpr GStreamerPart gstreamerParts[] = {
    {"queue", false, "libgstreamer1.0-0"},
    {"tee", false, "libgstreamer1.0-0"},
    {"input-selector", false, "libgstreamer1.0-0"},
    {"identity", false, "libgstreamer1.0-0"},
    {"uridecodebin", false, "gstreamer1.0-plugins-base"},
    {"decodebin", false, "gstreamer1.0-plugins-base"},
    {"audioconvert", false, "gstreamer1.0-plugins-base"},
    {"audioresample", false, "gstreamer1.0-plugins-base"},
    {"volume", false, "gstreamer1.0-plugins-base"},
    {"videoconvert", false, "gstreamer1.0-plugins-base"},
    {"videoscale", false, "gstreamer1.0-plugins-base"},
    {"audio/x-wav", true, "gstreamer1.0-plugins-base"},
    {"wavparse", false, "gstreamer1.0-plugins-good"},
    {"autoaudiosink", false, "gstreamer1.0-plugins-good"},
};

// Why the player cannot be built on this machine, for the learner: the missing parts and the
// packages to install; empty when nothing is missing. Another media backend chosen through
// QT_MEDIA_BACKEND needs none of it.
QString missingGStreamerParts()
{
    const QByteArray chosen = qgetenv("QT_MEDIA_BACKEND");
    if (!chosen.isEmpty() && chosen != "gstreamer")
        return {};
    GError *error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString text = QStringLiteral("nie można uruchomić GStreamera: ") +
                             QString::fromUtf8(error ? error->message : "?");
        g_clear_error(&error);
        return text;
    }
    QStringList missing;
    QStringList packages;
    GstRegistry *registry = gst_registry_get();
    for (const GStreamerPart &part : gstreamerParts) {
        GstPluginFeature *feature = gst_registry_lookup_feature(registry, part.name);
        const bool found =
            feature && (part.typeFinder ? GST_IS_TYPE_FIND_FACTORY(feature)
                                        : GST_IS_ELEMENT_FACTORY(feature));
        if (feature)
            gst_object_unref(feature);
        if (found)
            continue;
        missing << QString::fromLatin1(part.name);
        if (!packages.contains(QLatin1String(part.package)))
            packages << QString::fromLatin1(part.package);
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Brak części GStreamera: %1 (pakiety: %2).")
        .arg(missing.join(QStringLiteral(", ")), packages.join(QStringLiteral(", ")));
}

}  // namespace

class QtMediaBackend : public QObject, public platform::MediaBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORL_MEDIA_BACKEND_IID)
    Q_INTERFACES(platform::MediaBackend)

public:
    QString prepare() override
    {
        if (QString missing = missingGStreamerParts(); !missing.isEmpty())
            return missing;
        // Asking for the default output loads the backend and looks at the audio devices.
        QMediaDevices::defaultAudioOutput();
        return {};
    }

    std::unique_ptr<MediaPlayback> createPlayback(bool withSound) override
    {
        if (!withSound)
            return std::make_unique<QtPlayback>(false);
        // Recordings of plain samples play through a sound output straight away; films and
        // other sound through Qt's player.
        return platform::media::soundPlayback([] { return std::make_unique<QtPlayback>(true); });
    }

    // The parent owns the view; with a null parent the caller has to delete it.
    QWidget *createVideoWidget(QWidget *parent) override { return new FilmView(parent); }

    std::unique_ptr<AudioCapture> startCapture() override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        // Null means there is no input device, so callers must test the result. A capture that is
        // returned may still have failed to open the device, which its error() tells.
        if (device.isNull())
            return nullptr;
        return std::make_unique<QtCapture>(device);
    }
};

#include "qtmediabackend.moc"
