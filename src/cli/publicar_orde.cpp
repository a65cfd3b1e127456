// publish.
#include <cstdio>

#include "ordes.h"

namespace tormid::cli {

int publish(const Args &) {
  std::fprintf(stderr, "publish: not available yet\n");
  return 1;
}

}  // namespace tormid::cli
