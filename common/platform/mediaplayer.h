#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {

class MediaPlayback;

// The one kind of media player of both programs: one open file at a time, played with or without
// waiting for its end, and a report when a play ends.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    // How a play ended: it reached the end of the file; another play replaced it; a stop, pause
    // or close cut it short; or it could not go on.
    enum class PlaybackEnd { Successful, Superseded, Aborted, Failed };
    Q_ENUM(PlaybackEnd)

    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // Sets the media system up now rather than at the first open (it takes a moment, once).
    void prepare();

    // Closes what is open and opens the file (a real path); returns once its length is known,
    // user input dropped meanwhile.
    // False, with the reason in errorText(), when the file cannot be played.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_open; }
    QString fileName() const { return m_fileName; }

    // Plays from the current position. With wait on, returns only when the play has ended, the
    // interface painting and running timers meanwhile but dropping user input; otherwise at once.
    void play();
    void setWait(bool wait) { m_wait = wait; }
    bool wait() const { return m_wait; }
    void pause();
    // Stops where it is; rewind goes back to the start.
    void stop();
    void rewind() { seek(0); }
    void seek(qint64 ms);

    bool isPlaying() const { return m_playing; }
    qint64 length() const;    // milliseconds
    qint64 position() const;  // milliseconds
    QString errorText() const { return m_errorText; }

    // Where films are shown: a widget made by the media system (MediaBackend::createVideoWidget).
    void setVideoOutput(QWidget *widget);

Q_SIGNALS:
    // A play of the open file has begun.
    void playbackStarted(const QString &path);
    // Every play ends with exactly one report; a successful end arrives as an event of its own,
    // after the player has settled.
    void playbackEnded(platform::MediaPlayer::PlaybackEnd how);

private:
    void endPlay(PlaybackEnd how);
    // Lets the media system's player go; the next open makes a new one.
    void discardBackend();
    // The media system's player, made when first needed; null without the media system.
    MediaPlayback *backend();

    // Shared with an open that waits for its file, so that a player let go meanwhile (by an open
    // begun while it waits) stays while that open looks at it.
    std::shared_ptr<MediaPlayback> m_player;
    std::function<void()> m_onChange;  // told of every change of the player while files open
    QPointer<QWidget> m_video;
    QString m_fileName;
    QString m_errorText;
    bool m_open = false;
    bool m_playing = false;
    bool m_wait = false;
    quint64 m_playNumber = 0;  // tells a finished play from the one after it
};

}  // namespace platform
