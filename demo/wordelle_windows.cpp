#include "demo/wordelle_windows.h"

#include "demo/demofolder.h"
#include "demo/style.h"

#include "common/users/uklad_logowania.h"

#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

namespace u = uklad_logowania;

// The message box: its text and its close button (the 66 × 24 "Zamknij" strip).
constexpr QSize infoSize(400, 120);
constexpr QRect infoText(20, 16, 360, 64);
constexpr QPoint infoClose(330, 84);
constexpr int infoFooter = 80;  // right under the text place

// The trainer's prompt label stays empty: the picture carries the prompt.
QImage loginBackground()
{
    QImage image =
        smallWindow(u::Logowanie, u::LogowanieTytul, QStringLiteral("ORL & UMB Vocabulary Trainer"),
                    u::LogowaniePasekPrzyciskow);
    QPainter p(&image);
    prepare(p);
    text(p, u::LogowaniePodpis, Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Wybierz swoje imię z listy:"), font(13, true), ink);
    fieldFrame(p, u::LogowanieLista);
    return image;
}

QImage newLearnerBackground()
{
    QImage image = smallWindow(u::NowyUczen, u::NowyUczenTytul, QStringLiteral("Nowy użytkownik"),
                               u::NowyUczenPasekPrzyciskow);
    QPainter p(&image);
    prepare(p);
    text(p, u::NowyUczenPodpis, Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Wpisz swoje imię:"), font(13, true), ink);
    fieldFrame(p, u::NowyUczenEdycja);
    return image;
}

// A slate strip with the gold rule on top, the text place left pale, and the footer with a
// small "i" badge and the program's name beside the close button.
QImage infoBackground()
{
    QImage image = page(infoSize);
    QPainter p(&image);
    prepare(p);
    banner(p, infoSize.width(), 6);
    p.fillRect(QRect(0, infoFooter, infoSize.width(), infoSize.height() - infoFooter), band);
    p.fillRect(QRect(0, infoFooter, infoSize.width(), 1), rule);

    const QRectF badge(infoText.left(), infoClose.y() + 2, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(accentFill(linkBlue, badge.top(), badge.bottom()));
    p.drawEllipse(badge);
    text(p, badge.toRect(), Qt::AlignCenter, QStringLiteral("i"), font(13, true), Qt::white);
    text(p, QRect(infoText.left() + 28, infoClose.y(), 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Wordelle"), font(12, true), muted);

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(slate);
    p.setBrush(Qt::NoBrush);
    outline(p, image);
    return image;
}

}  // namespace

void writeWordelleWindows(DemoFolder &out)
{
    // 24-bit bitmaps, as the installed backgrounds are.
    out.writeDrawn(QStringLiteral("Gfx_v/logowanie.bmp"),
                   [&] { return loginBackground().convertToFormat(QImage::Format_RGB888); });
    out.writeDrawn(QStringLiteral("Gfx_v/nowy_uzytkownik.bmp"),
                   [&] { return newLearnerBackground().convertToFormat(QImage::Format_RGB888); });
    out.writeDrawn(QStringLiteral("Gfx_v/info.bmp"),
                   [&] { return infoBackground().convertToFormat(QImage::Format_RGB888); });
}

}  // namespace demo
