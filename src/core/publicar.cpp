#include "core/publicar.h"

#include <recursos.h>  // the resources carried by the program

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "core/arquivo.h"
#include "core/escritor.h"
#include "core/recursospaxina.h"
#include "core/scorm.h"
#include "core/textosui.h"
#include "core/utf8.h"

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

/// Steps 4 and 5: makes sure a folder exists, asking once before creating it with the folders
/// above it that are missing.
bool asegurarcartafol(const std::string &ruta, int pregunta, int aviso, const ChamadasPublicar &c) {
  if (existecartafol(ruta)) return true;
  if (c.preguntar && c.preguntar(pregunta)) {
    std::error_code ec;
    fs::create_directories(sembarra(ruta), ec);
    if (!existecartafol(ruta)) {
      anotarfallo(ec ? ec.value() : ENOTDIR, sembarra(ruta));  // the reason the warning gives
      if (c.avisar) c.avisar(aviso);
    }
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

/// A file name as the relative address of a script: the characters that would end the path or
/// start an escape in an address ("%", "#", "?", blanks and controls) percent-encoded.
std::string enderezo(std::string_view nome) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : nome) {
    const auto b = static_cast<unsigned char>(ch);
    if (b <= 0x20 || b == 0x7F || b == '%' || b == '#' || b == '?') {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

/// Whether the normal absolute path `p` lies inside the folder `dir` (an empty `dir` holds
/// nothing).
bool dentrode(const fs::path &p, const std::string &dir) {
  if (dir.empty()) return false;
  const fs::path d = fs::path(sembarra(dir)).lexically_normal();
  auto i = p.begin();
  for (auto j = d.begin(); j != d.end(); ++j, ++i)
    if (i == p.end() || *i != *j) return false;
  return true;
}

fs::path absoluto(const std::string &ruta) {
  std::error_code ec;
  fs::path p = fs::absolute(ruta, ec);
  return (ec ? fs::path(ruta) : p).lexically_normal();
}

/// Where a path really leads, every link followed (a ".." after a link climbs from where the
/// link leads, so the path is not made normal first); the normal absolute path when it does
/// not exist.
fs::path real(const std::string &ruta) {
  std::error_code ec;
  fs::path p = fs::absolute(ruta, ec);
  if (!ec) p = fs::canonical(p, ec);
  return ec ? absoluto(ruta) : p;
}

/// The folder `dir` as it really is (empty stays empty: a folder that holds nothing).
std::string cartafolreal(const std::string &dir) { return dir.empty() ? dir : real(dir).string(); }

/// The lower-case letter of `c` for the letters with one lower-case partner in the Latin-1,
/// Latin Extended-A, Greek and Cyrillic blocks; other characters as they are.
unsigned minuscula(unsigned c) {
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x130 || c == 0x178) return c == 0x178 ? 0xFF : c;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 ? c + 1 : c;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

/// A file name as a disk that ignores letter case compares it: the letters A to Z, and the
/// accented, Greek and Cyrillic letters `minuscula` knows, in lower case.
std::string chavenome(std::string_view nome) {
  std::string out;
  out.reserve(nome.size());
  for (size_t i = 0; i < nome.size();) {
    const auto b = static_cast<unsigned char>(nome[i]);
    const auto b2 = i + 1 < nome.size() ? static_cast<unsigned char>(nome[i + 1]) : 0u;
    if (b >= 0xC2 && b <= 0xDF && (b2 & 0xC0) == 0x80) {  // the blocks above are all two bytes
      const unsigned c = minuscula(((b & 0x1Fu) << 6) | (b2 & 0x3Fu));
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
      i += 2;
      continue;
    }
    out += b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : nome[i];
    ++i;
  }
  return out;
}

/// `nome`, or when its key (`chavenome`) is in `usados` the first free of "_2", "_3", ... put
/// before its extension.
std::string nomelivre(const std::string &nome, const std::set<std::string> &usados) {
  if (!usados.count(chavenome(nome))) return nome;
  const std::string base = senextension(nome), ext = extension(nome);
  std::string livre;
  for (int k = 2; livre.empty() || usados.count(chavenome(livre)); ++k)
    livre = base + "_" + std::to_string(k) + ext;
  return livre;
}

/// The published name of each resource. A resource that stays in the resource folder keeps its
/// name; of the others, the first to clean to a name that is taken keeps the cleaned name and
/// the later ones get "_2", "_3", ... before the extension. Names that differ only in letter
/// case are taken alike, since a disk that ignores case (where an archive may be unpacked) holds
/// one of them. `propios` are the names the publication writes itself into the same folder: no
/// resource takes them, not even one that lies there already.
NomesPublicados nomespublicados(const std::vector<std::string> &lista, const std::string &almacen,
                                const std::set<std::string> &propios) {
  NomesPublicados nomes;
  std::set<std::string> usados;
  for (const std::string &n : propios) usados.insert(chavenome(n));
  std::vector<const std::string *> outros;
  for (const std::string &ruta : lista) {
    const std::string nome = depuranome(nomearquivo(ruta));
    if (!(nome == nomearquivo(ruta) &&
          mesmocartafol(cartafol(ruta).empty() ? "." : cartafol(ruta), almacen) &&
          usados.insert(chavenome(nome)).second))
      outros.push_back(&ruta);
  }
  for (const std::string *ruta : outros) {
    const std::string nome = depuranome(nomearquivo(*ruta));
    const std::string livre = nomelivre(nome, usados);
    if (livre != nome) nomes[*ruta] = livre;
    usados.insert(chavenome(livre));
  }
  return nomes;
}

/// A text for HTML element content and attribute values: UTF-8 repaired, control characters
/// dropped, escaped.
std::string html(std::string_view v) { return textoxml(v); }

}  // namespace

bool nomeseguro(std::string_view nome) {
  return nome.find_first_of("/\\") == std::string_view::npos && nome != "." && nome != "..";
}

bool recursopublicable(const std::string &ruta, const std::string &dirlibro, const std::string &dirrecursos,
                       std::string &motivo, std::string *rutareal) {
  const fs::path p = absoluto(ruta);
  std::error_code ec;
  fs::path leva = fs::absolute(ruta, ec);
  if (!ec) leva = fs::canonical(leva, ec);
  const bool existe = !ec;
  // Judged by where the path leads: ".." after a linked folder climbs from the folder it leads to.
  bool sube = false;
  for (const auto &c : fs::path(ruta)) sube = sube || c == "..";
  fs::path onde = leva;
  if (!existe) {
    onde = fs::weakly_canonical(fs::absolute(ruta, ec), ec);
    if (ec) onde = p;
  }
  if (sube && !dentrode(onde, cartafolreal(dirlibro)) && !dentrode(onde, cartafolreal(dirrecursos))) {
    motivo = "its path climbs out of the book's folders with \"..\"";
    return false;
  }
  if (!existe) {
    motivo = "not found";
    return false;
  }
  if (!fs::is_regular_file(leva, ec)) {
    motivo = "not a regular file";
    return false;
  }
  static const std::set<std::string> kSistema = {"etc", "proc", "sys", "dev", "boot", "run", "var"};
  for (const fs::path &q : {p, leva}) {
    auto c = q.begin();
    if (c != q.end() && *c == "/" && ++c != q.end() && kSistema.count(c->string())) {
      motivo = "it is in a system folder";
      return false;
    }
    for (const auto &parte : q) {
      const std::string t = parte.string();
      if (t.size() > 1 && t[0] == '.' && t != "..") {
        motivo = "it is hidden or in a hidden folder";
        return false;
      }
    }
  }
  if (rutareal) *rutareal = leva.string();
  return true;
}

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
  const std::string xogador = "zuk.swf?libro=" + html(o.nlibro);
  const bool web = o.chweb;
  std::vector<std::string> l{s(F1), etiquetahtml(prop.idiomaxogador), s(F3), s(F4)};
  if (!prop.txtautor.empty()) l.push_back(s(F5) + html(prop.txtautor) + s(F27));
  if (!prop.txtag.empty()) l.push_back(s(F6) + html(prop.txtag) + s(F27));
  l.push_back("<title>" + html(titulo) + s(F7));
  if (o.chscorm) l.push_back(s(F26));
  l.push_back(s(F8));
  const bool ancho = o.txdimx.find('%') != std::string::npos;
  if (ancho) {
    l.push_back(s(F10));
  } else {
    l.push_back(s(F9));
    l.push_back(s(F11));
  }
  if (web) {
    l.push_back(marcaweb(o.nlibro, o.txdimx, o.txdimy));
    if (!ancho) l.push_back(s(F23));
    l.push_back(s(F24));
    l.push_back(s(F25));
    return l;
  }
  l.push_back(s(F12) + xogador + s(F13) + html(o.txdimx) + s(F14) + html(o.txdimy) + s(F15));
  l.push_back(s(F16));
  l.push_back(s(F17) + xogador + s(F27));
  l.push_back(s(F18));
  l.push_back(s(F20));
  l.push_back(s(F19) + html(o.nlibro) + s(F27));
  l.push_back(s(F21) + xogador + s(F27));
  l.push_back(s(F22));
  if (!ancho) l.push_back(s(F23));
  l.push_back(s(F24));
  l.push_back(s(F25));
  return l;
}

std::vector<std::string> paxinaplantilla(std::string_view plantilla, const Propiedades &prop,
                                         const std::string &nlibro, const std::string &titulo,
                                         std::string_view marca) {
  std::string texto = unirlinhas(lerlinhas(plantilla));
  if (!marca.empty()) {
    // The author's placeholder, replaced first so that no value put in below can fake it.
    if (texto.find("[[player]]") != std::string::npos) {
      substituirtodo(texto, "[[player]]", marca);
    } else {
      // The scripts alone: the player takes the place of an old movie object by itself.
      const std::string scripts = scriptsweb(nlibro);
      const std::string baixo = minusculas(texto);
      const size_t fin = baixo.rfind("</body>");
      if (fin == std::string::npos)
        texto += scripts + "\n";
      else
        texto.insert(fin, scripts + "\n");
    }
  }
  // The book's texts go in as text: a title holding markup shows it instead of running it.
  substituirtodo(texto, "[[titulo]]", html(titulo));
  substituirtodo(texto, "[[subtitulo]]", html(prop.txtsub));
  substituirtodo(texto, "[[libro]]", html(nlibro));
  substituirtodo(texto, "[[autor]]", html(prop.txtautor));
  substituirtodo(texto, "[[iden]]", html(prop.txtiden));
  substituirtodo(texto, "[[corfondo]]", "#" + prop.corfondo);
  substituirtodo(texto, "[[cortexto]]", "#" + prop.cortexto);
  return lerlinhas(texto);
}

std::string etiquetahtml(int idioma) {
  const std::string c = codigolingua(idioma);
  return "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"" + c + "\" lang=\"" + c + "\"> ";
}

std::string_view xogadorweb(int idioma) {
  if (idioma < 0 || idioma >= kNumLinguasXogador) idioma = 0;
  const std::string nome = "zukplayer" + std::to_string(idioma);
  return tormid_recurso(nome.c_str());
}

std::string cadeajs(std::string_view texto) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(texto.size() + texto.size() / 8 + 2);
  out += '"';
  auto escape = [&](unsigned u) {
    out += "\\u";
    for (int d = 12; d >= 0; d -= 4) out += kHex[(u >> d) & 0xF];
  };
  size_t i = 0;
  while (i < texto.size()) {
    const auto b = static_cast<unsigned char>(texto[i]);
    if (b < 0x80) {
      ++i;
      if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '<')
        out += static_cast<char>(b);
      else
        escape(b);
      continue;
    }
    // A UTF-8 sequence: its length from the lead byte, then the continuation bytes.
    size_t n = 0;
    unsigned cp = 0, minimo = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      n = 1, cp = b & 0x1F, minimo = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 2, cp = b & 0x0F, minimo = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 3, cp = b & 0x07, minimo = 0x10000;
    }
    bool valido = n > 0 && i + n < texto.size();
    for (size_t k = 1; valido && k <= n; ++k) {
      const auto c = static_cast<unsigned char>(texto[i + k]);
      if ((c & 0xC0) != 0x80)
        valido = false;
      else
        cp = (cp << 6) | (c & 0x3F);
    }
    if (valido && (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valido = false;
    if (!valido) {
      escape(0xFFFD);
      ++i;
      continue;
    }
    i += n + 1;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      escape(0xD800 + (cp >> 10));
      escape(0xDC00 + (cp & 0x3FF));
    } else {
      escape(cp);
    }
  }
  out += '"';
  return out;
}

std::string scriptlibro(const std::string &nlibro, std::string_view texto) {
  return "(window.zukLibros=window.zukLibros||{})[" + cadeajs(nlibro) + "]=" + cadeajs(texto) + ";\n";
}

std::string nomescriptlibro(const std::string &nlibro) { return nlibro + ".js"; }

std::string scriptsweb(const std::string &nlibro) {
  return "<script src=\"" + escapar(enderezo(nomescriptlibro(nlibro))) + "\"></script><script src=\"" +
         std::string(kXogadorWeb) + "\"></script>";
}

std::string marcaweb(const std::string &nlibro, const std::string &ancho, const std::string &alto,
                     const std::string &atributos) {
  std::string div = "<div id=\"objzuk\" data-libro=\"" + escapar(nlibro) + "\"";
  if (!atributos.empty()) div += " " + atributos;
  // The movie's sizes were HTML lengths, where a bare number means pixels; CSS needs the unit.
  auto medida = [](const std::string &v) {
    const bool numero = !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos;
    return escapar(numero ? v + "px" : v);
  };
  div += " style=\"width:" + medida(ancho) + ";height:" + medida(alto) + "\"></div>";
  return div + scriptsweb(nlibro);
}

ResultadoPublicar exportarlibro(Libro &libro, OpcionsPublicar &o, Zip &zip, const ChamadasPublicar &c) {
  ResultadoPublicar r;
  auto progreso = [&](int v) {
    if (c.progreso) c.progreso(std::clamp(v, 0, 100));
  };
  // Each failure with the system's reason that the file functions noted for it, if any.
  esquecerfallo();
  auto fallo = [&](std::string motivo) {
    r.estado = kTextoErroLibro;
    Fallo f = ultimofallo();
    if (!f.haino()) f.texto = motivo;
    r.fallos.push_back(std::move(f));
    esquecerfallo();
    r.erros.push_back(std::move(motivo));
  };

  // 1-3. Entry list, names.
  zip.baleirar();
  const bool scorm = o.chscorm;
  o.nlibro = minusculas(o.nlibro);
  o.txthtml = minusculas(o.txthtml);
  o.txtempa = minusculas(o.txtempa);
  if (senextension(o.nlibro).empty()) o.nlibro += ".zuk";
  // A name that would leave the destination is refused before anything is written.
  while (!o.nalmacen.empty() && o.nalmacen.back() == '/') o.nalmacen.pop_back();
  for (const auto &[nome, que] :
       {std::pair{&o.nlibro, "book"}, std::pair{&o.txthtml, "page"}, std::pair{&o.txtempa, "archive"},
        std::pair{&o.nalmacen, "resource folder"}}) {
    if (!nomeseguro(*nome)) {
      fallo(std::string("the ") + que + " name \"" + *nome +
            "\" would leave the destination folder: use a plain name, without \"/\", \"\\\" or \"..\"");
      return r;
    }
  }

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
  // The resource folder may be a link: whatever is written into it must land inside the
  // destination.
  if (!o.nalmacen.empty()) {
    const fs::path leva = real(almacen), dentro = real(destino);
    if (!dentrode(leva, dentro.string()) || leva == dentro) {
      fallo("the resource folder \"" + o.nalmacen + "\" leads to " + leva.string() +
            ", not to a folder inside the destination folder " + dentro.string() +
            ": use a plain folder, not a link");
      return r;
    }
  }
  // What writers of earlier runs left behind when they were killed.
  limparrestos(destino);
  if (!o.nalmacen.empty()) limparrestos(almacen);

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

  // Every file of the run is written in full first and all take their names at the end, so a
  // run that cannot write one of them leaves the previous publication whole.
  Lote lote;
  bool escrito = true;
  auto escribir = [&](const std::string &ruta, std::string_view texto) {
    std::string e;
    if (lote.escribir(ruta, texto, &e)) return true;
    fallo(e);
    escrito = false;
    return false;
  };
  // The files of this run that the archive takes as written, by name in the destination.
  std::map<std::string, std::string> escritos;
  auto gardar = [&](const std::string &nome, std::string texto) {
    if (!escribir(destino + nome, texto)) return false;
    escritos[nome] = std::move(texto);
    return true;
  };
  auto existe = [&](const std::string &nome) {
    return escritos.count(nome) || existearquivo(destino + nome);
  };
  auto engadirzip = [&](const std::string &nome) {
    if (auto i = escritos.find(nome); i != escritos.end())
      zip.engadirdatos(nome, i->second);
    else
      zip.engadirarquivo(destino + nome, nome);
  };

  // 11. `copiaarquivos`.
  const std::string subcartafol = o.nalmacen.empty() ? destino : destino + o.nalmacen + "/";
  const std::string nomescript = nomescriptlibro(o.nlibro);
  // The names of the package's own files at its top: a resource never takes one of them.
  const bool paquete = o.empa && scorm && !o.txthtml.empty();
  std::set<std::string> propios = {
      o.nlibro,   o.txthtml,     o.txtempa,        "zuk.swf", std::string(kXogadorWeb),
      nomescript, "scormzuk.js", "imsmanifest.xml"};
  // The metadata file goes in under its own name, unless the package has a file of that name.
  std::string nomelom;
  if (paquete && !o.edlomes.empty()) {
    std::set<std::string> chaves;
    for (const std::string &n : propios) chaves.insert(chavenome(n));
    nomelom = nomelivre(nomearquivo(o.edlomes), chaves);
    propios.insert(nomelom);
  }
  if (!o.nalmacen.empty()) propios.clear();
  const NomesPublicados nomes = nomespublicados(r.listarecursos, almacen, propios);
  const std::string librareal = cartafolreal(o.dirlibro), recursosreal = cartafolreal(libro.dirrecursos);
  for (const std::string &ruta : r.listarecursos) {
    std::string motivo, orixe;
    if (!recursopublicable(ruta, o.dirlibro, libro.dirrecursos, motivo, &orixe)) {
      if (motivo == "not found") {
        anotarfallo(ENOENT, ruta);
        r.faltan.push_back(ultimofallo());
        esquecerfallo();
      } else {
        r.omitidos.push_back(ruta + ": " + motivo);
      }
      continue;
    }
    const auto i = nomes.find(ruta);
    const std::string nome = i != nomes.end() ? i->second : depuranome(nomearquivo(ruta));
    const bool noalmacen = mesmocartafol(cartafol(ruta).empty() ? "." : cartafol(ruta), almacen);
    // A resource already in the resource folder stays where it is; it is copied only when its
    // name changes on cleaning, so that the name the published book uses exists.
    if (!noalmacen || nome != nomearquivo(ruta)) {
      const std::string obxectivo = subcartafol + nome;
      std::error_code ec;
      if (!(fs::exists(obxectivo, ec) && fs::equivalent(orixe, obxectivo, ec))) {
        std::string e;
        if (!lote.copiar(orixe, obxectivo, &e)) {
          // A resource that cannot be read is left out; one that cannot be written fails the run.
          if (e.rfind("cannot read", 0) == 0) {
            Fallo f = ultimofallo();
            if (!f.haino()) f.texto = e;
            if (f.ruta.empty()) f.ruta = ruta;
            r.faltan.push_back(std::move(f));
            esquecerfallo();
          } else {
            fallo(e);
            escrito = false;
          }
          continue;
        }
      }
    }
    // Listed for a book that has a folder (one opened or saved): the author of a new book chose
    // every file. Judged by where the path leads, links followed.
    if (!o.dirlibro.empty() && !dentrode(orixe, librareal) && !dentrode(orixe, recursosreal))
      r.defora.push_back(ruta);
    if (o.empa) zip.engadirarquivo(orixe, o.nalmacen.empty() ? nome : o.nalmacen + "/" + nome);
  }

  // 12. The published book names the resource subfolder.
  const std::string dirrecursos = libro.dirrecursos, nalmacen = libro.nalmacen;
  libro.dirrecursos = o.nalmacen;
  libro.nalmacen = o.nalmacen;
  if (r.estado == 0) r.estado = kTextoFinalizado;  // a failed copy has set 123 already

  // 13. The page and the player.
  if (o.sihtml) {
    r.titulo = titulopublicar(libro.prop, o.nlibro);
    std::vector<std::string> linhas;
    if (!o.txplant.empty()) {
      std::string plantilla;
      if (lerarquivo(o.txplant, plantilla))
        linhas = paxinaplantilla(plantilla, libro.prop, o.nlibro, r.titulo,
                                 o.chweb ? marcaweb(o.nlibro, o.txdimx, o.txdimy) : std::string());
    } else {
      linhas = paxinaintegrada(libro.prop, o, r.titulo);
    }
    const bool swf = o.chweb
                         ? gardar(std::string(kXogadorWeb), std::string(xogadorweb(libro.prop.idiomaxogador)))
                         : gardar("zuk.swf", std::string(tormid_recurso("zukswf")));
    const bool paxina = gardar(o.txthtml, unirlinhas(linhas));
    r.htmlpublicado = swf && paxina;
  }

  // 14. The book file (and in the web form the book as a script, written with the book file so
  // that the two always agree), then the rest of the archive.
  prepararescritura(libro, Forma::Publicada);
  const std::string textolibro = xerarlibro(libro, Forma::Publicada, &nomes);
  bool libroescrito = gardar(o.nlibro, textolibro);
  if (libroescrito && o.chweb) libroescrito = gardar(nomescript, scriptlibro(o.nlibro, textolibro));
  if (libroescrito && o.empa) {
    if (scorm && !o.txthtml.empty()) {
      // The web form's manifest lists every file the package carries: the page, the book, the
      // player, the book's script, the SCORM script and the resources (the entries so far).
      std::vector<std::string> ficheiros;
      auto listar = [&](const std::string &nome) {
        if (std::find(ficheiros.begin(), ficheiros.end(), nome) == ficheiros.end()) ficheiros.push_back(nome);
      };
      for (const std::string &nome : {o.txthtml, o.nlibro, std::string(kXogadorWeb), nomescript})
        if (existe(nome)) listar(nome);
      listar("scormzuk.js");
      for (const auto &e : zip.entradas()) listar(e.nome);
      if (!o.edlomes.empty()) zip.engadirarquivo(o.edlomes, nomelom);
      zip.engadirdatos("imsmanifest.xml",
                       o.chweb ? manifestoscormweb(o.txthtml, titulopublicar(libro.prop, o.nlibro), nomelom,
                                                   ficheiros, o.versionscorm)
                               : manifestoscorm(o.nlibro, o.txthtml, r.titulo, nomelom, o.versionscorm));
      zip.engadirdatos("scormzuk.js", scriptscorm(o.versionscorm));
    }
    if (!o.txthtml.empty() && existe(o.txthtml)) engadirzip(o.txthtml);
    engadirzip(o.nlibro);
    if (o.chweb) {
      engadirzip(nomescript);
      if (existe(std::string(kXogadorWeb))) engadirzip(std::string(kXogadorWeb));
    } else if (existe("zuk.swf")) {
      engadirzip("zuk.swf");
    }
  }

  // 15.
  libro.dirrecursos = dirrecursos;
  libro.nalmacen = nalmacen;
  progreso(100);

  // 16. The archive, then every file takes its name.
  std::string erro;
  if (o.empa && escrito) {
    ArquivoNovo *a = lote.abrir(destino + o.txtempa, &erro);
    if (!a || !zip.escribiren(*a, &erro)) {
      fallo(erro);
      escrito = false;
    }
  }
  if (escrito && !lote.rematar(&erro)) {
    fallo(erro);
    escrito = false;
  }
  if (!escrito) {
    lote.descartar();
    r.htmlpublicado = false;
    r.erros.push_back(lote.intacto() ? "nothing was published: the files of " + destino + " are as they were"
                                     : "the publication stopped half-way: some files of " + destino +
                                           " could not be put back as they were");
  }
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
