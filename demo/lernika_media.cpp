#include "demo/lernika_media.h"

#include "demo/demofolder.h"

#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

// Pictures drawn over other pictures leave out the colour of their bottom-left pixel.
const QColor transparent(255, 0, 255);

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(transparent);
    return image;
}

// The loudspeaker drawn at the recording spots of texts.
QImage loudspeaker()
{
    QImage image = canvas(18, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(1, 5, 4, 6);
    p.drawPolygon(QPolygon({{5, 5}, {10, 1}, {10, 14}, {5, 10}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 90, 200), 1));
    p.drawArc(QRect(9, 4, 5, 8), -60 * 16, 120 * 16);
    p.drawArc(QRect(9, 1, 8, 14), -60 * 16, 120 * 16);
    return image;
}

// The arrows that scroll a text: a white triangle on a blue ring.
QImage arrow(bool up)
{
    QImage image = canvas(17, 17);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 40, 110));
    p.setBrush(QColor(30, 90, 180));
    p.drawEllipse(0, 0, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(up ? QPolygon({{8, 4}, {13, 11}, {3, 11}})
                     : QPolygon({{3, 5}, {13, 5}, {8, 12}}));
    return image;
}

// The reading text beside the first ORL reading exercise. Tags stand apart from the words: side
// texts are split at blanks only.
const QStringList gdanskText{
    "<B> A weekend in Gdańsk </B> <BR> <BR>",
    "<HS_WAV_\"gdansk_intro.wav\"> <I> Listen to the beginning of Anna's story. </I> <BR> <BR>",
    "[TAB=12] Last May Anna spent a long weekend in Gdańsk with her cousin Kasia. People say",
    "that the city is worth a visit in every season, and Anna agrees. They walked from the",
    "station to the old town, because the weather was warm and the streets were quiet in the",
    "early morning. <BR>",
    "[TAB=12] On Saturday they visited the museum by the river and a small gallery. A ticket",
    "to the museum costs [FUNT] 5 for students, which Anna thought was cheap. In the afternoon",
    "they climbed the tower of St Mary's Church. <B> The view from the top </B> was the best",
    "moment of the trip: the roofs, the cranes of the port and the sea far away. <BR>",
    "[TAB=12] On Sunday it rained, so they stayed in a café near the Long Market, drank hot",
    "chocolate and wrote postcards to their friends. In the evening they took the train back",
    "home, tired but happy. <BR> <BR>",
    "<I> Słowniczek: </I> <BR>",
    "crane [TAB=90] - dźwig <BR>",
    "postcard [TAB=90] - pocztówka <BR>",
    "tower [TAB=90] - wieża <BR>",
};

}  // namespace

void writeLernikaMedia(DemoFolder &out)
{
    out.writeImage(QStringLiteral("Gfx/ikonki/glosnik.bmp"), loudspeaker());
    out.writeImage(QStringLiteral("Gfx/ikonki/strzalka_gora.bmp"), arrow(true));
    out.writeImage(QStringLiteral("Gfx/ikonki/strzalka_dol.bmp"), arrow(false));

    out.writeLines(QStringLiteral("cw/Dane/gdansk.txt"), gdanskText);
    out.speak(QStringLiteral("on_cd/Sample/gdansk_intro.wav"),
              QStringLiteral("Last May Anna spent a long weekend in Gdansk with her cousin Kasia. "
                             "People say that the city is worth a visit in every season."));
}

}  // namespace demo
