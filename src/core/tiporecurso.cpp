/*
 * Maps a file name to one of the four resource kinds by matching its lower-cased extension against
 * each kind's mask text in turn.
 */
#include "core/tiporecurso.h"

#include <cctype>

namespace tormid {

std::string_view mascaras(int tipo) {
  switch (tipo) {
    case kImaxe:
      return kMascarasImaxe;
    case kSon:
      return kMascarasSon;
    case kAnima:
      return kMascarasAnima;
    case kTexto:
      return kMascarasTexto;
    default:
      return {};
  }
}

int tiporecurso(std::string_view nome) {
  const auto barra = nome.find_last_of("/\\");
  if (barra != std::string_view::npos) nome.remove_prefix(barra + 1);
  const auto punto = nome.rfind('.');
  if (punto == std::string_view::npos) return kNingun;
  std::string ext(nome.substr(punto));
  for (auto &c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A name ending in "." leaves only that dot, which every mask text contains, so it gives 0.
  if (ext.size() <= 1) return kNingun;
  for (int tipo = kImaxe; tipo <= kTexto; ++tipo)
    if (mascaras(tipo).find(ext) != std::string_view::npos) return tipo;
  return kNingun;
}

}  // namespace tormid
