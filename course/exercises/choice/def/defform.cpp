/*
 * Shows the definitions exercise and lets the learner move words between a pool and the slots. The
 * constructor makes a fixed set of widgets once, and building an exercise refills them, showing as
 * many as there are items. Two lists, label by slot and slot by label, hold the state and change
 * together in one placing method, which dragging and the check both use. The check scores the
 * lists first, then marks the wrong slots and moves the words to their right places.
 */
#include "course/exercises/choice/def/defform.h"
#include "course/exercises/choice/def/opis.h"

#include "course/core/tresc.h"

#include "course/exercises/frame/klawisze_przeciagania.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/etykieta_przeciagana.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr QPoint kolumna = uklad_definicji::kolumna;
constexpr QSize slot{73, 25};

QFont czcionkaDefinicji()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

QFont czcionkaSlow()
{
    QFont f = platform::fontPt(QStringLiteral("Verdana"), 10);
    f.setBold(true);
    return f;
}

// A definition as read aloud: without the marks of its bold and italic words.
QString bezZnacznikow(const QString &definicja)
{
    // Removes the marks wherever they stand. A mark set apart by blanks leaves two blanks behind,
    // which simplified() closes: "a <B> big </B> dog" becomes "a big dog".
    static const QRegularExpression znaczniki(QStringLiteral("</?[BI]>"),
                                              QRegularExpression::CaseInsensitiveOption);
    return QString(definicja).remove(znaczniki).simplified();
}

}  // namespace

const WartosciRamki &TC_DefForm::Ramka()
{
    return OpisSilnika_def().ramka();
}

TC_DefForm::TC_DefForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    DxRamka = new platform::PaintBox(this);
    DxRamka->setObjectName(QStringLiteral("DxRamka"));
    DxRamka->move(kolumna);
    connect(DxRamka, &platform::PaintBox::OnPaint, this, &TC_DefForm::DxRamkaPaint);
    for (int i = 0; i < MaksDefinicji; ++i) {
        const int k = i + 1;
        // The slots and dashes lie under the words; a slot is a pale box the word fits in.
        auto *podkladka = new QLabel(this);
        podkladka->setObjectName(QStringLiteral("podkl_%1").arg(k));
        podkladka->resize(slot);
        podkladka->setStyleSheet(
            QStringLiteral("border: 1px dashed #8c9bb0; background: rgba(255,255,255,120);"));
        podkladka->hide();
        podkl_[size_t(i)] = podkladka;
        auto *kreska = new QWidget(this);
        kreska->setObjectName(QStringLiteral("mys_%1").arg(k));
        kreska->resize(10, 1);
        // A plain QWidget does not paint its palette's window colour unless this is on, so the
        // dash would not show.
        kreska->setAutoFillBackground(true);
        QPalette czern = kreska->palette();
        czern.setColor(QPalette::Window, Qt::black);
        kreska->setPalette(czern);
        kreska->hide();
        mys_[size_t(i)] = kreska;
    }
    // Made before the words, because each word is registered with it as soon as it is created.
    Klawisze = new TKlawiszePrzeciagania(this);
    // A second loop, so that the words are created after the slots and dashes and, as later
    // siblings, are stacked above them.
    for (int i = 0; i < MaksDefinicji; ++i) {
        auto *slowo = new TEtykietaPrzeciagana(this);
        slowo->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        slowo->setFont(czcionkaSlow());
        slowo->hide();
        connect(slowo, &TEtykietaPrzeciagana::OnEndDrag, this, &TC_DefForm::lbl_1EndDrag);
        // Passed as a function and not as a finished list, because the places depend on which
        // slots are taken at the moment of asking.
        Klawisze->Dodaj(slowo, [this, i] { return miejsca(i + 1); });
        lbl_[size_t(i)] = slowo;
        auto *znak = new platform::Picture(this);
        znak->setObjectName(QStringLiteral("img_%1").arg(i + 1));
        znak->setAutoSize(true);
        znak->setTransparent(true);
        znak->setToolTipDuration(20000);  // long enough to read what was put there
        znak->hide();
        img_[size_t(i)] = znak;
    }
}

// Turns a widget into its 1-based label number by comparing pointers; 0 means that it is not one
// of the words.
int TC_DefForm::numer(const TEtykietaPrzeciagana *etykieta) const
{
    for (int i = 0; i < MaksDefinicji; ++i)
        if (lbl_[size_t(i)] == etykieta)
            return i + 1;
    return 0;
}

// Prepares the reused widgets for a new exercise. The order matters: texts give the label sizes,
// the sizes give the pool places and the slot width, and the definitions' layout gives the slot
// tops and heights.
void TC_DefForm::ZbudujCwiczenie(const _Cwiczenia &)
{
    CwiczenieDef cwiczenie = ZbudujDef(IdElementow, Tresc().DefRozum);
    Pozycje = std::move(cwiczenie.pozycje);
    // ZbudujDef keeps at most MaksDefinicji items, so indexes below this count fit the widget
    // arrays.
    const int ile = int(Pozycje.size());
    for (int i = 0; i < MaksDefinicji; ++i) {
        lbl_[size_t(i)]->hide();
        podkl_[size_t(i)]->hide();
        mys_[size_t(i)]->hide();
        img_[size_t(i)]->hide();
        img_[size_t(i)]->setPicture(tmp_wykrzykniczek.toImage());
    }
    PrawySlot = std::move(cwiczenie.prawySlot);
    // Both lists start at zero: no slot holds a word and all words are in the pool.
    WSlocie.assign(size_t(ile), 0);
    SlotEtykiety.assign(size_t(ile), 0);
    QList<QSize> rozmiary;
    int najszersza = 0;
    for (int k = 1; k <= ile; ++k) {
        TEtykietaPrzeciagana *slowo = lbl_[size_t(k - 1)];
        // A label's right slot is also the number of the item whose word it shows. With PrawySlot
        // {2, 1, 3}, label 1 shows the word of item 2 and belongs in slot 2.
        slowo->setText(Pozycje[size_t(PrawySlot[size_t(k - 1)] - 1)].Slowo);
        slowo->setStyleSheet(QStringLiteral("color: black;"));
        slowo->adjustSize();
        // The check of the previous exercise switched dragging off on these same widgets.
        slowo->setPrzeciaganie(true);
        rozmiary.append(slowo->size());
        najszersza = std::max(najszersza, slowo->width());
    }
    Domy = UlozPuleDef(rozmiary);
    const int szerokosc = SzerokoscKolumnyDef(Pozycje, czcionkaDefinicji());
    // As high as the definitions' panel leaves it below the column's top.
    const QRect panel = uklad_definicji::panelDefinicji;
    // The panel ends at 526 and the column starts 6 pixels below the panel's top, so the same 6
    // pixels are left at the bottom: 526 - 6 - 200 gives a height of 320.
    DxRamka->setGeometry(kolumna.x(), kolumna.y(), szerokosc,
                         panel.bottom() + 1 - (kolumna.y() - panel.top()) - kolumna.y());
    // The slots take their tops and heights from the definitions' lines.
    const UkladDef uklad = UlozDefinicje(Pozycje, czcionkaDefinicji(), szerokosc);
    // A screen reader reads each definition whole, as its lines show it.
    std::vector<platform::Dostepny::Element> definicje;
    for (int k = 1; k <= ile; ++k)
        definicje.push_back({QRect(0, uklad.gory[k - 1], szerokosc, 17 * uklad.linie[k - 1]),
                             bezZnacznikow(Pozycje[size_t(k - 1)].Definicja),
                             QAccessible::StaticText});
    DxRamka->UstawElementy(std::move(definicje));
    for (int k = 1; k <= ile; ++k) {
        QLabel *podkladka = podkl_[size_t(k - 1)];
        // The column ends at szerokosc + 20. The dash starts 20 pixels further and is 10 long, and
        // the slot follows after another 20, at szerokosc + 70. Layout tops count from the
        // column's top, hence the added kolumna.y(). A definition of two lines gets a slot 34
        // high.
        podkladka->setGeometry(szerokosc + 70, kolumna.y() + uklad.gory[k - 1], najszersza + 6,
                               17 * uklad.linie[k - 1]);
        podkladka->show();
        mys_[size_t(k - 1)]->move(szerokosc + 40, podkladka->geometry().center().y());
        mys_[size_t(k - 1)]->show();
        lbl_[size_t(k - 1)]->move(Domy[k - 1]);
        lbl_[size_t(k - 1)]->show();
        lbl_[size_t(k - 1)]->raise();
    }
    DxRamka->update();
}

void TC_DefForm::DxRamkaPaint(QPainter &painter)
{
    const QFont czcionka = czcionkaDefinicji();
    // Laid out again with the font and width used when the exercise was built, so the drawn lines
    // match the slots. A change of either must be made in both places.
    const UkladDef uklad = UlozDefinicje(Pozycje, czcionka, DxRamka->width());
    painter.setPen(Qt::black);
    for (const UkladDef::Slowo &s : uklad.slowa) {
        QFont f = czcionka;
        f.setBold(s.pogrubione);
        f.setItalic(s.pochylone);
        painter.setFont(f);
        // The layout stores the top of a word while drawText expects the baseline, so the ascent
        // of the word's own font is added.
        painter.drawText(s.pozycja + QPoint(0, QFontMetrics(f).ascent()), s.tekst);
    }
}

// Moves a label to slot s, or home when s is 0, and keeps WSlocie and SlotEtykiety in step. The
// slot must be empty or hold this same label: another occupant would be overwritten in WSlocie but
// keep its entry in SlotEtykiety.
void TC_DefForm::polozWSlocie(int etykieta, int s)
{
    TEtykietaPrzeciagana *slowo = lbl_[size_t(etykieta - 1)];
    // The old slot is cleared before the new one is filled, so a word dropped again on its own
    // slot stays recorded there.
    if (const int poprzedni = SlotEtykiety[size_t(etykieta - 1)]; poprzedni > 0)
        WSlocie[size_t(poprzedni - 1)] = 0;
    SlotEtykiety[size_t(etykieta - 1)] = s;
    if (s == 0) {
        slowo->move(Domy[etykieta - 1]);
        return;
    }
    WSlocie[size_t(s - 1)] = etykieta;
    slowo->wysrodkujNa(podkl_[size_t(s - 1)]->geometry().center());
}

void TC_DefForm::lbl_1EndDrag(TEtykietaPrzeciagana *etykieta, QPoint punkt)
{
    const int k = numer(etykieta);
    // After the check the words stay where it put them.
    if (Sprawdzone || k < 1 || k > int(Pozycje.size()))
        return;
    QList<QRect> sloty;
    for (size_t s = 0; s < Pozycje.size(); ++s)
        sloty.append(podkl_[s]->geometry());
    // A drop outside the slots, or on one taken by another word, gives 0 and sends the word home.
    polozWSlocie(k, SlotUpuszczenia(punkt, sloty, WSlocie, k));
}

std::vector<MiejsceUpuszczenia> TC_DefForm::miejsca(int k) const
{
    std::vector<MiejsceUpuszczenia> wynik;
    for (size_t s = 0; s < Pozycje.size(); ++s) {
        // The definition is inserted last, so a percent sign with a digit inside it is not taken
        // for a placeholder.
        QString nazwa = QStringLiteral("Miejsce %1: %2").arg(s + 1).arg(
            bezZnacznikow(Pozycje[s].Definicja));
        // A slot taken by another word stays in the list, with that word named, so slot numbers
        // match the definitions.
        if (const int w = WSlocie[s]; w > 0 && w != k)
            nazwa += QStringLiteral(", zajęte: ") + lbl_[size_t(w - 1)]->text();
        wynik.push_back({podkl_[s]->geometry(), nazwa, QAccessible::ListItem});
    }
    if (SlotEtykiety[size_t(k - 1)] > 0)
        wynik.push_back({QRect(Domy[k - 1], lbl_[size_t(k - 1)]->size()),
                         QStringLiteral("Z powrotem do puli wyrazów"), QAccessible::List});
    return wynik;
}

TRamkaCwiczenia::Ocena TC_DefForm::Sprawdz()
{
    QStringList slowa;
    for (size_t k = 0; k < Pozycje.size(); ++k)
        slowa.append(lbl_[k]->text());
    // Scored before any word moves, because the moves below rewrite WSlocie.
    const OcenaDef ocena = OcenDef(WSlocie, PrawySlot, slowa);
    for (size_t s = 0; s < Pozycje.size(); ++s) {
        if (!ocena.bledne[s])
            continue;
        platform::Picture *znak = img_[s];
        const QRect podkladka = podkl_[s]->geometry();
        // The sign starts 6 pixels inside the slot's right edge and is centred for a height of 18;
        // in a slot 34 high it stands 8 below the top.
        znak->move(podkladka.right() + 1 - 6, podkladka.top() + (podkladka.height() - 18) / 2);
        znak->setToolTip(ocena.otrzymane[int(s)]);
        znak->show();
        znak->raise();
    }
    // Every word goes to its own slot.
    if (ocena.poprawne < int(Pozycje.size()))
        for (int k = 1; k <= int(Pozycje.size()); ++k)
            polozWSlocie(k, 0);
    // The loop above first empties all slots. Otherwise, with labels 1 and 2 in each other's
    // slots, moving label 1 to slot 1 and then label 2 out of it would clear the entry just made
    // for label 1.
    for (int k = 1; k <= int(Pozycje.size()); ++k) {
        if (ocena.poprawne < int(Pozycje.size()))
            polozWSlocie(k, PrawySlot[size_t(k - 1)]);
        lbl_[size_t(k - 1)]->setPrzeciaganie(false);
    }
    // The signs overlap the slots' right edges, so they are lifted above the words that now lie
    // there.
    for (size_t s = 0; s < Pozycje.size(); ++s)
        img_[s]->raise();
    DxRamka->update();
    return {ocena.poprawne, int(Pozycje.size())};
}

EkranCwiczenia *UtworzEkranSilnika_def()
{
    return new TC_DefForm;
}
