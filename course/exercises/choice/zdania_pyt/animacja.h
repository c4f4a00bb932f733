#pragma once

// A looping silent animation from a film file (the little fish of some exercises): the frames
// are painted as they come, the control taking the film's size. When the file does not exist
// or cannot be played, the control stays hidden.

#include <QImage>
#include <QWidget>

class QMediaPlayer;
class QVideoSink;

class TAnimacja : public QWidget {
    Q_OBJECT
public:
    explicit TAnimacja(QWidget *parent = nullptr);

    // Opens the file (a real path), shows the control and plays the film over and over; false,
    // and the control hidden, when there is no such file.
    bool Graj(const QString &sciezka);
    // Stops the film and hides the control.
    void Zatrzymaj();
    bool Gra() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void NowaKlatka();
    QMediaPlayer *odtwarzacz();

    QMediaPlayer *m_player = nullptr;
    QVideoSink *m_sink = nullptr;
    QImage m_klatka;
};
