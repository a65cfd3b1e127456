/*
 * Parses a language table line by line into row texts and collects every fault with its line. It
 * then reports missing rows and bad references between rows, and sorts the faults by line.
 * `referencias` and `compon` share one scanner, so what the checks count as a reference is exactly
 * what composing replaces.
 */
#include "core/taboaidioma.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/utf8.h"

namespace tormid::textosui {
namespace {

// The reference {k} that starts at `i`, with its length, or nullopt when `{` starts none.
std::optional<std::pair<int, size_t>> referencia(std::string_view t, size_t i) {
  // Requires i < t.size().
  if (t[i] != '{') return std::nullopt;
  size_t fin = i + 1;
  while (fin < t.size() && fin - i <= 3 && t[fin] >= '0' && t[fin] <= '9') ++fin;
  if (fin == i + 1 || fin >= t.size() || t[fin] != '}') return std::nullopt;
  int k = 0;
  // Only one to three digits reach here, so the conversion always succeeds and fits an int.
  std::from_chars(t.data() + i + 1, t.data() + fin, k);
  return std::pair{k, fin - i + 1};
}

}  // namespace

std::vector<int> referencias(std::string_view texto) {
  std::vector<int> r;
  for (size_t i = 0; i < texto.size(); ++i)
    if (auto ref = referencia(texto, i)) {
      r.push_back(ref->first);
      // The `- 1` offsets the loop's `++i`, so scanning resumes just after the closing brace.
      i += ref->second - 1;
    }
  return r;
}

std::string compon(std::string_view texto, const std::array<std::string, kFilasTaboa> &textos) {
  std::string s;
  for (size_t i = 0; i < texto.size(); ++i) {
    auto ref = referencia(texto, i);
    // A reference to a row past the table is copied as plain text, so "{500}" stays as written.
    if (ref && ref->first < kFilasTaboa) {
      s += textos[static_cast<size_t>(ref->first)];
      i += ref->second - 1;
    } else {
      s += texto[i];
    }
  }
  return s;
}

TaboaLida lertaboaidioma(std::string_view contido) {
  TaboaLida t;
  // Line numbers start at 1, which is why 0 can mark a row as not yet seen.
  std::array<int, kFilasTaboa> linhade{};  // line of each row, 0 while not given
  auto erro = [&](int linha, std::string m) { t.erros.push_back({linha, std::move(m)}); };

  // A leading UTF-8 byte order mark is dropped; the line count is unaffected.
  if (contido.substr(0, 3) == "\xEF\xBB\xBF") contido.remove_prefix(3);
  int linha = 0;
  for (size_t i = 0; i < contido.size();) {
    size_t fin = contido.find('\n', i);
    if (fin == std::string_view::npos) fin = contido.size();
    std::string_view l = contido.substr(i, fin - i);
    // After the last line `i` passes the end, so a final "\n" adds no empty line.
    i = fin + 1;
    ++linha;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (l.empty() || l.front() == '#') continue;

    size_t dixitos = 0;
    while (dixitos < l.size() && l[dixitos] >= '0' && l[dixitos] <= '9') ++dixitos;
    // For `7 "Sí"`, dixitos = 1, abre = 2, and pecha is the last byte.
    size_t abre = dixitos + 1, pecha = l.rfind('"');
    // The size check comes before the indexing, so short lines are never read past their end. A
    // line with a single quote fails on pecha == abre. Text after the closing quote fails because
    // pecha is then not the last byte.
    if (dixitos == 0 || dixitos > 3 || l.size() < dixitos + 3 || l[dixitos] != ' ' || l[abre] != '"' ||
        pecha == abre || pecha != l.size() - 1) {
      erro(linha, "expected an index, one blank and a text in double quotes");
      continue;
    }
    int fila = 0;
    std::from_chars(l.data(), l.data() + dixitos, fila);
    // `fila` is never negative, being read from digits only.
    if (fila >= kFilasTaboa) {
      erro(linha,
           "row " + std::to_string(fila) + " is out of range (0 to " + std::to_string(kFilasTaboa - 1) + ")");
      continue;
    }
    const size_t f = static_cast<size_t>(fila);
    if (linhade[f] != 0) {
      erro(linha,
           "row " + std::to_string(fila) + " given twice (first at line " + std::to_string(linhade[f]) + ")");
      continue;
    }
    std::string_view texto = l.substr(abre + 1, pecha - abre - 1);
    // Invalid UTF-8 is reported but the row is still stored and counted as given, so it is not
    // also reported as missing.
    if (!utf8valido(texto)) erro(linha, "row " + std::to_string(fila) + " is not valid UTF-8");
    linhade[f] = linha;
    t.textos[f] = std::string(texto);
  }

  for (int k = 0; k < kFilasTaboa; ++k) {
    if (linhade[static_cast<size_t>(k)] != 0) continue;
    // Reported at the line of the next row given, or at the end of the file.
    int onde = linha;
    for (int j = k + 1; j < kFilasTaboa; ++j)
      if (int lj = linhade[static_cast<size_t>(j)]; lj != 0) {
        onde = lj;
        break;
      }
    erro(std::max(onde, 1), "row " + std::to_string(k) + " is missing");
  }

  // Missing rows have empty texts and so yield no references. A row naming itself counts as naming
  // a composed row.
  for (size_t k = 0; k < t.textos.size(); ++k)
    for (int r : referencias(t.textos[k])) {
      if (r >= kFilasTaboa)
        erro(linhade[k],
             "row " + std::to_string(k) + " refers to row " + std::to_string(r) + ", out of range");
      else if (!referencias(t.textos[static_cast<size_t>(r)]).empty())
        erro(linhade[k], "row " + std::to_string(k) + " refers to row " + std::to_string(r) +
                             ", which is composed itself");
    }

  // The stable sort keeps faults on the same line in the order they were found.
  std::stable_sort(t.erros.begin(), t.erros.end(),
                   [](const ErroTaboa &a, const ErroTaboa &b) { return a.linha < b.linha; });
  return t;
}

}  // namespace tormid::textosui
