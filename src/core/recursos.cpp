/*
 * Holds the resource-list selection (the active list and the full path of the chosen file) and
 * decides, from that state alone, whether a drop target accepts the selection and which page field
 * it fills. `seleccionar` and `limpar` are the only writers of the selection; the `pode…` checks
 * read it, and the `poner…campo` functions use them before writing a field. The slot parsers turn
 * a control's trailing digits into a field number.
 */
#include "core/recursos.h"

#include <cctype>

namespace tormid {

namespace {

bool dixito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Field 0 and any index from kCampos up are never written by the place and clear functions below.
bool campovalido(int k) { return k > 0 && k < kCampos; }

}  // namespace

void Almacen::seleccionar(int lista, const std::string &dirrecursos, const std::string &nome) {
  listaactiva = lista;
  recursoactual = dirrecursos + nome;
}

void Almacen::limpar() {
  listaactiva = kNingun;
  recursoactual.clear();
}

std::string rutarecursos(const std::string &texto, const std::string &dirlibro) {
  if (texto.empty()) return {};
  // A text holding a "/" is taken as the folder itself; otherwise it is relative to the book:
  // "imx" with dirlibro "/a/" gives "/a/imx/", while "x/y" stays "x/y/".
  std::string ruta = texto.find('/') != std::string::npos ? texto : dirlibro + texto;
  if (ruta.back() != '/') ruta += '/';
  return ruta;
}

bool aceptaarrastre(Destino destino, const Almacen &a) {
  // The selection must give a non-empty file name through `nomearquivo` for the picture, sound and
  // memo targets.
  const bool nome = !nomearquivo(a.recursoactual).empty();
  switch (destino) {
    case Destino::Imaxe:
      // Any list other than sound and text passes here, so pictures and animations are both
      // accepted.
      return a.listaactiva != kSon && a.listaactiva != kTexto && nome;
    case Destino::Son:
      return a.listaactiva == kSon && nome;
    case Destino::Memo:
      return a.listaactiva == kTexto && nome;
    case Destino::Axuda:
      return a.listaactiva == kTexto;
    case Destino::Adxuntos:
      return !a.recursoactual.empty();
    case Destino::Raios:
      return true;
  }
  return false;
}

bool podeponerim(const Almacen &a) { return a.listaactiva == kImaxe || a.listaactiva == kAnima; }

bool podeponerson(const Almacen &a) { return a.listaactiva == kSon && tiporecurso(a.recursoactual) == kSon; }

bool podecargartexto(const Almacen &a) { return a.listaactiva == kTexto && !a.recursoactual.empty(); }

bool ponerruta(bool pode, const Almacen &a, std::string &destino) {
  if (pode) destino = a.recursoactual;
  return pode;
}

bool ponerimcampo(const Almacen &a, Paxina &paxina, int k) {
  if (!podeponerim(a)) return false;
  // An out-of-range k still returns true: the drop is allowed, but no field changes.
  if (campovalido(k)) paxina.campos[static_cast<size_t>(k)] = a.recursoactual;
  return true;
}

bool ponersoncampo(const Almacen &a, Paxina &paxina, int k) {
  if (!podeponerson(a)) return false;
  if (campovalido(k)) paxina.campos[static_cast<size_t>(k)] = a.recursoactual;
  return true;
}

void quitarcampo(Paxina &paxina, int k) {
  if (campovalido(k)) paxina.campos[static_cast<size_t>(k)].clear();
}

int camposlot(const std::string &nome) {
  const auto n = nome.size();
  if (n == 0 || !dixito(nome[n - 1])) return -1;
  // "campo12" gives 12, "boton7" gives 7, and "a5" gives 5; a third digit from the end is ignored.
  if (n >= 2 && dixito(nome[n - 2])) return (nome[n - 2] - '0') * 10 + (nome[n - 1] - '0');
  return nome[n - 1] - '0';
}

int campoplay(const std::string &nome) {
  const auto n = nome.size();
  if (n >= 2 && dixito(nome[n - 2]) && dixito(nome[n - 1])) {
    const int v = (nome[n - 2] - '0') * 10 + (nome[n - 1] - '0');
    // "play99" is not read as 99 and falls through to its last digit, giving 9.
    if (v != 99) return v;
  }
  if (n >= 1 && dixito(nome[n - 1])) return nome[n - 1] - '0';
  return -1;
}

}  // namespace tormid
