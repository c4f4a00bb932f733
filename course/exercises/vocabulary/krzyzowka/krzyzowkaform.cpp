/*
 * Runs the crossword on the screen: numbered rows and clues, and a small box that walks the open
 * row and takes one letter per cell. The row widgets are made once; WyczyscStan parks them and
 * ZbudujCwiczenie fills those the exercise needs. A click opens a row, the event filter passes its
 * keys to Edit_KrzKeyPress, and filling the last cell checks the word. A solved row opens the next
 * unsolved one, and the last leads to the timed close. Biezacy, Kratka, Wpisane and Pisanie
 * describe the open row and must change together.
 */
#include "course/exercises/vocabulary/krzyzowka/krzyzowkaform.h"
#include "course/exercises/vocabulary/krzyzowka/opis.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"
#include "course/widgets/navipanel.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/transparentbutton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

#include <limits>

namespace u = uklad_krzyzowki;

namespace {

// Far enough left for the widest strip: 15 cells take 15 * 21 + 1 = 316 pixels, so a row parked
// here ends well before the window's edge.
constexpr int pozaEkranem = -500;

// The key cell: a black outline filled with the key colour, one pixel over the grid on each side.
void rysujKlucz(QPainter &p, int klucz)
{
    p.setPen(Qt::black);
    p.setBrush(TCw3Form::KolorKlucza());
    // An outlined drawRect covers one pixel more than its width and height, so this 21 by 21
    // rectangle paints 22 by 22: the cell with both its grid lines, over the strip's full height.
    p.drawRect(QRect(u::LewaKratki(klucz), 0, u::szerokoscKratki, u::wysokoscKratki - 1));
}

bool altF4(const QKeyEvent *event)
{
    // The modifiers are compared as a whole, so Alt+F4 with Shift or Ctrl also held does not
    // count.
    return event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier;
}

}  // namespace

const WartosciRamki &TCw3Form::Ramka()
{
    return OpisSilnika_krzyzowka().ramka();
}

TCw3Form::TCw3Form(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    lbl_polecenie->setGeometry(40, 10, 580, 40);
    lbl_polecenie->setFont(platform::fontPt(QStringLiteral("Arial"), 10));
    lbl_polecenie->setStyleSheet(QStringLiteral("color: white;"));
    if (Image1)
        Image1->move(12, 14);
    naviPanel1().setGeometry(1, 565, 450, 33);
    naviPanel1().setIle_zakl_wysw(10);

    const QFont cyfra = platform::fontPt(QStringLiteral("Arial"), 10);
    for (int i = 0; i < MaksSlowKrzyzowki; ++i) {
        auto *l = new platform::Picture(this);
        l->setObjectName(QStringLiteral("Line_%1").arg(i + 1));
        // The Tag is the row number from 1. Line_1Click reads it back, which lets one slot serve
        // all fifteen pictures.
        l->setProperty("Tag", i + 1);
        l->setGeometry(pozaEkranem, 0, 1, u::wysokoscKratki);
        l->hide();
        connect(l, &platform::Picture::OnClick, this, &TCw3Form::Line_1Click);
        Line_[size_t(i)] = l;

        auto *c = new platform::Label(this);
        c->setObjectName(QStringLiteral("Cyfra_%1").arg(i + 1));
        c->setFont(cyfra);
        c->setText(QString::number(i + 1));
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label is 16 pixels wide but is later placed 20 to the left of its row, which leaves
        // a gap of 4 between the number and the first cell.
        c->setGeometry(pozaEkranem, 0, u::odstepNumeru - 4, u::wysokoscKratki);
        c->hide();
        Cyfra_[size_t(i)] = c;

        auto *o = new platform::Label(this);
        o->setObjectName(QStringLiteral("Opis_%1").arg(i + 1));
        o->setFont(cyfra);
        o->setGeometry(u::lewaOpisow, u::GoraOpisu(i + 1), u::prawaOpisow - u::lewaOpisow,
                       u::wysokoscOpisu);
        o->hide();
        Opis_[size_t(i)] = o;
    }

    Edit_Krz = new QLineEdit(this);
    Edit_Krz->setObjectName(QStringLiteral("Edit_Krz"));
    Edit_Krz->setGeometry(0, 0, 22, 25);
    Edit_Krz->setFont(platform::fontPt(QStringLiteral("Times New Roman"), 12));
    Edit_Krz->setMaxLength(2);
    Edit_Krz->setFrame(false);
    Edit_Krz->setStyleSheet(
        QStringLiteral("background: white; color: black; border: 2px solid rgb(40,90,200);"));
    Edit_Krz->installEventFilter(this);
    Edit_Krz->hide();
    Edit_Krz->setEnabled(false);
    // The box never shows what is typed: the letters go into the cells.
    connect(Edit_Krz, &QLineEdit::textChanged, Edit_Krz, [this](const QString &t) {
        // The filter consumes key presses, so this catches text that arrives another way, such as
        // a paste. clear() emits textChanged again with an empty text, and the test stops the
        // recursion there.
        if (!t.isEmpty())
            Edit_Krz->clear();
    });

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Moved off the screen rather than hidden, because a hidden widget cannot hold the keyboard
    // focus.
    Edit1->setGeometry(pozaEkranem, pozaEkranem, 20, 20);
    Edit1->installEventFilter(this);
    // It only holds the keys: Tab passes it by.
    Edit1->setFocusPolicy(Qt::NoFocus);

    // The frame's own exit button gives way to a label, whose click goes back to the frame's
    // handler through btn_ExitClick.
    btn_exit->hide();
    btn_Exit = EtykietaKoniec(this, 574);
    btn_Exit->setObjectName(QStringLiteral("btn_exit"));
    connect(btn_Exit, &platform::Label::OnClick, this, &TCw3Form::btn_ExitClick);
}

TCw3Form::~TCw3Form() = default;

QImage TCw3Form::PustyPasek(int litery, int klucz)
{
    // One extra column closes the grid on the right: 5 letters give 5 * 21 + 1 = 106 pixels. A
    // negative count is treated as zero.
    QImage pasek(std::max(litery, 0) * u::szerokoscKratki + 1, u::wysokoscKratki,
                 QImage::Format_RGB32);
    pasek.fill(Qt::white);
    QPainter p(&pasek);
    p.setPen(Qt::black);
    // Runs to litery inclusive, since a row has one more upright line than cells. For 5 letters
    // the last is at LewaKratki(6) = 105, the image's last column.
    for (int n = 0; n <= litery; ++n)
        p.drawLine(u::LewaKratki(n + 1), 0, u::LewaKratki(n + 1), u::wysokoscKratki - 1);
    p.drawLine(0, 0, pasek.width() - 1, 0);
    p.drawLine(0, u::wysokoscKratki - 1, pasek.width() - 1, u::wysokoscKratki - 1);
    // Drawn after the grid so that the key cell's outline lies on top. A key outside the row
    // leaves all cells white.
    if (klucz >= 1 && klucz <= litery)
        rysujKlucz(p, klucz);
    return pasek;
}

void TCw3Form::WyczyscStan()
{
    // Marks the old exercise as gone: Zakoncz compares this number before and after its wait.
    ++m_wczytania;
    Slowa = {};
    Rozwiazane.clear();
    IleRozwiazanych = 0;
    Biezacy = 0;
    Kratka = 1;
    Pisanie = false;
    Wpisane.clear();
    Edit_Krz->hide();
    Edit_Krz->setEnabled(false);
    for (int i = 0; i < MaksSlowKrzyzowki; ++i) {
        Line_[size_t(i)]->move(pozaEkranem, 0);
        Line_[size_t(i)]->hide();
        Cyfra_[size_t(i)]->move(pozaEkranem, 0);
        Cyfra_[size_t(i)]->hide();
        Opis_[size_t(i)]->hide();
    }
}

void TCw3Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    TrybProbki = 4;
    CwiczenieKrzyzowki cwiczenie = ZbudujKrzyzowke(rekord.Elementy, Tresc().Krzyzowki.lista());
    if (cwiczenie.zaDuzo) {
        platform::Komunikat(Wartosci().komunikatPojemnosci);
        platform::requestTermination();
    }
    // ZbudujKrzyzowke keeps no more words than there are rows, so the indices below fit the fixed
    // arrays even when the list was too long.
    Slowa = std::move(cwiczenie.krzyzowka);
    if (!Slowa.pominiete.isEmpty())
        platform::Komunikat(QStringLiteral("Ćwiczenie %1: pominięto wyrazy bez wpisu w kurs.krz, "
                                           "dłuższe niż %2 liter albo z kluczem poza "
                                           "wyrazem (%3).")
                                .arg(rekord.Id)
                                .arg(MaksLiterKrzyzowki)
                                .arg(Slowa.pominiete.join(QStringLiteral(", "))));
    // Sized before the loop, because a click on a row indexes this list directly.
    Rozwiazane = QList<bool>(Slowa.slowa.size(), false);
    // Slot i belongs to the i-th word that was kept. Words left out take no slot, so the numbers
    // beside the rows and in the clues run on without a gap.
    for (int i = 0; i < Slowa.slowa.size(); ++i) {
        const SlowoKrzyzowki &s = Slowa.slowa[i];
        m_paski[size_t(i)] = PustyPasek(int(s.odpowiedz.size()), s.klucz);
        platform::Picture *l = Line_[size_t(i)];
        l->setPicture(m_paski[size_t(i)]);
        l->setCursor(Qt::PointingHandCursor);
        l->setGeometry(QRect(s.pozycja, m_paski[size_t(i)].size()));
        l->show();
        Cyfra_[size_t(i)]->move(s.pozycja.x() - u::odstepNumeru, s.pozycja.y());
        Cyfra_[size_t(i)]->show();
        Opis_[size_t(i)]->setText(QString::number(i + 1) + QStringLiteral(". ") + s.opis);
        Opis_[size_t(i)]->setStyleSheet(QStringLiteral("color: black;"));
        Opis_[size_t(i)]->show();
        NazwijWiersz(i + 1);
    }
    Edit_Krz->raise();
    // No row is open yet, so the keyboard rests in Edit1, where the event filter still sees
    // Alt+F4.
    Edit1->setFocus();
}

void TCw3Form::NazwijWiersz(int k)
{
    const SlowoKrzyzowki &s = Slowa.slowa[k - 1];
    QString nazwa = QStringLiteral("Wiersz %1: %2, %3 liter")
                        .arg(k)
                        .arg(s.opis)
                        .arg(s.odpowiedz.size());
    // A solved row is read with its answer, the open one with the letters typed so far, and the
    // others with clue and length alone. The name is not updated by itself: call this after
    // changing Rozwiazane or Wpisane.
    if (Rozwiazane.value(k - 1))
        nazwa += QStringLiteral(", rozwiązany: ") + WielkieAZ(s.odpowiedz);
    else if (Biezacy == k && !Wpisane.isEmpty())
        nazwa += QStringLiteral(", wpisano: ") + Wpisane;
    Line_[size_t(k - 1)]->setAccessibleName(nazwa);
}

// Paints one cell of the open row into its stored strip and shows the strip again. The cell's
// ground is painted first, so a blank as the letter erases what stood there.
void TCw3Form::RysujLitere(int n, QChar litera)
{
    if (Biezacy < 1)
        return;
    const SlowoKrzyzowki &s = Slowa.slowa[Biezacy - 1];
    QImage &pasek = m_paski[size_t(Biezacy - 1)];
    {
        // The inner block ends the painter before the image is handed to the picture below.
        QPainter p(&pasek);
        QFont f = platform::fontPt(QStringLiteral("Arial"), 13);
        // Replaces the point size, so the letter fits the cell at any screen resolution: 22 * 3 /
        // 4 gives 16 pixels in whole numbers.
        f.setPixelSize(u::wysokoscKratki * 3 / 4);
        const bool klucz = n == s.klucz;
        f.setBold(klucz);
        // The inside of the cell without its grid lines: for cell 3, x runs from 43 to 62 between
        // the lines at 42 and 63.
        const QRect kratka(u::LewaKratki(n) + 1, 1, u::szerokoscKratki - 1, u::wysokoscKratki - 2);
        if (klucz)
            rysujKlucz(p, n);
        else
            p.fillRect(kratka, Qt::white);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(kratka, Qt::AlignCenter, QString(litera));
    }
    Line_[size_t(Biezacy - 1)]->setPicture(pasek);
}

void TCw3Form::WyczyscWiersz(int k)
{
    const SlowoKrzyzowki &s = Slowa.slowa[k - 1];
    // Swaps in a fresh strip but leaves Wpisane and Kratka alone; OtworzWiersz resets those.
    m_paski[size_t(k - 1)] = PustyPasek(int(s.odpowiedz.size()), s.klucz);
    Line_[size_t(k - 1)]->setPicture(m_paski[size_t(k - 1)]);
}

void TCw3Form::PrzesunPole()
{
    const QPoint rog = Line_[size_t(Biezacy - 1)]->pos();
    // For a row at x = 82 and cell 3 the box goes to 82 + 42 = 124. Being 22 by 25 and starting
    // one pixel higher, it covers the cell with its grid lines. Biezacy must name a row and Kratka
    // a cell of it.
    Edit_Krz->move(rog.x() + u::LewaKratki(Kratka), rog.y() - 1);
    Edit_Krz->setAccessibleName(QStringLiteral("Wiersz %1, kratka %2 z %3: %4")
                                    .arg(Biezacy)
                                    .arg(Kratka)
                                    .arg(Slowa.slowa[Biezacy - 1].odpowiedz.size())
                                    .arg(Slowa.slowa[Biezacy - 1].opis));
}

void TCw3Form::OtworzWiersz(int k)
{
    // A row left unfinished loses its letters, whether another row is opened or the same one is
    // clicked again. Pisanie is already false when this is called after a completed row, and that
    // keeps a solved row's letters from being wiped.
    if (Pisanie && Biezacy >= 1 && Biezacy != k)
        WyczyscWiersz(Biezacy);
    else if (Pisanie && Biezacy == k)
        WyczyscWiersz(k);
    // Biezacy and Kratka are set before PrzesunPole, which places and names the box from them.
    Biezacy = k;
    Wpisane.clear();
    Kratka = 1;
    PrzesunPole();
    // The box must be visible and enabled before setFocus, as Qt gives no focus to a disabled
    // widget.
    Edit_Krz->show();
    Edit_Krz->setEnabled(true);
    Edit_Krz->clear();
    Edit_Krz->raise();
    Edit_Krz->setFocus();
    Pisanie = true;
}

void TCw3Form::Line_1Click(QWidget *sender)
{
    const int k = sender->property("Tag").toInt();
    // A solved row does not open again, and a click on it leaves the row being typed as it is.
    if (k < 1 || k > Slowa.slowa.size() || Rozwiazane[k - 1])
        return;
    OtworzWiersz(k);
}

void TCw3Form::Edit_KrzKeyPress(QKeyEvent *event)
{
    if (!Pisanie || Biezacy < 1)
        return;
    if (event->key() == Qt::Key_Backspace) {
        // While a row is open Kratka is one more than the length of Wpisane, so stepping back,
        // blanking the cell and chopping one letter belong together. In the first cell Backspace
        // does nothing.
        if (Kratka > 1) {
            --Kratka;
            RysujLitere(Kratka, u' ');
            Wpisane.chop(1);
            NazwijWiersz(Biezacy);
            PrzesunPole();
        }
        return;
    }
    const QString tekst = event->text();
    const SlowoKrzyzowki &s = Slowa.slowa[Biezacy - 1];
    // Keys such as Shift or the arrows carry no text and stop here, as does a character that
    // neither the alphabet nor this answer holds.
    if (tekst.size() != 1 || !DozwolonyW(tekst[0], s.odpowiedz))
        return;
    const QChar litera = WielkieAZ(tekst)[0];
    RysujLitere(Kratka, litera);
    Wpisane += litera;
    NazwijWiersz(Biezacy);
    // With a three-letter answer the third key makes Kratka 4, which is past the word, and the
    // check below begins.
    ++Kratka;
    if (Kratka <= s.odpowiedz.size()) {
        PrzesunPole();
        return;
    }

    Edit_Krz->hide();
    Edit_Krz->setEnabled(false);
    Edit1->setFocus();
    // Must be false before OtworzWiersz runs, or that would clear the row just completed.
    Pisanie = false;
    // Kept apart because Biezacy moves on when the next row opens.
    const int wiersz = Biezacy;
    if (!PoprawneSlowo(Wpisane, s.odpowiedz)) {
        // OtworzWiersz does not clear the strip while Pisanie is false, so the wrong word is wiped
        // here before the row starts again at its first cell.
        WyczyscWiersz(wiersz);
        OtworzWiersz(wiersz);
        return;
    }
    Rozwiazane[wiersz - 1] = true;
    NazwijWiersz(wiersz);
    Line_[size_t(wiersz - 1)]->setCursor(Qt::ArrowCursor);
    Opis_[size_t(wiersz - 1)]->setStyleSheet(QStringLiteral("color: blue;"));
    ++IleRozwiazanych;
    if (IleRozwiazanych == Slowa.slowa.size()) {
        Biezacy = 0;
        Zakoncz();
        return;
    }
    // At least one row is still unsolved here, so the result is not 0.
    OtworzWiersz(NastepnyWiersz(Rozwiazane, wiersz));
}

void TCw3Form::Zakoncz()
{
    // Puts the last letter and the blue clue on the screen before the wait starts.
    repaint();
    const int wczytanie = m_wczytania;
    // The pointer turns null if the form is destroyed during the wait, so it is tested first,
    // before any member is read.
    QPointer<TCw3Form> ja(this);
    Czekaj(CzasZamkniecia);
    // Another exercise may have come onto the screen meanwhile (a mock test's time running out).
    if (!ja || wczytanie != m_wczytania || !isVisible())
        return;
    for (int i = 0; i < MaksSlowKrzyzowki; ++i) {
        Line_[size_t(i)]->hide();
        Cyfra_[size_t(i)]->hide();
    }
    close();
}

void TCw3Form::btn_ExitClick()
{
    btn_exitClick();
}

bool TCw3Form::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Returning true keeps the key from the line edit, so no typed character reaches the box
    // itself. Keys that arrive while Edit1 holds the focus are swallowed with no effect.
    if ((obiekt == Edit_Krz || obiekt == Edit1) && zdarzenie->type() == QEvent::KeyPress) {
        auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        if (altF4(klawisz)) {
            platform::requestTermination();
            return true;
        }
        // Tab and Shift+Tab move between the controls and Escape leaves the screen; every other
        // key is the typing box's.
        if (klawisz->key() == Qt::Key_Tab || klawisz->key() == Qt::Key_Backtab ||
            klawisz->key() == Qt::Key_Escape)
            return false;
        if (obiekt == Edit_Krz)
            Edit_KrzKeyPress(klawisz);
        return true;
    }
    return TRamkaCwiczenia::eventFilter(obiekt, zdarzenie);
}

QWidget *TCw3Form::KontrolkaWyjscia()
{
    // The label is returned because the frame's own button is hidden on this screen.
    return btn_Exit;
}

void TCw3Form::keyPressEvent(QKeyEvent *event)
{
    // Serves the moments when the focus is on a control other than the two boxes the event filter
    // watches.
    if (altF4(event)) {
        platform::requestTermination();
        return;
    }
    TRamkaCwiczenia::keyPressEvent(event);
}

EkranCwiczenia *UtworzEkranSilnika_krzyzowka()
{
    // Made without a parent, so no Qt object owns the form until the caller gives it one.
    return new TCw3Form;
}
