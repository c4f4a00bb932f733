/*
 * Runs the true/false screen: the constructor makes a fixed pool of marks and signs,
 * ZbudujCwiczenie fills it from a record, clicks and keys store choices, and Sprawdz judges them.
 * Stwierdzenia and Wybory run in parallel with L_, R_ and wyk_ by index from 0, while the click
 * handlers and pokazWybor count statements from 1. After a build the marks stay hidden until the
 * next paint, because their places come from the layout computed there.
 */
#include "course/exercises/choice/tf/tfform.h"
#include "course/exercises/choice/tf/opis.h"
#include "course/exercises/frame/klawisze_wyboru.h"

#include "course/core/tresc.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/mimage.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The statement panel when the exercise gives no bounds of its own.
constexpr int domyslnaLewa = 20, domyslnaGora = 104, domyslnaSzerokosc = 369,
              domyslnaWysokosc = 429;

QFont czcionkaStwierdzen()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

}  // namespace

// Has to stay static: the constructor calls it to build the base class, before the members of this
// class exist.
const WartosciRamki &TC_TF_Form::Ramka()
{
    return OpisSilnika_tf().ramka();
}

TC_TF_Form::TC_TF_Form(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    pb_tresc = new platform::PaintBox(this);
    pb_tresc->setObjectName(QStringLiteral("pb_tresc"));
    pb_tresc->setGeometry(domyslnaLewa, domyslnaGora, domyslnaSzerokosc, domyslnaWysokosc);
    connect(pb_tresc, &platform::PaintBox::OnPaint, this, &TC_TF_Form::pb_trescPaint);
    // The pool is as large as the cap in StwierdzeniaTF, so an index of a statement is also a
    // valid index into the three arrays.
    for (int i = 0; i < MaksStwierdzenTF; ++i) {
        const int n = i + 1;
        for (auto *znaki : {&L_, &R_, &wyk_}) {
            auto *obraz = new TMImage(this);
            obraz->setAutoSize(true);
            obraz->setTransparent(true);
            obraz->hide();
            (*znaki)[size_t(i)] = obraz;
        }
        L_[size_t(i)]->setObjectName(QStringLiteral("L_%1").arg(n));
        R_[size_t(i)]->setObjectName(QStringLiteral("R_%1").arg(n));
        wyk_[size_t(i)]->setObjectName(QStringLiteral("wyk_%1").arg(n));
        connect(L_[size_t(i)], &TMImage::OnClick, this, [this, n] { L_1Click(n); });
        connect(R_[size_t(i)], &TMImage::OnClick, this, [this, n] { R_1Click(n); });
        // The sign passes its click on as if the "False" mark beside it had been clicked; R_1Click
        // drops it once Sprawdzone is set.
        connect(wyk_[size_t(i)], &TMImage::OnClick, this, [this, n] { R_1Click(n); });
    }
}

void TC_TF_Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // The whole pool is hidden, since the previous exercise may have had more statements than this
    // one.
    for (int i = 0; i < MaksStwierdzenTF; ++i) {
        L_[size_t(i)]->hide();
        R_[size_t(i)]->hide();
        wyk_[size_t(i)]->hide();
        wyk_[size_t(i)]->setPicture(tmp_wykrzykniczek.toImage());
    }
    // Numbers 2 to 5 of the record give left, top, width and height, each with its own default.
    // The width also decides where the words wrap.
    pb_tresc->setGeometry(LiczbaLubDomyslna(2, rekord.Liczby, domyslnaLewa),
                          LiczbaLubDomyslna(3, rekord.Liczby, domyslnaGora),
                          LiczbaLubDomyslna(4, rekord.Liczby, domyslnaSzerokosc),
                          LiczbaLubDomyslna(5, rekord.Liczby, domyslnaWysokosc));
    int pominiete = 0;
    Stwierdzenia = StwierdzeniaTF(IdElementow, Tresc().TFRozum, &pominiete);
    if (pominiete > 0)
        platform::Komunikat(QStringLiteral("Ćwiczenie %1 ma więcej zdań, niż mieści ekran (%2); "
                                           "pominięto %3.")
                                .arg(rekord.Id)
                                .arg(MaksStwierdzenTF)
                                .arg(pominiete));
    // Must match Stwierdzenia in length, because pokazWybor and the click handlers index Wybory by
    // statement number.
    Wybory.assign(Stwierdzenia.size(), WyborTF::Brak);
    for (size_t i = 0; i < Stwierdzenia.size(); ++i) {
        // Undoes what the previous exercise left on the marks: the checked picture, the selected
        // state and the arrow cursor that Sprawdz sets.
        for (TMImage *znak : {L_[i], R_[i]}) {
            znak->setPicture(img_normal.toImage());
            znak->setCursor(Qt::PointingHandCursor);
            znak->UstawZaznaczenie(false);
        }
        const QString &tekst = Stwierdzenia[i].Tekst;
        L_[i]->setAccessibleName(QStringLiteral("True: ") + tekst);
        R_[i]->setAccessibleName(QStringLiteral("False: ") + tekst);
        wyk_[i]->setAccessibleName(QStringLiteral("Błąd: ") + tekst);
    }
    // The first paint places the marks at their statements.
    Rozmieszczanie = true;
    pb_tresc->update();
}

void TC_TF_Form::pb_trescPaint(QPainter &painter)
{
    const QFont czcionka = czcionkaStwierdzen();
    // The height is needed to centre the marks on their blocks; 16 stands in while there is no
    // picture.
    const int wysokoscZnaku = img_normal.isNull() ? 16 : img_normal.height();
    const UkladTF uklad = UlozTF(Stwierdzenia, czcionka, pb_tresc->width(), wysokoscZnaku);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    QFont pogrubiona = czcionka;
    pogrubiona.setBold(true);
    painter.setFont(pogrubiona);
    const int ascentNaglowka = QFontMetrics(pogrubiona).ascent();
    // The layout gives top-left corners, but drawText takes the baseline, so the ascent of the
    // font in use is added. The words below need the same with the plain font's ascent.
    painter.drawText(uklad.prawda + QPoint(0, ascentNaglowka), QStringLiteral("True"));
    painter.drawText(uklad.falsz + QPoint(0, ascentNaglowka), QStringLiteral("False"));
    painter.setFont(czcionka);
    const int ascent = QFontMetrics(czcionka).ascent();
    for (const UkladTF::Slowo &slowo : uklad.slowa)
        painter.drawText(slowo.pozycja + QPoint(0, ascent), slowo.tekst);

    // The headings and the statements, to the screen reader.
    const QFontMetrics miaryNaglowka(pogrubiona);
    std::vector<platform::Dostepny::Element> elementy;
    for (const auto &[miejsce, naglowek] :
         {std::pair{uklad.prawda, QStringLiteral("True")},
          std::pair{uklad.falsz, QStringLiteral("False")}})
        elementy.push_back({QRect(miejsce, miaryNaglowka.size(0, naglowek)), naglowek,
                            QAccessible::ColumnHeader});
    for (qsizetype i = 0; i < uklad.bloki.size() && i < qsizetype(Stwierdzenia.size()); ++i)
        elementy.push_back({uklad.bloki[i], Stwierdzenia[size_t(i)].Tekst});
    pb_tresc->UstawElementy(std::move(elementy));

    // Later paints stop here, so the marks are moved and shown once per build and not on each
    // repaint.
    if (!Rozmieszczanie)
        return;
    Rozmieszczanie = false;
    // The marks are children of the form and not of the panel, so the panel's position is added to
    // the layout's coordinates.
    const QPoint panel = pb_tresc->pos();
    for (qsizetype i = 0; i < uklad.goryZnakow.size(); ++i) {
        TMImage *prawda = L_[size_t(i)];
        TMImage *falsz = R_[size_t(i)];
        const int gora = panel.y() + uklad.goryZnakow[i];
        prawda->move(panel.x() + uklad.srodekPrawdy - prawda->width() / 2, gora);
        falsz->move(panel.x() + uklad.srodekFalszu - falsz->width() / 2, gora);
        prawda->show();
        falsz->show();
        prawda->raise();
        falsz->raise();
    }
}

// Redraws both marks of a pair from the one value in Wybory, so "True" and "False" cannot both
// appear checked. The caller must have checked the range of n.
void TC_TF_Form::pokazWybor(int n)
{
    const size_t i = size_t(n - 1);
    L_[i]->setPicture((Wybory[i] == WyborTF::Prawda ? img_checked : img_normal).toImage());
    R_[i]->setPicture((Wybory[i] == WyborTF::Falsz ? img_checked : img_normal).toImage());
    L_[i]->UstawZaznaczenie(Wybory[i] == WyborTF::Prawda);
    R_[i]->UstawZaznaczenie(Wybory[i] == WyborTF::Falsz);
}

void TC_TF_Form::keyPressEvent(QKeyEvent *event)
{
    QWidget *fokus = focusWidget();
    const int ile = int(Stwierdzenia.size());
    int n = 0;
    bool prawda = true;
    for (int i = 0; i < ile && !n; ++i) {
        if (fokus == L_[size_t(i)] || fokus == R_[size_t(i)]) {
            n = i + 1;
            prawda = fokus == L_[size_t(i)];
        }
    }
    // focusWidget can name a child that lacks the keyboard focus at the moment, for instance in an
    // inactive window, hence hasFocus. A nonzero n means that fokus matched a mark, so the pointer
    // is not null here.
    if (!n || !fokus->hasFocus()) {
        TRamkaCwiczenia::keyPressEvent(event);
        return;
    }
    auto znak = [this](int k, bool p) { return (p ? L_ : R_)[size_t(k - 1)]; };
    // Options count from 0 here: 0 is "True", 1 is "False"; higher ones fall through to the code
    // below.
    if (const std::optional<int> opcja = klawisze_wyboru::NumerOpcji(*event);
        opcja && *opcja < 2) {
        event->accept();
        if (*opcja == 0)
            L_1Click(n);
        else
            R_1Click(n);
        // Going on lands on the next statement's "True" mark. On the last statement the focus
        // stays with the mark just chosen: with 5 statements, "False" on the fifth gives znak(5,
        // false).
        klawisze_wyboru::DajFokus(znak(std::min(n + 1, ile), n < ile || *opcja == 0));
        return;
    }
    const int k = event->key();
    if (event->modifiers() == Qt::NoModifier && (k == Qt::Key_Up || k == Qt::Key_Down)) {
        event->accept();
        // Stays in the same column of marks and stops at the first and last statement instead of
        // wrapping round.
        klawisze_wyboru::DajFokus(znak(std::clamp(n + (k == Qt::Key_Up ? -1 : 1), 1, ile), prawda));
        return;
    }
    if (event->modifiers() == Qt::NoModifier && (k == Qt::Key_Left || k == Qt::Key_Right)) {
        event->accept();
        klawisze_wyboru::DajFokus(znak(n, k == Qt::Key_Left));
        return;
    }
    TRamkaCwiczenia::keyPressEvent(event);
}

void TC_TF_Form::L_1Click(int n)
{
    // The choice is frozen after the check, and a number without a statement is ignored before it
    // can index Wybory. Clicking a chosen mark again leaves it chosen.
    if (Sprawdzone || n < 1 || n > int(Stwierdzenia.size()))
        return;
    Wybory[size_t(n - 1)] = WyborTF::Prawda;
    pokazWybor(n);
}

void TC_TF_Form::R_1Click(int n)
{
    if (Sprawdzone || n < 1 || n > int(Stwierdzenia.size()))
        return;
    Wybory[size_t(n - 1)] = WyborTF::Falsz;
    pokazWybor(n);
}

TRamkaCwiczenia::Ocena TC_TF_Form::Sprawdz()
{
    // The verdicts are taken before the loop, which overwrites wrong choices with the right ones.
    // After it Wybory no longer tells what the learner chose, and judging again would find no
    // mistakes.
    const std::vector<bool> dobre = OcenTF(Stwierdzenia, Wybory);
    int poprawne = 0;
    for (size_t i = 0; i < dobre.size(); ++i) {
        L_[i]->setCursor(Qt::ArrowCursor);
        R_[i]->setCursor(Qt::ArrowCursor);
        if (dobre[i]) {
            ++poprawne;
            continue;
        }
        // The wrong one is flagged and shows the right answer.
        wyk_[i]->move(pb_tresc->x() - 2, L_[i]->y() + 3);
        wyk_[i]->show();
        wyk_[i]->raise();
        // Sets the value directly and not through L_1Click or R_1Click, which do nothing once
        // Sprawdzone is set. An unanswered statement gets its answer shown in the same way.
        Wybory[i] = Stwierdzenia[i].Prawda ? WyborTF::Prawda : WyborTF::Falsz;
        pokazWybor(int(i) + 1);
    }
    return {poprawne, int(Stwierdzenia.size())};
}

EkranCwiczenia *UtworzEkranSilnika_tf()
{
    return new TC_TF_Form;
}
