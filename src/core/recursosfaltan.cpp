#include "core/recursosfaltan.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/recursospaxina.h"
#include "core/textosextra.h"

namespace tormid {
namespace {

/// Whether a field value names a file: an address on the web is not one, nor is a bare word
/// (fields that hold a picture or a word by the page's settings keep the word in the same field).
bool efichero(const std::string &v) {
  if (v.find("://") != std::string::npos) return false;
  return v.find_first_of("/.") != std::string::npos;
}

bool falta(const std::string &ruta) {
  if (!efichero(ruta)) return false;
  std::error_code ec;
  return !std::filesystem::exists(std::filesystem::path(ruta), ec);  // a broken link is missing
}

std::string substituir(std::string t, std::string_view marca, const std::string &valor) {
  if (const auto p = t.find(marca); p != std::string::npos) t.replace(p, marca.size(), valor);
  return t;
}

}  // namespace

std::vector<RecursoFalta> recursosfaltan(const Libro &libro) {
  std::vector<RecursoFalta> r;
  auto mirar = [&](int paxina, const std::string &ruta) {
    if (ruta.empty() || nomearquivo(ruta).empty() || !falta(ruta)) return;
    const bool xa = std::any_of(r.begin(), r.end(),
                                [&](const RecursoFalta &f) { return f.paxina == paxina && f.ruta == ruta; });
    if (!xa) r.push_back({paxina, ruta});
  };
  for (const std::string &ruta : recursoslibro(libro.prop)) mirar(0, ruta);
  for (int n = 1; n <= libro.numpaxinas && n <= kPosicions; ++n) {
    const Paxina &p = libro.paxina(n);
    for (int k : campospublicar(p)) mirar(n, p.campos[static_cast<size_t>(k)]);
  }
  return r;
}

std::vector<std::string> linhasfaltan(const std::vector<RecursoFalta> &faltan, int idioma) {
  std::vector<std::string> l;
  for (const RecursoFalta &f : faltan) {
    if (f.paxina == 0)
      l.push_back(substituir(textoextra("falta.libro", idioma), "%1", f.ruta));
    else
      l.push_back(substituir(substituir(textoextra("falta.paxina", idioma), "%1", std::to_string(f.paxina)),
                             "%2", f.ruta));
  }
  return l;
}

}  // namespace tormid
