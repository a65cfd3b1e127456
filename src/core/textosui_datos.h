#pragma once
// The built-in text tables behind textosui.h, embedded at build time from the language data files
// src/core/idiomas/<code>.txt (code in lower case: esp.txt, gal.txt, ... val.txt). The format of
// those files is described in taboaidioma.h; a translator edits one of them and rebuilds.

#include "core/taboaidioma.h"

namespace tormid::textosui {

/// Number of tables embedded: one per language, in language order.
int numtaboas();
/// Row `fila` of table `n` exactly as its data file gives it, references {k} unresolved; nullptr
/// outside the tables.
const char *textotaboa(int n, int fila);

}  // namespace tormid::textosui
