#include "core/lector.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "core/escritor.h"
#include "core/htmlrico.h"
#include "core/recursos.h"
#include "core/textosui.h"
#include "core/tiporecurso.h"
#include "core/utf8.h"

namespace tormid {
namespace {

// ---------------------------------------------------------------------------------------------
// The element table of the pages: which page fields an element and its attributes fill.

enum Contador : unsigned char { kSen, kC, kD };  // counter the element increases first
enum Prefixo : unsigned char {
  kNon,        // stored as it is
  kSempre,     // text: prefixed unless it starts with "http"; attribute: prefixed when not empty
  kTipo9,      // text: as kSempre when the page's type field is "9"
  kSeRecurso,  // prefixed when the value is a resource file name (text: and not "http...")
};
enum Especial : unsigned char {
  kNada,
  kImaxe,        // fields 27, 28, 29 := "100", "0", "0" first
  kImfondo,      // field 3 := "100" first
  kFondocaixa1,  // field 27 := "100" first
  kFondocaixa2,  // field 28 := "100" first
  kCfondo,       // with text: field 30 := "1"
  kTexto,        // wide 1 := content
  kMenu,         // with a `boton` attribute: wide c := content
};

struct Atributo {
  const char *nome = nullptr;
  int campo = 0;  // base field; the counter of the element is added when relativo
  bool relativo = false;
  Prefixo prefixo = kNon;
  bool senonbaleiro = false;  // only a non-empty value is stored
  bool primeiro = false;      // only when it is the element's first attribute
};

struct Regra {
  const char *nome;
  Contador contador;
  int campo;      // -1: the text goes nowhere
  bool relativo;  // campo is added to the counter
  Prefixo prefixo;
  Especial especial;
  std::vector<Atributo> atributos;
};

Atributo A(const char *nome, int campo, Prefixo p = kNon) { return {nome, campo, false, p, false, false}; }
Atributo R(const char *nome, int campo, Prefixo p = kNon) { return {nome, campo, true, p, false, false}; }

const std::vector<Regra> &regras() {
  static const std::vector<Regra> taboa = [] {
    Atributo transimaxe = A("trans", 27);
    transimaxe.senonbaleiro = true;
    Atributo trans27 = transimaxe;
    Atributo trans28 = A("trans", 28);
    trans28.senonbaleiro = true;
    Atributo hora = A("hora", 3);
    hora.primeiro = true;
    return std::vector<Regra>{
        {"tipo", kSen, 0, false, kNon, kNada, {}},
        {"nonpasar", kSen, 31, false, kNon, kNada, {A("atras", 32)}},
        {"cabeceira", kSen, 35, false, kNon, kNada, {}},
        {"pe", kSen, 34, false, kNon, kNada, {}},
        {"mais", kSen, 38, false, kNon, kNada, {A("ir", 39)}},
        {"evalua", kSen, -1, false, kNon, kNada, {A("crt", 40), A("icrt", 41)}},
        {"imaxe",
         kSen,
         14,
         false,
         kSempre,
         kImaxe,
         {transimaxe, A("posx", 28), A("posy", 29), A("auto", 15), A("alt", 33)}},
        {"son", kSen, 36, false, kSempre, kNada, {A("auto", 37)}},
        {"modo", kSen, 26, false, kNon, kNada, {}},
        {"forma", kSen, 8, false, kTipo9, kNada, {}},
        {"texto",
         kSen,
         1,
         false,
         kNon,
         kTexto,
         {A("posx", 8), A("posy", 9), A("largo", 10), A("ancho", 11), A("son", 9, kSempre)}},
        {"menu", kC, -1, false, kNon, kMenu, {R("imaxe", 21, kSempre), R("boton", 6)}},
        {"resp", kC, 1, true, kNon, kNada, {R("texto", 5), R("valor", 18)}},
        {"ctexto", kSen, 19, false, kNon, kNada, {}},
        {"caixa1", kSen, 1, false, kNon, kNada, {}},
        {"caixa2", kSen, 2, false, kNon, kNada, {}},
        {"nome", kC, 2, true, kNon, kNada, {R("caixa", 18)}},
        {"fondo", kSen, 28, false, kNon, kNada, {}},
        {"filas", kSen, 9, false, kNon, kNada, {}},
        {"columnas", kSen, 10, false, kNon, kNada, {}},
        {"reixa", kSen, 4, false, kNon, kNada, {}},
        {"sopa", kC, 0, true, kNon, kNada, {R("enun", 17, kSeRecurso)}},
        {"enunciado", kSen, 9, false, kNon, kNada, {}},
        {"colorea", kSen, 10, false, kNon, kNada, {}},
        {"cadro", kSen, 11, false, kNon, kNada, {}},
        {"chtml", kSen, 21, false, kNon, kNada, {}},
        {"parellas",
         kC,
         0,
         true,
         kSempre,
         kNada,
         {R("texto", 18), R("imaxe", 6, kSempre), R("son", 6, kSempre)}},
        {"ccara", kSen, 7, false, kNon, kNada, {}},
        {"ctapa", kSen, 29, false, kNon, kNada, {}},
        {"tempo", kSen, 28, false, kNon, kNada, {}},
        {"cfondo", kSen, 18, false, kNon, kCfondo, {}},
        {"imfondo", kSen, 6, false, kSempre, kImfondo, {A("trans", 3), A("posx", 8), A("posy", 9)}},
        {"fondocaixa1", kSen, 9, false, kSempre, kFondocaixa1, {trans27}},
        {"fondocaixa2", kSen, 10, false, kSempre, kFondocaixa2, {trans28}},
        {"pregunta", kC, 0, true, kNon, kNada, {R("res", 4)}},
        {"cousa", kC, 0, true, kSempre, kNada, {R("nome", 5), R("son", 17, kSempre)}},
        {"unir", kC, 0, true, kNon, kNada, {R("texto", 5)}},
        {"frase", kC, 0, true, kNon, kNada, {R("texto", 3), R("son", 6, kSempre), R("imaxe", 18, kSempre)}},
        {"galeria",
         kC,
         0,
         true,
         kSempre,
         kNada,
         {R("grande", 6, kSempre), R("texto", 18), R("son", 12, kSempre)}},
        {"arrastra", kSen, 18, false, kNon, kNada, {}},
        {"valor", kSen, 18, false, kNon, kNada, {A("texto", 6)}},
        {"mini", kC, 2, true, kSempre, kNada, {R("caixa", 18)}},
        {"peza",
         kC,
         0,
         true,
         kSeRecurso,
         kNada,
         {R("imaxe", 3, kSempre), R("texto", 6), R("son", 9, kSempre)}},
        {"externa", kSen, 1, false, kSempre, kNada, {A("dimx", 18), A("dimy", 6), A("alt", 33)}},
        {"rdim", kSen, 4, false, kNon, kNada, {}},
        {"estado", kSen, 2, false, kNon, kNada, {}},
        {"intentos", kSen, 3, false, kNon, kNada, {}},
        {"numero", kC, 1, true, kNon, kNada, {}},
        {"reloxo", kSen, 2, false, kNon, kNada, {hora}},
        {"liga", kC, 1, true, kNon, kNada, {R("posx", 8), R("posy", 18), R("ir", 4)}},
        {"etiqueta",
         kC,
         0,
         true,
         kSeRecurso,
         kNada,
         {R("posx", 6), R("posy", 18), R("texto", 6), R("imaxe", 18, kSempre)}},
        {"boton", kD, 2, true, kNon, kNada, {R("texto", 19)}},
        {"completa", kC, 0, true, kSeRecurso, kNada, {R("ant", 6), R("post", 18)}},
    };
  }();
  return taboa;
}

const Regra *regrade(std::string_view nome) {
  static const std::unordered_map<std::string_view, const Regra *> indice = [] {
    std::unordered_map<std::string_view, const Regra *> m;
    for (const Regra &r : regras()) m.emplace(r.nome, &r);
    return m;
  }();
  const auto i = indice.find(nome);
  return i == indice.end() ? nullptr : i->second;
}

bool comezahttp(std::string_view s) { return s.substr(0, 4) == "http"; }

void poncampo(Paxina &p, int k, std::string valor) {
  if (k >= 0 && k < kCampos) p.campos[static_cast<size_t>(k)] = std::move(valor);
}

/// One child element of a `paxina`, applied to page `p`.
void aplicarelemento(Paxina &p, const TXMLNode &n, EstadoLectura &e) {
  const Regra *r = regrade(n.Name());
  if (!r) return;
  int contador = 0;
  if (r->contador == kC) contador = ++e.c;
  if (r->contador == kD) contador = ++e.d;

  switch (r->especial) {
    case kImaxe:
      p.campos[27] = "100";
      p.campos[28] = "0";
      p.campos[29] = "0";
      break;
    case kImfondo:
      p.campos[3] = "100";
      break;
    case kFondocaixa1:
      p.campos[27] = "100";
      break;
    case kFondocaixa2:
      p.campos[28] = "100";
      break;
    default:
      break;
  }

  bool boton = false;
  for (int i = 0; i < n.AttributeCount(); ++i) {
    const TXMLAttribute *a = n.Attribute(i);
    for (const Atributo &ra : r->atributos) {
      if (a->Name != ra.nome) continue;
      if (ra.primeiro && i != 0) continue;
      if (ra.senonbaleiro && a->Value.empty()) continue;
      const int k = ra.campo + (ra.relativo ? contador : 0);
      bool prefixar = false;
      if (ra.prefixo == kSempre) prefixar = !a->Value.empty();
      if (ra.prefixo == kSeRecurso) prefixar = tiporecurso(a->Value) != kNingun;
      poncampo(p, k, prefixar ? e.prefixo + a->Value : a->Value);
      if (r->especial == kMenu && std::strcmp(ra.nome, "boton") == 0) boton = true;
    }
  }

  if (r->especial == kTexto) p.camposw[1] = contidoelemento(n);
  if (boton && contador >= 1 && contador <= kCamposW)
    p.camposw[static_cast<size_t>(contador)] = contidoelemento(n);

  const std::string &texto = textoelemento(n);
  if (texto.empty()) return;
  if (r->especial == kCfondo) p.campos[30] = "1";
  if (r->campo < 0) return;
  bool prefixar = false;
  switch (r->prefixo) {
    case kSempre:
      prefixar = true;
      break;
    case kTipo9:
      prefixar = p.campos[0] == "9";
      break;
    case kSeRecurso:
      prefixar = tiporecurso(texto) != kNingun;
      break;
    case kNon:
      break;
  }
  if (prefixar && comezahttp(texto)) prefixar = false;
  poncampo(p, r->campo + (r->relativo ? contador : 0), prefixar ? e.prefixo + texto : texto);
}

// ---------------------------------------------------------------------------------------------
// The `config` section.

bool existecartafol(const std::string &ruta) {
  std::error_code ec;
  return !ruta.empty() && std::filesystem::is_directory(ruta, ec);
}

/// The resource folder rule of an opened book, for the text s of `recursos`.
void regrarecursos(Libro &libro, EstadoLectura &e, const std::string &s) {
  Propiedades &pr = libro.prop;
  if (!s.empty() && (s[0] == '$' || s.find('/') != std::string::npos)) {
    // An absolute folder; the references of such a file are full paths.
    const std::string cartafol = s[0] == '$' ? s.substr(1) : s;
    pr.txtdirrec = existecartafol(cartafol) ? cartafol : e.cartafollibro;
    e.prefixo.clear();
  } else {
    pr.txtdirrec = s;
    // The name is also the subfolder that publishing writes the resources into, inside the
    // destination: "." and ".." would put them beside it or above it (and into an archive's
    // parent), so a book file cannot name them.
    libro.nalmacen = s == "." || s == ".." ? std::string() : s;
    e.prefixo = e.cartafollibro + s;
  }
}

void propiedades(Libro &libro, const TXMLNode &config, EstadoLectura &e) {
  Propiedades &pr = libro.prop;
  e.prefixo = e.cartafollibro;
  pr.txtdirrec = e.cartafollibro;
  e.indicemenu = 0;
  // The writer escapes property texts as it escapes page fields: decode them once.
  auto attr = [](const TXMLNode &n, std::string_view nome) { return desescapar(n.AttributeValue(nome)); };
  for (int i = 0; i < config.ChildCount(); ++i) {
    const TXMLNode &n = *config.Child(i);
    if (n.TagType() != ttElement) continue;
    const std::string &nome = n.Name();
    const std::string texto = desescapar(textoelemento(n));
    const bool ten = !texto.empty();

    if (nome == "recursos") {
      if (ten) regrarecursos(libro, e, texto);
      // A folder typed without its final "/": the references still need one after it.
      if (!e.prefixo.empty() && (pr.txtdirrec.empty() || pr.txtdirrec.back() != '/')) e.prefixo += '/';
      continue;
    }
    if (nome == "liga") {
      if (e.indicemenu >= 0 && e.indicemenu < kFilasMenu) {
        const auto k = static_cast<size_t>(e.indicemenu);
        if (ten) {
          pr.txmenu[k] = texto;
          if (const TXMLAttribute *a = n.Attribute(0); a && a->Name == "ir")
            pr.txliga[k] = desescapar(a->Value);
        }
        ++e.indicemenu;
      }
      continue;
    }
    if (nome == "correcto" || nome == "incorrecto") {
      // An empty message still carries its sound: the player then says its own word.
      const bool ben = nome == "correcto";
      (ben ? pr.txtben : pr.txtmal) = texto;
      if (std::string son = attr(n, "son"); !son.empty()) (ben ? pr.benson : pr.malson) = e.prefixo + son;
      // The check box is saved through `modo`: a message without it was written unchecked.
      (ben ? pr.chkben : pr.chkmal) = n.AttributeValue("modo") == "1";
      continue;
    }
    if (!ten) continue;

    if (nome == "adxuntos") {
      size_t a = 0;
      for (;;) {
        const size_t b = texto.find(',', a);
        pr.adxuntos.push_back(e.prefixo +
                              texto.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
      }
    } else if (nome == "corbanda") {
      pr.corbanda = texto;
      pr.chbanda = true;
    } else if (nome == "cornavega") {
      pr.cornavega = texto;
      pr.chbarra = true;
    } else if (nome == "cortexto") {
      pr.cortexto = texto;
    } else if (nome == "corfondo") {
      pr.corfondo = texto;
    } else if (nome == "cormensaxes") {
      pr.cormensaxes = texto;
    } else if (nome == "final") {
      pr.txtenlacefinal = texto;
    } else if (nome == "titulo") {
      pr.txttitulo = texto;
    } else if (nome == "subtitulo") {
      pr.txtsub = texto;
    } else if (nome == "idioma") {
      // The pupils' language; a number the player does not know is Spanish to it, and so here.
      const int v = enteirode(texto, 0);
      pr.idiomaxogador = v >= 0 && v < kNumLinguasXogador ? v : 0;
    } else if (nome == "licencia") {
      pr.txtlicencia = texto;
    } else if (nome == "autor") {
      pr.txtautor = texto;
    } else if (nome == "iden") {
      pr.txtiden = texto;
    } else if (nome == "logo") {
      if (std::string ir = attr(n, "ir"); !ir.empty()) pr.saltologo = ir;
      pr.logo = e.prefixo + texto;
    } else if (nome == "aspectosup" || nome == "aspectoinf") {
      std::string &skin = nome == "aspectosup" ? pr.skin1 : pr.skin2;
      if (tiporecurso(texto) != kNingun)
        skin = e.prefixo + texto;
      else if (texto == "2")
        pr.chskin2 = true;
    } else if (nome == "imbarra") {
      pr.imbarra = e.prefixo + texto;
    } else if (nome == "imaxefondo") {
      pr.imaxefondo = e.prefixo + texto;
      pr.trpf = "100";
      pr.fondox = "0";
      pr.fondoy = "0";
      for (int k = 0; k < n.AttributeCount(); ++k) {
        const TXMLAttribute *a = n.Attribute(k);
        if (a->Name == "trans" && !a->Value.empty()) pr.trpf = desescapar(a->Value);
        if (a->Name == "posx") pr.fondox = desescapar(a->Value);
        if (a->Name == "posy") pr.fondoy = desescapar(a->Value);
      }
    } else if (nome == "desordenar") {
      pr.desordenpax = texto != "0";
    } else if (nome == "pel") {
      pr.pel = texto != "0";
    } else if (nome == "informe") {
      pr.binfor = texto != "0";
    } else if (nome == "botonson") {
      pr.bson = texto != "0";
    } else if (nome == "maximizar") {
      pr.bmaxi = texto != "0";
    } else if (nome == "axuda") {
      pr.axudaruta = texto;
      // Any web address stays whole ("http:" and "https:" alike).
      pr.axuda = comezahttp(texto) ? texto : nomearquivo(texto);
    } else if (nome == "sonido") {
      pr.soncontinuo = e.prefixo + texto;
      pr.sonvol = "100";
      if (std::string nivel = attr(n, "nivel"); !nivel.empty()) pr.sonvol = nomearquivo(nivel);
      if (n.AttributeValue("modo") == "1") pr.chkrepiteson = true;
    } else if (nome == "caracteres") {
      pr.txcaracter = texto;
    } else if (nome == "modo") {
      pr.tipolibro = texto;
    } else if (nome == "tag") {
      pr.txtag = texto;
    } else if (nome == "modomenu") {
      if (texto == "1") pr.chhorizontal = true;
      if (texto == "2") pr.chdereita = true;
    }
  }
}

/// `config` of an imported book: only the resource prefix.
void prefixoengadir(const TXMLNode &config, EstadoLectura &e) {
  for (int i = 0; i < config.ChildCount(); ++i) {
    const TXMLNode &n = *config.Child(i);
    if (n.TagType() != ttElement || n.Name() != "recursos") continue;
    const std::string s = desescapar(textoelemento(n));
    if (s.empty()) continue;
    if (s == "$" || s.find('/') != std::string::npos)
      e.prefixo.clear();
    else
      e.prefixo = cartafol(e.arquivoengadir) + s + "/";
  }
}

void paxinas(Libro &libro, const TXMLNode &seccion, EstadoLectura &e) {
  const bool abrir = e.modo == ModoLectura::Abrir;
  for (int i = 0; i < seccion.ChildCount(); ++i) {
    const TXMLNode &px = *seccion.Child(i);
    if (px.TagType() != ttElement || px.Name() != "paxina") continue;
    ++e.ordinal;
    if (abrir) ++libro.numpaxinas;
    if (e.ordinal > e.ultima) return;
    if (e.ordinal < e.primeira) continue;
    if (e.posicion >= kPosicions) return;  // no room left in the table
    ++e.posicion;
    e.c = 0;
    e.d = 0;
    Paxina &p = libro.paxina(e.posicion);
    for (int k = 0; k < px.ChildCount(); ++k) {
      const TXMLNode &n = *px.Child(k);
      if (n.TagType() == ttElement) aplicarelemento(p, n, e);
    }
  }
}

std::string nomesenextension(const std::string &ruta) {
  std::string n = nomearquivo(ruta);
  const auto p = n.rfind('.');
  if (p != std::string::npos) n.erase(p);
  return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string cartafolabsoluto(const std::string &ruta) {
  std::error_code ec;
  std::string abs = std::filesystem::absolute(ruta, ec).string();
  if (ec || abs.empty()) abs = ruta;
  return cartafol(abs);
}

std::string mensaxeerroarquivo(const std::string &ruta) {
  return "O arquivo :: " + nomearquivo(ruta) + " :: non é correcto. Comprobe a sintaxi";
}

Fallo falloda(const std::string &ruta, const std::string &mensaxe) {
  Fallo f = ultimofallo();
  if (!f.haino()) f = Fallo{0, ruta, mensaxe};
  return f;
}

namespace {

/// Opens a regular file for reading; -1 (with `erro` set and the failure noted) otherwise.
int abrirregular(const std::string &ruta, struct stat &st, std::string &erro) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    anotarfallo(e, ruta);
    erro = "Cannot open file \"" + ruta + "\". " + std::strerror(e);
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // A folder or a device (which might never end) is not a book file.
    anotarfallo(S_ISDIR(st.st_mode) ? EISDIR : kFalloNonRegular, ruta);
    erro = "Cannot read file \"" + ruta + "\". It is not a regular file.";
    ::close(fd);
    return -1;
  }
  return fd;
}

/// Reads the rest of an open file into `texto` and closes it.
bool lerata(int fd, size_t tamano, const std::string &ruta, std::string &texto, std::string &erro) {
  // Straight into the text, in one read when the file keeps the size it had (one more byte
  // asked for shows whether it grew).
  size_t lidos = 0;
  texto.resize(tamano + 1);
  for (;;) {
    if (lidos == texto.size()) texto.resize(texto.size() * 2);
    const ssize_t n = ::read(fd, texto.data() + lidos, texto.size() - lidos);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      anotarfallo(e, ruta);
      erro = "Cannot read file \"" + ruta + "\". " + std::strerror(e);
      ::close(fd);
      texto.clear();
      return false;
    }
    if (n == 0) break;
    lidos += static_cast<size_t>(n);
  }
  texto.resize(lidos);
  ::close(fd);
  return true;
}

}  // namespace

bool lerarquivo(const std::string &ruta, std::string &texto, std::string &erro) {
  texto.clear();
  struct stat st {};
  const int fd = abrirregular(ruta, st, erro);
  return fd >= 0 && lerata(fd, static_cast<size_t>(st.st_size), ruta, texto, erro);
}

ContidoArquivo::~ContidoArquivo() {
  if (mapa_) ::munmap(mapa_, reservado_);
}

bool ContidoArquivo::ler(const std::string &ruta, std::string &erro) {
  struct stat st {};
  const int fd = abrirregular(ruta, st, erro);
  if (fd < 0) return false;
  const auto tamano = static_cast<size_t>(st.st_size);
  // Read into fresh memory whose pages are all at hand at once: a copy into an ordinary buffer
  // costs a page fault per page written, more than the parse itself. The memory starts zeroed,
  // so a NUL follows the text as it follows a string's. The file is read, not mapped: a file
  // that another program shortens meanwhile is then only a shorter text, never a crash.
  if (tamano > 0) {
    const size_t reserva = tamano + 1;
    void *m =
        ::mmap(nullptr, reserva, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (m != MAP_FAILED) {
      char *datos = static_cast<char *>(m);
      size_t lidos = 0;
      bool ok = true;
      while (lidos < tamano) {
        const ssize_t n = ::read(fd, datos + lidos, tamano - lidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        lidos += static_cast<size_t>(n);
      }
      char mais = 0;
      // A file that grew since its size was taken, or a failed read: read it again the plain way.
      if (ok && (lidos < tamano || ::read(fd, &mais, 1) == 0)) {
        ::close(fd);
        mapa_ = m;
        reservado_ = reserva;
        tamano_ = lidos;
        return true;
      }
      ::munmap(m, reserva);
      if (::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return lerarquivo(ruta, lido_, erro);
      }
    }
  }
  return lerata(fd, tamano, ruta, lido_, erro);
}

std::string_view ContidoArquivo::texto() const {
  return mapa_ ? std::string_view(static_cast<const char *>(mapa_), tamano_) : std::string_view(lido_);
}

std::string latin1autf8(std::string_view texto) {
  std::string out;
  out.reserve(texto.size() + texto.size() / 8);
  for (char ch : texto) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

void analizarlibro(TXMLDoc &doc, std::string_view texto) {
  doc.Analizar(texto);
  std::string enc = doc.Declaration().Encoding();
  for (auto &c : enc) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (enc != "utf-8")
    doc.Analizar(latin1autf8(texto));
  else if (!utf8valido(texto))
    doc.Analizar(repararutf8(texto));  // bytes that are not UTF-8 become U+FFFD: a saved book is valid
}

const std::string &textoelemento(const TXMLNode &n) {
  static const std::string baleiro;
  const TXMLNode *f = n.Child(0);
  return f && f->TagType() == ttText ? f->Value() : baleiro;
}

std::string contidoelemento(const TXMLNode &n) {
  const TXMLNode *f = n.Child(0);
  if (!f) return {};
  if (f->TagType() != ttCDATA) return textoelemento(n);
  // The writer splits a "]]>" of the text over two sections: join them back.
  std::string s;
  for (int i = 0; i < n.ChildCount() && n.Child(i)->TagType() == ttCDATA; ++i) s += n.Child(i)->Name();
  return s;
}

int enteirode(std::string_view texto, int porfalta) {
  if (!texto.empty() && texto[0] == '+') texto.remove_prefix(1);
  if (texto.empty()) return porfalta;
  int v = 0;
  const char *b = texto.data(), *f = b + texto.size();
  auto [ptr, ec] = std::from_chars(b, f, v);
  if (ec != std::errc() || ptr != f) return porfalta;
  return v;
}

void LoadItem(Libro &libro, const TXMLNode &raiz, EstadoLectura &e) {
  const int desde = e.posicion;
  for (int i = 0; i < raiz.ChildCount(); ++i) {
    const TXMLNode &n = *raiz.Child(i);
    if (n.TagType() != ttElement) continue;
    if (n.Name() == "config") {
      if (e.modo == ModoLectura::Abrir)
        propiedades(libro, n, e);
      else
        prefixoengadir(n, e);
    } else if (n.Name() == "libro") {
      paxinas(libro, n, e);
    }
  }
  // Final pass: the pages filled by this read are decoded once.
  for (int k = desde + 1; k <= e.posicion && k <= kPosicions; ++k)
    for (auto &c : libro.paxina(k).campos) desescaparen(c);
  if (libro.numpaxinas > kMaxPaxinas) libro.numpaxinas = kMaxPaxinas;
  if (libro.numpaxinas > 0) libro.paxinaactual = 1;
  if (e.modo == ModoLectura::Abrir) libro.dirrecursos = e.prefixo;
}

namespace {

ResultadoLectura abrirlibro(Libro &libro, const std::string &ruta, const std::string *texto) {
  ResultadoLectura res;
  EstadoLectura e;
  e.cartafollibro = cartafolabsoluto(ruta);
  res.dirlibro = e.cartafollibro;
  libro.dirrecursos = e.cartafollibro;
  libro.inicializar();
  libro.prop.txtlibro = nomesenextension(ruta);
  esquecerfallo();
  try {
    ContidoArquivo lido;
    if (!texto) {
      std::string erro;
      if (!lido.ler(ruta, erro)) throw EXMLException(erro);
    }
    TXMLDoc doc;
    analizarlibro(doc, texto ? std::string_view(*texto) : lido.texto());
    res.ok = true;
    const TXMLNode *primeiro = doc.Nodes().Item(0);
    if (!primeiro || primeiro->Name() != "zuk") {
      res.mensaxe = ruta + ": not a book";
      return res;
    }
    res.libro = true;
    libro.numpaxinas = 0;
    libro.paxinaactual = 0;
    e.prefixo = e.cartafollibro;
    LoadItem(libro, *primeiro, e);
    // The book's colours are shown as colours (properties, page lines): each must be one.
    const Propiedades &pr = libro.prop;
    for (const std::string *cor :
         {&pr.corfondo, &pr.corbanda, &pr.cornavega, &pr.cortexto, &pr.cormensaxes}) {
      try {
        (void)hexacor(*cor);
      } catch (const EConversion &) {
        throw EXMLException("the colour \"" + *cor + "\" is not a colour");
      }
    }
    // `ponrecursos`: the folder typed in the properties becomes the resource folder.
    if (!libro.prop.txtdirrec.empty()) {
      libro.dirrecursos = rutarecursos(libro.prop.txtdirrec, e.cartafollibro);
      libro.prop.txtdirrec = libro.dirrecursos;
    }
  } catch (const std::exception &ex) {
    libro.inicializar();
    res = ResultadoLectura{};
    res.dirlibro = e.cartafollibro;
    res.mensaxe = ex.what();
    // Every message names the file it is about.
    if (res.mensaxe.find(ruta) == std::string::npos) res.mensaxe = ruta + ": " + res.mensaxe;
    res.fallo = falloda(ruta, ex.what());
  }
  return res;
}

}  // namespace

ResultadoLectura cargar(Libro &libro, const std::string &ruta) { return abrirlibro(libro, ruta, nullptr); }

ResultadoLectura cargartexto(Libro &libro, const std::string &texto, const std::string &ruta) {
  return abrirlibro(libro, ruta, &texto);
}

}  // namespace tormid
