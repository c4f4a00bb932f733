/*
 * Runs the table fill-in screen. The grid and the titles are drawn once into the background
 * picture, while the paint box over the body rows draws the cells' texts and describes them to
 * screen readers. A single edit box is moved from cell to cell by Otworz, and each edit goes
 * straight into the cell named by Kolumna and Wiersz, so the table holds the answers whenever the
 * box moves or hides. The event filter steers the keyboard between the cells and the other
 * controls. Once Sprawdzone is set, painting and the mouse handlers show results instead of taking
 * input.
 */
#include "course/exercises/typing/wpis_tab/wpistabform.h"
#include "course/exercises/typing/wpis_tab/opis.h"

#include "course/core/stan_uruchamiania.h"
#include "course/core/tresc.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"

#include "common/platform/dostepnosc.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The style sheets of Edit1 and hintLabel repeat these numbers, so a change of colour has to be
// made there too.
const QColor kolorWejscia(102, 153, 204);

// UlozTabele measures with this font and PaintBox1Paint and Edit1 show text in it; a different
// font in one of them would make the column width wrong.
QFont czcionkaTabeli()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

QFont czcionkaNaglowka()
{
    QFont f = czcionkaTabeli();
    f.setBold(true);
    return f;
}

// Where a table whose Liczby give no place stands: under the instruction, at the text's left.
constexpr int domyslnaLewa = 20, domyslnaGora = 100;

}  // namespace

const WartosciRamki &TCW_WpisTabForm::Ramka()
{
    return OpisSilnika_wpis_tab().ramka();
}

TCW_WpisTabForm::TCW_WpisTabForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    PaintBox1 = new platform::PaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Without tracking, Qt reports moves only while a button is held, and neither the cursor nor
    // the hint would follow the pointer.
    PaintBox1->setMouseTracking(true);
    connect(PaintBox1, &platform::PaintBox::OnPaint, this, &TCW_WpisTabForm::PaintBox1Paint);
    connect(PaintBox1, &platform::PaintBox::OnMouseDown, this,
            [this](Qt::MouseButton, int x, int y) { PaintBox1MouseDown(x, y); });
    connect(PaintBox1, &platform::PaintBox::OnMouseMove, this,
            [this](Qt::MouseButtons, int x, int y) { PaintBox1MouseMove(x, y); });
    // Tab comes onto the table as onto a control and opens its first (Shift+Tab: last) input
    // cell; a checked table is read from there.
    PaintBox1->setFocusPolicy(Qt::TabFocus);
    PaintBox1->setAccessibleName(QStringLiteral("Tabela"));
    PaintBox1->installEventFilter(this);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFrame(false);
    Edit1->setFont(czcionkaTabeli());
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(102,153,204); background: white; "
                                        "border: none; padding: 0; }"));
    // 20 - 4 = 16 pixels, so that the box, placed 1 or 2 pixels down, leaves the row's lines
    // visible.
    Edit1->setFixedHeight(WierszTabeli - 4);
    Edit1->installEventFilter(this);
    Edit1->hide();
    // textEdited comes from the learner's typing and not from setText or clear, so opening a cell
    // or emptying the box does not write into the table. The bounds test covers a table that
    // WyczyscStan has emptied.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &tekst) {
        if (Wiersz < Tabela.wiersze && Kolumna < Tabela.kolumny) {
            _Komorka &k = Tabela.komorka(Kolumna, Wiersz);
            k.wpisane = tekst;
            k.otwarta = true;
        }
    });

    hintLabel = new platform::Label(this);
    hintLabel->setObjectName(QStringLiteral("hintLabel"));
    hintLabel->setFont(czcionkaTabeli());
    hintLabel->setStyleSheet(QStringLiteral(
        "background: white; color: black; border: 1px solid rgb(102,153,204); padding: 1px 3px;"));
    hintLabel->setMouseTracking(true);
    // The filter sees the pointer move onto the hint itself and hides it.
    hintLabel->installEventFilter(this);
    hintLabel->hide();

    img_tlo->setMouseTracking(true);
    // A click outside the table closes the box; nothing is lost, as the text is already in its
    // cell.
    connect(img_tlo, &platform::Picture::OnMouseDown, this, [this] { Edit1->hide(); });
    connect(img_tlo, &platform::Picture::OnMouseMove, this, [this] {
        hintLabel->hide();
        if (!Sprawdzone)
            PaintBox1->setCursor(Qt::ArrowCursor);
    });
}

void TCW_WpisTabForm::WyczyscStan()
{
    Edit1->hide();
    Edit1->clear();
    hintLabel->hide();
    // With no rows and columns left, the bounds tests in the edit and mouse handlers turn away
    // anything that still arrives.
    Tabela = {};
    Kolumna = Wiersz = 0;
    m_tlo = {};
}

void TCW_WpisTabForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    BrakiTabeli braki;
    Tabela = TabelaCwiczenia(IdElementow, rekord.Liczby, Tresc().WpisTab, &braki);
    if (!braki.puste()) {
        QStringList co;
        if (braki.kolumny)
            co << QStringLiteral("%1 kolumn ponad %2").arg(braki.kolumny).arg(MaksKolumnTabeli);
        if (braki.wiersze)
            co << QStringLiteral("%1 wierszy ponad %2").arg(braki.wiersze).arg(MaksWierszyTabeli);
        if (braki.rekordy)
            co << QStringLiteral("%1 rekordów ponad liczbę wierszy").arg(braki.rekordy);
        if (braki.odpowiedzi)
            co << QStringLiteral("%1 odpowiedzi ponad %2 w jednej komórce")
                      .arg(braki.odpowiedzi)
                      .arg(MaksOdpowiedziKomorki);
        // Both texts go in through one arg call, so a "%" sequence inside the id is not taken for
        // a place to fill.
        platform::Komunikat(QStringLiteral("Ćwiczenie %1 nie mieści się na ekranie; pominięto: %2.")
                                .arg(rekord.Id, co.join(QStringLiteral(", "))));
    }
    LewaTabeli = LiczbaLubDomyslna(7, rekord.Liczby, domyslnaLewa);
    GoraTabeli = LiczbaLubDomyslna(8, rekord.Liczby, domyslnaGora);
    // Keeps the picture as it is before the grid goes on, so UlozTabele can start from it again
    // without drawing over old lines. The table, its place and this picture must all be set before
    // that call.
    m_tlo = img_tlo->picture();
    UlozTabele();
}

// Counts from the first body row, as the title row lies outside the paint box: with columns 100
// wide, cell (2, 1) starts at (200, 20). Add the paint box's position to get a place on the form.
QPoint TCW_WpisTabForm::Poczatek(int kolumna, int wiersz) const
{
    return {kolumna * SzerokoscKolumn, wiersz * WierszTabeli};
}

// Works in a fixed order: the column width first, then the grid, then the paint box's place, since
// Otworz needs both the width and that place to put the edit box over a cell.
void TCW_WpisTabForm::UlozTabele()
{
    const QFontMetrics zwykla(czcionkaTabeli()), gruba(czcionkaNaglowka());
    SzerokoscKolumn = SzerokoscKolumny(Tabela, zwykla, gruba);
    // At an offset of 2 or 3 pixels the box ends 5 or 6 before the cell's right edge, clear of the
    // line.
    Edit1->setFixedWidth(SzerokoscKolumn - 8);
    const int X = LewaTabeli, Y = GoraTabeli, W = SzerokoscKolumn, H = WierszTabeli;
    const int C = Tabela.kolumny, R = Tabela.wiersze;

    // The lines and the titles go onto the background.
    QImage obraz = m_tlo.isNull() ? QImage(size(), QImage::Format_RGB32) : m_tlo.copy();
    if (m_tlo.isNull())
        obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 3));
        // R + 1 rows, the title row included: with 3 body rows the frame reaches 4 * 20 + 1 = 81
        // pixels below Y.
        p.drawRect(QRect(QPoint(X, Y), QPoint(X + W * C, Y + H * (R + 1) + 1)));
        for (int c = 0; c < C; ++c)
            p.drawRect(QRect(QPoint(X + c * W, Y), QPoint(X + (c + 1) * W, Y + H)));
        for (int c = 1; c < C; ++c)
            p.drawLine(X + c * W, Y + H, X + c * W, Y + H * (R + 1));
        p.setPen(QPen(Qt::black, 2));
        for (int r = 1; r <= R; ++r) {
            p.drawRect(QRect(QPoint(X, Y + r * H), QPoint(X + W, Y + (r + 1) * H)));
            for (int c = 1; c < C; ++c)
                p.drawRect(QRect(QPoint(X + c * W - 1, Y + r * H), QPoint(X + (c + 1) * W, Y + (r + 1) * H)));
        }
        p.setFont(czcionkaNaglowka());
        for (int c = 0; c < C && c < Tabela.naglowki.size(); ++c) {
            const QString &t = Tabela.naglowki[c];
            const int lewa = X + c * W + (W - gruba.horizontalAdvance(t)) / 2;
            const int gora = Y + (H - gruba.height()) / 2;
            // drawText takes the baseline, so the ascent is added to the top of the centred line.
            p.drawText(QPoint(lewa, gora + gruba.ascent()), t);
        }
    }
    img_tlo->setPicture(obraz);
    // Starts one row below the table's top, which makes y / WierszTabeli in the mouse handlers a
    // body row directly.
    PaintBox1->setGeometry(X, Y + H, W * C, H * R);
    PaintBox1->raise();

    // Looks at the first body row alone; when it has no input cell, no box opens here and the
    // learner enters by mouse or Tab.
    if (const std::optional<QPoint> pierwsza = PierwszaKomorka(Tabela))
        Otworz(pierwsza->x(), pierwsza->y(), QPoint(2, 1));
    PaintBox1->update();
}

// The cell must lie in the table, as komorka does not check its indexes. The cell being left needs
// no saving. The position is the sum of the paint box's place, the cell's origin and a small
// shift, which works because the edit box and the paint box share one parent.
void TCW_WpisTabForm::Otworz(int kolumna, int wiersz, QPoint przesuniecie)
{
    Kolumna = kolumna;
    Wiersz = wiersz;
    _Komorka &k = Tabela.komorka(kolumna, wiersz);
    k.otwarta = true;
    Edit1->setText(k.wpisane);
    Edit1->move(PaintBox1->pos() + Poczatek(kolumna, wiersz) + przesuniecie);
    Edit1->setAccessibleName(OpisKomorki(kolumna, wiersz));
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
}

void TCW_WpisTabForm::PoUruchomieniu()
{
    // isVisible is true only when the parents are shown too, so the focus is taken just when a
    // cell is open on a visible screen.
    if (Edit1->isVisible())
        Edit1->setFocus();
}

// Rows and columns are spoken from 1: for cell (1, 0) under the title "Past", in a row whose plain
// cell says "go", the result is "Wiersz 1, kolumna 2 (Past): go".
QString TCW_WpisTabForm::OpisKomorki(int kolumna, int wiersz) const
{
    const QString naglowek = Tabela.naglowki.value(kolumna).trimmed();
    QString opis = QStringLiteral("Wiersz %1, kolumna %2").arg(wiersz + 1).arg(kolumna + 1);
    if (!naglowek.isEmpty())
        opis += QStringLiteral(" (%1)").arg(naglowek);
    // The row's plain cells say what the row is about.
    QStringList wiersza;
    // Other input cells are passed over, since their first text is an accepted answer and would be
    // given away.
    for (int c = 0; c < Tabela.kolumny; ++c)
        if (const _Komorka &k = Tabela.komorka(c, wiersz); !k.wejscie() && c != kolumna)
            if (const QString t = k.odpowiedzi.value(0).trimmed(); !t.isEmpty())
                wiersza << t;
    if (!wiersza.isEmpty())
        opis += QStringLiteral(": ") + wiersza.join(QStringLiteral(", "));
    return opis;
}

// Rows form the outer loop; eventFilter relies on this order when it takes the first, the last or
// the neighbouring cell.
QList<QPoint> TCW_WpisTabForm::KomorkiWejscia() const
{
    QList<QPoint> komorki;
    for (int r = 0; r < Tabela.wiersze; ++r)
        for (int c = 0; c < Tabela.kolumny; ++c)
            if (Tabela.komorka(c, r).wejscie())
                komorki << QPoint(c, r);
    return komorki;
}

void TCW_WpisTabForm::OpuscTabele()
{
    Edit1->hide();
    PaintBox1->update();
    // The place in the Tab order is that of the paint box, not of the edit box floating over it.
    // After the last control the count wraps to the first, and with no other control the focus is
    // not moved.
    const std::vector<QWidget *> kolejnosc = platform::KolejnoscTab(this);
    const auto tabela = std::find(kolejnosc.begin(), kolejnosc.end(), PaintBox1);
    if (tabela == kolejnosc.end() || kolejnosc.size() < 2)
        return;
    const size_t i = size_t(tabela - kolejnosc.begin());
    kolejnosc[(i + 1) % kolejnosc.size()]->setFocus(Qt::TabFocusReason);
}

void TCW_WpisTabForm::PaintBox1Paint(QPainter &painter)
{
    std::vector<platform::Dostepny::Element> elementy;
    const QFont czcionka = czcionkaTabeli();
    const QFontMetrics m(czcionka);
    painter.setFont(czcionka);
    painter.setBrush(Qt::NoBrush);
    for (int r = 0; r < Tabela.wiersze; ++r) {
        for (int c = 0; c < Tabela.kolumny; ++c) {
            const _Komorka &k = Tabela.komorka(c, r);
            // A wrong cell shows its first accepted answer after the check; what the learner typed
            // is then found in the hint and in the spoken description.
            QString tekst;
            if (!k.wejscie())
                tekst = k.odpowiedzi.value(0);
            else if (Sprawdzone && k.bledna())
                tekst = k.odpowiedzi.value(0);
            else
                tekst = k.wpisane;
            const QPoint o = Poczatek(c, r);
            painter.setPen(k.wejscie() ? kolorWejscia : QColor(Qt::black));
            const int lewa = o.x() + (SzerokoscKolumn - m.horizontalAdvance(tekst)) / 2;
            const int gora = o.y() + (WierszTabeli - m.height()) / 2;
            painter.drawText(QPoint(lewa, gora + m.ascent()), tekst);
            if (Sprawdzone && k.bledna())
                painter.drawPixmap(o + QPoint(0, 2), tmp_wykrzykniczek);
            // The description is built beside the drawing from the same text, so a screen reader
            // hears what the cell shows.
            QString opis = OpisKomorki(c, r);
            if (!tekst.isEmpty())
                opis += QStringLiteral(" — ") + tekst;
            if (Sprawdzone && k.wejscie())
                opis += k.bledna() ? QStringLiteral(" (źle, odpowiedź ucznia: %1)").arg(k.wpisane)
                                   : QStringLiteral(" (dobrze)");
            elementy.push_back({QRect(o, QSize(SzerokoscKolumn, WierszTabeli)), opis,
                                k.wejscie() ? QAccessible::EditableText
                                            : QAccessible::StaticText});
        }
    }
    PaintBox1->UstawElementy(std::move(elementy));
}

void TCW_WpisTabForm::PaintBox1MouseDown(int x, int y)
{
    // The width test also prevents a division by zero before the first layout.
    if (Sprawdzone || SzerokoscKolumn <= 0)
        return;
    const int c = x / SzerokoscKolumn, r = y / WierszTabeli;
    if (c < 0 || r < 0 || c >= Tabela.kolumny || r >= Tabela.wiersze)
        return;
    if (!Tabela.komorka(c, r).wejscie()) {
        QApplication::beep();
        return;
    }
    Otworz(c, r, QPoint(3, 2));
}

void TCW_WpisTabForm::PaintBox1MouseMove(int x, int y)
{
    if (SzerokoscKolumn <= 0)
        return;
    // A point on the far edge is pulled back to the last cell. An empty table gives -1 here, which
    // makes wTabeli false and keeps komorka from being called.
    const int c = std::min(x / SzerokoscKolumn, Tabela.kolumny - 1);
    const int r = std::min(y / WierszTabeli, Tabela.wiersze - 1);
    const bool wTabeli = c >= 0 && r >= 0;
    if (!Sprawdzone) {
        PaintBox1->setCursor(wTabeli && Tabela.komorka(c, r).wejscie() ? Qt::PointingHandCursor
                                                                         : Qt::ArrowCursor);
        return;
    }
    // The hint belongs to the exclamation picture at the cell's left: with columns 100 wide, x =
    // 215 is 15 into column 2 and shows it, x = 230 does not. A blank answer has nothing to show.
    const bool naZnaku = wTabeli && Tabela.komorka(c, r).bledna() &&
                         x - c * SzerokoscKolumn <= ZnakBledu &&
                         !Tabela.komorka(c, r).wpisane.trimmed().isEmpty();
    PaintBox1->setCursor(naZnaku ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!naZnaku) {
        hintLabel->hide();
        return;
    }
    hintLabel->setText(Tabela.komorka(c, r).wpisane);
    hintLabel->adjustSize();
    // The shift keeps the label from opening under the pointer, where its own mouse move would
    // hide it.
    hintLabel->move(PaintBox1->pos() + QPoint(x + 10, y + 15));
    hintLabel->show();
    hintLabel->raise();
}

bool TCW_WpisTabForm::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == hintLabel && event->type() == QEvent::MouseMove) {
        hintLabel->hide();
        return false;
    }
    // Tab stops on the table, and Tab there goes into its first input cell; Shift+Tab from a
    // control after the table comes into its last one.
    const QList<QPoint> komorki = Sprawdzone ? QList<QPoint>() : KomorkiWejscia();
    if (obiekt == PaintBox1 && event->type() == QEvent::FocusIn && !komorki.isEmpty()) {
        const Qt::FocusReason powod = static_cast<QFocusEvent *>(event)->reason();
        // m_zKomorek tells a return from the first cell apart from an arrival from a later
        // control. Without it, Shift+Tab in the first cell would land in the last one. The
        // exchange also uses the flag up.
        if (powod == Qt::BacktabFocusReason && platform::FokusZKlawiatury(powod) &&
            !std::exchange(m_zKomorek, false)) {
            Otworz(komorki.last().x(), komorki.last().y(), QPoint(3, 2));
            return true;
        }
    }
    if (obiekt == PaintBox1 && event->type() == QEvent::KeyPress && PaintBox1->hasFocus() &&
        !komorki.isEmpty()) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        if (klawisz->key() == Qt::Key_Tab && klawisz->modifiers() == Qt::NoModifier) {
            Otworz(komorki.first().x(), komorki.first().y(), QPoint(3, 2));
            return true;
        }
    }
    if (obiekt == Edit1 && event->type() == QEvent::KeyPress) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        const int k = klawisz->key();
        const int tu = int(komorki.indexOf(QPoint(Kolumna, Wiersz)));
        // Tab goes over the input cells, and from the last one on to the screen's other
        // controls; Shift+Tab goes back the same way. Enter goes round the cells.
        if (k == Qt::Key_Backtab || (k == Qt::Key_Tab && (klawisz->modifiers() & Qt::ShiftModifier))) {
            // Covers the first cell and also -1, when the box's cell is not in the list.
            if (tu <= 0) {
                Edit1->hide();
                // setFocus delivers the focus event during the call, so the flag has to be up
                // before it and is lowered right after.
                m_zKomorek = true;
                PaintBox1->setFocus(Qt::BacktabFocusReason);
                m_zKomorek = false;
            } else
                Otworz(komorki[tu - 1].x(), komorki[tu - 1].y(), QPoint(3, 2));
            return true;
        }
        // Returning false lets the edit box handle ordinary typing.
        if (k != Qt::Key_Tab && k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        // With three input cells, Tab in the third leaves the table, while Enter there goes on to
        // NastepnaKomorka and wraps to the first.
        if (k == Qt::Key_Tab && tu == int(komorki.size()) - 1) {
            OpuscTabele();
            return true;
        }
        if (const std::optional<QPoint> nastepna = NastepnaKomorka(Tabela, Kolumna, Wiersz))
            Otworz(nastepna->x(), nastepna->y(), QPoint(3, 2));
        return true;  // the Enter character is never typed
    }
    return TRamkaCwiczenia::eventFilter(obiekt, event);
}

TRamkaCwiczenia::Ocena TCW_WpisTabForm::Sprawdz()
{
    // Nothing is read from the edit box, as each edit is already in the table. The box is then
    // hidden, or it would cover the result painted in its cell.
    const WynikTabeli w = SprawdzTabele(Tabela);
    Edit1->hide();
    PaintBox1->update();
    return {w.dobre, w.wszystkie};
}

void TCW_WpisTabForm::PoZamknieciu()
{
    // Clearing by code does not raise textEdited, so the answers kept in Tabela stay.
    Edit1->clear();
    Edit1->hide();
    hintLabel->hide();
}

EkranCwiczenia *UtworzEkranSilnika_wpis_tab()
{
    // Made without a parent, so the caller has to give it one or delete it.
    return new TCW_WpisTabForm;
}
