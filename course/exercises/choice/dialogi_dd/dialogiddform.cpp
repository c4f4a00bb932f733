/*
 * Runs the screen on which shuffled dialogue lines are dragged into numbered slots. The
 * constructor makes every slot, line and sign label once; WyczyscStan hides them and empties the
 * state, and ZbudujCwiczenie fills and shows as many as the exercise has lines. Podstawki records
 * which slot holds which line, and przestaw carries it over to the labels, so a change to
 * Podstawki must be followed by przestaw. Labels are numbered by position and lines by dialogue
 * order, with Tagi leading from the first to the second. Sprawdz judges Podstawki and then
 * replaces it with the solved arrangement.
 */
#include "course/exercises/choice/dialogi_dd/dialogiddform.h"
#include "course/exercises/choice/dialogi_dd/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/markup/tekstboczny.h"

#include "course/exercises/frame/klawisze_przeciagania.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/transparentbutton.h"

namespace {

// The background of the listening window this screen opens.
constexpr char16_t oknoInformacji[] = u"gfx\\tla\\okno_info.bmp";

const QColor tloKwestii(255, 251, 232);
const QColor numerPodstawki(150, 160, 176);

QFont czcionkaKwestii()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

// Only tmp_label uses this font, while the lines are drawn in czcionkaKwestii. Whether a line
// wraps, and how high a wrapped one gets, therefore follows from the metrics of this font;
// changing it changes the slot heights too.
QFont czcionkaMiary()
{
    QFont f = platform::fontPt(QStringLiteral("MS Sans Serif"), 10);
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    return f;
}

// The label must fill its own background for the colour to show. Working on a copy of the present
// palette keeps its other roles, such as the colour of the slot number.
void ustawTlo(QWidget *w, const QColor &kolor)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, kolor);
    w->setPalette(paleta);
}

}  // namespace

// Static because the constructor passes the result to the base class before this object's own
// members exist.
const WartosciRamki &TDialogiDD_Form::Ramka()
{
    return OpisSilnika_dialogi_dd().ramka();
}

TDialogiDD_Form::TDialogiDD_Form(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    btn_OK = btn_ok;
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    // This screen's listening window has its own background and no printing.
    disconnect(btn_listening, &TTransparentButton::OnClick, this,
               &TRamkaCwiczenia::btn_listeningClick);
    connect(btn_listening, &TTransparentButton::OnClick, this,
            &TDialogiDD_Form::btn_listeningClick);

    tmp_label = new platform::Label(this);
    tmp_label->setObjectName(QStringLiteral("tmp_label"));
    tmp_label->setFont(czcionkaMiary());
    // Plain text here and on the line labels, so characters that look like markup are measured and
    // shown as they stand.
    tmp_label->setTextFormat(Qt::PlainText);
    tmp_label->hide();

    // The slots lie under the lines, the signs over everything.
    for (int i = 0; i < MaksKwestiiDD; ++i) {
        // Qt stacks a later sibling above an earlier one, so the order of these loops gives the
        // stacking.
        auto *podstawka = new platform::Label(this);
        podstawka->setObjectName(QStringLiteral("pod_%1").arg(i + 1));
        podstawka->setAutoFillBackground(true);
        ustawTlo(podstawka, Qt::white);
        QPalette paleta = podstawka->palette();
        paleta.setColor(QPalette::WindowText, numerPodstawki);
        podstawka->setPalette(paleta);
        podstawka->setFont(czcionkaKwestii());
        podstawka->setText(QString::number(i + 1));
        podstawka->setAlignment(Qt::AlignRight | Qt::AlignTop);
        podstawka->setContentsMargins(0, 1, 5, 0);
        podstawka->hide();
        pod_[size_t(i)] = podstawka;
    }
    // Made before the lines because each of them registers with it in the loop.
    Klawisze = new TKlawiszePrzeciagania(this);
    for (int i = 0; i < MaksKwestiiDD; ++i) {
        auto *kwestia = new TEtykietaPrzeciagana(this);
        kwestia->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        kwestia->setFont(czcionkaKwestii());
        kwestia->setTextFormat(Qt::PlainText);
        kwestia->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        kwestia->setAutoFillBackground(true);
        ustawTlo(kwestia, tloKwestii);
        kwestia->hide();
        connect(kwestia, &TEtykietaPrzeciagana::OnStartDrag, this,
                &TDialogiDD_Form::lbl_1StartDrag);
        connect(kwestia, &TEtykietaPrzeciagana::OnDragOver, this,
                &TDialogiDD_Form::lbl_1DragOver);
        connect(kwestia, &TEtykietaPrzeciagana::OnEndDrag, this, &TDialogiDD_Form::lbl_1EndDrag);
        // The places are computed when the function is called, so they follow the slots as they
        // are filled and emptied. The number passed is that of the label, not of the line it
        // shows.
        Klawisze->Dodaj(kwestia, [this, i] { return miejsca(i + 1); });
        lbl_[size_t(i)] = kwestia;
    }
    for (int i = 0; i < MaksKwestiiDD; ++i) {
        auto *znak = new platform::Picture(this);
        znak->setObjectName(QStringLiteral("wyk_%1").arg(i + 1));
        znak->setAutoSize(true);
        znak->setTransparent(true);
        znak->setToolTipDuration(20000);  // long enough to read a long line
        znak->hide();
        wyk_[size_t(i)] = znak;
    }
}

// Searches only the labels in use: Tagi has one entry for each, so a spare hidden label gives 0.
int TDialogiDD_Form::numer(const TEtykietaPrzeciagana *etykieta) const
{
    for (size_t i = 0; i < Tagi.size(); ++i)
        if (lbl_[i] == etykieta)
            return int(i) + 1;
    return 0;
}

TEtykietaPrzeciagana *TDialogiDD_Form::EtykietaKwestii(int kwestia) const
{
    for (size_t i = 0; i < Tagi.size(); ++i)
        if (Tagi[i] == kwestia)
            return lbl_[i];
    return nullptr;
}

// Has to run before ZbudujCwiczenie, which appends to Domy and takes the row height from tmp_label
// as it is left here.
void TDialogiDD_Form::WyczyscStan()
{
    Kwestie.clear();
    Tagi.clear();
    Domy.clear();
    Wynik = {};
    // A single blank leaves tmp_label one row high.
    tmp_label->setText(QStringLiteral(" "));
    tmp_label->adjustSize();
    Podstawki = PodstawkiDD(0, tmp_label->height());
    for (int i = 0; i < MaksKwestiiDD; ++i) {
        TEtykietaPrzeciagana *kwestia = lbl_[size_t(i)];
        kwestia->hide();
        kwestia->setWordWrap(false);
        kwestia->resize(uklad_dialogu_dd::szerokosc, tmp_label->height());
        kwestia->setText(QString());
        pod_[size_t(i)]->hide();
        pod_[size_t(i)]->resize(uklad_dialogu_dd::szerokosc, tmp_label->height());
        ustawTlo(pod_[size_t(i)], Qt::white);
        wyk_[size_t(i)]->hide();
        wyk_[size_t(i)]->setToolTip(QString());
    }
}

void TDialogiDD_Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // Without a transcript of its own the exercise leaves none from an earlier one behind.
    m_maListening = !PoleTekst(8, rekord.Teksty).isEmpty();
    if (!m_maListening)
        Teksty().TekstListening.clear();

    // Read before the loop, which leaves tmp_label with the size of the last line measured.
    const int wysokoscWiersza = tmp_label->height();
    CwiczenieDialoguDD cwiczenie = ZbudujDialogDD(IdElementow, Tresc().Akapity);
    Kwestie = std::move(cwiczenie.kwestie);
    // The loops index lbl_ and pod_ up to this count without a check, so it must not exceed
    // MaksKwestiiDD.
    const int ile = int(Kwestie.size());
    Podstawki = PodstawkiDD(ile, wysokoscWiersza);
    Tagi = std::move(cwiczenie.tagi);

    std::vector<int> wysokosciDomow;
    for (int i = 0; i < ile; ++i) {
        TEtykietaPrzeciagana *etykieta = lbl_[size_t(i)];
        const KwestiaDD &kwestia = Kwestie[Tagi[size_t(i)] - 1];
        etykieta->setText(kwestia.tekst);
        tmp_label->setText(kwestia.tekst);
        tmp_label->adjustSize();
        // A text exactly 360 wide stays on one row and one of 361 wraps. With a row 16 high the
        // wrapped label is 4 * 16 + 2 = 66 high, however many rows the text fills.
        if (tmp_label->width() > uklad_dialogu_dd::szerokosc) {
            // A long line wraps on a label as wide as a slot.
            etykieta->setWordWrap(true);
            etykieta->resize(uklad_dialogu_dd::szerokosc,
                             WysokoscKwestii(tmp_label->width(), 0, wysokoscWiersza));
        } else {
            etykieta->setWordWrap(false);
            etykieta->adjustSize();
        }
        etykieta->setPrzeciaganie(kwestia.ruchoma);
        if (kwestia.ruchoma)
            wysokosciDomow.push_back(etykieta->height());
    }

    // Only movable lines take room in the right column. Heights 66 and 16 give tops 100 and 100 +
    // 66 + 10 = 176.
    const std::vector<int> domy = UlozKolumne(wysokosciDomow, uklad_dialogu_dd::odstepKwestii);
    // Counts movable labels only, while i counts them all. Domy still gets an entry for each
    // label, so it can be indexed by label number.
    size_t dom = 0;
    for (int i = 0; i < ile; ++i) {
        TEtykietaPrzeciagana *etykieta = lbl_[size_t(i)];
        const int k = Tagi[size_t(i)];
        if (Kwestie[k - 1].ruchoma) {
            Domy.append(QPoint(uklad_dialogu_dd::lewaKwestii, domy[dom++]));
            etykieta->move(Domy.last());
        } else {
            // A line without its record waits on its own slot.
            Domy.append(QPoint(uklad_dialogu_dd::lewaPodstawek, 0));
            Podstawki.Poloz(k, k, etykieta->height());
        }
        etykieta->show();
        pod_[size_t(i)]->show();
    }
    // Comes after the last Poloz, since the height of one slot shifts the slots below it.
    przestaw();
    for (int i = 0; i < ile; ++i)
        lbl_[size_t(i)]->raise();
}

// Sets every slot, because one changed height moves all those under it. Lines outside the slots
// are not touched, so lbl_1EndDrag sends them home itself.
void TDialogiDD_Form::przestaw()
{
    for (int p = 1; p <= Podstawki.Ile(); ++p) {
        const QRect miejsce = Podstawki.Prostokat(p);
        pod_[size_t(p - 1)]->setGeometry(miejsce);
        if (TEtykietaPrzeciagana *etykieta = EtykietaKwestii(Podstawki.Trzymana(p)))
            etykieta->move(miejsce.topLeft());
    }
}

// Repaints all slots, so the earlier highlight goes without being remembered. Slots count from 1,
// so 0 clears them all.
void TDialogiDD_Form::podswietl(int podstawka)
{
    for (int p = 1; p <= Podstawki.Ile(); ++p)
        ustawTlo(pod_[size_t(p - 1)],
                 p == podstawka ? QColor(uklad_dialogu_dd::podswietlenie) : QColor(Qt::white));
}

void TDialogiDD_Form::lbl_1StartDrag(TEtykietaPrzeciagana *etykieta)
{
    etykieta->raise();
}

void TDialogiDD_Form::lbl_1DragOver(TEtykietaPrzeciagana *, QPoint punkt)
{
    if (Sprawdzone)
        return;
    // Over an occupied slot or outside the column WolnaPod gives 0, which removes the highlight.
    podswietl(Podstawki.WolnaPod(punkt));
}

void TDialogiDD_Form::lbl_1EndDrag(TEtykietaPrzeciagana *etykieta, QPoint punkt)
{
    const int e = numer(etykieta);
    if (Sprawdzone || e < 1)
        return;
    podswietl(0);
    // Podstawki works with line numbers, so the label's number goes through Tagi first. Only an
    // empty slot takes a line; one dropped anywhere else returns to its home.
    if (Podstawki.Upusc(Tagi[size_t(e - 1)], etykieta->height(), punkt) == 0)
        etykieta->move(Domy[e - 1]);
    przestaw();
}

std::vector<MiejsceUpuszczenia> TDialogiDD_Form::miejsca(int e) const
{
    std::vector<MiejsceUpuszczenia> wynik;
    for (int p = 1; p <= Podstawki.Ile(); ++p)
        if (Podstawki.Trzymana(p) == 0)
            wynik.push_back({Podstawki.Prostokat(p), QStringLiteral("Miejsce %1").arg(p),
                             QAccessible::ListItem});
    // Home is offered only to a line that now stands on a slot, as a rectangle of the label's own
    // size.
    if (e >= 1 && e <= int(Tagi.size()) && Podstawki.PodstawkaKwestii(Tagi[size_t(e - 1)]) > 0)
        wynik.push_back({QRect(Domy[e - 1], lbl_[size_t(e - 1)]->size()),
                         QStringLiteral("Z powrotem do kolumny kwestii"), QAccessible::List});
    return wynik;
}

// The judging comes first, because Podstawki is overwritten below with every line in its own slot
// and the learner's arrangement is then gone.
TRamkaCwiczenia::Ocena TDialogiDD_Form::Sprawdz()
{
    Wynik = OcenKwestie(Podstawki, Kwestie);
    std::vector<int> wysokosci;
    for (int k = 1; k <= int(Kwestie.size()); ++k) {
        // Used without a null check: Tagi must hold each line number from 1 to the count once.
        // Heights are collected in dialogue order, as slot k takes line k.
        TEtykietaPrzeciagana *etykieta = EtykietaKwestii(k);
        etykieta->setPrzeciaganie(false);
        wysokosci.push_back(etykieta->height());
    }
    Podstawki = PodstawkiRozwiazania(wysokosci);
    podswietl(0);
    przestaw();
    const QPixmap znak = tmp_wykrzykniczek;
    for (const ZnakDD &z : Wynik.znaki) {
        platform::Picture *wyk = wyk_[size_t(z.podstawka - 1)];
        wyk->setPicture(znak.toImage());
        // The sign says what was judged before the solution was laid out, but stands beside the
        // slot's new place, at x = 40 - 15 = 25.
        const QRect podstawka = Podstawki.Prostokat(z.podstawka);
        wyk->move(podstawka.left() - uklad_dialogu_dd::odsuniecieZnaku, podstawka.top());
        wyk->setToolTip(z.podpowiedz);
        wyk->show();
        // ZbudujCwiczenie raised the lines above the signs, so each shown sign is brought back to
        // the top.
        wyk->raise();
    }
    return {Wynik.poprawne, Wynik.wszystkie};
}

void TDialogiDD_Form::btn_listeningClick()
{
    Otoczenie().PokazListening(QString::fromUtf16(oknoInformacji), Wartosci().drukListening);
}

// Relies on m_maListening, which ZbudujCwiczenie sets for the exercise being opened.
void TDialogiDD_Form::PoUruchomieniu()
{
    // An exercise without a transcript has nothing to show in the window: it does not open.
    if (m_maListening)
        btn_listeningClick();
}

EkranCwiczenia *UtworzEkranSilnika_dialogi_dd()
{
    return new TDialogiDD_Form;
}
