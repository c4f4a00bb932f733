/*
 * Opens the installed help pages in a modal window, from F1 or from a direct call. The settings
 * live in one static object that the key filter and the window both read, so WlaczPomoc has to run
 * first; until a folder is set, PokazPomoc returns at once. A new window is built for each call,
 * so the list of visited pages lasts only as long as that window. Inside it, page changes end in
 * pokazPlik, and the page being left is put on the history before that call, except when going
 * back.
 */
#include "common/help/pomoc.h"

#include "common/platform/htmlview.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/printing.h"
#include "common/platform/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

UstawieniaPomocy &ustawienia()
{
    static UstawieniaPomocy u;
    return u;
}

constexpr int historia = 50;
constexpr QSize rozmiarOkna(520, 560);
constexpr int wysokoscPaska = 44;     // the buttons' strip above the page
constexpr int najnizszeOkno = 220;    // lower than this, the page would show too little
constexpr int odstep = 8;             // between the help and the box it leaves in sight

// F1 anywhere in the application, once per press.
class KlawiszPomocy : public QObject {
public:
    using QObject::QObject;

protected:
    // A key press can pass the application's filter first for the native window and then for the
    // widget; isWidgetType() lets only the widget's one count.
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_F1 && obiekt->isWidgetType()) {
            // PokazPomoc runs its own event loop, so F1 pressed in the help comes back here while
            // the first call is still waiting. The flag keeps a second window from opening over
            // the first.
            if (!m_otwarta) {
                m_otwarta = true;
                const QString strona =
                    ustawienia().Kontekst ? ustawienia().Kontekst() : QString();
                PokazPomoc(strona.isEmpty() ? QStringLiteral("index.html") : strona);
                m_otwarta = false;
            }
            // The key is swallowed even when no help is installed or the help is already open.
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    bool m_otwarta = false;
};

}  // namespace

// The first candidate that holds index.html wins, so a folder named by the environment variable
// but lacking that page does not end the search. canonicalPath() removes the ".." parts and
// symbolic links from the result.
QString ZnajdzPomoc(const QString &program, const QString &zmiennaSrodowiska,
                    const QString &katalogProgramu)
{
    QStringList kandydaci;
    if (const QString z = qEnvironmentVariable(zmiennaSrodowiska.toLatin1().constData());
        !z.isEmpty())
        kandydaci << z;
    if (!katalogProgramu.isEmpty())
        kandydaci << platform::withTrailingSlash(katalogProgramu) + QStringLiteral("help");
    const QString bin = QCoreApplication::applicationDirPath();
    kandydaci << bin + QStringLiteral("/../help/") + program         // the build: bin/../help
              << bin + QStringLiteral("/../../help/") + program      // a demo folder of the build
              << bin + QStringLiteral("/../../share/") + program + QStringLiteral("/help");
    for (const QString &k : kandydaci)
        if (QFileInfo::exists(k + QStringLiteral("/index.html")))
            return platform::withTrailingSlash(QDir(k).canonicalPath());
    return {};
}

void WlaczPomoc(UstawieniaPomocy u)
{
    ustawienia() = std::move(u);
    // A second call replaces the settings but adds no second filter. The filter belongs to qApp
    // and dies with it; the QPointer then turns null, so a later application object gets a filter
    // of its own.
    static QPointer<KlawiszPomocy> klawisz;
    if (!klawisz && qApp) {
        klawisz = new KlawiszPomocy(qApp);
        qApp->installEventFilter(klawisz);
    }
}

bool JestPomoc()
{
    return !ustawienia().Katalog.isEmpty();
}

void PokazPomoc(const QString &strona)
{
    if (!JestPomoc())
        return;
    QWidget *pod = QApplication::activeWindow();
    // Noted before the help window takes the focus. The widget may be deleted while exec() runs,
    // and the QPointer then reads as null.
    const QPointer<QWidget> zKlawiszami = QApplication::focusWidget();
    TPomocForm okno(pod);
    okno.Otworz(strona);
    okno.UstawObok(zKlawiszami);
    okno.exec();
    // The learner goes on where he was: the window under the help and its box get the keys back.
    if (pod) {
        pod->raise();
        pod->activateWindow();
    }
    if (zKlawiszami)
        zKlawiszami->setFocus(Qt::OtherFocusReason);
}

TPomocForm::TPomocForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Pomoc"));
    setModal(true);
    resize(rozmiarOkna);
    Strona = new platform::HtmlView(this);
    Strona->setGeometry(0, wysokoscPaska, rozmiarOkna.width(),
                        rozmiarOkna.height() - wysokoscPaska);
    Strona->document()->setDocumentMargin(12);
    // Clicks only arrive as anchorClicked; otherwise the browser would load the link itself, past
    // the history and the link checks in StronaHotSpotClick.
    Strona->setOpenLinks(false);
    Strona->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    const auto przycisk = [this](const QString &tekst, int x) {
        auto *b = new QPushButton(tekst, this);
        b->setGeometry(x, 8, 96, 28);
        // Buttons in a QDialog are auto-default, so Enter could press one of them while the
        // learner reads.
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    btn_spis = przycisk(QStringLiteral("Spis treści"), 8);
    btn_wstecz = przycisk(QStringLiteral("Wstecz"), 112);
    btn_druk = przycisk(QStringLiteral("Drukuj"), 216);
    btn_zamknij = przycisk(QStringLiteral("Zamknij"), rozmiarOkna.width() - 104);
    btn_wstecz->setEnabled(false);
    connect(Strona, &QTextBrowser::anchorClicked, this, &TPomocForm::StronaHotSpotClick);
    connect(btn_spis, &QPushButton::clicked, this,
            [this] { Otworz(QStringLiteral("index.html")); });
    connect(btn_wstecz, &QPushButton::clicked, this, &TPomocForm::btn_wsteczClick);
    connect(btn_druk, &QPushButton::clicked, this, &TPomocForm::btn_drukClick);
    connect(btn_zamknij, &QPushButton::clicked, this, &QDialog::reject);
    setStyleSheet(QStringLiteral(
        "TPomocForm { background: #eef3f6; }"
        "QPushButton { background: #1f7a80; color: white; border: none; border-radius: 4px;"
        " font-weight: bold; }"
        "QPushButton:disabled { background: #9fb7ba; }"
        "QPushButton:hover { background: #2a8f95; }"));
}

void TPomocForm::Otworz(const QString &strona)
{
    const qsizetype krzyzyk = strona.indexOf(u'#');
    const QString plik = krzyzyk < 0 ? strona : strona.left(krzyzyk);
    const QString kotwica = krzyzyk < 0 ? QString() : strona.mid(krzyzyk + 1);
    // Empty only for the window's first page, which therefore leaves nothing to go back to. At 50
    // entries the oldest makes room.
    if (!m_biezaca.isEmpty()) {
        if (m_historia.size() == historia)
            m_historia.removeFirst();
        m_historia.append(m_biezaca);
    }
    pokazPlik(platform::resolvePath(ustawienia().Katalog, plik), kotwica);
}

void TPomocForm::pokazPlik(const QString &sciezka, const QString &kotwica)
{
    Strona->setRoot(ustawienia().Katalog);
    // Set before loading, so a missing page also becomes the current one and can be returned to.
    // The first "#" is where btn_wsteczClick splits the text again.
    m_biezaca = kotwica.isEmpty() ? sciezka : sciezka + u'#' + kotwica;
    if (!Strona->loadFile(sciezka, ustawienia().Dopasuj))
        Strona->setPage(QStringLiteral("<p>Tej strony pomocy nie ma: ") +
                            sciezka.toHtmlEscaped() + QStringLiteral("</p>"),
                        ustawienia().Katalog);
    else if (!kotwica.isEmpty())
        Strona->scrollToAnchor(kotwica);
    // Callers change the history before they come here, so the button's state is right for the
    // page now shown.
    btn_wstecz->setEnabled(!m_historia.isEmpty());
}

void TPomocForm::StronaHotSpotClick(const QUrl &adres)
{
    const platform::HtmlView::Link cel = Strona->link(adres);
    switch (cel.kind) {
    case platform::HtmlView::Link::Kind::Web:
        platform::otworzAdres(cel.target);
        return;
    case platform::HtmlView::Link::Kind::SamePage:
        // A jump within the page adds nothing to the history and leaves m_biezaca alone, so Wstecz
        // leads to the previous page and not to the earlier place on this one.
        Strona->scrollToAnchor(cel.anchor);
        return;
    case platform::HtmlView::Link::Kind::Refused:
        return;
    case platform::HtmlView::Link::Kind::File:
        if (m_historia.size() == historia)
            m_historia.removeFirst();
        m_historia.append(m_biezaca);
        pokazPlik(cel.target, cel.anchor);
        return;
    }
}

void TPomocForm::btn_wsteczClick()
{
    if (m_historia.isEmpty())
        return;
    // The page being left is not kept, so there is no way forward again.
    const QString poprzednia = m_historia.takeLast();
    const qsizetype krzyzyk = poprzednia.indexOf(u'#');
    pokazPlik(krzyzyk < 0 ? poprzednia : poprzednia.left(krzyzyk),
              krzyzyk < 0 ? QString() : poprzednia.mid(krzyzyk + 1));
}

void TPomocForm::btn_drukClick()
{
    const QString folder = ustawienia().FolderWydruku ? ustawienia().FolderWydruku()
                                                      : QDir::homePath();
    const platform::PrintOutcome wynik = platform::printDocument(*Strona->document(), 1, 999,
                                                                 folder);
    platform::reportPrintOutcome(wynik,
                                 QStringLiteral("Strona pomocy została wysłana do drukarki."));
}

// Starts from the centre of the primary screen's free area and moves only if that would cover the
// widget. For a box from x 600 to 899 on a screen 1366 wide, 600 pixels are free on the left and
// 466 on the right; a window 520 wide goes left, to x 80. When no side, top or bottom has enough
// room, it stays centred over the box.
void TPomocForm::UstawObok(const QWidget *aktywne)
{
    const QScreen *ekran = QGuiApplication::primaryScreen();
    const QRect obszar = ekran ? ekran->availableGeometry() : QRect(0, 0, 800, 600);
    QRect okno(QPoint(), rozmiarOkna.boundedTo(obszar.size()));
    okno.moveCenter(obszar.center());
    if (aktywne && aktywne->isVisible()) {
        // The box with room for the window's frame around it.
        const QRect pole = QRect(aktywne->mapToGlobal(QPoint(0, 0)), aktywne->size())
                               .adjusted(-odstep, -odstep, odstep, odstep);
        if (okno.intersects(pole)) {
            // Beside the box when a side has room for the whole window, otherwise above or
            // below it, as tall as the room there allows.
            const int lewo = pole.left() - obszar.left();
            // QRect::right() and bottom() are the last pixel inside, hence the plain difference
            // here and the + 1 where the window is placed.
            const int prawo = obszar.right() - pole.right();
            const int gora = pole.top() - obszar.top();
            const int dol = obszar.bottom() - pole.bottom();
            if (qMax(lewo, prawo) >= okno.width()) {
                okno.moveLeft(lewo >= prawo ? pole.left() - okno.width() : pole.right() + 1);
            } else if (qMax(gora, dol) >= najnizszeOkno) {
                // With 100 pixels above and 300 below, the window is cut from 560 to 300 and goes
                // below; a tie goes above.
                okno.setHeight(qMin(okno.height(), qMax(gora, dol)));
                if (gora >= dol)
                    okno.moveBottom(pole.top() - 1);
                else
                    okno.moveTop(pole.bottom() + 1);
            }
        }
    }
    // Never off the screen.
    okno.moveLeft(qBound(obszar.left(), okno.left(), obszar.right() - okno.width() + 1));
    okno.moveTop(qBound(obszar.top(), okno.top(), obszar.bottom() - okno.height() + 1));
    setGeometry(okno);
    // No layout manages the page view, so it has to follow the window's new size by hand.
    Strona->setGeometry(0, wysokoscPaska, okno.width(), okno.height() - wysokoscPaska);
}
