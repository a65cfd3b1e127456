/*
 * Replace-all that builds the result in a separate string, so inserted text is never searched
 * again.
 */
#include "core/substituir.h"

namespace tormid {

void substituirtodo(std::string &s, std::string_view de, std::string_view a) {
  if (de.empty()) return;
  std::string out;
  size_t i = 0;
  for (size_t p; (p = s.find(de, i)) != std::string::npos; i = p + de.size()) {
    out.append(s, i, p - i);
    out.append(a);
  }
  // `i` stays 0 only when nothing matched, because a match always moves `i` past a non-empty `de`.
  // In that case `s` is left untouched.
  if (i == 0) return;
  out.append(s, i, std::string::npos);
  s.swap(out);
}

}  // namespace tormid
