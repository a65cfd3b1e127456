#pragma once
// Test helpers of the page families: the lines a page writes in the book file and the pieces
// to spell them, a family's registry, and pages written and read back in both forms.

#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/catalogo.h"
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

/// Field `k` of page `p`.
inline std::string &campo(Paxina &p, int k) { return p.campos[static_cast<size_t>(k)]; }
inline const std::string &campo(const Paxina &p, int k) { return p.campos[static_cast<size_t>(k)]; }

/// An empty page of type `tipo`.
inline Paxina paxinatipo(const std::string &tipo) {
  Paxina p;
  p.campos[0] = tipo;
  return p;
}

/// The types of a family's registry, each checked to be the one found for its number and to
/// belong to `familia`.
inline std::set<int> tiposfamilia(std::span<const RexistroTipo> rexistro, Familia familia) {
  std::set<int> tipos;
  for (const RexistroTipo &r : rexistro) {
    tipos.insert(r.tipo);
    EXPECT_EQ(rexistrotipo(r.tipo), &r) << r.tipo;
    const TipoPaxina *t = tipopaxina(r.tipo);
    EXPECT_TRUE(t && t->familia == familia) << r.tipo;
  }
  return tipos;
}

/// `idaevolta` of every page in both forms, each failure traced to its type and form.
inline void idaevoltatodas(const std::vector<Paxina> &paxinas, const std::string &ruta) {
  for (const Paxina &x : paxinas)
    for (Forma f : {Forma::Local, Forma::Publicada}) {
      SCOPED_TRACE("type " + x.campos[0] + (f == Forma::Local ? " local" : " published"));
      idaevolta(x, f, ruta);
    }
}

}  // namespace tormid::probas
