#include "core/publicar.h"

#include <recursos.h>  // the resources carried by the program

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

#include "core/escritor.h"
#include "core/recursospaxina.h"
#include "core/scorm.h"

namespace tormid {
namespace {

namespace fs = std::filesystem;

std::string minusculas(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool existecartafol(const std::string &ruta) {
  std::error_code ec;
  return fs::is_directory(ruta, ec);
}

bool existearquivo(const std::string &ruta) {
  std::error_code ec;
  return !ruta.empty() && fs::is_regular_file(ruta, ec);
}

std::string sembarra(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

/// Whether two folder paths name the same folder.
bool mesmocartafol(const std::string &a, const std::string &b) {
  const fs::path pa = fs::path(sembarra(a)).lexically_normal(), pb = fs::path(sembarra(b)).lexically_normal();
  if (pa == pb) return true;
  std::error_code ec;
  return fs::equivalent(pa, pb, ec) && !ec;
}

/// Steps 4 and 5: makes sure a folder exists, asking before creating it (one level).
bool asegurarcartafol(const std::string &ruta, int pregunta, int aviso, const ChamadasPublicar &c) {
  if (existecartafol(ruta)) return true;
  if (c.preguntar && c.preguntar(pregunta)) {
    std::error_code ec;
    fs::create_directory(sembarra(ruta), ec);
    if (!existecartafol(ruta) && c.avisar) c.avisar(aviso);
  }
  return existecartafol(ruta);
}

bool lerarquivo(const std::string &ruta, std::string &texto) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  if (f.bad()) return false;
  texto = s.str();
  return true;
}

}  // namespace

std::string extension(const std::string &nome) {
  const auto barra = nome.find_last_of("/\\");
  const auto punto = nome.rfind('.');
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return {};
  return nome.substr(punto);
}

std::string senextension(const std::string &nome) {
  return nome.substr(0, nome.size() - extension(nome).size());
}

void sairnlibro(std::string &nlibro, Propiedades &prop) {
  if (nlibro.empty()) return;
  if (prop.txtlibro.empty()) prop.txtlibro = nlibro;
  if (extension(nlibro).empty()) nlibro += ".zuk";
}

std::string htmldelibro(const std::string &nlibro) {
  return nlibro.empty() ? std::string() : senextension(nlibro) + ".html";
}

void sairtxthtml(std::string &txthtml) {
  if (!txthtml.empty() && extension(txthtml).empty()) txthtml += ".html";
}

void sairtxtempa(std::string &txtempa) {
  if (!txtempa.empty()) txtempa = senextension(txtempa) + ".zip";
}

std::string zipdelibro(const std::string &nlibro) {
  return nlibro.empty() ? std::string() : senextension(nlibro) + ".zip";
}

void mostrarpublicar(OpcionsPublicar &o, const Propiedades &prop, const std::string &nalmacenaberto,
                     const std::string &dirlibro) {
  if (o.nlibro.empty()) o.nlibro = prop.txtlibro;
  if (!o.nlibro.empty() && extension(o.nlibro).empty()) o.nlibro += ".zuk";
  if (!nalmacenaberto.empty()) o.nalmacen = nalmacenaberto;
  if (o.donde.empty()) {
    std::error_code ec;
    o.donde = !dirlibro.empty() ? dirlibro : fs::current_path(ec).string();
  }
}

bool prepararpublicar(OpcionsPublicar &o, Propiedades &prop) {
  sairnlibro(o.nlibro, prop);
  if (o.sihtml) sairtxthtml(o.txthtml);
  if (o.empa) sairtxtempa(o.txtempa);
  if (o.donde.empty()) {
    std::error_code ec;
    o.donde = fs::current_path(ec).string();
  }
  o.nlibro = depuranome(o.nlibro);
  o.txthtml = depuranome(o.txthtml);
  o.txtempa = depuranome(o.txtempa);
  return !o.nlibro.empty();
}

std::vector<std::string> recursospublicar(const Libro &libro) {
  std::set<std::string> lista;
  auto copiarec = [&](const std::string &ruta) {
    if (!ruta.empty() && !nomearquivo(ruta).empty()) lista.insert(ruta);
  };
  for (const auto &r : recursoslibro(libro.prop)) copiarec(r);
  for (int n = 1; n <= libro.numpaxinas && n <= kPosicions; ++n) {
    const Paxina &p = libro.paxina(n);
    for (int k : campospublicar(p)) copiarec(p.campos[static_cast<size_t>(k)]);
  }
  return {lista.begin(), lista.end()};
}

std::string titulopublicar(const Propiedades &prop, const std::string &nlibro) {
  if (!prop.txttitulo.empty()) return prop.txttitulo;
  if (!prop.txtlibro.empty()) return prop.txtlibro;
  return senextension(nlibro);
}

std::vector<std::string> paxinaintegrada(const Propiedades &prop, const OpcionsPublicar &o,
                                         const std::string &titulo) {
  using namespace fragmento;
  auto s = [](std::string_view v) { return std::string(v); };
  const std::string xogador = "zuk.swf?libro=" + o.nlibro;
  std::vector<std::string> l{s(F1), s(F2), s(F3), s(F4)};
  if (!prop.txtautor.empty()) l.push_back(s(F5) + prop.txtautor + s(F27));
  if (!prop.txtag.empty()) l.push_back(s(F6) + prop.txtag + s(F27));
  l.push_back("<title>" + titulo + s(F7));
  if (o.chscorm) l.push_back(s(F26));
  l.push_back(s(F8));
  const bool ancho = o.txdimx.find('%') != std::string::npos;
  if (ancho) {
    l.push_back(s(F10));
  } else {
    l.push_back(s(F9));
    l.push_back(s(F11));
  }
  l.push_back(s(F12) + xogador + s(F13) + o.txdimx + s(F14) + o.txdimy + s(F15));
  l.push_back(s(F16));
  l.push_back(s(F17) + xogador + s(F27));
  l.push_back(s(F18));
  l.push_back(s(F20));
  l.push_back(s(F19) + o.nlibro + s(F27));
  l.push_back(s(F21) + xogador + s(F27));
  l.push_back(s(F22));
  if (!ancho) l.push_back(s(F23));
  l.push_back(s(F24));
  l.push_back(s(F25));
  return l;
}

std::vector<std::string> paxinaplantilla(std::string_view plantilla, const Propiedades &prop,
                                         const std::string &nlibro, const std::string &titulo) {
  std::string texto = unirlinhas(lerlinhas(plantilla));
  substituirtodo(texto, "[[titulo]]", titulo);
  substituirtodo(texto, "[[subtitulo]]", prop.txtsub);
  substituirtodo(texto, "[[libro]]", nlibro);
  substituirtodo(texto, "[[autor]]", prop.txtautor);
  substituirtodo(texto, "[[iden]]", prop.txtiden);
  substituirtodo(texto, "[[corfondo]]", "#" + prop.corfondo);
  substituirtodo(texto, "[[cortexto]]", "#" + prop.cortexto);
  return lerlinhas(texto);
}

ResultadoPublicar exportarlibro(Libro &libro, OpcionsPublicar &o, Zip &zip, const ChamadasPublicar &c) {
  ResultadoPublicar r;
  auto progreso = [&](int v) {
    if (c.progreso) c.progreso(std::clamp(v, 0, 100));
  };
  auto fallo = [&](std::string motivo) {
    r.estado = kTextoErroLibro;
    r.erros.push_back(std::move(motivo));
  };

  // 1-3. Entry list, names.
  zip.baleirar();
  const bool scorm = o.chscorm;
  o.nlibro = minusculas(o.nlibro);
  o.txthtml = minusculas(o.txthtml);
  o.txtempa = minusculas(o.txtempa);
  if (senextension(o.nlibro).empty()) o.nlibro += ".zuk";

  // 4-5. Destination and resource folders.
  if (o.donde.empty()) {
    std::error_code ec;
    o.donde = fs::current_path(ec).string();
  }
  if (o.donde.empty() || o.donde.back() != '/') o.donde += "/";
  const std::string destino = o.donde;
  if (!asegurarcartafol(destino, kTextoCrearDestino, kTextoSenDestino, c)) return r;
  while (!o.nalmacen.empty() && o.nalmacen.back() == '/') o.nalmacen.pop_back();
  const std::string almacen = o.nalmacen.empty() ? destino : destino + o.nalmacen;
  if (!o.nalmacen.empty() && !asegurarcartafol(almacen, kTextoCrearRecursos, kTextoSenRecursos, c)) return r;

  // 6.
  if (o.txtempa.empty()) o.empa = false;
  if (o.txthtml.empty()) o.sihtml = false;
  if (o.empa) zip.ponernome(destino + o.txtempa);

  // 7-10. The resources of the book.
  progreso(0);
  r.listarecursos = recursospublicar(libro);
  const int paso = libro.numpaxinas > 0 ? 200 / libro.numpaxinas : 0;
  int avance = 0;
  for (int n = 1; n <= libro.numpaxinas && n <= kPosicions; ++n) {
    if (libro.paxina(n).campos[0].empty()) continue;
    avance += paso;
    progreso(avance);
  }

  // 11. `copiaarquivos`: failures are ignored.
  const std::string subcartafol = o.nalmacen.empty() ? destino : destino + o.nalmacen + "/";
  for (const std::string &ruta : r.listarecursos) {
    const std::string nome = depuranome(nomearquivo(ruta));
    const bool noalmacen = mesmocartafol(cartafol(ruta).empty() ? "." : cartafol(ruta), almacen);
    // A resource already in the resource folder stays where it is; it is copied only when its
    // name changes on cleaning, so that the name the published book uses exists.
    if (!noalmacen || nome != nomearquivo(ruta)) {
      const std::string obxectivo = subcartafol + nome;
      std::error_code ec;
      if (existearquivo(ruta) && !(fs::exists(obxectivo, ec) && fs::equivalent(ruta, obxectivo, ec)))
        fs::copy_file(ruta, obxectivo, fs::copy_options::overwrite_existing, ec);
    }
    if (o.empa && existearquivo(ruta))
      zip.engadirarquivo(ruta, o.nalmacen.empty() ? nome : o.nalmacen + "/" + nome);
  }

  // 12. The published book names the resource subfolder.
  const std::string dirrecursos = libro.dirrecursos, nalmacen = libro.nalmacen;
  libro.dirrecursos = o.nalmacen;
  libro.nalmacen = o.nalmacen;
  r.estado = kTextoFinalizado;

  // 13. The page and the player.
  if (o.sihtml) {
    r.titulo = titulopublicar(libro.prop, o.nlibro);
    std::vector<std::string> linhas;
    if (!o.txplant.empty()) {
      std::string plantilla;
      if (lerarquivo(o.txplant, plantilla))
        linhas = paxinaplantilla(plantilla, libro.prop, o.nlibro, r.titulo);
    } else {
      linhas = paxinaintegrada(libro.prop, o, r.titulo);
    }
    std::string erro;
    const bool swf = escribirarquivo(destino + "zuk.swf", tormid_recurso("zukswf"), &erro);
    if (!swf) fallo(erro);
    const bool html = escribirarquivo(destino + o.txthtml, unirlinhas(linhas), &erro);
    if (!html) fallo(erro);
    r.htmlpublicado = swf && html;
  }

  // 14. The book file, then the rest of the archive.
  std::string erro;
  if (!gardaxml(libro, destino + o.nlibro, &erro)) {
    fallo(erro);
  } else if (o.empa) {
    if (scorm && !o.txthtml.empty()) {
      if (!o.edlomes.empty()) zip.engadirarquivo(o.edlomes, nomearquivo(o.edlomes));
      zip.engadirdatos("imsmanifest.xml", manifestoscorm(o.nlibro, o.txthtml, r.titulo, o.edlomes));
      zip.engadirdatos("scormzuk.js", scriptscorm());
    }
    if (!o.txthtml.empty()) zip.engadirarquivo(destino + o.txthtml, o.txthtml);
    zip.engadirarquivo(destino + o.nlibro, o.nlibro);
    zip.engadirarquivo(destino + "zuk.swf", "zuk.swf");
  }

  // 15.
  libro.dirrecursos = dirrecursos;
  libro.nalmacen = nalmacen;
  progreso(100);

  // 16. The archive.
  if (o.empa && !zip.escribir(&erro)) fallo(erro);
  return r;
}

ResultadoPublicar publicar(Libro &libro, OpcionsPublicar &o, Zip &zip, const ChamadasPublicar &c) {
  if (!prepararpublicar(o, libro.prop)) {
    ResultadoPublicar r;
    r.estado = kTextoSenNome;
    return r;
  }
  return exportarlibro(libro, o, zip, c);
}

std::vector<std::string> lerlinhas(std::string_view texto) {
  std::vector<std::string> linhas;
  size_t i = 0;
  while (i < texto.size()) {
    const size_t fin = texto.find_first_of("\r\n", i);
    if (fin == std::string_view::npos) {
      linhas.emplace_back(texto.substr(i));
      break;
    }
    linhas.emplace_back(texto.substr(i, fin - i));
    i = fin + 1;
    if (texto[fin] == '\r' && i < texto.size() && texto[i] == '\n') ++i;
  }
  return linhas;
}

std::string unirlinhas(const std::vector<std::string> &linhas) {
  std::string texto;
  for (const auto &l : linhas) {
    texto += l;
    texto += '\n';
  }
  return texto;
}

}  // namespace tormid
