// Any bytes given as a book file: the reader must answer with a book or an error, never crash,
// leak or hang; the book it gives must be writable again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/escritor.h"
#include "core/lector.h"
#include "core/xmlparser.h"

using namespace tormid;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char *>(datos), tamanho);

  // Opening, as the Open command does. The two books live across runs (each run resets them):
  // they are large, and building them every time would slow the fuzzer down.
  static Libro libro;
  libro.prop = Propiedades{};  // the reset keeps a few properties; nothing may carry over
  const ResultadoLectura r = cargartexto(libro, texto, "/nonexistent-tormid-fuzz/libro.zuk");
  if (r.ok && !libro.valido()) __builtin_trap();
  (void)xerarlibro(libro, Forma::Local);
  (void)xerarlibro(libro, Forma::Publicada);

  // Importing pages 2 to 4 of the same text after page 1 of a two-page book.
  static Libro destino;
  destino.inicializar();
  destino.paxinanova(2);
  destino.paxinaactual = 1;
  try {
    TXMLDoc doc;
    analizarlibro(doc, texto);
    if (const TXMLNode *raiz = doc.Nodes().Item(0)) {
      destino.paxinanova(3);
      EstadoLectura e;
      e.modo = ModoLectura::Engadir;
      e.primeira = 2;
      e.ultima = 4;
      e.posicion = 1;
      e.arquivoengadir = "/nonexistent-tormid-fuzz/outro.zuk";
      e.prefixo = "/nonexistent-tormid-fuzz/";
      LoadItem(destino, *raiz, e);
      if (!destino.valido()) __builtin_trap();
    }
  } catch (const EXMLException &) {
  }
  return 0;
}
