// Random books written in the local form, read back and written again must give the same text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "core/catalogo.h"
#include "core/escritor.h"
#include "core/lector.h"

using namespace tormid;

namespace {

class Xerador {
 public:
  explicit Xerador(unsigned semente) : r_(semente) {}

  int n(int a, int b) { return std::uniform_int_distribution<int>(a, b)(r_); }
  bool si() { return n(0, 1) == 1; }

  /// A text that survives the reader's trimming: no blank at either end, never empty.
  std::string texto(std::string_view alfabeto, int max = 12) {
    std::string s;
    const int k = n(1, max);
    for (int i = 0; i < k; ++i) s += letra(alfabeto);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.pop_back();
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.erase(0, 1);
    return s.empty() ? std::string("x") : s;
  }
  std::string talvez(std::string_view alfabeto) { return si() ? texto(alfabeto) : std::string(); }
  std::string ruta(const char *ext) { return "/home/autor/" + texto(kNome, 8) + ext; }

  // Property and page field texts: every character the writer escapes, accents, separators.
  static constexpr std::string_view kLibre = "abcXYZ019 &'\"<>;#:/.,-_\xC3\xA1\xC3\xB1";
  // Names of files: no blank, no comma, no "http".
  static constexpr std::string_view kNome = "abcdefxyz019-_";
  // Colours: the book refuses a colour that is not hexadecimal digits.
  static constexpr std::string_view kCor = "0123456789abcdefABCDEF";
  // Wide texts: some types write them verbatim, so no markup characters there.
  static constexpr std::string_view kAncho = "abcXYZ019 .,:;-\xC3\xA9|[o]";

 private:
  std::string letra(std::string_view alfabeto) {
    size_t i = static_cast<size_t>(n(0, static_cast<int>(alfabeto.size()) - 1));
    // Keep two-byte UTF-8 letters whole.
    const auto c = static_cast<unsigned char>(alfabeto[i]);
    if (c >= 0x80 && c < 0xC0 && i > 0) --i;
    if (static_cast<unsigned char>(alfabeto[i]) >= 0xC0) return std::string(alfabeto.substr(i, 2));
    return std::string(1, alfabeto[i]);
  }
  std::mt19937 r_;
};

/// Book properties that the local form carries (those it cannot carry stay at their defaults).
void propiedades(Xerador &g, Propiedades &p, const std::string &cartafol) {
  const auto L = Xerador::kLibre;
  p.txttitulo = g.talvez(L);
  p.txtsub = g.talvez(L);
  p.txtautor = g.talvez(L);
  p.txtiden = g.talvez(L);
  p.txcaracter = g.talvez(L);
  p.txtag = g.talvez(L);
  p.tipolibro = g.talvez(L);
  p.txtenlacefinal = g.talvez(L);
  p.txtlicencia = g.talvez(L);
  p.desordenpax = g.si();
  p.binfor = g.si();
  p.bson = g.si();
  p.bmaxi = g.si();
  p.pel = g.si();
  p.corfondo = g.texto(Xerador::kCor, 6);
  p.cortexto = g.texto(Xerador::kCor, 6);
  p.cormensaxes = g.texto(Xerador::kCor, 6);
  p.corbanda = g.texto(Xerador::kCor, 6);
  p.cornavega = g.texto(Xerador::kCor, 6);
  p.chbanda = g.si();
  p.chbarra = g.si();
  if (g.si()) {
    p.logo = g.ruta(".png");
    p.saltologo = g.talvez(L);
  }
  if (g.si()) {
    p.imaxefondo = g.ruta(".jpg");
    p.trpf = g.texto(L, 3);
    p.fondox = std::to_string(g.n(-50, 500));
    p.fondoy = std::to_string(g.n(-50, 500));
  }
  if (g.si()) p.imbarra = g.ruta(".gif");
  if (g.si()) {
    p.skin1 = g.ruta(".swf");
    if (g.si()) p.skin2 = g.ruta(".png");
  }
  p.chskin2 = g.si();
  switch (g.n(0, 2)) {
    case 0:
      break;
    case 1:
      p.axudaruta = g.ruta(".pdf");
      p.axuda = nomearquivo(p.axudaruta);
      break;
    default:
      p.axuda = p.axudaruta =
          "http" + std::string(g.si() ? "s" : "") + "://axuda.org/" + g.texto(Xerador::kNome);
  }
  if (g.si()) {
    p.soncontinuo = g.ruta(".mp3");
    p.sonvol = g.texto(Xerador::kNome, 3);
    p.chkrepiteson = g.si();
  }
  p.chkben = g.si();
  p.chkmal = g.si();
  p.txtben = p.chkben ? g.talvez(L) : g.texto(L);
  p.txtmal = p.chkmal ? g.talvez(L) : g.texto(L);
  if (g.si()) p.benson = g.ruta(".mp3");
  if (g.si()) p.malson = g.ruta(".ogg");
  p.chhorizontal = g.si();
  p.chdereita = g.si();
  for (int i = 0; i < kFilasMenu; ++i) {
    if (g.n(0, 2) == 0) continue;
    p.txmenu[static_cast<size_t>(i)] = g.texto(L);
    p.txliga[static_cast<size_t>(i)] = g.talvez(L);
  }
  for (int i = g.n(0, 3); i > 0; --i) p.adxuntos.push_back(g.ruta(".pdf"));
  p.txtdirrec = cartafol;
}

/// A page: the envelope fields; with `propios`, every other field and wide text at random for
/// the types whose writers are registered, so that their lines take part too.
void paxina(Xerador &g, Paxina &p, bool propios) {
  const int tipo = g.n(1, kNumTipos);
  p.campos[0] = std::to_string(tipo);
  for (int k : {31, 32, 37, 15}) p.campos[static_cast<size_t>(k)] = g.si() ? "1" : "";
  for (int k : {34, 35, 38, 39, 40, 41, 33}) p.campos[static_cast<size_t>(k)] = g.talvez(Xerador::kLibre);
  if (g.si()) p.campos[14] = g.ruta(".jpg");
  if (g.si()) p.campos[36] = g.si() ? g.ruta(".mp3") : "http://son.org/" + g.texto(Xerador::kNome);
  if (tipo == 2 || tipo == 30) {
    // Reading an image fills in position 0 where none was written, as the editor always has.
    p.campos[28] = g.texto("0123456789", 3);
    p.campos[29] = g.texto("0123456789", 3);
  }
  if (!p.campos[14].empty()) {
    // Reading an image line fills fields 27 to 29 in when they are missing ("100", "0", "0"),
    // and some types write those fields as their own elements: give them values, as any
    // book that was opened once has.
    p.campos[27] = g.texto("0123456789", 3);
    p.campos[28] = g.texto("0123456789", 3);
    p.campos[29] = g.texto("0123456789", 3);
  }
  if (!propios || !rexistrotipo(tipo)) return;
  for (int k = 1; k <= 30; ++k) {
    if (k == 14 || k == 15 || k == 27 || k == 28 || k == 29 || !g.si()) continue;
    p.campos[static_cast<size_t>(k)] = g.si() ? g.texto(Xerador::kLibre) : g.ruta(".png");
  }
  for (int k = 1; k <= kCamposW; ++k)
    if (g.si()) p.camposw[static_cast<size_t>(k)] = g.texto(Xerador::kAncho, 30);
}

struct Temporal {
  std::string ruta;
  Temporal() {
    char modelo[] = "/tmp/tormid-roundtrip-XXXXXX";
    ruta = std::string(mkdtemp(modelo)) + "/";
  }
  ~Temporal() {
    std::error_code ec;
    std::filesystem::remove_all(ruta, ec);
  }
};

/// Reads `texto` as a book file at `ruta` and writes it again in the local form.
std::string lereescribir(const std::string &texto, const std::string &ruta, Libro &b, unsigned semente) {
  const ResultadoLectura r = cargartexto(b, texto, ruta);
  EXPECT_TRUE(r.ok && r.libro) << "seed " << semente << ": " << r.motivo() << "\n" << texto;
  prepararescritura(b, Forma::Local);
  return xerarlibro(b, Forma::Local);
}

Libro librorandom(Xerador &g, const std::string &cartafol, bool propios, int &tipos) {
  Libro a;
  propiedades(g, a.prop, cartafol);
  for (int i = g.n(0, 8); i > 0; --i) {
    a.paxinanova();
    paxina(g, a.actual(), propios);
    if (rexistrotipo(tipodecampo(a.actual().campos[0]))) ++tipos;
  }
  prepararescritura(a, Forma::Local);
  return a;
}

}  // namespace

// The book properties and the page envelope of every type: exactly the same text.
TEST(RoundTrip, RandomBooksReadBackToTheSameText) {
  Temporal t;
  const std::string ruta = t.ruta + "libro.zuke";
  int tipos = 0;
  for (unsigned semente = 1; semente <= 250; ++semente) {
    Xerador g(semente);
    const Libro a = librorandom(g, t.ruta, false, tipos);
    const std::string primeiro = xerarlibro(a, Forma::Local);
    Libro b;
    const std::string segundo = lereescribir(primeiro, ruta, b, semente);
    ASSERT_EQ(segundo, primeiro) << "seed " << semente;
    EXPECT_EQ(b.numpaxinas, a.numpaxinas) << "seed " << semente;
    // The properties themselves came back, not only their text.
    EXPECT_EQ(b.prop.txttitulo, a.prop.txttitulo) << "seed " << semente;
    EXPECT_EQ(b.prop.txtben, a.prop.txtben) << "seed " << semente;
    EXPECT_EQ(b.prop.adxuntos, a.prop.adxuntos) << "seed " << semente;
    for (int i = 1; i <= a.numpaxinas; ++i)
      for (int k : {0, 34, 35, 38, 40, 41})
        EXPECT_EQ(b.paxina(i).campos[static_cast<size_t>(k)], a.paxina(i).campos[static_cast<size_t>(k)])
            << "seed " << semente << " page " << i << " field " << k;
  }
}

// Every field of the types whose writers are registered: some fields travel only together
// (a size written under the guard of its partner, an image that fills positions in), so one
// reading may settle a random page; after that, reading and writing again changes nothing.
TEST(RoundTrip, RegisteredTypesSettleAfterOneReading) {
  Temporal t;
  const std::string ruta = t.ruta + "libro.zuke";
  int tipos = 0;
  for (unsigned semente = 1; semente <= 250; ++semente) {
    Xerador g(semente * 7919u);
    const Libro a = librorandom(g, t.ruta, true, tipos);
    Libro b, c;
    const std::string segundo = lereescribir(xerarlibro(a, Forma::Local), ruta, b, semente);
    const std::string terceiro = lereescribir(segundo, ruta, c, semente);
    ASSERT_EQ(terceiro, segundo) << "seed " << semente;
  }
  RecordProperty("registered_type_pages", tipos);
}
