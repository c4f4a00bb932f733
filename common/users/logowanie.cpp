/*
 * Runs the two dialogs in which a learner is chosen from the list or added to it, then logged in.
 * Both work on the list held by Uzytkownicy(), and the rows of the login window match it by
 * position, so the window has to be refilled whenever the list may have changed. Adding a learner
 * goes through DodajUzytkownika; after a success the login window refills itself and logs the
 * newcomer in by the same K_OKClick that a click uses. Whether B_OK is visible is the one gate in
 * both windows: Enter, a double click and the automatic login act only while it is shown.
 */
#include "common/users/logowanie.h"

#include "common/users/uklad_logowania.h"

#include "common/platform/controls.h"
#include "common/platform/display.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/text.h"
#include "common/widgets/myimagelist.h"
#include "common/widgets/transparentbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace u = uklad_logowania;

namespace {

QFont czcionkaOkna()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    return font;
}

// A small borderless window of a fixed size; the background picture fills it.
void przygotujOkno(QDialog &okno, QSize rozmiar, platform::Picture *&tlo)
{
    okno.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    okno.setFixedSize(rozmiar);
    okno.setAutoFillBackground(true);
    QPalette p = okno.palette();
    p.setColor(QPalette::Window, QColor(236, 240, 245));  // until the background is loaded
    okno.setPalette(p);
    // Made before the other controls, because Qt stacks later siblings on top: a picture created
    // after them would cover the buttons and the list.
    tlo = new platform::Picture(&okno);
    tlo->setGeometry(QRect(QPoint(0, 0), rozmiar));
}

// Called at each show, while hiding clears the picture again. When the file cannot be loaded the
// window stays usable, with the plain palette colour in place of the background.
void wczytajTlo(platform::Picture &tlo, const WariantLogowania &w, const QString &nazwa)
{
    if (!tlo.loadFromFile(platform::resolvePath(w.KatalogProgramu, nazwa)))
        tlo.clear();
}

TTransparentButton *przycisk(QWidget *okno, const WariantLogowania &w, int ikona, QPoint gdzie)
{
    auto *b = new TTransparentButton(okno);
    b->setStyle(tbs_Highlighted);
    b->setHideNormal(false);
    b->setImageList(w.Ikony);
    b->setBitmapNormal(ikona);
    b->move(gdzie);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The event type is tested first, since the cast holds only for key events. key is written for
// every key press, but means something to the callers only when the result is true.
bool klawiszFormularza(QEvent *event, int &key)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

WariantLogowania WariantLernika(const QString &katalogProgramu, TMyImageList &ikony,
                                std::function<void()> wczytajPostepy)
{
    WariantLogowania w;
    // Both variants store the folder with its slash at the end, and keep ikony as a bare pointer.
    // Each window copies the variant, so the image list has to outlive the windows made from it.
    w.KatalogProgramu = platform::withTrailingSlash(katalogProgramu);
    w.Pojemnosc = 100;
    w.DlugoscNazwy = 30;
    w.TloLogowania = QStringLiteral("Gfx\\tla\\logowanie.bmp");
    w.TloNowegoUcznia = QStringLiteral("Gfx\\tla\\logow_new.bmp");
    w.DwuklikLoguje = true;
    w.Ikony = &ikony;
    w.IkonaOK = 51;
    w.IkonaZamknij = 52;
    w.IkonaNowyUczen = 53;
    // Captures copies of the path and the callback, because the login runs long after this
    // function has returned. The progress is loaded only once the learner's folder is set; if that
    // fails, nothing is loaded and the window stays open.
    w.Zaloguj = [katalog = w.KatalogProgramu, wczytajPostepy](const _Uzytkownik &uczen) {
        if (!UstawKatalogUzytkownika(katalog, uczen.Numer))
            return false;
        if (wczytajPostepy)
            wczytajPostepy();
        return true;
    };
    w.ZglosDuplikat = [](QWidget *) {
        platform::Komunikat(
            QStringLiteral("Wpisany identyfikator już istnieje. Proszę wprowadzić inny."));
    };
    return w;
}

WariantLogowania WariantWordelle(const QString &katalogProgramu, TMyImageList &ikony,
                                 std::function<bool(const _Uzytkownik &)> zaloguj,
                                 std::function<void(QWidget *okno)> zglosDuplikat)
{
    WariantLogowania w;
    w.KatalogProgramu = platform::withTrailingSlash(katalogProgramu);
    w.Pojemnosc = 50;
    w.DlugoscNazwy = 25;
    w.TloLogowania = QStringLiteral("Gfx_v\\logowanie.bmp");
    w.TloNowegoUcznia = QStringLiteral("Gfx_v\\nowy_uzytkownik.bmp");
    w.DwuklikLoguje = false;
    w.PokazLabel1 = true;
    w.Ikony = &ikony;
    w.IkonaOK = 2;
    w.IkonaZamknij = 3;
    w.IkonaNowyUczen = 11;
    w.Zaloguj = std::move(zaloguj);
    w.ZglosDuplikat = std::move(zglosDuplikat);
    return w;
}

// --- TForm10 ---------------------------------------------------------------------------------

TForm10::TForm10(const WariantLogowania &wariant, QWidget *parent)
    : QDialog(parent), m_wariant(wariant)
{
    przygotujOkno(*this, u::NowyUczen, Image1);

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(u::NowyUczenEdycja);
    Edit1->setFont(czcionkaOkna());
    Edit1->setMaxLength(m_wariant.DlugoscNazwy);
    Edit1->setAccessibleName(QStringLiteral("Nazwa nowego ucznia"));
    // The focused field gets a key press before the dialog does, so without the filter
    // keyPressEvent alone would come too late for Enter.
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm10::Edit1Change);

    B_OK = przycisk(this, m_wariant, m_wariant.IkonaOK, u::NowyUczenOK);
    B_OK->setVisible(false);
    connect(B_OK, &TTransparentButton::OnClick, this, &TForm10::K_OKClick);
    B_Zamknij = przycisk(this, m_wariant, m_wariant.IkonaZamknij, u::NowyUczenZamknij);
    B_Zamknij->setToolTip(QStringLiteral("Koniec"));
    connect(B_Zamknij, &TTransparentButton::OnClick, this, &TForm10::K_KoniecClick);

    platform::centreOnScreen(*this);
}

void TForm10::showEvent(QShowEvent *event)
{
    // The window may be shown again, so the name typed last time is dropped. Clearing a field that
    // is already empty emits no textChanged, hence the direct call that brings B_OK into line.
    Edit1->clear();
    Edit1Change();
    wczytajTlo(*Image1, m_wariant, m_wariant.TloNowegoUcznia);
    platform::centreOnScreen(*this);
    QDialog::showEvent(event);
    Edit1->setFocus();
}

void TForm10::hideEvent(QHideEvent *event)
{
    Image1->clear();
    QDialog::hideEvent(event);
}

void TForm10::Edit1Change()
{
    // Counts what is left after trimming: a single letter among blanks gives 1 and keeps the
    // button hidden, a name of two letters shows it.
    B_OK->setVisible(platform::trimmed(Edit1->text()).size() >= 2);
}

// The result of the dialog carries the outcome: accept() is reached only when the learner was
// saved, and TForm9::Button1Click logs in on that alone. A full list closes the window, since no
// other name would help, while a taken name or a failed write leaves it open.
void TForm10::K_OKClick()
{
    switch (DodajUzytkownika(m_wariant.KatalogProgramu, Edit1->text(), m_wariant.Pojemnosc)) {
    case WynikDodania::Dodano:
        accept();
        return;
    case WynikDodania::Duplikat:
        // With no callback set, the emptied field is the only sign that the name is taken.
        if (m_wariant.ZglosDuplikat)
            m_wariant.ZglosDuplikat(this);
        Edit1->clear();
        Edit1->setFocus();
        return;
    case WynikDodania::PelnaLista:
        platform::Komunikat(TekstPelnejListy(m_wariant.Pojemnosc));
        reject();
        return;
    case WynikDodania::BladZapisu:  // reported; the learner may try again or close
        return;
    }
}

void TForm10::K_KoniecClick()
{
    reject();
}

// The form sees Escape and Enter before its controls; Enter never reaches Edit1.
bool TForm10::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        K_KoniecClick();
    else if (B_OK->isVisible())
        K_OKClick();
    // Reports the key as handled even when B_OK is hidden and nothing was done, so that QDialog's
    // own treatment of Enter and Escape does not run as well.
    return true;
}

void TForm10::keyPressEvent(QKeyEvent *event)
{
    int key = 0;
    if (klawiszFormularza(event, key) && FormKeyDown(key))
        return;
    QDialog::keyPressEvent(event);
}

bool TForm10::eventFilter(QObject *watched, QEvent *event)
{
    int key = 0;
    // Takes only Escape and Enter away from the field; other keys go on to it as typing. Presses
    // made while another control has the focus arrive through keyPressEvent instead.
    if (watched == Edit1 && klawiszFormularza(event, key))
        return FormKeyDown(key);
    return QDialog::eventFilter(watched, event);
}

// --- TForm9 ----------------------------------------------------------------------------------

TForm9::TForm9(const WariantLogowania &wariant, TForm10 *form10, QWidget *parent)
    : QDialog(parent), m_wariant(wariant), m_form10(form10)
{
    przygotujOkno(*this, u::Logowanie, Image1);

    Label1 = new QLabel(this);
    Label1->setGeometry(u::LogowaniePodpis);
    Label1->setFont(czcionkaOkna());
    Label1->setText(m_wariant.TekstLabel1);
    Label1->setVisible(m_wariant.PokazLabel1);

    ComboBox1 = new QListWidget(this);
    ComboBox1->setGeometry(u::LogowanieLista);
    ComboBox1->setFont(czcionkaOkna());
    ComboBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ComboBox1->setAccessibleName(QStringLiteral("Uczniowie"));
    ComboBox1->setStyleSheet(QStringLiteral("QListWidget::item { padding: 2px 4px; }"));
    ComboBox1->installEventFilter(this);
    connect(ComboBox1, &QListWidget::itemSelectionChanged, this, &TForm9::ComboBox1Click);
    connect(ComboBox1, &QListWidget::itemDoubleClicked, this, &TForm9::ComboBox1DblClick);

    B_OK = przycisk(this, m_wariant, m_wariant.IkonaOK, u::LogowanieOK);
    connect(B_OK, &TTransparentButton::OnClick, this, &TForm9::K_OKClick);
    L_powtorki = przycisk(this, m_wariant, m_wariant.IkonaNowyUczen, u::LogowanieNowyUczen);
    connect(L_powtorki, &TTransparentButton::OnClick, this, &TForm9::Button1Click);
    B_Zamknij = przycisk(this, m_wariant, m_wariant.IkonaZamknij, u::LogowanieZamknij);
    B_Zamknij->setToolTip(QStringLiteral("Koniec"));
    connect(B_Zamknij, &TTransparentButton::OnClick, this, &TForm9::K_KoniecClick);

    // A missing usr.t counts as an empty list and brings no message. After a real read failure the
    // list is empty too, so the window opens with no names and B_OK hidden.
    if (!WczytajUzytkownikow(m_wariant.KatalogProgramu))
        platform::Komunikat(TekstNieczytelnejListy(m_wariant.KatalogProgramu),
                            platform::Buttons::Ok, platform::Icon::Error);
    WypelnijListe();
    platform::centreOnScreen(*this);
}

void TForm9::WypelnijListe()
{
    // Clearing and selecting would emit itemSelectionChanged for half-filled states; with the
    // signals blocked, UstawOK has to be called once at the end.
    const QSignalBlocker cisza(ComboBox1);
    ComboBox1->clear();
    for (const _Uzytkownik &uczen : Uzytkownicy().Lista)
        ComboBox1->addItem(uczen.Nazwa);
    if (ComboBox1->count() > 0)
        ComboBox1->setCurrentRow(ComboBox1->count() - 1);
    UstawOK();
}

void TForm9::UstawOK()
{
    // There is no current item in an empty list, and in Qt an item can be current without being
    // selected. A learner with an empty name is listed but cannot be logged in.
    const QListWidgetItem *wybrany = ComboBox1->currentItem();
    B_OK->setVisible(wybrany && wybrany->isSelected() && !wybrany->text().isEmpty());
}

void TForm9::showEvent(QShowEvent *event)
{
    // Forgets an earlier refusal, so that ZakonczProgram() speaks of this showing of the window.
    m_zakoncz = false;
    wczytajTlo(*Image1, m_wariant, m_wariant.TloLogowania);
    // The shared list may have changed since the constructor or the last showing.
    WypelnijListe();
    platform::centreOnScreen(*this);
    QDialog::showEvent(event);
    ComboBox1->setFocus();
}

void TForm9::hideEvent(QHideEvent *event)
{
    Image1->clear();
    QDialog::hideEvent(event);
}

void TForm9::ComboBox1Click()
{
    UstawOK();
}

void TForm9::ComboBox1DblClick()
{
    if (m_wariant.DwuklikLoguje && B_OK->isVisible())
        K_OKClick();
}

void TForm9::K_OKClick()
{
    // Rows count from 0 and Lista from 1: the third row is row 2 and position 3. With no current
    // row, -1 becomes 0 and the check below returns. This holds only while the rows stand in the
    // order in which WypelnijListe added them.
    const int pozycja = ComboBox1->currentRow() + 1;
    StanUzytkownikow &s = Uzytkownicy();
    if (pozycja < 1 || pozycja > s.Lista.count())
        return;
    // A copy, so the learner handed to the login stays the same even if the callback changes the
    // shared list.
    const _Uzytkownik uczen = s.Lista[pozycja];
    s.NazwaUzytkownika = platform::trimmed(ComboBox1->currentItem()->text());
    const bool zalogowany = m_wariant.Zaloguj
                                ? m_wariant.Zaloguj(uczen)
                                : UstawKatalogUzytkownika(m_wariant.KatalogProgramu, uczen.Numer);
    if (!zalogowany) {
        // The name was set ahead of the login for the callback to use; after a failure it must not
        // go on naming a learner who is not logged in.
        s.NazwaUzytkownika.clear();
        return;
    }
    accept();
}

void TForm9::K_KoniecClick()
{
    m_zakoncz = true;
    reject();
}

void TForm9::Button1Click()
{
    // An early answer from the list in memory, which spares the learner typing a name in vain.
    // DodajUzytkownika checks again against the file.
    const int przed = Uzytkownicy().Lista.count();
    if (przed >= m_wariant.Pojemnosc) {
        platform::Komunikat(TekstPelnejListy(m_wariant.Pojemnosc));
        return;
    }
    // A window already known is used first, then the program's own supplier, and last one made
    // here as a child of this window. The pointer is kept, so later clicks reuse it.
    if (!m_form10 && m_dajForm10)
        m_form10 = m_dajForm10();
    if (!m_form10)
        m_form10 = new TForm10(m_wariant, this);
    const bool dodano = m_form10->exec() == QDialog::Accepted;
    // The list is the one on disk now, with what other instances added; the newcomer is last,
    // and the last row is the one selected.
    WypelnijListe();
    // After a success the selected last row is the newcomer, who is logged in without a further
    // click. If that login fails, this window stays open with him selected.
    if (dodano && B_OK->isVisible())
        K_OKClick();
}

// Closing the window without a login (B_Zamknij, Escape, the window manager) ends the program.
void TForm9::done(int result)
{
    if (result != QDialog::Accepted)
        m_zakoncz = true;
    QDialog::done(result);
}

bool TForm9::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        K_KoniecClick();
    else if (B_OK->isVisible())
        K_OKClick();
    return true;
}

void TForm9::keyPressEvent(QKeyEvent *event)
{
    int key = 0;
    if (klawiszFormularza(event, key) && FormKeyDown(key))
        return;
    QDialog::keyPressEvent(event);
}

bool TForm9::eventFilter(QObject *watched, QEvent *event)
{
    int key = 0;
    // Arrows and letters still reach the list for moving and searching; only Escape and Enter are
    // taken from it.
    if (watched == ComboBox1 && klawiszFormularza(event, key))
        return FormKeyDown(key);
    return QDialog::eventFilter(watched, event);
}
