#pragma once

#include <QString>

#include <functional>

namespace platform {

// Opens a web address (or a document) with the program the system has for it.
void otworzAdres(const QString &adres);

// Replaces how addresses are opened (tests record them instead). An empty handler restores the
// system's way. Returns the handler that was in place.
using AddressOpener = std::function<void(const QString &)>;
AddressOpener setAddressOpener(AddressOpener opener);

}  // namespace platform
