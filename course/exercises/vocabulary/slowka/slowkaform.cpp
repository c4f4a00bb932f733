/*
 * Shows the word list on one paint box and plays a word's recording on a click or a key. Building
 * an exercise fills the list and checks which recordings exist; each paint then lays the words out
 * again, draws them and hands the same boxes to the accessibility layer. Mouse handling looks
 * words up in those boxes, while the keyboard moves an index that painting marks when the box has
 * focus.
 */
#include "course/exercises/vocabulary/slowka/slowkaform.h"
#include "course/exercises/vocabulary/slowka/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/exercises/frame/uklad_ramki.h"
#include "course/markup/narzedzia.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/transparentbutton.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace {

// Used for measuring as well as drawing. If the two differed, the click boxes would no longer fit
// the texts on the screen.
QFont czcionkaListy()
{
    QFont f = platform::fontPt(QStringLiteral("Arial"), 12);
    f.setBold(true);
    return f;
}

}  // namespace

const WartosciRamki &TSlowkaForm::Ramka()
{
    return OpisSilnika_slowka().ramka();
}

TSlowkaForm::TSlowkaForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    Pbox = new platform::PaintBox(this);
    Pbox->setObjectName(QStringLiteral("Pbox"));
    Pbox->setGeometry(uklad_listy::lista);
    // Without tracking, Qt sends moves only while a button is held, and the cursor would not
    // change over a word.
    Pbox->setMouseTracking(true);
    connect(Pbox, &platform::PaintBox::OnPaint, this, &TSlowkaForm::PboxPaint);
    connect(Pbox, &platform::PaintBox::OnMouseMove, this,
            [this](Qt::MouseButtons, int x, int y) { PboxMouseMove(x, y); });
    connect(Pbox, &platform::PaintBox::OnMouseDown, this,
            [this](Qt::MouseButton, int x, int y) { PboxMouseDown(x, y); });
    // Focus comes by Tab and not by a click, so the focus mark stays away from mouse users.
    Pbox->setFocusPolicy(Qt::TabFocus);
    Pbox->setAccessibleName(QStringLiteral("Słówka"));
    Pbox->installEventFilter(this);

    lbl_polecenie->setStyleSheet(QStringLiteral("color: white;"));
    lbl_polecenie->setFont(platform::fontPt(QStringLiteral("Arial"), 10));
    lbl_komentarz->setGeometry(uklad_listy::komentarz);

    // "KONIEC" takes the place of the exit button.
    btn_exit->hide();
    lbl_exit = EtykietaKoniec(this, uklad_ramki::wyjscie.y() + 2);
    lbl_exit->setObjectName(QStringLiteral("btn_exit"));
    connect(lbl_exit, &platform::Label::OnClick, this, [this] { close(); });
}

// The index must be within the list; callers take it from a hit test, a loop or a checked keyboard
// position.
QString TSlowkaForm::Nagranie(int i) const
{
    return SciezkaProgramu(QString(u"Bsslow\\" + SciezkaNagraniaSlowa(Slowa[i].nagranie)));
}

void TSlowkaForm::WyczyscStan()
{
    Slowa.clear();
    Wskazane = 0;
    Pbox->UstawElementy({});
}

QWidget *TSlowkaForm::KontrolkaWyjscia()
{
    return lbl_exit;
}

bool TSlowkaForm::eventFilter(QObject *obiekt, QEvent *event)
{
    // The empty list is turned away here because the clamp below needs an upper bound of at least
    // 0.
    if (obiekt == Pbox && event->type() == QEvent::KeyPress && Pbox->hasFocus() &&
        !Slowa.isEmpty()) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        const int k = klawisz->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            // The ends hold instead of wrapping: with three words, Down at index 2 stays at 2 and
            // Up at 0 stays at 0.
            Wskazane = std::clamp(Wskazane + (k == Qt::Key_Up ? -1 : 1), 0,
                                  int(Slowa.size()) - 1);
            Pbox->update();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
            // A held key does not restart the recording over and over, yet its repeats are still
            // consumed.
            if (!klawisz->isAutoRepeat() && Wskazane < Slowa.size())
                Otoczenie().GrajPlik(Nagranie(Wskazane));
            return true;
        }
    }
    return TRamkaCwiczenia::eventFilter(obiekt, event);
}

void TSlowkaForm::ZbudujCwiczenie(const _Cwiczenia &)
{
    if (img_glosnik.isNull())
        img_glosnik = Otoczenie().Glosnik();
    // Only the rows of the exercise's words are looked at further.
    const QSet<QString> ids(IdElementow.begin(), IdElementow.end());
    const auto &tabela = Tresc().Slowka;
    QList<_Slowka> wiersze;
    for (int r = 1; r <= tabela.count(); ++r)
        if (ids.contains(tabela[r].Pole1))
            wiersze.append(tabela[r]);
    Slowa = ZbudujListe(IdElementow, wiersze, QFontMetrics(czcionkaListy()));
    // Runs after the list is assigned, since the path is made from the stored word. An empty name
    // is ruled out before the disk is asked.
    for (int i = 0; i < Slowa.size(); ++i)
        Slowa[i].maNagranie = !Slowa[i].nagranie.isEmpty() && QFileInfo(Nagranie(i)).isFile();
    Pbox->update();
}

void TSlowkaForm::PboxPaint(QPainter &painter)
{
    const QFont czcionka = czcionkaListy();
    UlozListe(Slowa, QFontMetrics(czcionka));
    painter.setFont(czcionka);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // Text drawn at a point stands on its baseline, so the ascent is added to bring its top to the
    // line's top, where the box begins.
    const int ascent = QFontMetrics(czcionka).ascent();
    std::vector<platform::Dostepny::Element> elementy;
    for (int i = 0; i < Slowa.size(); ++i) {
        const int y = GoraWiersza(i);
        if (Slowa[i].maNagranie)
            painter.drawPixmap(QRect(1, y, 20, 20), img_glosnik);
        painter.drawText(QPoint(uklad_listy::tekst, y + ascent), Slowa[i].tekst());
        platform::Dostepny::Element element{Slowa[i].pole, Slowa[i].tekst(), QAccessible::ListItem};
        element.wskazany = i == Wskazane;
        elementy.push_back(element);
        // The mark starts three pixels left of the text, at x = 23, just clear of the loudspeaker,
        // which ends at 20.
        if (i == Wskazane && Pbox->hasFocus())
            platform::RysujZnakFokusu(painter, Slowa[i].pole.adjusted(-3, -2, 3, 2));
    }
    // Replaced on each paint, so a screen reader gets the boxes and the pointed word as last
    // drawn.
    Pbox->UstawElementy(std::move(elementy));
}

void TSlowkaForm::PboxMouseMove(int x, int y)
{
    Pbox->setCursor(SlowoPod(Slowa, QPoint(x, y)) >= 0 ? Qt::PointingHandCursor
                                                        : Qt::ArrowCursor);
}

void TSlowkaForm::PboxMouseDown(int x, int y)
{
    if (const int i = SlowoPod(Slowa, QPoint(x, y)); i >= 0)
        Otoczenie().GrajPlik(Nagranie(i));
}

EkranCwiczenia *UtworzEkranSilnika_slowka()
{
    return new TSlowkaForm;
}
