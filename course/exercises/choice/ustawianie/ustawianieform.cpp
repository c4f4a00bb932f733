/*
 * Shows a matching exercise on one canvas: words and dots in two columns, with lines between them.
 * ZbudujCwiczenie fills Lewe and Prawe and builds Uklad, which says where each word lies, and
 * Laczenie, which holds the selection and the lines. Mouse presses and moves go to Laczenie, whose
 * answer decides whether the canvas is repainted. Keyboard drops are turned into the same presses,
 * so both ways share one path. Sprawdz puts the results into Wyniki and places the signs; the
 * inherited flag Sprawdzone then locks the input and changes how lines and words are presented.
 * Word numbers run from 1, list indexes from 0.
 */
#include "course/exercises/choice/ustawianie/ustawianieform.h"
#include "course/exercises/choice/ustawianie/opis.h"

#include "course/core/tresc.h"

#include "course/exercises/frame/klawisze_przeciagania.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/widgets/fom_pb.h"
#include "common/widgets/mimage.h"
#include "common/widgets/transparentbutton.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor liniaDobra(102, 153, 204);  // a right connection after the check, 2 pixels wide
const QColor linia(204, 204, 204);       // every other line, 1 pixel wide
const QColor kropka(70, 84, 104);
const QColor kropkaWybrana(226, 110, 40);

QFont czcionkaWyrazow()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

// A round dot on a transparent square.
QImage narysujKropke(const QColor &kolor)
{
    const int d = uklad_ustawiania::kropka;
    QImage obraz(d, d, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kolor.darker(130), 1));
    p.setBrush(kolor);
    // Inset by half a pixel, the one-pixel outline runs from 0 to d and is not cut off at the edge
    // of the image.
    p.drawEllipse(QRectF(0.5, 0.5, d - 1, d - 1));
    return obraz;
}

}  // namespace

// Static because the constructor passes the values to the base class before this object's own
// members exist.
const WartosciRamki &TUstawianieForm::Ramka()
{
    return OpisSilnika_ustawianie().ramka();
}

TUstawianieForm::TUstawianieForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    btn_sprawdz = btn_ok;
    img_kropka = narysujKropke(kropka);
    img_kropka_onmouse = narysujKropke(kropkaWybrana);

    // The order of creation is the stacking order: the background lies lowest, the canvas covers
    // the same rectangle, and the signs made last stand above both.
    img_bg = new platform::Picture(this);
    img_bg->setObjectName(QStringLiteral("img_bg"));
    img_bg->setGeometry(uklad_ustawiania::tlo);

    PaintBox1 = new TFresh_Pb(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(uklad_ustawiania::tlo);
    connect(PaintBox1, &platform::PaintBox::OnPaint, this, &TUstawianieForm::PaintBox1Paint);
    connect(PaintBox1, &platform::PaintBox::OnMouseDown, this,
            &TUstawianieForm::PaintBox1MouseDown);
    connect(PaintBox1, &platform::PaintBox::OnMouseMove, this,
            &TUstawianieForm::PaintBox1MouseMove);
    connect(PaintBox1, &TFresh_Pb::OnMouseLeave, this, [this] { PaintBox1MouseLeave(); });
    Klawisze = new TKlawiszePrzeciagania(this);
    // Single shot, so each start puts the lit dot out once, 100 ms later. Setting m_blysk to 0
    // matches no word, since words count from 1.
    m_zgasBlysk.setSingleShot(true);
    m_zgasBlysk.setInterval(100);
    connect(&m_zgasBlysk, &QTimer::timeout, this, [this] {
        m_blysk = 0;
        PaintBox1->update();
    });

    for (int i = 0; i < MaksWyrazowUstawiania; ++i) {
        auto *znak = new TMImage(this);
        znak->setObjectName(QStringLiteral("wyk_%1").arg(i + 1));
        znak->setAutoSize(true);
        znak->setTransparent(true);
        znak->setCursor(Qt::ArrowCursor);
        znak->hide();
        wyk_[size_t(i)] = znak;
    }
}

// Empties the screen between exercises. The widgets stay and are used again, so signs and tooltips
// of the previous exercise have to be removed here.
void TUstawianieForm::WyczyscStan()
{
    Lewe.clear();
    Prawe.clear();
    Uklad = {};
    Laczenie = {};
    Wyniki.clear();
    // A timeout still pending from the old exercise would put out a dot lit in the next one too
    // early.
    m_zgasBlysk.stop();
    m_blysk = 0;
    for (TMImage *znak : wyk_) {
        znak->hide();
        znak->setToolTip(QString());
    }
    PaintBox1->setCursor(Qt::ArrowCursor);
    PaintBox1->update();
    // Called after the lists are emptied, so it hands over no fields and no texts and the old
    // words stop being announced.
    opiszWyrazy();
}

void TUstawianieForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // This screen has no sample.
    TrybProbki = 4;

    // The right column comes first because the left words are built against it. It is cut to the
    // screen's limit before that, so the left words are built from the list that is really shown:
    // with two words too many, the message names 2 and the last two are dropped.
    Prawe = PraweWyrazy(PoleTekst(1, rekord.Teksty));
    if (const int nadmiar = int(Prawe.size()) - MaksWyrazowUstawiania; nadmiar > 0) {
        platform::Komunikat(QStringLiteral("Ćwiczenie %1 ma w prawej kolumnie więcej wyrazów, niż "
                                           "mieści ekran (%2); pominięto %3.")
                                .arg(rekord.Id)
                                .arg(MaksWyrazowUstawiania)
                                .arg(nadmiar));
        Prawe.resize(MaksWyrazowUstawiania);
    }
    CwiczenieUstawiania cwiczenie =
        ZbudujUstawianie(IdElementow, Tresc().Ustawiania.lista(), Prawe);
    Lewe = std::move(cwiczenie.lewe);
    Uklad = std::move(cwiczenie.uklad);
    // Uklad must already hold the new layout here, and Lewe its final length, since both go into
    // the connections.
    Laczenie = LaczenieWyrazow(Uklad, int(Lewe.size()));
    // -1 stands for not checked yet; 0 would mean a right connection.
    Wyniki.assign(Lewe.size(), -1);

    const QImage &tlo = img_tlo->picture();
    // The intersection keeps the cut-out inside the picture when the background is smaller than
    // the area of the columns.
    img_bg->setPicture(platform::logicalCopy(
        tlo, uklad_ustawiania::tlo.intersected(QRect(QPoint(), platform::logicalSize(tlo)))));
    // Only the size follows the layout. The top left corner stays that of img_bg, so the canvas
    // and the background behind it keep a common origin.
    PaintBox1->setGeometry(QRect(uklad_ustawiania::tlo.topLeft(), Uklad.Rozmiar()));
    PaintBox1->update();
    opiszWyrazy();
}

// Tells the keyboard and screen readers what the canvas shows, since painted words are no widgets.
// Before the check the left words are fields that can be picked up; after it they become plain
// texts. The right words are plain texts in both states. It has to run again after each change of
// the lists, the connections or Sprawdzone.
void TUstawianieForm::opiszWyrazy()
{
    QList<QRect> lewe;
    QStringList nazwy;
    if (!Sprawdzone) {
        for (int i = 1; i <= int(Lewe.size()); ++i) {
            lewe << Uklad.Lewy(i);
            // A partner number outside the right column means no connection, and the word is
            // announced alone. Left word 2 joined to right word 3 is read from Lewe[1] and
            // Prawe[2].
            const int prawy = Laczenie.LiniaWyrazu(i).prawy;
            nazwy << (prawy >= 1 && prawy <= int(Prawe.size())
                          ? QStringLiteral("%1, połączone z: %2")
                                .arg(Lewe[i - 1].slowo, Prawe[prawy - 1].slowo)
                          : Lewe[i - 1].slowo);
        }
    }
    // After the check both lists are empty here, so no left word is offered for picking up. The
    // callback counts fields from 0, podniesLewy counts words from 1.
    UstawPola(PolaLewych, PaintBox1, lewe, nazwy, QAccessible::ListItem,
              [this](int k) { podniesLewy(k + 1); });
    std::vector<platform::Dostepny::Element> teksty;
    if (Sprawdzone)
        for (int i = 1; i <= int(Lewe.size()); ++i)
            teksty.push_back({Uklad.Lewy(i), Lewe[i - 1].slowo, QAccessible::StaticText});
    for (int j = 1; j <= int(Prawe.size()); ++j)
        teksty.push_back({Uklad.Prawy(j), Prawe[j - 1].slowo, QAccessible::StaticText});
    PaintBox1->UstawElementy(std::move(teksty));
}

// Starts a keyboard carry of left word i, which must have its field in PolaLewych. The drop is
// replayed as two mouse presses, so selection, flash and spoken names are handled in
// PaintBox1MouseDown alone.
void TUstawianieForm::podniesLewy(int i)
{
    std::vector<MiejsceUpuszczenia> prawe;
    // Uklad counts from the canvas corner and the drop places from the form's, hence the shift by
    // the canvas position.
    for (int j = 1; j <= int(Prawe.size()); ++j)
        prawe.push_back({Uklad.Prawy(j).translated(PaintBox1->pos()),
                         QStringLiteral("Połącz z: %1").arg(Prawe[j - 1].slowo),
                         QAccessible::ListItem});
    // The two presses of the mouse: on the left word, then on the right one.
    Klawisze->Podnies(PolaLewych[size_t(i - 1)], std::move(prawe),
                      [this, i](const MiejsceUpuszczenia &m) {
                          const QPoint lewy = Uklad.Lewy(i).center();
                          PaintBox1MouseDown(Qt::LeftButton, lewy.x(), lewy.y());
                          // The drop point is in form coordinates and goes back to canvas
                          // coordinates, which the press handler expects.
                          const QPoint prawy = PaintBox1->mapFrom(this, m.PunktUpuszczenia());
                          PaintBox1MouseDown(Qt::LeftButton, prawy.x(), prawy.y());
                      });
}

// Words and dots are painted first, so the lines run over them.
void TUstawianieForm::PaintBox1Paint(QPainter &painter)
{
    const QFont czcionka = czcionkaWyrazow();
    painter.setFont(czcionka);
    painter.setPen(Qt::black);
    // drawText takes the baseline, while the layout gives the top of the text; the ascent bridges
    // the two. It must be measured with the font the painter uses.
    const int ascent = QFontMetrics(czcionka).ascent();
    for (int i = 1; i <= int(Lewe.size()); ++i) {
        painter.drawText(Uklad.TekstLewy(i) + QPoint(0, ascent), Lewe[i - 1].slowo);
        // Lit for two reasons: the word is selected now, or it was connected a moment ago.
        const bool wybrany = i == Laczenie.Wybrany() || i == m_blysk;
        painter.drawImage(Uklad.KropkaLewa(i), wybrany ? img_kropka_onmouse : img_kropka);
    }
    for (int j = 1; j <= int(Prawe.size()); ++j) {
        painter.drawText(Uklad.TekstPrawy(j) + QPoint(0, ascent), Prawe[j - 1].slowo);
        painter.drawImage(Uklad.KropkaPrawa(j), img_kropka);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= Laczenie.Ile(); ++i) {
        const Linia &l = Laczenie.LiniaWyrazu(i);
        if (!l.widoczna())
            continue;
        // Wyniki has one entry per left word, in the order of the lines. Before the check every
        // line is drawn in the thin grey style.
        const bool dobra = Sprawdzone && Wyniki[size_t(i - 1)] == 0;
        painter.setPen(QPen(dobra ? liniaDobra : linia, dobra ? 2 : 1));
        // A one-pixel line through the middle of its pixels stays sharp where it runs straight.
        const QPointF srodek = dobra ? QPointF() : QPointF(0.5, 0.5);
        painter.drawLine(QPointF(l.poczatek) + srodek, QPointF(l.koniec) + srodek);
    }
}

void TUstawianieForm::PaintBox1MouseDown(Qt::MouseButton przycisk, int x, int y)
{
    // Keyboard drops pass through here as well, so this one test locks both ways of connecting
    // after the check.
    if (Sprawdzone || przycisk != Qt::LeftButton)
        return;
    switch (Laczenie.Nacisnij(QPoint(x, y))) {
    case LaczenieWyrazow::Nacisk::Nic:
        return;
    case LaczenieWyrazow::Nacisk::Wybrano:
        PaintBox1->update();
        break;
    case LaczenieWyrazow::Nacisk::Polaczono:
        // The connected word's dot stays lit for a moment; the next click is taken meanwhile.
        m_blysk = Laczenie.OstatniPolaczony();
        // Starting a running timer begins its 100 ms anew, so a second quick connection gets its
        // full flash.
        m_zgasBlysk.start();
        PaintBox1->update();
        opiszWyrazy();
        break;
    }
    // A press can change which words are clickable while the mouse stands still, so the cursor is
    // set without waiting for a move.
    ustawKursor(QPoint(x, y));
}

void TUstawianieForm::PaintBox1MouseMove(Qt::MouseButtons, int x, int y)
{
    if (Sprawdzone)
        return;
    if (Laczenie.Przesun(QPoint(x, y)))
        PaintBox1->update();
    ustawKursor(QPoint(x, y));
}

void TUstawianieForm::PaintBox1MouseLeave()
{
    if (Laczenie.Opusc())
        PaintBox1->update();
}

void TUstawianieForm::ustawKursor(QPoint p)
{
    // A left word can be clicked at any time before the check, a right word only while a left one
    // is selected. Over a right word with nothing selected the arrow stays.
    const bool wyraz =
        !Sprawdzone && (Uklad.LewyPod(p) > 0 || (Laczenie.Wybrany() > 0 && Uklad.PrawyPod(p) > 0));
    PaintBox1->setCursor(wyraz ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Marks every left word whose result is not 0 and returns the counts of right and of all
// connections to the frame.
TRamkaCwiczenia::Ocena TUstawianieForm::Sprawdz()
{
    const OcenaUstawiania ocena = Laczenie.Sprawdz(Lewe, int(Prawe.size()));
    Wyniki = ocena.wyniki;
    const QImage znak = tmp_wykrzykniczek.toImage();
    for (int i = 1; i <= int(Wyniki.size()); ++i) {
        if (Wyniki[size_t(i - 1)] == 0)
            continue;
        TMImage *wyk = wyk_[size_t(i - 1)];
        const int cel = Lewe[i - 1].cel;
        const QRect wyraz = Uklad.Lewy(i);
        wyk->setPicture(znak);
        // The sign is a child of the form, not of the canvas, so the canvas position is added to
        // the word's. It stands left of the word and 4 pixels below its top.
        wyk->move(PaintBox1->x() + wyraz.left() - uklad_ustawiania::odsuniecieZnaku,
                  PaintBox1->y() + wyraz.top() + 4);
        // A target outside the right column gives an empty tooltip, which also avoids reading past
        // the list.
        wyk->setToolTip(cel >= 1 && cel <= int(Prawe.size()) ? Prawe[cel - 1].slowo : QString());
        wyk->show();
        wyk->raise();
    }
    // Mouse moves no longer touch the cursor once the exercise is checked, so a hand left from
    // before would stay.
    PaintBox1->setCursor(Qt::ArrowCursor);
    PaintBox1->update();
    opiszWyrazy();
    return {ocena.poprawne, ocena.wszystkie};
}

void TUstawianieForm::PoZamknieciu()
{
    // Drops the copied piece of background; ZbudujCwiczenie makes a new one for the next exercise.
    img_bg->clear();
}

EkranCwiczenia *UtworzEkranSilnika_ustawianie()
{
    return new TUstawianieForm;
}
