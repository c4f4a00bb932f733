#pragma once

// A looping silent animation from a film file (the little fish of some exercises): the frames
// are painted as they come, the control taking the film's size. When the file does not exist
// or cannot be played, the control stays hidden.

#include <QImage>
#include <QWidget>

#include <memory>

namespace platform {
class MediaPlayback;
}

class TAnimacja : public QWidget {
    Q_OBJECT
public:
    explicit TAnimacja(QWidget *parent = nullptr);
    ~TAnimacja() override;

    // Opens the file (a real path), shows the control and plays the film over and over; false,
    // and the control hidden, when there is no such file.
    bool Graj(const QString &sciezka);
    // Stops the film and hides the control.
    void Zatrzymaj();
    bool Gra() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void NowaKlatka(const QImage &klatka);
    // The media system's player; null without the media system.
    platform::MediaPlayback *odtwarzacz();

    std::unique_ptr<platform::MediaPlayback> m_player;
    QImage m_klatka;
};
