/*
 * Shows how a mock test ended. On showing, the window sums the result slots of the running test,
 * looks up the maximum for the current section and turns both into one sentence. The section and
 * the slots come from the shared launcher state, while Tag is set from outside before the window
 * opens. The three static methods keep no state of their own.
 */
#include "course/menus/testwynikform.h"

#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/przeciaganie.h"
#include "course/menus/scoreform.h"
#include "course/menus/timerform.h"
#include "course/menus/uklad_informacji.h"

#include "common/platform/dostepnosc.h"
#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/fonts.h"
#include "common/widgets/transparentbutton.h"

#include <QLabel>

TTestWynikForm::TTestWynikForm(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setFixedSize(uklad_informacji::wynikTestu);
    Label2 = new platform::Label(this);
    Label2->setGeometry(uklad_informacji::wynikTestuPasek);
    UstawOknoWyniku(*this, *Label2);
    Label1 = new QLabel(this);
    Label1->setGeometry(uklad_informacji::wynikTestuTekst);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QFont czcionka = platform::fontPt(QStringLiteral("Verdana"), 10);
    czcionka.setBold(true);
    Label1->setFont(czcionka);
    btn_exit = PrzyciskMenu(this, uklad_informacji::wynikTestuZamknij, QStringLiteral("Koniec"));
    connect(btn_exit, &TTransparentButton::OnClick, this, [this] {
        // A learner who finishes early still has the countdown running, and closing its window
        // stops it. After a timeout the timer window has already closed itself, so this is
        // skipped.
        if (TTimerForm *timer = Ekrany().TimerForm; timer && timer->isVisible())
            timer->close();
        accept();
    });
    WyjscieKlawiszemEscape(*this, *btn_exit);
    UstawPrzeciaganie(*Label2, *this);
    platform::OglaszajJakoAlert(this);
}

int TTestWynikForm::MaksimumTestu(int dzial)
{
    // Both levels mark a paper alike: Reading 53, Speaking 75, Use of English 30; Writing and
    // Listening are compared with an example.
    switch (dzial) {
    case 6:
    case 16:
        return 53;
    case 8:
    case 18:
        return 75;
    case 9:
    case 19:
        return 30;
    // Sections 7, 10, 17 and 20 end here, but so does any unknown number: it too gets the text
    // about comparing with the example.
    default:
        return 0;
    }
}

QString TTestWynikForm::TekstWyniku(int dzial, int suma, bool czasMinal)
{
    const int maksimum = MaksimumTestu(dzial);
    // A maximum of 0 means there are no marks to report, so suma is ignored in this branch.
    if (maksimum == 0) {
        const QString porownaj =
            QStringLiteral("Now click the \"text\" icon and compare your answer with the example.");
        return czasMinal ? QStringLiteral("Time is over. ") + porownaj : porownaj;
    }
    // Here czasMinal changes nothing: section 16 with 41 marks gives "You scored 41 out of 53
    // marks in this paper." either way.
    return QStringLiteral("You scored %1 out of %2 marks in this paper.").arg(suma).arg(maksimum);
}

int TTestWynikForm::SumaWynikow()
{
    const StanUruchamiania &stan = Uruchamianie();
    // Every exercise of the test has a slot, however long the list.
    const int ile = qBound(0, stan.IleCwiczenWTescie, int(stan.WynikiTestu.size()));
    int suma = 0;
    for (int i = 0; i < ile; ++i)
        suma += stan.WynikiTestu[size_t(i)];
    return suma;
}

void TTestWynikForm::showEvent(QShowEvent *event)
{
    // The text is built at each showing, so Tag and the result slots must be final before exec()
    // is called.
    Label1->setText(TekstWyniku(Uruchamianie().AktualnyDzial, SumaWynikow(), Tag == 1));
    UstawIkone(*btn_exit, uklad_informacji::ikonaKoniecJasne);
    platform::centreOnScreen(*this);
    QDialog::showEvent(event);
}
