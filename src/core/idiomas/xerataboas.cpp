// Build-time generator: reads the twelve language data files, in language order, and writes a C++
// source that holds their texts. Any fault in a file stops the build with "FILE:LINE: message".
//
//   xerataboas OUT.cpp FILE0 ... FILE11

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/taboaidioma.h"

namespace {

std::string literal(const std::string &s) {
  std::string r = "\"";
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      r += ch;
    } else {
      char oct[8];
      std::snprintf(oct, sizeof oct, "\\%03o", c);
      r += oct;
    }
  }
  return r + "\"";
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::cerr << "usage: xerataboas OUT.cpp FILE...\n";
    return 2;
  }
  std::ostringstream out;
  out << "// Generated at build time from the language data files: edit those, not this.\n"
         "#include \"core/textosui_datos.h\"\n\n"
         "namespace tormid::textosui {\nnamespace {\n\n"
         "const char *const kTaboas[][kFilasTaboa] = {\n";
  bool bo = true;
  for (int a = 2; a < argc; ++a) {
    std::ifstream f(argv[a], std::ios::binary);
    if (!f) {
      std::cerr << argv[a] << ":1: cannot be read\n";
      bo = false;
      continue;
    }
    std::ostringstream contido;
    contido << f.rdbuf();
    tormid::textosui::TaboaLida t = tormid::textosui::lertaboaidioma(contido.str());
    for (const tormid::textosui::ErroTaboa &e : t.erros)
      std::cerr << argv[a] << ":" << e.linha << ": " << e.mensaxe << "\n";
    if (!t.erros.empty()) bo = false;
    out << "    {\n";
    for (const std::string &texto : t.textos) out << "        " << literal(texto) << ",\n";
    out << "    },\n";
  }
  if (!bo) return 1;
  out << "};\n\n}  // namespace\n\n"
         "int numtaboas() { return static_cast<int>(sizeof kTaboas / sizeof kTaboas[0]); }\n\n"
         "const char *textotaboa(int n, int fila) {\n"
         "  if (n < 0 || n >= numtaboas() || fila < 0 || fila >= kFilasTaboa) return nullptr;\n"
         "  return kTaboas[n][fila];\n}\n\n"
         "}  // namespace tormid::textosui\n";

  // Written only when it changes, so that a rebuild after touching a data file recompiles no more
  // than it must.
  std::string novo = out.str();
  {
    std::ifstream vello(argv[1], std::ios::binary);
    std::ostringstream v;
    if (vello) v << vello.rdbuf();
    if (vello && v.str() == novo) return 0;
  }
  std::ofstream o(argv[1], std::ios::binary | std::ios::trunc);
  o << novo;
  o.close();
  if (!o) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
