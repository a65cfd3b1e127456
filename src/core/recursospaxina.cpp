#include "core/recursospaxina.h"

#include <array>
#include <initializer_list>

#include "core/catalogo.h"

namespace tormid {
namespace {

/// A run of consecutive fields, first to last.
struct Tramo {
  int de, ate;
};

/// When a type's fields are collected.
enum class Condicion {
  Sempre,
  /// Word search: the clue fields 18 to 25 hold pictures only in picture mode, field 26 = "2";
  /// in text mode they hold the clue texts, which are not files.
  SopaConImaxes,
  /// External activity: field 1 is a file unless it is a web address (starts with "http").
  NonWeb,
};

struct FilaRecursos {
  int tipo;
  Condicion condicion;
  std::array<Tramo, 4> tramos;  ///< unused entries are {0, -1}
};

constexpr Tramo kNada{0, -1};

// The resource fields of each page type, apart from 14 and 36.
constexpr std::array<FilaRecursos, 27> kRecursos = {{
    {3, Condicion::Sempre, {{{5, 6}, kNada, kNada, kNada}}},           // puzle
    {4, Condicion::SopaConImaxes, {{{18, 25}, kNada, kNada, kNada}}},  // sopa
    {5, Condicion::Sempre, {{{6, 6}, kNada, kNada, kNada}}},           // raios
    {6, Condicion::Sempre, {{{9, 10}, kNada, kNada, kNada}}},          // txtclasifica
    {7, Condicion::Sempre, {{{3, 10}, kNada, kNada, kNada}}},          // imgclasifica
    {8, Condicion::Sempre, {{{7, 9}, kNada, kNada, kNada}}},           // frases
    {9, Condicion::Sempre, {{{8, 8}, kNada, kNada, kNada}}},           // liga
    {11, Condicion::Sempre, {{{1, 5}, kNada, kNada, kNada}}},          // idenimax
    {12, Condicion::Sempre, {{{1, 18}, kNada, kNada, kNada}}},         // Galeriaimax
    {14, Condicion::Sempre, {{{1, 6}, {10, 12}, kNada, kNada}}},       // imgarrastra
    {15, Condicion::Sempre, {{{22, 27}, kNada, kNada, kNada}}},        // menu
    {16, Condicion::NonWeb, {{{1, 1}, kNada, kNada, kNada}}},          // externa
    {17, Condicion::Sempre, {{{1, 9}, kNada, kNada, kNada}}},          // caras
    {21, Condicion::Sempre, {{{1, 6}, {13, 18}, kNada, kNada}}},       // galeriasons
    {22, Condicion::Sempre, {{{1, 5}, {18, 22}, kNada, kNada}}},       // idensons
    {23, Condicion::Sempre, {{{1, 6}, kNada, kNada, kNada}}},          // moveimx
    {24, Condicion::Sempre, {{{19, 24}, kNada, kNada, kNada}}},        // escoller
    {27, Condicion::Sempre, {{{1, 8}, kNada, kNada, kNada}}},          // paneld
    {31, Condicion::Sempre, {{{19, 22}, kNada, kNada, kNada}}},        // contar
    {32, Condicion::Sempre, {{{1, 4}, kNada, kNada, kNada}}},          // series_imx
    {35, Condicion::Sempre, {{{1, 5}, kNada, kNada, kNada}}},          // ordea_imx
    {39, Condicion::Sempre, {{{1, 12}, kNada, kNada, kNada}}},         // parellas2
    {44, Condicion::Sempre, {{{1, 3}, {18, 20}, kNada, kNada}}},       // tabidentif2
    {45, Condicion::Sempre, {{{9, 9}, kNada, kNada, kNada}}},          // tabdictado
    {48, Condicion::Sempre, {{{7, 11}, {19, 23}, kNada, kNada}}},      // frases2
    {50, Condicion::Sempre, {{{4, 6}, {10, 12}, kNada, kNada}}},       // letras
    {51, Condicion::Sempre, {{{4, 5}, kNada, kNada, kNada}}},          // cadros2
}};

bool cumpre(Condicion c, const Paxina &p) {
  switch (c) {
    case Condicion::Sempre:
      return true;
    case Condicion::SopaConImaxes:
      return p.campos[26] == "2";
    case Condicion::NonWeb:
      return p.campos[1].substr(0, 4) != "http";
  }
  return false;
}

}  // namespace

std::vector<int> camposrecurso(const Paxina &p) {
  std::vector<int> campos;
  const int tipo = tipodecampo(p.campos[0]);
  for (const auto &fila : kRecursos) {
    if (fila.tipo != tipo) continue;
    if (!cumpre(fila.condicion, p)) break;
    for (const auto &t : fila.tramos)
      for (int k = t.de; k <= t.ate; ++k) campos.push_back(k);
    break;
  }
  return campos;
}

std::vector<int> campospublicar(const Paxina &p) {
  if (p.campos[0].empty()) return {};
  std::vector<int> campos{14, 36};
  for (int k : camposrecurso(p)) campos.push_back(k);
  return campos;
}

std::vector<std::string> recursoslibro(const Propiedades &p) {
  std::vector<std::string> r{p.logo, p.imaxefondo, p.imbarra, p.skin1, p.skin2};
  if (!p.axuda.empty()) r.push_back(p.axudaruta);
  r.push_back(p.benson);
  r.push_back(p.malson);
  r.push_back(p.soncontinuo);
  for (const auto &a : p.adxuntos) r.push_back(a);
  return r;
}

}  // namespace tormid
