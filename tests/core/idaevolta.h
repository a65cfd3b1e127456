#pragma once
// Test helpers: a page written and read back, once or written again.

#include <gtest/gtest.h>

#include <string>

#include "core/escritor.h"
#include "core/lector.h"

namespace tormid::probas {

/// The `<libro>` section of a book file (the whole text when it has none).
inline std::string seccionlibro(const std::string &t) {
  const size_t a = t.find("    <libro>\n"), b = t.find("    </libro>\n");
  return a == std::string::npos || b == std::string::npos ? t : t.substr(a, b - a);
}

inline std::string escribir(Libro &l, Forma f) {
  prepararescritura(l, f);
  return xerarlibro(l, f);
}

/// Page 1 of book file text `t` read at `ruta` (an empty page when it did not read as a book of
/// one page).
inline Paxina lerpaxina(const std::string &t, const std::string &ruta) {
  Libro l;
  const ResultadoLectura r = cargartexto(l, t, ruta);
  EXPECT_TRUE(r.ok && r.libro && l.numpaxinas == 1) << r.motivo();
  return r.ok && l.numpaxinas == 1 ? l.paxina(1) : Paxina{};
}

/// `p` written once in form `f` and read back at `ruta`: for pages that read back changed.
inline Paxina lida(const Paxina &p, Forma f, const std::string &ruta) {
  Libro l;
  l.paxinanova();
  l.actual() = p;
  return lerpaxina(escribir(l, f), ruta);
}

/// Writes `p` in form `f` as a book file at `ruta`'s folder, reads it back and returns the page
/// read (an empty page when the file did not open); the rewritten pages must equal the first.
inline Paxina idaevolta(const Paxina &p, Forma f, const std::string &ruta) {
  Libro l;
  l.paxinanova();
  l.actual() = p;
  const std::string t1 = escribir(l, f);
  Libro l2;
  const ResultadoLectura r = cargartexto(l2, t1, ruta);
  EXPECT_TRUE(r.ok && r.libro) << r.motivo();
  if (!r.ok || !r.libro || l2.numpaxinas != 1) return Paxina{};
  EXPECT_EQ(seccionlibro(escribir(l2, f)), seccionlibro(t1));
  return l2.paxina(1);
}

}  // namespace tormid::probas
