// publish: the publication of the Publish button, from the command line.
#include <cctype>
#include <cstdio>
#include <string>

#include "core/lector.h"
#include "core/libro.h"
#include "core/publicar.h"
#include "core/scorm.h"
#include "core/textosui.h"
#include "core/zip.h"
#include "ordes.h"

namespace tormid::cli {
namespace {

/// Opens the book file `ruta` into `libro` as the editor does; `dirlibro` gets its folder.
bool abrirlibro(const std::string &ruta, Libro &libro, std::string &dirlibro, std::string &erro) {
  const ResultadoLectura r = cargar(libro, ruta);
  dirlibro = r.dirlibro;
  erro = r.motivo();
  return r.ok && r.libro;
}

const char *motivo(int texto) {
  switch (texto) {
    case kTextoSenDestino:
      return "the destination folder could not be created";
    case kTextoSenRecursos:
      return "the resource folder could not be created";
    case kTextoErroLibro:
      return "the book could not be published";
    case kTextoSenNome:
      return "a name for the book is needed";
    default:
      return "the publication stopped";
  }
}

}  // namespace

int publish(const Args &args) {
  std::string libroarq, dest, nome, recursos, html, plantilla, ancho, alto, zip, lom, xogador = "web";
  std::string lingua;  // the pupils' language of this publication: a language code, as in the list
  bool tenlingua = false, tenrecursos = false, tenhtml = false, senhtml = false, scorm = false;
  int versionscorm = kScorm12;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    auto valor = [&](std::string &v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    bool ok = true;
    if (a == "--dest")
      ok = valor(dest);
    else if (a == "--name")
      ok = valor(nome);
    else if (a == "--resources")
      ok = tenrecursos = valor(recursos);
    else if (a == "--html")
      ok = tenhtml = valor(html);
    else if (a == "--no-html")
      senhtml = true;
    else if (a == "--template")
      ok = valor(plantilla);
    else if (a == "--width")
      ok = valor(ancho);
    else if (a == "--height")
      ok = valor(alto);
    else if (a == "--zip")
      ok = valor(zip);
    else if (a == "--scorm") {
      scorm = true;
      // The package kind may follow: 1.2 (also when nothing follows) or 2004.
      if (i + 1 < args.size() && (args[i + 1] == "1.2" || args[i + 1] == "2004"))
        versionscorm = args[++i] == "2004" ? kScorm2004 : kScorm12;
    } else if (a == "--lom")
      ok = valor(lom);
    else if (a == "--player")
      ok = valor(xogador) && (xogador == "web" || xogador == "flash");
    else if (a == "--language")
      ok = tenlingua = valor(lingua);
    else if (a.rfind("--", 0) == 0 || !libroarq.empty())
      ok = false;
    else
      libroarq = a;
    if (!ok) {
      std::fprintf(stderr, "publish: bad argument '%s'\n", a.c_str());
      return 2;
    }
  }
  if (libroarq.empty() || dest.empty() || (tenhtml && senhtml)) return 2;
  int idiomapubli = -1;
  if (tenlingua) {
    for (char &ch : lingua) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    idiomapubli = idiomadecodigo(lingua);
    if (idiomapubli < 0) {
      std::fprintf(stderr, "publish: unknown language '%s'\n", lingua.c_str());
      return 2;
    }
  }

  Libro libro;
  std::string erro, dirlibro;
  if (!abrirlibro(libroarq, libro, dirlibro, erro)) {
    std::fprintf(stderr, "publish: %s\n", mensaxeerroarquivo(libroarq).c_str());
    std::fprintf(stderr, "publish: cannot open %s: %s\n", libroarq.c_str(), erro.c_str());
    return 1;
  }
  // The book speaks to its pupils in its own language unless this publication names another.
  if (idiomapubli >= 0) libro.prop.idiomaxogador = xogadordeidioma(idiomapubli);
  // The publish tab as it is shown, then as the author fills it in.
  OpcionsPublicar o;
  o.donde = dest;
  o.nlibro = nome;
  mostrarpublicar(o, libro.prop, libro.nalmacen, dirlibro);
  o.dirlibro = dirlibro;
  if (tenrecursos) o.nalmacen = recursos;
  o.txthtml = tenhtml ? html : htmldelibro(o.nlibro);
  o.sihtml = !senhtml;
  o.txplant = plantilla;
  if (!ancho.empty()) o.txdimx = ancho;
  if (!alto.empty()) o.txdimy = alto;
  if (!zip.empty()) {
    o.empa = true;
    o.txtempa = zip;
  }
  o.chscorm = scorm;
  o.versionscorm = versionscorm;
  o.edlomes = lom;
  o.chweb = xogador == "web";

  int aviso = 0;
  ChamadasPublicar c;
  c.preguntar = [](int) { return true; };  // a missing folder is created
  c.avisar = [&](int texto) { aviso = texto; };
  Zip arquivo;
  const ResultadoPublicar r = publicar(libro, o, arquivo, c);
  // The report: what was left out, and what went out from outside the book's folders.
  for (const auto &e : r.omitidos) std::fprintf(stderr, "publish: not published: %s\n", e.c_str());
  for (const auto &e : r.defora)
    std::fprintf(stderr, "publish: published from outside the book's folders: %s\n", e.c_str());
  // Published without the resources whose files are missing: each named, and exit code 3.
  for (const auto &f : r.faltan)
    std::fprintf(stderr, "publish: missing file: %s: %s\n", f.ruta.c_str(), razonfallo(f, 5).c_str());
  if (r.estado == kTextoFinalizado) return r.faltan.empty() ? 0 : 3;
  std::fprintf(stderr, "publish: %s\n", motivo(r.estado == 0 ? aviso : r.estado));
  for (const auto &e : r.erros) std::fprintf(stderr, "publish: %s\n", e.c_str());
  return 1;
}

}  // namespace tormid::cli
