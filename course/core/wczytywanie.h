#pragma once

// The course read ahead at start-up: orl.ini and the twenty content files are read on a thread of
// their own, into settings and tables of the thread's own, while the program builds its first
// screens. The start-up takes them over at the moment it used to read them, and only there shows
// the messages the reading gave, in their order: the learner meets the same messages at the same
// moment, and the files are read as before.

// Starts the read-ahead; the program folder is the current directory. It needs no application
// object, so it may start before one is made.
void ZacznijWczytywanieKursu();
// Fills Ustawienia() and Tresc() as WczytajKonfiguracje and WczytajTresciKursu do, messages
// included: from the read-ahead when one was started (waiting for it to end), otherwise by
// reading the files now.
void WczytajKurs();
// Drops a read-ahead that will not be taken over (the program ends before it reads the course).
void PorzucWczytywanieKursu();
