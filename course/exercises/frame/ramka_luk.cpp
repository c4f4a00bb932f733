/*
 * Runs exercises that are a text with gaps, painted in DXRamka, with a single edit box, Edit1,
 * moved over whichever gap is being typed in. WczytajTekst turns a file into Tokeny, and
 * PrzeliczUklad lays them out again for the current scroll, which is needed before a gap's
 * rectangle is used. While a gap is open its answer lives in Edit1 and its token is empty;
 * ZamknijPole moves the answer back, so anything that changes the gap, scrolls or marks goes
 * through it first. Mouse, Tab and Enter all end in OtworzLuke, and Sprawdz marks the tokens in
 * place for later painting and hints.
 */
#include "course/exercises/frame/ramka_luk.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/core/wydruk.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/widgets/uklad_menu.h"
#include "course/widgets/wspolne.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include "common/platform/dostepnosc.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

// The field an unanswered gap shows: a pale box on the gap's line, its ends rounded.
QPixmap kawalekKreski(int szerokosc, bool lewy, bool prawy)
{
    QPixmap obraz(szerokosc, 21);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    const QColor tlo(236, 243, 250);
    // The pale fill stops one pixel short at a closed end, while the line below runs the full
    // width so that the pieces join without a break. A left end 3 pixels wide is filled from x 1
    // for 2 pixels, a right end from x 0 for 2, and a middle piece all the way.
    p.fillRect(QRect(lewy ? 1 : 0, 2, szerokosc - (lewy ? 1 : 0) - (prawy ? 1 : 0), 16), tlo);
    p.fillRect(QRect(0, 16, szerokosc, 2), KolorLuki);
    return obraz;
}

QPixmap strzalkaListy()
{
    QPixmap obraz(16, 16);
    obraz.fill(QColor(238, 238, 238));
    QPainter p(&obraz);
    p.setPen(QColor(204, 204, 204));
    // A one-pixel outline covers one pixel more than the given size, so 15 by 15 reaches the last
    // row and column of the 16-pixel picture.
    p.drawRect(0, 0, 15, 15);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 80, 80));
    const QPointF trojkat[] = {{4.0, 6.0}, {12.0, 6.0}, {8.0, 11.0}};
    p.drawPolygon(trojkat, 3);
    return obraz;
}

}  // namespace

TRamkaLuk::TRamkaLuk(const WartosciRamki &wartosci, Pole pole, QWidget *parent)
    : TRamkaCwiczenia(wartosci, parent), m_pole(pole)
{
    DXRamka = new platform::PaintBox(this);
    DXRamka->setObjectName(QStringLiteral("DXRamka"));
    DXRamka->setGeometry(20, 100, 725, 437);
    // Without tracking, Qt reports mouse moves only while a button is held, and neither the cursor
    // nor the hints of a checked text would follow the pointer.
    DXRamka->setMouseTracking(true);
    connect(DXRamka, &platform::PaintBox::OnPaint, this, &TRamkaLuk::DXRamkaPaint);
    connect(DXRamka, &platform::PaintBox::OnMouseMove, this, &TRamkaLuk::DXRamkaMouseMove);
    connect(DXRamka, &platform::PaintBox::OnMouseDown, this, &TRamkaLuk::DXRamkaMouseDown);
    // Tab comes onto the text as onto a control: the gaps open from there, and a checked text is
    // read from there.
    DXRamka->setFocusPolicy(Qt::TabFocus);
    DXRamka->setAccessibleName(QStringLiteral("Tekst ćwiczenia"));
    // The filter sees the box's focus and key events before the box does, which lets eventFilter
    // lead the keyboard into the gaps.
    DXRamka->installEventFilter(this);

    // A child of DXRamka, so the gap rectangles, which are in that box's coordinates, can be used
    // to place it directly.
    Edit1 = new QLineEdit(DXRamka);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFrame(false);
    Edit1->setFont(platform::fontPt(QStringLiteral("Verdana"), 8));
    Edit1->setMaxLength(m_pole.maksZnakow);
    Edit1->resize(m_pole.rozmiar);
    Edit1->setTextMargins(1, 0, 1, 0);
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; "
                                        "border: 1px solid rgb(102,153,204); padding: 0; }"));
    Edit1->hide();
    // Tab and Enter have to be caught before the edit box handles them itself.
    Edit1->installEventFilter(this);

    for (TFCSImage1 **strzalka : {&btn_up, &btn_dn}) {
        *strzalka = new TFCSImage1(this);
        (*strzalka)->setAutoSize(true);
        (*strzalka)->setTransparent(true);
        (*strzalka)->setCursor(Qt::PointingHandCursor);
        (*strzalka)->hide();
    }
    btn_up->setObjectName(QStringLiteral("btn_up"));
    btn_dn->setObjectName(QStringLiteral("btn_dn"));
    connect(btn_up, &TFCSImage1::OnClick, this, &TRamkaLuk::btn_upClick);
    connect(btn_dn, &TFCSImage1::OnClick, this, &TRamkaLuk::btn_dnClick);

    // Beside the sample button, clear of the tabs a mock test shows on the navigation strip.
    btn_print = PrzyciskMenu(this, QPoint(270, 575), QStringLiteral("Drukuj"));
    btn_print->setObjectName(QStringLiteral("btn_print"));
    connect(btn_print, &TTransparentButton::OnClick, this, &TRamkaLuk::btn_printClick);

    // Three pieces with the ends 3 pixels wide and the middle 124, 130 together; they are drawn
    // once here and handed to every painting through Obrazki.
    m_kreskaLewa = kawalekKreski(3, true, false);
    m_kreskaSrodek = kawalekKreski(124, false, false);
    m_kreskaPrawa = kawalekKreski(3, false, true);
    m_strzalka = strzalkaListy();
    // The hints name wrong answers with Polish letters.
    QToolTip::setFont(platform::fontPt(QStringLiteral("Arial"), 8));
}

// Called by Wczytaj before the exercise is built. Zwiazana and WskazanaLuka are indexes into
// Tokeny, so they are reset together with it. The edit box is hidden directly instead of through
// ZamknijPole, which would write its text into a token that is gone.
void TRamkaLuk::WyczyscStan()
{
    Tokeny.clear();
    LiczbaLuk = 0;
    Zwiazana = -1;
    WskazanaLuka = -1;
    Przewiniecie = 0;
    MaksPrzewiniecie = 0;
    // Makes the next paint measure how far the new text can scroll.
    PrzeliczMaks = true;
    DXRamka->UstawElementy({});
    Edit1->clear();
    Edit1->hide();
    btn_up->hide();
    btn_dn->hide();
    DXRamka->setToolTip(QString());
    DXRamka->setCursor(Qt::ArrowCursor);
}

// Sets the box to the narrow or the full area, reads the text into Tokeny and gathers everything
// that did not fit into one message. It expects the state left by WyczyscStan.
void TRamkaLuk::WczytajTekst(const _Cwiczenia &rekord, const QString &plik, const ZapisLuk &zapis,
                             QRect waski, QRect pelny, int lewaStrzalek, int lewaStrzalekPelna,
                             int maksWierszy)
{
    // The empty picture of btn_up marks the first call, so the three icons are loaded once per
    // screen.
    if (btn_up->picture().isNull()) {
        btn_up->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaGora)));
        btn_dn->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaDol)));
        UstawIkone(*btn_print, Otoczenie().Ikony(), 67);
    }
    // A value of 1 in field 9 gives the text the whole width; the side text and its arrows then
    // give up their place.
    const bool pelna = PoleLiczba(9, rekord.Liczby) == 1;
    const QRect obszar = pelna ? pelny : waski;
    DXRamka->setGeometry(obszar);
    const int strzalki = pelna ? lewaStrzalekPelna : lewaStrzalek;
    btn_up->move(strzalki, obszar.top());
    // The bottom of a QRect is its last row, hence the 1 added to line up with the edge. For an
    // area from y 100 with a height of 437 the last row is 536, and an arrow 20 pixels high or
    // less is put at 517.
    btn_dn->move(strzalki, obszar.bottom() + 1 - std::max(btn_dn->height(), 20));
    if (pb_tekst) {
        pb_tekst->setVisible(!pelna);
        if (pelna) {
            btn_up2->hide();
            btn_dn2->hide();
        }
    }

    int pominieteWiersze = 0;
    TokenyLuk tekst = TokenyBloku(plik, rekord.Elementy, zapis, maksWierszy, &pominieteWiersze);
    QStringList braki;
    if (pominieteWiersze > 0)
        braki.append(
            QStringLiteral("%1 wierszy tekstu ponad %2").arg(pominieteWiersze).arg(maksWierszy));
    // Only the token list is moved out of tekst; its counters are still read below.
    Tokeny = std::move(tekst.tokeny);
    LiczbaLuk = tekst.luki;
    if (tekst.pominieteTokeny > 0)
        platform::Komunikat(QStringLiteral("Za duza liczba wyrazow! Zwiekszyc limit!"));
    PrzytnijTokeny(braki);
    if (tekst.pominieteOdpowiedzi > 0)
        braki.append(QStringLiteral("%1 odpowiedzi ponad %2 w jednej luce")
                         .arg(tekst.pominieteOdpowiedzi)
                         .arg(zapis.maksOdpowiedzi));
    if (!braki.isEmpty())
        platform::Komunikat(QStringLiteral("Ćwiczenie %1 nie mieści się na ekranie; pominięto: %2.")
                                .arg(rekord.Id, braki.join(QStringLiteral(", "))));
    // The box starts with the first gap, unseen: the first Tab or Enter opens the second.
    Zwiazana = IndeksLuki(1);
    Edit1->resize(m_pole.rozmiar);
}

// Turns a gap's number, counted from 1, into its index in Tokeny. For the tokens word, gap, word,
// gap, number 2 gives index 3, and number 0 or 3 gives -1, so a text without gaps gives -1 for
// every number.
int TRamkaLuk::IndeksLuki(int n) const
{
    int numer = 0;
    for (int i = 0; i < Tokeny.size(); ++i)
        if (Tokeny[i].luka && ++numer == n)
            return i;
    return -1;
}

ObrazkiLuk TRamkaLuk::Obrazki() const
{
    return {tmp_wykrzykniczek, m_strzalka, Otoczenie().Glosnik(),
            m_kreskaLewa,      m_kreskaSrodek, m_kreskaPrawa};
}

// The tokens' rectangles are only as fresh as the last call, so painting, mouse handling and
// OtworzLuke call it before reading them.
UkladLuk TRamkaLuk::PrzeliczUklad()
{
    return Uloz();
}

void TRamkaLuk::PokazStrzalki()
{
    btn_up->setVisible(Przewiniecie > 0);
    btn_dn->setVisible(Przewiniecie < MaksPrzewiniecie);
}

// Paints the text and, from the same layout, renews what the screen reader and the keyboard know
// about it. The scroll range is measured only when PrzeliczMaks asks for it, after a load or a
// check.
void TRamkaLuk::DXRamkaPaint(QPainter &painter)
{
    const UkladLuk uklad = PrzeliczUklad();
    // With no edit box on the screen no gap counts as open, even though Zwiazana still remembers
    // the last one.
    RysujLuki(painter, uklad, Obrazki(), Edit1->isVisible() ? Zwiazana : -1);
    if (DXRamka->hasFocus() && WskazanaLuka >= 0 && WskazanaLuka < Tokeny.size())
        platform::RysujZnakFokusu(painter, Tokeny[WskazanaLuka].pole.adjusted(-2, -1, 2, 1));
    UstawElementyTekstu();
    QList<QRect> spoty;
    for (const _HotSpot &spot : uklad.spoty)
        spoty << QRect(QPoint(spot.Left, spot.Top), QPoint(spot.Right, spot.Bottom));
    PolaGlosnikowTekstu.Ustaw(DXRamka, spoty,
                        [this](QPoint p) { DXRamkaMouseDown(Qt::LeftButton, p.x(), p.y()); });
    if (!PrzeliczMaks)
        return;
    PrzeliczMaks = false;
    // Measured by the bottom of the last line, so that no line is ever out of reach.
    const int dol = uklad.koncoweY + KrokPrzewijania + KrokPrzewijania * Przewiniecie;
    // The distance already scrolled was added back to the end of the text, so the result does not
    // depend on the current position.
    const int nadmiar = dol - DXRamka->height();
    // Rounded up to whole steps so that the last line comes fully into view. If a step were 20
    // pixels, a text 83 pixels too long would need (83 + 19) / 20 = 5 steps; a text that fits
    // needs none.
    MaksPrzewiniecie = nadmiar > 0 ? (nadmiar + KrokPrzewijania - 1) / KrokPrzewijania : 0;
    PokazStrzalki();
}

// Gives the index of the token, not the number of the gap, and -1 when the point is beside all of
// them.
int TRamkaLuk::LukaPod(QPoint punkt) const
{
    for (int i = 0; i < Tokeny.size(); ++i)
        if (Tokeny[i].luka && Tokeny[i].pole.contains(punkt))
            return i;
    return -1;
}

// Recording spots come first and are active before and after the check. Otherwise an unchecked
// text shows the hand over its gaps, and a checked one shows it where a wrong answer can be read.
void TRamkaLuk::DXRamkaMouseMove(Qt::MouseButtons, int x, int y)
{
    const QPoint punkt(x, y);
    const UkladLuk uklad = PrzeliczUklad();
    for (const _HotSpot &spot : uklad.spoty) {
        if (x >= spot.Left && x <= spot.Right && y >= spot.Top && y <= spot.Bottom) {
            DXRamka->setCursor(Qt::PointingHandCursor);
            return;
        }
    }
    if (!Sprawdzone) {
        DXRamka->setCursor(LukaPod(punkt) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    QString podpowiedz;
    for (const TokenLuki &t : Tokeny) {
        // Gaps answered rightly have no hint, and neither do wrong ones with no answer to show.
        if (!t.luka || t.dobrze || t.zlaOdpowiedz.isEmpty())
            continue;
        // Only the top left corner of a wrong gap gives the hint: for a gap at (100, 50) that is x
        // from 100 to 116 and y from 50 to 68.
        if (QRect(t.pole.topLeft(), QSize(17, 19)).contains(punkt)) {
            podpowiedz = t.zlaOdpowiedz;
            break;
        }
    }
    DXRamka->setCursor(podpowiedz.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Acting only on a change keeps the hint from being shown anew at every small move of the
    // mouse.
    if (podpowiedz != DXRamka->toolTip()) {
        DXRamka->setToolTip(podpowiedz);
        if (podpowiedz.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(DXRamka->mapToGlobal(punkt + QPoint(0, 16)), podpowiedz, DXRamka);
    }
}

void TRamkaLuk::DXRamkaMouseDown(Qt::MouseButton przycisk, int x, int y)
{
    if (przycisk != Qt::LeftButton && przycisk != Qt::MiddleButton)
        return;
    // Called for its effect on the tokens' rectangles, which the hit test in KliknietoTekst reads;
    // the returned layout is not needed.
    PrzeliczUklad();
    KliknietoTekst(QPoint(x, y));
}

// A click beside the gaps closes the open one and keeps its answer. After the check clicks no
// longer open anything.
void TRamkaLuk::KliknietoTekst(QPoint punkt)
{
    if (Sprawdzone)
        return;
    if (const int luka = LukaPod(punkt); luka >= 0)
        OtworzLuke(luka);
    else
        ZamknijPole();
}

// Puts the typed answer, without spaces at its ends, back into its token. The visibility test
// matters: with the box hidden the token already holds its answer, and old text from Edit1 would
// overwrite it. Zwiazana stays, so the next Enter carries on from this gap.
void TRamkaLuk::ZamknijPole()
{
    if (Zwiazana >= 0 && Edit1->isVisible())
        Tokeny[Zwiazana].tekst = Edit1->text().trimmed();
    Edit1->hide();
    DXRamka->update();
}

// Moves the edit box to the token with index i, scrolling the text when the gap is out of view; an
// index that is not a gap is ignored.
void TRamkaLuk::OtworzLuke(int i)
{
    if (i < 0 || i >= Tokeny.size() || !Tokeny[i].luka)
        return;
    // The previous gap has to be saved while Zwiazana still points at it. Opening the same gap
    // again works too, since its answer is stored here and read back below.
    ZamknijPole();
    Zwiazana = i;
    Edit1->setText(Tokeny[i].tekst);
    // While the gap is open, the answer is held by the edit box alone; ZamknijPole returns it.
    Tokeny[i].tekst.clear();
    PrzeliczUklad();
    // A gap out of sight (reached by Tab or half under the bottom edge) is scrolled into view.
    const QRect pole = Tokeny[i].pole;
    int krok = 0;
    // Both directions round up to whole steps. If a step were 20 pixels, a gap starting 25 pixels
    // above the top would need (25 + 19) / 20 = 2 steps up, and one reaching 30 pixels below the
    // bottom (30 + 19) / 20 = 2 steps down.
    if (pole.top() < 0)
        krok = -((-pole.top() + KrokPrzewijania - 1) / KrokPrzewijania);
    else if (const int pod = pole.top() + m_pole.rozmiar.height() + 1 - DXRamka->height(); pod > 0)
        krok = (pod + KrokPrzewijania - 1) / KrokPrzewijania;
    if (krok != 0) {
        Przewiniecie = std::max(0, Przewiniecie + krok);
        // Bringing a whole gap into view may go past the measured range; the limit grows with it
        // so that the arrows and the clamp in Przewin accept the new position.
        MaksPrzewiniecie = std::max(MaksPrzewiniecie, Przewiniecie);
        PokazStrzalki();
        // Scrolling moved every gap, and the edit box is about to be placed by the new rectangle.
        PrzeliczUklad();
    }
    Edit1->move(Tokeny[i].pole.topLeft() + QPoint(2, 1));
    Edit1->setAccessibleName(OpisLuki(i));
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus(Qt::MouseFocusReason);
    // With the old answer selected, typing replaces it.
    Edit1->selectAll();
    DXRamka->update();
}

// Handles Tab and Enter among the gaps and returns true when the key is used up, false when it
// should go its normal way.
bool TRamkaLuk::KlawiszLuki(int klawisz, Qt::KeyboardModifiers modyfikatory)
{
    const bool tab = klawisz == Qt::Key_Tab || klawisz == Qt::Key_Backtab;
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    if (!tab && !enter)
        return false;
    // With nothing to type in, Tab is left to the normal focus order, while Enter is still
    // swallowed if the edit box has the focus.
    if (Sprawdzone || !Wpisywanie() || Zwiazana < 0 || LiczbaLuk == 0)
        return enter && Edit1->hasFocus();
    const bool wstecz = klawisz == Qt::Key_Backtab || (modyfikatory & Qt::ShiftModifier);
    // From the last gap Tab goes on to the screen's next control, from the first one Shift+Tab
    // back to the text (Enter still goes round the gaps).
    if (tab && Edit1->isVisible() && Zwiazana == IndeksLuki(wstecz ? 1 : LiczbaLuk)) {
        ZamknijPole();
        if (wstecz) {
            // setFocus delivers the focus event at once, and eventFilter would answer a backward
            // Tab by opening the last gap again. The flag tells it to let the focus rest on the
            // text this time.
            m_zLuk = true;
            DXRamka->setFocus(Qt::BacktabFocusReason);
            m_zLuk = false;
        } else {
            OpuscLuki();
        }
        return true;
    }
    const int n = int(Tokeny.size());
    // Going up to n steps includes the starting token itself, so in a text with a single gap Enter
    // opens that gap again.
    for (int krok = 1; krok <= n; ++krok) {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // remainder. With 5 tokens, two steps back from index 1 give -1 and then 4.
        const int i = ((Zwiazana + (wstecz ? -krok : krok)) % n + n) % n;
        if (Tokeny[i].luka) {
            OtworzLuke(i);
            break;
        }
    }
    return true;
}

// Opens the first gap, or the last when coming backwards. False means that there is nothing to
// enter and the caller should let the event through.
bool TRamkaLuk::WejdzWLuki(bool wstecz)
{
    if (Sprawdzone || !Wpisywanie() || LiczbaLuk == 0)
        return false;
    OtworzLuke(IndeksLuki(wstecz ? LiczbaLuk : 1));
    return true;
}

void TRamkaLuk::OpuscLuki()
{
    const std::vector<QWidget *> kolejnosc = platform::KolejnoscTab(window());
    const auto tekst = std::find(kolejnosc.begin(), kolejnosc.end(), DXRamka);
    // If the text is not in the Tab order, or is alone in it, there is no next control to go to
    // and the text itself takes the focus.
    if (tekst == kolejnosc.end() || kolejnosc.size() < 2) {
        DXRamka->setFocus(Qt::TabFocusReason);
        return;
    }
    const size_t i = size_t(tekst - kolejnosc.begin());
    // After the last control the order starts over: from position 5 of 6 the next is (5 + 1) % 6 =
    // 0.
    kolejnosc[(i + 1) % kolejnosc.size()]->setFocus(Qt::TabFocusReason);
}

// The up and down keys scroll a focused text. The visible arrow buttons tell whether there is
// anywhere to go, and the keys are used up even when there is not.
bool TRamkaLuk::KlawiszTekstu(const QKeyEvent &klawisz)
{
    // The keypad flag is masked out, since some systems set it for the arrow keys; any other
    // modifier leaves the key alone.
    if (klawisz.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (klawisz.key()) {
    case Qt::Key_Up:
        if (btn_up->isVisible())
            btn_upClick();
        return true;
    case Qt::Key_Down:
        if (btn_dn->isVisible())
            btn_dnClick();
        return true;
    default:
        return false;
    }
}

// Describes a gap by its number and the sentence around it, for the screen reader.
QString TRamkaLuk::OpisLuki(int i) const
{
    if (i < 0 || i >= Tokeny.size() || !Tokeny[i].luka)
        return {};
    const auto koniecZdania = [this](int k) {
        const TokenLuki &t = Tokeny[k];
        return !t.luka && (t.tekst == u"." || t.tekst == u"!" || t.tekst == u"?" ||
                           t.tekst == u"@");
    };
    // The sentence begins after the nearest end mark before the gap and runs through the next one,
    // or to the ends of the text. In the tokens Yes . She gap home . it starts at She and takes in
    // the second full stop.
    int od = i;
    while (od > 0 && !koniecZdania(od - 1))
        --od;
    int doK = i;
    while (doK + 1 < Tokeny.size() && !koniecZdania(doK))
        ++doK;
    QStringList slowa;
    for (int k = od; k <= doK; ++k) {
        const TokenLuki &t = Tokeny[k];
        if (t.luka) {
            // The answer of the gap being typed stands in the box.
            const QString odpowiedz =
                k == Zwiazana && Edit1->isVisible() ? Edit1->text().trimmed() : t.tekst;
            // The described gap is read as a blank even when filled; other gaps in the sentence
            // are read with their answers.
            slowa << (k == i || odpowiedz.isEmpty() ? QStringLiteral("___") : odpowiedz);
            continue;
        }
        const QString &s = t.tekst;
        // Tags, recording spots, tabs and paragraph marks are not read.
        if (s.isEmpty() || s == u"@" || (s.startsWith(u'[') && s.endsWith(u']')) ||
            (s.startsWith(u'<') && s.endsWith(u'>')))
            continue;
        slowa << s;
    }
    QString zdanie = slowa.join(u' ');
    // Joining put a space before each punctuation mark as well; here it is taken out again.
    for (const QChar znak : ZnakiInterpunkcji)
        zdanie.replace(QString(u' ') + znak, QString(znak));
    int numer = 0;
    for (int k = 0; k <= i; ++k)
        numer += Tokeny[k].luka ? 1 : 0;
    return QStringLiteral("Luka %1: %2").arg(numer).arg(zdanie);
}

// The gaps as the screen reader reads the text: each in its place (those scrolled away too) with
// its sentence and what stands in it. The loudspeakers are the fields over them.
void TRamkaLuk::UstawElementyTekstu()
{
    std::vector<platform::Dostepny::Element> elementy;
    for (int i = 0; i < Tokeny.size(); ++i) {
        const TokenLuki &t = Tokeny[i];
        if (!t.luka)
            continue;
        QString tekst = OpisLuki(i);
        // An open gap has an empty token, so its answer must come from the edit box.
        const QString wpisane = i == Zwiazana && Edit1->isVisible() ? Edit1->text() : t.tekst;
        if (!wpisane.isEmpty())
            tekst += QStringLiteral(" — ") + wpisane;
        if (Sprawdzone)
            tekst += t.dobrze ? QStringLiteral(" (dobrze)")
                              : QStringLiteral(" (źle, odpowiedź ucznia: %1)").arg(t.zlaOdpowiedz);
        platform::Dostepny::Element element{t.pole, tekst, QAccessible::EditableText};
        element.wskazany = i == WskazanaLuka;
        elementy.push_back(element);
    }
    DXRamka->UstawElementy(std::move(elementy));
}

// QWidget uses Tab for moving the focus before keyPressEvent is reached, so the gaps have to get
// the key here.
bool TRamkaLuk::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        if (KlawiszLuki(klawisz->key(), klawisz->modifiers()))
            return true;
    }
    return TRamkaCwiczenia::event(event);
}

// Returning true keeps the event from the watched control. The cases are the focus reaching the
// text, keys pressed on the text and keys pressed in the edit box.
bool TRamkaLuk::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == DXRamka && event->type() == QEvent::FocusIn) {
        // Shift+Tab from a control after the text comes into its last gap; Tab stops on the
        // text, and Shift+Tab from the first gap too.
        const Qt::FocusReason powod = static_cast<QFocusEvent *>(event)->reason();
        // The flag from KlawiszLuki is read and cleared in one go, so it holds back a single entry
        // into the gaps. When WejdzWLuki succeeds the focus has already passed to the edit box,
        // and the text must not process its own focus event.
        if (powod == Qt::BacktabFocusReason && platform::FokusZKlawiatury(powod) &&
            !std::exchange(m_zLuk, false) && WejdzWLuki(true))
            return true;
    }
    if (obiekt == DXRamka && event->type() == QEvent::KeyPress && DXRamka->hasFocus()) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        // Tab on the text goes into its first gap.
        if (klawisz->key() == Qt::Key_Tab && klawisz->modifiers() == Qt::NoModifier &&
            WejdzWLuki(false))
            return true;
        if (KlawiszTekstu(*klawisz))
            return true;
    }
    if (obiekt == Edit1 && event->type() == QEvent::KeyPress) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        if (KlawiszLuki(klawisz->key(), klawisz->modifiers()))
            return true;
    }
    return TRamkaCwiczenia::eventFilter(obiekt, event);
}

// The edit box is closed first because it would stay in place while its gap moved away. The
// position stays within the measured range: at 4 of 5, one step down gives 5 and another changes
// nothing.
void TRamkaLuk::Przewin(int krok)
{
    ZamknijPole();
    Przewiniecie = std::clamp(Przewiniecie + krok, 0, MaksPrzewiniecie);
    PokazStrzalki();
    DXRamka->update();
}

void TRamkaLuk::btn_upClick()
{
    Przewin(-1);
}

void TRamkaLuk::btn_dnClick()
{
    Przewin(1);
}

TRamkaCwiczenia::Ocena TRamkaLuk::Sprawdz()
{
    if (Edit1->isVisible())
        ZamknijPole();
    // Only after ZamknijPole, which needs the index to store the last answer.
    Zwiazana = -1;
    Przewiniecie = 0;
    // The marked text may be laid out differently, so the next paint measures the range again and
    // decides on the lower arrow. The upper one can go at once, as the text is back at its top.
    PrzeliczMaks = true;
    btn_up->hide();
    const int dobre = SprawdzLuki(Tokeny, Porownanie());
    DXRamka->setCursor(Qt::ArrowCursor);
    DXRamka->update();
    // The total counts every gap, empty ones too: 7 right answers in a text of 10 gaps give 7 of
    // 10.
    return {dobre, LiczbaLuk};
}

// Builds the body of the printed page token by token: gaps become blank lines on a worksheet and
// their answers otherwise.
QString TRamkaLuk::TrescWydruku(bool kartaPracy) const
{
    QString tresc;
    for (const TokenLuki &token : Tokeny) {
        if (token.luka) {
            tresc += kartaPracy ? QStringLiteral("_______________ ") : DrukLuki(token);
            continue;
        }
        const QString &slowo = token.tekst;
        // Recording spots and tabs have no place on paper.
        if (slowo.startsWith(u"[HS_") || slowo.startsWith(u"[TAB=") ||
            slowo.startsWith(u"[TALBEK_"))
            continue;
        // The tags of an example open bold and then italic and close in the reverse order, so the
        // printed markup stays properly nested. A paragraph mark gets its own line break only on a
        // worksheet; with answers it goes through SlowoWydruku like any other word.
        if (slowo == u"<EXA>")
            tresc += QStringLiteral("<B><I>");
        else if (slowo == u"</EXA>")
            tresc += QStringLiteral("</I></B>");
        else if (kartaPracy && slowo == u"@")
            tresc += QStringLiteral("<br> ");
        else
            tresc += SlowoWydruku(slowo);
    }
    return tresc;
}

void TRamkaLuk::btn_printClick()
{
    using namespace platform;
    Message pytanie{QStringLiteral("Co wydrukować? Ćwiczenie z odpowiedziami (dla nauczyciela) "
                                   "czy kartę pracy z pustymi lukami, bez odpowiedzi (dla "
                                   "ucznia)?"),
                    Buttons::YesNoCancel, Icon::Question, {}};
    pytanie.napisy = {{Answer::Yes, QStringLiteral("Z odpowiedziami")},
                      {Answer::No, QStringLiteral("Karta pracy")}};
    const Answer wybor = Komunikat(pytanie);
    // Cancel prints nothing. Of the other two answers, No stands for the worksheet, which is why
    // it becomes the true value of kartaPracy below.
    if (wybor == Answer::Cancel)
        return;
    Otoczenie().DrukujStrone(NaglowekWydruku(),
                             TrescWydruku(wybor == Answer::No) + StopkaWydruku());
}
