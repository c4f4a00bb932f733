/*
 * Runs the dialogue screen in its five modes, from building the widgets to judging clicks,
 * recordings and dropped words. ZbudujCwiczenie fills Linie and UlozTryb prepares the mode; after
 * that the painting, the hit tests and the button positions all rest on UlozDialog run over that
 * same list. Sequences go round a loop: GrajLinie plays a line under a mode name, the continuation
 * registered for that name calls KoniecLinii, and Wykonaj carries out the next step. Starting a
 * line, a pause or a stop raises m_sekwencja, which makes older pause timers void. Line numbers
 * count from 1, list and array indexes from 0.
 */
#include "course/exercises/typing/dialogi/dialogiform.h"
#include "course/exercises/typing/dialogi/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/core/wynik.h"
#include "course/exercises/typing/dialogi/nagranie_ucznia.h"
#include "course/exercises/typing/dialogi/obrazki_nagrywania.h"
#include "course/widgets/uklad_menu.h"
#include "course/widgets/wspolne.h"

#include "course/exercises/frame/klawisze_przeciagania.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/mediaplayer.h"
#include "common/platform/messages.h"
#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

// Icons of the hub's list.
constexpr int ikonaCalosci = 3, ikonaA = 4, ikonaB = 5, ikonaC = 6;
constexpr int ikonaOdtworz = 22, ikonaNastepne = 59;

// The sequence modes share the prefix "dialogi_", and the click handlers test for it to tell a
// running sequence from a single line. "dialog" lacks the underscore part, so a click on the
// background leaves a single line's highlight alone.
const QString trybCalosci = QStringLiteral("dialogi_All");
const QString trybLinii = QStringLiteral("dialog");
// No continuation is registered here under this name, so the end of a recording played with it
// starts nothing further in this form.
const QString trybBezDalszych = QStringLiteral("NIC");

// Maps a role to the mode name under which its continuation is registered. Any value other than 0,
// 1 and 2 gives role C, so callers keep to 0 … 3.
QString trybRoli(int rola)
{
    switch (rola) {
    case 0:
        return trybCalosci;
    case 1:
        return QStringLiteral("dialogi_A");
    case 2:
        return QStringLiteral("dialogi_B");
    default:
        return QStringLiteral("dialogi_C");
    }
}

// Shared by the canvas, the gap words and the translation. The gap words and the text they are
// dropped into thus have the same size.
QFont czcionkaDialogu()
{
    return platform::fontPt(QStringLiteral("Arial"), 10);
}

// The learner's recording of line n, without its extension, and the one being made.
QString nagranieLinii(int n)
{
    return SciezkaProgramu(QStringLiteral("save_%1").arg(n));
}

}  // namespace

const WartosciRamki &TDialogi_Form::Ramka()
{
    return OpisSilnika_dialogi().ramka();
}

// Builds every widget once and leaves the exercise widgets hidden; UlozTryb later shows those its
// mode needs. The record buttons and gap words are made for the full MaksLiniiDialogu, so loading
// an exercise never creates or deletes any.
TDialogi_Form::TDialogi_Form(QWidget *parent)
    : TRamkaCwiczenia(Ramka(), parent),
      Rejestrator({}, [] { Otoczenie().Odtwarzacz().close(); })
{
    using namespace uklad_dialogu;
    img_0 = PrzyciskNagrywania(false);
    img_1 = PrzyciskNagrywania(true);
    img_pyt = Pytajnik();
    img_on = IkonaMowcy(1);
    img_ona = IkonaMowcy(2);

    PaintBox1 = new platform::PaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(dialog);
    PaintBox1->setMouseTracking(true);
    connect(PaintBox1, &platform::PaintBox::OnPaint, this, &TDialogi_Form::PaintBox1Paint);
    connect(PaintBox1, &platform::PaintBox::OnMouseMove, this,
            [this](Qt::MouseButtons, int x, int y) { PaintBox1MouseMove(x, y); });
    connect(PaintBox1, &platform::PaintBox::OnMouseDown, this, &TDialogi_Form::PaintBox1MouseDown);
    // Moving over the background hides the translation; a click there ends a highlight.
    connect(img_tlo, &platform::Picture::OnMouseMove, this, [this] {
        Image6->hide();
        lbl_tlumacz->hide();
    });
    connect(img_tlo, &platform::Picture::OnMouseDown, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton && Otoczenie().TrybOdtwarzania().startsWith(u"dialogi_"))
            ZakonczPodswietlenie();
    });

    // Holds the address of the member pointer, so that the loop below can both fill the member and
    // recognise the two buttons that have places of their own.
    struct Przycisk {
        TTransparentButton **przycisk;
        int ikona;
        const char *nazwa;
        const char *podpowiedz;
        void (TDialogi_Form::*klik)();
    };
    const Przycisk przyciski[] = {
        {&btn_playAll, ikonaCalosci, "btn_playAll", "Play the dialogue",
         &TDialogi_Form::btn_playAllClick},
        {&btn_play_A, ikonaA, "btn_play_A", "Play role A", &TDialogi_Form::btn_play_AClick},
        {&btn_play_B, ikonaB, "btn_play_B", "Play role B", &TDialogi_Form::btn_play_BClick},
        {&btn_play_C, ikonaC, "btn_play_C", "Play role C", &TDialogi_Form::btn_play_CClick},
        {&btn_odtworz, ikonaOdtworz, "btn_odtworz", "Play the dialogue",
         &TDialogi_Form::btn_odtworzClick},
        {&btn_nastepne, ikonaNastepne, "btn_nastepne", "", &TDialogi_Form::btn_nastepneClick},
    };
    int wiersz = 0;
    for (const Przycisk &p : przyciski) {
        // The role buttons go down one column: the third, btn_play_B, lands at y = 104 + 42 * 2 =
        // 188. The last two entries compute a place as well, but it is replaced just below.
        QPoint miejsce(lewaPrzyciskow, gornaPrzyciskow + odstepPrzyciskow * wiersz++);
        if (p.przycisk == &btn_odtworz)
            miejsce = odtworz;
        else if (p.przycisk == &btn_nastepne)
            miejsce = nastepne;
        TTransparentButton *b = PrzyciskMenu(this, miejsce, QString::fromLatin1(p.podpowiedz));
        b->setObjectName(QString::fromLatin1(p.nazwa));
        UstawIkone(*b, Otoczenie().Ikony(), p.ikona);
        b->hide();
        connect(b, &TTransparentButton::OnClick, this, p.klik);
        *p.przycisk = b;
    }

    Klawisze = new TKlawiszePrzeciagania(this);
    for (int i = 0; i < MaksLiniiDialogu; ++i) {
        const int n = i + 1;
        for (auto *tablica : {&Nag_, &Lek_}) {
            auto *obraz = new TMImage(this);
            obraz->setAutoSize(true);
            obraz->setCursor(Qt::PointingHandCursor);
            obraz->setPicture(img_0.toImage());
            obraz->hide();
            (*tablica)[size_t(i)] = obraz;
        }
        Nag_[size_t(i)]->setObjectName(QStringLiteral("Nag_%1").arg(n));
        Nag_[size_t(i)]->setToolTip(QStringLiteral("Record"));
        Lek_[size_t(i)]->setObjectName(QStringLiteral("Lek_%1").arg(n));
        Lek_[size_t(i)]->setToolTip(QStringLiteral("Recording on/off"));
        connect(Nag_[size_t(i)], &TMImage::OnMouseDown, this, [this, n](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                Nag_MouseDown(n);
        });
        connect(Nag_[size_t(i)], &TMImage::OnMouseUp, this, [this, n] { Nag_MouseUp(n); });
        connect(Lek_[size_t(i)], &TMImage::OnMouseDown, this, [this, n] { Lek_MouseDown(n); });

        // Label n carries the word of gap n for the whole exercise, and lbl_EndDrag relies on that
        // pairing. The number is captured by value, as the loop variable is gone by the time a
        // drag ends.
        auto *slowo = new TEtykietaPrzeciagana(this);
        slowo->setObjectName(QStringLiteral("lbl_%1").arg(n));
        slowo->setFont(czcionkaDialogu());
        slowo->setCursor(Qt::PointingHandCursor);
        slowo->setStyleSheet(QStringLiteral(
            "color: black; background: rgb(255,248,214); border: 1px solid rgb(102,153,204);"));
        slowo->hide();
        connect(slowo, &TEtykietaPrzeciagana::OnEndDrag, this,
                [this, n](TEtykietaPrzeciagana *l) { lbl_EndDrag(n, l->geometry().center()); });
        // The gaps are passed as a function, not as a list, because their places change with
        // scrolling and with every word placed.
        Klawisze->Dodaj(slowo, [this] { return miejscaLuk(); });
        lbl_[size_t(i)] = slowo;
        // Home places fill the left column first. Index 12 is its last row, at y = 104 + 30 * 12 =
        // 464; index 13 starts the second column at x = 724, y = 104.
        Domy[size_t(i)] = QPoint(i < slowWKolumnie ? lewaSlow : drugaKolumnaSlow,
                                 gornaSlow + wierszSlow * (i % slowWKolumnie));
    }

    img_mikrofon = new platform::Picture(this);
    img_mikrofon->setObjectName(QStringLiteral("img_mikrofon"));
    img_mikrofon->setAutoSize(true);
    img_mikrofon->setPicture(Mikrofon(false).toImage());
    img_mikrofon->move(kolumnaNagrania - 1, gornaNaglowkow);
    img_mikrofon->hide();
    img_glosnik = new platform::Picture(this);
    img_glosnik->setObjectName(QStringLiteral("img_glosnik"));
    img_glosnik->setAutoSize(true);
    img_glosnik->move(kolumnaWlasnych + 3, gornaNaglowkow + 6);
    img_glosnik->hide();

    Image6 = new platform::Picture(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setGeometry(tlumaczenie);
    Image6->setStretch(true);
    {
        QImage tlo(tlumaczenie.size(), QImage::Format_RGB32);
        tlo.fill(QColor(255, 250, 225));
        QPainter p(&tlo);
        p.setPen(QColor(102, 153, 204));
        // A one-pixel pen draws the right and bottom edges just outside the given rectangle.
        // Taking one off each side makes the frame of the 540 by 30 picture end on its last column
        // and row instead of being cut off.
        p.drawRect(tlo.rect().adjusted(0, 0, -1, -1));
        p.end();
        Image6->setPicture(tlo);
    }
    Image6->hide();
    lbl_tlumacz = new platform::Label(this);
    lbl_tlumacz->setObjectName(QStringLiteral("lbl_tlumacz"));
    lbl_tlumacz->setGeometry(tlumaczenie.adjusted(8, 0, -8, 0));
    lbl_tlumacz->setFont(czcionkaDialogu());
    lbl_tlumacz->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    lbl_tlumacz->hide();

    for (TFCSImage1 **strzalka : {&btn_up, &btn_dn}) {
        *strzalka = new TFCSImage1(this);
        (*strzalka)->setAutoSize(true);
        (*strzalka)->setTransparent(true);
        (*strzalka)->setCursor(Qt::PointingHandCursor);
        (*strzalka)->hide();
    }
    btn_up->setObjectName(QStringLiteral("btn_up"));
    btn_dn->setObjectName(QStringLiteral("btn_dn"));
    connect(btn_up, &TFCSImage1::OnClick, this, &TDialogi_Form::btn_upClick);
    connect(btn_dn, &TFCSImage1::OnClick, this, &TDialogi_Form::btn_dnClick);

    // A played line hands over to the next step of its sequence; a single line turns black.
    for (int rola = 0; rola <= 3; ++rola)
        Otoczenie().ZarejestrujKontynuacje(trybRoli(rola), [this] { KoniecLinii(); });
    Otoczenie().ZarejestrujKontynuacje(trybLinii, [this] { ZakonczPodswietlenie(); });
}

// The registered continuations capture this form, while the object that holds them is reached
// through Otoczenie() and not owned here. Replacing them with empty ones keeps a recording that
// ends later from calling into a destroyed form.
TDialogi_Form::~TDialogi_Form()
{
    for (int rola = 0; rola <= 3; ++rola)
        Otoczenie().ZarejestrujKontynuacje(trybRoli(rola), {});
    Otoczenie().ZarejestrujKontynuacje(trybLinii, {});
}

// Brings the form back to holding no exercise. ZbudujCwiczenie appends to Linie, so the list has
// to be emptied here first, or the old lines would stay in front of the new ones. Raising
// m_sekwencja comes along with it, because a waiting pause timer would otherwise go on with a line
// number from the old list.
void TDialogi_Form::WyczyscStan()
{
    ++m_sekwencja;
    Rejestrator.Przerwij();
    Przewiniecie = MaksPrzewiniecie = 0;
    Linie.clear();
    Biezaca = 0;
    Kolejka.clear();
    PozycjaKolejki = 0;
    LiczbaLuk = Umieszczone = Dobre = Zle = 0;
    Luki.clear();
    LinieLuk.clear();
    UzyteLuki.clear();
    MiejscaLuk.clear();
    for (TTransparentButton *b :
         {btn_playAll, btn_play_A, btn_play_B, btn_play_C, btn_odtworz, btn_nastepne})
        b->hide();
    for (int i = 0; i < MaksLiniiDialogu; ++i) {
        Nag_[size_t(i)]->hide();
        Lek_[size_t(i)]->hide();
        lbl_[size_t(i)]->hide();
    }
}

// Loads the lines of the exercise and hands over to UlozTryb. An exercise code that TrybZKodu does
// not know is shown in listening mode.
void TDialogi_Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // The pictures are loaded with the first exercise and kept; a null picture on btn_up means
    // that this has not been done yet.
    if (btn_up->picture().isNull()) {
        btn_up->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaGora)));
        btn_dn->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaDol)));
        img_glosnik->setPicture(Otoczenie().Glosnik().toImage());
    }
    const QRect &obszar = uklad_dialogu::dialog;
    btn_up->move(uklad_dialogu::strzalki);
    // Sets the lower arrow flush with the canvas bottom. QRect::bottom() is the last row inside,
    // 100 + 396 - 1 = 495, so an arrow 20 high goes to 496 - 20 = 476. The minimum of 20 keeps the
    // place sensible when the picture has no height.
    btn_dn->move(uklad_dialogu::strzalki.x(),
                 obszar.bottom() + 1 - std::max(btn_dn->height(), 20));

    IdCwiczenia = rekord.Id;
    Tryb = TrybZKodu(KodTypu(rekord.Id)).value_or(TrybDialogu::Sluchanie);
    Linie.append(LinieDialogu(IdElementow, Tresc().Dialogi.lista(), Tryb == TrybDialogu::Luki));
    ZakonczPodswietlenie();
    UlozTryb();
}

ParametryDialogu TDialogi_Form::Parametry(bool pierwszy) const
{
    ParametryDialogu p;
    p.tryb = Tryb;
    p.obszar = PaintBox1->size();
    p.przewiniecie = Przewiniecie;
    p.pierwszyUklad = pierwszy;
    p.ikona = img_on.size();
    p.pytajnik = img_pyt.size();
    p.kolumnaMowcy = KolumnaMowcy;
    p.uzyteLuki = UzyteLuki;
    return p;
}

// Prepares the loaded lines for the mode, in a fixed order. First the choices of the last round
// are cleared, then the mode picks its lines or marks its gaps, and only then is the text
// measured, because gap markers and hidden lines change what is laid out. The arrows come after
// the measuring, as they need MaksPrzewiniecie.
void TDialogi_Form::UlozTryb()
{
    Przewiniecie = 0;
    Dobre = Zle = 0;
    for (int i = 0; i < MaksLiniiDialogu; ++i) {
        Nag_[size_t(i)]->hide();
        Lek_[size_t(i)]->hide();
    }
    img_mikrofon->hide();
    img_glosnik->hide();
    Image6->hide();
    lbl_tlumacz->hide();

    // Speaker labels are painted in bold, so their widths are measured in bold too; the regular
    // font would give too narrow a column. The widest label plus 5 pixels sets the column for all
    // lines.
    QFont pogrubiona = czcionkaDialogu();
    pogrubiona.setBold(true);
    const QFontMetrics m(pogrubiona);
    int najszerszy = 0;
    MaksRola = 0;
    for (LiniaDialogu &l : Linie) {
        najszerszy = std::max(najszerszy, m.horizontalAdvance(l.mowca));
        MaksRola = std::max(MaksRola, l.rola);
        l.wybrana = false;
    }
    KolumnaMowcy = najszerszy + 5;
    for (int i = 0; i < MaksLiniiDialogu; ++i)
        lbl_[size_t(i)]->move(Domy[size_t(i)]);

    const int liczba = int(Linie.size());
    switch (Tryb) {
    case TrybDialogu::Sluchanie:
    case TrybDialogu::Nagrywanie:
        btn_playAll->show();
        btn_play_A->show();
        btn_play_B->show();
        btn_play_C->setVisible(MaksRola != 2);
        if (Tryb == TrybDialogu::Nagrywanie) {
            img_mikrofon->show();
            img_glosnik->show();
            for (int i = 0; i < liczba; ++i) {
                Nag_[size_t(i)]->setPicture(img_0.toImage());
                Lek_[size_t(i)]->setPicture(
                    (Linie[i].status == 2 ? img_1 : img_0).toImage());
            }
        }
        break;
    case TrybDialogu::Podpowiedz:
        btn_nastepne->show();
        // A result of 0 means the dialogue is too short to choose from. Then no line is marked and
        // no record button appears, but the button for the next round stays.
        if (const int n = WybierzLiniePodpowiedzi(liczba); n > 0) {
            Linie[n - 1].wybrana = true;
            Nag_[size_t(n - 1)]->setPicture(img_0.toImage());
            Nag_[size_t(n - 1)]->show();
        }
        break;
    case TrybDialogu::Rozpoznawanie:
        btn_odtworz->show();
        btn_nastepne->hide();
        // Kolejka holds line numbers, not indexes, and every number in it has wybrana set. The
        // click handler clears the two together, so a line counts as hidden exactly as long as it
        // waits in the queue.
        Kolejka = WybierzDoRozpoznania(Linie);
        for (int n : Kolejka)
            Linie[n - 1].wybrana = true;
        PozycjaKolejki = 1;
        // A dialogue of fewer than three lines hides nothing: there is nothing to play again.
        btn_odtworz->setVisible(!Kolejka.isEmpty());
        break;
    case TrybDialogu::Luki: {
        btn_nastepne->hide();
        LiczbaLuk = 0;
        int pominiete = 0;
        // The gaps of all lines share one limit, since each gap needs a label of its own. When 20
        // gaps are made already, the next line may take 25 - 20 = 5, and further bracketed words
        // in it stay plain text.
        for (LiniaDialogu &l : Linie)
            LiczbaLuk += ZaznaczLuki(l.tekst, MaksLiniiDialogu - LiczbaLuk, &pominiete);
        if (pominiete > 0)
            platform::Komunikat(
                QStringLiteral("Ćwiczenie %1 nie mieści się na ekranie; pominięto: %2 luk ponad %3.")
                    .arg(IdCwiczenia)
                    .arg(pominiete)
                    .arg(MaksLiniiDialogu));
        Umieszczone = 0;
        // Has to be sized before the first layout below, because Parametry passes it on as the
        // list of filled gaps.
        UzyteLuki = QList<bool>(LiczbaLuk, false);
        MiejscaLuk.clear();
        for (int i = 0; i < LiczbaLuk; ++i)
            MiejscaLuk.append(Domy[size_t(i)]);
        // Only the waiting places are shuffled. Label i keeps the word of gap i, so the index
        // still tells whether a drop is right.
        PotasujLuki(MiejscaLuk);
        break;
    }
    }

    // The first layout measures the dialogue and names the gap words.
    const UkladDialogu uklad = UlozDialog(Linie, Parametry(true), {});
    MaksPrzewiniecie = uklad.maksPrzewiniecie;
    if (Tryb == TrybDialogu::Luki) {
        Luki = uklad.luki;
        LinieLuk = uklad.liniePodpisow;
        for (int i = 0; i < uklad.podpisy.size() && i < LiczbaLuk; ++i) {
            TEtykietaPrzeciagana *l = lbl_[size_t(i)];
            l->setText(uklad.podpisy[i]);
            l->adjustSize();
            l->move(MiejscaLuk[i]);
            l->setPrzeciaganie(true);
            l->show();
            l->raise();
        }
    }
    PokazStrzalki();
    PrzeliczUklad();
    PaintBox1->update();
}

void TDialogi_Form::PoUruchomieniu()
{
    // The line to find plays once the screen is in front, the screen before it closed.
    if (Tryb == TrybDialogu::Rozpoznawanie && !Kolejka.isEmpty())
        GrajKolejke();
}

// Keeps the arrows in step with the scroll position, which runs from 0 to MaksPrzewiniecie. A
// dialogue that fits has a maximum of 0, and neither arrow shows.
void TDialogi_Form::PokazStrzalki()
{
    btn_up->setVisible(Przewiniecie > 0);
    btn_dn->setVisible(Przewiniecie < MaksPrzewiniecie);
}

// Lays the dialogue out again for the present scroll position and brings everything that depends
// on it up to date: the line rectangles, the gaps, the record buttons and the accessible text. The
// handlers call it before they test a point, since the rectangles in Linie are only as fresh as
// the last layout.
UkladDialogu TDialogi_Form::PrzeliczUklad()
{
    const UkladDialogu uklad = UlozDialog(Linie, Parametry(false), Luki);
    if (Tryb == TrybDialogu::Luki) {
        Luki = uklad.luki;
        // The layout leaves filled gaps where they were, so they are moved far to the left, where
        // no drop point can meet them.
        for (int i = 0; i < UzyteLuki.size() && i < Luki.size(); ++i)
            if (UzyteLuki[i])
                Luki[i].moveLeft(-9999);
    }
    // The record buttons stand beside their lines, while their lines are in sight.
    const int gora = PaintBox1->y();
    for (int i = 0; i < Linie.size(); ++i) {
        const bool rysowana = i < uklad.gornaLinii.size();
        // Lines that the layout did not reach have no pen position. They get a y one below the
        // canvas, 397 for a height of 396, which fails the visibility test and hides their
        // buttons.
        const int y = rysowana ? uklad.gornaLinii[i] : PaintBox1->height() + 1;
        Nag_[size_t(i)]->move(uklad_dialogu::kolumnaNagrania, gora + y - 6);
        Lek_[size_t(i)]->move(uklad_dialogu::kolumnaWlasnych, gora + y - 6);
        const bool widac = y >= 0 && y <= PaintBox1->height();
        if (Tryb == TrybDialogu::Nagrywanie) {
            Nag_[size_t(i)]->setVisible(widac);
            Lek_[size_t(i)]->setVisible(widac);
        } else if (Tryb == TrybDialogu::Podpowiedz && Linie[i].wybrana) {
            Nag_[size_t(i)]->setVisible(widac);
        }
    }
    opiszDialog(uklad);
    return uklad;
}

// Puts a line together from its drawn elements and not from LiniaDialogu::tekst, so that the
// accessible text tells no more than the canvas shows. A question mark is read as "…" and icons
// are left out. The result is empty when nothing of the line is drawn.
QString TDialogi_Form::tekstLinii(const UkladDialogu &uklad, int linia) const
{
    QStringList czesci;
    for (const ElementDialogu &e : uklad.elementy) {
        if (e.linia != linia)
            continue;
        if (e.rodzaj == ElementDialogu::Rodzaj::Pytajnik)
            czesci << QStringLiteral("…");
        else if (e.rodzaj != ElementDialogu::Rodzaj::Ikona)
            czesci << e.tekst;
    }
    return czesci.join(u' ').simplified();
}

void TDialogi_Form::opiszDialog(const UkladDialogu &uklad)
{
    std::vector<platform::Dostepny::Element> linie;
    for (int i = 1; i <= Linie.size(); ++i)
        if (const QString tekst = tekstLinii(uklad, i); !tekst.isEmpty())
            linie.push_back({Linie[i - 1].prostokat, tekst, QAccessible::StaticText});
    PaintBox1->UstawElementy(std::move(linie));
}

// Offers the gaps that can take a word now: not yet filled and at least partly within the canvas.
// Gap rectangles are relative to the canvas while the labels are children of the form, hence the
// shift by the canvas position.
std::vector<MiejsceUpuszczenia> TDialogi_Form::miejscaLuk()
{
    const UkladDialogu uklad = PrzeliczUklad();
    std::vector<MiejsceUpuszczenia> wynik;
    for (int i = 0; i < Luki.size(); ++i) {
        if (UzyteLuki.value(i) || !PaintBox1->rect().intersects(Luki[i]))
            continue;
        wynik.push_back({Luki[i].translated(PaintBox1->pos()),
                         QStringLiteral("Luka %1: %2").arg(i + 1).arg(
                             tekstLinii(uklad, LinieLuk.value(i))),
                         QAccessible::EditableText});
    }
    return wynik;
}

void TDialogi_Form::PaintBox1Paint(QPainter &painter)
{
    const UkladDialogu uklad = UlozDialog(Linie, Parametry(false), Luki);
    const QFont czcionka = czcionkaDialogu();
    QFont pogrubiona = czcionka;
    pogrubiona.setBold(true);
    // Elements carry their top-left corner, but drawText at a point expects the baseline. Adding
    // the ascent turns one into the other; the same value serves the bold labels, so that both
    // kinds of text are shifted alike.
    const int ascent = QFontMetrics(czcionka).ascent();
    painter.setBrush(Qt::NoBrush);
    for (const ElementDialogu &e : uklad.elementy) {
        const LiniaDialogu &linia = Linie[e.linia - 1];
        painter.setPen(linia.niebieska ? QColor(Qt::blue) : QColor(Qt::black));
        switch (e.rodzaj) {
        case ElementDialogu::Rodzaj::Ikona:
            painter.drawPixmap(e.pozycja, e.rola == 1 ? img_on : img_ona);
            break;
        case ElementDialogu::Rodzaj::Dwukropek:
            painter.setFont(pogrubiona);
            painter.drawText(e.pozycja + QPoint(0, ascent), e.tekst);
            break;
        case ElementDialogu::Rodzaj::Pytajnik:
            painter.drawPixmap(e.pozycja, img_pyt);
            break;
        case ElementDialogu::Rodzaj::Tekst:
            painter.setFont(czcionka);
            painter.drawText(e.pozycja + QPoint(0, ascent), e.tekst);
            break;
        }
    }
}

// Gives the line number from 1, or 0 when the point is on no line. Callers test for 0 before they
// index Linie with the number less one.
int TDialogi_Form::LiniaPod(QPoint punkt) const
{
    for (int i = 0; i < Linie.size(); ++i)
        if (Linie[i].prostokat.contains(punkt))
            return i + 1;
    return 0;
}

// Shows the hand over any line, but the translation in listening mode only. The gap-word mode
// leaves at once, as its lines do nothing when clicked.
void TDialogi_Form::PaintBox1MouseMove(int x, int y)
{
    if (Tryb == TrybDialogu::Luki)
        return;
    PrzeliczUklad();
    const int n = LiniaPod(QPoint(x, y));
    PaintBox1->setCursor(n > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const bool tlumacz = n > 0 && Tryb == TrybDialogu::Sluchanie;
    if (tlumacz)
        lbl_tlumacz->setText(Linie[n - 1].tlumaczenie);
    Image6->setVisible(tlumacz);
    lbl_tlumacz->setVisible(tlumacz);
    if (tlumacz)
        lbl_tlumacz->raise();
}

void TDialogi_Form::PaintBox1MouseDown(Qt::MouseButton przycisk, int x, int y)
{
    PrzeliczUklad();
    const QPoint punkt(x, y);
    const int n = LiniaPod(punkt);
    if (przycisk == Qt::RightButton) {
        if (n == 0)
            return;
        Otoczenie().PokazTlumaczenie(Tryb == TrybDialogu::Luki
                                         ? QStringLiteral("Tłumaczenie nie jest dostępne.")
                                         : Linie[n - 1].tlumaczenie,
                                     x, y, PaintBox1->y(), PaintBox1->x());
        return;
    }
    if (przycisk != Qt::LeftButton)
        return;
    switch (Tryb) {
    case TrybDialogu::Sluchanie:
    case TrybDialogu::Nagrywanie:
        if (n > 0) {
            // Has to come before GrajLinie, which overwrites Biezaca. In the other order the line
            // played before would stay blue.
            ZakonczPodswietlenie();
            GrajLinie(n, trybLinii);
        } else if (Otoczenie().TrybOdtwarzania().startsWith(u"dialogi_")) {
            ZakonczPodswietlenie();
        }
        break;
    case TrybDialogu::Podpowiedz:
        if (n == 0)
            break;
        if (!Linie[n - 1].wybrana) {
            ZakonczPodswietlenie();
            GrajLinie(n, trybLinii);
        } else if (Linie[n - 1].status == 2) {
            ZakonczPodswietlenie();
            GrajLinie(n, trybLinii);
        }
        break;
    case TrybDialogu::Rozpoznawanie: {
        if (n == 0 || !Linie[n - 1].wybrana || PozycjaKolejki < 1 ||
            PozycjaKolejki > Kolejka.size())
            break;
        // A wrong line only adds to Zle. The queue stays as it is, so the same recording remains
        // the one to find.
        if (Kolejka[PozycjaKolejki - 1] != n) {
            ++Zle;
            break;
        }
        Linie[n - 1].wybrana = false;
        ++Dobre;
        Kolejka.removeAt(PozycjaKolejki - 1);
        PrzeliczUklad();
        PaintBox1->update();
        if (Kolejka.isEmpty()) {
            btn_nastepne->show();
            btn_odtworz->hide();
            break;
        }
        // The next hidden line comes after the one found, from the start after the last.
        if (PozycjaKolejki > Kolejka.size())
            PozycjaKolejki = 1;
        GrajKolejke();
        break;
    }
    case TrybDialogu::Luki:
        break;
    }
}

// Plays line n, which must lie in 1 … Linie.size(), and marks it blue. The mode is set before the
// sound starts, because it decides which continuation follows: a role's mode leads on to the next
// step, trybLinii only removes the highlight.
void TDialogi_Form::GrajLinie(int n, const QString &tryb)
{
    ++m_sekwencja;
    Biezaca = n;
    Linie[n - 1].niebieska = true;
    PaintBox1->update();
    Otoczenie().TrybOdtwarzania() = tryb;
    Otoczenie().GrajDialog(Linie[n - 1].odtwarzanie);
}

// Plays the line to be found without touching Biezaca or the blue mark, as a highlight would show
// the learner where it belongs. Callers make sure that PozycjaKolejki points into a queue that is
// not empty.
void TDialogi_Form::GrajKolejke()
{
    ++m_sekwencja;
    Otoczenie().TrybOdtwarzania() = trybBezDalszych;
    Otoczenie().GrajDialog(Linie[Kolejka[PozycjaKolejki - 1] - 1].odtwarzanie);
}

void TDialogi_Form::btn_odtworzClick()
{
    if (PozycjaKolejki >= 1 && PozycjaKolejki <= Kolejka.size())
        GrajKolejke();
}

// Only takes the blue mark off. The sound, the mode and Biezaca stay as they are, so a sequence in
// progress still finds its next line; Zatrzymaj is what breaks it off.
void TDialogi_Form::ZakonczPodswietlenie()
{
    if (Biezaca >= 1 && Biezaca <= Linie.size()) {
        Linie[Biezaca - 1].niebieska = false;
        PaintBox1->update();
    }
}

// Starts a role's sequence from the beginning, also when another is running. The old highlight and
// sound go first, and RolaSekwencji is set before Wykonaj, which builds the mode name from it.
void TDialogi_Form::GrajSekwencje(int rola)
{
    ZakonczPodswietlenie();
    Zatrzymaj();
    RolaSekwencji = rola;
    Otoczenie().TrybOdtwarzania() = trybRoli(rola);
    Wykonaj(PierwszyKrok(Linie, rola));
}

// Carries out one step. A played line goes on when its recording ends, a pause when its timer runs
// out, and both come back through KoniecLinii. The end step clears Biezaca and the mode, so that a
// late call finds nothing to continue.
void TDialogi_Form::Wykonaj(KrokSekwencji krok)
{
    switch (krok.rodzaj) {
    case KrokSekwencji::Rodzaj::Koniec:
        Biezaca = 0;
        Otoczenie().TrybOdtwarzania().clear();
        return;
    case KrokSekwencji::Rodzaj::Graj:
        GrajLinie(krok.linia, trybRoli(RolaSekwencji));
        return;
    case KrokSekwencji::Rodzaj::Pauza: {
        // The learner's turn: the line stays blue for as long as saying it takes.
        const quint64 sekwencja = ++m_sekwencja;
        Biezaca = krok.linia;
        Linie[krok.linia - 1].niebieska = true;
        PaintBox1->update();
        // The timer cannot be called back, so it checks on waking whether its pause is still the
        // current one. The number changes when something else is played or stopped here, and the
        // mode test covers a change of the shared mode that leaves the number alone. Having the
        // form as context drops the timer when the form is destroyed.
        QTimer::singleShot(krok.pauzaMs, this, [this, sekwencja] {
            if (sekwencja != m_sekwencja ||
                Otoczenie().TrybOdtwarzania() != trybRoli(RolaSekwencji))
                return;
            KoniecLinii();
        });
        return;
    }
    }
}

void TDialogi_Form::KoniecLinii()
{
    // Biezaca is 0 once a sequence has ended or the screen has closed. A recording that finishes
    // after that must not start the next line behind another screen.
    if (!isVisible() || Biezaca < 1 || Biezaca > Linie.size())
        return;
    Linie[Biezaca - 1].niebieska = false;
    PaintBox1->update();
    Wykonaj(NastepnyKrok(Linie, RolaSekwencji, Biezaca));
}

void TDialogi_Form::Zatrzymaj()
{
    ++m_sekwencja;
    Otoczenie().ZatrzymajOdtwarzanie();
}

void TDialogi_Form::btn_playAllClick()
{
    GrajSekwencje(0);
}

void TDialogi_Form::btn_play_AClick()
{
    GrajSekwencje(1);
}

void TDialogi_Form::btn_play_BClick()
{
    GrajSekwencje(2);
}

void TDialogi_Form::btn_play_CClick()
{
    GrajSekwencje(3);
}

// Loads the same exercise again, and the random choice of lines is made anew. PoUruchomieniu
// follows because in recognition mode it is what plays the first line to find.
void TDialogi_Form::btn_nastepneClick()
{
    Zatrzymaj();
    Wczytaj(Cwiczenie());
    PoUruchomieniu();
}

void TDialogi_Form::btn_upClick()
{
    if (Przewiniecie > 0)
        --Przewiniecie;
    PokazStrzalki();
    PrzeliczUklad();
    PaintBox1->update();
}

void TDialogi_Form::btn_dnClick()
{
    if (Przewiniecie < MaksPrzewiniecie)
        ++Przewiniecie;
    PokazStrzalki();
    PrzeliczUklad();
    PaintBox1->update();
}

// Records for as long as the button is held down. Playing is stopped first, so that the narrator's
// voice is not picked up by the recording.
void TDialogi_Form::Nag_MouseDown(int n)
{
    if (n < 1 || n > Linie.size())
        return;
    ZakonczPodswietlenie();
    Zatrzymaj();
    Rejestrator.RozpocznijNagrywanie();
    Nag_[size_t(n - 1)]->setPicture(img_1.toImage());
}

void TDialogi_Form::Nag_MouseUp(int n)
{
    // A release counts only while a recording is running, so one without a matching press changes
    // nothing.
    if (!Rejestrator.Nagrywa() || n < 1 || n > Linie.size())
        return;
    // The button is off as the recording stops, before its length is told.
    Nag_[size_t(n - 1)]->setPicture(img_0.toImage());
    const bool zachowane = ZachowajNagranie(Rejestrator, nagranieLinii(n), NajkrotszeNagranie);
    if (!zachowane)
        return;
    // Reached only when the recording was kept. A rejected one, such as a press shorter than
    // NajkrotszeNagranie, leaves the line's sound and status as they were. From here on a click on
    // the line plays the learner's own voice.
    LiniaDialogu &linia = Linie[n - 1];
    linia.wlasne = nagranieLinii(n);
    linia.odtwarzanie = QStringLiteral("save_%1.wav").arg(n);
    linia.status = 2;
    Lek_[size_t(n - 1)]->setPicture(img_1.toImage());
}

// Switches a line between the learner's recording and the narrator's. Status and odtwarzanie
// change together, since the picture follows the one and the sound the other. Without a recording
// of the learner's there is nothing to switch to.
void TDialogi_Form::Lek_MouseDown(int n)
{
    if (n < 1 || n > Linie.size())
        return;
    LiniaDialogu &linia = Linie[n - 1];
    if (linia.wlasne.isEmpty())
        return;
    if (linia.status == 1) {
        linia.status = 2;
        linia.odtwarzanie = QStringLiteral("save_%1.wav").arg(n);
    } else {
        linia.status = 1;
        linia.odtwarzanie = linia.lektor;
    }
    Lek_[size_t(n - 1)]->setPicture((linia.status == 2 ? img_1 : img_0).toImage());
}

// Judges a gap word when it is let go. The centre of the label decides, converted from form to
// canvas coordinates: with the canvas at (60, 100), a centre at (200, 150) is the point (140, 50).
// Only gaps still open are considered.
void TDialogi_Form::lbl_EndDrag(int n, QPoint srodek)
{
    if (Tryb != TrybDialogu::Luki || n > LiczbaLuk)
        return;
    PrzeliczUklad();
    const QPoint punkt = srodek - PaintBox1->pos();
    int luka = -1;
    for (int i = 0; i < Luki.size(); ++i) {
        if (!UzyteLuki.value(i) && Luki[i].contains(punkt)) {
            luka = i;
            break;
        }
    }
    TEtykietaPrzeciagana *etykieta = lbl_[size_t(n - 1)];
    if (luka < 0) {
        // Let go away from every gap: the word goes home, and no answer was given.
        etykieta->move(MiejscaLuk[n - 1]);
        return;
    }
    // Label and gap belong together by index, so label 3 is right only in gap index 2. A wrong gap
    // sends the word home and counts as a try, unlike a drop beside all gaps.
    if (luka != n - 1) {
        etykieta->move(MiejscaLuk[n - 1]);
        ++Zle;
        return;
    }
    const QString slowo = etykieta->text().trimmed();
    const int linia = LinieLuk.value(luka);
    // When the marker is not found in the text, the message is shown and the word still counts as
    // placed. Otherwise Umieszczone could never reach LiczbaLuk and the exercise would not end.
    if (linia == 0 || !UsunLuke(Linie[linia - 1].tekst, slowo))
        platform::Komunikat(QStringLiteral("Blad przy wyszukiwaniu [!!TU]+Wyraz - x1 zwrocil -1 "
                                           "!!!\n\n") +
                            (linia > 0 ? Linie[linia - 1].tekst : QString()));
    UzyteLuki[luka] = true;
    etykieta->hide();
    ++Umieszczone;
    ++Dobre;
    PrzeliczUklad();
    PaintBox1->update();
    if (Umieszczone == LiczbaLuk)
        KoniecLuk();
}

// Runs once the last gap is filled. Every drop into an open gap has counted, so 8 words placed
// with 2 wrong tries give 8 ÷ 10, that is 80 percent.
void TDialogi_Form::KoniecLuk()
{
    const int procent = ProcentLukDialogu(Dobre, Zle);
    ZapiszWynik(Cwiczenie(), procent);
    for (TEtykietaPrzeciagana *l : lbl_)
        l->hide();
    Otoczenie().PokazWynik(
        procent, QStringLiteral("You placed %1 words with %2 wrong tries.").arg(Dobre).arg(Zle));
}

void TDialogi_Form::PrzedNawigacja()
{
    Zatrzymaj();
    ZakonczPodswietlenie();
    TRamkaCwiczenia::PrzedNawigacja();
}

// The highlight is removed while Biezaca still names its line; after it is set to 0 the line could
// no longer be found. The raised number and the 0 together keep a waiting pause or a finishing
// recording from going on.
void TDialogi_Form::PoZamknieciu()
{
    ++m_sekwencja;
    Rejestrator.Przerwij();
    ZakonczPodswietlenie();
    Biezaca = 0;
    Image6->hide();
    lbl_tlumacz->hide();
}

// Hands out a new form without a parent, so whoever calls this has to take charge of it.
EkranCwiczenia *UtworzEkranSilnika_dialogi()
{
    return new TDialogi_Form;
}
