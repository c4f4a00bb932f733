/*
 * Adds loudspeakers, a translation button and the dictation's marking rules to the gap-text frame.
 * Building an exercise loads the tokens and collects the loudspeakers among them; from then on a
 * loudspeaker, its spot in the layout and its gap are matched by order alone. A click on a spot
 * and Ctrl+Space in the edit field both end in the same playing routine, which decides from the
 * gap's answer whether the recording may be heard. The translation window is closed before
 * navigation and after the screen closes.
 */
#include "course/exercises/typing/wpisywanie1/wpisywanie1form.h"
#include "course/exercises/typing/wpisywanie1/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/stan_uruchamiania.h"
#include "course/core/tresc.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/widgets/transparentbutton.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int ikonaTlumaczenia = 60;

}  // namespace

const WartosciRamki &TCW_Wpisywanie1Form::Ramka()
{
    return OpisSilnika_wpisywanie1().ramka();
}

TCW_Wpisywanie1Form::TCW_Wpisywanie1Form(QWidget *parent)
    : TRamkaLuk(Ramka(), {QSize(80, 18), 30}, parent)
{
    // Beside the print button; the navigation strip of a mock test takes this place, and the
    // translation stays hidden there.
    btn_translation = PrzyciskMenu(this, QPoint(366, 575), QStringLiteral("Tłumaczenie"));
    btn_translation->setObjectName(QStringLiteral("btn_translation"));
    btn_translation->hide();
    connect(btn_translation, &TTransparentButton::OnClick, this,
            &TCW_Wpisywanie1Form::btn_translationClick);
}

void TCW_Wpisywanie1Form::WyczyscStan()
{
    TRamkaLuk::WyczyscStan();
    Glosniki.clear();
    Tlumaczenie.clear();
}

void TCW_Wpisywanie1Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    const QString plik = QStringLiteral("cw\\kurs.rwp");
    using namespace uklad_dyktanda;
    WczytajTekst(rekord, plik, ZapisDyktanda(), tekstWaski, tekstPelny, strzalkiWaskie,
                 strzalkiPelne, MaksTokenowDyktanda);
    // Loudspeakers come as tokens outside the gaps. Taking them in text order keeps index k here
    // in step with spot k of the layout and with gap k + 1.
    for (const TokenLuki &t : Tokeny)
        if (!t.luka)
            if (const std::optional<_HS_Glosniki> glosnik = GlosnikZTokenu(t.tekst))
                Glosniki.append(*glosnik);
    Tlumaczenie = CzytajTlumaczenieBloku(plik, rekord.Elementy);
    UstawIkone(*btn_translation, Otoczenie().Ikony(), ikonaTlumaczenia);
    btn_translation->setVisible(!Tlumaczenie.isEmpty() && !Uruchamianie().TrybTestu);
    DXRamka->update();
    if (pb_tekst)
        pb_tekst->update();
}

void TCW_Wpisywanie1Form::PrzytnijTokeny(QStringList &braki)
{
    if (const int pominiete = PrzytnijGlosniki(Tokeny); pominiete > 0)
        braki.append(QStringLiteral("%1 głośników ponad %2").arg(pominiete).arg(MaksGlosnikow));
}

UkladLuk TCW_Wpisywanie1Form::Uloz()
{
    const QPixmap &glosnik = Otoczenie().Glosnik();
    // Without a loudspeaker picture the layout still reserves 16 by 16 pixels, so the spots keep
    // an area to click.
    return UlozDyktando(Tokeny, {Sprawdzone, DXRamka->width(), Przewiniecie,
                                 glosnik.isNull() ? QSize(16, 16) : glosnik.size()});
}

void TCW_Wpisywanie1Form::KliknietoTekst(QPoint punkt)
{
    const UkladLuk uklad = PrzeliczUklad();
    // Both lists bound the loop, so a spot without a loudspeaker entry is never played.
    for (int k = 0; k < uklad.spoty.size() && k < Glosniki.size(); ++k) {
        const _HotSpot &spot = uklad.spoty[k];
        if (punkt.x() < spot.Left || punkt.x() > spot.Right || punkt.y() < spot.Top ||
            punkt.y() > spot.Bottom)
            continue;
        // The open field is closed before the gap's text is read from the tokens below; after the
        // check this step is skipped.
        if (!Sprawdzone)
            ZamknijPole();
        const int luka = IndeksLuki(k + 1);
        GrajGlosnik(k, luka >= 0 ? Tokeny[luka].tekst : QString());
        return;
    }
    // After the check a click beside the loudspeakers does nothing, while the loudspeakers
    // themselves still respond.
    if (!Sprawdzone)
        TRamkaLuk::KliknietoTekst(punkt);
}

void TCW_Wpisywanie1Form::GrajGlosnik(int k, const QString &odpowiedz)
{
    const UkladLuk uklad = PrzeliczUklad();
    if (k < 0 || k >= uklad.spoty.size() || k >= Glosniki.size())
        return;
    const int luka = IndeksLuki(k + 1);
    // The answer goes into a copy of the token, so text still being typed can be judged without
    // changing the stored one. A loudspeaker with no gap passes a null pointer instead.
    TokenLuki token = luka >= 0 ? Tokeny[luka] : TokenLuki{};
    token.tekst = odpowiedz;
    if (GlosnikGra(Glosniki[k], luka >= 0 ? &token : nullptr, Sprawdzone))
        Otoczenie().GrajPlik(SciezkaCD(QString(u"Sample\\" + uklad.spoty[k].Plik + u".wav")));
}

bool TCW_Wpisywanie1Form::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == Edit1 && event->type() == QEvent::KeyPress) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        if (klawisz->key() == Qt::Key_Space && klawisz->modifiers() == Qt::ControlModifier) {
            // Counts the gaps up to and including the token being edited. With text, gap, text,
            // gap and Zwiazana at 3 the count is 2, which plays loudspeaker 1 (from 0).
            int numer = 0;
            for (int i = 0; i <= Zwiazana && i < Tokeny.size(); ++i)
                numer += Tokeny[i].luka ? 1 : 0;
            // A held key does not start the recording again, but its repeats are still consumed
            // below, so they never reach the edit field.
            if (!klawisz->isAutoRepeat() && numer > 0)
                GrajGlosnik(numer - 1, Edit1->text().trimmed());
            return true;
        }
    }
    return TRamkaLuk::eventFilter(obiekt, event);
}

PorownanieLuki TCW_Wpisywanie1Form::Porownanie() const
{
    return PoprawnaDyktanda;
}

QString TCW_Wpisywanie1Form::DrukLuki(const TokenLuki &) const
{
    return QStringLiteral("_______________ ");
}

std::optional<int> TCW_Wpisywanie1Form::PunktyTestu(int dzial, int zakladka, int poprawne)
{
    return PunktyTestuDyktanda(dzial, zakladka, poprawne);
}

void TCW_Wpisywanie1Form::btn_translationClick()
{
    Otoczenie().PokazTlumaczenieFilmu(Tlumaczenie);
}

void TCW_Wpisywanie1Form::PrzedNawigacja()
{
    Otoczenie().ZamknijTlumaczenieFilmu();
    TRamkaLuk::PrzedNawigacja();
}

void TCW_Wpisywanie1Form::PoZamknieciu()
{
    Otoczenie().ZamknijTlumaczenieFilmu();
}

EkranCwiczenia *UtworzEkranSilnika_wpisywanie1()
{
    return new TCW_Wpisywanie1Form;
}
