/*
 * Shows one question at a time and, on request, its model answer. Two buttons take turns in the
 * same place: the first uncovers the answer and gives way to the second, which brings the next
 * question and gives way to the first. The current question is counted from 1, and 0 means there
 * is none. When the button being replaced has the keyboard focus, the focus goes to the one that
 * replaces it, so the exercise can be worked with Enter alone.
 */
#include "course/exercises/choice/pyt_odp/pytodpform.h"
#include "course/exercises/choice/pyt_odp/opis.h"

#include "course/core/tresc.h"
#include "course/exercises/frame/klawisze_wyboru.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/transparentbutton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

platform::Label *etykietaTekstu(QWidget *rodzic, const QRect &miejsce, const char *nazwa)
{
    auto *l = new platform::Label(rodzic);
    l->setObjectName(QLatin1String(nazwa));
    l->setGeometry(miejsce);
    QFont f = platform::fontPt(QStringLiteral("Verdana"), 10);
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QPushButton *przyciskTekstu(QWidget *rodzic, const QString &napis, const char *nazwa)
{
    auto *b = new QPushButton(napis, rodzic);
    b->setObjectName(QLatin1String(nazwa));
    // Both buttons get this same rectangle, so each handler has to hide one when it shows the
    // other.
    b->setGeometry(uklad_pyt_odp::przycisk);
    b->setCursor(Qt::PointingHandCursor);
    // Like the screens' other controls, taken by Tab and never by a click.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

}  // namespace

const WartosciRamki &TPytOdpForm::Ramka()
{
    return OpisSilnika_pyt_odp().ramka();
}

TPytOdpForm::TPytOdpForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    lbl_pytanie = etykietaTekstu(this, uklad_pyt_odp::pytanie, "lbl_pytanie");
    lbl_odpowiedz = etykietaTekstu(this, uklad_pyt_odp::odpowiedz, "lbl_odpowiedz");
    lbl_odpowiedz->setStyleSheet(QStringLiteral("color: rgb(30,90,160);"));
    btn_sprawdz = przyciskTekstu(this, QStringLiteral("Pokaż odpowiedź"), "btn_sprawdz");
    btn_nastepne = przyciskTekstu(this, QStringLiteral("Następne pytanie"), "btn_nastepne");
    connect(btn_sprawdz, &QPushButton::clicked, this, &TPytOdpForm::btn_sprawdzClick);
    connect(btn_nastepne, &QPushButton::clicked, this, &TPytOdpForm::btn_nastepneClick);

    // The label made here stands in for the frame's exit button, and KontrolkaWyjscia returns it
    // as the exit control.
    btn_exit->hide();
    lbl_exit = EtykietaKoniec(this, uklad_ramki::wyjscie.y() + 2);
    lbl_exit->setObjectName(QStringLiteral("lbl_exit"));
    connect(lbl_exit, &platform::Label::OnClick, this, &TPytOdpForm::lbl_exitClick);
}

void TPytOdpForm::WyczyscStan()
{
    Pytania.clear();
    Biezace = 0;
    lbl_pytanie->clear();
    lbl_odpowiedz->clear();
    lbl_odpowiedz->hide();
}

void TPytOdpForm::ZbudujCwiczenie(const _Cwiczenia &)
{
    Pytania = PytaniaOdpowiedzi(IdElementow, Tresc().PytOdp.lista());
    TrybProbki = 4;
    btn_sprawdz->show();
    btn_nastepne->hide();
    // Without questions the number stays 0 and a click on the answer button does nothing.
    if (!Pytania.isEmpty())
        PokazPytanie(1);
}

// Takes n from 1 to the number of questions and does not check it. The next button is left to the
// caller, which may still have to move the focus away from it.
void TPytOdpForm::PokazPytanie(int n)
{
    Biezace = n;
    lbl_pytanie->setText(Pytania[n - 1].pytanie);
    // The answer is set already but stays hidden until it is asked for.
    lbl_odpowiedz->setText(Pytania[n - 1].odpowiedz);
    lbl_odpowiedz->hide();
    btn_sprawdz->show();
}

void TPytOdpForm::btn_sprawdzClick()
{
    if (Biezace < 1)
        return;
    // The keys go on to the button that stands in its place.
    const bool fokus = btn_sprawdz->hasFocus();
    lbl_odpowiedz->show();
    btn_nastepne->show();
    if (fokus)
        klawisze_wyboru::DajFokus(btn_nastepne);
    // Hidden last: when a focused widget is hidden, Qt passes the focus on by its own order, so it
    // is moved first, to a button that is already visible.
    btn_sprawdz->hide();
}

void TPytOdpForm::btn_nastepneClick()
{
    const bool fokus = btn_nastepne->hasFocus();
    // After the answer to question 3 of 3 there is nothing to go on to: the last question and its
    // answer stay on the screen, and neither button is left.
    if (Biezace >= Pytania.size()) {
        btn_nastepne->hide();
        platform::Komunikat(QStringLiteral("Koniec"));
        return;
    }
    PokazPytanie(Biezace + 1);
    if (fokus)
        klawisze_wyboru::DajFokus(btn_sprawdz);
    // The same order as when the answer is shown: the other button appears, takes the focus if
    // this one had it, and only then does this one go.
    btn_nastepne->hide();
}

QWidget *TPytOdpForm::KontrolkaWyjscia()
{
    return lbl_exit;
}

void TPytOdpForm::keyPressEvent(QKeyEvent *event)
{
    // Null when the focus is on anything but a push button; the key then goes to the frame.
    auto *przycisk = qobject_cast<QPushButton *>(focusWidget());
    if (przycisk && przycisk->isVisible() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Repeats of a held key are accepted as well, so they end here and do not reach the frame.
        event->accept();
        // A held key presses once: its repeats would answer and go on question after question.
        if (!event->isAutoRepeat())
            przycisk->click();
        return;
    }
    TRamkaCwiczenia::keyPressEvent(event);
}

void TPytOdpForm::lbl_exitClick()
{
    Otoczenie().ZamknijZegar();
    close();
}

EkranCwiczenia *UtworzEkranSilnika_pyt_odp()
{
    return new TPytOdpForm;
}
