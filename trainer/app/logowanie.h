#pragma once

// The trainer's login: the learner's folder, the first-login hint recorded in usr_ini.ini, and the
// trainer's own box for a name that is taken.

#include "common/users/logowanie.h"

WariantLogowania WariantLogowaniaTrenera();

// Logs a learner in: sets his folder (created when missing), and on his first login shows the
// hint once and records it in usr_ini.ini. False when the folder cannot be made.
bool ZalogujUcznia(const _Uzytkownik &uczen);

// The hint a learner gets on his first login.
QString PoradaPierwszegoLogowania();
