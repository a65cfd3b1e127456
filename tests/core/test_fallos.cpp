// Why a save, an open or a publication failed, as the author is told; the resources of a book
// whose files are missing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/arquivo.h"
#include "core/escritor.h"
#include "core/fallos.h"
#include "core/lector.h"
#include "core/publicar.h"
#include "core/recursosfaltan.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

constexpr int kEspanol = 0, kIngles = 5;

fs::path cartafolproba(const char *nome) {
  const fs::path d = fs::temp_directory_path() / nome;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

Libro libroduaspaxinas() {
  Libro l;
  for (int i = 0; i < 2; ++i) {
    l.paxinanova();
    l.actual().campos[0] = "29";
  }
  return l;
}

}  // namespace

TEST(Fallos, AFailedSaveToldWithTheReasonAndTheFile) {
  const fs::path dir = cartafolproba("tormid-fallos-gardar");
  fs::create_directories(dir / "cartafol.zuke");
  Libro l = libroduaspaxinas();
  struct Caso {
    std::string ruta;
    bool limite;  // the file-size limit is lowered to 1 KB for the save
    int codigo;
    const char *ingles, *espanol;
  };
  const Caso casos[] = {
      {(dir / "non" / "x.zuke").string(), false, kFalloSenCartafol, "no such folder", "no existe la carpeta"},
      {(dir / "cartafol.zuke").string(), false, EISDIR, "is a folder", "es una carpeta"},
      {(dir / "grande.zuke").string(), true, EFBIG, "file too large", "archivo demasiado grande"},
  };
  l.paxina(1).campos[35] = std::string(4096, 'x');
  ignorarlimitetamano();
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.ruta);
    esquecerfallo();
    struct rlimit antes {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    if (c.limite) {
      struct rlimit pequeno = antes;
      pequeno.rlim_cur = 1024;
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    }
    std::string erro;
    const bool gardado = gardalocal(l, c.ruta, &erro);
    ::setrlimit(RLIMIT_FSIZE, &antes);
    EXPECT_FALSE(gardado);
    const Fallo f = ultimofallo();
    EXPECT_EQ(f.codigo, c.codigo);
    EXPECT_EQ(f.ruta, c.ruta);  // the book asked for, not a temporary name or its folder
    EXPECT_EQ(mensaxefallo("ERROR", f, kIngles), "ERROR\n" + std::string(c.ingles) + ": " + c.ruta);
    EXPECT_EQ(razonfallo(f, kEspanol), c.espanol);
  }
}

TEST(Fallos, ReasonsOfTheSystemInTheInterfaceLanguage) {
  const fs::path dir = cartafolproba("tormid-fallos-razons");
  struct Caso {
    int codigo;
    const char *ingles;
  };
  const Caso casos[] = {{EACCES, "permission denied"},
                        {EPERM, "permission denied"},
                        {ENOSPC, "disk full"},
                        {EROFS, "read-only disk"},
                        {kFalloNonRegular, "not a regular file"}};
  for (const Caso &c : casos) EXPECT_EQ(razonfallo(Fallo{c.codigo, "x", {}}, kIngles), c.ingles) << c.codigo;
  // A number without a text of ours: the system's own text.
  EXPECT_EQ(razonfallo(Fallo{EBUSY, "x", {}}, kIngles), std::strerror(EBUSY));
  // A missing file in a folder that exists is a missing file, not a missing folder.
  anotarfallo(ENOENT, (dir / "nada.zuke").string());
  EXPECT_EQ(razonfallo(ultimofallo(), kIngles), "no such file");
  anotarfallo(ENOENT, (dir / "nada" / "nada.zuke").string());
  EXPECT_EQ(razonfallo(ultimofallo(), kIngles), "no such folder");
  // Nothing to tell: the text alone.
  EXPECT_EQ(mensaxefallo("ERROR", Fallo{}, kIngles), "ERROR");
}

TEST(Fallos, AFailedOpenCarriesTheReason) {
  const fs::path dir = cartafolproba("tormid-fallos-abrir");
  std::ofstream(dir / "lixo.zuke") << "no xml here";
  Libro l;
  const std::string falta = (dir / "falta.zuke").string();
  ResultadoLectura r = cargar(l, falta);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(mensaxefallo(mensaxeerroarquivo(falta), r.fallo, kIngles),
            mensaxeerroarquivo(falta) + "\nno such file: " + falta);
  r = cargar(l, dir.string());
  EXPECT_EQ(razonfallo(r.fallo, kIngles), "is a folder");
  // A file that is not a book: the reader's message, naming the file.
  const std::string lixo = (dir / "lixo.zuke").string();
  r = cargar(l, lixo);
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.fallo.codigo, 0);
  EXPECT_FALSE(r.fallo.texto.empty());
  EXPECT_EQ(r.fallo.ruta, lixo);
}

TEST(Fallos, PublishingNamesEachFailureWithItsReason) {
  const fs::path dir = cartafolproba("tormid-fallos-publicar");
  Libro l = libroduaspaxinas();
  const std::string falta = (dir / "non.png").string();
  l.paxina(2).campos[14] = falta;
  fs::create_directories(dir / "saida" / "libro.zuk");  // a folder where the book file goes
  OpcionsPublicar o;
  o.donde = (dir / "saida").string();
  o.nlibro = "libro.zuk";
  o.sihtml = false;
  Zip zip;
  const ResultadoPublicar r = exportarlibro(l, o, zip);
  EXPECT_EQ(r.estado, kTextoErroLibro);
  // The missing resource is no failure of the run: it is listed apart, with its reason.
  ASSERT_EQ(r.faltan.size(), 1u);
  EXPECT_EQ(r.faltan[0].codigo, ENOENT);
  EXPECT_EQ(r.faltan[0].ruta, falta);
  ASSERT_EQ(r.fallos.size(), 1u);
  EXPECT_EQ(r.fallos[0].codigo, EISDIR);
  EXPECT_EQ(r.fallos[0].ruta, (dir / "saida" / "libro.zuk").string());
}

TEST(RecursosFaltan, TheBookFirstThenPageByPage) {
  const fs::path dir = cartafolproba("tormid-faltan");
  std::ofstream(dir / "ben.png") << "png";
  const std::string ben = (dir / "ben.png").string(), logo = (dir / "logo.png").string(),
                    foto = (dir / "foto.png").string(), son = (dir / "son.mp3").string();
  Libro l = libroduaspaxinas();
  l.prop.logo = logo;
  l.paxina(1).campos[14] = ben;  // found: not listed
  l.paxina(1).campos[36] = son;
  l.paxina(2).campos[14] = foto;
  l.paxina(2).campos[36] = foto;  // twice on one page: once
  const std::vector<RecursoFalta> faltan = recursosfaltan(l);
  ASSERT_EQ(faltan.size(), 3u);
  EXPECT_EQ(faltan[0].paxina, 0);
  EXPECT_EQ(faltan[0].ruta, logo);
  EXPECT_EQ(faltan[1].paxina, 1);
  EXPECT_EQ(faltan[1].ruta, son);
  EXPECT_EQ(faltan[2].paxina, 2);
  EXPECT_EQ(faltan[2].ruta, foto);
  EXPECT_EQ(linhasfaltan(faltan, kIngles),
            (std::vector<std::string>{"book: " + logo, "page 1: " + son, "page 2: " + foto}));
  EXPECT_EQ(linhasfaltan({{2, "a.png"}}, 1), std::vector<std::string>{"páxina 2: a.png"});
  // Web addresses and bare words (a field holding a word by the page's settings) are no files.
  Libro palabras = libroduaspaxinas();
  palabras.prop.logo = "https://example.org/logo.png";
  palabras.paxina(1).campos[14] = "PALABRA";
  EXPECT_TRUE(recursosfaltan(palabras).empty());
  // A broken link is missing; a book whose files are all there has nothing to list.
  fs::create_symlink(dir / "ningures.png", dir / "ligazon.png");
  Libro outro = libroduaspaxinas();
  outro.paxina(1).campos[14] = ben;
  EXPECT_TRUE(recursosfaltan(outro).empty());
  outro.paxina(2).campos[14] = (dir / "ligazon.png").string();
  ASSERT_EQ(recursosfaltan(outro).size(), 1u);
  EXPECT_EQ(recursosfaltan(outro)[0].paxina, 2);
}
