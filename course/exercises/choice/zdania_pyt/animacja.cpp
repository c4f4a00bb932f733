#include "course/exercises/choice/zdania_pyt/animacja.h"

#include "common/platform/mediasystem.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

TAnimacja::TAnimacja(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QMediaPlayer *TAnimacja::odtwarzacz()
{
    // Made at the first film, not with the screen: the player and its frame sink each set the
    // media system up, which is done once, when needed.
    if (!m_player) {
        platform::prepareMediaSystem();
        m_sink = new QVideoSink(this);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, &TAnimacja::NowaKlatka);
        m_player = new QMediaPlayer(this);
        // No audio output: the animation is silent and leaves the sound to the course's player.
        m_player->setVideoSink(m_sink);
        m_player->setLoops(QMediaPlayer::Infinite);
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { Zatrzymaj(); });
    }
    return m_player;
}

bool TAnimacja::Graj(const QString &sciezka)
{
    Zatrzymaj();
    if (!QFileInfo(sciezka).isFile())
        return false;
    odtwarzacz()->setSource(QUrl::fromLocalFile(sciezka));
    m_player->play();
    show();
    return true;
}

void TAnimacja::Zatrzymaj()
{
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_klatka = QImage();
    hide();
}

bool TAnimacja::Gra() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void TAnimacja::NowaKlatka()
{
    const QVideoFrame klatka = m_sink->videoFrame();
    if (!klatka.isValid() || !m_player || m_player->source().isEmpty())
        return;
    m_klatka = klatka.toImage();
    if (m_klatka.size() != size())
        resize(m_klatka.size());
    update();
}

void TAnimacja::paintEvent(QPaintEvent *)
{
    if (m_klatka.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_klatka);
}
