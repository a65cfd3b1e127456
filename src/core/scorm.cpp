#include "core/scorm.h"

#include <recursos.h>  // the resources carried by the program

#include <vector>

#include "core/escritor.h"
#include "core/libro.h"
#include "core/publicar.h"

namespace tormid {

std::string manifestoscorm(std::string_view modelo, const std::string &nlibro, const std::string &txthtml,
                           const std::string &titulo, const std::string &lom) {
  std::string texto = unirlinhas(lerlinhas(modelo));
  substituirtodo(texto, "[[nomezuk]]", escapar(nlibro));
  substituirtodo(texto, "[[nomeweb]]", escapar(txthtml));
  substituirtodo(texto, "[[titulo]]", escapar(titulo));
  substituirtodo(
      texto, "[[metadata]]",
      lom.empty() ? std::string() : "<adlcp:location>" + escapar(nomearquivo(lom)) + "</adlcp:location>");
  return texto;
}

std::string manifestoscorm(const std::string &nlibro, const std::string &txthtml, const std::string &titulo,
                           const std::string &lom) {
  return manifestoscorm(tormid_recurso("zukxml"), nlibro, txthtml, titulo, lom);
}

std::string_view scriptscorm() { return tormid_recurso("zukscorm"); }

}  // namespace tormid
