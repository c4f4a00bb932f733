#include "common/platform/mediaplayer.h"

#include "common/platform/mediasystem.h"
#include "common/platform/wait.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

namespace platform {

namespace {

// How long opening a file may take before it counts as failed.
constexpr int openTimeoutMs = 10000;

}  // namespace

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent) {}

QMediaPlayer *MediaPlayer::backend()
{
    if (m_player)
        return m_player;
    // Setting up the media system looks for every audio system of the machine once: it waits
    // until a sound is needed (or until prepare()), off the way to the first window.
    prepareMediaSystem();
    const BusyCursor busy;
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    if (m_video)
        m_player->setVideoOutput(m_video);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s != QMediaPlayer::EndOfMedia || !m_playing)
            return;
        m_playing = false;
        // Reported once the player has finished its own handling, so that whoever continues a
        // chain may open and play the next file straight away.
        const quint64 finished = m_playNumber;
        QTimer::singleShot(0, this, [this, finished] {
            Q_EMIT playbackEnded(finished == m_playNumber ? PlaybackEnd::Successful
                                                          : PlaybackEnd::Superseded);
        });
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString &text) {
                if (error == QMediaPlayer::NoError)
                    return;
                m_errorText = text;
                if (m_playing)
                    endPlay(PlaybackEnd::Failed);
            });
    return m_player;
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
    m_fileName = path;
    backend()->setSource(QUrl::fromLocalFile(path));

    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    auto settled = [this] {
        const QMediaPlayer::MediaStatus s = m_player->mediaStatus();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia ||
               s == QMediaPlayer::BufferedMedia || m_player->error() != QMediaPlayer::NoError;
    };
    const auto quitWhenSettled = [&] {
        if (settled())
            loop.quit();
    };
    connect(m_player, &QMediaPlayer::mediaStatusChanged, &loop, quitWhenSettled);
    connect(m_player, &QMediaPlayer::errorOccurred, &loop, quitWhenSettled);
    if (!settled()) {
        timeout.start(openTimeoutMs);
        execBlockingInput(loop);
    }
    if (m_player->mediaStatus() == QMediaPlayer::LoadedMedia ||
        m_player->mediaStatus() == QMediaPlayer::BufferedMedia) {
        m_open = true;
        return true;
    }
    if (m_errorText.isEmpty())
        m_errorText = m_player->errorString().isEmpty()
                          ? QStringLiteral("Cannot play the file ") + path
                          : m_player->errorString();
    m_player->setSource(QUrl());
    m_fileName.clear();
    return false;
}

void MediaPlayer::close()
{
    endPlay(PlaybackEnd::Aborted);
    if (m_player && (m_open || !m_player->source().isEmpty())) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_open = false;
    m_fileName.clear();
}

void MediaPlayer::play()
{
    if (!m_open)
        return;
    endPlay(PlaybackEnd::Superseded);
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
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
    if (wasPlaying || m_player->playbackState() == QMediaPlayer::PlayingState)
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

void MediaPlayer::setVideoOutput(QVideoWidget *widget)
{
    m_video = widget;
    if (m_player)
        m_player->setVideoOutput(widget);
}

}  // namespace platform
