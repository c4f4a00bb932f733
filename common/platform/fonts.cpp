/*
 * Turns point sizes into fixed pixel heights and registers free substitutes for the font names the
 * screens use.
 */
#include "common/platform/fonts.h"

namespace platform {

QFont fontPt(const QString &family, int points)
{
    QFont font(family);
    // Adding 36, half of 72, rounds to the nearest pixel: 10 points give 996 / 72 = 13.
    font.setPixelSize((points * 96 + 36) / 72);
    return font;
}

void registerFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial CE"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

}  // namespace platform
