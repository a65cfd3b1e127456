#pragma once
// Test helpers: the lines a page writes in the book file, and the pieces to spell them.

#include <string>

#include "idaevolta.h"

namespace tormid::probas {

/// The indents of a page's lines (12) and of the lines inside them (14).
inline const std::string s12(12, ' '), s14(14, ' ');

/// One line at the inner indent.
inline std::string l14(const std::string &x) { return s14 + x + "\n"; }

/// The type line of a page of type `t`.
inline std::string tipo(const std::string &t) { return l14("<tipo>" + t + "</tipo>"); }

/// The lines of page 1 between its opening and closing lines, as the whole writer makes them
/// ("(no page)" when the page has no opening line).
inline std::string linhaspaxina(const Paxina &p, Forma forma) {
  Libro l;
  l.paxinanova();
  l.actual() = p;
  const std::string t = escribir(l, forma);
  const std::string abre = "        <paxina id=\"1\" >\n";
  const size_t a = t.find(abre);
  if (a == std::string::npos) return "(no page)";
  const size_t b = t.find("        </paxina>\n", a);
  return t.substr(a + abre.size(), b - a - abre.size());
}

/// An empty page of type `tipo`.
inline Paxina paxinatipo(const std::string &tipo) {
  Paxina p;
  p.campos[0] = tipo;
  return p;
}

}  // namespace tormid::probas
