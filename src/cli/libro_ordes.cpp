// check, resave and import.
#include <cstdio>

#include "ordes.h"

namespace tormid::cli {

int check(const Args &) {
  std::fprintf(stderr, "check: not available yet\n");
  return 1;
}
int resave(const Args &) {
  std::fprintf(stderr, "resave: not available yet\n");
  return 1;
}
int import(const Args &) {
  std::fprintf(stderr, "import: not available yet\n");
  return 1;
}

}  // namespace tormid::cli
