#pragma once

// A console session (root's, say) has no XDG_RUNTIME_DIR. Qt then uses a
// private folder of its own in /tmp, which serves numorika just as well, and
// says so on every start: a warning nobody can act on. This keeps that one
// message out of the terminal; every other message goes on as before.
void KeepQuietAboutAMissingRuntimeFolder();
