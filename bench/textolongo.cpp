// Long texts: the time to show a page whose text is 10, 100 and 1,000 KB in the editor (the
// window built whole, offscreen), from opening the page to the end of its first paint.
//
//   bench_textolongo [KB...] [--tipo T]   default sizes 10 100 1000, default type 2 (image and
//                                          text); prints one line per size
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tormidf.h"

namespace {

/// About `kb` kilobytes of the player's HTML: paragraphs of words, some of them formatted.
std::string textode(int kb) {
  std::string t;
  int n = 0;
  while (t.size() < static_cast<size_t>(kb) * 1024) {
    t += "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\" COLOR=\"#000000\">Parágrafo " +
         std::to_string(++n) +
         ": as palabras <B>dun texto</B> longo que o autor pegou dunha vez, e que segue</FONT></P>";
  }
  return t;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<int> tamanos;
  int tipo = 2;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--tipo" && i + 1 < argc)
      tipo = std::atoi(argv[++i]);
    else
      tamanos.push_back(std::atoi(argv[i]));
  }
  if (tamanos.empty()) tamanos = {10, 100, 1000};
  for (int kb : tamanos) {
    TForm1 form;
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    form.libro.paxinanova(1);
    form.libro.actual().campos[0] = std::to_string(tipo);
    form.libro.actual().camposw[1] = textode(kb);
    QElapsedTimer t;
    t.start();
    form.abrirpaxina(false);
    form.repaint();
    QApplication::processEvents();
    std::printf("type %d, %5d KB: %8.1f ms\n", tipo, kb, static_cast<double>(t.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
  }
  return 0;
}
