/*
 * Holds the twelve interface languages and their built-in texts, and chooses, loads and saves the
 * interface language. leridiomaen reads the settings file and the language file through
 * lerficheiro, and leridioma picks one of them. aplicaidioma then loads table n through
 * textosidioma and passes every text through autf8. gardaidioma writes the settings file and
 * applies the language the same way, so the texts that each of these paths leaves are UTF-8.
 */
#include "core/textosui.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/textosui_datos.h"

namespace tormid {
namespace {

// Rows follow index order, but numxogador reorders the last six so that each language points at
// its code in kCodigosLingua. For example, French has index 6 and player number 8, whose code is
// "fr". The numbers 0 to 11 each appear once, so idiomadexogador finds every valid player
// language.
constexpr std::array<Idioma, kNumIdiomas> kIdiomas = {{
    {0, "ESP", "Español", "Espaol1", "Español", 0, "tormid_es"},
    {1, "GAL", "Galego", "Galego1", "Galego", 1, "tormid_gz"},
    {2, "CAT", "Català", "Catal1", "Català", 2, "tormid_cat"},
    {3, "EUS", "Euskara", "Euskara1", "Euskara", 3, "tormid_ek"},
    {4, "POR", "Português", "Portugus1", "Português", 4, "tormid_pt"},
    {5, "ENG", "English", "English1", "English", 5, "tormid_en"},
    {6, "FRA", "Français", "Franais1", "Français", 8, "tormid_fr"},
    {7, "ITA", "Italiano", "Italiano1", "Italiano", 9, "tormid_it"},
    {8, "AST", "Asturianu", "Asturianu1", "Asturianu", 6, "tormid_as"},
    {9, "DEU", "Deutsch", "Deusche1", "Deutsch", 10, "tormid_de"},
    {10, "BRA", "Português (Brasil)", "Po1", "Português (Brasil)", 11, "tormid_pt"},
    {11, "VAL", "Valencià", "Valenci1", "Valencià", 7, "tormid_va"},
}};

// The lang code of each player language, in the order of its number.
constexpr std::array<const char *, kNumLinguasXogador> kCodigosLingua = {
    "es", "gl", "ca", "eu", "pt", "en", "ast", "ca-valencia", "fr", "it", "de", "pt-BR"};

// Ties the window's text count to the row count of the embedded tables, so a mismatch stops the
// build.
static_assert(kNumTextosui == textosui::kFilasTaboa);

bool valido(int n) { return n >= 0 && n < kNumIdiomas; }

size_t ix(int i) { return static_cast<size_t>(i); }

}  // namespace

const std::array<Idioma, kNumIdiomas> &idiomas() { return kIdiomas; }

const Idioma *idioma(int n) { return valido(n) ? &kIdiomas[ix(n)] : nullptr; }

int idiomadecodigo(std::string_view codigo) {
  for (const Idioma &i : kIdiomas)
    if (codigo == i.codigo) return i.indice;
  return -1;
}

const char *codigolingua(int xogador) {
  // An out-of-range number falls back to entry 0, "es".
  return kCodigosLingua[xogador >= 0 && xogador < kNumLinguasXogador ? ix(xogador) : 0];
}

int xogadordeidioma(int n) { return valido(n) ? kIdiomas[ix(n)].numxogador : 0; }

int idiomadexogador(int xogador) {
  for (const Idioma &i : kIdiomas)
    if (i.numxogador == xogador) return i.indice;
  return -1;
}

Textosui textosidioma(int n) {
  // bruto keeps the raw rows. A row with no table text stays empty, and an invalid n returns every
  // text empty.
  Textosui bruto, t;
  if (!valido(n)) return t;
  for (int i = 0; i < kNumTextosui; ++i)
    if (const char *f = textosui::textotaboa(n, i)) bruto[ix(i)] = f;
  // Composed rows name only rows that are not composed, so they are built from the rows as given.
  for (size_t i = 0; i < t.size(); ++i) t[i] = textosui::compon(bruto[i], bruto);
  return t;
}

std::string autf8(std::string_view texto) {
  // Check for well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
  auto byte = [&](size_t i) { return static_cast<unsigned char>(texto[i]); };
  bool bo = true;
  for (size_t i = 0; i < texto.size() && bo;) {
    unsigned char c = byte(i);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t n = 0;
    // min and max bound only the first continuation byte. After 0xE0 it must be at least 0xA0,
    // which rules out overlong forms; after 0xED at most 0x9F, which rules out surrogates; after
    // 0xF4 at most 0x8F, which stays within U+10FFFF.
    unsigned char min = 0x80, max = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      if (c == 0xE0) min = 0xA0;
      if (c == 0xED) max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      if (c == 0xF0) min = 0x90;
      if (c == 0xF4) max = 0x8F;
    } else {
      // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF start no valid sequence.
      bo = false;
      break;
    }
    // All n continuation bytes must lie inside the text, so a lone lead byte at the end fails
    // here.
    if (i + n >= texto.size()) {
      bo = false;
      break;
    }
    for (size_t k = 1; k <= n; ++k) {
      unsigned char d = byte(i + k);
      unsigned char lo = (k == 1) ? min : 0x80, hi = (k == 1) ? max : 0xBF;
      if (d < lo || d > hi) {
        bo = false;
        break;
      }
    }
    i += n + 1;
  }
  // Valid input comes back unchanged, so repeated aplicaidioma calls never encode a text twice.
  if (bo) return std::string(texto);

  std::string s;
  s.reserve(texto.size() * 2);
  for (char ch : texto) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      s += ch;
    } else {
      // Each byte from 0x80 to 0xFF becomes two bytes; for example, 0xE9 becomes 0xC3 0xA9.
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return s;
}

bool aplicaidioma(int n, Textosui &textos, int &idiomaxogador) {
  bool taboa = valido(n);
  if (taboa) {
    textos = textosidioma(n);
    idiomaxogador = kIdiomas[ix(n)].numxogador;
  }
  // This runs even when n is not a table, so Latin-1 texts read from a language file are converted
  // too.
  for (std::string &t : textos) t = autf8(t);
  return taboa;
}

std::vector<std::string> linhas(std::string_view contido) {
  std::vector<std::string> ls;
  size_t i = 0;
  while (i < contido.size()) {
    size_t fin = contido.find_first_of("\r\n", i);
    if (fin == std::string_view::npos) {
      ls.emplace_back(contido.substr(i));
      break;
    }
    ls.emplace_back(contido.substr(i, fin - i));
    i = fin + 1;
    // "\r\n" ends a single line. So "A\r\nB" gives A and B, while "A\n\nB" gives A, an empty line
    // and B.
    if (contido[fin] == '\r' && i < contido.size() && contido[i] == '\n') ++i;
  }
  return ls;
}

int idiomadeconfig(std::string_view contido) {
  std::vector<std::string> ls = linhas(contido);
  if (ls.size() != 1) return 0;
  int n = idiomadecodigo(ls[0]);
  return n < 0 ? 0 : n;
}

std::string contidoconfig(int n) {
  if (!valido(n)) return {};
  return std::string(kIdiomas[ix(n)].codigo) + "\n";
}

void lerlingua(std::string_view contido, Textosui &textos) {
  std::vector<std::string> ls = linhas(contido);
  for (size_t k = 0; k + 2 <= ls.size() && k <= ix(kUltimoTextoLingua); ++k) textos[k] = ls[k + 1];
}

int leridioma(const std::optional<std::string> &config, const std::optional<std::string> &lingua,
              Textosui &textos, int &idiomaxogador) {
  int n = 0;
  if (config) {
    n = idiomadeconfig(*config);
  } else if (lingua) {
    // The player language must be set here, because aplicaidioma leaves it alone for
    // kIdiomaFicheiro.
    idiomaxogador = 0;
    lerlingua(*lingua, textos);
    n = kIdiomaFicheiro;
  }
  aplicaidioma(n, textos, idiomaxogador);
  return n;
}

std::optional<std::string> lerficheiro(const std::string &ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream s;
  s << f.rdbuf();
  if (f.bad()) return std::nullopt;
  return s.str();
}

std::string cartafolconfig() {
  auto absoluta = [](const char *v) -> std::string {
    // Only absolute paths count. Trailing slashes are dropped, so "/home/u/.cfg//" gives
    // "/home/u/.cfg/tormid/", and the root alone gives empty.
    if (!v || v[0] != '/') return {};
    std::string s = v;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s == "/" ? "" : s;
  };
  std::string base = absoluta(std::getenv("XDG_CONFIG_HOME"));
  if (base.empty()) {
    const char *casa = std::getenv("HOME");
    // A HOME of "/" gives "/.config".
    if (!casa || casa[0] != '/') return {};
    base = absoluta(casa) + "/.config";
  }
  return base + "/tormid/";
}

int leridiomaen(const std::string &dirdatos, Textosui &textos, int &idiomaxogador,
                const std::string &dirvello) {
  auto ler = [&](const char *nome) {
    std::optional<std::string> f = lerficheiro(dirdatos + nome);
    // The old folder is tried only when it is set and differs, so no folder is read twice.
    if (!f && !dirvello.empty() && dirvello != dirdatos) f = lerficheiro(dirvello + nome);
    return f;
  };
  std::optional<std::string> config = ler(kficheiroconfig);
  std::optional<std::string> lingua;
  // The language file is read only when neither folder has a settings file.
  if (!config) lingua = ler(kficheirolingua);
  return leridioma(config, lingua, textos, idiomaxogador);
}

bool gardaidioma(const std::string &dirdatos, int n, Textosui &textos, int &idiomaxogador) {
  bool gardado = false;
  std::string contido = contidoconfig(n);
  if (!contido.empty()) {
    std::error_code ec;
    // The error_code keeps a failed folder creation from throwing; the open below then fails and
    // gardado stays false.
    if (!dirdatos.empty()) std::filesystem::create_directories(dirdatos, ec);
    std::ofstream f(dirdatos + kficheiroconfig, std::ios::binary | std::ios::trunc);
    if (f) {
      f << contido;
      // Closing before the fail() check also catches errors raised when the buffer is flushed.
      f.close();
      gardado = !f.fail();
    }
  }
  // The language is applied whether or not the write succeeded. An unknown n writes nothing and
  // keeps the texts, only converting them.
  aplicaidioma(n, textos, idiomaxogador);
  return gardado;
}

}  // namespace tormid
