/*
 * Cuts a word base into numbered lists, shows them in four scrolling columns, and ends the program
 * after a question. Showing the main screen runs ZbudujListy, which writes a list number into the
 * entries; painting, clicking and opening then meet through that number, 100·s plus the row. A
 * click stores the number in Wybrana, and a double click gathers the entries that carry it into
 * ZestawCwiczenia before the installed list screen opens. The reviews fill the same set through
 * m_indeks, which must be built before they are counted. Keys end in the same handlers as the
 * mouse.
 */
#include "trainer/core/mainform.h"
#include "trainer/core/postepy_trenera.h"
#include "common/postepy/postepyform.h"

#include "trainer/core/baza_slow.h"
#include "trainer/core/ekrany.h"
#include "trainer/core/form5.h"
#include "trainer/core/uklad_glowny.h"
#include "trainer/core/ustawienia.h"
#include "trainer/core/wyniki.h"
#include "trainer/review/harmonogram.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int ikonaZamknij = 3;
constexpr int ikonaTak = 15;
constexpr int ikonaNie = 16;
constexpr int widoczneWiersze = 9;  // rows of a column that GoraMax leaves in view

// The label of a list: the group's name and the number of its entries, with the part's number
// when a group is cut into parts.
QString etykieta(const QString &nazwa, int czesc, int ile)
{
    // Part 0 stands for a group left whole: "Praca" with 12 entries gives "Praca - 12", while its
    // part 2 of 16 entries gives "Praca (2) - 16". DopasujEtykiete finds the count by the last " -
    // ", so both forms must end with that separator and the number.
    if (czesc == 0)
        return nazwa + QStringLiteral(" - ") + QString::number(ile);
    return nazwa + QStringLiteral(" (") + QString::number(czesc) + QStringLiteral(") - ") +
           QString::number(ile);
}

}  // namespace

// A label that fits comes back unchanged. Otherwise it is split at its last " - ", so a name that
// holds the same separator stays in one piece: "A - B - 12" splits into "A - B" and " - 12".
QString DopasujEtykiete(const QString &etykieta, const QFontMetrics &miary, int szerokosc)
{
    if (miary.horizontalAdvance(etykieta) <= szerokosc)
        return etykieta;
    // The count after the last " - " always shows; the name gives way.
    const qsizetype myslnik = etykieta.lastIndexOf(QStringLiteral(" - "));
    // Without a separator there is no count to keep, and the whole text is elided.
    if (myslnik < 0)
        return miary.elidedText(etykieta, Qt::ElideRight, szerokosc);
    const QString liczba = etykieta.mid(myslnik);
    const QString nazwa = etykieta.left(myslnik);
    QString wynik;
    // The widths of two strings need not add up to the width of the joined one, so the joined text
    // is measured again and the room for the name shrinks by a pixel until the whole fits.
    for (int miejsce = szerokosc - miary.horizontalAdvance(liczba); miejsce > 0; --miejsce) {
        wynik = miary.elidedText(nazwa, Qt::ElideRight, miejsce) + liczba;
        if (miary.horizontalAdvance(wynik) <= szerokosc)
            break;
    }
    return wynik;
}

WybranaLista &Wybrana()
{
    static WybranaLista lista;
    return lista;
}

// A list comes from a run of neighbouring entries with the same Grupa; a group that comes back
// later in the range starts a new list. Both target sections are emptied first, so a repeated call
// does not double the labels. An empty range, with do_ below od, leaves them empty.
void ZbudujListy(int od, int do_, int sekcjaOrl, int sekcjaUmb, std::array<SekcjaList, 4> &sekcje)
{
    BazaTrenera &b = Baza();
    SekcjaList &orl = sekcje[size_t(sekcjaOrl - 1)];
    SekcjaList &umb = sekcje[size_t(sekcjaUmb - 1)];
    orl.Listy.clear();
    umb.Listy.clear();
    // The counters start at 101 for section 1, 301 for section 3, and go up by one per label, so
    // label i of a section keeps the number 100·s + 1 + i. The numbers of two sections stay apart
    // while a section has at most 100 lists.
    int licznikOrl = 100 * sekcjaOrl + 1;
    int licznikUmb = 100 * sekcjaUmb + 1;
    int j = od;
    while (j <= do_) {
        const int grupa = b.BazaSlow[j].Grupa;
        int i = j;
        while (i <= do_ && b.BazaSlow[i].Grupa == grupa)
            ++i;
        const int k = i - j;
        // The level of a run is its first entry's.
        const bool poziomOrl = b.BazaSlow[j].Poziom == 1;
        SekcjaList &sekcja = poziomOrl ? orl : umb;
        // A reference, so that the increments below move the counter of the chosen section and the
        // next run of the same level goes on from there.
        int &licznik = poziomOrl ? licznikOrl : licznikUmb;
        const QString nazwa = NazwaGrupy(grupa);
        // Runs of up to 19 entries stay whole and get a label without a part number.
        if (k < 20) {
            for (int e = j; e < i; ++e)
                b.BazaSlow[e].NumerListy = licznik;
            sekcja.Listy.append(etykieta(nazwa, 0, k));
            ++licznik;
        } else {
            // Parts of 16; the last one takes the rest, from 7 to 22 entries.
            int czesc = 0, m = 0;
            for (int e = j; e < i; ++e) {
                // A part closes at 16 entries only if at least 7 are left for the next one. A run
                // of 40 gives 16, 16 and 8; a run of 38 gives 16 and 22, since after 32 entries
                // only 6 are left; a run of 20 stays one part, labelled (1).
                if (m > 15 && i - e >= 7) {
                    sekcja.Listy.append(etykieta(nazwa, ++czesc, m));
                    ++licznik;
                    m = 0;
                }
                b.BazaSlow[e].NumerListy = licznik;
                ++m;
            }
            sekcja.Listy.append(etykieta(nazwa, ++czesc, m));
            ++licznik;
        }
        j = i;
    }
}

namespace {

// The one place where the opener is kept. As a local static it is made at the first call, so it
// can be installed at any moment of the start.
std::function<void()> &otwieranieListy()
{
    static std::function<void()> otworz;
    return otworz;
}

}  // namespace

void UstawOtwieranieListy(std::function<void()> otworz)
{
    otwieranieListy() = std::move(otworz);
}

// Does nothing until an opener has been installed.
void OtworzEkranListy()
{
    if (otwieranieListy())
        otwieranieListy()();
}

// --- TQuestionForm ---------------------------------------------------------------------------

TQuestionForm::TQuestionForm(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    using namespace uklad_glowny;
    setWindowTitle(QStringLiteral("Exit"));
    setFixedSize(pytanie);
    setModal(true);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    setPalette(tlo);
    // The picture is made first because Qt stacks later children above earlier ones; made last, it
    // would cover the text and the buttons.
    Image1 = new platform::Picture(this);
    Image1->setGeometry(rect());
    Label1 = new QLabel(this);
    Label1->setGeometry(pytanieTekst);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    B_OK = PrzyciskTrenera(this, pytanieTak, QString());
    B_Zamknij = PrzyciskTrenera(this, pytanieNie, QStringLiteral("Koniec"));
    // Wynik tells the answer apart from the ways of leaving the dialog: Escape also rejects it but
    // sets no value, so zapytajOKoniec finds the 0 it put there and takes it as no.
    connect(B_OK, &TTransparentButton::OnClick, this, [this] {
        Wynik = 1;
        accept();
    });
    connect(B_Zamknij, &TTransparentButton::OnClick, this, [this] {
        Wynik = -1;
        reject();
    });
}

void TQuestionForm::showEvent(QShowEvent *event)
{
    UstawIkoneTrenera(*B_OK, ikonaTak);
    UstawIkoneTrenera(*B_Zamknij, ikonaNie);
    // The background is loaded at the first showing and kept; a failed load leaves the picture
    // null and is tried again next time.
    if (Image1->picture().isNull())
        Image1->setPicture(platform::loadBitmap(SciezkaTrenera(pliki_glowne::pytanie)));
    platform::centreOnScreen(*this);
    QDialog::showEvent(event);
}

// --- TMain_Form ------------------------------------------------------------------------------

TMain_Form::TMain_Form(QWidget *parent) : QWidget(parent)
{
    using namespace uklad_glowny;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("ORL & UMB Vocabulary Trainer"));
    setFixedSize(800, 600);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(rect());

    // Sections count from 1 and the arrays from 0, hence s and i side by side. The handlers take s
    // by value, because the loop variable is gone by the time they run.
    for (int s = 1; s <= 4; ++s) {
        const size_t i = size_t(s - 1);
        const QRect &miejsce = kolumny[i];
        pb[i] = new platform::PaintBox(this);
        pb[i]->setObjectName(QStringLiteral("pb%1").arg(s));
        pb[i]->setGeometry(miejsce);
        pb[i]->setCursor(Qt::PointingHandCursor);
        pb[i]->hide();
        connect(pb[i], &platform::PaintBox::OnPaint, this,
                [this, s](QPainter &painter) { pbPaint(s, painter); });
        connect(pb[i], &platform::PaintBox::OnMouseDown, this,
                [this, s](Qt::MouseButton przycisk, int, int y) {
                    if (przycisk == Qt::LeftButton)
                        pbClick(s, y);
                });
        connect(pb[i], &platform::PaintBox::OnDblClick, this, [this, s] { pbDblClick(s); });
        pb[i]->setAccessibleName(NazwySekcjiTrenera()[s - 1]);
        // Sends the column's keys to eventFilter, which casts the watched object to QWidget;
        // install the filter on widgets only.
        pb[i]->installEventFilter(this);
        for (TFCSImage1 **strzalka : {&pb_up[i], &pb_dn[i]}) {
            *strzalka = new TFCSImage1(this);
            (*strzalka)->setAutoSize(true);
            (*strzalka)->setTransparent(true);
            (*strzalka)->setCursor(Qt::PointingHandCursor);
            (*strzalka)->setInitRepeatpause(250);
            (*strzalka)->setRepeatpause(60);
            (*strzalka)->hide();
        }
        pb_up[i]->setObjectName(QStringLiteral("pb%1_up").arg(s));
        pb_dn[i]->setObjectName(QStringLiteral("pb%1_dn").arg(s));
        // QRect::right() and bottom() name the last pixel inside, hence the + 1. For section 1 the
        // column is 285 wide from x 70 and 147 high from y 160, so the arrows stand at x 363, at y
        // 160 and y 287.
        pb_up[i]->move(miejsce.right() + 1 + odstepStrzalek, miejsce.top());
        pb_dn[i]->move(miejsce.right() + 1 + odstepStrzalek,
                       miejsce.bottom() + 1 - wysokoscStrzalki);
        pb_up[i]->setAccessibleName(NazwySekcjiTrenera()[s - 1] + QStringLiteral(": w górę"));
        pb_dn[i]->setAccessibleName(NazwySekcjiTrenera()[s - 1] + QStringLiteral(": w dół"));
        connect(pb_up[i], &TFCSImage1::OnClick, this, [this, s] { upClick(s); });
        connect(pb_dn[i], &TFCSImage1::OnClick, this, [this, s] { dnClick(s); });
    }

    L_stat = new QLabel(this);
    L_stat->setGeometry(podsumowanie);
    L_stat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont pogrubiona = platform::fontPt(QStringLiteral("Verdana"), 9);
    pogrubiona.setBold(true);
    L_stat->setFont(pogrubiona);

    B_Zamknij = PrzyciskTrenera(this, zamknij, QStringLiteral("Koniec"));
    connect(B_Zamknij, &TTransparentButton::OnClick, this, &TMain_Form::B_ZamknijClick);

    pb_powtorki = new platform::PaintBox(this);
    pb_powtorki->setObjectName(QStringLiteral("pb_powtorki"));
    pb_powtorki->setGeometry(powtorki);
    pb_powtorki->hide();
    connect(pb_powtorki, &platform::PaintBox::OnPaint, this, &TMain_Form::pb_powtorkiPaint);
    connect(pb_powtorki, &platform::PaintBox::OnMouseDown, this,
            [this](Qt::MouseButton przycisk, int, int) {
                if (przycisk == Qt::LeftButton)
                    pb_powtorkiClick();
            });
    connect(pb_powtorki, &platform::PaintBox::OnDblClick, this,
            [this] { pb_powtorkiDblClick(); });
    pb_powtorki->installEventFilter(this);

    btn_postepy = new platform::Label(this);
    btn_postepy->setGeometry(uklad_glowny::postepy);
    btn_postepy->setCursor(Qt::PointingHandCursor);
    btn_postepy->setAccessibleName(QStringLiteral("Moje postępy"));
    connect(btn_postepy, &platform::Label::OnClick, this, &TMain_Form::btn_postepyClick);
}

void TMain_Form::btn_postepyClick()
{
    // The data are gathered anew at each click, so results gained since the last look are
    // included.
    EkranyTrenera().PostepyForm->Pokaz(DanePostepowTrenera(Sekcje));
}

QString TMain_Form::KodSekcji(int s)
{
    // The order must follow the section numbers: sections 1 and 2 are ORL, 3 and 4 UMB, words
    // before sentences. There is no range check; s must be 1 to 4.
    static const char *const kody[] = {"orl_v", "orl_s", "umb_v", "umb_s"};
    return QString::fromLatin1(kody[s - 1]);
}

// Each showing rebuilds the lists and the index from the base, while the scroll position and the
// chosen row of a column stay as they were. The background is loaded each time because closeEvent
// clears it.
void TMain_Form::showEvent(QShowEvent *event)
{
    UstawIkoneTrenera(*B_Zamknij, ikonaZamknij);
    img_tlo->setPicture(platform::loadBitmap(SciezkaTrenera(pliki_glowne::tlo)));
    for (size_t i = 0; i < 4; ++i) {
        if (pb_up[i]->picture().isNull()) {
            pb_up[i]->setPicture(platform::loadBitmap(SciezkaTrenera(pliki_glowne::strzalkaGora)));
            pb_dn[i]->setPicture(platform::loadBitmap(SciezkaTrenera(pliki_glowne::strzalkaDol)));
        }
    }
    const BazaTrenera &b = Baza();
    // The first file's entries, from 1 to LiczbaHaselPierwszegoPliku, go to the word sections 1
    // and 3; the rest go to the sentence sections 2 and 4.
    ZbudujListy(1, b.LiczbaHaselPierwszegoPliku, 1, 3, Sekcje);
    ZbudujListy(b.LiczbaHaselPierwszegoPliku + 1, b.LiczbaHasel(), 2, 4, Sekcje);
    m_indeks.clear();
    m_indeks.reserve(b.LiczbaHasel());
    for (int n = b.LiczbaHasel(); n >= 1; --n)
        m_indeks.insert(b.BazaSlow[n].Id, n);  // the first entry of a number wins
    pb_powtorki->show();
    // Must follow the filling of m_indeks: the count takes in only entries found there, and with
    // an empty index it would be 0.
    OdswiezPowtorki();
    for (size_t i = 0; i < 4; ++i) {
        Sekcje[i].Przelicz = true;
        pb[i]->show();
        pb[i]->update();
    }
    L_stat->clear();
    platform::centreOnScreen(*this);
    QWidget::showEvent(event);
    // The screen takes the keys at once: without a window manager nothing else gives it the
    // focus the login had.
    activateWindow();
}

// Besides drawing, this settles the scroll range when Przelicz is set, so GoraMax is right only
// after the column has been painted with its new lists.
void TMain_Form::pbPaint(int s, QPainter &painter)
{
    SekcjaList &sekcja = Sekcje[size_t(s - 1)];
    painter.setFont(platform::fontPt(QStringLiteral("Verdana"), 10));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics miary(painter.font());
    const int szerokosc = pb[size_t(s - 1)]->width() - 1;
    const int wysokosc = pb[size_t(s - 1)]->height();
    platform::PaintBox &kolumna = *pb[size_t(s - 1)];
    std::vector<platform::Dostepny::Element> elementy;
    int wiersze = 0;
    // The loop runs past the visible rows on purpose: wiersze counts the rows left from Gora to
    // the end, and the down arrow is decided by it below. A column of 147 pixels holds 9 rows of
    // 16, since a tenth would end at 160.
    for (int i = sekcja.Gora; i < sekcja.Listy.size(); ++i, ++wiersze) {
        // Only whole rows: a row cut by the column's bottom is left for the scroll.
        const int gora = uklad_glowny::wiersz * wiersze;
        if (gora + uklad_glowny::wiersz <= wysokosc) {
            // drawText takes the baseline, so the font's ascent is added to the row's top.
            painter.drawText(1, gora + miary.ascent(),
                             DopasujEtykiete(sekcja.Listy[i], miary, szerokosc));
            const QRect miejsce(0, gora, kolumna.width(), uklad_glowny::wiersz);
            // The accessible element gets the full label, even where the drawn one is shortened.
            elementy.push_back({miejsce, sekcja.Listy[i], QAccessible::ListItem});
            // The row the keys point at, while the keyboard is on the column.
            if (i + 1 == sekcja.Wybrany && kolumna.hasFocus())
                platform::RysujZnakFokusu(painter, miejsce);
        }
    }
    kolumna.UstawElementy(std::move(elementy));
    if (sekcja.Przelicz) {
        TFCSImage1 *dn = pb_dn[size_t(s - 1)];
        // With 12 lists and Gora 0 the rows need 192 pixels, more than 147, so GoraMax becomes 12
        // - 9 = 3 and the arrow shows. At Gora 3 the 9 rows left need 144: the arrow goes and
        // GoraMax keeps its 3.
        if (uklad_glowny::wiersz * wiersze > pb[size_t(s - 1)]->height()) {
            sekcja.GoraMax = int(sekcja.Listy.size()) - widoczneWiersze;
            dn->show();
        } else {
            dn->hide();
        }
        sekcja.Przelicz = false;
    }
}

// Moving up by a row hides one below, so the down arrow is shown at once; the repaint asked for by
// Przelicz then checks it against the rows left.
void TMain_Form::upClick(int s)
{
    SekcjaList &sekcja = Sekcje[size_t(s - 1)];
    if (sekcja.Gora > 0)
        --sekcja.Gora;
    pb_up[size_t(s - 1)]->setVisible(sekcja.Gora > 0);
    pb_dn[size_t(s - 1)]->show();
    sekcja.Przelicz = true;
    pb[size_t(s - 1)]->update();
}

void TMain_Form::dnClick(int s)
{
    SekcjaList &sekcja = Sekcje[size_t(s - 1)];
    if (sekcja.Gora < sekcja.GoraMax)
        ++sekcja.Gora;
    pb_dn[size_t(s - 1)]->setVisible(sekcja.Gora < sekcja.GoraMax);
    pb_up[size_t(s - 1)]->show();
    sekcja.Przelicz = true;
    pb[size_t(s - 1)]->update();
}

// Turns a height in the column into a row: y 35 with Gora 3 gives 2 + 3 + 1 = 6, in section 2 the
// key "206". The row is not held to the number of lists.
void TMain_Form::pbClick(int s, int y)
{
    SekcjaList &sekcja = Sekcje[size_t(s - 1)];
    sekcja.Wybrany = y / uklad_glowny::wiersz + sekcja.Gora + 1;
    Wybrana().KodDzialu = KodSekcji(s);
    Wybrana().KluczListy = QString::number(100 * s + sekcja.Wybrany);
    L_stat->setText(OpisWyniku(Wybrana().KluczListy));
}

// Takes the row from Wybrany, so a click or WskazListe must have set it. A row below the last
// label has a number that no entry carries; the set then stays empty and no screen opens.
void TMain_Form::pbDblClick(int s)
{
    const int numer = 100 * s + Sekcje[size_t(s - 1)].Wybrany;
    Wybrana().KodDzialu = KodSekcji(s);
    Wybrana().KluczListy = QString::number(numer);
    BazaTrenera &b = Baza();
    b.ZestawCwiczenia.clear();
    // The scan covers the whole base, and stops early when the set refuses another entry.
    for (const _Haslo &h : b.BazaSlow)
        if (h.NumerListy == numer && !b.ZestawCwiczenia.append({h.Id, 0}))
            break;
    for (_PozycjaZestawu &p : b.ZestawCwiczenia)
        p.Pozycja = PozycjaWBazie(p.Id);
    if (!b.ZestawCwiczenia.isEmpty())
        OtworzEkranListy();
    // The drills on it moved the reviews of its entries.
    OdswiezPowtorki();
}

void TMain_Form::OdswiezPowtorki()
{
    // Reviews of entries missing from the loaded base are left out, so the number agrees with what
    // can be opened.
    LiczbaPowtorek = LiczbaDoPowtorki(Powtorki().Stany(), TerazPowtorek().date(),
                                      [this](int id) { return wBazie(id); });
    pb_powtorki->setCursor(LiczbaPowtorek > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    pb_powtorki->setAccessibleName(QStringLiteral("Powtórki na dziś: ") +
                                   QString::number(LiczbaPowtorek));
    pb_powtorki->update();
}

std::vector<int> TMain_Form::ListaPowtorek() const
{
    return DoPowtorki(Powtorki().Stany(), TerazPowtorek().date(),
                      [this](int id) { return wBazie(id); }, MaksPowtorekNaRaz);
}

void TMain_Form::pb_powtorkiPaint(QPainter &painter)
{
    QFont f = platform::fontPt(QStringLiteral("Verdana"), 10);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(LiczbaPowtorek > 0 ? QColor(24, 48, 80) : QColor(120, 128, 140));
    painter.drawText(pb_powtorki->rect().adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Powtórki na dziś: ") + QString::number(LiczbaPowtorek));
}

// The sentences are the difference between LiczbaPowtorek and the words counted now: 7 due with 5
// below ZdaniaOd gives 5 words and 2 sentences. Both must describe the same state, so call
// OdswiezPowtorki first after a change.
void TMain_Form::pb_powtorkiClick()
{
    const int slowa = LiczbaDoPowtorki(Powtorki().Stany(), TerazPowtorek().date(),
                                       [this](int id) { return id < ZdaniaOd && wBazie(id); });
    L_stat->setText(LiczbaPowtorek == 0
                        ? QStringLiteral("Na dziś nie ma powtórek.")
                        : QStringLiteral("Do powtórki dziś: słowa %1, zdania %2")
                              .arg(slowa)
                              .arg(LiczbaPowtorek - slowa));
}

void TMain_Form::pb_powtorkiDblClick()
{
    // Not a list of the main screen: its run records no result of a list.
    Wybrana().KodDzialu = QString::fromUtf16(KodPowtorek);
    Wybrana().KluczListy.clear();
    BazaTrenera &b = Baza();
    b.ZestawCwiczenia.clear();
    // ListaPowtorek passes only entries known to m_indeks, so the lookup does not fall back to 0.
    // It hands over at most MaksPowtorekNaRaz entries; the others due wait for another opening.
    for (const int id : ListaPowtorek())
        b.ZestawCwiczenia.append({id, m_indeks.value(id)});
    if (!b.ZestawCwiczenia.isEmpty())
        OtworzEkranListy();
    // The count is renewed before the summary, which reads it.
    OdswiezPowtorki();
    pb_powtorkiClick();
}

bool TMain_Form::eventFilter(QObject *obiekt, QEvent *event)
{
    // From the keyboard the arrows point at a list of the column as a click does, and Enter or
    // Space opens it as a double click does; on the reviews' entry Enter or Space opens them.
    if (event->type() != QEvent::KeyPress || !static_cast<QWidget *>(obiekt)->hasFocus())
        return QWidget::eventFilter(obiekt, event);
    const auto *klawisz = static_cast<QKeyEvent *>(event);
    // Keypad arrows and Enter carry KeypadModifier and still count as plain keys; with Shift, Ctrl
    // or Alt the key is left to the widget.
    if ((klawisz->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::eventFilter(obiekt, event);
    const int k = klawisz->key();
    const bool otworz = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (obiekt == pb_powtorki) {
        if (!otworz)
            return false;
        // A held key is swallowed but opens nothing more, so one press opens the reviews once.
        if (!klawisz->isAutoRepeat())
            pb_powtorkiDblClick();
        return true;
    }
    for (int s = 1; s <= 4; ++s) {
        if (obiekt != pb[size_t(s - 1)])
            continue;
        SekcjaList &sekcja = Sekcje[size_t(s - 1)];
        // WskazListe clamps to the range from 1 to the number of lists, and std::clamp is
        // undefined when the upper bound is the smaller one; an empty column must stop here.
        if (sekcja.Listy.isEmpty())
            return false;
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            WskazListe(s, sekcja.Wybrany + (k == Qt::Key_Up ? -1 : 1));
            return true;
        }
        if (!otworz)
            return false;
        // Enter before any row was chosen opens the first list, since 0 is no row.
        if (sekcja.Wybrany < 1)
            WskazListe(s, 1);
        if (!klawisz->isAutoRepeat())
            pbDblClick(s);
        return true;
    }
    return QWidget::eventFilter(obiekt, event);
}

// Scrolls by the arrow handlers, so that the arrows stay in step, then passes pbClick a height
// that gives the same row back: row 6 with Gora 3 becomes y 32, and 32 / 16 + 3 + 1 is 6.
void TMain_Form::WskazListe(int s, int wiersz)
{
    SekcjaList &sekcja = Sekcje[size_t(s - 1)];
    wiersz = std::clamp(wiersz, 1, int(sekcja.Listy.size()));
    while (wiersz - 1 < sekcja.Gora)
        upClick(s);
    const int widac = pb[size_t(s - 1)]->height() / uklad_glowny::wiersz;
    // The bound by GoraMax is what ends the loop: at that value dnClick no longer moves Gora.
    while (wiersz - 1 >= sekcja.Gora + widac && sekcja.Gora < sekcja.GoraMax)
        dnClick(s);
    pbClick(s, (wiersz - 1 - sekcja.Gora) * uklad_glowny::wiersz);
    pb[size_t(s - 1)]->update();
}

void TMain_Form::B_ZamknijClick()
{
    close();
}

// Refuses while the question is open or the end is already under way. m_konczy is set before
// close(), because closeEvent reads it to skip the question; results that cannot be written leave
// it unset and the screen open.
bool TMain_Form::ZakonczBezPytania()
{
    if (m_konczy || m_pyta)
        return false;
    if (!ZapiszWynikiDoPliku(platform::resolvePath(Uzytkownicy().KatalogUzytkownika, u"stat.txt")))
        return false;
    m_konczy = true;
    return close();
}

bool TMain_Form::zapytajOKoniec()
{
    TQuestionForm &pytanie = *EkranyTrenera().QuestionForm;
    pytanie.Label1->clear();
    // The dialog is used again for later questions, so the last answer must be wiped first.
    pytanie.Wynik = 0;
    pytanie.exec();
    if (pytanie.Wynik != 1)
        return false;
    // Results that cannot be written keep the program open: the learner may free the disk or
    // mend the folder and leave again.
    // Answers whose save failed wait for this one as the results do.
    return ZapiszWynikiDoPliku(
               platform::resolvePath(Uzytkownicy().KatalogUzytkownika, u"stat.txt")) &&
           Powtorki().Zapisz();
}

void TMain_Form::closeEvent(QCloseEvent *event)
{
    // Every close, by the close button or by the window system, asks once; a close that comes
    // while the question is open is refused.
    if (!m_konczy) {
        // Refused in advance, so that the returns below keep the window open; exec() runs its own
        // event loop, and m_pyta catches a second close arriving from it.
        event->ignore();
        if (m_pyta)
            return;
        m_pyta = true;
        const bool koniec = zapytajOKoniec();
        m_pyta = false;
        if (!koniec)
            return;
        m_konczy = true;
        event->accept();
    }
    img_tlo->clear();
    QWidget::closeEvent(event);
    platform::requestTermination();
}
