/*
 * Runs the gap-fill screen on top of TRamkaLuk, which keeps the typing mode, and adds a drop-down
 * list for the choice mode. Building an exercise sets the mode and fills Tokeny; a click or a key
 * then opens the list for one gap, whose token index is kept in LukaListy. A picked row is written
 * into that token, and the list closes. Checking, navigation and clearing close the list first or
 * along the way, so that it does not outlive the state it was opened for.
 */
#include "course/exercises/typing/wpis/wpisform.h"
#include "course/exercises/typing/wpis/opis.h"

#include "course/core/tresc.h"
#include "course/exercises/typing/wpis/tekst_wpisu.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/text.h"
#include "common/widgets/mlabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Height in pixels of one row of the list, the header row included.
constexpr int wierszListy = 18;

}  // namespace

const WartosciRamki &TCW_WpisForm::Ramka()
{
    return OpisSilnika_wpis().ramka();
}

TCW_WpisForm::TCW_WpisForm(QWidget *parent)
    : TRamkaLuk(Ramka(), {QSize(104, 18), 50}, parent)
{
    Panel1 = new platform::PaintBox(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->hide();
    connect(Panel1, &platform::PaintBox::OnPaint, this, [this](QPainter &p) {
        // Shape1: the white list in its grey frame.
        p.fillRect(Panel1->rect(), Qt::white);
        p.setPen(QColor(204, 204, 204));
        // One pixel less each way, because drawRect with a thin pen paints one pixel past the
        // given width and height.
        p.drawRect(Panel1->rect().adjusted(0, 0, -1, -1));
    });
    connect(Panel1, &platform::PaintBox::OnClick, this, &TCW_WpisForm::UkryjListe);

    const QFont czcionka = platform::fontPt(QStringLiteral("Verdana"), 8);
    panel_wybrana = new platform::Label(Panel1);
    panel_wybrana->setObjectName(QStringLiteral("panel_wybrana"));
    panel_wybrana->setFont(czcionka);
    panel_wybrana->setStyleSheet(QStringLiteral("color: rgb(128,128,128);"));
    panel_wybrana->setAccessibleName(QStringLiteral("Zamknij listę"));
    connect(panel_wybrana, &platform::Label::OnClick, this, &TCW_WpisForm::UkryjListe);
    // Rows count from 1 in their names and clicks but from 0 in the array: panel_1 is panel_[0].
    // The lambda copies j, so each row keeps its own number.
    for (int j = 1; j <= int(panel_.size()); ++j) {
        auto *etykieta = new TMLabel(Panel1);
        etykieta->setObjectName(QStringLiteral("panel_%1").arg(j));
        etykieta->setFont(czcionka);
        etykieta->setCursor(Qt::PointingHandCursor);
        etykieta->hide();
        connect(etykieta, &platform::Label::OnClick, this, [this, j] { panel_Click(j); });
        connect(etykieta, &TMLabel::OnMouseEnter, this, [etykieta] {
            etykieta->setStyleSheet(QStringLiteral("color: rgb(102,153,204);"));
        });
        connect(etykieta, &TMLabel::OnMouseLeave, this,
                [etykieta] { etykieta->setStyleSheet(QStringLiteral("color: black;")); });
        panel_[size_t(j - 1)] = etykieta;
    }
    // Moving the mouse off to the background closes the list without a choice.
    connect(img_tlo, &platform::Picture::OnMouseMove, this, [this] {
        if (Wybor)
            UkryjListe();
    });
}

void TCW_WpisForm::WyczyscStan()
{
    TRamkaLuk::WyczyscStan();
    UkryjListe();
}

void TCW_WpisForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // The type code is at index 4 of the id: 000150 gives "50". It is set before the text is read,
    // because Wpisywanie() and Uloz() answer from it.
    Wybor = rekord.Id.mid(4, 2) == u"50";
    using namespace uklad_wpisu;
    WczytajTekst(rekord, QStringLiteral("cw\\kurs.wyb"), ZapisWpisu(), tekstWaski, tekstPelny,
                 strzalkiWaskie, strzalkiPelne, MaksWierszyWpisu);
    // Done once, while nothing is chosen yet: wybrana is a position in this order, so a later
    // reordering would make it point at another alternative.
    if (Wybor)
        UporzadkujAlternatywy(Tokeny, PoleLiczba(5, rekord.Liczby) == 1);
    DXRamka->update();
    if (pb_tekst)
        pb_tekst->update();
}

UkladLuk TCW_WpisForm::Uloz()
{
    return UlozWpis(Tokeny, {Wybor, Sprawdzone, DXRamka->width(), Przewiniecie, KrokPrzewijania});
}

void TCW_WpisForm::KliknietoTekst(QPoint punkt)
{
    if (!Wybor) {
        TRamkaLuk::KliknietoTekst(punkt);
        return;
    }
    if (Sprawdzone)
        return;  // a checked text is read-only
    if (const int luka = LukaPod(punkt); luka >= 0)
        PokazListe(luka);
    else
        UkryjListe();
}

void TCW_WpisForm::PokazListe(int luka)
{
    const TokenLuki &t = Tokeny[luka];
    // The list before may have been longer: after one of 5 rows, a list of 3 would still show rows
    // 4 and 5.
    for (TMLabel *etykieta : panel_)
        etykieta->hide();
    panel_wybrana->setText(t.wybrana > 0 ? u' ' + t.tekst : QString());
    const int szerokosc = t.pole.width() + 2;
    const int ile = std::min(int(t.odpowiedzi.size()), int(panel_.size()));
    // Three alternatives give 3 * 18 + 24 = 78: the header starts at 2, the rows at 20, 38 and 56,
    // and the last ends at 74.
    const int wysokosc = ile * wierszListy + 24;
    // The gap's box is in canvas coordinates while the list is a child of the form, hence the
    // canvas position added. Near the bottom the list moves up to end 5 pixels above the form's
    // edge: in a form 600 high, a list of 78 starts at 517 at the lowest.
    QPoint miejsce = DXRamka->pos() + t.pole.topLeft();
    miejsce.setY(std::min(miejsce.y(), height() - 5 - wysokosc));
    Panel1->setGeometry(QRect(miejsce, QSize(szerokosc, wysokosc)));
    panel_wybrana->setGeometry(4, 2, szerokosc - 8, wierszListy);
    for (int j = 1; j <= ile; ++j) {
        TMLabel *etykieta = panel_[size_t(j - 1)];
        etykieta->setText(platform::trimmed(t.odpowiedzi[j - 1]));
        etykieta->setGeometry(4, 2 + j * wierszListy, szerokosc - 8, wierszListy);
        etykieta->setStyleSheet(QStringLiteral("color: black;"));
        etykieta->show();
    }
    LukaListy = luka;
    Panel1->show();
    Panel1->raise();
}

void TCW_WpisForm::panel_Click(int j)
{
    // LukaListy is -1 while no list is open, which must not reach Tokeny as an index.
    if (LukaListy < 0 || Sprawdzone)
        return;
    Wybierz(LukaListy, j);
}

void TCW_WpisForm::Wybierz(int luka, int j)
{
    TokenLuki &t = Tokeny[luka];
    // The number keys arrive here unfiltered: 7 on a gap with four alternatives changes nothing
    // and leaves an open list open.
    if (j < 1 || j > t.odpowiedzi.size())
        return;
    // Counted from 1, so that 0 can mean that nothing is chosen yet.
    t.wybrana = j;
    t.tekst = platform::trimmed(t.odpowiedzi[j - 1]);
    // Needed even when the list was not open, because it also repaints the canvas with the new
    // answer.
    UkryjListe();
}

void TCW_WpisForm::UkryjListe()
{
    LukaListy = -1;
    // Asked before hiding, since Qt takes the focus away from a widget that is hidden.
    if (Panel1->isVisible()) {
        // The keyboard that was on the list comes back to the text.
        const bool naLiscie = Panel1->isAncestorOf(QApplication::focusWidget());
        Panel1->hide();
        if (naLiscie)
            DXRamka->setFocus(Qt::ShortcutFocusReason);
    }
    DXRamka->update();
}

bool TCW_WpisForm::KlawiszTekstu(const QKeyEvent &klawisz)
{
    // The keypad modifier is let through so that the digits and Enter of the numeric keypad work;
    // with Ctrl, Alt or Shift the key goes to the base class.
    if (!Wybor || Sprawdzone || LiczbaLuk == 0 || (klawisz.modifiers() & ~Qt::KeypadModifier))
        return TRamkaLuk::KlawiszTekstu(klawisz);
    const int k = klawisz.key();
    QList<int> luki;
    for (int n = 1; n <= LiczbaLuk; ++n)
        luki << IndeksLuki(n);
    const int teraz = std::max(0, int(luki.indexOf(WskazanaLuka)));
    if (k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Right || k == Qt::Key_Down) {
        const bool wstecz = k == Qt::Key_Left || k == Qt::Key_Up;
        const int n = int(luki.size());
        // The first arrow press points at the first gap; later ones wrap round. With 4 gaps, back
        // from index 0 gives (0 + 3) % 4 = 3 and forward from 3 gives 0.
        WskazanaLuka = WskazanaLuka < 0 ? luki.first() : luki[(teraz + (wstecz ? n - 1 : 1)) % n];
        UkryjListe();
        return true;
    }
    if (WskazanaLuka < 0)
        WskazanaLuka = luki.first();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
        // A held key is consumed but does not open the list again and again.
        if (!klawisz.isAutoRepeat())
            PokazListe(WskazanaLuka);
        return true;
    }
    if (k >= Qt::Key_1 && k <= Qt::Key_9) {
        Wybierz(WskazanaLuka, k - Qt::Key_0);
        return true;
    }
    if (k == Qt::Key_Escape && Panel1->isVisible()) {
        UkryjListe();
        return true;
    }
    return false;
}

TRamkaCwiczenia::Ocena TCW_WpisForm::Sprawdz()
{
    UkryjListe();
    return TRamkaLuk::Sprawdz();
}

void TCW_WpisForm::keyPressEvent(QKeyEvent *event)
{
    // The keys of an open list that came from one of its rows.
    const int k = event->key();
    if (Panel1->isVisible() && LukaListy >= 0 && event->modifiers() == Qt::NoModifier) {
        if (k == Qt::Key_Escape) {
            UkryjListe();
            return;
        }
        if (k >= Qt::Key_1 && k <= Qt::Key_9) {
            // Goes to the gap of the open list, which may differ from WskazanaLuka when the list
            // was opened with the mouse.
            panel_Click(k - Qt::Key_0);
            return;
        }
    }
    TRamkaLuk::keyPressEvent(event);
}

PorownanieLuki TCW_WpisForm::Porownanie() const
{
    const bool wybor = Wybor;
    // The mode is copied into the function, which therefore does not depend on this form once
    // returned.
    return [wybor](const TokenLuki &luka, const QString &odpowiedz) {
        return PoprawnaWpisu(luka, odpowiedz, wybor);
    };
}

QString TCW_WpisForm::DrukLuki(const TokenLuki &luka) const
{
    return DrukLukiWpisu(luka);
}

std::optional<int> TCW_WpisForm::PunktyTestu(int dzial, int zakladka, int poprawne)
{
    return PunktyTestuWpisu(dzial, zakladka, poprawne);
}

void TCW_WpisForm::PrzedNawigacja()
{
    UkryjListe();
    TRamkaLuk::PrzedNawigacja();
}

EkranCwiczenia *UtworzEkranSilnika_wpis()
{
    return new TCW_WpisForm;
}
