/*
 * Draws the two background bitmaps of the login screens. Each starts as a small titled window with
 * a button bar, then gets a prompt line and a field frame where the learner list or the name box
 * will stand. The places come from uklad_logowania, so a change there moves the drawing too.
 */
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

// Sets the hint, font and pen itself, because both callers pass a painter they have only just
// opened on the image.
void prompt(QPainter &p, const QRect &where, const QString &text)
{
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font(13, true));
    p.setPen(ink);
    p.drawText(where, Qt::AlignLeft | Qt::AlignVCenter, text);
}

QImage loginBackground()
{
    QImage image = smallWindow(u::Logowanie, u::LogowanieTytul, QStringLiteral("ORL & UMB Course"),
                               u::LogowaniePasekPrzyciskow);
    QPainter p(&image);
    prompt(p, u::LogowaniePodpis, QStringLiteral("Wybierz swoje imię z listy"));
    fieldFrame(p, u::LogowanieLista);
    return image;
}

QImage newLearnerBackground()
{
    QImage image = smallWindow(u::NowyUczen, u::NowyUczenTytul, QStringLiteral("Nowy uczeń"),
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
    out.writeDrawn(QStringLiteral("Gfx/tla/logowanie.bmp"),
                   [&] { return loginBackground().convertToFormat(QImage::Format_RGB888); });
    out.writeDrawn(QStringLiteral("Gfx/tla/logow_new.bmp"),
                   [&] { return newLearnerBackground().convertToFormat(QImage::Format_RGB888); });
}

}  // namespace demo
