/*
 * Runs four exercises on one picture: listening to the words, dragging them to their places,
 * typing them, and clicking the place of a word heard. Word k, counted from 1, ties together
 * Slowa[k - 1], its label wyr_[k - 1] and its question mark img_[k - 1]. ZbudujCwiczenie reads the
 * exercise and Uloz lays it out for the variant; after that the mouse, keyboard and button
 * handlers mark words solved until Zakonczone is set. Playing all words is a chain: each
 * recording's end calls DalejWszystkie, which starts the next, and ZatrzymajWszystkie breaks the
 * chain.
 */
#include "course/exercises/vocabulary/prezentacje/prezentacjeform.h"
#include "course/exercises/vocabulary/prezentacje/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/stan_uruchamiania.h"
#include "course/core/tresc.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/markup/narzedzia.h"
#include "course/widgets/wspolne.h"

#include "course/exercises/frame/klawisze_przeciagania.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/etykieta_przeciagana.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Both the key of the registered continuation and the playback mode while the words play in a row;
// comparing the mode with it tells whether the row is still running.
const QString trybWyrazy = QStringLiteral("Wyrazy");
constexpr int ikonaGraj = 0, ikonaNastepne = 1, ikonaStart = 2;

// Labels at rest let the picture show through; a dragged one gets a filled, framed box. The %1
// takes the colour's name.
const QString stylPrzezroczysty = QStringLiteral("color: %1; background: transparent;");
const QString stylNieprzezroczysty = QStringLiteral(
    "color: %1; background: rgb(255,255,225); border: 1px solid rgb(102,153,204);");

QFont czcionkaSlow()
{
    QFont f = platform::fontPt(QStringLiteral("Arial"), 9);
    f.setBold(true);
    return f;
}

}  // namespace

const WartosciRamki &TPrezentacje_Form::Ramka()
{
    return OpisSilnika_prezentacje().ramka();
}

// Creates the labels and question marks for the full 20 words once and hidden; every exercise
// reuses them, so nothing here may depend on the exercise's data.
TPrezentacje_Form::TPrezentacje_Form(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    using namespace uklad_prezentacji;
    img_cwicz = new platform::Picture(this);
    img_cwicz->setObjectName(QStringLiteral("img_cwicz"));
    img_cwicz->setGeometry(obraz);
    img_cwicz->setStretch(true);
    // Without tracking, moves would arrive only with a button held, and a translation would stay
    // up after the mouse left its word: the labels' event filter shows it but does not handle
    // leaving.
    img_cwicz->setMouseTracking(true);
    connect(img_cwicz, &platform::Picture::OnMouseDown, this,
            [this](Qt::MouseButton, int x, int y) { img_cwiczMouseDown(x, y); });
    connect(img_cwicz, &platform::Picture::OnMouseMove, this, [this] { UkryjTlumaczenie(); });
    // The instruction and its hint lie on the picture's top band.
    lbl_polecenie->raise();
    if (Image1)
        Image1->raise();
    lbl_komentarz->setGeometry(komentarz);
    lbl_komentarz->raise();
    img_tlo->setMouseTracking(true);
    connect(img_tlo, &platform::Picture::OnMouseMove, this, [this] { UkryjTlumaczenie(); });
    connect(img_tlo, &platform::Picture::OnMouseDown, this, [this] { ZatrzymajWszystkie(); });

    img_Panel = new platform::Picture(this);
    img_Panel->setObjectName(QStringLiteral("img_Panel"));
    img_Panel->hide();

    Klawisze = new TKlawiszePrzeciagania(this);
    for (int i = 0; i < MaksSlowPrezentacji; ++i) {
        // The handlers capture k by value, so each control keeps its own word number after the
        // loop.
        const int k = i + 1;
        auto *pytajnik = new TMImage(this);
        pytajnik->setObjectName(QStringLiteral("img_%1").arg(k));
        pytajnik->setAutoSize(true);
        pytajnik->setTransparent(true);
        pytajnik->hide();
        connect(pytajnik, &TMImage::OnClick, this, [this, k] { img_Click(k); });
        img_[size_t(i)] = pytajnik;

        auto *slowo = new TEtykietaPrzeciagana(this);
        slowo->setObjectName(QStringLiteral("wyr_%1").arg(k));
        slowo->setFont(czcionkaSlow());
        slowo->setStyleSheet(stylPrzezroczysty.arg(QStringLiteral("black")));
        slowo->setPrzeciaganie(false);
        slowo->setMouseTracking(true);
        slowo->installEventFilter(this);
        slowo->hide();
        connect(slowo, &TEtykietaPrzeciagana::OnStartDrag, this, [this](TEtykietaPrzeciagana *l) {
            UkryjTlumaczenie();
            l->setStyleSheet(stylNieprzezroczysty.arg(QStringLiteral("black")));
            // The framed style changes the size the label needs, so it is fitted again before
            // being raised above the other words.
            l->adjustSize();
            l->raise();
        });
        connect(slowo, &TEtykietaPrzeciagana::OnEndDrag, this,
                [this, k](TEtykietaPrzeciagana *, QPoint punkt) { wyr_EndDrag(k, punkt); });
        // Passed as a function and not as a ready list: there are no words yet at this point, and
        // the free places shrink as words are put down.
        Klawisze->Dodaj(slowo, [this] { return miejsca(); });
        connect(slowo, &TEtykietaPrzeciagana::OnKlik, this, [this, k] { wyr_Click(k); });
        wyr_[size_t(i)] = slowo;
    }

    lbl_Tlumacz = new platform::Label(this);
    lbl_Tlumacz->setObjectName(QStringLiteral("lbl_Tlumacz"));
    QFont czerwona = platform::fontPt(QStringLiteral("Arial"), 10);
    czerwona.setBold(true);
    lbl_Tlumacz->setFont(czerwona);
    lbl_Tlumacz->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    lbl_Tlumacz->hide();

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(platform::fontPt(QStringLiteral("Arial"), 10));
    Edit1->resize(110, 22);
    Edit1->setMaxLength(40);
    Edit1->installEventFilter(this);
    Edit1->setAccessibleName(QStringLiteral("Wpisz wyraz"));
    Edit1->hide();

    // Each row holds the address of a button member, so one loop can create the button, connect
    // its handler and store it.
    struct Przycisk {
        TTransparentButton **przycisk;
        QPoint miejsce;
        int ikona;
        const char *nazwa;
        void (TPrezentacje_Form::*klik)();
    };
    const Przycisk przyciski[] = {
        {&btn_prez_All, wszystkie, ikonaGraj, "btn_prez_All", &TPrezentacje_Form::btn_prez_AllClick},
        {&Sluch_start, start, ikonaStart, "Sluch_start", &TPrezentacje_Form::Sluch_startClick},
        {&Sluch_powtorz, powtorz, ikonaGraj, "Sluch_powtorz",
         &TPrezentacje_Form::Sluch_powtorzClick},
        {&Sluch_Nast, nastepne, ikonaNastepne, "Sluch_Nast", &TPrezentacje_Form::Sluch_NastClick},
    };
    for (const Przycisk &p : przyciski) {
        TTransparentButton *b = PrzyciskMenu(this, p.miejsce, QString());
        b->setObjectName(QString::fromLatin1(p.nazwa));
        UstawIkone(*b, Otoczenie().Ikony(), p.ikona);
        b->hide();
        connect(b, &TTransparentButton::OnClick, this, p.klik);
        *p.przycisk = b;
    }

    // "KONIEC" takes the place of the exit button.
    btn_exit->hide();
    lbl_Exit = EtykietaKoniec(this, uklad_ramki::wyjscie.y() + 2);
    lbl_Exit->setObjectName(QStringLiteral("lbl_Exit"));
    connect(lbl_Exit, &platform::Label::OnClick, this, [this] { lbl_ExitClick(); });

    // The callback captures this screen, so the destructor has to take it back.
    Otoczenie().ZarejestrujKontynuacje(trybWyrazy, [this] { DalejWszystkie(); });
}

TPrezentacje_Form::~TPrezentacje_Form()
{
    // An empty function replaces the callback, so that a recording ending later does not call into
    // a destroyed screen.
    Otoczenie().ZarejestrujKontynuacje(trybWyrazy, {});
}

// Turns a point of the picture into one of the form, whose children the labels and marks are. With
// the picture at (5, 40), a label stored at (100, 50) goes to (105, 90).
QPoint TPrezentacje_Form::NaObrazie(QPoint p) const
{
    return img_cwicz->pos() + p;
}

// The caller must pass a k from 1 to the number of words; the range is not checked here.
QString TPrezentacje_Form::Nagranie(int k) const
{
    return SciezkaProgramu(QString(u"Bsslow\\" + SciezkaNagraniaSlowa(Slowa[k - 1].dzwiek)));
}

// Goes through all 20 controls and not only those of the current words, so nothing is left over
// when the next exercise is shorter.
void TPrezentacje_Form::WyczyscStan()
{
    ZatrzymajWszystkie();
    for (int i = 0; i < MaksSlowPrezentacji; ++i) {
        TEtykietaPrzeciagana *l = wyr_[size_t(i)];
        l->hide();
        l->setPrzeciaganie(false);
        l->setKlikalna(false);
        l->setStyleSheet(stylPrzezroczysty.arg(QStringLiteral("black")));
        img_[size_t(i)]->hide();
        img_[size_t(i)]->setCursor(Qt::ArrowCursor);
    }
    lbl_Tlumacz->hide();
    img_Panel->hide();
    Edit1->hide();
    for (TTransparentButton *b : {btn_prez_All, Sluch_start, Sluch_powtorz, Sluch_Nast})
        b->hide();
    Slowa.clear();
    Umieszczone = Rozwiazane = Zwiazane = 0;
    Kolejnosc.clear();
    PozycjaSluchania = 0;
    Zakonczone = false;
}

void TPrezentacje_Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // The question mark comes from the program folder, known once the configuration is read.
    if (img_[0]->picture().isNull()) {
        // Loaded on the first exercise and shared by all the marks; if the load fails, the picture
        // stays null and the next exercise tries again.
        const QImage znak = platform::loadBitmap(SciezkaProgramu(u"Gfx\\ikonki\\ZnakZap.bmp"));
        for (TMImage *pytajnik : img_)
            pytajnik->setPicture(znak);
    }
    // The type code is the variant's number. Codes outside the range go to the nearest end: 0
    // gives Prezentacja, 7 gives Sluchanie.
    Wariant = WariantPrezentacji(std::clamp(KodTypu(rekord.Id), 1, 4));
    // The values fill the struct in the order its members are declared, so reordering the members
    // would swap the switches.
    Przelaczniki = {PoleLiczba(2, rekord.Liczby) == 1, PoleLiczba(3, rekord.Liczby) == 1,
                    PoleLiczba(4, rekord.Liczby) == 1, PoleLiczba(5, rekord.Liczby) == 1};
    NazwaObrazka = PoleTekst(1, rekord.Teksty);
    const QList wiersze = Tresc().Prezentacje.lista();
    Slowa = SlowaPrezentacji(IdElementow, wiersze);
    // A picture that fails to load is cleared, so the previous exercise's picture does not stay
    // under the new words.
    if (!img_cwicz->loadFromFile(SciezkaProgramu(QString(u"gfx\\prezentacje\\" + NazwaObrazka))))
        img_cwicz->clear();
    Uloz();
}

// Resets every word to unsolved and lays out the current variant; Slowa, Wariant and Przelaczniki
// must be set beforehand. Zakonczone is left alone: WyczyscStan clears it, and so does
// Sluch_startClick before another round.
void TPrezentacje_Form::Uloz()
{
    using namespace uklad_prezentacji;
    Rozwiazane = 0;
    PozycjaSluchania = 0;
    const int n = int(Slowa.size());
    for (int k = 1; k <= n; ++k) {
        TEtykietaPrzeciagana *l = wyr_[size_t(k - 1)];
        TMImage *znak = img_[size_t(k - 1)];
        Slowa[k - 1].rozwiazane = false;
        l->setText(Slowa[k - 1].slowo);
        l->adjustSize();
        l->move(NaObrazie(Slowa[k - 1].etykieta));
        l->setStyleSheet(stylPrzezroczysty.arg(QStringLiteral("black")));
        l->setPrzeciaganie(false);
        // In the presentation a click on a word plays it; the keyboard presses it too.
        l->setKlikalna(Wariant == WariantPrezentacji::Prezentacja);
        l->hide();
        znak->move(NaObrazie(Slowa[k - 1].etykieta));
        znak->hide();
    }
    switch (Wariant) {
    case WariantPrezentacji::Prezentacja:
        // With the labels switched off the loop ends at once, and only the button for playing all
        // the words is shown.
        for (int k = 1; k <= n && Przelaczniki.etykiety; ++k) {
            wyr_[size_t(k - 1)]->setCursor(Qt::PointingHandCursor);
            wyr_[size_t(k - 1)]->show();
        }
        btn_prez_All->show();
        break;
    case WariantPrezentacji::Ukladanie: {
        // This reorders Slowa itself, so word k is now a different word. The texts and mark
        // positions set in the first loop are out of date and are set again below.
        PotasujSlowa(Slowa);
        Szeroki = false;
        for (int k = 1; k <= n; ++k) {
            TEtykietaPrzeciagana *l = wyr_[size_t(k - 1)];
            l->setText(Slowa[k - 1].slowo);
            l->adjustSize();
            // One label over 107 pixels widens the whole panel: 107 still fits the narrow one, 108
            // does not. All labels are measured before any is placed, because the places depend on
            // the final width.
            Szeroki = Szeroki || l->width() > najszerszeWaskie;
        }
        img_Panel->setPicture(platform::loadBitmap(SciezkaProgramu(
            Szeroki ? u"Gfx\\tla\\Prez_panel_big.bmp" : u"Gfx\\tla\\Prez_panel.bmp")));
        img_Panel->setGeometry(QRect(QPoint(Szeroki ? panelLewaSzeroki : panelLewa, panelGora - 4),
                                     Szeroki ? panelSzeroki : panel));
        img_Panel->show();
        for (int k = 1; k <= n; ++k) {
            TEtykietaPrzeciagana *l = wyr_[size_t(k - 1)];
            TMImage *znak = img_[size_t(k - 1)];
            znak->move(NaObrazie(Slowa[k - 1].etykieta));
            znak->setVisible(Przelaczniki.pytajniki);
            l->move(MiejsceWPanelu(k, Szeroki));
            l->setPrzeciaganie(true);
            l->show();
            // Labels go above the panel and the marks, so they can be grasped.
            l->raise();
        }
        Umieszczone = 0;
        break;
    }
    case WariantPrezentacji::Wpisywanie:
        for (int k = 1; k <= n; ++k) {
            img_[size_t(k - 1)]->setCursor(Qt::PointingHandCursor);
            img_[size_t(k - 1)]->show();
        }
        // Searching after word 0 starts at the first word.
        Zwiaz(0);
        break;
    case WariantPrezentacji::Sluchanie:
        for (int k = 1; k <= n; ++k) {
            img_[size_t(k - 1)]->setCursor(Qt::PointingHandCursor);
            img_[size_t(k - 1)]->show();
        }
        Sluch_start->show();
        break;
    }
    // Done after the switch, since shuffling changes which place belongs to mark k.
    for (int k = 1; k <= n; ++k)
        img_[size_t(k - 1)]->setAccessibleName(
            QStringLiteral("Miejsce %1 na obrazku").arg(numerMiejsca(k)));
    lbl_Exit->raise();
}

// Numbers a place by its position, from top to bottom and then from left to right, as one plus the
// count of labels before it. Labels at (300, 50), (20, 120) and (200, 120) get 1, 2 and 3 in
// whatever order the words stand. Using k instead would follow the shuffled panel. Two labels at
// the very same point share a number.
int TPrezentacje_Form::numerMiejsca(int k) const
{
    const auto przed = [](QPoint a, QPoint b) {
        return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
    };
    int numer = 1;
    for (const SlowoPrezentacji &s : Slowa)
        numer += przed(s.etykieta, Slowa[k - 1].etykieta);
    return numer;
}

// Lists the places still free for dropping with the keyboard, in reading order. A place counts as
// free while its own word can still be dragged, because wyr_EndDrag turns dragging off once the
// word is placed.
std::vector<MiejsceUpuszczenia> TPrezentacje_Form::miejsca() const
{
    std::vector<std::pair<int, MiejsceUpuszczenia>> wolne;
    for (int j = 1; j <= int(Slowa.size()); ++j) {
        if (!wyr_[size_t(j - 1)]->Przeciaganie())
            continue;
        const SlowoPrezentacji &s = Slowa[j - 1];
        // The area is in form coordinates, like the point wyr_EndDrag receives: the question
        // mark's rectangle when marks take drops, otherwise the word's spot.
        const QRect obszar = Przelaczniki.pytajniki
                                 ? QRect(NaObrazie(s.etykieta), img_[size_t(j - 1)]->size())
                                 : s.spot.translated(img_cwicz->pos());
        const int numer = numerMiejsca(j);
        wolne.push_back({numer,
                         {obszar, QStringLiteral("Miejsce %1 na obrazku").arg(numer),
                          QAccessible::ListItem}});
    }
    // Only the numbers are compared; they serve for sorting and are dropped from the result.
    std::sort(wolne.begin(), wolne.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<MiejsceUpuszczenia> wynik;
    for (auto &[numer, miejsce] : wolne)
        wynik.push_back(std::move(miejsce));
    return wynik;
}

// Handles the typing field's keys and the mouse over the word labels. Returning true consumes the
// event; whatever is not handled for a label goes on to the frame's filter.
bool TPrezentacje_Form::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == Edit1 && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            const int k = Zwiazane;
            if (k < 1 || k > Slowa.size())
                return true;
            // A wrong answer only empties the field, which stays at the same word for another try.
            if (!PoprawneSlowo(Slowa[k - 1], Edit1->text())) {
                Edit1->clear();
                return true;
            }
            Edit1->hide();
            wyr_[size_t(k - 1)]->show();
            img_[size_t(k - 1)]->hide();
            // Must be set before the search below, or word k could be found again as unsolved and
            // the exercise would not end.
            Slowa[k - 1].rozwiazane = true;
            ++Rozwiazane;
            // The search wraps round, so words skipped earlier are still found after the last one;
            // 0 means that all are solved.
            if (NastepneNierozwiazane(Slowa, k) == 0) {
                Zakonczone = true;
                for (TMImage *znak : img_)
                    znak->setCursor(Qt::ArrowCursor);
            } else {
                Zwiaz(k);
            }
            return true;
        }
        // Tab skips to the next unsolved word without checking the text. The key is consumed even
        // when there is nowhere to go, so the focus does not leave the field.
        if (klawisz == Qt::Key_Tab) {
            if (NastepneNierozwiazane(Slowa, Zwiazane) != 0)
                Zwiaz(Zwiazane);
            return true;
        }
        return false;
    }
    for (int k = 1; k <= MaksSlowPrezentacji; ++k) {
        if (obiekt != wyr_[size_t(k - 1)])
            continue;
        // A label being dragged shows no translation, which would otherwise be left behind at an
        // old position.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
            if (!wyr_[size_t(k - 1)]->Przeciagana())
                PokazTlumaczenie(k);
        } else if (event->type() == QEvent::MouseButtonPress &&
                   !wyr_[size_t(k - 1)]->Przeciaganie() &&
                   static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // Consuming the press keeps it from the label itself. It applies to every label that
            // cannot be dragged, though wyr_Click does something only in the presentation.
            wyr_Click(k);
            return true;
        }
        break;
    }
    return TRamkaCwiczenia::eventFilter(obiekt, event);
}

// Shows the translation 28 pixels below the label's top edge, if translations are switched on.
void TPrezentacje_Form::PokazTlumaczenie(int k)
{
    if (!Przelaczniki.tlumaczenie || k > Slowa.size())
        return;
    const TEtykietaPrzeciagana *l = wyr_[size_t(k - 1)];
    lbl_Tlumacz->setText(Slowa[k - 1].tlumaczenie);
    lbl_Tlumacz->adjustSize();
    lbl_Tlumacz->move(l->x(), l->y() + 28);
    lbl_Tlumacz->show();
    lbl_Tlumacz->raise();
}

void TPrezentacje_Form::UkryjTlumaczenie()
{
    lbl_Tlumacz->hide();
}

// Numbers outside the words are ignored, so a position of 0, meaning that no row is playing, is
// harmless here.
void TPrezentacje_Form::Koloruj(int k, bool niebieski)
{
    if (k < 1 || k > Slowa.size())
        return;
    wyr_[size_t(k - 1)]->setStyleSheet(
        stylPrzezroczysty.arg(niebieski ? QStringLiteral("blue") : QStringLiteral("black")));
}

// The result tells whether playback started; GrajWRzedzie relies on it to decide if the row can go
// on.
bool TPrezentacje_Form::GrajSlowo(int k)
{
    // A recording that is missing or cannot be played is reported there.
    return Otoczenie().GrajPlik(Nagranie(k));
}

void TPrezentacje_Form::wyr_Click(int k)
{
    if (Wariant != WariantPrezentacji::Prezentacja)
        return;
    // The row is ended first; otherwise the end of this single recording would carry it on.
    ZatrzymajWszystkie();
    GrajSlowo(k);
}

// Spots are stored in the picture's coordinates, so the point is used without shifting. A press
// that neither plays a word nor answers ends the row.
void TPrezentacje_Form::img_cwiczMouseDown(int x, int y)
{
    const int k = SlowoWSpocie(Slowa, QPoint(x, y));
    if (Wariant == WariantPrezentacji::Prezentacja && Przelaczniki.spoty && k > 0) {
        ZatrzymajWszystkie();
        GrajSlowo(k);
        return;
    }
    if (Wariant == WariantPrezentacji::Sluchanie && k > 0) {
        Odpowiedz(k);
        return;
    }
    ZatrzymajWszystkie();
}

void TPrezentacje_Form::btn_prez_AllClick()
{
    ZatrzymajWszystkie();
    if (Slowa.isEmpty())
        return;
    // Position and mode are both set before the first recording starts, because DalejWszystkie
    // refuses to go on unless both are valid.
    PozycjaWszystkich = 1;
    Otoczenie().TrybOdtwarzania() = trybWyrazy;
    GrajWRzedzie();
}

// Called at the end of a recording. It blackens the word just played and moves on: with three
// words the position goes 1, 2, 3, and on reaching 4 it returns to 0 and the mode is cleared.
void TPrezentacje_Form::DalejWszystkie()
{
    if (PozycjaWszystkich < 1 || Otoczenie().TrybOdtwarzania() != trybWyrazy)
        return;
    Koloruj(PozycjaWszystkich, false);
    ++PozycjaWszystkich;
    if (PozycjaWszystkich > Slowa.size()) {
        PozycjaWszystkich = 0;
        Otoczenie().TrybOdtwarzania().clear();
        return;
    }
    GrajWRzedzie();
}

void TPrezentacje_Form::GrajWRzedzie()
{
    Koloruj(PozycjaWszystkich, true);
    // A word whose recording did not play ends the row there: no end of its playback will come
    // to go on with. The screen is left as after a stop, every label black.
    if (!GrajSlowo(PozycjaWszystkich))
        ZatrzymajWszystkie();
}

// Ends the row but makes no call to silence the recording now playing; with the position at 0, its
// end starts nothing more. The mode is cleared only if it belongs to this row, so another playback
// mode is kept.
void TPrezentacje_Form::ZatrzymajWszystkie()
{
    for (int k = 1; k <= Slowa.size(); ++k)
        Koloruj(k, false);
    PozycjaWszystkich = 0;
    if (Otoczenie().TrybOdtwarzania() == trybWyrazy)
        Otoczenie().TrybOdtwarzania().clear();
}

// Ends the drag of word k at a point of the form. Only the word's own spot or question mark
// counts, each if its switch is on; over another word's place the label goes back to its row in
// the panel.
void TPrezentacje_Form::wyr_EndDrag(int k, QPoint punkt)
{
    if (Wariant != WariantPrezentacji::Ukladanie || k > Slowa.size() || Zakonczone)
        return;
    const SlowoPrezentacji &s = Slowa[k - 1];
    TEtykietaPrzeciagana *l = wyr_[size_t(k - 1)];
    TMImage *znak = img_[size_t(k - 1)];
    bool trafione = false;
    if (Przelaczniki.spoty)
        trafione = s.spot.translated(img_cwicz->pos()).contains(punkt);
    if (!trafione && Przelaczniki.pytajniki)
        trafione = QRect(NaObrazie(s.etykieta), znak->size()).contains(punkt);
    if (!trafione) {
        l->move(MiejsceWPanelu(k, Szeroki));
        l->setStyleSheet(stylPrzezroczysty.arg(QStringLiteral("black")));
        l->adjustSize();
        return;
    }
    l->move(NaObrazie(s.etykieta));
    // Besides fixing the label, this removes its place from the list given by miejsca.
    l->setPrzeciaganie(false);
    znak->hide();
    znak->move(-100, -100);
    ++Umieszczone;
    if (Umieszczone == Slowa.size()) {
        Zakonczone = true;
        for (TEtykietaPrzeciagana *e : wyr_) {
            e->setPrzeciaganie(false);
            e->setCursor(Qt::ArrowCursor);
        }
    }
}

// Moves the typing field to the next unsolved word after the given one. Zwiazane records which
// word the field stands for, and Enter checks the answer against it.
void TPrezentacje_Form::Zwiaz(int po)
{
    const int k = NastepneNierozwiazane(Slowa, po);
    if (k == 0)
        return;
    Zwiazane = k;
    Edit1->move(NaObrazie(Slowa[k - 1].etykieta));
    Edit1->clear();
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
}

void TPrezentacje_Form::img_Click(int k)
{
    if (k > Slowa.size())
        return;
    // A click may pick any unsolved word out of turn; the search then goes on from there, so after
    // word 4 of 5 comes word 5 and then any left unsolved from the start.
    if (Wariant == WariantPrezentacji::Wpisywanie && !Slowa[k - 1].rozwiazane) {
        Zwiazane = k;
        Edit1->move(NaObrazie(Slowa[k - 1].etykieta));
        Edit1->clear();
        Edit1->show();
        Edit1->raise();
        Edit1->setFocus();
    } else if (Wariant == WariantPrezentacji::Sluchanie) {
        Odpowiedz(k);
    }
}

// Kolejnosc holds word numbers from 1, and PozycjaSluchania is a place in that order, also from 1.
// At 0, before the start, nothing is played.
void TPrezentacje_Form::GrajBiezace()
{
    if (PozycjaSluchania >= 1 && PozycjaSluchania <= Kolejnosc.size())
        GrajSlowo(Kolejnosc[PozycjaSluchania - 1]);
}

void TPrezentacje_Form::Sluch_startClick()
{
    Zakonczone = false;
    // Has to come before the lines below: it shows the start button again and sets the position to
    // 0, which would undo them.
    Uloz();
    Sluch_start->hide();
    Sluch_powtorz->show();
    Sluch_Nast->show();
    Kolejnosc = KolejnoscSluchania(int(Slowa.size()));
    PozycjaSluchania = Kolejnosc.isEmpty() ? 0 : 1;
    GrajBiezace();
}

void TPrezentacje_Form::Sluch_powtorzClick()
{
    GrajBiezace();
}

// Looks for the next unsolved word in the listening order, wrapping round. With five words and
// position 4, the steps give 5, then 1, 2, 3 and finally 4 again, so a single remaining word is
// simply repeated.
void TPrezentacje_Form::Sluch_NastClick()
{
    const int n = int(Kolejnosc.size());
    for (int krok = 1; krok <= n && PozycjaSluchania > 0; ++krok) {
        const int p = (PozycjaSluchania - 1 + krok) % n + 1;
        if (!Slowa[Kolejnosc[p - 1] - 1].rozwiazane) {
            PozycjaSluchania = p;
            break;
        }
    }
    GrajBiezace();
}

// Takes a click on a spot or a question mark as the answer to the word heard. A wrong place
// changes nothing, and the same word stays current.
void TPrezentacje_Form::Odpowiedz(int k)
{
    if (Wariant != WariantPrezentacji::Sluchanie || PozycjaSluchania < 1 || Zakonczone)
        return;
    if (Kolejnosc[PozycjaSluchania - 1] != k)
        return;
    Slowa[k - 1].rozwiazane = true;
    ++Rozwiazane;
    img_[size_t(k - 1)]->hide();
    wyr_[size_t(k - 1)]->show();
    if (Rozwiazane == Slowa.size()) {
        Zakonczone = true;
        // The start button comes back so that another round can be played, in a newly drawn order.
        Sluch_start->show();
        Sluch_powtorz->hide();
        Sluch_Nast->hide();
        return;
    }
    // A moment before the next word.
    Czekaj(150);
    // Word k is already marked solved, so the search passes over it.
    Sluch_NastClick();
}

void TPrezentacje_Form::lbl_ExitClick()
{
    ZatrzymajWszystkie();
    close();
}

// The row must end before the frame moves to another exercise, or a recording's end would carry it
// on there.
void TPrezentacje_Form::PrzedNawigacja()
{
    ZatrzymajWszystkie();
    TRamkaCwiczenia::PrzedNawigacja();
}

// The frame's own exit button is hidden, so the KONIEC label stands in for it.
QWidget *TPrezentacje_Form::KontrolkaWyjscia()
{
    return lbl_Exit;
}

void TPrezentacje_Form::PoZamknieciu()
{
    ZatrzymajWszystkie();
    UkryjTlumaczenie();
}

EkranCwiczenia *UtworzEkranSilnika_prezentacje()
{
    return new TPrezentacje_Form;
}
