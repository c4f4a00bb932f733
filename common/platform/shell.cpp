/*
 * Opens an address through the installed handler if there is one, otherwise through the desktop,
 * with a message when the desktop reports failure.
 */
#include "common/platform/shell.h"

#include "common/platform/messages.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {

AddressOpener &opener()
{
    static AddressOpener handler;
    return handler;
}

}  // namespace

void otworzAdres(const QString &adres)
{
    if (opener()) {
        opener()(adres);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromUserInput(adres)))
        Komunikat(QStringLiteral("Nie udało się otworzyć adresu ") + adres);
}

AddressOpener setAddressOpener(AddressOpener handler)
{
    // Handing back the old handler lets a caller reinstall it later.
    return std::exchange(opener(), std::move(handler));
}

}  // namespace platform
