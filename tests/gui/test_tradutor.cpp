// The toolkit's own dialogs and standard buttons follow the interface language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <iterator>
#include <memory>

#include "core/textosui.h"
#include "tormidapp.h"
#include "tormidf.h"

namespace {

struct Caso {
  int idioma;
  const char *ficheiro;  ///< the toolkit translation loaded (the language's own or its nearest)
  const char *si;        ///< caption of the Yes button of a question
  const char *cancelar;  ///< caption of the Cancel button
  QLocale::Language locale;
};

// Debian ships no toolkit translation for Galician, Basque, Asturian or European Portuguese.
const Caso kcasos[] = {
    {0, "qtbase_es.qm", "&Sí", "Cancelar", QLocale::Spanish},
    {1, "qtbase_es.qm", "&Sí", "Cancelar", QLocale::Galician},
    {2, "qtbase_ca.qm", "&Sí", "Cancel·la", QLocale::Catalan},
    {3, "qtbase_es.qm", "&Sí", "Cancelar", QLocale::Basque},
    {4, "qtbase_pt_BR.qm", "&Sim", "Cancelar", QLocale::Portuguese},
    {5, "qtbase_en.qm", "&Yes", "Cancel", QLocale::English},
    {6, "qtbase_fr.qm", "&Oui", "Annuler", QLocale::French},
    {7, "qtbase_it.qm", "&Sì", "Annulla", QLocale::Italian},
    {8, "qtbase_es.qm", "&Sí", "Cancelar", QLocale::Asturian},
    {9, "qtbase_de.qm", "&Ja", "Abbrechen", QLocale::German},
    {10, "qtbase_pt_BR.qm", "&Sim", "Cancelar", QLocale::Portuguese},
    {11, "qtbase_ca.qm", "&Sí", "Cancel·la", QLocale::Catalan},
};

class Tradutor : public ::testing::Test {
 protected:
  void TearDown() override { tormid::traducirkit(0); }
};

// The captions a question of the window would show.
std::pair<QString, QString> botons() {
  QMessageBox caixa(QMessageBox::Question, "Tormid", "?", QMessageBox::Yes | QMessageBox::Cancel);
  return {caixa.button(QMessageBox::Yes)->text(), caixa.button(QMessageBox::Cancel)->text()};
}

TEST_F(Tradutor, EachLanguageOfTheWindowLoadsItsToolkitTranslationOrTheNearest) {
  static_assert(std::size(kcasos) == tormid::kNumIdiomas);
  TForm1 form;
  for (const Caso &c : kcasos) {
    SCOPED_TRACE(tormid::idioma(c.idioma)->nome);
    form.aplicaidioma(c.idioma);  // the window's own language switch
    EXPECT_EQ(QFileInfo(tormid::traducirkit(c.idioma)).fileName(), QString::fromLatin1(c.ficheiro));
    const auto [si, cancelar] = botons();
    EXPECT_EQ(si, QString::fromUtf8(c.si));
    EXPECT_EQ(cancelar, QString::fromUtf8(c.cancelar));
    EXPECT_EQ(QLocale().language(), c.locale);
  }
}

TEST_F(Tradutor, FallbacksComeAfterTheLanguageItself) {
  EXPECT_EQ(tormid::linguaskit(8), (QStringList{"ast", "es"}));
  EXPECT_EQ(tormid::linguaskit(11), (QStringList{"ca"}));
  EXPECT_EQ(tormid::linguaskit(4), (QStringList{"pt", "pt_BR"}));
  EXPECT_TRUE(tormid::linguaskit(-1).isEmpty());
  EXPECT_TRUE(tormid::linguaskit(tormid::kIdiomaFicheiro).isEmpty());
}

TEST_F(Tradutor, WithoutTranslationsOrForALanguageFileTheToolkitSpeaksEnglish) {
  tormid::traducirkit(9);
  ASSERT_EQ(botons().first, "&Ja");
  QTemporaryDir baleiro;
  EXPECT_TRUE(tormid::traducirkit(9, baleiro.path()).isEmpty());
  EXPECT_EQ(botons().first, "&Yes");

  tormid::traducirkit(6);
  ASSERT_EQ(botons().first, "&Oui");
  EXPECT_TRUE(tormid::traducirkit(tormid::kIdiomaFicheiro).isEmpty());
  EXPECT_EQ(botons().first, "&Yes");
}

}  // namespace
