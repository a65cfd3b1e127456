// tormid-cli: the headless front end over the core.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/arquivo.h"
#include "ordes.h"

namespace {

// The one-line usage, printed on standard error after every usage error: when a command returns 2,
// or when the first argument names no command.
constexpr const char *kUso =
    "usage: tormid-cli --help | --version | check BOOK [--resources] | resave IN OUT | "
    "import BOOK OTHER FIRST LAST OUT [--after P] | publish BOOK --dest DIR [options]";

// The full help. It goes to standard output with exit code 0, and only when --help or -h is the
// first argument.
constexpr const char *kAxuda = R"(tormid-cli: work on Tormid books without the editor.

  check BOOK          open BOOK as the editor does; print "pages: N"
  check BOOK --resources
                      also list the book's resources whose file is missing,
                      one per line ("page N: FILE", or "book: FILE" for the
                      book's own); exit code 3 when any is missing
  resave IN OUT       open IN and write it again to OUT (local form)
  import BOOK OTHER FIRST LAST OUT [--after P]
                      add pages FIRST to LAST of OTHER to BOOK after page P
                      (default: after the last page) and write OUT
  publish BOOK --dest DIR [--name NAME] [--resources SUB] [--html PAGE | --no-html]
          [--template FILE] [--width W] [--height H] [--zip NAME] [--scorm [1.2|2004]] [--lom FILE]
          [--player web|flash] [--language CODE]
                      publish BOOK into DIR as the Publish button does; the page
                      plays the book with the web player (default) or the Flash movie
    --dest DIR        the folder to publish into (required; made when missing)
    --name NAME       the base name of the published files (default: the book's)
    --resources SUB   the subfolder for the book's media files
    --html PAGE       the name of the web page; --no-html writes no page
    --template FILE   the page template to fill in
    --width W, --height H   the size of the player on the page
    --zip NAME        also pack the folder into the zip archive NAME
    --scorm [1.2|2004]
                      pack a SCORM package (1.2 unless 2004 is given); --lom FILE
                      adds its metadata
    --language CODE   the pupils' language of this publication instead of the
                      book's own: ESP, GAL, CAT, EUS, POR, ENG, FRA, ITA, AST,
                      DEU, BRA or VAL (the editor's language codes)
  --help, -h          print this help
  --version           print the version

Exit codes: 0 done, 1 failed (the reason on standard error), 2 usage error,
3 resources missing (check --resources; publish published without them).
)";

// One command: the name matched exactly against the first argument, and the function that gets the
// remaining arguments and returns the exit code.
struct Orde {
  const char *nome;
  int (*executar)(const tormid::cli::Args &);
};

// Searched in order by main; a first argument not listed here ends in the usage line and exit code
// 2.
constexpr Orde kOrdes[] = {
    {"check", tormid::cli::check},
    {"resave", tormid::cli::resave},
    {"import", tormid::cli::import},
    {"publish", tormid::cli::publish},
};

}  // namespace

int main(int argc, char **argv) {
  // With SIGXFSZ ignored, writing past the file-size limit makes write() fail, and the writers
  // report that, instead of the signal ending the process.
  tormid::ignorarlimitetamano();
  // Options are only recognised as the first argument. "check a.zuk --help" passes {"a.zuk",
  // "--help"} to check, which returns 2 because the second argument is not --resources.
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kAxuda, stdout);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("tormid-cli %s\n", TORMID_VERSION);
    return 0;
  }
  if (argc >= 2) {
    for (const Orde &o : kOrdes) {
      if (std::strcmp(argv[1], o.nome) == 0) {
        // For "resave in.zuk out.zuk" the command gets {"in.zuk", "out.zuk"}.
        tormid::cli::Args args(argv + 2, argv + argc);
        const int r = o.executar(args);
        // Codes 1 and 3 print nothing here; the command has already written its reason.
        if (r == 2) std::fprintf(stderr, "%s\n", kUso);
        return r;
      }
    }
  }
  std::fprintf(stderr, "%s\n", kUso);
  return 2;
}
