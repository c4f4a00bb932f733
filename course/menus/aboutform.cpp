/*
 * Shows HTML pages over a background and keeps the trail of links followed. Opening the screen
 * loads a page and shows the window anew, which empties the trail. Following a link to another
 * page puts the current one on the trail before loading the next, and the back button takes the
 * latest off again; the button is visible only while the trail holds something.
 */
#include "course/menus/aboutform.h"

#include "course/core/konfiguracja.h"
#include "course/hub/hub.h"
#include "course/menus/menu_wspolne.h"
#include "course/menus/uklad_informacji.h"

#include "common/platform/controls.h"
#include "common/platform/htmlview.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/shell.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QUrl>


// The child widgets have this window as their parent, so Qt deletes them with it.
TAboutForm::TAboutForm(QWidget *parent) : QWidget(parent)
{
    UstawEkranMenu(*this);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(0, 0, 800, 600);
    HTMLViewer1 = new platform::HtmlView(this);
    HTMLViewer1->setAccessibleName(QStringLiteral("Opis"));
    HTMLViewer1->setGeometry(uklad_informacji::aboutStrona);
    HTMLViewer1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HTMLViewer1->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The browser must not follow links itself: anchorClicked still comes, and the handler decides
    // where each link goes and keeps the history.
    HTMLViewer1->setOpenLinks(false);
    HTMLViewer1->setFrameShape(QFrame::NoFrame);
    btn_back = PrzyciskMenu(this, uklad_informacji::aboutWstecz, QStringLiteral("Wstecz"));
    btn_print = PrzyciskMenu(this, uklad_informacji::aboutDruk, QStringLiteral("Drukuj"));
    B_zamknij = PrzyciskMenu(this, uklad_informacji::aboutZamknij, QStringLiteral("Koniec"));
    lbl_korvansite = ObszarKlikalny(this, uklad_informacji::aboutKorvansite, QStringLiteral("Strona wydawcy"));

    connect(HTMLViewer1, &QTextBrowser::anchorClicked, this, &TAboutForm::HTMLViewer1HotSpotClick);
    connect(btn_back, &TTransparentButton::OnClick, this, &TAboutForm::btn_backClick);
    connect(btn_print, &TTransparentButton::OnClick, this, &TAboutForm::btn_printClick);
    connect(B_zamknij, &TTransparentButton::OnClick, this, &QWidget::close);
    WyjscieKlawiszemEscape(*this, *B_zamknij);
    connect(lbl_korvansite, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().Producent); });
}

void TAboutForm::Pokaz(const QString &tlo, const QString &strona)
{
    ZaladujObraz(*img_tlo, tlo);
    HTMLViewer1->setRoot(Ustawienia().KatalogProgramu);
    WczytajStrone(SciezkaProgramu(strona));
    // Shown anew even when it is already up: the back stack starts again with this page.
    hide();
    // show() on a visible widget sends no show event, and it is showEvent() that empties the
    // history, hence the hide() before it.
    show();
    raise();
    activateWindow();
}

void TAboutForm::WczytajStrone(const QString &sciezka)
{
    // Set even when loading fails, so the page that could not be found counts as the current one
    // from here on.
    m_strona = sciezka;
    if (!HTMLViewer1->loadFile(sciezka))
        platform::Komunikat(QStringLiteral("Nie znaleziono pliku: ") + sciezka);
}

void TAboutForm::showEvent(QShowEvent *event)
{
    btn_back->hide();
    m_historia.clear();
    UstawIkone(*btn_back, uklad_informacji::ikonaWstecz);
    UstawIkone(*btn_print, uklad_informacji::ikonaDruk);
    UstawIkone(*B_zamknij, uklad_informacji::ikonaKoniecJasne);
    QWidget::showEvent(event);
}

void TAboutForm::HTMLViewer1HotSpotClick(const QUrl &adres)
{
    // Web links open outside the viewer and links within the page only scroll, so neither enters
    // the history; a refused link does nothing.
    const platform::HtmlView::Link cel = HTMLViewer1->link(adres);
    if (cel.kind == platform::HtmlView::Link::Kind::Web) {
        platform::otworzAdres(cel.target);
        return;
    }
    if (cel.kind == platform::HtmlView::Link::Kind::SamePage) {
        HTMLViewer1->scrollToAnchor(cel.anchor);
        return;
    }
    if (cel.kind == platform::HtmlView::Link::Kind::Refused)
        return;
    // The oldest page gives way when the stack is full.
    if (m_historia.size() == PojemnoscHistorii)
        m_historia.removeFirst();
    // Must come before WczytajStrone(), which overwrites m_strona with the new page.
    m_historia.append(m_strona);
    btn_back->show();
    WczytajStrone(cel.target);
    // The anchor belongs to the new page, so it can be sought only after loading.
    if (!cel.anchor.isEmpty())
        HTMLViewer1->scrollToAnchor(cel.anchor);
}

void TAboutForm::btn_backClick()
{
    if (m_historia.isEmpty())
        return;
    // After A, B and C the history is A, B: the first step back shows B and leaves A, the second
    // shows A and hides the button. The page left is not stored, so there is no way forward again.
    WczytajStrone(m_historia.takeLast());
    btn_back->setVisible(!m_historia.isEmpty());
}

void TAboutForm::btn_printClick()
{
    // Prints the document in the viewer, so after following links it is the page shown now.
    DrukujDokument(*HTMLViewer1->document());
}

void TAboutForm::closeEvent(QCloseEvent *event)
{
    // Drops the background while the screen is closed; Pokaz() loads it again at the next opening.
    img_tlo->clear();
    QWidget::closeEvent(event);
}
