#pragma once

// Two notes Qt gives that nobody can act on, kept out of the terminal;
// every other message goes on as before:
// - a console session (root's, say) has no XDG_RUNTIME_DIR, and Qt then
//   uses a private folder of its own in /tmp, which serves numorika just as
//   well, and says so on every start;
// - a platform without window size hints (offscreen, for one) says so when
//   the window sets its size limits.
void KeepQuietAboutNotesNobodyCanActOn();
