#include "demo/lernika_login.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include "common/users/uklad_logowania.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

namespace u = uklad_logowania;

// The slate of the icons and the paler shades of the window.

// A window of the given size: a pale page, a title bar with the caption, a band behind the
// buttons from `buttonsTop` down, and a thin frame all round (the window has no border of its own).
QImage window(QSize size, const QRect &title, const QString &caption, int buttonsTop)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient page(0, 0, 0, size.height());
    page.setColorAt(0, paper);
    page.setColorAt(1, QColor(236, 241, 247));
    p.fillRect(image.rect(), page);

    const QRect bar(0, 0, size.width(), title.bottom() + 6);
    QLinearGradient barFill(0, bar.top(), 0, bar.bottom());
    barFill.setColorAt(0, slate.lighter(118));
    barFill.setColorAt(1, slate);
    p.fillRect(bar, barFill);
    p.fillRect(QRect(0, bar.bottom() + 1, size.width(), 2), QColor(250, 214, 112));
    p.setFont(font(19, true));
    p.setPen(QColor(30, 38, 52));
    p.drawText(title.translated(0, 1), Qt::AlignCenter, caption);
    p.setPen(Qt::white);
    p.drawText(title, Qt::AlignCenter, caption);

    const QRect footer(0, buttonsTop, size.width(), size.height() - buttonsTop);
    p.fillRect(footer, band);
    p.fillRect(QRect(0, buttonsTop, size.width(), 1), QColor(200, 208, 220));

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(slate);
    p.setBrush(Qt::NoBrush);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

void prompt(QPainter &p, const QRect &where, const QString &text)
{
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font(13, true));
    p.setPen(ink);
    p.drawText(where, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A soft frame just outside a control, so the field sits in the page.
void fieldFrame(QPainter &p, const QRect &control)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(control).adjusted(-3.5, -3.5, 3.5, 3.5), 4, 4);
    p.fillPath(path, QColor(214, 222, 233));
    p.strokePath(path, QPen(QColor(176, 188, 204), 1));
}

QImage loginBackground()
{
    QImage image = window(u::Logowanie, u::LogowanieTytul, QStringLiteral("ORL & UMB Course"),
                          u::LogowaniePasekPrzyciskow);
    QPainter p(&image);
    prompt(p, u::LogowaniePodpis, QStringLiteral("Wybierz swoje imię z listy"));
    fieldFrame(p, u::LogowanieLista);
    return image;
}

QImage newLearnerBackground()
{
    QImage image = window(u::NowyUczen, u::NowyUczenTytul, QStringLiteral("Nowy uczeń"),
                          u::NowyUczenPasekPrzyciskow);
    QPainter p(&image);
    prompt(p, u::NowyUczenPodpis, QStringLiteral("Wpisz swoje imię i nazwisko:"));
    fieldFrame(p, u::NowyUczenEdycja);
    return image;
}

}  // namespace

void writeLernikaLogin(DemoFolder &out)
{
    // 24-bit bitmaps, as the installed backgrounds are.
    out.writeImage(QStringLiteral("Gfx/tla/logowanie.bmp"),
                   loginBackground().convertToFormat(QImage::Format_RGB888));
    out.writeImage(QStringLiteral("Gfx/tla/logow_new.bmp"),
                   newLearnerBackground().convertToFormat(QImage::Format_RGB888));
}

}  // namespace demo
