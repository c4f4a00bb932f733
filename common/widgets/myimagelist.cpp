/*
 * Keeps picture strips in a vector and draws single frames of them. A strip from a file goes
 * through DodajZPliku to DodajPasek, which checks it and throws on a bad one, while a strip drawn
 * by the program is added without checks. Queries go through obrazek, whose null turns into
 * PozaLista or into doing nothing.
 */
#include "common/widgets/myimagelist.h"

#include "common/platform/bitmaps.h"

#include <QPainter>

#include <utility>

// The base class holds the text as UTF-8 for what(), and m_tekst holds it as a QString.
BladListyObrazkow::BladListyObrazkow(const QString &text)
    : std::runtime_error(text.toStdString()), m_tekst(text)
{
}

TMyImageList::TMyImageList(QObject *parent) : QObject(parent) {}

int TMyImageList::DodajZPliku(const QString &path, int frames, int top, int left)
{
    return DodajPasek(platform::withTransparentColor(platform::loadBitmap(path)), path, frames, top,
                      left);
}

int TMyImageList::DodajPasek(QImage strip, const QString &path, int frames, int top, int left)
{
    // Tested first: a null strip has width 0, which divides by any number of frames and would pass
    // the next check.
    if (strip.isNull())
        throw BladListyObrazkow(QStringLiteral("Nie moge otworzyc pliku : ") + u'"' + path + u'"');
    // Zero frames must be refused before the remainder is taken. A strip of 90 pixels with 3
    // frames passes, one of 100 throws.
    if (frames <= 0 || strip.width() % frames != 0)
        throw BladListyObrazkow(
            QStringLiteral("Dlugosc obrazka nie dzieli sie przez podana liczbe klatek"));
    // Read now, because the strip is moved away below.
    const int width = strip.width() / frames;
    // The picture becomes the pixmap's own, without a copy when it is in the screen's form.
    m_obrazki.push_back({width, QPixmap::fromImage(std::move(strip)), top, left});
    Q_EMIT Zmieniono();
    return Ile() - 1;
}

int TMyImageList::DodajObraz(const QPixmap &strip, int frames)
{
    // With no positive number of frames the whole strip is one frame.
    m_obrazki.push_back({frames > 0 ? strip.width() / frames : strip.width(), strip, 0, 0});
    Q_EMIT Zmieniono();
    return Ile() - 1;
}

// The pointer leads into the vector, so adding a picture can make it invalid.
const TMyImageList::TMyBitmap *TMyImageList::obrazek(int index) const
{
    if (index < 0 || index >= Ile())
        return nullptr;
    return &m_obrazki[static_cast<std::size_t>(index)];
}

void TMyImageList::Rysuj(QPainter &painter, int index, int frame) const
{
    const TMyBitmap *b = obrazek(index);
    if (!b)
        return;
    const int w = b->SzerokoscKlatki;
    // In a strip of 90 pixels with frames of 30, frame 2 ends at 90 and is drawn; frame 3 would
    // end at 120 and is not.
    if (frame < 0 || (frame + 1) * w > b->Bitmapa.width())
        return;
    painter.drawPixmap(QPoint(0, 0), b->Bitmapa, QRect(frame * w, 0, w, b->Bitmapa.height()));
}

int TMyImageList::Szerokosc(int index) const
{
    const TMyBitmap *b = obrazek(index);
    return b ? b->SzerokoscKlatki : PozaLista;
}

int TMyImageList::Wysokosc(int index) const
{
    const TMyBitmap *b = obrazek(index);
    return b ? b->Bitmapa.height() : PozaLista;
}

int TMyImageList::Lewa(int index) const
{
    const TMyBitmap *b = obrazek(index);
    return b ? b->Lewa : PozaLista;
}

int TMyImageList::Gora(int index) const
{
    const TMyBitmap *b = obrazek(index);
    return b ? b->Gora : PozaLista;
}

void TMyImageList::UstawPozycje(int index, int left, int top)
{
    if (!obrazek(index))
        return;
    TMyBitmap &b = m_obrazki[static_cast<std::size_t>(index)];
    b.Lewa = left;
    b.Gora = top;
    Q_EMIT Zmieniono();
}
