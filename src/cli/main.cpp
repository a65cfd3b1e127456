// tormid-cli: the headless front end over the core.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char *kUso = "usage: tormid-cli --help | check BOOK | resave IN OUT";

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::printf("%s\n", kUso);
    return 0;
  }
  std::fprintf(stderr, "%s\n", kUso);
  return 2;
}
