/*
 * Shows handbook pages in an HTML viewer, follows their links and steps back through the pages
 * seen. A launched exercise and a followed page link both go through Pokaz, which enters the page
 * in Historia and then loads it. The back button takes its page from Historia, where it is already
 * current, and loads it directly. Whether that button shows depends on the program-wide link count
 * and on this form's Historia, so RegulaWstecz has to run after either changes.
 */
#include "course/exercises/vocabulary/gramatyka/gramatykaform.h"
#include "course/exercises/vocabulary/gramatyka/opis.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/widgets/navipanel.h"
#include "course/widgets/wspolne.h"

#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/platform/htmlview.h"
#include "common/platform/messages.h"
#include "common/platform/shell.h"
#include "common/widgets/transparentbutton.h"

#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

const WartosciRamki &TGramatyka_Form::Ramka()
{
    return OpisSilnika_gramatyka().ramka();
}

TGramatyka_Form::TGramatyka_Form(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    UkladZPaskiemUGory(725);
    lbl_komentarz->setGeometry(4, 532, 725, 33);

    FrameViewer1 = new platform::HtmlView(this);
    FrameViewer1->setObjectName(QStringLiteral("FrameViewer1"));
    FrameViewer1->setGeometry(0, 36, 800, 493);
    FrameViewer1->setFrameShape(QFrame::NoFrame);
    FrameViewer1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FrameViewer1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves over the page's links and Enter follows the one it is on.
    FrameViewer1->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                          Qt::LinksAccessibleByKeyboard);
    FrameViewer1->setAccessibleName(QStringLiteral("Podręcznik"));
    // The viewer then only emits anchorClicked and loads nothing by itself;
    // FrameViewer1HotSpotClick decides what a link does.
    FrameViewer1->setOpenLinks(false);
    FrameViewer1->setStyleSheet(QStringLiteral("background: white;"));
    QFont tekst = platform::fontPt(QStringLiteral("Times New Roman"), 12);
    FrameViewer1->document()->setDefaultFont(tekst);
    connect(FrameViewer1, &QTextBrowser::anchorClicked, this,
            &TGramatyka_Form::FrameViewer1HotSpotClick);

    btn_back = new QPushButton(QStringLiteral("<---"), this);
    btn_back->setObjectName(QStringLiteral("btn_back"));
    btn_back->setGeometry(532, 8, 69, 21);
    btn_back->setCursor(Qt::PointingHandCursor);
    btn_back->setAccessibleName(QStringLiteral("Wstecz"));
    btn_back->hide();
    connect(btn_back, &QPushButton::clicked, this, &TGramatyka_Form::btn_backClick);
    K_druk = new QPushButton(QStringLiteral("Drukuj"), this);
    K_druk->setObjectName(QStringLiteral("K_druk"));
    K_druk->setGeometry(616, 8, 69, 21);
    K_druk->setCursor(Qt::PointingHandCursor);
    connect(K_druk, &QPushButton::clicked, this, &TGramatyka_Form::K_drukClick);

    // The label takes over from the frame's exit button, and KontrolkaWyjscia names it to the
    // frame.
    btn_exit->hide();
    lbl_exit = EtykietaKoniec(this, 574);
    lbl_exit->setObjectName(QStringLiteral("btn_exit"));
    connect(lbl_exit, &platform::Label::OnClick, this, [this] { close(); });
}

void TGramatyka_Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    TrybProbki = 4;
    FrameViewer1->setRoot(Ustawienia().KatalogProgramu);
    // Field 1 of the exercise's text is the bare page name: "czasy" leads to Gram_podr\czasy.html
    // below the program folder.
    QString sciezka = SciezkaProgramu(StronaPodrecznika(PoleTekst(1, rekord.Teksty)));
    // The index replaces a missing page before Pokaz is called, so Historia receives the index's
    // path and not the missing one.
    if (!QFileInfo(sciezka).isFile()) {
        platform::Komunikat(QStringLiteral("Brak pliku podręcznika: ") + sciezka);
        sciezka = SciezkaProgramu(QString::fromUtf16(IndeksPodrecznika));
    }
    // The page shown already (launched twice in a row) changes no history: the way back stays
    // as it was.
    Pokaz(sciezka);
}

QWidget *TGramatyka_Form::KontrolkaWyjscia()
{
    return lbl_exit;
}

void TGramatyka_Form::Pokaz(const QString &sciezka)
{
    // Entered before loading, so a page that fails to load is still the current one and the way
    // back leads from it to the page before.
    const bool zmiana = Historia.Otworz(sciezka);
    if (!FrameViewer1->loadFile(sciezka))
        platform::Komunikat(QStringLiteral("Nie znaleziono pliku: ") + sciezka);
    if (zmiana)
        FrameViewer1HistoryChange();
}

void TGramatyka_Form::FrameViewer1HistoryChange()
{
    RegulaWstecz();
}

void TGramatyka_Form::RegulaWstecz()
{
    // Neither condition implies the other. Three exercises launched in a row leave two older pages
    // but a count of 0, and a link back to the page shown raises the count without adding a page.
    btn_back->setVisible(PokazWstecz(LicznikLinkowPodrecznika()) &&
                         !Historia.Starsze().isEmpty());
}

void TGramatyka_Form::FrameViewer1HotSpotClick(const QUrl &adres)
{
    const platform::HtmlView::Link cel = FrameViewer1->link(adres);
    switch (cel.kind) {
    case platform::HtmlView::Link::Kind::Web:
        platform::otworzAdres(cel.target);
        return;
    case platform::HtmlView::Link::Kind::SamePage:
        FrameViewer1->scrollToAnchor(cel.anchor);
        return;
    case platform::HtmlView::Link::Kind::Refused:
        return;
    case platform::HtmlView::Link::Kind::File:
        break;
    }
    // A recording plays while the page stays, so neither the count nor Historia changes.
    if (!LinkSieLiczy(cel.target)) {
        Otoczenie().GrajPlik(cel.target);
        return;
    }
    ++LicznikLinkowPodrecznika();
    // Needed besides the call inside Pokaz, which refreshes the button only when Historia changed,
    // whereas the count has risen in any case.
    RegulaWstecz();
    Pokaz(cel.target);
    // The anchor belongs to the target page, so it can be sought only once that page is loaded.
    if (!cel.anchor.isEmpty())
        FrameViewer1->scrollToAnchor(cel.anchor);
}

void TGramatyka_Form::btn_backClick()
{
    const std::optional<QString> poprzednia = Historia.Wstecz();
    if (!poprzednia)
        return;
    // Undoes the count of one followed link. After two links the count is 2 and the button shows;
    // one step back makes it 1 and hides the button, although the first page is still in Historia.
    --LicznikLinkowPodrecznika();
    if (!FrameViewer1->loadFile(*poprzednia))
        platform::Komunikat(QStringLiteral("Nie znaleziono pliku: ") + *poprzednia);
    FrameViewer1HistoryChange();
}

void TGramatyka_Form::K_drukClick()
{
    Otoczenie().DrukujDokument(*FrameViewer1->document());
}

EkranCwiczenia *UtworzEkranSilnika_gramatyka()
{
    return new TGramatyka_Form;
}
