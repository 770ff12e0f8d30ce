#pragma once

// Where the session sets no XDG_RUNTIME_DIR (su, ssh, cron, a bare X server)
// Qt warns on every start and then uses a directory of its own in the
// temporary folder. Naming that same directory before the application object
// exists keeps the start quiet; Qt still checks it and warns of one that is
// unsafe to use. Does nothing where the variable is set or unknown.
void NameRuntimeDirectoryIfUnset();
