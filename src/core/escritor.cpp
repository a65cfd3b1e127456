/*
 * Turns a book into the text of its XML file and writes it, either in a local form kept for
 * editing or in a published form whose resource names are cleaned. `gardalocal` and `gardaxml`
 * first adjust the properties with `prepararescritura`, then `xerarlibro` collects indented lines
 * through an `Escritura`, which also maps resource names, and each page's type-specific writer
 * adds its own elements to that same list. The joined text is then written through
 * `escribirseguro`. The escaping and name-cleaning helpers serve both forms.
 */
#include "core/escritor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "core/arquivo.h"
#include "core/catalogo.h"
#include "core/substituir.h"
#include "core/utf8.h"

namespace tormid {
namespace {

struct Patron {
  std::string_view de, a;
};

// Tried in this order at each position; the first that matches wins.
constexpr std::array<Patron, 51> kPatrons = {{
    {" ", "_"},  {"à", "_a"}, {"á", "_a"}, {"â", "_a"}, {"ã", "_a"}, {"ä", "_a"}, {"è", "_e"}, {"é", "_e"},
    {"ê", "_e"}, {"ë", "_e"}, {"ì", "_i"}, {"í", "_i"}, {"î", "_i"}, {"ï", "_i"}, {"ò", "_o"}, {"ó", "_o"},
    {"ô", "_o"}, {"õ", "_o"}, {"ö", "_o"}, {"ù", "_u"}, {"ú", "_u"}, {"û", "_u"}, {"ü", "uu"}, {"À", "A"},
    {"Á", "A"},  {"Â", "A"},  {"Ã", "A"},  {"Ä", "A"},  {"È", "E"},  {"É", "E"},  {"Ê", "E"},  {"Ë", "E"},
    {"Ì", "I"},  {"Í", "I"},  {"Î", "I"},  {"Ò", "O"},  {"Ó", "O"},  {"Ô", "O"},  {"Õ", "_O"}, {"Ö", "_O"},
    {"Ù", "_U"}, {"Ú", "_U"}, {"Û", "_U"}, {"Ü", "UU"}, {"ç", "cc"}, {"Ç", "CC"}, {"ñ", "nn"}, {"Ñ", "NN"},
    {"º", "_o"}, {"ª", "_a"}, {"_", "_"},
}};

// The whole text as a decimal int, else 0; unlike `tipodecampo`, a leading '+' is not accepted, so
// "+5", "5px" and "" all give 0.
int enteiro(const std::string &texto) {
  int v = 0;
  const char *b = texto.data(), *e = b + texto.size();
  auto [ptr, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || ptr != e || b == e) return 0;
  return v;
}

// Only regular files count; the error_code keeps a missing or unreadable path from throwing and
// makes it count as absent.
bool existe(const std::string &ruta) {
  std::error_code ec;
  return !ruta.empty() && std::filesystem::is_regular_file(ruta, ec);
}

std::string ind(int n, std::string_view s) {
  std::string l(static_cast<size_t>(n), ' ');
  l.append(s);
  return l;
}

}  // namespace

// Maps each accented letter, the space and a few signs to plain ASCII from `kPatrons`, passing
// every other byte through: "Ñandú Á" becomes "NNand_u_A".
std::string depuranome(std::string_view nome) {
  std::string out;
  out.reserve(nome.size() + 8);
  size_t i = 0;
  while (i < nome.size()) {
    const auto b = static_cast<unsigned char>(nome[i]);
    if (b != ' ' && b != 0xC2 && b != 0xC3) {  // no pattern starts with any other byte
      out.push_back(nome[i++]);
      continue;
    }
    bool feito = false;
    for (const auto &p : kPatrons) {
      if (nome.substr(i, p.de.size()) == p.de) {
        out.append(p.a);
        i += p.de.size();
        feito = true;
        break;
      }
    }
    // A lead byte that starts no pattern, such as that of an accented letter missing from the
    // table, is copied as is, and its second byte follows through the plain path.
    if (!feito) out.push_back(nome[i++]);
  }
  return out;
}

// '&' must be replaced first: done later, it would turn the "&lt;" just produced from '<' into
// "&amp;lt;". Text with none of the five characters skips the five passes.
std::string escapar(std::string_view texto) {
  std::string s(texto);
  if (s.find_first_of("&'\"<>") == std::string::npos) return s;
  substituirtodo(s, "&", "&amp;");
  substituirtodo(s, "'", "&apos;");
  substituirtodo(s, "\"", "&quot;");
  substituirtodo(s, "<", "&lt;");
  substituirtodo(s, ">", "&gt;");
  return s;
}

void desescaparen(std::string &s) {
  size_t r = s.find('&');
  if (r == std::string::npos) return;
  // One pass, writing behind the reading: the five names never overlap (each starts with "&"
  // and holds no other), and what one gives back is never read again, so "&amp;lt;" stays "&lt;".
  static constexpr std::pair<std::string_view, char> kNomes[] = {
      {"&apos;", '\''}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
  // Nothing before the first '&' moves, so writing starts there; w never passes r, since each name
  // is at least as long as the one character it gives back.
  size_t w = r;
  while (r < s.size()) {
    size_t a = s.find('&', r);
    if (a == std::string::npos) a = s.size();
    // The source and destination ranges can overlap, hence memmove.
    if (w != r) std::memmove(s.data() + w, s.data() + r, a - r);
    w += a - r;
    r = a;
    if (r == s.size()) break;
    const std::string_view resto(s.data() + r, s.size() - r);
    // An '&' that starts none of the names is kept as a single character, so "&x;" passes through
    // unchanged.
    char c = '&';
    size_t n = 1;
    for (const auto &[nome, ch] : kNomes) {
      if (resto.substr(0, nome.size()) == nome) {
        c = ch;
        n = nome.size();
        break;
      }
    }
    s[w++] = c;
    r += n;
  }
  s.resize(w);
}

std::string desescapar(std::string_view texto) {
  std::string s(texto);
  desescaparen(s);
  return s;
}

// A "]]>" inside would end the section early, so it is split across two sections: "a]]>b" gives
// <![CDATA[a]]]]><![CDATA[>b]]>.
std::string cdata(std::string_view texto) {
  std::string s(texto);
  substituirtodo(s, "]]>", "]]]]><![CDATA[>");
  return "<![CDATA[" + s + "]]>";
}

// The local form keeps paths as the author gave them; the published form uses the caller's map
// when it names the value, otherwise `depuranome` of `nomearquivo` of it.
std::string Escritura::ref(const std::string &valor) const {
  if (forma_ == Forma::Local || valor.empty()) return valor;
  if (nomes_)
    if (auto i = nomes_->find(valor); i != nomes_->end()) return i->second;
  return depuranome(nomearquivo(valor));
}

void Escritura::linha(int sangria, std::string_view texto) { linhas_.push_back(ind(sangria, texto)); }

// Only the published form changes anything: an empty help path falls back to the help text, which
// the help element then reads.
void prepararescritura(Libro &libro, Forma forma) {
  Propiedades &p = libro.prop;
  if (forma == Forma::Publicada && p.axudaruta.empty()) p.axudaruta = p.axuda;
}

std::string xerarlibro(const Libro &libro, Forma forma, const NomesPublicados *nomes) {
  const bool P = forma == Forma::Publicada;
  const Propiedades &pr = libro.prop;
  std::vector<std::string> linhas;
  linhas.reserve(64 + static_cast<size_t>(libro.numpaxinas) * 24);
  Escritura out(forma, linhas, nomes);
  // Property values are escaped like page fields, so that no text can break the file.
  auto x = [](const std::string &v) { return escapar(v); };
  auto rf = [&](const std::string &v) { return escapar(out.ref(v)); };
  const int sl = P ? 8 : 10;  // indent of the rows that the local form moves right

  // Attachment list.
  std::string adx;
  bool primeiro = true;
  for (const auto &item : pr.adxuntos) {
    // Published books leave out attachments that are not regular files, and the list joins the
    // rest with commas, with none before the first.
    if (P && !existe(item)) continue;
    if (!primeiro) adx += ",";
    // Published attachments are copied under cleaned names, so the list names them that way.
    adx += out.ref(item);
    primeiro = false;
  }

  out.linha(0, R"(<?xml version="1.0" encoding="utf-8"?>)");
  out.linha(0, R"(<zuk version="4.1">)");
  out.linha(4, "<config>");
  if (!pr.txtag.empty()) out.linha(8, "<tag>" + x(pr.txtag) + "</tag>");
  if (P) {
    if (!libro.nalmacen.empty()) out.linha(8, "<recursos>" + x(libro.nalmacen) + "</recursos>");
  } else {
    out.linha(10, "<recursos>$" + x(pr.txtdirrec) + "</recursos>");
  }
  out.linha(8, "<idioma>" + std::to_string(pr.idiomaxogador) + "</idioma>");
  out.linha(8, "<licencia>" + x(pr.txtlicencia) + "</licencia>");
  if (!adx.empty()) out.linha(8, "<adxuntos>" + x(adx) + "</adxuntos>");
  if (!pr.tipolibro.empty()) out.linha(8, "<modo>" + x(pr.tipolibro) + "</modo>");
  if (!pr.corfondo.empty()) out.linha(sl, "<corfondo>" + x(pr.corfondo) + "</corfondo>");
  if (pr.chbanda && !pr.corbanda.empty()) out.linha(8, "<corbanda>" + x(pr.corbanda) + "</corbanda>");
  if (pr.chbarra && !pr.cornavega.empty()) out.linha(8, "<cornavega>" + x(pr.cornavega) + "</cornavega>");
  if (!pr.cormensaxes.empty()) out.linha(8, "<cormensaxes>" + x(pr.cormensaxes) + "</cormensaxes>");
  if (!pr.cortexto.empty()) out.linha(sl, "<cortexto>" + x(pr.cortexto) + "</cortexto>");
  if (!pr.txttitulo.empty()) out.linha(sl, "<titulo>" + x(pr.txttitulo) + "</titulo>");
  if (!pr.txtsub.empty()) out.linha(sl, "<subtitulo>" + x(pr.txtsub) + "</subtitulo>");
  if (!pr.txtautor.empty()) out.linha(sl, "<autor>" + x(pr.txtautor) + "</autor>");
  if (!pr.txtiden.empty()) out.linha(sl, "<iden>" + x(pr.txtiden) + "</iden>");
  if (!pr.logo.empty()) {
    if (!pr.saltologo.empty())
      out.linha(8, "<logo ir=\"" + x(pr.saltologo) + "\" >" + rf(pr.logo) + "</logo>");
    else
      out.linha(8, "<logo>" + rf(pr.logo) + "</logo>");
  }
  // Offsets that are not plain integers are written as 0.
  if (!pr.imaxefondo.empty())
    out.linha(sl, "<imaxefondo posx=\"" + std::to_string(enteiro(pr.fondox)) + "\" posy=\"" +
                      std::to_string(enteiro(pr.fondoy)) + "\" trans=\"" + x(pr.trpf) + "\">" +
                      rf(pr.imaxefondo) + "</imaxefondo>");
  if (!pr.imbarra.empty()) out.linha(sl, "<imbarra >" + rf(pr.imbarra) + "</imbarra>");
  // Skins.
  if (!pr.skin1.empty()) {
    out.linha(8, "<aspectosup >" + rf(pr.skin1) + "</aspectosup>");
    if (!pr.skin2.empty()) out.linha(8, "<aspectoinf >" + rf(pr.skin2) + "</aspectoinf>");
  } else if (pr.chskin1) {
  } else if (pr.chskin2) {
    out.linha(8, "<aspectosup >2</aspectosup>");
    out.linha(8, "<aspectoinf >2</aspectoinf>");
  } else {
    out.linha(8, "<aspectosup >0</aspectosup>");
    out.linha(8, "<aspectoinf >0</aspectoinf>");
  }
  // Help.
  if (!pr.axuda.empty()) {
    std::string v;
    // A value holding "http" anywhere is kept verbatim; otherwise the published form maps a help
    // path that contains a folder separator and keeps the help text when it has none, and the
    // local form writes the stored path.
    if (pr.axuda.find("http") != std::string::npos)
      v = pr.axuda;
    else if (P)
      v = pr.axudaruta.find_first_of("/\\") != std::string::npos ? out.ref(pr.axudaruta) : pr.axuda;
    else
      v = pr.axudaruta;
    out.linha(8, "<axuda>" + x(v) + "</axuda>");
  }
  if (pr.pel) out.linha(sl, "<pel>1</pel>");
  out.linha(sl, std::string("<informe>") + (pr.binfor ? "1" : "0") + "</informe>");
  out.linha(sl, std::string("<botonson>") + (pr.bson ? "1" : "0") + "</botonson>");
  out.linha(sl, std::string("<maximizar>") + (pr.bmaxi ? "1" : "0") + "</maximizar>");
  out.linha(8, std::string("<desordenar>") + (pr.desordenpax ? "1" : "0") + "</desordenar>");
  if (!pr.soncontinuo.empty())
    out.linha(9, "<sonido nivel=\"" + x(pr.sonvol) + "\"" + (pr.chkrepiteson ? " modo=\"1\" " : "") + ">" +
                     rf(pr.soncontinuo) + "</sonido>");
  // An empty message leaves the player its own word in the pupils' language; a sound alone is kept.
  if (!pr.txtben.empty() || !pr.benson.empty())
    out.linha(8, "<correcto son=\"" + rf(pr.benson) + "\"" + (pr.chkben ? " modo=\"1\" " : "") + ">" +
                     x(pr.txtben) + "</correcto>");
  if (!pr.txtmal.empty() || !pr.malson.empty())
    out.linha(8, "<incorrecto son=\"" + rf(pr.malson) + "\"" + (pr.chkmal ? " modo=\"1\" " : "") + ">" +
                     x(pr.txtmal) + "</incorrecto>");
  if (!pr.txcaracter.empty()) out.linha(8, "<caracteres>" + x(pr.txcaracter) + "</caracteres>");
  // Horizontal wins when both flags are set; with neither set, no menu mode is written.
  if (pr.chhorizontal)
    out.linha(8, "<modomenu>1</modomenu>");
  else if (pr.chdereita)
    out.linha(8, "<modomenu>2</modomenu>");
  // Only menu rows with text are written; a row's target may be empty.
  for (int n = 0; n < kFilasMenu; ++n) {
    const auto &texto = pr.txmenu[static_cast<size_t>(n)];
    if (!texto.empty())
      out.linha(8, "<liga ir=\"" + x(pr.txliga[static_cast<size_t>(n)]) + "\">" + x(texto) + "</liga>");
  }
  if (!pr.txtenlacefinal.empty()) out.linha(8, "<final>" + x(pr.txtenlacefinal) + "</final>");
  out.linha(4, "</config>");

  out.linha(4, "<libro>");
  Paxina e;
  // Pages beyond kPosicions are not written. A page with an empty type field is skipped while
  // later pages keep their own number as id, so ids can have gaps.
  for (int n = 1; n <= libro.numpaxinas && n <= kPosicions; ++n) {
    const Paxina &p = libro.paxina(n);
    if (p.campos[0].empty()) continue;
    // `e` is one scratch page reused for every page and holds the escaped fields, while the raw
    // `p` is used for flags and the type.
    for (size_t i = 0; i < kCampos; ++i) e.campos[i] = escapar(p.campos[i]);
    const auto &c = e.campos;
    const int tipo = tipodecampo(p.campos[0]);
    out.linha(8, "<paxina id=\"" + std::to_string(n) + "\" >");
    out.linha(14, "<tipo>" + c[0] + "</tipo>");
    // Written when either flag is set: field 31 "0" with field 32 "1" gives <nonpasar atras="1"
    // >0</nonpasar>.
    if (p.campos[31] == "1" || p.campos[32] == "1")
      out.linha(12, std::string("<nonpasar") + (p.campos[32] == "1" ? " atras=\"1\" " : "") + ">" +
                        (p.campos[31] == "1" ? "1" : "0") + "</nonpasar>");
    if (!c[35].empty()) out.linha(14, "<cabeceira>" + c[35] + "</cabeceira>");
    if (!c[34].empty()) out.linha(14, "<pe>" + c[34] + "</pe>");
    if (!c[38].empty()) out.linha(14, "<mais ir=\"" + c[39] + "\">" + c[38] + "</mais>");
    if (!c[40].empty() || !c[41].empty()) {
      std::string l = "<evalua ";
      if (!c[40].empty()) l += " crt=\"" + c[40] + "\"";
      if (!c[41].empty()) l += " icrt=\"" + c[41] + "\"";
      out.linha(14, l + ">1</evalua>");
    }
    // Types 21 and 12 get no common image element; types 2 and 30 add the auto and placement
    // attributes, types 38, 1 and 19 only the alt text, and the rest none.
    if (!c[14].empty() && tipo != 21 && tipo != 12) {
      std::string l = "<imaxe";
      if (tipo == 2 || tipo == 30) {
        if (c[15] == "1") l += " auto=\"1\" ";
        if (!c[28].empty()) l += " posx=\"" + c[28] + "\"";
        if (!c[29].empty()) l += " posy=\"" + c[29] + "\"";
        if (!c[33].empty()) l += " alt=\"" + c[33] + "\"";
      } else if (tipo == 38 || tipo == 1 || tipo == 19) {
        if (!c[33].empty()) l += " alt=\"" + c[33] + "\"";
      }
      out.linha(14, l + ">" + out.ref(c[14]) + "</imaxe>");
    }
    if (!c[36].empty())
      out.linha(14,
                std::string(p.campos[37] == "1" ? "<son auto=\"1\">" : "<son>") + out.ref(c[36]) + "</son>");
    // A type without a row or without a writer in `rexistrotipo` gets only the common elements
    // above.
    if (const RexistroTipo *r = rexistrotipo(tipo); r && r->escribir) r->escribir(e, p, out);
    out.linha(8, "</paxina>");
  }
  out.linha(4, "</libro>");
  out.linha(0, "</zuk>");

  // The size is summed first so the text is allocated once; every line, the last included, ends in
  // a newline.
  size_t total = 0;
  for (const auto &l : linhas) total += l.size() + 1;
  std::string texto;
  texto.reserve(total);
  for (const auto &l : linhas) {
    texto += l;
    texto += '\n';
  }
  return texto;
}

bool escribirarquivo(const std::string &ruta, std::string_view texto, std::string *erro) {
  // Publishing replaces a symbolic link at the target rather than writing through it.
  return escribirseguro(ruta, texto, Ligazon::Substituir, erro);
}

bool gardalocal(Libro &libro, const std::string &ruta, std::string *erro) {
  prepararescritura(libro, Forma::Local);
  // Saving follows a link, so the file it points to is rewritten.
  return escribirseguro(ruta, xerarlibro(libro, Forma::Local), Ligazon::Seguir, erro);
}

bool gardaxml(Libro &libro, const std::string &ruta, std::string *erro) {
  prepararescritura(libro, Forma::Publicada);
  return escribirarquivo(ruta, xerarlibro(libro, Forma::Publicada), erro);
}

std::string textoxml(std::string_view texto) {
  std::string limpo;
  for (char ch : repararutf8(texto)) {
    const auto c = static_cast<unsigned char>(ch);
    // Bytes below 0x20 other than tab, line feed and carriage return are dropped; the bytes of
    // multibyte characters are 0x80 or above and are kept.
    if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') limpo.push_back(ch);
  }
  // U+FFFE and U+FFFF are not XML characters either.
  std::string out;
  for (size_t i = 0; i < limpo.size(); ++i) {
    // The three-byte UTF-8 forms of the two characters are skipped whole.
    if (limpo.compare(i, 3, "\xEF\xBF\xBE") == 0 || limpo.compare(i, 3, "\xEF\xBF\xBF") == 0) {
      i += 2;
      continue;
    }
    out.push_back(limpo[i]);
  }
  // Escaping comes last, so the result can go straight between tags.
  return escapar(out);
}

}  // namespace tormid
