#include "course/exercises/choice/zdania_pyt/animacja.h"

#include "common/platform/mediabackend.h"
#include "common/platform/mediasystem.h"

#include <QFileInfo>
#include <QPainter>

TAnimacja::TAnimacja(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

TAnimacja::~TAnimacja() = default;

platform::MediaPlayback *TAnimacja::odtwarzacz()
{
    // Made at the first film, not with the screen: the player sets the media system up, which is
    // done once, when needed.
    if (!m_player) {
        platform::MediaBackend *media = platform::mediaBackend();
        if (!media)
            return nullptr;
        // No sound: the animation is silent and leaves the sound to the course's player.
        m_player = media->createPlayback(false);
        m_player->setFrameOutput([this](const QImage &klatka) { NowaKlatka(klatka); });
        m_player->setLooping(true);
        m_player->onError = [this](const QString &) { Zatrzymaj(); };
    }
    return m_player.get();
}

bool TAnimacja::Graj(const QString &sciezka)
{
    Zatrzymaj();
    if (!QFileInfo(sciezka).isFile())
        return false;
    platform::MediaPlayback *player = odtwarzacz();
    if (!player)
        return false;
    player->setSource(sciezka);
    player->play();
    show();
    return true;
}

void TAnimacja::Zatrzymaj()
{
    if (m_player) {
        m_player->stop();
        m_player->setSource({});
    }
    m_klatka = QImage();
    hide();
}

bool TAnimacja::Gra() const
{
    return m_player && m_player->playing();
}

void TAnimacja::NowaKlatka(const QImage &klatka)
{
    if (klatka.isNull() || !m_player || !m_player->hasSource())
        return;
    m_klatka = klatka;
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
