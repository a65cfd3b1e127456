#pragma once
// Test helpers of the editor control tables: a row found by its control, and a row's texts that
// may be missing.

#include <optional>
#include <span>
#include <string>

#include "core/familias/controis.h"

namespace tormid::probas {

/// `s`, or "" for none.
inline std::string cadea(const char *s) { return s ? s : ""; }

/// The first row of control `control` among type `tipo`'s rows in `taboa` (of kind `kind` and
/// field `campo` when they are given), or nullptr when the type or the row is missing.
inline const ControlCampo *filacontrol(std::span<const ControisTipo> taboa, int tipo,
                                       const std::string &control, std::optional<Kind> kind = {},
                                       std::optional<int> campo = {}) {
  const ControisTipo *ct = controistipo(taboa, tipo);
  if (!ct) return nullptr;
  for (const ControlCampo &r : ct->controis)
    if (control == r.control && (!kind || r.kind == *kind) && (!campo || r.campo == *campo)) return &r;
  return nullptr;
}

}  // namespace tormid::probas
