/*
 * Produces the SCORM manifest and page script from templates carried in the program's resources.
 * The overloads that take `modelo` do the work, and the others only fetch the template for the
 * package kind and delegate. Both manifest builders read the template as lines, replace
 * placeholders with XML-escaped values, and join the lines again. The web form also rebuilds the
 * template's file list from the caller's names.
 */
#include "core/scorm.h"

#include <recursos.h>  // the resources carried by the program

#include <vector>

#include "core/escritor.h"
#include "core/libro.h"
#include "core/publicar.h"
#include "core/utf8.h"

namespace tormid {

std::string manifestoscorm(std::string_view modelo, const std::string &nlibro, const std::string &txthtml,
                           const std::string &titulo, const std::string &lom) {
  // The round trip through lines happens before any replacement, so the output's line ends are
  // those `unirlinhas` writes.
  std::string texto = unirlinhas(lerlinhas(modelo));
  substituirtodo(texto, "[[nomezuk]]", textoxml(nlibro));
  substituirtodo(texto, "[[nomeweb]]", textoxml(txthtml));
  substituirtodo(texto, "[[titulo]]", textoxml(titulo));
  // Only the file name part of `lom` goes into the element. With an empty `lom` the placeholder is
  // replaced by nothing, so no location element appears.
  substituirtodo(
      texto, "[[metadata]]",
      lom.empty() ? std::string() : "<adlcp:location>" + textoxml(nomearquivo(lom)) + "</adlcp:location>");
  return texto;
}

namespace {

// Any value other than kScorm2004, including unknown numbers, selects the 1.2 template.
std::string_view modeloscorm(int versionscorm) {
  return tormid_recurso(versionscorm == kScorm2004 ? "zukxml2004" : "zukxml");
}

}  // namespace

std::string manifestoscorm(const std::string &nlibro, const std::string &txthtml, const std::string &titulo,
                           const std::string &lom, int versionscorm) {
  return manifestoscorm(modeloscorm(versionscorm), nlibro, txthtml, titulo, lom);
}

std::string manifestoscormweb(std::string_view modelo, const std::string &txthtml, const std::string &titulo,
                              const std::string &lom, const std::vector<std::string> &ficheiros) {
  const std::string metadata =
      lom.empty() ? std::string() : "<adlcp:location>" + textoxml(nomearquivo(lom)) + "</adlcp:location>";
  std::vector<std::string> linhas;
  // Each line is taken by value so it can be edited in place and moved into the output.
  for (std::string linha : lerlinhas(modelo)) {
    // Every line holding a file entry is dropped. Only a line that also names the page is
    // replaced, by one line per entry of `ficheiros`, each keeping that line's leading text. With
    // an empty `ficheiros` the list comes out empty.
    const size_t arquivo = linha.find("<file href=");
    if (arquivo != std::string::npos) {
      // The template's file list: its first line gives the indentation of the new list.
      if (linha.find("[[nomeweb]]") == std::string::npos) continue;
      for (const std::string &f : ficheiros)
        linhas.push_back(linha.substr(0, arquivo) + "<file href=\"" + textoxml(f) + "\"/>");
      continue;
    }
    // This runs before the `[[titulo]]` replacement below, so the template's literal title "ZUK"
    // ends up as `titulo` too.
    substituirtodo(linha, "<title>ZUK</title>", "<title>[[titulo]]</title>");
    substituirtodo(linha, "[[nomeweb]]", textoxml(txthtml));
    substituirtodo(linha, "[[titulo]]", textoxml(titulo));
    substituirtodo(linha, "[[metadata]]", metadata);
    linhas.push_back(std::move(linha));
  }
  return unirlinhas(linhas);
}

std::string manifestoscormweb(const std::string &txthtml, const std::string &titulo, const std::string &lom,
                              const std::vector<std::string> &ficheiros, int versionscorm) {
  return manifestoscormweb(modeloscorm(versionscorm), txthtml, titulo, lom, ficheiros);
}

std::string scriptscorm(int versionscorm) {
  std::string script(tormid_recurso("zukscorm"));
  // Only that exact version line is rewritten. If the script lacks it, the 2004 script is the 1.2
  // one unchanged.
  if (versionscorm == kScorm2004)
    substituirtodo(script, "var zuk_versionscorm = \"1.2\";", "var zuk_versionscorm = \"2004\";");
  return script;
}

}  // namespace tormid
