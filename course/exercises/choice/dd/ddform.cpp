/*
 * Lets the learner sort words into the columns of a table, by mouse or from the keyboard. Komorki
 * is the one record of which word lies where; the labels only follow it, through postaw. A drop
 * changes Komorki and then places the label, and Sprawdz lets SprawdzDD correct Komorki and then
 * places them all again. Words are numbered from 1, so word e has its label in lbl_ and its pool
 * position in Domy at e - 1, and 0 in a cell means that it is empty.
 */
#include "course/exercises/choice/dd/ddform.h"
#include "course/exercises/choice/dd/opis.h"

#include "course/core/tresc.h"
#include "course/exercises/frame/klawisze_przeciagania.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/etykieta_przeciagana.h"

#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int domyslnaLewa = 40, domyslnaGora = 230;

QFont czcionkaSlow()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

QFont czcionkaNaglowkow()
{
    QFont f = platform::fontPt(QStringLiteral("Arial"), 8);
    f.setBold(true);
    return f;
}

}  // namespace

const WartosciRamki &TC_DDForm::Ramka()
{
    return OpisSilnika_dd().ramka();
}

TC_DDForm::TC_DDForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    // Over the picture, under every control.
    PaintBox2 = new platform::PaintBox(this);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->setGeometry(rect());
    // The order matters: each call sends its widget to the very bottom, so the picture, lowered
    // last, ends up under the paint box instead of hiding it.
    PaintBox2->lower();
    img_tlo->lower();
    connect(PaintBox2, &platform::PaintBox::OnPaint, this, &TC_DDForm::PaintBox2Paint);
    connect(PaintBox2, &platform::PaintBox::OnMouseMove, this, &TC_DDForm::PaintBox2MouseMove);
    Klawisze = new TKlawiszePrzeciagania(this);
    for (int i = 0; i < MaksPozycjiDD; ++i) {
        auto *slowo = new TEtykietaPrzeciagana(this);
        slowo->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        slowo->setFont(czcionkaSlow());
        slowo->setPrzesuniecie(QPoint(9, 0));
        slowo->hide();
        connect(slowo, &TEtykietaPrzeciagana::OnEndDrag, this, &TC_DDForm::lbl_1EndDrag);
        // The lambda works the places out when it is called, so they fit the table and cells of
        // that moment and not those at construction.
        Klawisze->Dodaj(slowo, [this, i] { return miejsca(i + 1); });
        lbl_[size_t(i)] = slowo;
    }
}

// Gives 0 for a label that is not one of the form's, which lbl_1EndDrag then turns away.
int TC_DDForm::numer(const TEtykietaPrzeciagana *etykieta) const
{
    for (int i = 0; i < MaksPozycjiDD; ++i)
        if (lbl_[size_t(i)] == etykieta)
            return i + 1;
    return 0;
}

void TC_DDForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    CwiczenieDD cwiczenie = ZbudujDD(rekord.Liczby, IdElementow, Tresc().DDRozum);
    const int kolumny = cwiczenie.kolumny;
    const int wiersze = cwiczenie.wiersze;
    Zadanie = std::move(cwiczenie.zadanie);
    // Measured as the labels of the old screen measured them: Arial 10.
    const QFontMetrics miara(platform::fontPt(QStringLiteral("Arial"), 10));
    int najszersze = 0;
    for (const QString &t : Zadanie.Naglowki + Zadanie.Slowa)
        najszersze = std::max(najszersze, miara.horizontalAdvance(t));
    // All columns share one width, taken from the longest heading or word plus 18: a longest text
    // of 82 pixels gives columns of 100.
    Tabela = {QPoint(LiczbaLubDomyslna(7, rekord.Liczby, domyslnaLewa),
                     LiczbaLubDomyslna(8, rekord.Liczby, domyslnaGora)),
              kolumny, wiersze, najszersze + 18};
    Komorki = std::move(cwiczenie.komorki);
    // Drops the signs of the previous check; the paint handler draws whatever Znaki holds without
    // looking at Sprawdzone.
    Znaki = {};
    // Hides every label first, since this exercise may have fewer words than the last.
    for (TEtykietaPrzeciagana *l : lbl_)
        l->hide();
    QList<QSize> rozmiary;
    for (qsizetype i = 0; i < Zadanie.Slowa.size(); ++i) {
        TEtykietaPrzeciagana *l = lbl_[size_t(i)];
        l->setText(Zadanie.Slowa[i]);
        l->setStyleSheet(QStringLiteral("color: black;"));
        // The label must take its final size here, because the pool is laid out from these sizes.
        l->adjustSize();
        // Needed again for each exercise, as Sprawdz switches dragging off.
        l->setPrzeciaganie(true);
        rozmiary.append(l->size());
    }
    // The pool can be laid out only when all the sizes are known, hence the second loop for moving
    // and showing.
    Domy = UlozPuleDD(rozmiary);
    for (qsizetype i = 0; i < Zadanie.Slowa.size(); ++i) {
        lbl_[size_t(i)]->move(Domy[i]);
        lbl_[size_t(i)]->show();
        lbl_[size_t(i)]->raise();
    }
    PaintBox2->setToolTip(QString());
    PaintBox2->update();
    opiszTabele();
}

std::vector<MiejsceUpuszczenia> TC_DDForm::miejsca(int e) const
{
    std::vector<MiejsceUpuszczenia> wynik;
    for (int k = 1; k <= Tabela.kolumny; ++k) {
        int wolne = 0;
        for (const int l : Komorki.komorki[size_t(k - 1)])
            wolne += l == 0;
        wynik.push_back({Tabela.Kolumna(k),
                         QStringLiteral("Kolumna %1, wolnych miejsc: %2")
                             .arg(Zadanie.Naglowki.value(k - 1))
                             .arg(wolne),
                         QAccessible::Column});
    }
    if (Komorki.KolumnaEtykiety(e) > 0) {
        // Back to the pool: dropped on its home, which no column covers.
        const QRect dom(Domy[e - 1], lbl_[size_t(e - 1)]->size());
        wynik.push_back({dom, QStringLiteral("Z powrotem do puli wyrazów"), QAccessible::List});
    }
    return wynik;
}

void TC_DDForm::opiszTabele()
{
    std::vector<platform::Dostepny::Element> elementy;
    // The number of columns comes from the exercise's numbers and the headings from its item ids,
    // so either may run out first: four columns with three ids have three headings.
    for (int k = 1; k <= Tabela.kolumny && k <= Zadanie.Naglowki.size(); ++k) {
        const QRect box = Tabela.Kolumna(k);
        elementy.push_back({QRect(box.left(), box.top(), box.width(), WysokoscWierszaDD),
                            Zadanie.Naglowki[k - 1], QAccessible::ColumnHeader});
    }
    // The index w starts at 0 for the first cell under the heading, so its sign lies one row
    // height further down, at w + 1.
    for (size_t c = 0; c < Znaki.znaki.size(); ++c)
        for (size_t w = 0; w < Znaki.znaki[c].size(); ++w)
            if (!Znaki.znaki[c][w].isEmpty())
                elementy.push_back(
                    {QRect(Tabela.Kolumna(int(c) + 1).left(),
                           Tabela.poczatek.y() + WysokoscWierszaDD * (int(w) + 1), 18, 18),
                     QStringLiteral("Błąd: %1").arg(Znaki.znaki[c][w]), QAccessible::StaticText});
    PaintBox2->UstawElementy(std::move(elementy));
}

void TC_DDForm::PaintBox2Paint(QPainter &painter)
{
    painter.setPen(Qt::black);
    painter.setFont(czcionkaNaglowkow());
    const QFontMetrics miary(painter.font());
    for (int k = 1; k <= Tabela.kolumny && k <= Zadanie.Naglowki.size(); ++k) {
        const QRect box = Tabela.Kolumna(k);
        const QString &naglowek = Zadanie.Naglowki[k - 1];
        // Centres the heading in its column by halving the space left over.
        painter.drawText(box.left() + (box.width() - miary.horizontalAdvance(naglowek)) / 2,
                         Tabela.poczatek.y() + 3 + miary.ascent(), naglowek);
    }
    for (size_t c = 0; c < Znaki.znaki.size(); ++c)
        for (size_t w = 0; w < Znaki.znaki[c].size(); ++w)
            if (!Znaki.znaki[c][w].isEmpty())
                painter.drawPixmap(Tabela.Kolumna(int(c) + 1).left(),
                                   Tabela.poczatek.y() + WysokoscWierszaDD * (int(w) + 1),
                                   tmp_wykrzykniczek);
}

// Signs are painted, not widgets of their own, so the pointer is compared with each one's place
// here. The first one hit sets the tooltip and cursor and ends the search; only when none is hit
// are both reset.
void TC_DDForm::PaintBox2MouseMove(Qt::MouseButtons, int x, int y)
{
    if (!Sprawdzone)
        return;
    for (size_t c = 0; c < Znaki.znaki.size(); ++c)
        for (size_t w = 0; w < Znaki.znaki[c].size(); ++w) {
            if (Znaki.znaki[c][w].isEmpty())
                continue;
            const QPoint rog(Tabela.Kolumna(int(c) + 1).left(),
                             Tabela.poczatek.y() + WysokoscWierszaDD * int(w) + 19);
            if (x >= rog.x() && x <= rog.x() + 18 && y >= rog.y() && y <= rog.y() + 18) {
                PaintBox2->setToolTip(Znaki.znaki[c][w]);
                PaintBox2->setCursor(Qt::PointingHandCursor);
                QToolTip::showText(PaintBox2->mapToGlobal(QPoint(x, y)), Znaki.znaki[c][w],
                                   PaintBox2);
                return;
            }
        }
    PaintBox2->setToolTip(QString());
    PaintBox2->setCursor(Qt::ArrowCursor);
}

// Moves label e to where Komorki has it and changes nothing in Komorki, so it must be called after
// every change there. A word found in no cell goes back to its place in the pool.
void TC_DDForm::postaw(int e)
{
    TEtykietaPrzeciagana *l = lbl_[size_t(e - 1)];
    for (size_t c = 0; c < Komorki.komorki.size(); ++c)
        for (size_t w = 0; w < Komorki.komorki[c].size(); ++w)
            if (Komorki.komorki[c][w] == e) {
                l->move(Tabela.Miejsce(int(c) + 1, int(w) + 1, l->size()));
                return;
            }
    l->move(Domy[e - 1]);
}

// The point is in the form's coordinates, the same in which Tabela and the labels are laid out.
void TC_DDForm::lbl_1EndDrag(TEtykietaPrzeciagana *etykieta, QPoint punkt)
{
    const int e = numer(etykieta);
    if (Sprawdzone || e < 1 || e > int(Zadanie.Slowa.size()))
        return;
    // Out of its cell first, then into the first empty cell of the column under the pointer.
    Komorki.Wyjmij(e);
    const int k = Tabela.KolumnaW(punkt);
    // Since the word has already left its cell, a full column can take back one of its own words.
    // A drop outside the table or on a full column gives w = 0, and the word goes to the pool, not
    // back to its former cell.
    if (const int w = Komorki.PierwszaWolna(k); k > 0 && w > 0)
        Komorki.komorki[size_t(k - 1)][size_t(w - 1)] = e;
    postaw(e);
}

TRamkaCwiczenia::Ocena TC_DDForm::Sprawdz()
{
    // SprawdzDD rewrites Komorki as well as marking it, so the labels have to be placed after this
    // call to show the solution.
    Znaki = SprawdzDD(Zadanie, Komorki);
    for (int e = 1; e <= int(Zadanie.Slowa.size()); ++e) {
        postaw(e);
        lbl_[size_t(e - 1)]->setPrzeciaganie(false);
    }
    PaintBox2->update();
    opiszTabele();
    // Marked out of all the words, so one left in the pool counts as not earned: seven right, two
    // wrong and one unplaced give 7 of 10.
    return {Znaki.poprawne, int(Zadanie.Slowa.size())};
}

EkranCwiczenia *UtworzEkranSilnika_dd()
{
    return new TC_DDForm;
}
