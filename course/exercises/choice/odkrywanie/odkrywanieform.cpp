/*
 * Runs picture discovery on the screen: a run clears the state, builds the words and tiles, and
 * says the first word once the screen is in front. Enter in the answer box then drives everything,
 * from comparing the text to uncovering a tile, moving on or ending. Some of these steps wait for
 * a moment, and the screen may be closed or started again meanwhile. The run number is therefore
 * remembered before a wait and compared after it, and a handler whose run is over returns without
 * touching the new state.
 */
#include "course/exercises/choice/odkrywanie/odkrywanieform.h"
#include "course/exercises/choice/odkrywanie/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"
#include "course/widgets/wspolne.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/random.h"
#include "common/widgets/transparentbutton.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Icons of the hub's list.
constexpr int ikonaPowtorz = 64, ikonaNastepne = 9;

// A cover tile: a raised card with a question mark.
QImage obrazKafla()
{
    const QSize rozmiar = uklad_odkrywania::kafel;
    QImage obraz(rozmiar, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tlo(0, 0, 0, rozmiar.height());
    tlo.setColorAt(0, QColor(92, 140, 196));
    tlo.setColorAt(1, QColor(46, 92, 150));
    p.fillRect(obraz.rect(), tlo);
    p.setPen(QPen(QColor(150, 190, 230), 2));
    p.drawLine(1, 1, rozmiar.width() - 2, 1);
    p.drawLine(1, 1, 1, rozmiar.height() - 2);
    p.setPen(QPen(QColor(28, 60, 104), 2));
    p.drawLine(1, rozmiar.height() - 1, rozmiar.width() - 1, rozmiar.height() - 1);
    p.drawLine(rozmiar.width() - 1, 1, rozmiar.width() - 1, rozmiar.height() - 1);
    QFont f = platform::fontPt(QStringLiteral("Arial"), 30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 90));
    p.drawText(obraz.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return obraz;
}

QFont czcionkaOdpowiedzi()
{
    QFont f = platform::fontPt(QStringLiteral("Arial"), 12);
    f.setBold(true);
    return f;
}

}  // namespace

const WartosciRamki &TOdkrywanieForm::Ramka()
{
    return OpisSilnika_odkrywanie().ramka();
}

TOdkrywanieForm::TOdkrywanieForm(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    using namespace uklad_odkrywania;
    // Made before the tiles: Qt stacks later children above earlier ones, so the tiles cover the
    // photograph.
    Image1 = new platform::Picture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(zdjecie);
    Image1->setStretch(true);

    // Drawn once and given to all sixteen tiles.
    const QImage kafel = obrazKafla();
    for (int k = 1; k <= KafleOdkrywania; ++k) {
        auto *obraz = new platform::Picture(this);
        obraz->setObjectName(QStringLiteral("img_%1").arg(k));
        obraz->setGeometry(Kafel(k));
        obraz->setPicture(kafel);
        img_[size_t(k - 1)] = obraz;
    }

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(odpowiedz);
    Edit1->setFont(czcionkaOdpowiedzi());
    Edit1->setMaxLength(40);
    Edit1->setAccessibleName(QStringLiteral("Usłyszane słowo"));
    // The filter gets the keys before the line edit does, which lets the form take Enter and the
    // Ctrl keys for itself.
    Edit1->installEventFilter(this);

    lbl_tlumacz = new platform::Label(this);
    lbl_tlumacz->setObjectName(QStringLiteral("lbl_tlumacz"));
    // The same place as the answer box, which is hidden while a missed word shows here.
    lbl_tlumacz->setGeometry(odpowiedz);
    lbl_tlumacz->setFont(czcionkaOdpowiedzi());
    lbl_tlumacz->setStyleSheet(QStringLiteral("color: rgb(200,30,30);"));
    lbl_tlumacz->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    lbl_opis = new platform::Label(this);
    lbl_opis->setObjectName(QStringLiteral("lbl_opis"));
    lbl_opis->setGeometry(opis);
    lbl_opis->setFont(czcionkaOdpowiedzi());
    lbl_opis->hide();

    btn_powtorz = PrzyciskMenu(this, powtorz, QStringLiteral("Posłuchaj jeszcze raz (Ctrl+W)"));
    btn_powtorz->setObjectName(QStringLiteral("btn_powtorz"));
    UstawIkone(*btn_powtorz, Otoczenie().Ikony(), ikonaPowtorz);
    connect(btn_powtorz, &TTransparentButton::OnClick, this, &TOdkrywanieForm::btn_powtorzClick);
    btn_nastepne = PrzyciskMenu(this, nastepne, QStringLiteral("Następne słowo"));
    btn_nastepne->setObjectName(QStringLiteral("btn_nastepne"));
    UstawIkone(*btn_nastepne, Otoczenie().Ikony(), ikonaNastepne);
    connect(btn_nastepne, &TTransparentButton::OnClick, this,
            &TOdkrywanieForm::btn_nastepneClick);
}

void TOdkrywanieForm::WyczyscStan()
{
    // A wait still pending from the run before sees another number and gives up.
    ++m_przebieg;
    // A handler that gives up after its wait leaves this flag set, so it has to be cleared here or
    // the new run would refuse every answer.
    m_odpowiada = false;
    lbl_opis->clear();
    lbl_opis->hide();
    lbl_tlumacz->clear();
    lbl_tlumacz->show();
    Slowa.clear();
    Biezace = 1;
    Odgadniete = ZleZRzedu = 0;
}

void TOdkrywanieForm::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    QStringList ids = IdElementow;
    if (ids.size() > KafleOdkrywania) {
        // Only sixteen tiles: the words beyond them have no place.
        platform::Komunikat(
            QStringLiteral("Ćwiczenie %1 ma więcej wyrazów niż kafelków; pominięto: %2 ponad %3.")
                .arg(rekord.Id)
                .arg(ids.size() - KafleOdkrywania)
                .arg(KafleOdkrywania));
        // The cut must come before the words are laid out, because placing a seventeenth word
        // would look for a free tile without end.
        ids = ids.mid(0, KafleOdkrywania);
    }
    Slowa = UlozOdkrywanie(ids, Tresc().Slowka.lista());
    // Brings back the tiles that an earlier run on this screen uncovered.
    for (platform::Picture *kafel : img_)
        kafel->show();

    QString zdjecie = SciezkaProgramu(
        QStringLiteral("gfx\\odkrywanki\\foto%1.jpg").arg(platform::randomInt(1, 3)));
    // A picture missing from the drawn number falls back to the first one; if that cannot be
    // loaded either, the place under the tiles stays empty and the exercise still runs.
    if (!QFileInfo(zdjecie).isFile())
        zdjecie = SciezkaProgramu(QStringLiteral("gfx\\odkrywanki\\foto1.jpg"));
    if (!Image1->loadFromFile(zdjecie))
        Image1->clear();

    Edit1->clear();
    Edit1->show();
    btn_powtorz->show();
    btn_nastepne->show();
    TrybProbki = 4;
}

void TOdkrywanieForm::PoUruchomieniu()
{
    // The first word is said once the screen is in front, with the answer box ready.
    Edit1->setFocus();
    PowiedzSlowo();
}

void TOdkrywanieForm::PowiedzSlowo()
{
    // With no words in the exercise nothing is said.
    if (Biezace < 1 || Biezace > Slowa.size())
        return;
    Otoczenie().GrajPlik(
        SciezkaProgramu(QString(u"Bsslow\\" + SciezkaNagraniaSlowa(Slowa[Biezace - 1].nagranie))));
}

void TOdkrywanieForm::btn_powtorzClick()
{
    PowiedzSlowo();
    Edit1->setFocus();
}

void TOdkrywanieForm::btn_nastepneClick()
{
    // When the current word is the only one left, the search returns it and it is simply said
    // again.
    const int nastepne = NastepneNieodgadniete(Slowa, Biezace);
    if (nastepne == 0)
        return;
    Biezace = nastepne;
    // The count of wrong answers in a row belongs to one word; the points already lost stay with
    // that word for when it comes round again.
    ZleZRzedu = 0;
    PowiedzSlowo();
    Edit1->setFocus();
}

void TOdkrywanieForm::Edit1Enter()
{
    // The flag refuses a second Enter while the first is still in its wait.
    if (m_odpowiada || Biezace < 1 || Biezace > Slowa.size() || Slowa[Biezace - 1].odgadniete)
        return;
    m_odpowiada = true;
    const quint64 przebieg = m_przebieg;
    // A reference into Slowa, which a new run empties, so it must not be used after a wait.
    SlowoOdkrywania &slowo = Slowa[Biezace - 1];
    // The match is exact, capitals and inner blanks included; only blanks around the typed text
    // are ignored.
    const bool dobra = Edit1->text().trimmed() == slowo.odpowiedz;
    Edit1->clear();
    if (!dobra) {
        ZlaOdpowiedz(slowo);
        // The percentage counts guessed words only, so a wrong answer leaves it as it was; the
        // loss shows when the word is guessed.
        ZapiszWynik(Cwiczenie(), Procent());
        // Three misses take a fresh word from 6 points through 4 and 2 to 0. It stays unguessed,
        // so it comes round again and must still be found, now for no points.
        if (++ZleZRzedu >= 3) {
            // The word shows for a moment, and the next one comes.
            lbl_tlumacz->setText(slowo.odpowiedz);
            Edit1->hide();
            Czekaj(1500);
            if (przebieg != m_przebieg)
                return;
            lbl_tlumacz->clear();
            Edit1->show();
            Edit1->setFocus();
            btn_nastepneClick();
        }
        m_odpowiada = false;
        return;
    }
    // Tiles are numbered from 1 and the array from 0.
    img_[size_t(slowo.kafel - 1)]->hide();
    slowo.odgadniete = true;
    ++Odgadniete;
    ZleZRzedu = 0;
    ZapiszWynik(Cwiczenie(), Procent());
    if (Odgadniete == Slowa.size()) {
        // Returns with the flag still set, so no further answer is taken until the state is
        // cleared.
        Koniec();
        return;
    }
    Czekaj(1500);
    if (przebieg != m_przebieg)
        return;
    btn_nastepneClick();
    lbl_tlumacz->clear();
    m_odpowiada = false;
}

void TOdkrywanieForm::Koniec()
{
    const quint64 przebieg = m_przebieg;
    Edit1->hide();
    Czekaj(1000);
    if (przebieg != m_przebieg)
        return;
    for (platform::Picture *kafel : img_)
        kafel->hide();
    lbl_tlumacz->hide();
    lbl_opis->show();
    btn_powtorz->hide();
    btn_nastepne->hide();
    // The percentage is of points, while the sentence counts words: ten words, each found at the
    // second try, give 10 out of 10 but 40 points of 60.
    Otoczenie().PokazWynik(Procent(),
                           QStringLiteral("You scored %1 out of %2 marks in this exercise.")
                               .arg(Odgadniete)
                               .arg(Slowa.size()));
}

bool TOdkrywanieForm::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == Edit1 && event->type() == QEvent::KeyPress) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        // Ctrl+W depends on the repeat button being visible, so it stops working when the end of
        // the exercise hides that button.
        if (klawisz->modifiers() & Qt::ControlModifier) {
            // Ctrl+W says the word again; no other key with Ctrl does anything here.
            if (klawisz->key() == Qt::Key_W && btn_powtorz->isVisible())
                btn_powtorzClick();
            return true;
        }
        if (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) {
            Edit1Enter();
            return true;
        }
    }
    return TRamkaCwiczenia::eventFilter(obiekt, event);
}

void TOdkrywanieForm::PoZamknieciu()
{
    // Closing ends the run too: a handler still waiting must not say a word or show a result after
    // the screen has gone.
    ++m_przebieg;
    m_odpowiada = false;
    Image1->clear();
}

EkranCwiczenia *UtworzEkranSilnika_odkrywanie()
{
    return new TOdkrywanieForm;
}
