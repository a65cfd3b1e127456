// tormid-cli: the headless front end over the core.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/arquivo.h"
#include "ordes.h"

namespace {

constexpr const char *kUso =
    "usage: tormid-cli --help | check BOOK | resave IN OUT | import BOOK OTHER FIRST LAST OUT [--after P] | "
    "publish BOOK --dest DIR [options]";

constexpr const char *kAxuda = R"(tormid-cli: work on Tormid books without the editor.

  check BOOK          open BOOK as the editor does; print "pages: N"
  resave IN OUT       open IN and write it again to OUT (local form)
  import BOOK OTHER FIRST LAST OUT [--after P]
                      add pages FIRST to LAST of OTHER to BOOK after page P
                      (default: after the last page) and write OUT
  publish BOOK --dest DIR [--name NAME] [--resources SUB] [--html PAGE | --no-html]
          [--template FILE] [--width W] [--height H] [--zip NAME] [--scorm] [--lom FILE]
          [--player web|flash]
                      publish BOOK into DIR as the Publish button does; the page
                      plays the book with the web player (default) or the Flash movie

Exit codes: 0 done, 1 failed (the reason on standard error), 2 usage error.
)";

struct Orde {
  const char *nome;
  int (*executar)(const tormid::cli::Args &);
};

constexpr Orde kOrdes[] = {
    {"check", tormid::cli::check},
    {"resave", tormid::cli::resave},
    {"import", tormid::cli::import},
    {"publish", tormid::cli::publish},
};

}  // namespace

int main(int argc, char **argv) {
  tormid::ignorarlimitetamano();
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kAxuda, stdout);
    return 0;
  }
  if (argc >= 2) {
    for (const Orde &o : kOrdes) {
      if (std::strcmp(argv[1], o.nome) == 0) {
        tormid::cli::Args args(argv + 2, argv + argc);
        const int r = o.executar(args);
        if (r == 2) std::fprintf(stderr, "%s\n", kUso);
        return r;
      }
    }
  }
  std::fprintf(stderr, "%s\n", kUso);
  return 2;
}
