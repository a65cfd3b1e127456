/*
 * Converts between formatted text held in a TextoFormato and a small HTML dialect, and offers
 * helpers for link and image markers, hex colours, splitting text and listing installed fonts.
 * ricoahtml walks the characters and opens p, font, b, i and u tags only where the attributes
 * change. htmlarico scans tags and entities, appending text as it goes; its Lector records the
 * attributes in effect at each tag and applies them only once the whole text is built, even when a
 * bad value aborts the read. listafontes runs a shell command and parses its output, falling back
 * to a fixed list on any failure.
 */
#include "core/htmlrico.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/substituir.h"

namespace tormid {

namespace {

std::string substituido(std::string_view s, std::string_view de, std::string_view a) {
  std::string r(s);
  substituirtodo(r, de, a);
  return r;
}

// Only ASCII letters are lowered; every other byte, including UTF-8 bytes, is returned unchanged.
char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool iguais(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return minuscula(x) == minuscula(y); });
}

std::string_view recortado(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

int valorhex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// ---- ricoahtml ----

const char *nomealineacion(Alineacion a) {
  switch (a) {
    case Alineacion::centro:
      return "center";
    case Alineacion::dereita:
      return "right";
    default:
      return "left";
  }
}

// ---- htmlarico ----

// A size value: a whole decimal number (optional sign) that fits 32 bits.
std::int32_t lertamano(std::string_view v) {
  // from_chars rejects a leading "+", so one is stripped first: "+12" gives 12, while "12px"
  // (parsing stops at "p"), "" and a value out of 32-bit range all throw.
  std::string_view d = v;
  if (!d.empty() && d.front() == '+') d.remove_prefix(1);
  std::int32_t n = 0;
  auto [p, ec] = std::from_chars(d.data(), d.data() + d.size(), n);
  if (d.empty() || ec != std::errc() || p != d.data() + d.size())
    throw EConversion("'" + std::string(v) + "' is not a valid integer value");
  return n;
}

// A colour value: "#" and six hexadecimal digits, red, green, blue.
Cor lercor(std::string_view v) {
  // Example: "#FF8000" gives par(1)=15*16+15=255, par(3)=128, par(5)=0; "#fff" is rejected by its
  // length.
  bool bo = v.size() == 7 && v[0] == '#';
  for (std::size_t i = 1; bo && i < v.size(); ++i) bo = valorhex(v[i]) >= 0;
  if (!bo) throw EConversion("'" + std::string(v) + "' is not a valid colour value");
  auto par = [&](std::size_t i) {
    return static_cast<std::uint8_t>(valorhex(v[i]) * 16 + valorhex(v[i + 1]));
  };
  return Cor{par(1), par(3), par(5)};
}

// The attribute entries of a tag: split at each space whose next non-space character is not
// "="; quotes dropped; empty entries skipped.
std::vector<std::string> entradas(std::string_view atrib) {
  std::vector<std::string> r;
  std::string e;
  // Example: `face="Arial" size=3` gives "face=Arial" and "size=3"; `size =3` stays one entry
  // "size =3" because the space is followed by "=".
  for (std::size_t i = 0; i < atrib.size(); ++i) {
    const char c = atrib[i];
    if (c == ' ') {
      std::size_t j = i + 1;
      while (j < atrib.size() && atrib[j] == ' ') ++j;
      if (j >= atrib.size() || atrib[j] != '=') {
        if (!e.empty()) r.push_back(std::move(e));
        e.clear();
        continue;
      }
    }
    if (c != '"' && c != '\'') e += c;
  }
  if (!e.empty()) r.push_back(std::move(e));
  return r;
}

// The value of entry `nome` (first match, name without regard to case), or empty.
std::string valor(const std::vector<std::string> &es, std::string_view nome) {
  for (const std::string &e : es) {
    const std::size_t p = e.find('=');
    // The name is trimmed of spaces so "size =3" still matches "size"; the value after "=" is
    // returned untrimmed.
    if (p != std::string::npos && iguais(recortado(std::string_view(e).substr(0, p)), nome))
      return e.substr(p + 1);
  }
  return {};
}

// cur holds the attributes in effect; runs pairs each tag's text offset with cur after that tag;
// itempechado turns true at the first "</li>".
struct Lector {
  explicit Lector(TextoFormato &destino) : t(destino) {}
  TextoFormato &t;
  TTextAttr cur{};
  std::vector<std::pair<std::size_t, TTextAttr>> runs;
  bool itempechado = false;

  // Unknown tags change nothing in cur but still add a run, so they split the text into separate
  // runs.
  void etiqueta(std::string_view tag) {
    while (!tag.empty() && tag.front() == ' ') tag.remove_prefix(1);
    const std::size_t esp = tag.find(' ');
    const std::string_view nome = tag.substr(0, esp);
    const std::vector<std::string> es =
        entradas(esp == std::string_view::npos ? std::string_view() : tag.substr(esp + 1));
    if (iguais(nome, "div") || iguais(nome, "span") || iguais(nome, "p")) {
      const std::string al = valor(es, "align");
      if (!al.empty()) {
        std::string v(recortado(al));
        std::transform(v.begin(), v.end(), v.begin(), minuscula);
        if (v == "left") cur.alignment = Alineacion::esquerda;
        if (v == "center") cur.alignment = Alineacion::centro;
        if (v == "right") cur.alignment = Alineacion::dereita;
        cur.explicitos |= atributo::alignment;
      }
    } else if (iguais(nome, "font")) {
      const std::string face = valor(es, "face");
      if (!face.empty()) {
        cur.face = face;
        cur.explicitos |= atributo::face;
      }
      const std::string size = valor(es, "size");
      if (!size.empty()) {
        // lertamano and lercor throw EConversion on a bad value, which leaves etiqueta and ends
        // the read in htmlarico.
        cur.size = lertamano(size);
        cur.explicitos |= atributo::size;
      }
      const std::string color = valor(es, "color");
      if (!color.empty()) {
        cur.color = lercor(color);
        cur.explicitos |= atributo::color;
      }
    } else if (iguais(nome, "b") || iguais(nome, "/b")) {
      // A closing tag clears the flag outright with no nesting count: in "<b><b>x</b>y" the "y" is
      // not bold.
      cur.bold = nome.front() != '/';
      cur.explicitos |= atributo::bold;
    } else if (iguais(nome, "i") || iguais(nome, "/i")) {
      cur.italic = nome.front() != '/';
      cur.explicitos |= atributo::italic;
    } else if (iguais(nome, "u") || iguais(nome, "/u")) {
      cur.underline = nome.front() != '/';
      cur.explicitos |= atributo::underline;
    } else if (iguais(nome, "li")) {
      // The first "<li>" adds no line break; after any "</li>" has been seen, each later "<li>"
      // starts a new line.
      if (itempechado) t.engadir("\n");
    } else if (iguais(nome, "/li")) {
      itempechado = true;
    } else if (iguais(nome, "br")) {
      t.engadir("\n");
    }
    // The run starts after any newline appended above, so a newline from "<br>" or "<li>" keeps
    // the attributes from before the tag.
    runs.emplace_back(t.lonxitude(), cur);
  }

  // Each run's explicit attributes go from its offset to the next run's offset.
  void aplicarruns() {
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const std::size_t ini = runs[r].first;
      // The last run reaches the end of the text; runs of zero length, from tags at the same
      // offset, are skipped.
      const std::size_t fin = r + 1 < runs.size() ? runs[r + 1].first : t.lonxitude();
      if (fin > ini) t.aplicar(runs[r].second, ini, fin - ini);
    }
  }
};

}  // namespace

std::string ricoahtml(const TextoFormato &t) {
  if (t.baleiro()) return {};
  std::size_t n = t.lonxitude();
  // A final newline is dropped so the result does not end in "<br>".
  if (t.caracter(n - 1) == "\n") --n;

  std::string r;
  // prev starts as a default TTextAttr, so the first character opens only the tags whose
  // attributes differ from that default.
  TTextAttr prev;
  bool pab = false, fab = false, bab = false, iab = false, uab = false;
  for (std::size_t k = 0; k < n; ++k) {
    TTextAttr cur = t.atributos(k);
    // Sizes above 1000 are written as 12.
    if (cur.size > 1000) cur.size = 12;
    if (cur.alignment != prev.alignment) {
      if (pab) r += "</p>";
      r += "<p align=\"";
      r += nomealineacion(cur.alignment);
      r += "\">";
      pab = true;
    }
    // A change in any of face, colour or size closes the font tag and reopens it with all three
    // values.
    if (cur.face != prev.face || cur.color != prev.color || cur.size != prev.size) {
      if (fab) r += "</font>";
      r += "<font face=\"" + cur.face + "\" size=\"" + std::to_string(cur.size) + "\" color=\"#" +
           corahex(cur.color) + "\">";
      fab = true;
    }
    // Closings first (underline, bold, italic), then openings (italic, bold, underline).
    auto pecha = [&](bool antes, bool agora, bool &aberto, const char *tag) {
      if (antes && !agora) {
        r += tag;
        aberto = false;
      }
    };
    auto abre = [&](bool antes, bool agora, bool &aberto, const char *tag) {
      if (!antes && agora) {
        r += tag;
        aberto = true;
      }
    };
    pecha(prev.underline, cur.underline, uab, "</u>");
    pecha(prev.bold, cur.bold, bab, "</b>");
    pecha(prev.italic, cur.italic, iab, "</i>");
    abre(prev.italic, cur.italic, iab, "<i>");
    abre(prev.bold, cur.bold, bab, "<b>");
    abre(prev.underline, cur.underline, uab, "<u>");

    const std::string &c = t.caracter(k);
    // Only "<" and ">" are escaped; "&" passes through, and htmlarico reads an unknown "&" back as
    // itself.
    if (c == "<")
      r += "&lt;";
    else if (c == ">")
      r += "&gt;";
    else
      r += c;
    prev = cur;
  }
  if (iab) r += "</i>";
  if (bab) r += "</b>";
  if (uab) r += "</u>";
  r += "</font></p>";
  // Newline characters become "<br>" only after the loop, and htmlarico turns "<br>" back into a
  // newline.
  substituirtodo(r, "\n", "<br>");
  return r;
}

void htmlarico(std::string_view html, TextoFormato &t) {
  // Newlines become "<br>" first so that they reach the text only through the tag path, as line
  // breaks.
  const std::string in = substituido(html, "\n", "<br>");
  t.baleirar();
  Lector l(t);
  try {
    std::size_t i = 0;
    while (i < in.size()) {
      if (in[i] == '<') {
        // The tag ends at ">", or where another "<" starts a new one, or at the end.
        std::size_t j = i + 1;
        while (j < in.size() && in[j] != '>' && in[j] != '<') ++j;
        l.etiqueta(std::string_view(in).substr(i + 1, j - i - 1));
        // When the tag stopped at "<", i stays on it so the next tag is read: "<b<i>x" reads "b",
        // then "i", then "x".
        i = (j < in.size() && in[j] == '>') ? j + 1 : j;
      } else if (in[i] == '&') {
        // Only "&lt;" and "&gt;" are decoded; any other "&" is kept as is, so "&amp;" stays
        // "&amp;".
        const std::string_view ent = std::string_view(in).substr(i, 7);
        if (ent.starts_with("&lt;")) {
          t.engadir("<");
          i += 4;
        } else if (ent.starts_with("&gt;")) {
          t.engadir(">");
          i += 4;
        } else {
          t.engadir("&");
          ++i;
        }
      } else {
        const std::size_t j = std::min(in.find_first_of("<&", i), in.size());
        t.engadir(std::string_view(in).substr(i, j - i));
        i = j;
      }
    }
  } catch (const EConversion &) {
    // Formatting is applied to the text read so far before the error goes on to the caller.
    l.aplicarruns();
    throw;
  }
  l.aplicarruns();
}

std::string marcasahtml(std::string_view texto) {
  std::string r(texto);
  // The order matters: "[[page][Go]]" becomes `<a href="page][Go</a>` and then `<a href="page"
  // >Go</a>`. htmlamarcas reverses it, telling links and images apart by two or three spaces
  // before ">".
  substituirtodo(r, "[[", "<a href=\"");
  substituirtodo(r, "]]", "</a>");
  substituirtodo(r, "][", "\"  >");
  substituirtodo(r, "{{", "<img src=\"");
  substituirtodo(r, "}}", "\"   >");
  return r;
}

std::string htmlamarcas(std::string_view html) {
  std::string r(html);
  substituirtodo(r, "<a href=\"", "[[");
  substituirtodo(r, "</a>", "]]");
  substituirtodo(r, "\"  >", "][");
  substituirtodo(r, "<img src=\"", "{{");
  substituirtodo(r, "\"   >", "}}");
  return r;
}

std::string textoahtml(std::string_view texto) {
  std::string r(texto);
  // Any occurrence of "size", even in plain text, stops the default size wrapper.
  if (r.find("size") == std::string::npos) r = "<font size=\"12\">" + r + "</font>";
  substituirtodo(r, "\n", "<br>");
  return r;
}

std::string brasaltos(std::string_view html) { return substituido(html, "<br>", "\n"); }

std::string corahex(Cor c) {
  char b[8];
  std::snprintf(b, sizeof b, "%02X%02X%02X", c.r, c.g, c.b);
  return b;
}

Cor hexacor(std::string_view texto) {
  std::string_view d = texto;
  if (!d.empty() && d.front() == '#') d.remove_prefix(1);
  // The "#" is optional; one to eight hex digits are packed four bits each into v before
  // Cor::dergb.
  bool bo = !d.empty() && d.size() <= 8;
  std::uint32_t v = 0;
  for (std::size_t i = 0; bo && i < d.size(); ++i) {
    const int h = valorhex(d[i]);
    bo = h >= 0;
    v = (v << 4) | static_cast<std::uint32_t>(h);
  }
  if (!bo) throw EConversion("'" + std::string(texto) + "' is not a valid colour value");
  return Cor::dergb(v);
}

std::vector<std::string> dividetexto(char sep, std::string_view texto) {
  // Starting with one empty element means n separators give n+1 pieces: "" gives [""] and "a,,b"
  // gives ["a","","b"].
  std::vector<std::string> r(1);
  for (char c : texto) {
    if (c == sep)
      r.emplace_back();
    else
      r.back() += c;
  }
  return r;
}

std::vector<std::string> fontesdesaida(std::string_view saida) {
  std::vector<std::string> lineas;
  std::size_t p = 0;
  while (p < saida.size()) {
    std::size_t f = saida.find('\n', p);
    if (f == std::string_view::npos) f = saida.size();
    std::string_view l = saida.substr(p, f - p);
    // A trailing "\r" is dropped from each line; a final newline adds no empty line because the
    // loop ends first.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lineas.emplace_back(l);
    p = f + 1;
  }
  // "Sans" is always the last entry.
  lineas.emplace_back("Sans");

  std::vector<std::string> r;
  for (std::string &l : lineas) {
    // Recent font listers put the font file first: "/path/file.ttf: Family:style=...".
    if (l.starts_with('/')) {
      const std::size_t q = l.find(": ");
      if (q != std::string::npos) l.erase(0, q + 2);
    }
    l = l.substr(0, l.find(':'));
    l = l.substr(0, l.find(','));
    const std::size_t b = l.find('\\');
    if (b != std::string::npos) l.erase(b, 1);
    r.push_back(std::move(l));
  }
  return r;
}

ListaFontes listafontes(const std::string &orde) {
  ListaFontes r;
  std::string saida;
  // errno is cleared so that a failure leaving errno at zero is reported with the ECHILD message.
  errno = 0;
  FILE *f = ::popen((orde + " 2>/dev/null").c_str(), "r");
  int estado = -1;
  if (f) {
    char b[2048];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) saida.append(b, n);
    estado = ::pclose(f);
  }
  if (!f || estado == -1) {
    r.erro = orde + ": " + std::strerror(errno ? errno : ECHILD);
  } else if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
    const int c = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    r.erro =
        c == 127 ? orde + ": command not found" : orde + ": failed (exit status " + std::to_string(c) + ")";
  } else {
    r.fontes = fontesdesaida(saida);
    return r;
  }
  // Every failure path ends here: ok is false, erro says why, and a fixed font list is returned.
  r.ok = false;
  r.fontes = {"Arial", "Verdana", "Times New Roman", "Courier New", "Sans"};
  return r;
}

}  // namespace tormid
