/*
 * Lets the learner record sentences row by row and hear them against their models. The constructor
 * makes every row of pictures once, hidden; building an exercise fills Zdania and shows one row
 * for each sentence. A press, from the mouse or from a key through eventFilter, starts the
 * recorder and sets Nagrywanie. The release stores the file and puts its name into Zdania, where
 * play_Click looks for it. The handlers count rows from 1, while the arrays and Zdania count from
 * 0.
 */
#include "course/exercises/typing/zdania_nagrywanie/zdanianagrywanieform.h"
#include "course/exercises/typing/zdania_nagrywanie/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/typing/dialogi/nagranie_ucznia.h"
#include "course/exercises/typing/dialogi/obrazki_nagrywania.h"
#include "course/markup/narzedzia.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/mediaplayer.h"
#include "common/platform/messages.h"
#include "common/widgets/mimage.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// This is the hold alone; the tail recorded after the release is added to it where the length is
// tested.
constexpr int NajkrotszeNagranieZdania = 300;  // milliseconds the picture must be held
constexpr int Dogrywanie = 300;                // milliseconds recorded after the release

QFont czcionkaZdan()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

// The learner's recording of sentence n, without its extension.
QString nagranieZdania(int n)
{
    // The name depends on the row alone, so row 3 is save_3 in one exercise and in the next.
    return SciezkaProgramu(QStringLiteral("save_%1").arg(n));
}

}  // namespace

const WartosciRamki &TZdaniaNagrywanieForm::Ramka()
{
    return OpisSilnika_zdania_nagrywanie().ramka();
}

// The rows live as long as the form and later exercises only show, hide and rename them, so each
// handler is bound to its row number and not to a sentence.
TZdaniaNagrywanieForm::TZdaniaNagrywanieForm(QWidget *parent)
    : TRamkaCwiczenia(Ramka(), parent),
      Rejestrator({}, [] { Otoczenie().Odtwarzacz().close(); })
{
    using namespace uklad_zdan;
    // Twenty pixels is also the row spacing (WierszZdania), so microphones of neighbouring rows do
    // not overlap.
    img_mikrofon = Mikrofon(false).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    img_mikrofon_on =
        Mikrofon(true).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    PaintBox1 = new platform::PaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(zdania);
    connect(PaintBox1, &platform::PaintBox::OnPaint, this, &TZdaniaNagrywanieForm::PaintBox1Paint);

    for (int i = 0; i < MaksZdanNagrywania; ++i) {
        const int n = i + 1;
        // Row 3 (i = 2) lies at 112 + 20 * 2 = 152, level with its sentence in PaintBox1.
        const int gora = zdania.top() + WierszZdania * i;
        auto *nagraj = new TMImage(this);
        nagraj->setObjectName(QStringLiteral("nag_%1").arg(n));
        nagraj->setAutoSize(true);
        nagraj->setCursor(Qt::PointingHandCursor);
        nagraj->setPicture(img_mikrofon.toImage());
        nagraj->move(kolumnaNagrania, gora);
        nagraj->hide();
        // Held, not clicked: Tab reaches it, and Space or Enter held records.
        nagraj->setFocusPolicy(Qt::TabFocus);
        nagraj->UstawRole(QAccessible::Button);
        // Keys pressed on the picture come to eventFilter first, which turns a held key into the
        // same press and release as the mouse.
        nagraj->installEventFilter(this);
        connect(nagraj, &TMImage::OnMouseDown, this,
                [this, n](Qt::MouseButton b) { nag_MouseDown(n, b); });
        connect(nagraj, &TMImage::OnMouseUp, this, [this, n] { nag_MouseUp(n); });
        nag_[size_t(i)] = nagraj;

        auto *graj = new TMImage(this);
        graj->setObjectName(QStringLiteral("play_%1").arg(n));
        graj->setAutoSize(true);
        graj->setTransparent(true);
        graj->setCursor(Qt::PointingHandCursor);
        graj->move(kolumnaOdtwarzania, gora + 4);
        graj->hide();
        connect(graj, &TMImage::OnClick, this, [this, n] { play_Click(n); });
        play_[size_t(i)] = graj;
    }
}

void TZdaniaNagrywanieForm::WyczyscStan()
{
    Zdania.clear();
    Nagrywanie = false;
    Rejestrator.Przerwij();
    // All rows are hidden because ZbudujCwiczenie only shows them: after twelve sentences, an
    // exercise of five would otherwise leave rows 6 to 12 in sight.
    for (int i = 0; i < MaksZdanNagrywania; ++i) {
        nag_[size_t(i)]->hide();
        nag_[size_t(i)]->setPicture(img_mikrofon.toImage());
        play_[size_t(i)]->hide();
    }
}

void TZdaniaNagrywanieForm::ZbudujCwiczenie(const _Cwiczenia &)
{
    if (img_glosnik.isNull()) {
        img_glosnik = Otoczenie().Glosnik();
        for (TMImage *graj : play_)
            graj->setPicture(img_glosnik.toImage());
    }
    const QList wiersze = Tresc().ZdaniaNagrywanie.lista();
    // Relies on at most MaksZdanNagrywania ids, the capacity given to the frame, since each
    // sentence uses the pictures at its own index.
    Zdania = ZdaniaDoNagrania(IdElementow, wiersze);
    for (int i = 0; i < Zdania.size(); ++i) {
        nag_[size_t(i)]->setAccessibleName(
            QStringLiteral("Nagraj zdanie %1: %2 (przytrzymaj)").arg(i + 1).arg(Zdania[i].tekst));
        play_[size_t(i)]->setAccessibleName(
            QStringLiteral("Odtwórz zdanie %1: %2").arg(i + 1).arg(Zdania[i].tekst));
        nag_[size_t(i)]->show();
        play_[size_t(i)]->show();
    }
    // The sentences are painted, not held in widgets, so each is also described to assistive
    // technology as a strip in the box's own coordinates: sentence 3 spans y 40 to 60.
    std::vector<platform::Dostepny::Element> elementy;
    for (int i = 0; i < Zdania.size(); ++i)
        elementy.push_back({QRect(0, WierszZdania * i, PaintBox1->width(), WierszZdania),
                            Zdania[i].tekst, QAccessible::StaticText});
    PaintBox1->UstawElementy(std::move(elementy));
    PaintBox1->update();
}

// With Nagrywanie cleared, a release that arrives later ends at once in nag_MouseUp and stores
// nothing.
void TZdaniaNagrywanieForm::PoZamknieciu()
{
    // A microphone held while the screen closes records no further.
    Nagrywanie = false;
    Rejestrator.Przerwij();
    for (TMImage *nagraj : nag_)
        nagraj->setPicture(img_mikrofon.toImage());
}

void TZdaniaNagrywanieForm::PaintBox1Paint(QPainter &painter)
{
    const QFont czcionka = czcionkaZdan();
    const QFontMetrics m(czcionka);
    painter.setFont(czcionka);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The words are measured with the font that paints them. Their places are top-left corners
    // while drawText wants the baseline, hence the added ascent.
    for (const SlowoZdania &s : UlozZdania(Zdania, m))
        painter.drawText(s.pozycja + QPoint(0, m.ascent()), s.tekst);
}

// Nagrywanie is what lets nag_MouseUp act, so a press refused here, such as one of the right
// button, leaves its release without effect.
void TZdaniaNagrywanieForm::nag_MouseDown(int n, Qt::MouseButton przycisk)
{
    if (przycisk != Qt::LeftButton || n < 1 || n > Zdania.size())
        return;
    Nagrywanie = true;
    Rejestrator.RozpocznijNagrywanie();
    nag_[size_t(n - 1)]->setPicture(img_mikrofon_on.toImage());
}

void TZdaniaNagrywanieForm::nag_MouseUp(int n)
{
    if (!Nagrywanie || n < 1 || n > Zdania.size())
        return;
    // The last words are still on their way from the microphone.
    Czekaj(Dogrywanie);
    // The microphone is off as the recording stops, before its length is told.
    nag_[size_t(n - 1)]->setPicture(img_mikrofon.toImage());
    // The recording includes the tail, so the limit is 300 + 300 = 600 ms: a picture held for 200
    // ms gives about 500 ms and is not accepted.
    const bool zachowane = ZachowajNagranie(Rejestrator, nagranieZdania(n),
                                            NajkrotszeNagranieZdania + Dogrywanie);
    Nagrywanie = false;
    // Set only on success, so a rejected attempt leaves the name noted earlier, or none, in place.
    if (zachowane)
        Zdania[n - 1].wlasne = nagranieZdania(n) + QStringLiteral(".Wav");
}

bool TZdaniaNagrywanieForm::eventFilter(QObject *obiekt, QEvent *event)
{
    const bool wcisniety = event->type() == QEvent::KeyPress;
    if (wcisniety || event->type() == QEvent::KeyRelease) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        const int k = klawisz->key();
        const auto nagraj = std::find(nag_.begin(), nag_.end(), obiekt);
        // The keypad's Enter carries KeypadModifier, so that one is masked out; with Shift, Ctrl
        // or Alt the key goes on to the frame.
        if (nagraj != nag_.end() && (*nagraj)->hasFocus() &&
            (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) &&
            (klawisz->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The keyboard's repeat while the key is held neither stops nor restarts it.
            if (!klawisz->isAutoRepeat()) {
                const int n = int(nagraj - nag_.begin()) + 1;
                if (wcisniety)
                    nag_MouseDown(n, Qt::LeftButton);
                else
                    nag_MouseUp(n);
            }
            // Repeats are swallowed as well, so a held key does not reach the frame's own
            // handling.
            return true;
        }
    }
    return TRamkaCwiczenia::eventFilter(obiekt, event);
}

void TZdaniaNagrywanieForm::play_Click(int n)
{
    if (n < 1 || n > Zdania.size())
        return;
    const ZdanieDoNagrania &zdanie = Zdania[n - 1];
    // The learner's version comes first and the model after it; without an accepted recording the
    // model plays alone.
    if (!zdanie.wlasne.isEmpty())
        Otoczenie().GrajPlikCzekaj(zdanie.wlasne, true);
    Otoczenie().GrajPlikCzekaj(SciezkaCD(QString(u"sample\\" + zdanie.wzor + u".wav")), false);
}

EkranCwiczenia *UtworzEkranSilnika_zdania_nagrywanie()
{
    return new TZdaniaNagrywanieForm;
}
