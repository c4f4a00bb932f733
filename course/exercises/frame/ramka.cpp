/*
 * Builds the common exercise screen and carries one exercise through it, from loading to checking
 * to leaving. The constructor creates the controls its WartosciRamki ask for and leaves the
 * optional pointers null, so later code tests them before use. Wczytaj resets the shared state,
 * fills the controls from a catalogue record, then hands over to the engine through WyczyscStan
 * and ZbudujCwiczenie; btn_okClick later asks the engine's Sprawdz for the marks. Sound, extra
 * windows, printing and the launch of other exercises go through Otoczenie(), so
 * UstawOtoczenieRamki has to be called before a screen is used. The side panel keeps its text,
 * scroll position and spots in the shared Teksty(), not in the screen.
 */
#include "course/exercises/frame/ramka.h"

#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/core/wynik.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/markup/tekstboczny.h"
#include "course/widgets/navipanel.h"
#include "course/widgets/uklad_menu.h"
#include "course/widgets/wspolne.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/dostepnosc.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

TTransparentButton *przycisk(QWidget *rodzic, QPoint miejsce, const char *nazwa,
                             const QString &podpowiedz)
{
    TTransparentButton *b = PrzyciskMenu(rodzic, miejsce, podpowiedz);
    b->setObjectName(QLatin1String(nazwa));
    return b;
}

// The arrow starts hidden and without a picture; ZaladujWspolneObrazki gives it one on the first
// load.
TFCSImage1 *strzalka(QWidget *rodzic, QPoint miejsce, const char *nazwa)
{
    auto *s = new TFCSImage1(rodzic);
    s->setObjectName(QLatin1String(nazwa));
    s->move(miejsce);
    s->setAutoSize(true);
    s->setTransparent(true);
    s->setCursor(Qt::PointingHandCursor);
    s->hide();
    return s;
}

QPixmap obrazek(QStringView nazwa)
{
    return platform::transparentPixmap(platform::loadBitmap(SciezkaProgramu(nazwa)));
}

// The sign of the instruction's translation: "PL" on a small rounded square.
QImage znakTlumaczenia()
{
    QImage obraz(18, 14, QImage::Format_ARGB32_Premultiplied);
    // The image starts fully transparent, so the corners cut off by the rounded square let the
    // background through.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 60));
    p.drawRoundedRect(QRectF(0, 0, 18, 14), 3, 3);
    QFont f = platform::fontPt(QStringLiteral("Arial"), 7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 18, 14), Qt::AlignCenter, QStringLiteral("PL"));
    return obraz;
}

void zamknijOknoMediow()
{
    Otoczenie().ZamknijOknoMediow();
}

OtoczenieRamki *&otoczenie()
{
    // One pointer serves every screen in the program. Returning a reference to it lets
    // UstawOtoczenieRamki assign through the same function that Otoczenie reads from; it is null
    // until then.
    static OtoczenieRamki *o = nullptr;
    return o;
}

}  // namespace

// Only the pointer is kept and nothing here deletes the object, so it must outlive every screen
// that calls Otoczenie().
void UstawOtoczenieRamki(OtoczenieRamki *o)
{
    otoczenie() = o;
}

OtoczenieRamki &Otoczenie()
{
    // Q_ASSERT checks this in debug builds only, so registering the surroundings first is a
    // precondition of every call.
    Q_ASSERT(otoczenie());
    return *otoczenie();
}

int LiczbaLubDomyslna(int n, const QString &liczby, int domyslna)
{
    // Zero and negative numbers also give way to the default: with a default of 40, a field of 0
    // yields 40 and a field of 1 yields 1.
    const int wartosc = PoleLiczba(n, liczby);
    return wartosc < 1 ? domyslna : wartosc;
}

// The values are copied into m_wartosci, so the caller's object may go away afterwards. No virtual
// of the engine is called from here, because its part of the object does not exist yet; the
// engine's work starts in Wczytaj.
TRamkaCwiczenia::TRamkaCwiczenia(const WartosciRamki &wartosci, QWidget *parent)
    : QWidget(parent), m_wartosci(wartosci)
{
    using namespace uklad_ramki;
    setObjectName(QLatin1String(m_wartosci.klasa));
    UstawEkranMenu(*this);

    img_tlo = new platform::Picture(this);
    img_tlo->setObjectName(QStringLiteral("img_tlo"));
    // The picture takes the size the widget has at this moment and is not resized later in this
    // class, so whatever sizes the screen has to come before this line.
    img_tlo->setGeometry(rect());

    lbl_polecenie = new platform::Label(this);
    lbl_polecenie->setObjectName(QStringLiteral("lbl_polecenie"));
    lbl_polecenie->setGeometry(polecenie);
    lbl_polecenie->setFont(platform::fontPt(QStringLiteral("Verdana"), 8));
    lbl_polecenie->setWordWrap(true);
    lbl_polecenie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(lbl_polecenie, &platform::Label::OnMouseDown, this,
            &TRamkaCwiczenia::lbl_polecenieMouseDown);

    if (m_wartosci.tlumaczenie == WartosciRamki::Tlumaczenie::Podpowiedz) {
        // A small sign before the instruction whose hint is the instruction in Polish.
        Image1 = new platform::Picture(this);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setAutoSize(true);
        Image1->setPicture(znakTlumaczenia());
        Image1->move(polecenie.topLeft() + QPoint(0, 1));
        // Only the left edge of the instruction moves: a sign 18 pixels wide pushes it 24 pixels
        // to the right, while the right edge stays and the text wraps in the narrower box.
        lbl_polecenie->setGeometry(polecenie.adjusted(Image1->width() + 6, 0, 0, 0));
    }

    lbl_komentarz = new platform::Label(this);
    lbl_komentarz->setObjectName(QStringLiteral("lbl_komentarz"));
    lbl_komentarz->setGeometry(komentarz);
    lbl_komentarz->setFont(platform::fontPt(QStringLiteral("Arial"), 10));
    lbl_komentarz->setWordWrap(true);
    lbl_komentarz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_komentarz->setVisible(m_wartosci.komentarz);

    // The box and its two arrows exist together or not at all. Other methods rely on this: they
    // test pb_tekst or btn_up2 alone and then use all three, and the paint and scroll handlers
    // dereference them without a test.
    if (m_wartosci.panelBoczny) {
        pb_tekst = new platform::PaintBox(this);
        pb_tekst->setObjectName(QStringLiteral("pb_tekst"));
        pb_tekst->setGeometry(tekstBoczny);
        pb_tekst->setAccessibleName(QStringLiteral("Tekst"));
        btn_up2 = strzalka(this, tekstBocznyGora, "btn_up2");
        btn_dn2 = strzalka(this, tekstBocznyDol, "btn_dn2");
        btn_up2->setAccessibleName(QStringLiteral("Tekst w górę"));
        btn_dn2->setAccessibleName(QStringLiteral("Tekst w dół"));
        connect(pb_tekst, &platform::PaintBox::OnPaint, this, &TRamkaCwiczenia::pb_tekstPaint);
        connect(pb_tekst, &platform::PaintBox::OnMouseMove, this,
                &TRamkaCwiczenia::pb_tekstMouseMove);
        connect(pb_tekst, &platform::PaintBox::OnMouseDown, this,
                &TRamkaCwiczenia::pb_tekstMouseDown);
        connect(btn_up2, &TFCSImage1::OnClick, this, &TRamkaCwiczenia::btn_up2Click);
        connect(btn_dn2, &TFCSImage1::OnClick, this, &TRamkaCwiczenia::btn_dn2Click);
    }

    if (m_wartosci.sprawdzanie != WartosciRamki::Sprawdzanie::Brak) {
        // Both kinds of check button live in btn_ok and share one handler; only the object name
        // differs, for code that finds the control by name.
        const bool ok = m_wartosci.sprawdzanie == WartosciRamki::Sprawdzanie::btn_ok;
        btn_ok = przycisk(this, sprawdz, ok ? "btn_ok" : "btn_sprawdz", QStringLiteral("Sprawdź"));
        connect(btn_ok, &TTransparentButton::OnClick, this, &TRamkaCwiczenia::btn_okClick);
    }
    btn_exit = przycisk(this, wyjscie, "btn_exit", QStringLiteral("Wyjście"));
    connect(btn_exit, &TTransparentButton::OnClick, this, &TRamkaCwiczenia::btn_exitClick);
    btn_play = przycisk(this, probka, "btn_play", QStringLiteral("Przykład"));
    connect(btn_play, &TTransparentButton::OnClick, this, &TRamkaCwiczenia::btn_playClick);
    if (m_wartosci.przyciskListening) {
        btn_listening =
            przycisk(this, listening, "btn_listening", QStringLiteral("Tekst nagrania"));
        connect(btn_listening, &TTransparentButton::OnClick, this,
                &TRamkaCwiczenia::btn_listeningClick);
    }
    if (m_wartosci.jeszczeRaz) {
        btn_jeszcze_raz =
            przycisk(this, jeszczeRaz, "btn_jeszcze_raz", QStringLiteral("Jeszcze raz"));
        connect(btn_jeszcze_raz, &TTransparentButton::OnClick, this,
                &TRamkaCwiczenia::btn_jeszcze_razClick);
    }

    m_naviPanel1 = new TnaviPanel(this);
    m_naviPanel1->setObjectName(QStringLiteral("naviPanel1"));
    m_naviPanel1->setGeometry(nawigacja);
    m_naviPanel1->setZaklad_x(poczatekZakladek.x());
    m_naviPanel1->setZaklad_y(poczatekZakladek.y());
    m_naviPanel1->setIle_zakl_wysw(widoczneZakladki);
    // The strip lies on the exercise's background.
    m_naviPanel1->setKolorTla(Qt::transparent);
    // The strip starts hidden and nothing in this class shows it; the launcher reaches it through
    // naviPanel1().
    m_naviPanel1->hide();
    connect(m_naviPanel1, &TnaviPanel::Wybrano_Zakladke, this,
            &TRamkaCwiczenia::naviPanel1Wybrano_Zakladke);
}

// Runs its body once per screen, on the first Wczytaj, so reloading an exercise does not read the
// pictures again. The flag is set before the loading, which means a picture that failed to load is
// not tried again.
void TRamkaCwiczenia::ZaladujWspolneObrazki()
{
    if (m_obrazkiZaladowane)
        return;
    m_obrazkiZaladowane = true;
    using namespace uklad_ramki;
    // Buttons this screen was built without are null here and are skipped by the loop.
    const std::pair<TTransparentButton *, int> ikony[] = {
        {btn_ok, ikonaSprawdz},
        {btn_exit, ikonaWyjscie},
        {btn_play, ikonaProbka},
        {btn_listening, ikonaListening},
        {btn_jeszcze_raz, ikonaJeszczeRaz},
    };
    for (auto [przycisk, ikona] : ikony)
        if (przycisk)
            UstawIkone(*przycisk, Otoczenie().Ikony(), ikona);
    ZaladujRysunkiNawigacji(*m_naviPanel1, Ustawienia().KatalogProgramu);
    if (btn_up2) {
        btn_up2->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaGora)));
        btn_dn2->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaDol)));
    }
    tmp_wykrzykniczek = obrazek(pliki_ramki::wykrzyknik);
    img_checked = obrazek(pliki_ramki::zaznaczony);
    img_normal = obrazek(pliki_ramki::niezaznaczony);
}

// Tries the exercise's own picture first and falls back to the default background when the screen
// has no extension set, the file is absent or it cannot be loaded.
void TRamkaCwiczenia::ZaladujTlo(const QString &id)
{
    if (!m_wartosci.rozszerzenieObrazka.isEmpty()) {
        // The file is named by the first four characters of the id, so exercises sharing them
        // share a picture: with the extension .jpg, the ids AB12x and AB12y both look for AB12.jpg
        // in the pictures folder.
        const QString nazwa = QString::fromUtf16(pliki_ramki::obrazkiCwiczen) + id.left(4) +
                              m_wartosci.rozszerzenieObrazka;
        const QString obraz = SciezkaCD(nazwa);
        if (QFileInfo(obraz).isFile() && img_tlo->loadFromFile(obraz))
            return;
    }
    // Without its default background the screen stays black behind the controls.
    if (!img_tlo->loadFromFile(SciezkaProgramu(m_wartosci.domyslneTlo)))
        img_tlo->clear();
}

// Cuts the list to the capacity of the engine, so ZbudujCwiczenie never receives more ids than it
// has room for: with a capacity of 20, a record of 23 items keeps the first 20. Where the capacity
// is checked, the user is also told and the program is asked to end, but the shortened list is
// still returned and the load goes on.
QStringList TRamkaCwiczenia::IdentyfikatoryElementow(const QString &elementy)
{
    QStringList ids = PodzielElementy(elementy);
    const bool zaDuzo = ids.size() > m_wartosci.pojemnosc;
    if (zaDuzo)
        ids.resize(m_wartosci.pojemnosc);
    if (zaDuzo && m_wartosci.pojemnoscSprawdzana) {
        platform::Komunikat(m_wartosci.komunikatPojemnosci);
        platform::requestTermination();
    }
    return ids;
}

// Loads the exercise with this catalogue index, counted from 1; an index outside the catalogue
// leaves the screen as it was. The order matters: the frame's state and the engine's are cleared
// first, then the common fields are read, and ZbudujCwiczenie comes when IdElementow and the rest
// are ready for it. The same path serves a repeat of the current exercise.
void TRamkaCwiczenia::Wczytaj(int index)
{
    const TresciKursu &tresc = Tresc();
    if (index < 1 || index > tresc.Cwiczenia.count())
        return;
    const _Cwiczenia &rekord = tresc.Cwiczenia[index];
    m_cwiczenie = index;
    ZaladujWspolneObrazki();
    ZaladujTlo(rekord.Id);

    Sprawdzone = false;
    Poprawne = 0;
    Wszystkie = 0;
    // The button has to be brought back here, because btn_okClick hides it after a check.
    if (btn_ok)
        btn_ok->show();
    WyczyscStan();

    m_naviPanel1->SetNazwaCwiczenia(PoleTekst(7, rekord.Teksty));
    // The fields are picked by number. Of Teksty, field 1 is the sample's name, 4 the side text, 6
    // the comment, 7 the exercise's name and 8 the listening text; of Liczby, field 1 is the
    // instruction's number and 6 the kind of sample.
    NazwaProbki = PoleTekst(1, rekord.Teksty);
    TrybProbki = PoleLiczba(6, rekord.Liczby);

    if (pb_tekst) {
        if (const QString bocznyTekst = PoleTekst(4, rekord.Teksty); !bocznyTekst.isEmpty())
            WczytajTekstBoczny(bocznyTekst);
        // Set even when the record has no side text and nothing was loaded above, so the repaint
        // that follows is treated as a first drawing in either case.
        Teksty().PierwszeRysowanie = true;
        pb_tekst->update();
    }
    if (btn_listening) {
        const QString listening = PoleTekst(8, rekord.Teksty);
        if (!listening.isEmpty())
            WczytajListening(listening);
        btn_listening->setVisible(!listening.isEmpty());
    }

    NumerPolecenia = PoleLiczba(1, rekord.Liczby);
    lbl_polecenie->setText(Polecenie(NumerPolecenia));
    // Kept in a member because it is used in two ways: as the hint of the sign just below, or
    // later by lbl_polecenieMouseDown on screens that show it in a bubble.
    TlumaczeniePolecenia = Polecenie2(NumerPolecenia);
    if (m_wartosci.tlumaczenie == WartosciRamki::Tlumaczenie::Podpowiedz)
        Image1->setToolTip(TlumaczeniePolecenia);
    // A screen with the comment line shows it only when the exercise has a comment: an empty
    // "Komentarz:" would stand alone over the picture.
    const QString tekstKomentarza = PoleTekst(6, rekord.Teksty);
    lbl_komentarz->setText(QStringLiteral("Komentarz: ") + tekstKomentarza);
    lbl_komentarz->setVisible(m_wartosci.komentarz && !tekstKomentarza.trimmed().isEmpty());

    IdElementow = IdentyfikatoryElementow(rekord.Elementy);
    ZbudujCwiczenie(rekord);
    // Decided after the engine has built its exercise, so a TrybProbki that ZbudujCwiczenie
    // changes is respected.
    btn_play->setVisible(TrybProbki != 4);
}

// Overrides the geometry and font set by the constructor, so it has to be called after it. The
// fixed places leave room for the sign: it starts at x 4 and, being 18 pixels wide, ends at 22,
// well before the instruction at 40.
void TRamkaCwiczenia::UkladZPaskiemUGory(int szerokoscNawigacji)
{
    lbl_polecenie->setGeometry(40, 8, 293, 33);
    lbl_polecenie->setFont(platform::fontPt(QStringLiteral("Arial"), 10));
    lbl_polecenie->setStyleSheet(QStringLiteral("color: white;"));
    if (Image1)
        Image1->move(4, 8);
    m_naviPanel1->setGeometry(1, 565, szerokoscNawigacji, 33);
    m_naviPanel1->setIle_zakl_wysw(10);
}

// Checks the exercise once per load: the guard on Sprawdzone makes further calls do nothing until
// Wczytaj clears it. The engine freezes and marks the answers in Sprawdz, the percentage is
// recorded, and then the result goes either to a slot of the mock test or to the score window.
void TRamkaCwiczenia::btn_okClick()
{
    if (Sprawdzone)
        return;
    Otoczenie().ZatrzymajOdtwarzanie();
    // Set before Sprawdz is called, so whatever the engine runs while marking already sees a
    // checked exercise.
    Sprawdzone = true;
    if (btn_ok)
        btn_ok->hide();
    const Ocena ocena = Sprawdz();
    Poprawne = ocena.poprawne;
    Wszystkie = ocena.wszystkie;
    StanUruchamiania &stan = Uruchamianie();
    const int procent = ProcentWyniku(Poprawne, Wszystkie);
    // Recorded before the test branch, so an exercise checked in a mock test gets its ordinary
    // result too.
    ZapiszWynik(m_cwiczenie, procent);

    if (stan.TrybTestu) {
        if (!m_wartosci.udzialWTescie)
            return;
        // The tab of this screen's exercise: the strip of the screen on which it was checked.
        const int zakladka = m_naviPanel1->Aktualna();
        // Tabs are counted from 1 and each has its own slot: with 5 slots, tabs 1 to 5 are
        // accepted, while 0 and 6 store nothing.
        if (zakladka < 1 || zakladka > int(stan.WynikiTestu.size()))
            return;
        // An engaged optional holding 0 is still a result and overwrites the slot; only an empty
        // one, from an engine that does not score this section and tab, leaves the slot untouched.
        if (const std::optional<int> punkty = PunktyTestu(stan.AktualnyDzial, zakladka, Poprawne))
            stan.WynikTestu(zakladka) = *punkty;
        // In a mock test the score window never opens, whether or not points were stored.
        return;
    }
    Otoczenie().PokazWynik(procent,
                           QStringLiteral("You scored %1 out of %2 marks in this exercise.")
                               .arg(Poprawne)
                               .arg(Wszystkie));
}

// Ends everything that could outlive the screen before closing it: playback, the media window, the
// test in progress and the clock.
void TRamkaCwiczenia::btn_exitClick()
{
    Otoczenie().ZatrzymajOdtwarzanie();
    zamknijOknoMediow();
    // The learner ends the paper himself: the countdown stops and the result shows.
    if (Uruchamianie().TrybTestu && m_wartosci.udzialWTescie)
        Otoczenie().ZakonczTest();
    Otoczenie().ZamknijZegar();
    // This close request comes from the program, so closeEvent does not see it as spontaneous and
    // the Alt+F4 settings have no effect on it.
    close();
}

void TRamkaCwiczenia::btn_playClick()
{
    // A sample named a.wav becomes sample\a.wav, which SciezkaCD turns into the path to open;
    // TrybProbki tells the window what kind of medium it is.
    const QString probka = QStringLiteral("sample\\") + NazwaProbki;
    Otoczenie().PokazMultimedia(TrybProbki, SciezkaCD(probka));
}

void TRamkaCwiczenia::GrajSpot(const QString &nazwa)
{
    const QString nagranie = QStringLiteral("Sample\\") + nazwa + QStringLiteral(".wav");
    // The mode is fixed at 2, a recording, whatever TrybProbki says, because a spot in the text is
    // independent of the exercise's sample.
    Otoczenie().PokazMultimedia(2, SciezkaCD(nagranie));
}

void TRamkaCwiczenia::btn_listeningClick()
{
    Otoczenie().PokazListening(QString::fromUtf16(pliki_ramki::oknoListening),
                               m_wartosci.drukListening);
}

void TRamkaCwiczenia::btn_jeszcze_razClick()
{
    // A full reload under the same index: answers, marks and the checked state are dropped, and a
    // new check records its result again. Before the first load the index is 0, which Wczytaj
    // turns away.
    Wczytaj(m_cwiczenie);
}

void TRamkaCwiczenia::lbl_polecenieMouseDown(Qt::MouseButton przycisk, int x, int y)
{
    if (przycisk != Qt::RightButton || m_wartosci.tlumaczenie != WartosciRamki::Tlumaczenie::Dymek)
        return;
    // The click is given relative to the label, so the label's own position goes along with it,
    // its y before its x.
    Otoczenie().PokazTlumaczenie(TlumaczeniePolecenia, x, y, lbl_polecenie->y(),
                                 lbl_polecenie->x());
}

// An override replaces this body, so an engine that still wants the media window closed has to
// call it.
void TRamkaCwiczenia::PrzedNawigacja()
{
    zamknijOknoMediow();
}

// The strip has already moved to the clicked tab when this runs, which is why a refusal must undo
// the choice. An index of 0 means the tab has no entry in the lesson's list; the lack of a screen
// is reported only for a real exercise.
void TRamkaCwiczenia::naviPanel1Wybrano_Zakladke()
{
    const StanUruchamiania &stan = Uruchamianie();
    const int zakladka = m_naviPanel1->Aktualna();
    // The tabs are built from the list, so a tab without an exercise cannot arise.
    const int index =
        zakladka >= 1 && zakladka <= stan.IleCwiczenWLekcji() ? stan.ListaCwiczen[zakladka] : 0;
    if (!Otoczenie().MaEkran(index)) {
        // This exercise, its windows and the strip stay as they were.
        m_naviPanel1->CofnijWybor();
        if (index > 0)
            Otoczenie().ZglosBrakEkranu();
        return;
    }
    // Reached only when the target has a screen, so a refused tab does not close the media window
    // of the current exercise.
    PrzedNawigacja();
    Otoczenie().UruchomCwiczenie(index);
}

// Draws the side text and then renews what the screen reader and the keyboard know about it. Doing
// this at every paint keeps the spoken lines and the spots in step with scrolling, with no
// separate update to remember.
void TRamkaCwiczenia::pb_tekstPaint(QPainter &painter)
{
    const QPixmap &glosnik = Otoczenie().Glosnik();
    RysujTekstBoczny(painter, *pb_tekst, *btn_up2, *btn_dn2, glosnik);
    // The lines of the text the box shows, to the screen reader.
    const UkladTekstu uklad = UlozTekstBoczny(Teksty().TekstBoczny, pb_tekst->width(),
                                              Teksty().PrzewinTekstu, glosnik.size());
    std::vector<platform::SlowoMalowane> slowa;
    // Loudspeakers are left out because they become keyboard buttons below. Words that start at or
    // under the bottom edge are left out too: in a box 300 pixels high, one at y 299 is kept and
    // one at 300 is not.
    for (const ElementTekstu &element : uklad.elementy)
        if (element.rodzaj != ElementTekstu::Rodzaj::Glosnik &&
            element.pozycja.y() < pb_tekst->height())
            slowa.push_back({QRect(element.pozycja,
                                   QSize(QFontMetrics(element.czcionka).horizontalAdvance(
                                             element.tekst),
                                         WierszTekstuBocznego)),
                             element.tekst});
    pb_tekst->UstawElementy(platform::WierszeSlow(slowa));
    // The spots this painting keeps (those the mouse can click) are the keyboard's buttons.
    QList<QRect> spoty;
    // A rectangle made from two corner points includes both of them, so a spot from Left 10 to
    // Right 29 is 20 pixels wide.
    for (const _HotSpot &spot : Teksty().HotSpoty)
        spoty << QRect(QPoint(spot.Left, spot.Top), QPoint(spot.Right, spot.Bottom));
    // A press from the keyboard is replayed as a left click at the given point, so both ways of
    // using a loudspeaker run the same code.
    PolaGlosnikow.Ustaw(pb_tekst, spoty,
                        [this](QPoint p) { pb_tekstMouseDown(Qt::LeftButton, p.x(), p.y()); });
}

void TRamkaCwiczenia::pb_tekstMouseMove(Qt::MouseButtons, int x, int y)
{
    KursorTekstuBocznego(*pb_tekst, x, y);
}

void TRamkaCwiczenia::pb_tekstMouseDown(Qt::MouseButton, int x, int y)
{
    KliknijTekstBoczny(x, y);
}

void TRamkaCwiczenia::btn_up2Click()
{
    PrzewinTekstBocznyWGore(*pb_tekst, *btn_up2, *btn_dn2);
}

void TRamkaCwiczenia::btn_dn2Click()
{
    PrzewinTekstBocznyWDol(*pb_tekst, *btn_up2, *btn_dn2);
}

void TRamkaCwiczenia::showEvent(QShowEvent *event)
{
    // The screen comes to the front with the keyboard as every screen does (UstawEkranMenu): a
    // typing box bound at load gets the keys at once.
    QWidget::showEvent(event);
    // A window shown later lies above the others when no window manager keeps the countdown on
    // top: the timer of a mock test is raised again once this screen is up.
    Otoczenie().PodniesZegar();
}

// Close requests from the window system follow the altF4 setting: Polyka refuses them,
// KonczyProgram closes the screen and then asks the program to end, and any other value closes
// just the screen. Requests made with close() pass straight to the clean-up.
void TRamkaCwiczenia::closeEvent(QCloseEvent *event)
{
    // Alt+F4 reaches a window as a close request from the window system.
    if (event->spontaneous() && m_wartosci.altF4 == WartosciRamki::AltF4::Polyka) {
        event->ignore();
        return;
    }
    // Sound and pictures are released before the base class finishes the close, and termination is
    // requested only after that, so the clean-up is done in every accepted case.
    Otoczenie().ZatrzymajOdtwarzanie();
    img_tlo->clear();
    PoZamknieciu();
    QWidget::closeEvent(event);
    if (event->spontaneous() && m_wartosci.altF4 == WartosciRamki::AltF4::KonczyProgram)
        platform::requestTermination();
}

QWidget *TRamkaCwiczenia::KontrolkaWyjscia()
{
    return btn_exit;
}

bool TRamkaCwiczenia::focusNextPrevChild(bool next)
{
    // The first Tab after the screen came to the front starts at its first control (Shift+Tab
    // at its last), not after the control the focus fell to. A screen's own Tab (the gaps of a
    // text) comes before this.
    return platform::PierwszyTab(this, next) || QWidget::focusNextPrevChild(next);
}

// Alt+F4 can also arrive as an ordinary key press, so screens that swallow it do so here as well
// as in closeEvent.
void TRamkaCwiczenia::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier) &&
        m_wartosci.altF4 == WartosciRamki::AltF4::Polyka) {
        event->accept();
        return;
    }
    // Escape leaves the screen as its exit control does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        QWidget *wyjscie = KontrolkaWyjscia();
        // The cast gives null both for a missing control and for one that cannot be pressed this
        // way. It is tested first, so isVisible is never called through a null pointer; a hidden
        // or disabled exit leaves Escape to the base class.
        if (auto *dostepny = dynamic_cast<platform::Dostepny *>(wyjscie);
            dostepny && wyjscie->isVisible() && wyjscie->isEnabled()) {
            // Accepted before the press, because pressing the exit control can close this very
            // screen.
            event->accept();
            dostepny->Nacisnij();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
