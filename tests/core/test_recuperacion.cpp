// Recovery copies: their folder, writing and listing them, removing them, and the session lock.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "core/lector.h"
#include "core/libro.h"
#include "core/recuperacion.h"

using namespace tormid;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class Entorno {
 public:
  Entorno(const char *nome, const char *valor) : nome_(nome) {
    if (const char *v = std::getenv(nome)) antes_ = v;
    if (valor)
      ::setenv(nome, valor, 1);
    else
      ::unsetenv(nome);
  }
  ~Entorno() {
    if (antes_)
      ::setenv(nome_, antes_->c_str(), 1);
    else
      ::unsetenv(nome_);
  }

 private:
  const char *nome_;
  std::optional<std::string> antes_;
};

class Recuperacion : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tormid-recuperacion-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static Libro librode(const std::string &cabeceira) {
    Libro l;
    l.paxinanova();
    l.actual().campos[0] = "2";
    l.actual().campos[35] = cabeceira;
    l.prop.txttitulo = "Os ríos";
    return l;
  }

  fs::path dir;
};

}  // namespace

TEST(CartafolRecuperacion, StateFolderOrItsDefaultUnderHome) {
  const struct {
    const char *estado, *casa, *esperado;
  } casos[] = {
      {"/x/estado", "/home/ana", "/x/estado/tormid/"},
      {"/x/estado/", "/home/ana", "/x/estado/tormid/"},
      {nullptr, "/home/ana", "/home/ana/.local/state/tormid/"},
      {"", "/home/ana", "/home/ana/.local/state/tormid/"},
      {"relativo/estado", "/home/ana", "/home/ana/.local/state/tormid/"},  // must be absolute
      {nullptr, nullptr, ""},
      {nullptr, "relativa", ""},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string(c.estado ? c.estado : "(unset)") + " " + (c.casa ? c.casa : "(unset)"));
    Entorno e1("XDG_STATE_HOME", c.estado), e2("HOME", c.casa);
    EXPECT_EQ(cartafolrecuperacion(), c.esperado);
  }
}

TEST_F(Recuperacion, CopyReadsBackAsTheBookAndLeavesTheBookAlone) {
  Libro l = librode("Cabeceira");
  l.prop.chkben = true;  // saving would fill the default "right" message in
  ASSERT_TRUE(gardarcopia(l, dir.string() + "/sub/", "s1", "/home/ana/libros/ríos.zuke", 1700000000));
  EXPECT_TRUE(l.prop.txtben.empty());

  const auto copias = copiasrecuperacion(dir.string() + "/sub/");
  ASSERT_EQ(copias.size(), 1u);
  EXPECT_EQ(copias[0].clave, "s1");
  EXPECT_EQ(copias[0].rutalibro, "/home/ana/libros/ríos.zuke");
  EXPECT_EQ(copias[0].tempo, 1700000000);
  EXPECT_EQ(fs::path(copias[0].rutacopia), dir / "sub" / "s1.zuke");

  Libro lido;
  ASSERT_TRUE(cargar(lido, copias[0].rutacopia).ok);
  EXPECT_EQ(lido.numpaxinas, 1);
  EXPECT_EQ(lido.paxina(1).campos[35], "Cabeceira");
  EXPECT_EQ(lido.prop.txttitulo, "Os ríos");
}

TEST_F(Recuperacion, ListsWholeCopiesNewestFirstAndWritingAgainReplaces) {
  ASSERT_TRUE(gardarcopia(librode("vella"), dir.string(), "a", "", 100));
  ASSERT_TRUE(gardarcopia(librode("nova"), dir.string(), "b", "/l/b.zuke", 300));
  ASSERT_TRUE(gardarcopia(librode("media"), dir.string(), "c", "/l/c.zuke", 200));
  // Not copies: a description without its book, a book without its description, a foreign file.
  std::ofstream(dir / "d.info") << "tormid-copia 1\n50\n/l/d.zuke";
  std::ofstream(dir / "e.zuke") << "<zuk/>";
  std::ofstream(dir / "f.info") << "outra cousa\n50\n";
  std::ofstream(dir / "f.zuke") << "<zuk/>";

  auto copias = copiasrecuperacion(dir.string());
  ASSERT_EQ(copias.size(), 3u);
  EXPECT_EQ(copias[0].clave, "b");
  EXPECT_EQ(copias[1].clave, "c");
  EXPECT_EQ(copias[2].clave, "a");
  EXPECT_EQ(copias[2].rutalibro, "");  // a book never saved

  // The next copy of a session replaces its last one.
  ASSERT_TRUE(gardarcopia(librode("máis nova"), dir.string(), "a", "/l/a.zuke", 400));
  copias = copiasrecuperacion(dir.string());
  ASSERT_EQ(copias.size(), 3u);
  EXPECT_EQ(copias[0].clave, "a");
  EXPECT_EQ(copias[0].rutalibro, "/l/a.zuke");
  Libro lido;
  ASSERT_TRUE(cargar(lido, copias[0].rutacopia).ok);
  EXPECT_EQ(lido.paxina(1).campos[35], "máis nova");

  borrarcopia(dir.string(), "a");
  EXPECT_FALSE(fs::exists(dir / "a.zuke"));
  EXPECT_FALSE(fs::exists(dir / "a.info"));
  EXPECT_EQ(copiasrecuperacion(dir.string()).size(), 2u);
  borrarcopia(dir.string(), "a");  // already gone: nothing happens
  EXPECT_TRUE(copiasrecuperacion((dir / "non-existe").string()).empty());
}

TEST_F(Recuperacion, AnUnwritableFolderFailsWithAReason) {
  fs::create_directories(dir);
  std::ofstream(dir / "ficheiro") << "x";
  std::string erro;
  EXPECT_FALSE(gardarcopia(librode("x"), (dir / "ficheiro" / "sub").string(), "s", "", 1, &erro));
  EXPECT_FALSE(erro.empty());
}

TEST_F(Recuperacion, ALockIsHeldByOneClaimAtATime) {
  BloqueoCopia a, b;
  ASSERT_TRUE(a.tomar(dir.string(), "s1"));
  EXPECT_TRUE(fs::exists(dir / "s1.lock"));
  EXPECT_FALSE(b.tomar(dir.string(), "s1"));  // held by a running session
  EXPECT_TRUE(b.tomar(dir.string(), "s2"));
  a.soltar(false);
  EXPECT_TRUE(fs::exists(dir / "s1.lock"));
  BloqueoCopia c;
  EXPECT_TRUE(c.tomar(dir.string(), "s1"));  // a session that ended leaves the copy free
  EXPECT_EQ(c.clave(), "s1");
  c.soltar(true);
  EXPECT_FALSE(fs::exists(dir / "s1.lock"));
}

TEST_F(Recuperacion, CopiesAndTheirFolderAreTheOwnersAlone) {
  // Whatever the process's file creation mask, and whatever the folder's mode before.
  struct Mascara {
    mode_t antes = ::umask(0);
    ~Mascara() { ::umask(antes); }
  } mascara;
  struct Caso {
    const char *nome;
    bool existia;
  };
  for (const Caso c : {Caso{"nova", false}, Caso{"de-antes", true}}) {
    SCOPED_TRACE(c.nome);
    const fs::path copias = dir / c.nome / "tormid";
    if (c.existia) {
      fs::create_directories(copias);
      fs::permissions(copias, fs::perms(0755));
    }
    const fs::path libro = dir / c.nome / "privado.zuke";
    fs::create_directories(libro.parent_path());
    std::ofstream(libro) << "<zuk/>";
    fs::permissions(libro, fs::perms(0600));

    ASSERT_TRUE(gardarcopia(librode("segredo"), copias.string() + "/", "s", libro.string(), 10));
    BloqueoCopia b;
    ASSERT_TRUE(b.tomar(copias.string(), "s"));
    EXPECT_EQ(fs::status(copias).permissions(), fs::perms(0700));
    for (const char *f : {"s.zuke", "s.info", "s.lock"})
      EXPECT_EQ(fs::status(copias / f).permissions(), fs::perms(0600)) << f;
  }
}

namespace {

// Runs `corpo` in a child process that tells this one when it is done, then waits to be killed.
// Returns the child's id, or -1 when `corpo` failed.
pid_t fillo(const std::function<bool()> &corpo) {
  int tubo[2];
  if (::pipe(tubo) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tubo[0]);
    const char r = corpo() ? 'o' : 'x';
    if (::write(tubo[1], &r, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(tubo[1]);
  char r = 0;
  const bool listo = pid > 0 && ::read(tubo[0], &r, 1) == 1 && r == 'o';
  ::close(tubo[0]);
  if (pid > 0 && !listo) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  return listo ? pid : -1;
}

void matar(pid_t pid) {
  ::kill(pid, SIGKILL);
  int estado = 0;
  ::waitpid(pid, &estado, 0);
}

}  // namespace

TEST_F(Recuperacion, LocksOfKilledSessionsWithoutACopyAreRemoved) {
  const std::string c = dir.string();
  // A session killed before it wrote any copy, and one killed with its copy on disk.
  const pid_t morta = fillo([&] {
    static BloqueoCopia sen, con;  // held until the process is killed
    return sen.tomar(c, "sen-copia") && con.tomar(c, "con-copia") &&
           gardarcopia(librode("x"), c, "con-copia", "", 1);
  });
  ASSERT_GT(morta, 0);
  matar(morta);
  // A session that is still running, in another process, with no copy yet; and one in this one.
  const pid_t viva = fillo([&] {
    static BloqueoCopia b;
    return b.tomar(c, "viva");
  });
  ASSERT_GT(viva, 0);
  BloqueoCopia propia;
  ASSERT_TRUE(propia.tomar(c, "propia"));
  std::ofstream(dir / "alleo.txt") << "x";

  EXPECT_EQ(limparbloqueos(c), 1);
  EXPECT_FALSE(fs::exists(dir / "sen-copia.lock"));
  EXPECT_TRUE(fs::exists(dir / "con-copia.lock"));  // the copy is offered, then both go
  EXPECT_TRUE(fs::exists(dir / "viva.lock"));
  EXPECT_TRUE(fs::exists(dir / "propia.lock"));
  EXPECT_TRUE(fs::exists(dir / "alleo.txt"));
  EXPECT_EQ(copiasrecuperacion(c).size(), 1u);
  BloqueoCopia outra;
  EXPECT_FALSE(outra.tomar(c, "viva")) << "the running session still holds its lock";

  matar(viva);
  EXPECT_EQ(limparbloqueos(c), 1);
  EXPECT_FALSE(fs::exists(dir / "viva.lock"));
  EXPECT_EQ(limparbloqueos((dir / "non-existe").string()), 0);
}
