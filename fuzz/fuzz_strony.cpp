// The HTML viewer of the information pages, the handbook and the print: a page (and a name it
// could hold) reaches only files of its folder tree. Every resource the page asks for goes
// through the viewer's loader, which must never hand over a file from beside the tree; every
// link it resolves must lead into the tree or to a web address.

#include "fuzz/srodowisko.h"

#include "common/platform/htmlview.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

#include <cstdlib>
#include <memory>

namespace {

const QByteArray sekret = "sekret spoza folderu";
const QSize sekretnyObraz(37, 23);

void sprawdz(const QVariant &zasob)
{
    if (zasob.userType() == QMetaType::QImage && zasob.value<QImage>().size() == sekretnyObraz)
        std::abort();
    if (zasob.userType() == QMetaType::QString && zasob.toString().contains(QString::fromLatin1(sekret)))
        std::abort();
    if (zasob.userType() == QMetaType::QByteArray && zasob.toByteArray().contains(sekret))
        std::abort();
}

// The viewer, with every resource it loads checked on the way.
class Widok : public platform::HtmlView {
public:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant zasob = platform::HtmlView::loadResource(type, name);
        sprawdz(zasob);
        return zasob;
    }
};

QByteArray png(QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return bajty;
}

struct Drzewo {
    QString katalog;  // the tree's root, ending in "/"
    QString kanoniczny;
    std::unique_ptr<Widok> widok;
};

Drzewo &drzewo()
{
    static Drzewo d = [] {
        Drzewo n;
        fuzz::Zapisz(QStringLiteral("inst/htm/Obraz.png"), png({4, 4}));
        fuzz::Zapisz(QStringLiteral("inst/htm/orl.css"), "p { color: red; }");
        fuzz::Zapisz(QStringLiteral("inst/Podrecznik/index.html"), "<p>Index</p>");
        fuzz::Zapisz(QStringLiteral("poza/sekret.png"), png(sekretnyObraz));
        fuzz::Zapisz(QStringLiteral("poza/sekret.css"),
                     QByteArray("p { color: blue; } /* " + sekret + " */"));
        fuzz::Zapisz(QStringLiteral("poza/sekret.html"), QByteArray("<p>" + sekret + "</p>"));
        n.katalog = fuzz::Katalog() + QStringLiteral("inst/");
        n.kanoniczny = QFileInfo(n.katalog).canonicalFilePath() + u'/';
        n.widok = std::make_unique<Widok>();
        n.widok->setRoot(n.katalog);
        // What the search paths would offer.
        n.widok->setSearchPaths({fuzz::Katalog() + QStringLiteral("poza")});
        return n;
    }();
    return d;
}

void wDrzewie(const QString &sciezka)
{
    const Drzewo &d = drzewo();
    if (!sciezka.startsWith(d.katalog))
        std::abort();
    const QFileInfo info(sciezka);
    if (info.exists() && !QString(info.canonicalFilePath() + u'/').startsWith(d.kanoniczny))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    Drzewo &d = drzewo();
    const QByteArrayView bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first line is a name the page could hold; the whole input is the page.
    const qsizetype koniec = bajty.indexOf('\n');
    const QString nazwa = QString::fromUtf8(koniec < 0 ? bajty : bajty.first(koniec)).trimmed();
    const QUrl adres(nazwa);
    Widok &widok = *d.widok;

    fuzz::Zapisz(QStringLiteral("inst/htm/strona.html"), bajty);
    // With the files beside the tree in the current directory, for the loading that would look
    // there.
    const QString biezacy = QDir::currentPath();
    QDir::setCurrent(fuzz::Katalog() + QStringLiteral("poza"));
    widok.loadFile(d.katalog + QStringLiteral("htm/strona.html"));
    // Lays the page out, which loads its pictures and style sheets.
    widok.document()->size();

    for (const int typ : {int(QTextDocument::ImageResource), int(QTextDocument::StyleSheetResource),
                          int(QTextDocument::HtmlResource)})
        sprawdz(widok.loadResource(typ, adres));
    if (const std::optional<QString> plik = widok.fileOf(adres))
        wDrzewie(*plik);
    const platform::HtmlView::Link cel = widok.link(adres);
    switch (cel.kind) {
    case platform::HtmlView::Link::Kind::Web:
        if (!adres.scheme().startsWith(u"http", Qt::CaseInsensitive))
            std::abort();
        break;
    case platform::HtmlView::Link::Kind::File:
        wDrzewie(cel.target);
        break;
    case platform::HtmlView::Link::Kind::SamePage:
    case platform::HtmlView::Link::Kind::Refused:
        break;
    }
    QDir::setCurrent(biezacy);
    return 0;
}
