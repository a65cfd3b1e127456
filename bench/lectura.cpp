// Opening a 99-page book of about 1 MB, each figure as a ratio to its baseline measured in the
// same run, the two interleaved (ours, baseline, ours, baseline...) so that a busy machine slows
// both alike:
//   - in the process: parse + LoadItem against libxml2's xmlReadMemory on the same text
//     (target: not slower);
//   - whole processes: `tormid-cli check FILE` against `xmllint --noout FILE` on the book written
//     to a file, start-up included (target: at most 0.7).
// Usage: bench_lectura [TORMID-CLI [BOOK-FILE-TO-WRITE]]
#include <fcntl.h>
#include <libxml/parser.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

using Reloxo = std::chrono::steady_clock;

double ms(Reloxo::time_point a, Reloxo::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

/// Runs `f` then `base` in turn, `voltas` times each; the medians of both, in milliseconds.
template <class F, class G>
std::pair<double, double> intercalado(F f, G base, int voltas) {
  std::vector<double> a, b;
  for (int i = 0; i < voltas; ++i) {
    auto t0 = Reloxo::now();
    f();
    auto t1 = Reloxo::now();
    base();
    auto t2 = Reloxo::now();
    a.push_back(ms(t0, t1));
    b.push_back(ms(t1, t2));
  }
  return {mediana(a), mediana(b)};
}

/// Runs a program with its output thrown away; its exit code (-1 when it could not run) and the
/// processor time it took (user and system), in milliseconds.
int executar(const std::vector<std::string> &argv, double *cpu = nullptr) {
  std::vector<char *> av;
  for (const std::string &s : argv) av.push_back(const_cast<char *>(s.c_str()));
  av.push_back(nullptr);
  posix_spawn_file_actions_t accions;
  posix_spawn_file_actions_init(&accions);
  posix_spawn_file_actions_addopen(&accions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&accions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int r = posix_spawnp(&pid, av[0], &accions, nullptr, av.data(), environ);
  posix_spawn_file_actions_destroy(&accions);
  if (r != 0) return -1;
  int estado = 0;
  rusage uso{};
  if (wait4(pid, &estado, 0, &uso) != pid) return -1;
  auto msde = [](const timeval &t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  if (cpu) *cpu = msde(uso.ru_utime) + msde(uso.ru_stime);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace

int main(int argc, char **argv) {
  using namespace tormid;
  const std::string texto = libro();
  const int voltas = 40;
  size_t paxinas = 0;
  bool ok = true;

  // ---- In the process.
  xmlInitParser();
  auto libxml = [&] {
    xmlDocPtr d =
        xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "libro.zuke", nullptr, XML_PARSE_NONET);
    paxinas += d ? 1 : 0;
    xmlFreeDoc(d);
  };
  const auto [analise, libxml1] = intercalado(
      [&] {
        TXMLDoc doc;
        doc.SetXML(texto);
        paxinas += static_cast<size_t>(doc.Root()->Child(1)->ChildCount());
      },
      libxml, voltas);
  Libro l;
  const auto [abrir, libxml2] = intercalado(
      [&] {
        const ResultadoLectura r = cargartexto(l, texto, "/home/autor/libro/libro.zuke");
        paxinas += static_cast<size_t>(r.libro ? l.numpaxinas : 0);
      },
      libxml, voltas);
  TXMLDoc doc;
  doc.SetXML(texto);
  const auto [mapa, libxml3] = intercalado(
      [&] {
        l.inicializar();
        EstadoLectura e;
        e.cartafollibro = e.prefixo = "/home/autor/libro/";
        LoadItem(l, *doc.Root(), e);
        paxinas += static_cast<size_t>(l.numpaxinas);
      },
      libxml, voltas);
  xmlCleanupParser();

  std::printf("book of %zu bytes, 99 pages; medians of %d interleaved runs, ours / libxml2 xmlReadMemory\n",
              texto.size(), voltas);
  std::printf("parse only (TXMLDoc):        %7.2f ms / %7.2f ms = %.2f\n", analise, libxml1,
              analise / libxml1);
  std::printf("open (parse + LoadItem):     %7.2f ms / %7.2f ms = %.2f (target <= 1)\n", abrir, libxml2,
              abrir / libxml2);
  std::printf("  LoadItem alone:            %7.2f ms / %7.2f ms = %.2f\n", mapa, libxml3, mapa / libxml3);
  ok = ok && paxinas > 0 && abrir <= libxml2;

  // ---- Whole processes on the book in a file.
  const std::string cli = argc > 1 ? argv[1] : TORMID_CLI;
  std::string arquivo;
  std::filesystem::path cartafol;
  if (argc > 2) {
    arquivo = argv[2];
  } else {
    std::string modelo = (std::filesystem::temp_directory_path() / "bench_lectura.XXXXXX").string();
    if (!mkdtemp(modelo.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    cartafol = modelo;
    arquivo = (cartafol / "libro.zuke").string();
  }
  std::ofstream(arquivo, std::ios::binary) << texto;
  const std::vector<std::string> check = {cli, "check", arquivo}, xmllint = {"xmllint", "--noout", arquivo};
  if (executar(check) != 0 || executar(xmllint) != 0) {
    std::fprintf(stderr, "cannot run \"%s check\" or \"xmllint --noout\" on %s\n", cli.c_str(),
                 arquivo.c_str());
    return 1;
  }
  // Each process's wall-clock time, and its processor time, which a machine busy with other work
  // disturbs less (the time spent waiting for a processor is not in it).
  const int procesos = 21;
  std::vector<double> cpunos, cpubase;
  double cpu = 0;
  const auto [nos, base] = intercalado([&] { executar(check, &cpu), cpunos.push_back(cpu); },
                                       [&] { executar(xmllint, &cpu), cpubase.push_back(cpu); }, procesos);
  if (!cartafol.empty()) std::filesystem::remove_all(cartafol);
  std::printf("medians of %d interleaved processes, tormid-cli check FILE / xmllint --noout FILE:\n",
              procesos);
  std::printf("  wall clock:                %7.2f ms / %7.2f ms = %.2f (target <= 0.7)\n", nos, base,
              nos / base);
  std::printf("  processor time:            %7.2f ms / %7.2f ms = %.2f\n", mediana(cpunos), mediana(cpubase),
              mediana(cpunos) / mediana(cpubase));
  ok = ok && nos <= 0.7 * base;
  return ok ? 0 : 1;
}
