// Help: the manual of the current language, the English manual in its place, or the offer to visit
// the web site when no manual is installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <vector>

#include "core/textosui.h"
#include "tormidf.h"

namespace {

// Creates the parent folders, then writes a small HTML file; a failing ASSERT here ends only this
// helper.
void crear(const QString &ruta) {
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
  f.write("<html></html>");
}

// One help case: its name, the language index, the files to create and the file expected to open.
struct CasoManual {
  const char *nome;
  int idioma;
  std::vector<const char *> ficheiros;  ///< manual files under the program's folder
  const char *aberto;                   ///< the file opened, or nullptr when help asks text 159
};

class Manual : public ::testing::TestWithParam<CasoManual> {};

TEST_P(Manual, HelpOpensTheManualOfTheCurrentLanguage) {
  const CasoManual &c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TForm1 form;
  form.aplicaidioma(c.idioma);
  // The program folder is bin/ inside the temporary folder, so files under share/tormid/manual lie
  // beside bin.
  form.dirprograma = dir.path() + "/bin/";
  QDir().mkpath(form.dirprograma);
  for (const char *f : c.ficheiros) crear(dir.path() + "/" + f);
  QStringList preguntas;
  QList<QUrl> abertos;
  // Records each question and answers No, so help opens nothing.
  form.preguntarsn = [&](const QString &t) {
    preguntas << t;
    return false;
  };
  // Records each address help asks to open, instead of opening it.
  form.abrirexterno = [&](const QUrl &u) { abertos << u; };

  // SpeedButton133 is the help button.
  form.SpeedButton133->click();

  if (c.aberto) {
    ASSERT_EQ(abertos.size(), 1);
    // Canonical paths are compared, so differently written paths to the same file still match.
    EXPECT_EQ(QFileInfo(abertos[0].toLocalFile()).canonicalFilePath(),
              QFileInfo(dir.path() + "/" + c.aberto).canonicalFilePath());
    EXPECT_TRUE(preguntas.isEmpty());
  } else {
    // Help asks text 159 once, and since the answer is No, nothing is opened.
    EXPECT_TRUE(abertos.isEmpty()) << "No was answered";
    ASSERT_EQ(preguntas.size(), 1);
    EXPECT_EQ(preguntas[0], form.texto(159));
  }
}

// Languages: 0 Spanish, 1 Galician, 7 Italian, 9 German, 10 Brazilian Portuguese.
INSTANTIATE_TEST_SUITE_P(
    Casos, Manual,
    ::testing::Values(
        CasoManual{"BesideTheProgram", 1, {"bin/tormid_en.htm", "bin/tormid_gz.htm"}, "bin/tormid_gz.htm"},
        CasoManual{"InTheManualFolder", 9, {"bin/manual/tormid_de.htm"}, "bin/manual/tormid_de.htm"},
        CasoManual{"InstalledDataFolder",
                   7,
                   {"share/tormid/manual/tormid_en.htm", "share/tormid/manual/tormid_it.htm"},
                   "share/tormid/manual/tormid_it.htm"},
        CasoManual{"BrazilSharesPortuguese", 10, {"bin/manual/tormid_pt.htm"}, "bin/manual/tormid_pt.htm"},
        CasoManual{"EnglishWhenTheLanguageIsMissing",
                   9,
                   {"share/tormid/manual/tormid_en.htm", "share/tormid/manual/tormid_es.htm"},
                   "share/tormid/manual/tormid_en.htm"},
        CasoManual{"LanguageFirstWhereverItLies",
                   0,
                   {"bin/tormid_en.htm", "share/tormid/manual/tormid_es.htm"},
                   "share/tormid/manual/tormid_es.htm"},
        CasoManual{"NoManualAsksText159", 1, {"bin/manual/other.htm", "bin/tormid_fr.htm"}, nullptr}),
    [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
