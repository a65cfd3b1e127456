#pragma once

namespace tormid {

/// Start-up of the editor: splash window, main window, event loop. Returns the exit code.
int executar(int argc, char **argv);

}  // namespace tormid
