/*
 * Runs the sentence-building screen in two variants: typing a heard sentence, or dragging shuffled
 * words between a row and a bin. Each sentence is set up, played, answered and checked; the next
 * button then picks an unsolved one, so wrong answers come round again. Mouse and keyboard share
 * one path for a drag: a press marks the word, moves show the target, and a release changes the
 * lists and clears the drag. Painting, hit tests and keyboard fields all compute tiles from the
 * same two word lists, so the fields must be rebuilt whenever those lists or the checked state
 * change.
 */
#include "course/exercises/typing/zdania/zdaniaform.h"
#include "course/exercises/typing/zdania/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/stan_uruchamiania.h"
#include "course/core/tresc.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/widgets/wspolne.h"

#include "course/exercises/frame/klawisze_przeciagania.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/mlabel.h"
#include "common/widgets/transparentbutton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int ikonaSprawdz = 10;
const QString infoDyktanda = QStringLiteral("Wpisz usłyszane zdanie.");
const QString infoKolejnosci = QStringLiteral("Z podanych wyrazów ułóż zdanie.");

QFont arialPx(int piksele, bool gruba = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(piksele);
    f.setBold(gruba);
    return f;
}

// Hit tests measure the row with this font, so its size must equal the 14 points passed when the
// row is painted; otherwise clicks would miss the drawn words.
QFont czcionkaWiersza()
{
    return platform::fontPt(QStringLiteral("Arial"), 14);
}

// Must likewise match the 12 points used to paint the bin.
QFont czcionkaKosza()
{
    return platform::fontPt(QStringLiteral("Arial"), 12);
}

}  // namespace

const WartosciRamki &TZdaniaForm::Ramka()
{
    return OpisSilnika_zdania().ramka();
}

TZdaniaForm::TZdaniaForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    using namespace uklad_zdan_budowanych;
    lbl_info = new platform::Label(this);
    lbl_info->setObjectName(QStringLiteral("lbl_info"));
    lbl_info->setGeometry(info);
    lbl_info->setFont(arialPx(17, true));

    Memo2 = new QLineEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(wpis);
    Memo2->setFont(arialPx(19));
    // Lets the form see Enter and the Ctrl combinations before the edit field handles them.
    Memo2->installEventFilter(this);
    Memo2->setAccessibleName(QStringLiteral("Wpisz zdanie"));
    Memo2->hide();

    for (platform::PaintBox **plotno : {&pb_tresc, &pb_kosz}) {
        *plotno = new platform::PaintBox(this);
        (*plotno)->setMouseTracking(true);
        (*plotno)->hide();
        // The handlers capture this copy of the pointer, as the loop variable is gone by the time
        // they run.
        platform::PaintBox *p = *plotno;
        connect(p, &platform::PaintBox::OnMouseMove, this,
                [this, p](Qt::MouseButtons przyciski, int x, int y) {
                    // During a drag the canvas that was pressed keeps receiving the moves, even
                    // outside its area, so the point is converted to form coordinates before a
                    // target is sought.
                    if (PrzeciaganyZWiersza || PrzeciaganyZKosza) {
                        Przeciaganie(p->mapTo(this, QPoint(x, y)));
                        return;
                    }
                    if (!(przyciski & Qt::LeftButton))
                        RuchNadPlotnem(p, QPoint(x, y));
                });
        connect(p, &platform::PaintBox::OnMouseDown, this,
                [this, p](Qt::MouseButton b, int x, int y) { Nacisniecie(p, b, QPoint(x, y)); });
        connect(p, &platform::PaintBox::OnMouseUp, this, [this, p](Qt::MouseButton, int x, int y) {
            if (PrzeciaganyZWiersza || PrzeciaganyZKosza)
                Upuszczenie(p->mapTo(this, QPoint(x, y)));
        });
    }
    Klawisze = new TKlawiszePrzeciagania(this);
    pb_tresc->setObjectName(QStringLiteral("pb_tresc"));
    pb_tresc->setGeometry(wiersz);
    pb_kosz->setObjectName(QStringLiteral("pb_kosz"));
    pb_kosz->setGeometry(kosz);
    connect(pb_tresc, &platform::PaintBox::OnPaint, this, [this](QPainter &p) {
        RysujKafelki(p, Wiersz, 14, PrzeciaganyZWiersza, pb_tresc->width());
    });
    connect(pb_kosz, &platform::PaintBox::OnPaint, this, [this](QPainter &p) {
        // The bin is a tray of its own under the row.
        p.setPen(QColor(200, 190, 160));
        p.setBrush(QColor(250, 246, 232));
        // A one-pixel outline is drawn one pixel past the rectangle's width and height, so the
        // size is reduced to keep the right and bottom edges visible.
        p.drawRect(pb_kosz->rect().adjusted(0, 0, -1, -1));
        RysujKafelki(p, Kosz, 12, PrzeciaganyZKosza, pb_kosz->width());
    });

    // Where the learner parks the words that do not belong.
    lbl_kosz = new platform::Label(this);
    lbl_kosz->setObjectName(QStringLiteral("lbl_kosz"));
    lbl_kosz->setText(QStringLiteral("Kosz - odłóż tu wyrazy, których nie chcesz użyć:"));
    lbl_kosz->setFont(arialPx(13, true));
    lbl_kosz->setGeometry(kosz.left(), kosz.top() - 22, kosz.width(), 20);
    lbl_kosz->hide();

    Shape2 = new QWidget(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    // The highlight frame lies over the word, so it must let the mouse through or the word could
    // not be pressed.
    Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape2->setStyleSheet(QStringLiteral("border: 1px solid rgb(102,153,204);"));
    Shape2->setAttribute(Qt::WA_StyledBackground);
    Shape2->hide();

    shape1 = new platform::Picture(this);
    shape1->setObjectName(QStringLiteral("shape1"));
    shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        QImage znacznik(9, 22, QImage::Format_ARGB32_Premultiplied);
        znacznik.fill(Qt::transparent);
        QPainter p(&znacznik);
        // The red bar fills columns 3 to 5 of the 9-pixel picture. Placed 9 pixels left of a tile,
        // it appears 6 to 4 pixels before the word.
        p.fillRect(3, 0, 3, 22, QColor(220, 60, 40));
        p.end();
        shape1->setPicture(znacznik);
    }
    shape1->setAutoSize(true);
    shape1->hide();

    MLabel1 = new TMLabel(this);
    MLabel1->setObjectName(QStringLiteral("MLabel1"));
    MLabel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    MLabel1->setFont(czcionkaWiersza());
    MLabel1->setStyleSheet(QStringLiteral("background: white; color: black; padding: 0 2px;"));
    MLabel1->hide();

    lbl_odp = new platform::Label(this);
    lbl_odp->setObjectName(QStringLiteral("lbl_odp"));
    lbl_odp->setGeometry(odpowiedz);
    lbl_odp->setFont(arialPx(19));
    lbl_odp->hide();
    lbl_odp_pl = new platform::Label(this);
    lbl_odp_pl->setObjectName(QStringLiteral("lbl_odp_pl"));
    lbl_odp_pl->setGeometry(tlumaczenie);
    lbl_odp_pl->setFont(arialPx(19));
    lbl_odp_pl->setStyleSheet(QStringLiteral("color: rgb(60,60,60);"));
    lbl_odp_pl->hide();

    btn_sprawdz = PrzyciskMenu(this, uklad_ramki::sprawdz, QString());
    btn_sprawdz->setObjectName(QStringLiteral("btn_sprawdz"));
    UstawIkone(*btn_sprawdz, Otoczenie().Ikony(), ikonaSprawdz);
    connect(btn_sprawdz, &TTransparentButton::OnClick, this, &TZdaniaForm::btn_sprawdzClick);

    // The frame's sample button plays the sentence here.
    disconnect(btn_play, nullptr, this, nullptr);
    btn_play->setToolTip(QStringLiteral("Odtwórz nagranie"));
    connect(btn_play, &TTransparentButton::OnClick, this, &TZdaniaForm::btn_playClick);

    btn_next = new QPushButton(QStringLiteral("Następne zdanie ›"), this);
    btn_next->setObjectName(QStringLiteral("btn_next"));
    btn_next->setGeometry(nastepne);
    btn_next->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, so the form's own key handling goes on
    // working.
    btn_next->setFocusPolicy(Qt::NoFocus);
    btn_next->hide();
    connect(btn_next, &QPushButton::clicked, this, &TZdaniaForm::btn_nextClick);

    // "KONIEC" takes the place of the exit button.
    btn_exit->hide();
    lbl_exit = EtykietaKoniec(this, uklad_ramki::wyjscie.y() + 2);
    lbl_exit->setObjectName(QStringLiteral("btn_exit"));
    connect(lbl_exit, &platform::Label::OnClick, this, [this] { close(); });

    // Moves over the background arrive without a pressed button too, which clears the highlight
    // once the mouse leaves the words.
    img_tlo->setMouseTracking(true);
    connect(img_tlo, &platform::Picture::OnMouseMove, this, [this](Qt::MouseButtons, int x, int y) {
        if (PrzeciaganyZWiersza || PrzeciaganyZKosza)
            Przeciaganie(img_tlo->mapTo(this, QPoint(x, y)));
        else
            Podswietl(nullptr, 0);
    });
}

QString TZdaniaForm::Nagranie() const
{
    // Sentence numbers count from 1, and 0 means that the exercise has none, so the list is
    // indexed only after this test.
    if (Biezace < 1 || Biezace > Zdania.size())
        return {};
    return SciezkaProgramu(QString(u"Zdania_wav\\" + Zdania[Biezace - 1].nagranie + u".wav"));
}

void TZdaniaForm::WyczyscStan()
{
    Zdania.clear();
    Rozwiazane.clear();
    Biezace = Dobre = 0;
    SprawdzoneZdanie = false;
    Wiersz.clear();
    Kosz.clear();
    // Comes after the lists are cleared, so the keyboard fields are rebuilt from empty rows and
    // none is left for a former word.
    KoniecPrzeciagania();
}

void TZdaniaForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // Code 13 is the word-order variant; any other code is treated as dictation.
    Dyktando = KodTypu(rekord.Id) != 13;
    // The button beside the check plays the sentence's recording.
    TrybProbki = 2;
    Zdania = ZbudujZdania(IdElementow, Tresc().Zdania.lista());
    // Runs parallel to the sentence list: sentence n has its flag at index n - 1.
    Rozwiazane = QList<bool>(Zdania.size(), false);
    Biezace = Zdania.isEmpty() ? 0 : 1;
    btn_sprawdz->show();
    btn_next->hide();
    Ustaw();
    Odtworz();
}

void TZdaniaForm::PoUruchomieniu()
{
    // Setting up a sentence gives the field focus only when the form is already visible, so a
    // sentence prepared earlier gets it here.
    if (Memo2->isVisible())
        Memo2->setFocus();
}

// Prepares the current sentence from scratch, also when it is asked again after a wrong answer:
// the typed text is emptied, or the words are shuffled anew and the bin cleared. With no sentence
// it works on an empty text.
void TZdaniaForm::Ustaw()
{
    SprawdzoneZdanie = false;
    OstatniaOdpowiedz.clear();
    lbl_odp->hide();
    lbl_odp_pl->hide();
    lbl_info->setStyleSheet(QStringLiteral("color: black;"));
    KoniecPrzeciagania();
    btn_sprawdz->show();
    const QString zdanie = Biezace > 0 ? Zdania[Biezace - 1].zdanie : QString();
    if (Dyktando) {
        lbl_info->setText(infoDyktanda);
        pb_tresc->hide();
        pb_kosz->hide();
        lbl_kosz->hide();
        Memo2->clear();
        // Leaves room for mistakes without unlimited typing: a sentence of 20 characters accepts
        // up to 45.
        Memo2->setMaxLength(int(zdanie.size()) + 25);
        Memo2->show();
        if (isVisible())
            Memo2->setFocus();
        return;
    }
    lbl_info->setText(infoKolejnosci);
    Memo2->hide();
    Kosz.clear();
    Wiersz = PotasowaneWyrazy(zdanie);
    pb_tresc->show();
    pb_kosz->show();
    lbl_kosz->show();
    pb_tresc->update();
    pb_kosz->update();
    // The fields made when the drag was ended above belong to the former words, so they are built
    // again from the new row.
    ustawPola();
    // With the edit field hidden, the form itself must hold the focus to receive Enter and Ctrl+W.
    setFocus();
}

void TZdaniaForm::Odtworz()
{
    if (Biezace > 0)
        Otoczenie().GrajPlik(Nagranie());
}

void TZdaniaForm::btn_playClick()
{
    Odtworz();
}

void TZdaniaForm::RysujKafelki(QPainter &painter, const QStringList &wyrazy, int punkty, int szary,
                               int szerokosc)
{
    const QFont czcionka = platform::fontPt(QStringLiteral("Arial"), punkty);
    const QFontMetrics m(czcionka);
    painter.setFont(czcionka);
    painter.setBrush(Qt::NoBrush);
    const QList<QRect> kafelki = UlozKafelki(wyrazy, m, szerokosc);
    for (int i = 0; i < wyrazy.size(); ++i) {
        // The word being dragged stays in its place in grey until the drop. As tiles count from 1,
        // a value of 0 greys nothing.
        painter.setPen(i + 1 == szary ? QColor(Qt::gray) : QColor(Qt::black));
        // Text is drawn from its baseline, so the font's ascent is added to the tile's top.
        painter.drawText(kafelki[i].topLeft() + QPoint(0, m.ascent()), wyrazy[i]);
    }
}

QList<QRect> TZdaniaForm::KafelkiWiersza() const
{
    return UlozKafelki(Wiersz, QFontMetrics(czcionkaWiersza()), pb_tresc->width());
}

QList<QRect> TZdaniaForm::KafelkiKosza() const
{
    return UlozKafelki(Kosz, QFontMetrics(czcionkaKosza()), pb_kosz->width());
}

// Remembers and frames tile k of the given canvas; 0 removes the frame and restores both cursors.
// The number must belong to the canvas's present word list, as it is used as an index without a
// further test.
void TZdaniaForm::Podswietl(QWidget *plotno, int k)
{
    m_podswietlone = k > 0 ? plotno : nullptr;
    m_podswietlony = k;
    if (k == 0) {
        Shape2->hide();
        pb_tresc->setCursor(Qt::ArrowCursor);
        pb_kosz->setCursor(Qt::ArrowCursor);
        return;
    }
    const QRect r = (plotno == pb_tresc ? KafelkiWiersza() : KafelkiKosza())[k - 1];
    // The frame is a child of the form, so the canvas position is added. In a canvas at x 20, a
    // tile at 40 that is 50 wide gets a frame from 57, 55 wide.
    Shape2->setGeometry(QRect(plotno->pos() + r.topLeft() - QPoint(3, 0),
                              QSize(r.width() + 5, r.height() + 2)));
    Shape2->show();
    Shape2->raise();
    plotno->setCursor(Qt::PointingHandCursor);
}

void TZdaniaForm::RuchNadPlotnem(QWidget *plotno, QPoint punkt)
{
    if (Dyktando || SprawdzoneZdanie)
        return;
    // Skips the first move over the row after a drop outside the bin, so that one move does not
    // highlight a word.
    if (plotno == pb_tresc && m_pominRuch) {
        m_pominRuch = false;
        return;
    }
    const int k = plotno == pb_tresc ? KafelekPod(KafelkiWiersza(), Wiersz, punkt)
                                     : KafelekPod(KafelkiKosza(), Kosz, punkt);
    Podswietl(plotno, k);
}

void TZdaniaForm::Nacisniecie(QWidget *plotno, Qt::MouseButton przycisk, QPoint punkt)
{
    if (Dyktando || SprawdzoneZdanie || przycisk == Qt::RightButton)
        return;
    // The press starts a drag of the word under it (the highlighted one).
    m_pominRuch = false;
    // The word is looked up again at the press rather than taken from the last move, which also
    // serves the keyboard, where no mouse move comes first.
    Podswietl(plotno, plotno == pb_tresc ? KafelekPod(KafelkiWiersza(), Wiersz, punkt)
                                         : KafelekPod(KafelkiKosza(), Kosz, punkt));
    if (m_podswietlony == 0)
        return;
    const bool zWiersza = plotno == pb_tresc;
    (zWiersza ? PrzeciaganyZWiersza : PrzeciaganyZKosza) = m_podswietlony;
    MLabel1->setText(zWiersza ? Wiersz[m_podswietlony - 1] : Kosz[m_podswietlony - 1]);
    MLabel1->adjustSize();
    // Clears the highlighted number, so it may happen only after that number has been stored as
    // the dragged word and used for the label.
    Podswietl(nullptr, 0);
    Przeciaganie(plotno->mapTo(this, punkt));
    MLabel1->show();
    MLabel1->raise();
    plotno->update();
}

void TZdaniaForm::Przeciaganie(QPoint wOknie)
{
    MLabel1->move(wOknie + QPoint(13, 10));
    // Only the row's tiles are looked up here, so the insertion marker is hidden while the word is
    // over the bin or the background. Blank tiles count too, which makes the filler a target.
    const int t = KafelekUpuszczenia(KafelkiWiersza(), wOknie - pb_tresc->pos());
    if (t == 0) {
        shape1->hide();
        return;
    }
    const QRect r = KafelkiWiersza()[t - 1];
    shape1->move(pb_tresc->pos() + r.topLeft() + QPoint(-9, -1));
    shape1->show();
    shape1->raise();
}

// Ends a drag at a point in form coordinates. A row word over the bin goes into it, and a word
// over a row tile is moved or taken back before it. A bin word dropped on the bin, or a word
// dropped elsewhere, changes nothing, but the drag is still ended.
void TZdaniaForm::Upuszczenie(QPoint wOknie)
{
    if (pb_kosz->geometry().contains(wOknie)) {
        // A full bin leaves the word in the row and tells the learner so.
        if (PrzeciaganyZWiersza && !DoKosza(Wiersz, Kosz, PrzeciaganyZWiersza))
            platform::Komunikat(QStringLiteral("Max. pojemnosc kosza, to 25 wyrazów."));
    } else {
        m_pominRuch = true;
        const int t = KafelekUpuszczenia(KafelkiWiersza(), wOknie - pb_tresc->pos());
        if (t > 0) {
            if (PrzeciaganyZWiersza)
                PrzeniesWyraz(Wiersz, PrzeciaganyZWiersza, t);
            else
                ZKosza(Wiersz, Kosz, PrzeciaganyZKosza, t);
        }
    }
    KoniecPrzeciagania();
}

QWidget *TZdaniaForm::KontrolkaWyjscia()
{
    return lbl_exit;
}

// Returns to the state without a drag, from a drop, a check or a new sentence alike, then repaints
// both canvases and rebuilds the fields, since the words may have moved.
void TZdaniaForm::KoniecPrzeciagania()
{
    PrzeciaganyZWiersza = PrzeciaganyZKosza = 0;
    shape1->hide();
    MLabel1->hide();
    Podswietl(nullptr, 0);
    pb_tresc->update();
    pb_kosz->update();
    ustawPola();
}

// Gives the words of the row and the bin fields for the keyboard. Once the sentence is checked,
// and in dictation, the lists stay empty, so both canvases are passed no fields.
void TZdaniaForm::ustawPola()
{
    const bool ukladanie = !Dyktando && !SprawdzoneZdanie;
    for (const bool zWiersza : {true, false}) {
        const QStringList &wyrazy = zWiersza ? Wiersz : Kosz;
        const QList<QRect> kafelki = zWiersza ? KafelkiWiersza() : KafelkiKosza();
        QList<QRect> obszary;
        QStringList nazwy;
        QList<int> numery;  // the tile under each field, from 1
        for (int k = 1; ukladanie && k <= wyrazy.size(); ++k) {
            // Blank tiles get no field, so field and tile numbers can differ. For "I", an empty
            // word, "am" and the filler, field 0 is tile 1 and field 1 is tile 3, which is why the
            // tile numbers are kept.
            if (wyrazy[k - 1].trimmed().isEmpty())
                continue;
            obszary << kafelki[k - 1];
            nazwy << wyrazy[k - 1];
            numery << k;
        }
        UstawPola(zWiersza ? PolaWiersza : PolaKosza, zWiersza ? pb_tresc : pb_kosz, obszary,
                  nazwy, QAccessible::ListItem,
                  [this, zWiersza, numery](int i) {
                      podnies(zWiersza, numery[i], (zWiersza ? PolaWiersza : PolaKosza)[size_t(i)]);
                  });
    }
}

// Lists where a lifted word may be put, in form coordinates as the drop expects. For word 2 of A B
// C and the filler these are before A, the end of the sentence, and the bin.
std::vector<MiejsceUpuszczenia> TZdaniaForm::miejsca(bool zWiersza, int k) const
{
    std::vector<MiejsceUpuszczenia> wynik;
    const QList<QRect> kafelki = KafelkiWiersza();
    for (int t = 1; t <= Wiersz.size() && t <= kafelki.size(); ++t) {
        // A word dropped on itself or on the word after it stays where it is.
        if (zWiersza && (t == k || t == k + 1))
            continue;
        const QString nazwa = Wiersz[t - 1].trimmed().isEmpty()
                                  ? QStringLiteral("Na koniec zdania")
                                  : QStringLiteral("Przed: %1").arg(Wiersz[t - 1]);
        wynik.push_back(
            {kafelki[t - 1].translated(pb_tresc->pos()), nazwa, QAccessible::ListItem});
    }
    // Only a row word is offered the bin; a bin word is already there.
    if (zWiersza)
        wynik.push_back({pb_kosz->geometry(), QStringLiteral("Do kosza"), QAccessible::List});
    return wynik;
}

void TZdaniaForm::podnies(bool zWiersza, int k, TPoleKlawiatury *zrodlo)
{
    // The press on the word and the release on the place, as the mouse makes them.
    Klawisze->Podnies(zrodlo, miejsca(zWiersza, k), [this, zWiersza, k](const MiejsceUpuszczenia &m) {
        QWidget *plotno = zWiersza ? pb_tresc : pb_kosz;
        // The tile is measured when the place is chosen, and its centre is in canvas coordinates,
        // as the press expects, while the release takes a point of the form.
        const QRect kafelek = (zWiersza ? KafelkiWiersza() : KafelkiKosza())[k - 1];
        Nacisniecie(plotno, Qt::LeftButton, kafelek.center());
        Upuszczenie(m.PunktUpuszczenia());
    });
}

void TZdaniaForm::btn_sprawdzClick()
{
    btn_sprawdz->hide();
    // Enter can call this again after the check, so a sentence already checked is not judged or
    // counted twice.
    if (SprawdzoneZdanie || Biezace < 1)
        return;
    const _ZdaniaWp &z = Zdania[Biezace - 1];
    const QString odpowiedz = Dyktando ? Memo2->text() : OdpowiedzZWiersza(Wiersz);
    const bool dobrze = PoprawneZdanie(odpowiedz, z.zdanie);
    lbl_info->setText(dobrze ? QStringLiteral("Bardzo dobrze!!!")
                             : QStringLiteral("Poprawna odpowiedź:"));
    lbl_info->setStyleSheet(dobrze ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
    lbl_odp->setText(dobrze && !Dyktando ? odpowiedz : z.zdanie.trimmed());
    lbl_odp_pl->setText(z.tlumaczenie);
    lbl_odp->show();
    lbl_odp_pl->show();
    Memo2->hide();
    pb_tresc->hide();
    KoniecPrzeciagania();
    if (!dobrze)
        OstatniaOdpowiedz = odpowiedz;
    // The count rises only when the flag turns true, so it stays equal to the number of solved
    // sentences, and solved ones are not asked again.
    if (dobrze && !Rozwiazane[Biezace - 1]) {
        Rozwiazane[Biezace - 1] = true;
        ++Dobre;
    } else if (!dobrze) {
        Rozwiazane[Biezace - 1] = false;
    }
    SprawdzoneZdanie = true;
    // Ending the drag above rebuilt the fields while the sentence still counted as unchecked; now
    // that it is checked, this call removes them.
    ustawPola();
    // The button stays hidden once all sentences are solved. With a single sentence answered
    // wrongly, 0 is less than 1, so it appears and leads back to the same sentence.
    btn_next->setVisible(Dobre < Zdania.size());
    setFocus();
}

void TZdaniaForm::btn_nextClick()
{
    btn_next->hide();
    const int k = NastepneNierozwiazane(Rozwiazane, Biezace);
    // No unsolved sentence is left, so the exercise closes instead of moving on.
    if (k == 0) {
        btn_sprawdz->hide();
        close();
        return;
    }
    Biezace = k;
    Ustaw();
    Odtworz();
}

bool TZdaniaForm::eventFilter(QObject *obiekt, QEvent *event)
{
    // In dictation the edit field holds the focus, so the keys the form handles below are caught
    // here first.
    if (obiekt == Memo2 && event->type() == QEvent::KeyPress) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        if (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) {
            btn_sprawdzClick();
            return true;  // the Enter character is never typed
        }
        if (klawisz->modifiers() & Qt::ControlModifier) {
            if (klawisz->key() == Qt::Key_W)
                Odtworz();
            return true;  // nothing is typed while Ctrl is held
        }
    }
    return TRamkaCwiczenia::eventFilter(obiekt, event);
}

void TZdaniaForm::keyPressEvent(QKeyEvent *event)
{
    // Serves the word-order variant and the time after a check, when the form rather than the edit
    // field has the focus.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_W) {
        Odtworz();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btn_sprawdzClick();
        return;
    }
    TRamkaCwiczenia::keyPressEvent(event);
}

EkranCwiczenia *UtworzEkranSilnika_zdania()
{
    return new TZdaniaForm;
}
