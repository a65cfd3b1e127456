// Opening a 99-page book of about 1 MB (parse and LoadItem) against libxml2's xmlReadMemory
// on the same text. Target: not slower than libxml2.
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/lector.h"
#include "core/xmlparser.h"

namespace {

std::string libro() {
  std::string t = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<zuk version=\"4.1\">\n    <config>\n";
  t += "          <recursos>$/home/autor/libro/recursos/</recursos>\n";
  t += "          <titulo>Os planetas &amp; as estrelas</titulo>\n";
  for (int i = 0; i < 14; ++i)
    t += "        <liga ir=\"http://exemplo.org/" + std::to_string(i) + "\">Entrada</liga>\n";
  t += "    </config>\n    <libro>\n";
  for (int n = 1; n <= 99; ++n) {
    t += "        <paxina id=\"" + std::to_string(n) + "\" >\n";
    t += "              <tipo>" + std::to_string((n - 1) % 51 + 1) + "</tipo>\n";
    t += "              <cabeceira>Páxina " + std::to_string(n) +
         ": Tom &amp; Jerry&apos;s &lt;b&gt;</cabeceira>\n";
    t += "              <pe>Pé da páxina</pe>\n";
    t += "              <mais ir=\"http://exemplo.org/mais\">Máis</mais>\n";
    t += "              <evalua  crt=\"Moi ben\" icrt=\"Mal\">1</evalua>\n";
    t += "              <imaxe auto=\"1\"  posx=\"10\" posy=\"20\" "
         "alt=\"Festa\">/home/autor/libro/recursos/Festa de "
         "Nadal.jpg</imaxe>\n";
    t += "              <son auto=\"1\">/home/autor/libro/recursos/canción.mp3</son>\n";
    t += "              <texto posx=\"5\" posy=\"6\"><![CDATA[<p><font face=\"Verdana\" size=\"14\">" +
         std::string(3000, 'x') + "</font></p>]]></texto>\n";
    for (int k = 1; k <= 40; ++k)
      t += "              <resp texto=\"Resposta " + std::to_string(k) + " &quot;boa&quot;\" valor=\"" +
           std::to_string(k % 2) + "\">Texto da resposta número " + std::to_string(k) +
           " con &amp; e &lt;marcas&gt; /home/autor/libro/recursos/imaxe.png</resp>\n";
    t += "        </paxina>\n";
  }
  return t + "    </libro>\n</zuk>\n";
}

template <class F>
double mediana(F f, int voltas) {
  std::vector<double> ms;
  for (int i = 0; i < voltas; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main() {
  using namespace tormid;
  const std::string texto = libro();
  const int voltas = 40;
  size_t paxinas = 0;

  const double analise = mediana(
      [&] {
        TXMLDoc doc;
        doc.SetXML(texto);
        paxinas += static_cast<size_t>(doc.Root()->Child(1)->ChildCount());
      },
      voltas);
  Libro l;
  const double abrir = mediana(
      [&] {
        const ResultadoLectura r = cargartexto(l, texto, "/home/autor/libro/libro.zuke");
        paxinas += static_cast<size_t>(r.libro ? l.numpaxinas : 0);
      },
      voltas);
  TXMLDoc doc;
  doc.SetXML(texto);
  const double mapa = mediana(
      [&] {
        l.inicializar();
        EstadoLectura e;
        e.cartafollibro = e.prefixo = "/home/autor/libro/";
        LoadItem(l, *doc.Root(), e);
        paxinas += static_cast<size_t>(l.numpaxinas);
      },
      voltas);
  xmlInitParser();
  const double libxml = mediana(
      [&] {
        xmlDocPtr d = xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "libro.zuke", nullptr,
                                    XML_PARSE_NONET);
        paxinas += d ? 1 : 0;
        xmlFreeDoc(d);
      },
      voltas);
  xmlCleanupParser();

  std::printf("book of %zu bytes, 99 pages; median of %d runs\n", texto.size(), voltas);
  std::printf("parse only (TXMLDoc):            %7.2f ms\n", analise);
  std::printf("open (parse + LoadItem):         %7.2f ms\n", abrir);
  std::printf("  of which LoadItem alone:        %7.2f ms\n", mapa);
  std::printf("libxml2 xmlReadMemory + free:    %7.2f ms\n", libxml);
  std::printf("open / libxml2: %.2f (target <= 1)\n", abrir / libxml);
  return paxinas > 0 && abrir <= libxml ? 0 : 1;
}
