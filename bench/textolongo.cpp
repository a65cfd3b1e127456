// Long texts: the time to show a page whose text is 10, 100 and 1,000 KB in the editor (the
// window built whole, offscreen), from opening the page to the end of its first paint.
//
//   bench_textolongo [KB...] [--tipo T] [--forma parrafos|linha|saltos]
//       default sizes 10 100 1000, type 2 (image and text), paragraphs; one line per size
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tormidf.h"

namespace {

/// About `kb` kilobytes of the player's HTML in one of three shapes: paragraphs of words, some
/// of them formatted ("parrafos"); the same words in one paragraph ("linha"); plain words with
/// a line break every sentence ("saltos").
std::string textode(int kb, const std::string &forma) {
  std::string t;
  int n = 0;
  if (forma == "linha") t = "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\" COLOR=\"#000000\">";
  while (t.size() < static_cast<size_t>(kb) * 1024) {
    const std::string frase = "Parágrafo " + std::to_string(++n) +
                              ": as palabras <B>dun texto</B> longo que o autor pegou dunha vez, e que segue";
    if (forma == "linha")
      t += frase + " ";
    else if (forma == "saltos")
      t += frase + "<BR>";
    else
      t += "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\" COLOR=\"#000000\">" + frase + "</FONT></P>";
  }
  if (forma == "linha") t += "</FONT></P>";
  return t;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<int> tamanos;
  int tipo = 2;
  std::string forma = "parrafos";
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--tipo" && i + 1 < argc)
      tipo = std::atoi(argv[++i]);
    else if (std::string(argv[i]) == "--forma" && i + 1 < argc)
      forma = argv[++i];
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
    form.libro.actual().camposw[1] = textode(kb, forma);
    QElapsedTimer t;
    t.start();
    form.abrirpaxina(false);
    form.repaint();
    QApplication::processEvents();
    std::printf("type %d, %s, %5d KB: %8.1f ms\n", tipo, forma.c_str(), kb,
                static_cast<double>(t.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
  }
  return 0;
}
