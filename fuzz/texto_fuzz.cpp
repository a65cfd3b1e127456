// Any bytes as the texts the editor reads from a book or from the data folder: page HTML, link
// and image markers, colours, lists, the font lister's output, the settings and language files.
// Each conversion must answer or report a conversion error, never crash, leak or hang; the HTML
// the editor writes for a formatted text must read back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/htmlrico.h"
#include "core/textoformato.h"
#include "core/textosui.h"

using namespace tormid;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char *>(datos), tamanho);

  // A page's HTML shown in the visual editor, then stored again.
  TextoFormato rico;
  try {
    htmlarico(texto, rico);
  } catch (const EConversion &) {
  }
  const std::string html = ricoahtml(rico);
  TextoFormato outra;
  try {
    htmlarico(html, outra);
  } catch (const EConversion &) {
    __builtin_trap();  // the editor could not open what it wrote itself
  }
  (void)ricoahtml(outra);

  (void)htmlamarcas(marcasahtml(texto));
  (void)brasaltos(textoahtml(texto));
  (void)dividetexto(',', texto);
  (void)fontesdesaida(texto);
  try {
    (void)corahex(hexacor(texto));
  } catch (const EConversion &) {
  }

  // The settings file, then the language file, as found in the data folder.
  Textosui textos{};
  int xogador = 0;
  const int n = leridioma(texto, std::nullopt, textos, xogador);
  if (n < 0 || n >= kNumIdiomas) __builtin_trap();  // a settings file always gives a language
  (void)leridioma(std::nullopt, texto, textos, xogador);
  lerlingua(texto, textos);
  return 0;
}
