/*
 * Builds a table from type number to registration record by walking every family's records, and
 * answers lookups by type number from it. The table is built once, on the first lookup.
 */
#include <array>

#include "core/catalogo.h"
#include "core/escritor.h"
#include "core/familias/familias.h"

namespace tormid {
namespace {

// Slot 0 and any number no family registers stay null because `taboa{}` value-initialises every
// pointer. Records numbered outside 1..kNumTipos are skipped. When two records share a number, the
// later one in this walk overwrites the earlier.
std::array<const RexistroTipo *, kNumTipos + 1> construir() {
  std::array<const RexistroTipo *, kNumTipos + 1> taboa{};
  for (auto familia : {familias::informacion, familias::ligas, familias::preguntas, familias::frases,
                       familias::relacionar, familias::puzles, familias::identificar, familias::arranxos,
                       familias::contas, familias::cadros, familias::paneis})
    for (const RexistroTipo &r : familia())
      if (r.tipo >= 1 && r.tipo <= kNumTipos) taboa[static_cast<size_t>(r.tipo)] = &r;
  return taboa;
}

}  // namespace

const RexistroTipo *rexistrotipo(int t) {
  // As a function-local static, the table is built on the first call and reused by every later
  // call.
  static const auto taboa = construir();
  // Out-of-range numbers give null here. A number in range that no family registers also gives
  // null, from its empty slot.
  if (t < 1 || t > kNumTipos) return nullptr;
  return taboa[static_cast<size_t>(t)];
}

}  // namespace tormid
