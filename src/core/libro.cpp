/*
 * Holds the page table's editing operations, the saved-state snapshot used to tell whether the
 * book changed, and the helpers for the reorder list and path parts. Page operations shift records
 * through the fixed 106-slot array and keep positions past `numpaxinas` empty, the rule `valido`
 * checks. `marcargardado` snapshots the book into a shared `Gardado`; `cambiado` compares against
 * it, and `marcarcambiado` drops it so the book counts as changed.
 */
#include "core/libro.h"

#include <cctype>
#include <cstddef>

namespace tormid {

void Paxina::baleirar() {
  for (auto &c : campos) c.clear();
  for (auto &c : camposw) c.clear();
}

bool Paxina::baleira() const {
  for (const auto &c : campos)
    if (!c.empty()) return false;
  for (const auto &c : camposw)
    if (!c.empty()) return false;
  return true;
}

// Builds a default-valued object and moves over the licence, skin flags, `pel` and typed resource
// folder. Every other field returns to its new-book value.
void Propiedades::reiniciar() {
  Propiedades novo;
  novo.txtlicencia = std::move(txtlicencia);
  novo.chskin1 = chskin1;
  novo.chskin2 = chskin2;
  novo.pel = pel;
  novo.txtdirrec = std::move(txtdirrec);
  *this = std::move(novo);
}

// What a change is measured against: every value the book file keeps, and the resource folder.
struct Libro::Gardado {
  /// The positions up to the last one that is not empty: a new book keeps none.
  std::vector<Paxina> paxinas;
  int numpaxinas = 0;
  Propiedades prop;
  std::string dirrecursos;
};

Libro::Libro() { marcargardado(); }

// Trailing empty pages are left out of the snapshot. Pages added later and still empty then
// compare as unchanged in `cambiado`.
void Libro::marcargardado() {
  auto g = std::make_shared<Gardado>();
  size_t n = paxinas.size();
  while (n > 0 && paxinas[n - 1].baleira()) --n;
  g->paxinas.assign(paxinas.begin(), paxinas.begin() + static_cast<std::ptrdiff_t>(n));
  g->numpaxinas = numpaxinas;
  g->prop = prop;
  g->dirrecursos = dirrecursos;
  gardado_ = std::move(g);
}

void Libro::marcarcambiado() { gardado_.reset(); }

bool Libro::cambiado() const {
  // With no snapshot, the book always reports a change.
  if (!gardado_) return true;
  const Gardado &g = *gardado_;
  if (numpaxinas != g.numpaxinas || dirrecursos != g.dirrecursos || !(prop == g.prop)) return true;
  for (size_t i = 0; i < paxinas.size(); ++i)
    if (i < g.paxinas.size() ? !(paxinas[i] == g.paxinas[i]) : !paxinas[i].baleira()) return true;
  return false;
}

bool Libro::paxinanova(int k) {
  if (k < 1) return false;
  const int n = numpaxinas + k;
  if (n >= 100) return false;
  // `m` counts the pages after the current one. Example: 5 pages, current 2, k=2 moves 5→7, 4→6,
  // 3→5, clears 3 and 4, and makes 3 current with 7 pages. Moving from the top down keeps pages
  // from being overwritten before they are copied.
  const int m = numpaxinas - paxinaactual;
  const int vello = paxinaactual;
  paxinaactual += 1;
  numpaxinas = n;
  for (int p = vello + m; p > vello; --p)
    paxinas[static_cast<size_t>(p + k)] = paxinas[static_cast<size_t>(p)];
  for (int p = paxinaactual; p < paxinaactual + k; ++p) paxinas[static_cast<size_t>(p)].baleirar();
  return true;
}

bool Libro::borraractual() {
  if (paxinaactual < 1 || paxinaactual > numpaxinas) return false;
  for (int i = paxinaactual; i < numpaxinas; ++i)
    paxinas[static_cast<size_t>(i)] = paxinas[static_cast<size_t>(i + 1)];
  // The old last position is cleared so positions past the count stay empty.
  paxinas[static_cast<size_t>(numpaxinas)].baleirar();
  numpaxinas -= 1;
  // Deleting page 1 of 3 leaves page 1 current; deleting the only page leaves 0.
  if (!(paxinaactual == 1 && numpaxinas > 0)) paxinaactual -= 1;
  return true;
}

bool Libro::clonaractual() {
  const int p = paxinaactual;
  if (p < 1 || !paxinanova(1)) return false;
  // `paxinanova` inserted an empty page at p+1; the copy fills it.
  paxinas[static_cast<size_t>(p + 1)] = paxinas[static_cast<size_t>(p)];
  return true;
}

void Libro::aplicarorde(const std::vector<int> &orde) {
  if (numpaxinas <= 1) return;
  // Every source page is read into the draft before any position is rewritten. A number repeated
  // in `orde` duplicates that page and loses another; positions past `orde.size()` stay as they
  // are.
  std::array<Paxina, kPosicions + 1> borrador;
  const int n = std::min<int>(static_cast<int>(orde.size()), numpaxinas);
  for (int i = 1; i <= n; ++i) {
    int s = orde[static_cast<size_t>(i - 1)];
    if (s < 1 || s > numpaxinas) s = 1;
    borrador[static_cast<size_t>(i)] = paxinas[static_cast<size_t>(s)];
  }
  for (int i = 1; i <= n; ++i) paxinas[static_cast<size_t>(i)] = std::move(borrador[static_cast<size_t>(i)]);
}

void Libro::inicializar() {
  numpaxinas = 0;
  paxinaactual = 0;
  for (auto &p : paxinas) p.baleirar();
  prop.reiniciar();
  nalmacen.clear();
}

bool Libro::valido() const {
  if (numpaxinas < 0 || numpaxinas > kMaxPaxinas) return false;
  if (paxinaactual < 0 || paxinaactual > numpaxinas) return false;
  if (numpaxinas > 0 && paxinaactual == 0) return false;
  for (int i = numpaxinas + 1; i <= kPosicions; ++i)
    if (!paxinas[static_cast<size_t>(i)].baleira()) return false;
  return true;
}

std::vector<std::string> itensorde(const Libro &libro) {
  std::vector<std::string> itens;
  for (int i = 1; i <= libro.numpaxinas; ++i) {
    std::string n = std::to_string(i);
    // Pads to two digits, e.g. page 7 gives "07 >", which `ordedeitens` reads back.
    if (i < 10) n = "0" + n;
    itens.push_back(n + " >" + libro.paxina(i).campos[35]);
  }
  return itens;
}

std::vector<int> ordedeitens(const std::vector<std::string> &itens) {
  std::vector<int> orde;
  for (const auto &item : itens) {
    int s = 1;
    if (item.size() >= 2 && std::isdigit(static_cast<unsigned char>(item[0])) &&
        std::isdigit(static_cast<unsigned char>(item[1])))
      s = (item[0] - '0') * 10 + (item[1] - '0');
    orde.push_back(s);
  }
  return orde;
}

std::string nomearquivo(const std::string &ruta) {
  const auto p = ruta.find_last_of("/\\");
  return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

// Unlike `nomearquivo`, only "/" splits: "a\\b" has an empty folder.
std::string cartafol(const std::string &ruta) {
  const auto p = ruta.rfind('/');
  return p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
}

}  // namespace tormid
