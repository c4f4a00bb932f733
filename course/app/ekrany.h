#pragma once

#include <memory>

class TPodkladForm;
class TStartForm;

// Every screen of the course player, created once at start-up in a fixed order and kept until
// the program ends. The start screen comes first: it is the main window.
struct EkranyKursu {
    std::unique_ptr<TStartForm> StartForm;
    std::unique_ptr<TPodkladForm> PodkladForm;
};

EkranyKursu &Ekrany();

void UtworzEkrany();
// Destroys the screens, the last created first.
void ZwolnijEkrany();
