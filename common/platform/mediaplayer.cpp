#include "common/platform/mediaplayer.h"

#include "common/platform/mediabackend.h"
#include "common/platform/mediasystem.h"
#include "common/platform/wait.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace platform {

namespace {

// How long opening a file may take before it counts as failed.
constexpr int openTimeoutMs = 10000;

}  // namespace

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent) {}

MediaPlayback *MediaPlayer::backend()
{
    if (m_player)
        return m_player.get();
    // Setting up the media system looks for every audio system of the machine once: it waits
    // until a sound is needed (or until prepare()), off the way to the first window.
    MediaBackend *media = mediaBackend();
    if (!media)
        return nullptr;
    const BusyCursor busy;
    m_player = media->createPlayback(true);
    if (m_video)
        m_player->setVideoOutput(m_video);
    m_player->onStatusChanged = [this](MediaPlayback::Status s) {
        if (m_onChange)
            m_onChange();
        if (s != MediaPlayback::Status::EndOfMedia || !m_playing)
            return;
        m_playing = false;
        // Reported once the player has finished its own handling, so that whoever continues a
        // chain may open and play the next file straight away.
        const quint64 finished = m_playNumber;
        QTimer::singleShot(0, this, [this, finished] {
            Q_EMIT playbackEnded(finished == m_playNumber ? PlaybackEnd::Successful
                                                          : PlaybackEnd::Superseded);
        });
    };
    m_player->onError = [this](const QString &text) {
        m_errorText = text;
        if (m_onChange)
            m_onChange();
        if (m_playing)
            endPlay(PlaybackEnd::Failed);
    };
    return m_player.get();
}

void MediaPlayer::prepare()
{
    backend();
}

MediaPlayer::~MediaPlayer()
{
    // A report from a dying player reaches nobody.
    blockSignals(true);
    close();
}

void MediaPlayer::endPlay(PlaybackEnd how)
{
    if (!m_playing)
        return;
    m_playing = false;
    ++m_playNumber;
    Q_EMIT playbackEnded(how);
}

bool MediaPlayer::open(const QString &path)
{
    close();
    m_errorText.clear();
    if (!QFileInfo(path).isFile()) {
        m_errorText = QStringLiteral("No such file: ") + path;
        return false;
    }
    if (!backend()) {
        m_errorText = mediaSystemError();
        return false;
    }
    const std::shared_ptr<MediaPlayback> player = m_player;
    m_fileName = path;
    player->setSource(path);

    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    auto settled = [this, &player] {
        if (m_player != player)
            return true;  // an open begun meanwhile failed and let the player go
        const MediaPlayback::Status s = player->status();
        return s == MediaPlayback::Status::Loaded || s == MediaPlayback::Status::Invalid ||
               s == MediaPlayback::Status::Buffered || player->failed();
    };
    if (!settled()) {
        // An open begun while this one waits (by a timer) tells this one of its changes too.
        const std::function<void()> outer = m_onChange;
        m_onChange = [&, outer] {
            if (outer)
                outer();
            if (settled())
                loop.quit();
        };
        timeout.start(openTimeoutMs);
        execBlockingInput(loop);
        m_onChange = outer;
    }
    if (m_player != player) {
        if (m_errorText.isEmpty())
            m_errorText = QStringLiteral("Cannot play the file ") + path;
        m_fileName.clear();
        return false;
    }
    if (player->status() == MediaPlayback::Status::Loaded ||
        player->status() == MediaPlayback::Status::Buffered) {
        m_open = true;
        return true;
    }
    if (m_errorText.isEmpty())
        m_errorText = player->errorString().isEmpty()
                          ? QStringLiteral("Cannot play the file ") + path
                          : player->errorString();
    m_fileName.clear();
    // A file the media system could not take goes on reporting errors of its own for a while
    // ("Internal data stream error" after "Could not determine type of stream"), which would be
    // taken for the next file's: that player is let go, and the next file gets a new one.
    discardBackend();
    return false;
}

void MediaPlayer::discardBackend()
{
    if (!m_player)
        return;
    std::shared_ptr<MediaPlayback> old = std::exchange(m_player, nullptr);
    m_open = false;
    old->onStatusChanged = nullptr;
    old->onError = nullptr;
    old->setVideoOutput(nullptr);
    old->setSource({});
    // Taken down from the event loop: this may run inside one of its own reports.
    QTimer::singleShot(0, this, [old] {});
    // An open that waits for its file on that player stops waiting.
    if (m_onChange)
        m_onChange();
}

void MediaPlayer::close()
{
    endPlay(PlaybackEnd::Aborted);
    if (m_player && (m_open || m_player->hasSource())) {
        m_player->stop();
        m_player->setSource({});
    }
    m_open = false;
    m_fileName.clear();
}

void MediaPlayer::play()
{
    if (!m_open)
        return;
    endPlay(PlaybackEnd::Superseded);
    if (m_player->status() == MediaPlayback::Status::EndOfMedia)
        m_player->setPosition(0);
    m_playing = true;
    ++m_playNumber;
    m_player->play();
    Q_EMIT playbackStarted(m_fileName);
    if (!m_wait)
        return;
    QEventLoop loop;
    const quint64 number = m_playNumber;
    const auto connection = connect(this, &MediaPlayer::playbackEnded, &loop, [&] { loop.quit(); });
    // The play may have ended before the loop runs (a failure straight away).
    if (m_playing && number == m_playNumber)
        execBlockingInput(loop);
    disconnect(connection);
}

void MediaPlayer::pause()
{
    endPlay(PlaybackEnd::Aborted);
    if (m_open)
        m_player->pause();
}

void MediaPlayer::stop()
{
    endPlay(PlaybackEnd::Aborted);
    if (m_open)
        m_player->pause();
}

void MediaPlayer::seek(qint64 ms)
{
    const bool wasPlaying = m_playing;
    endPlay(PlaybackEnd::Aborted);
    if (!m_open)
        return;
    if (wasPlaying || m_player->playing())
        m_player->pause();
    m_player->setPosition(ms);
}

qint64 MediaPlayer::length() const
{
    return m_open ? m_player->duration() : 0;
}

qint64 MediaPlayer::position() const
{
    return m_open ? m_player->position() : 0;
}

void MediaPlayer::setVideoOutput(QWidget *widget)
{
    m_video = widget;
    if (m_player)
        m_player->setVideoOutput(widget);
}

}  // namespace platform
