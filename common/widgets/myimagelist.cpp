/*
 * Cuts horizontal strips into separate frame pixmaps and keeps them with their size, position and
 * description. Files go through DodajZPliku into DodajPasek, which checks them and throws before
 * anything is stored; strips drawn by the program enter by DodajObraz. Queries and drawing find
 * their picture through obrazek, which turns a bad index into a null pointer. Adding or moving a
 * picture emits Zmieniono after the list is updated, so listeners can read the new values at once.
 */
#include "common/widgets/myimagelist.h"

#include "common/platform/bitmaps.h"

#include <QPainter>

#include <utility>

// what() gives the text as UTF-8, while tekst() keeps the original QString for display.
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

// The path serves only the error message. Both checks come before the list is touched, so a throw
// leaves it unchanged. A strip 90 wide with 3 frames gives frames of 30; one 100 wide leaves a
// remainder of 1 and is refused.
int TMyImageList::DodajPasek(QImage strip, const QString &path, int frames, int top, int left)
{
    if (strip.isNull())
        throw BladListyObrazkow(QStringLiteral("Nie moge otworzyc pliku : ") + u'"' + path + u'"');
    // The frames are counted in the screens' coordinates: a double-size strip has frames of the
    // same width there.
    const int logicalWidth = platform::logicalSize(strip).width();
    if (frames <= 0 || logicalWidth % frames != 0)
        throw BladListyObrazkow(
            QStringLiteral("Dlugosc obrazka nie dzieli sie przez podana liczbe klatek"));
    const int width = logicalWidth / frames;
    // The picture becomes the pixmap's own, without a copy when it is in the screen's form.
    const int height = platform::logicalSize(strip).height();
    // The strip is moved from here, so its width and height have to be read earlier.
    m_obrazki.push_back(
        {width, height, klatki(QPixmap::fromImage(std::move(strip)), frames), top, left});
    Q_EMIT Zmieniono();
    return Ile() - 1;
}

int TMyImageList::DodajObraz(const QPixmap &strip, int frames)
{
    const int logicalWidth = platform::logicalSize(strip).width();
    // A count of zero or less is taken as one frame. The width is not checked here: 100 with 3
    // frames gives 33 each, and the last column is dropped.
    const int count = frames > 0 ? frames : 1;
    m_obrazki.push_back(
        {logicalWidth / count, platform::logicalSize(strip).height(), klatki(strip, count), 0, 0});
    Q_EMIT Zmieniono();
    return Ile() - 1;
}

std::vector<QPixmap> TMyImageList::klatki(const QPixmap &strip, int frames)
{
    // Each frame is a picture of its own: a frame drawn larger than its pixels is smoothed from
    // its own pixels only, never from the edge of its neighbour.
    std::vector<QPixmap> out;
    const qreal ratio = strip.devicePixelRatio();
    // Counted in the pixmap's own pixels, unlike the stored frame width: a strip of 180 pixels at
    // ratio 2 with 3 frames is cut every 60 pixels, and each frame draws 30 wide.
    const int width = strip.width() / frames;
    for (int f = 0; f < frames; ++f) {
        QPixmap frame = strip.copy(f * width, 0, width, strip.height());
        frame.setDevicePixelRatio(ratio);
        out.push_back(std::move(frame));
    }
    return out;
}

// The pointer is for immediate use: adding a picture may reallocate the vector and leave it
// dangling.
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
    if (frame < 0 || frame >= int(b->Klatki.size()))
        return;
    // The painter belongs to the caller, so its smoothing hint is put back after drawing.
    const bool smooth = painter.renderHints().testFlag(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPoint(0, 0), b->Klatki[std::size_t(frame)]);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

int TMyImageList::Szerokosc(int index) const
{
    const TMyBitmap *b = obrazek(index);
    return b ? b->SzerokoscKlatki : PozaLista;
}

int TMyImageList::Wysokosc(int index) const
{
    const TMyBitmap *b = obrazek(index);
    return b ? b->Wysokosc : PozaLista;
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

// Takes left before top, the reverse of the adding methods. Zmieniono is emitted even when the
// position stays the same.
void TMyImageList::UstawPozycje(int index, int left, int top)
{
    if (!obrazek(index))
        return;
    TMyBitmap &b = m_obrazki[static_cast<std::size_t>(index)];
    b.Lewa = left;
    b.Gora = top;
    Q_EMIT Zmieniono();
}

TMyImageList::TMyBitmap *TMyImageList::obrazek(int index)
{
    // as_const selects the const overload; without it this method would call itself endlessly.
    // Casting the const away is allowed because the object is not const here.
    return const_cast<TMyBitmap *>(std::as_const(*this).obrazek(index));
}

QString TMyImageList::Opis(int index) const
{
    const TMyBitmap *b = obrazek(index);
    return b ? b->Opis : QString();
}

// Emits no signal, since a description changes neither size nor position.
void TMyImageList::UstawOpis(int index, const QString &opis)
{
    if (TMyBitmap *b = obrazek(index))
        b->Opis = opis;
}
