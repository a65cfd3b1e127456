// Publishing against hostile folders and names: a run is whole or leaves the earlier publication
// untouched, the package has one manifest, names that differ only in letter case are clashes,
// and links are judged by where they lead.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "arquivosproba.h"
#include "core/arquivo.h"
#include "core/publicar.h"
#include "core/zip.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

/// Every entry under `dir` (files, links, folders), relative, with the content of each file.
std::map<std::string, std::string> contido(const fs::path &dir) {
  // Entries are keyed by their path relative to `dir`, so two snapshots of the same folder taken
  // before and after a run compare directly with ==. Any file added, removed, rewritten or swapped
  // for a link then shows as a difference.
  std::map<std::string, std::string> m;
  // Without options the iterator does not descend through a linked folder, so a link leading
  // outside is recorded as one entry and nothing beyond it is read.
  for (const auto &e : fs::recursive_directory_iterator(dir)) {
    const std::string r = e.path().lexically_relative(dir).string();  // a link named as itself
    // Links are tested first because is_symlink looks at the entry itself while is_regular_file
    // follows it. In the other order, a link to a file would be recorded as that file's content. A
    // link maps to "-> " plus its target text, and a folder maps to "/".
    m[r] = e.is_symlink()        ? "-> " + fs::read_symlink(e.path()).string()
           : e.is_regular_file() ? ler(e.path())
                                 : "/";
  }
  return m;
}

/// The hidden temporary files left under `dir`.
std::vector<std::string> restos(const fs::path &dir) {
  // Matches names that start with ".tormid-" (rfind at position 0) at any depth, folders included,
  // and returns their full paths so a failing check can print them.
  std::vector<std::string> r;
  for (const auto &e : fs::recursive_directory_iterator(dir))
    if (e.path().filename().string().rfind(".tormid-", 0) == 0) r.push_back(e.path().string());
  return r;
}

// Lowers only the bytes A to Z and leaves every other byte unchanged, including each byte of a
// multi-byte UTF-8 letter. "IMSManifest.XML" becomes "imsmanifest.xml", while "Ø" and "ø" stay
// different keys.
std::string minusculasascii(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Keeps the entries in the order entradas() gives them, duplicates included, so std::count can
// tell a name written twice from one written once.
std::vector<std::string> nomesde(const Zip &zip) {
  std::vector<std::string> v;
  for (const auto &e : zip.entradas()) v.push_back(e.nome);
  return v;
}

/// A process id that no process has: a child that has ended and been waited for.
pid_t pidmorto() {
  // The child leaves at once through _exit, which skips the stdio flushing and exit handlers it
  // shares with the test process. The parent then waits for it, so the id no longer belongs to any
  // process, not even a zombie.
  const pid_t p = ::fork();
  if (p == 0) ::_exit(0);
  int st = 0;
  ::waitpid(p, &st, 0);
  return p;
}

// Each test gets its own tree under the temporary folder, named by process id and test name.
// "libro" holds the book's files, "alleo" holds files outside the book, and "destino" is the
// publication target.
class Hostil : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("tormid-hostil-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that had the same process id and test name, so each
    // test starts from an empty tree.
    fs::remove_all(base);
    fs::create_directories(base / "libro");
    fs::create_directories(base / "alleo");
    fs::create_directories(base / "destino");
    // The trailing slash lets the tests build paths by plain concatenation, as in dirlibro +
    // "a.jpg".
    dirlibro = (base / "libro").string() + "/";
    destino = (base / "destino").string();
    // Every test's default book can point at this file.
    escribir(dirlibro + "a.jpg", "JPEG a");
  }
  void TearDown() override { fs::remove_all(base); }

  // Adds one page per entry of `imaxes`. Field 0 gets "10" and field 14 gets the image path. With
  // no images, only the title and the resource folder are set. Attachments go into the book's
  // properties unchanged.
  Libro libro(const std::vector<std::string> &imaxes, const std::vector<std::string> &adxuntos = {}) {
    Libro l;
    l.prop.txttitulo = "Libro";
    l.dirrecursos = dirlibro;
    l.prop.adxuntos = adxuntos;
    for (const auto &i : imaxes) {
      l.paxinanova();
      l.actual().campos[0] = "10";
      l.actual().campos[14] = i;
    }
    return l;
  }

  // Publishes into destino with packaging on as "libro.zip". An empty `nalmacen` puts resources
  // beside the book instead of in a subfolder, which several cases below use to make names meet.
  OpcionsPublicar opcions(const std::string &nalmacen = "recursos") {
    OpcionsPublicar o;
    o.donde = destino;
    o.nalmacen = nalmacen;
    o.nlibro = "libro.zuk";
    o.txthtml = "libro.html";
    o.empa = true;
    o.txtempa = "libro.zip";
    o.dirlibro = dirlibro;
    return o;
  }

  // Every question the run asks is answered yes, so no case stops at a prompt. When no Zip is
  // passed, a local one is used and dropped; passing one lets the test read the archive's entries
  // afterwards.
  ResultadoPublicar publicarlibro(Libro &l, OpcionsPublicar o, Zip *zip = nullptr) {
    ChamadasPublicar c;
    c.preguntar = [](int) { return true; };
    Zip propio;
    return publicar(l, o, zip ? *zip : propio, c);
  }

  fs::path base;
  std::string dirlibro, destino;
};

// ---- Whole or untouched.

TEST_F(Hostil, AFailedPublicationLeavesTheEarlierOneUntouchedAndSaysSo) {
  // Names of 254 bytes: the clash's "_2" makes one longer than the file system allows.
  const std::string longo = std::string(250, 'n') + ".jpg";
  // 250 'n' plus ".jpg" is 254 bytes. The numbered clash name, with "_2", is 256 bytes, one past
  // the 255-byte limit that common Linux file systems put on a single name.
  fs::create_directories(base / "libro" / "outra");
  escribir(dirlibro + longo, "first");
  escribir(dirlibro + "outra/" + longo, "second");
  // An empty nlibro keeps the usual "libro.zuk". The third case's 264-byte book name is too long
  // by itself, with no clash needed.
  struct Caso {
    const char *falta;
    std::vector<std::string> imaxes;
    std::string nalmacen;
    std::string nlibro;  ///< the book's name, when not the usual one
  };
  const Caso casos[] = {
      {"a clash name too long, resource subfolder",
       {dirlibro + longo, dirlibro + "outra/" + longo},
       "recursos",
       ""},
      {"a clash name too long, beside the book", {dirlibro + longo, dirlibro + "outra/" + longo}, "", ""},
      {"a book name too long", {dirlibro + "a.jpg"}, "", std::string(260, 'l') + ".zuk"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.falta);
    // Each case starts from a fresh destination holding one successful publication, so nothing
    // from the previous case enters the snapshot.
    fs::remove_all(destino);
    fs::create_directories(destino);
    Libro antes = libro({dirlibro + "a.jpg"});
    // The first publication must succeed, or there would be nothing earlier to protect. The
    // snapshot taken next is what the failed run has to leave exactly as it was.
    ASSERT_EQ(publicarlibro(antes, opcions(c.nalmacen)).estado, kTextoFinalizado);
    const auto publicado = contido(destino);

    Libro l = libro(c.imaxes);
    // A different title makes the second run's book differ from the first, so any file the failed
    // run managed to install would change the snapshot.
    l.prop.txttitulo = "Second";
    OpcionsPublicar o = opcions(c.nalmacen);
    if (!c.nlibro.empty()) o.nlibro = c.nlibro;
    const ResultadoPublicar r = publicarlibro(l, o);
    EXPECT_EQ(r.estado, kTextoErroLibro);
    ASSERT_FALSE(r.erros.empty());
    // The first error must carry the system's cause. The last one must start with "nothing was
    // published" (find returning 0), which is the run's closing summary.
    EXPECT_NE(r.erros.front().find("File name too long"), std::string::npos) << r.erros.front();
    EXPECT_EQ(r.erros.back().find("nothing was published"), 0u) << r.erros.back();
    EXPECT_FALSE(r.htmlpublicado);
    EXPECT_EQ(contido(destino), publicado);
    // Besides the published files being unchanged, the failed run must leave no hidden temporary
    // file behind.
    EXPECT_TRUE(restos(destino).empty());
  }
}

// Drives Lote directly: escribir stages each target, and rematar installs them in order. Turning a
// target into a folder between the two calls makes rematar fail at that target, after the targets
// before it were already installed.
TEST_F(Hostil, ARunThatFailsHalfWayPutsTheEarlierFilesBack) {
  // One target is made a folder after its file was written, so the run fails when it comes to
  // that file, after the ones before it took their names: an earlier file, a new one, a link.
  struct Caso {
    const char *falta;
    size_t falla;  ///< the file whose target becomes a folder
  };
  // Failing at index 0 means nothing was installed yet; index 2 means two files were already in
  // place and must both be undone.
  const Caso casos[] = {{"the last file", 2}, {"the first file", 0}, {"the middle file", 1}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.falta);
    fs::remove_all(destino);
    fs::create_directories(destino);
    const fs::path d(destino);
    // The earlier file gets mode 0640 so that putting it back can be checked for permissions as
    // well as content. ligazon.txt links to it, and novo.txt does not exist yet.
    escribir(d / "vello.txt", "earlier");
    ::chmod((d / "vello.txt").c_str(), 0640);
    fs::create_symlink("vello.txt", d / "ligazon.txt");
    const std::vector<fs::path> alvos = {d / "vello.txt", d / "novo.txt", d / "ligazon.txt"};
    const auto antes = contido(d);
    Lote lote;
    // All three must stage successfully before a target is disturbed, so the failure comes from
    // installing, not from staging.
    for (const auto &a : alvos) ASSERT_TRUE(lote.escribir(a.string(), "new " + a.filename().string()));
    fs::remove(alvos[c.falla]);
    // A non-empty folder now stands where the staged file should go, so installing that target
    // fails.
    fs::create_directories(alvos[c.falla] / "dentro");
    // The expected tree is the earlier one with the failing target replaced by the folder and its
    // subfolder. For index 1, novo.txt never existed, so the erase changes nothing and only the
    // two folders are added.
    auto esperado = antes;
    esperado.erase(alvos[c.falla].filename().string());
    esperado[alvos[c.falla].filename().string()] = "/";
    esperado[(alvos[c.falla].filename() / "dentro").string()] = "/";
    std::string erro;
    // rematar must report failure, intacto must say the earlier state was restored, and the error
    // must name the failing path.
    EXPECT_FALSE(lote.rematar(&erro));
    EXPECT_TRUE(lote.intacto());
    EXPECT_NE(erro.find(alvos[c.falla].string()), std::string::npos) << erro;
    // For index 2, vello.txt and novo.txt were installed before the link's target failed. The
    // expected tree still shows vello.txt as "earlier" and no novo.txt, so both installs had to be
    // undone.
    EXPECT_EQ(contido(d), esperado);
    struct stat st {};
    // At index 0, vello.txt is the folder itself, so its mode is only checked in the other cases.
    if (c.falla != 0) {  // the earlier file is back with its permissions
      ASSERT_EQ(::stat((d / "vello.txt").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
    EXPECT_TRUE(restos(d).empty());
  }
  // And a run that succeeds drops the earlier files it kept.
  fs::remove_all(destino);
  // On success, x.txt is replaced and y.txt is created. The exact map also proves that no kept
  // copy of the earlier x.txt and no temporary file remain.
  fs::create_directories(destino);
  escribir(fs::path(destino) / "x.txt", "earlier");
  Lote lote;
  ASSERT_TRUE(lote.escribir(destino + "/x.txt", "new"));
  ASSERT_TRUE(lote.escribir(destino + "/y.txt", "new y"));
  EXPECT_TRUE(lote.rematar());
  EXPECT_EQ(contido(destino), (std::map<std::string, std::string>{{"x.txt", "new"}, {"y.txt", "new y"}}));
}

TEST_F(Hostil, APublicationRemovesWhatKilledWritersLeftAndNothingElse) {
  // `morto` has been reaped, so no process holds it. `vivo` is the parent of the test process,
  // which is alive while the test runs.
  const std::string morto = std::to_string(pidmorto()), vivo = std::to_string(::getppid());
  // Leftovers are planted both at the destination's top and inside the resource folder, because
  // the run is expected to clean both places.
  fs::create_directories(fs::path(destino) / "recursos");
  struct Caso {
    std::string nome;
    bool quitado;
  };
  // Only the first two names, a hidden file of the expected form whose id belongs to no process,
  // are expected to go. The rest show that a living writer's file, a name without an id, a
  // malformed suffix or id, and a name without the leading dot are all kept.
  const std::vector<Caso> casos = {
      {".tormid-" + morto + "-abcdefghij", true},   // a hidden name of a gone writer
      {".tormid-" + morto + "-AbC123", true},       // the hidden form of a file system without unnamed files
      {".tormid-" + vivo + "-abcdefghij", false},   // a running writer's
      {".tormid-abcdef", false},                    // no process id: whose it is cannot be told
      {".tormid-" + morto + "-abc", false},         // not the form
      {".tormid-" + morto + "-abcdef.jpg", false},  // not the form
      {".tormid-" + morto + "x-abcdefgh", false},   // not the form
      {"tormid-" + morto + "-abcdefghij", false},   // not hidden
  };
  // Each case name is written in both places, so each expectation below is checked twice.
  for (const char *cartafol : {"", "recursos/"})
    for (const Caso &c : casos) escribir(fs::path(destino) / (cartafol + c.nome), "left");
  // A folder of the form is not a file of ours.
  fs::create_directories(fs::path(destino) / (".tormid-" + morto + "-cartafol00"));
  // Nor is a file of another user.
  const std::string alleo = ".tormid-" + morto + "-doutrousuario";
  escribir(fs::path(destino) / alleo, "left");
  // Only as superuser can the file be handed to another owner's id. Otherwise it stays the test's
  // own file, and it is then expected to be removed like the first case.
  const bool root = ::geteuid() == 0 && ::chown((fs::path(destino) / alleo).c_str(), 65534, 65534) == 0;

  Libro l = libro({dirlibro + "a.jpg"});
  // The publication is what triggers the cleanup, so it must finish successfully before the
  // leftovers are checked.
  ASSERT_EQ(publicarlibro(l, opcions()).estado, kTextoFinalizado);
  for (const char *cartafol : {"", "recursos/"})
    for (const Caso &c : casos)
      EXPECT_EQ(fs::exists(fs::path(destino) / (cartafol + c.nome)), !c.quitado) << cartafol << c.nome;
  // A folder whose name has the form is left alone; only files are cleaned.
  EXPECT_TRUE(fs::is_directory(fs::path(destino) / (".tormid-" + morto + "-cartafol00")));
  EXPECT_EQ(fs::exists(fs::path(destino) / alleo), root);
}

// ---- One manifest.

TEST_F(Hostil, ThePackagesOwnNamesAreReserved) {
  // Sits outside the book's folder and serves as the metadata file in the "LOM.xml" case.
  escribir(base / "lom.xml", "<lom/>");
  struct Caso {
    const char *falta;
    std::string adxunto;    ///< an attachment, in the book's folder
    std::string lom;        ///< the metadata file
    std::string publicado;  ///< the attachment's name in the package
    std::string nomelom;    ///< the metadata file's name in the package
  };
  fs::create_directories(base / "meta");
  // A metadata file literally named as the manifest, used to show that the package's own manifest
  // keeps that name and the metadata file is numbered.
  escribir(base / "meta" / "imsmanifest.xml", "<lom/>");
  // In each case the publication's own file keeps the reserved name, and the other file gets "_2"
  // before its extension, keeping its own letter case. "IMSManifest.XML", for example, becomes
  // "IMSManifest_2.XML".
  const Caso casos[] = {
      {"an attachment named as the manifest", "imsmanifest.xml", "", "imsmanifest_2.xml", ""},
      {"the manifest in capitals", "IMSManifest.XML", "", "IMSManifest_2.XML", ""},
      {"the SCORM script", "ScormZuk.js", "", "ScormZuk_2.js", ""},
      {"the metadata file's name", "LOM.xml", (base / "lom.xml").string(), "LOM_2.xml", "lom.xml"},
      {"the page's name", "Libro.Html", "", "Libro_2.Html", ""},
      {"a metadata file named as the manifest", "x.xml", (base / "meta" / "imsmanifest.xml").string(),
       "x.xml", "imsmanifest_2.xml"},
  };
  // Both forms are run because chweb changes which files the publication writes.
  for (bool web : {true, false})
    for (const Caso &c : casos) {
      SCOPED_TRACE(std::string(c.falta) + (web ? ", web form" : ", Flash form"));
      fs::remove_all(destino);
      fs::create_directories(destino);
      // The attachment is created for each case and removed at its end, so it cannot linger into
      // the next case.
      escribir(dirlibro + c.adxunto, "attachment");
      Libro l = libro({dirlibro + "a.jpg"}, {dirlibro + c.adxunto});
      // With an empty resource folder name, attachments land beside the book, where they can meet
      // the package's own names.
      OpcionsPublicar o = opcions("");
      o.chweb = web;
      o.chscorm = true;
      o.edlomes = c.lom;
      Zip zip;
      ASSERT_EQ(publicarlibro(l, o, &zip).estado, kTextoFinalizado);
      const std::vector<std::string> nomes = nomesde(zip);
      std::set<std::string> chaves;
      // Keys are lowered to ASCII, so two entries that differ only in letter case count as one
      // name written twice.
      for (const auto &n : nomes) EXPECT_TRUE(chaves.insert(minusculasascii(n)).second) << "twice: " << n;
      EXPECT_EQ(std::count(nomes.begin(), nomes.end(), c.publicado), 1) << c.publicado;
      EXPECT_EQ(ler(fs::path(destino) / c.publicado), "attachment");
      std::string manifesto;
      for (const auto &e : zip.entradas())
        if (e.nome == "imsmanifest.xml") manifesto = e.datos;
      // The entry named imsmanifest.xml must be the generated manifest, not the attachment's
      // "attachment" text or the metadata's "<lom/>".
      EXPECT_NE(manifesto.find("<manifest"), std::string::npos)
          << "not the package's manifest: " << manifesto;
      if (!c.lom.empty()) {
        EXPECT_EQ(std::count(nomes.begin(), nomes.end(), c.nomelom), 1);
        // The manifest must point at the metadata file by its published name, for example
        // "imsmanifest_2.xml" in the last case.
        EXPECT_NE(manifesto.find("<adlcp:location>" + c.nomelom + "</adlcp:location>"), std::string::npos)
            << manifesto;
      }
      fs::remove(dirlibro + c.adxunto);
    }
}

// ---- Case-only clashes.

TEST_F(Hostil, NamesThatDifferOnlyInCaseAreClashes) {
  // Two folders, so that the list's order (sorted by path) puts the first before the second.
  fs::create_directories(base / "libro" / "p1");
  // Paths are sorted, so everything in p1 comes before everything in p2, and the second file of
  // each case is always the one that gets numbered.
  fs::create_directories(base / "libro" / "p2");
  struct Caso {
    const char *falta;
    std::string primeiro, segundo;  ///< in "p1" and in "p2" of the book's folder
    std::string nalmacen;
    std::string publicado;  ///< the second's published name
  };
  // The last two cases publish beside the book. "LIBRO.ZUK" there clashes with the book's own
  // "libro.zuk", and "Tormid-Player.JS" with a name the publication writes itself. Either way, the
  // resource yields and is numbered.
  const Caso casos[] = {
      {"ASCII letters", "Foto.png", "foto.png", "recursos", "foto_2.png"},
      {"the extension's case too", "A.png", "a.PNG", "recursos", "a_2.PNG"},
      {"Latin-1 letters", "ØÆ.png", "øæ.png", "recursos", "øæ_2.png"},
      {"Latin Extended-A letters", "ŁŻ.png", "łż.png", "recursos", "łż_2.png"},
      {"Greek letters", "ΦΩΤΟ.png", "φωτο.png", "recursos", "φωτο_2.png"},
      {"Cyrillic letters", "Фото.png", "фото.png", "recursos", "фото_2.png"},
      {"the book's own name", "b.jpg", "LIBRO.ZUK", "", "LIBRO_2.ZUK"},
      {"the player's name", "b.jpg", "Tormid-Player.JS", "", "Tormid-Player_2.JS"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.falta);
    fs::remove_all(destino);
    fs::create_directories(destino);
    escribir(dirlibro + "p1/" + c.primeiro, "first");
    escribir(dirlibro + "p2/" + c.segundo, "second");
    Libro l = libro({dirlibro + "p1/" + c.primeiro, dirlibro + "p2/" + c.segundo});
    Zip zip;
    ASSERT_EQ(publicarlibro(l, opcions(c.nalmacen), &zip).estado, kTextoFinalizado);
    const std::string sub = c.nalmacen.empty() ? "" : c.nalmacen + "/";
    // The second file is published under its own letters plus "_2", and the first keeps its name
    // unchanged.
    EXPECT_EQ(ler(fs::path(destino) / (sub + c.publicado)), "second");
    EXPECT_EQ(ler(fs::path(destino) / (sub + c.primeiro)), "first");
    const auto nomes = nomesde(zip);
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), sub + c.publicado), 1) << sub + c.publicado;
    // No archive entry may keep the second file's original name, so only one of each
    // case-insensitive pair exists.
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), sub + c.segundo), 0) << sub + c.segundo;
    // The published book must refer to the renamed file. Wrapping the name in ">" and "<" matches
    // it only as an element's whole text.
    EXPECT_NE(ler(fs::path(destino) / "libro.zuk").find(">" + c.publicado + "<"), std::string::npos);
    // Removing both files keeps them out of the next case's folders, where they could clash with
    // its names.
    fs::remove(dirlibro + "p1/" + c.primeiro);
    fs::remove(dirlibro + "p2/" + c.segundo);
  }
}

// Foto.png is referenced where it already lies, in the destination, and nothing the run writes is
// named like it, so it stays. The book's foto.png then clashes with it and becomes foto_2.png.
// ImsManifest.xml yields to the package's manifest.
TEST_F(Hostil, AResourceLyingInTheResourceFolderGivesWayToTheOwnNames) {
  // Published beside the book: a resource already in the destination keeps its name unless the
  // publication writes a file of that name, in any case.
  escribir(fs::path(destino) / "Foto.png", "already here");
  escribir(fs::path(destino) / "ImsManifest.xml", "an old attachment");
  escribir(dirlibro + "foto.png", "from the book");
  Libro l = libro({destino + "/Foto.png", dirlibro + "foto.png"}, {destino + "/ImsManifest.xml"});
  OpcionsPublicar o = opcions("");
  // SCORM is on so the package writes imsmanifest.xml, which the lying attachment clashes with
  // when letter case is ignored.
  o.chscorm = true;
  Zip zip;
  ASSERT_EQ(publicarlibro(l, o, &zip).estado, kTextoFinalizado);
  const auto nomes = nomesde(zip);
  EXPECT_EQ(ler(fs::path(destino) / "Foto.png"), "already here");
  EXPECT_EQ(ler(fs::path(destino) / "foto_2.png"), "from the book");
  EXPECT_EQ(ler(fs::path(destino) / "ImsManifest_2.xml"), "an old attachment");
  std::set<std::string> chaves;
  for (const auto &n : nomes) EXPECT_TRUE(chaves.insert(minusculasascii(n)).second) << "twice: " << n;
  EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "ImsManifest_2.xml"), 1);
}

// ---- Links.

TEST_F(Hostil, LinksAreJudgedByWhereTheyLead) {
  fs::create_directories(base / "privado" / "sub");
  escribir(base / "privado" / "x.jpg", "private x");
  escribir(base / "privado" / "sub" / "y.jpg", "private y");
  escribir(base / "alleo" / "b.jpg", "outside b");
  // compartido links a folder outside and sub links a subfolder of it, both from inside the book.
  // ligado.jpg links a file outside, propio.jpg links a file of the book, and ligalibro reaches
  // the whole book folder through a link.
  fs::create_symlink("../privado", base / "libro" / "compartido");
  fs::create_symlink("../privado/sub", base / "libro" / "sub");
  fs::create_symlink("../alleo/b.jpg", base / "libro" / "ligado.jpg");
  fs::create_symlink("a.jpg", base / "libro" / "propio.jpg");
  fs::create_symlink("libro", base / "ligalibro");
  struct Caso {
    const char *falta;
    std::string ruta;
    std::string dirlibro;   ///< the book's folder as the author opened it
    const char *publicado;  ///< the content published, nullptr when left out
    bool defora;            ///< listed as from outside the book's folders
    const char *motivo;     ///< the reason it is left out
  };
  // A plain path through a linked folder is published and listed as from outside. A path that
  // climbs with ".." after a linked folder is left out as "climbs out": read as text it stays
  // inside the book, but through the link it ends somewhere else.
  const Caso casos[] = {
      {"a linked folder inside the book's folder", dirlibro + "compartido/x.jpg", dirlibro, "private x", true,
       ""},
      {"climbing out of a linked folder", dirlibro + "sub/../x.jpg", dirlibro, nullptr, false, "climbs out"},
      {"a link to a file outside", dirlibro + "ligado.jpg", dirlibro, "outside b", true, ""},
      {"a link to a file of the book", dirlibro + "propio.jpg", dirlibro, "JPEG a", false, ""},
      {"the book's folder reached through a link", dirlibro + "a.jpg", (base / "ligalibro").string() + "/",
       "JPEG a", false, ""},
      {"climbing inside a book folder reached through a link",
       (base / "ligalibro" / "sub" / ".." / "a.jpg").string(), (base / "ligalibro").string() + "/", nullptr,
       false, "climbs out"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.falta);
    fs::remove_all(destino);
    fs::create_directories(destino);
    Libro l = libro({c.ruta});
    // Both the book's resource folder and the publishing folder are set to the case's folder, so a
    // book opened through ligalibro is judged from that path.
    l.dirrecursos = c.dirlibro;
    OpcionsPublicar o = opcions();
    o.dirlibro = c.dirlibro;
    Zip zip;
    const ResultadoPublicar r = publicarlibro(l, o, &zip);
    EXPECT_EQ(r.estado, kTextoFinalizado) << (r.erros.empty() ? "" : r.erros[0]);
    const std::string nome = fs::path(c.ruta).filename().string();
    if (c.publicado) {
      // The message reads omitidos[0] only when the check fails, which is when the list is not
      // empty.
      EXPECT_TRUE(r.omitidos.empty()) << r.omitidos[0];
      EXPECT_EQ(ler(fs::path(destino) / "recursos" / nome), c.publicado);
      // A resource reached through a link is published as a regular copy, never as a link.
      EXPECT_FALSE(fs::is_symlink(fs::path(destino) / "recursos" / nome));
      const auto nomes = nomesde(zip);
      EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "recursos/" + nome), 1);
    } else {
      ASSERT_EQ(r.omitidos.size(), 1u);
      EXPECT_NE(r.omitidos[0].find(c.motivo), std::string::npos) << r.omitidos[0];
      EXPECT_FALSE(fs::exists(fs::path(destino) / "recursos" / nome));
    }
    // defora must hold exactly the case's path as given, or nothing at all.
    EXPECT_EQ(r.defora, c.defora ? std::vector<std::string>{c.ruta} : std::vector<std::string>{});
  }
}

// Each case makes "media" in the destination a link and publishes into it. Only a link that leads
// to a folder strictly inside the destination is accepted.
TEST_F(Hostil, AResourceFolderLinkedOutOfTheDestinationIsRefused) {
  fs::create_directories(base / "noutra");
  fs::create_directories(fs::path(destino) / "dentro");
  struct Caso {
    const char *falta;
    std::string ligazon;  ///< where "media" in the destination leads
    bool recusado;
  };
  const Caso casos[] = {
      {"a folder beside the destination", "../noutra", true},
      {"an absolute path outside", (base / "noutra").string(), true},
      {"the destination itself", ".", true},
      {"a folder inside the destination", "dentro", false},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.falta);
    // Removes the previous case's link and not its target. On the first pass there is nothing to
    // remove, and remove simply returns false.
    fs::remove(fs::path(destino) / "media");
    fs::create_symlink(c.ligazon, fs::path(destino) / "media");
    const auto antes = contido(destino);
    Libro l = libro({dirlibro + "a.jpg"});
    const ResultadoPublicar r = publicarlibro(l, opcions("media"));
    if (c.recusado) {
      EXPECT_EQ(r.estado, kTextoErroLibro);
      ASSERT_EQ(r.erros.size(), 1u);
      EXPECT_NE(r.erros[0].find("not to a folder inside the destination"), std::string::npos) << r.erros[0];
      // A refused run changes nothing in the destination and writes nothing through the link, so
      // noutra stays empty.
      EXPECT_EQ(contido(destino), antes);
      EXPECT_TRUE(fs::is_empty(base / "noutra"));
    } else {
      EXPECT_EQ(r.estado, kTextoFinalizado);
      // When accepted, the resource lands in the folder the link leads to.
      EXPECT_EQ(ler(fs::path(destino) / "dentro" / "a.jpg"), "JPEG a");
    }
  }
}

}  // namespace
