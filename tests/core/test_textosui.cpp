/*
 * Checks the interface texts: per-language tables read by row number, rows composed from other
 * rows through {k} references, parsing of table data files with errors tied to their line, the
 * language list and its mapping to player languages, relabelling of controls through rotulos,
 * one-line page type descriptions, and how the language is chosen at start-up from a settings file
 * or a language file in a new and an old folder. The helpers find the rotulo for a control and
 * use, render its text, and apply a table while checking the player number it reports. The file
 * tests run in a fresh temporary folder for each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "core/catalogo.h"
#include "core/textosextra.h"
#include "core/textosui.h"
#include "core/textosui_datos.h"

using namespace tormid;

namespace {

// Linear search of rotulos(). Entries without a control are skipped, and the use must match as
// well, so a control listed only under another use gives null.
const Rotulo *rotulo(const char *control, Uso uso = Uso::Texto) {
  for (const Rotulo &r : rotulos())
    if (r.control && std::string(r.control) == control && r.uso == uso) return &r;
  return nullptr;
}

std::string mostra(const char *control, const Textosui &t, Uso uso = Uso::Texto) {
  const Rotulo *r = rotulo(control, uso);
  // A missing rotulo fails the test here, but an empty string is still returned, so the caller's
  // EXPECT_EQ reports it instead of dereferencing null.
  EXPECT_NE(r, nullptr) << control;
  return r ? textorotulo(*r, t) : std::string();
}

Textosui aplicado(int n) {
  Textosui t;
  // Starts at -1 so that a call that never sets it cannot pass, since 0 is a real player number.
  int xogador = -1;
  EXPECT_TRUE(aplicaidioma(n, t, xogador));
  EXPECT_EQ(xogador, idiomas()[static_cast<size_t>(n)].numxogador);
  return t;
}

}  // namespace

// ---- tables ----

TEST(Textosui, SpanishAndEnglishSampleRows) {
  // Index 0 is the ESP table and 5 the ENG one, as LanguageList shows. Leading and trailing blanks
  // such as " llevando" or "Target folder " belong to the rows and must come back unchanged.
  struct Caso {
    int idioma, fila;
    const char *texto;
  } casos[] = {
      {0, 0, "Abrir"},
      {0, 9, "Sopa de letras"},
      {0, 116, "Esto borrará todas las páginas, ¿está de acuerdo?"},
      {0, 162, ""},
      {0, 182, " llevando"},
      {0, 195, "¿Cerrar Tormid?"},
      {0, 219, "Licencia"},
      {0, 220, "tormid_es"},
      {5, 9, "Word search"},
      {5, 13, "Sentences"},
      {5, 56, "Target folder "},
      {5, 181, " exact"},
      {5, 195, "Do you really want to exit?"},
      {5, 220, "tormid_en"},
  };
  for (const Caso &c : casos) {
    Textosui t = textosidioma(c.idioma);
    EXPECT_EQ(t[static_cast<size_t>(c.fila)], c.texto) << c.idioma << " row " << c.fila;
  }
}

TEST(Textosui, EveryTableIsComplete) {
  // There must be exactly one data table for each language in the list.
  ASSERT_EQ(textosui::numtaboas(), kNumIdiomas);
  Textosui es = textosidioma(0);
  for (int n = 0; n < kNumIdiomas; ++n) {
    const char *codigo = idiomas()[static_cast<size_t>(n)].codigo;
    Textosui t = textosidioma(n);
    for (size_t i = 0; i < t.size(); ++i) {
      ASSERT_NE(textosui::textotaboa(n, static_cast<int>(i)), nullptr) << codigo << " row " << i;
      // A row may be empty only where the same row of table 0 is empty too.
      EXPECT_TRUE(es[i].empty() || !t[i].empty()) << codigo << " row " << i;
      // autf8 leaves valid UTF-8 unchanged, so equality proves the row is already UTF-8.
      EXPECT_EQ(autf8(t[i]), t[i]) << codigo << " row " << i;
      // A brace left in a row would mean some {k} reference was not composed.
      EXPECT_EQ(t[i].find_first_of("{}"), std::string::npos) << codigo << " row " << i << ": " << t[i];
    }
    EXPECT_EQ(t[kTextoManual], idiomas()[static_cast<size_t>(n)].manual) << codigo;
    // The product's own rows: its long title, the offer to visit its web site, the translators.
    EXPECT_NE(t[130].find("Tormid"), std::string::npos) << codigo;
    EXPECT_NE(t[159].find("Tormid"), std::string::npos) << codigo;
    EXPECT_NE(t[159].find(kwebtormid), std::string::npos) << codigo;
    // Row 162 must be empty for indices 0 and 1 and filled for every other language.
    EXPECT_EQ(t[162].empty(), n == 0 || n == 1) << codigo << ": only Spanish and Galician credit nobody";
  }
  // Past the last table or the last row, textotaboa gives null instead of reading beyond the data.
  EXPECT_EQ(textosui::textotaboa(kNumIdiomas, 0), nullptr);
  EXPECT_EQ(textosui::textotaboa(0, kNumTextosui), nullptr);
}

TEST(Textosui, ReadingADataFile) {
  // The file may start with a mark and hold comment lines, blank lines and CRLF endings; none of
  // these count as rows.
  std::string contido = "\xEF\xBB\xBF# comment\r\n\n";
  // Row 1 has inner quotes and blanks at both ends, and row 2 refers to row 1 through {1}; every
  // other row is "t".
  for (int k = 0; k < kNumTextosui; ++k)
    contido += std::to_string(k) +
               (k == 1   ? " \"  dos \"quoted\" \""
                : k == 2 ? " \"{1}-2 \""
                         : " \"t\"") +
               "\r\n";
  textosui::TaboaLida t = textosui::lertaboaidioma(contido);
  // The streamed message is evaluated only when the assertion fails, so front() is called only
  // when errors exist.
  ASSERT_TRUE(t.erros.empty()) << t.erros.front().linha << ": " << t.erros.front().mensaxe;
  EXPECT_EQ(t.textos[0], "t");
  EXPECT_EQ(t.textos[1], "  dos \"quoted\" ");
  EXPECT_EQ(t.textos[2], "{1}-2 ");
  // Composing row 2 puts row 1 in place of {1}: "  dos \"quoted\" " followed by "-2 ".
  EXPECT_EQ(textosui::compon(t.textos[2], t.textos), "  dos \"quoted\" -2 ");
  // Only {k} with k a row is a reference; any other brace is text.
  EXPECT_EQ(textosui::compon("{x}{0}{999}{", t.textos), "{x}t{999}{");
  // References are listed in the order they appear, and a non-numeric brace adds nothing.
  EXPECT_EQ(textosui::referencias("{163} {0}{x}"), (std::vector<int>{163, 0}));
}

TEST(Textosui, FaultsInADataFileNameTheirLine) {
  // A well-formed file, rows 0 to 220 on lines 1 to 221, with line `linha` replaced (or followed by
  // `troco` when `engade`); an empty `troco` drops the line.
  auto fichero = [](int linha, const std::string &troco, bool engade = false) {
    std::string s;
    for (int k = 0; k < kNumTextosui; ++k) {
      // With `engade` the original line stays and `troco` follows it, so every later line moves
      // down by one.
      if (k + 1 != linha || engade) s += std::to_string(k) + " \"t\"\n";
      if (k + 1 == linha && !troco.empty()) s += troco + "\n";
    }
    return s;
  };
  // One message covers each badly shaped line: a missing quote or index, two blanks, text after
  // the closing quote, an unclosed quote.
  const char *forma = "expected an index, one blank and a text in double quotes";
  struct Caso {
    std::string contido;
    int linha;
    std::string mensaxe;
  } casos[] = {
      {fichero(8, ""), 8, "row 7 is missing"},
      {fichero(221, ""), 220, "row 220 is missing"},
      {fichero(6, "3 \"again\"", true), 7, "row 3 given twice (first at line 4)"},
      {fichero(6, "221 \"x\"", true), 7, "row 221 is out of range (0 to 220)"},
      {fichero(6, "5 x"), 6, forma},
      {fichero(6, "5  \"x\""), 6, forma},
      {fichero(6, "5 \"x\" y"), 6, forma},
      {fichero(6, "5 \""), 6, forma},
      {fichero(6, "\"x\""), 6, forma},
      {fichero(6, "5 \"P\xE1ginas\""), 6, "row 5 is not valid UTF-8"},
      {fichero(6, "5 \"{230}\""), 6, "row 5 refers to row 230, out of range"},
  };
  // Only the first error is checked, both its line and its exact message.
  for (const Caso &c : casos) {
    textosui::TaboaLida t = textosui::lertaboaidioma(c.contido);
    ASSERT_FALSE(t.erros.empty()) << c.mensaxe;
    EXPECT_EQ(t.erros.front().linha, c.linha) << c.mensaxe;
    EXPECT_EQ(t.erros.front().mensaxe, c.mensaxe);
  }
  // A composed row may name a plain row, but not another composed row.
  EXPECT_TRUE(textosui::lertaboaidioma(fichero(6, "5 \"{4}-2\"")).erros.empty());
  std::string s = fichero(6, "5 \"{4}-2\"");
  s.replace(s.find("4 \"t\""), 5, "4 \"{3}\"");
  textosui::TaboaLida t = textosui::lertaboaidioma(s);
  ASSERT_EQ(t.erros.size(), 1u);
  EXPECT_EQ(t.erros[0].linha, 6);
  EXPECT_EQ(t.erros[0].mensaxe, "row 5 refers to row 4, which is composed itself");
}

// Rows 203 and 204 differ from the rest: 203 joins two rows with a blank and 204 ends with a blank
// after "-2".
TEST(Textosui, ComposedRowsSpanishAndEnglish) {
  struct Caso {
    int fila;
    const char *es, *en;
  } casos[] = {
      {163, "Enlaces-2", "Links-2"},          {164, "Etiquetas-2", "Labels-2"},
      {192, "Fracciones-2", "Fractions-2"},   {198, "Identificar imágenes-2", "Identify images-2"},
      {202, "Operaciones-2", "Operations-2"}, {203, "Ordenar Imágenes", "Sort Images"},
      {204, "Parejas-2 ", "Pairs-2 "},        {207, "Frases-2", "Sentences-2"},
  };
  Textosui es = textosidioma(0), en = textosidioma(5);
  for (const Caso &c : casos) {
    EXPECT_EQ(es[static_cast<size_t>(c.fila)], c.es) << c.fila;
    EXPECT_EQ(en[static_cast<size_t>(c.fila)], c.en) << c.fila;
  }
}

TEST(Textosui, RowsGivenInAllTwelveLanguages) {
  using R = std::array<const char *, kNumIdiomas>;
  struct Caso {
    int fila;
    R textos;
  } casos[] = {
      {0, R{"Abrir", "Abrir", "Obrir", "Ireki", "Abrir", "Open", "Ouvrir", "Apri", "Abrir", "Öffnen", "Abrir",
            "Obrir"}},
      {1,
       R{"Nuevo", "Novo", "Nou", "Berria", "Novo", "New", "Nouveau", "Nuovo", "Nuevu", "Neu", "Novo", "Nou"}},
      {2, R{"Guardar", "Gardar", "Guardar", "Gorde", "Guardar", "Save", "Enregistrer", "Salva", "Guardar",
            "Speichern", "Salvar", "Guardar"}},
      {5, R{"Páginas", "Páxinas", "Pàgines", "Orriak", "Páginas", "Pages", "Pages", "Pagine", "Páxines",
            "Seiten", "Páginas", "Pàgines"}},
      {163, R{"Enlaces-2", "Ligazóns-2", "Enllaços-2", "Loturak-2", "Ligações-2", "Links-2", "Liens-2",
              "Indice ", "Indiz ", "Verzeichnis", "Índice ", "Índex "}},
      {195, R{"¿Cerrar Tormid?", "Desexa saír de Tormid?", "Tancar el Tormid?", "Tormid itxi?",
              "Fechar Tormid?", "Do you really want to exit?", "Quitter Tormid ?", "Chiudere Tormid?",
              "¿Pechar Tormid?", "Tormid beenden?", "Fechar Tormid?", "Tancar Tormid?"}},
      {203, R{"Ordenar Imágenes", "Ordenar Imaxes", "Ordenar Imatges", "Ordenatu Irudiak", "Ordenar Imagens",
              "Sort Images", "Trier Images", "Ordina Immagini", "Iguar Imáxenes", "Sortieren Bilder",
              "Ordenar Imagens", "Ordenar Imatges"}},
      {220, R{"tormid_es", "tormid_gz", "tormid_cat", "tormid_ek", "tormid_pt", "tormid_en", "tormid_fr",
              "tormid_it", "tormid_as", "tormid_de", "tormid_pt", "tormid_va"}},
  };
  for (int n = 0; n < kNumIdiomas; ++n) {
    Textosui t = textosidioma(n);
    for (const Caso &c : casos)
      EXPECT_EQ(t[static_cast<size_t>(c.fila)], c.textos[static_cast<size_t>(n)])
          << idiomas()[static_cast<size_t>(n)].codigo << " row " << c.fila;
  }
}

TEST(Textosui, PerLanguageExceptionsToComposition) {
  Textosui it = textosidioma(7), de = textosidioma(9), ast = textosidioma(8), val = textosidioma(11),
           fr = textosidioma(6);
  // Italian and German row 164 join with a blank, not with "-2".
  EXPECT_EQ(it[164], "Etichette 2");
  EXPECT_EQ(de[164], "Etiketten 2");
  // Row 204 keeps its final blank except in Asturian and Valencian.
  EXPECT_EQ(fr[204], fr[10] + "-2 ");
  EXPECT_EQ(it[204], it[10] + "-2 ");
  EXPECT_EQ(ast[204], ast[10] + "-2");
  EXPECT_EQ(val[204], val[10] + "-2");
  // The other composed rows follow the language's own rows; the first seven tables compose 163 and 164.
  for (int n = 0; n < kNumIdiomas; ++n) {
    Textosui t = textosidioma(n);
    if (n <= 6) {
      EXPECT_EQ(t[163], t[149] + "-2") << n;
      EXPECT_EQ(t[164], t[25] + "-2") << n;
    }
    EXPECT_EQ(t[192], t[191] + "-2") << n;
    EXPECT_EQ(t[198], t[16] + "-2") << n;
    EXPECT_EQ(t[202], t[151] + "-2") << n;
    // Row 203 joins rows 171 and 33 with a single blank rather than "-2".
    EXPECT_EQ(t[203], t[171] + " " + t[33]) << n;
    EXPECT_EQ(t[207], t[13] + "-2") << n;
  }
}

TEST(Textosui, LanguageList) {
  ASSERT_EQ(idiomas().size(), 12u);
  const char *codigos[] = {"ESP", "GAL", "CAT", "EUS", "POR", "ENG",
                           "FRA", "ITA", "AST", "DEU", "BRA", "VAL"};
  const char *menus[] = {"Espaol1",  "Galego1",   "Catal1",     "Euskara1", "Portugus1", "English1",
                         "Franais1", "Italiano1", "Asturianu1", "Deusche1", "Po1",       "Valenci1"};
  // Player numbers form an arrangement of 0 to 11 that differs from the language order from FRA
  // on, so idiomadexogador can undo xogadordeidioma for every language.
  int xogador[] = {0, 1, 2, 3, 4, 5, 8, 9, 6, 10, 11, 7};
  for (int n = 0; n < kNumIdiomas; ++n) {
    const Idioma *i = idioma(n);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->indice, n);
    EXPECT_STREQ(i->codigo, codigos[n]);
    EXPECT_STREQ(i->menu, menus[n]);
    EXPECT_EQ(i->numxogador, xogador[n]);
    EXPECT_EQ(idiomadecodigo(codigos[n]), n);
    EXPECT_EQ(xogadordeidioma(n), xogador[n]);
    EXPECT_EQ(idiomadexogador(xogador[n]), n);  // each language has a player language of its own
  }
  // 12 is past the last player number, so no language matches it.
  EXPECT_EQ(idiomadexogador(12), -1);
  // Texts taken from a language file use player language 0.
  EXPECT_EQ(xogadordeidioma(kIdiomaFicheiro), 0);
  // Each language is listed under its own name for itself, as its speakers write it.
  EXPECT_STREQ(idioma(10)->nome, "Português (Brasil)");
  EXPECT_STREQ(idioma(10)->menutexto, "Português (Brasil)");
  EXPECT_STREQ(idioma(9)->nome, "Deutsch");
  EXPECT_STREQ(idioma(9)->menutexto, "Deutsch");
  EXPECT_EQ(idioma(12), nullptr);
  EXPECT_EQ(idioma(-1), nullptr);
  // Codes are matched by case, so "eng" is not found.
  EXPECT_EQ(idiomadecodigo("eng"), -1);
}

// ---- applying a language ----

TEST(Textosui, BrazilianSharesPortugueseManualNotPlayerLanguage) {
  // Index 10 reads manual "tormid_pt" like index 4, but its player number is 11, not 4.
  Textosui t = aplicado(10);  // player number checked inside
  EXPECT_EQ(t[kTextoManual], "tormid_pt");
  EXPECT_EQ(idioma(10)->numxogador, 11);
}

TEST(Textosui, LangCodeOfEachPlayerLanguage) {
  const char *codigos[] = {"es",  "gl",          "ca", "eu", "pt", "en",
                           "ast", "ca-valencia", "fr", "it", "de", "pt-BR"};
  // codigolingua is indexed by player number, not by language: player 6 is "ast" and 8 is "fr".
  for (int n = 0; n < kNumLinguasXogador; ++n) EXPECT_STREQ(codigolingua(n), codigos[n]);
  EXPECT_STREQ(codigolingua(-1), "es");  // as the player reads an unknown number
  EXPECT_STREQ(codigolingua(12), "es");
}

TEST(Textosui, ApplyingAnotherNumberKeepsTextsAndPlayerNumber) {
  Textosui t;
  t[0] = "Abrir libro";
  t[5] = "P\xE1ginas";  // ISO-8859-1, as a language file may give it
  int xogador = 3;
  // The language-file index is not a table, so aplicaidioma returns false and leaves the player
  // number as given, yet it still turns existing rows into UTF-8: the Latin-1 byte in row 5
  // becomes "Páginas", and empty rows stay empty.
  EXPECT_FALSE(aplicaidioma(kIdiomaFicheiro, t, xogador));
  EXPECT_EQ(xogador, 3);
  EXPECT_EQ(t[0], "Abrir libro");
  EXPECT_EQ(t[5], "Páginas");
  EXPECT_EQ(t[1], "");
}

TEST(Textosui, ApplyingATableReplacesEveryRow) {
  Textosui t;
  // Filling every row with "x" first proves that applying a table leaves none of the old rows.
  t.fill("x");
  int xogador = 0;
  ASSERT_TRUE(aplicaidioma(5, t, xogador));
  EXPECT_EQ(t, textosidioma(5));
  EXPECT_EQ(xogador, 5);
}

TEST(Textosui, Utf8Conversion) {
  EXPECT_EQ(autf8("Galería"), "Galería");
  // A byte that does not start valid UTF-8 is read as Latin-1, so "\xED" becomes the two-byte "í".
  EXPECT_EQ(autf8("Galer\xED"
                  "a"),
            "Galería");
  EXPECT_EQ(autf8("\xC3"), "Ã");       // truncated sequence: taken as Latin-1
  EXPECT_EQ(autf8("\xC0\xAF"), "À¯");  // overlong form is not UTF-8
  // A complete four-byte sequence is already UTF-8 and stays as it is.
  EXPECT_EQ(autf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(autf8(""), "");
}

// ---- relabelling map ----

TEST(Textosui, RelabellingSpanish) {
  Textosui t = aplicado(0);
  // The same row can serve several controls, and a control can show different rows under
  // Uso::Axuda or Uso::Etiqueta.
  EXPECT_EQ(mostra("bgardar", t), "GuardarXML");
  EXPECT_EQ(mostra("SpeedButton13", t, Uso::Axuda), "GuardarXML");
  EXPECT_EQ(mostra("precur", t), "   Recursos");
  EXPECT_EQ(mostra("ALIMAXES", t), "  Imágenes");
  EXPECT_EQ(mostra("ALTEXTOS", t), "  Textos");
  EXPECT_EQ(mostra("ctfondo", t), "    Fondo");
  // The doubled blank comes from row 182, " llevando", whose leading blank stays in the joined
  // label.
  EXPECT_EQ(mostra("chalea7", t), "Suma  llevando");
  EXPECT_EQ(mostra("chalea9", t), "División exacta");
  EXPECT_EQ(mostra("chalea11", t), "División exacta");
  EXPECT_EQ(mostra("labelcadros2", t), "Imagen  1");
  EXPECT_EQ(mostra("labelcadros2c", t), "Imagen  2");
  EXPECT_EQ(mostra("GroupBox58", t), "Evaluación");
  EXPECT_EQ(mostra("txtson3", t, Uso::Etiqueta), "Sonido");
  EXPECT_EQ(mostra("txtcabe", t, Uso::Axuda), "Texto de cabecera");
  EXPECT_EQ(mostra("Label62", t), " 1 ");
  EXPECT_EQ(mostra("Label63", t), " 2 ");
}

TEST(Textosui, RelabellingEnglish) {
  Textosui t = aplicado(5);
  EXPECT_EQ(mostra("bgardar", t), "SaveXML");
  // English rows keep their own leading blanks, so "with carrying" follows two blanks, and
  // "Division  exact" has two blanks where Spanish has one.
  EXPECT_EQ(mostra("chalea7", t), "Addition  with carrying");
  EXPECT_EQ(mostra("chalea8", t), "Subtraction  with carrying");
  EXPECT_EQ(mostra("chalea9", t), "Division  exact");
  EXPECT_EQ(mostra("Label62", t), " 1 ");
}

TEST(Textosui, ItalianChooserNameOfType28) {
  Textosui t = aplicado(7);
  // `visto` makes the test fail if no NomeTipo entry for type 28 exists at all.
  bool visto = false;
  for (const Rotulo &r : rotulos())
    if (r.uso == Uso::NomeTipo && r.numero == 28) {
      // Italian row 163 is the plain "Indice " with its trailing blank, and that is what the type
      // chooser shows.
      EXPECT_EQ(textorotulo(r, t), "Indice ");
      visto = true;
    }
  EXPECT_TRUE(visto);
}

TEST(Textosui, EachControlUseAppearsOnce) {
  std::set<std::pair<std::string, Uso>> vistos;
  for (const Rotulo &r : rotulos()) {
    if (!r.control) continue;
    // Each pair of control and use appears once; texto must be -1 or a row within the table.
    EXPECT_TRUE(vistos.insert({r.control, r.uso}).second) << r.control;
    EXPECT_GE(r.texto, -1);
    EXPECT_LT(r.texto, kNumTextosui);
  }
  // Samples from across the table.
  ASSERT_NE(rotulo("son_dictado", Uso::Etiqueta), nullptr);
  EXPECT_EQ(rotulo("son_dictado", Uso::Etiqueta)->texto, 30);
  ASSERT_NE(rotulo("lbadxuntos"), nullptr);
  EXPECT_EQ(rotulo("lbadxuntos")->texto, 218);
  ASSERT_NE(rotulo("labellicencia"), nullptr);
  EXPECT_EQ(rotulo("labellicencia")->texto, 219);
  // son_dictado is listed only under Uso::Etiqueta, so a search under the default Uso::Texto finds
  // nothing.
  EXPECT_EQ(rotulo("son_dictado"), nullptr);  // only its label is relabelled
}

TEST(Textosui, TypeNamesAgreeWithTheCatalogue) {
  std::set<int> nomes;
  for (const Rotulo &r : rotulos()) {
    // Every type named in the chooser must use the same row as its catalogue entry's textoescoller
    // and appear once, so that together they cover all kNumTipos types.
    if (r.uso == Uso::NomeTipo || r.uso == Uso::NomeEscoller) {
      const TipoPaxina *tp = tipopaxina(r.numero);
      ASSERT_NE(tp, nullptr) << r.numero;
      EXPECT_EQ(tp->textoescoller, r.texto) << "type " << r.numero;
      EXPECT_TRUE(nomes.insert(r.numero).second) << r.numero;
    } else if (r.uso == Uso::Categoria) {
      // Category entries must give the same row as textocategoria.
      EXPECT_EQ(textocategoria(r.numero), r.texto) << "category " << r.numero;
    }
  }
  EXPECT_EQ(nomes.size(), static_cast<size_t>(kNumTipos));
}

TEST(Textosui, EveryPageTypeHasItsOwnOneLineDescriptionInEveryLanguage) {
  for (int n = 0; n < kNumIdiomas; ++n) {
    std::set<std::string> vistas;
    for (int t = 1; t <= kNumTipos; ++t) {
      // Descriptions are keyed "tipo.N" for N from 1 to kNumTipos.
      const std::string clave = "tipo." + std::to_string(t);
      ASSERT_TRUE(haitextoextra(clave)) << clave;
      const std::string d = textoextra(clave, n);
      EXPECT_FALSE(d.empty()) << clave << " in language " << n;
      EXPECT_EQ(d.find('\n'), std::string::npos) << clave << " in language " << n;
      // size() counts bytes, so each accented letter uses two of the 100.
      EXPECT_LE(d.size(), 100u) << clave << " in language " << n << ": " << d;  // one line of a tool tip
      // Within one language no two types may share a description.
      EXPECT_TRUE(vistas.insert(d).second) << clave << " repeats another type's in language " << n;
    }
  }
  EXPECT_FALSE(haitextoextra("tipo.0"));
  EXPECT_FALSE(haitextoextra("tipo.52"));
  // Written for each language, not copied from another.
  EXPECT_NE(textoextra("tipo.18", 0), textoextra("tipo.18", 5));
  EXPECT_NE(textoextra("tipo.18", 0), textoextra("tipo.18", 1));
  EXPECT_NE(textoextra("tipo.18", 4), textoextra("tipo.18", 10));
}

// ---- settings file and language file ----

TEST(Textosui, SplittingLines) {
  struct Caso {
    const char *contido;
    std::vector<std::string> linhas;
  } casos[] = {
      {"", {}},
      {"ENG", {"ENG"}},
      {"ENG\n", {"ENG"}},
      {"ENG\r\n", {"ENG"}},
      {"ENG\r", {"ENG"}},
      {"ENG\n\n", {"ENG", ""}},
      {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\n", {""}},
  };
  // Lines may end in "\n", "\r" or "\r\n". A final ending adds no empty line, but "\n\n" gives a
  // trailing empty one, and "\n\r" counts as two breaks.
  for (const Caso &c : casos) EXPECT_EQ(linhas(c.contido), c.linhas) << c.contido;
}

TEST(Textosui, SettingsFileContents) {
  struct Caso {
    const char *contido;
    int idioma;
  } casos[] = {
      {"ENG\n", 5}, {"eng", 0},    {"ENG\n\n", 0}, {"DEU", 9},        {"VAL\r\n", 11},
      {"", 0},      {" ENG\n", 0}, {"ENG \n", 0},  {"GAL\nENG\n", 0}, {"BRA\r", 10},
  };
  // Only a single code in capitals, optionally followed by one line ending, is accepted: extra
  // blanks, lower case, an empty second line or a second code all give 0, which is also the first
  // language's index.
  for (const Caso &c : casos) EXPECT_EQ(idiomadeconfig(c.contido), c.idioma) << c.contido;
  // The code plus '\n'; an index past the list gives an empty text.
  EXPECT_EQ(contidoconfig(9), "DEU\n");
  EXPECT_EQ(contidoconfig(12), "");
  // Every settings file written reads back to the index that wrote it.
  for (int n = 0; n < kNumIdiomas; ++n) EXPECT_EQ(idiomadeconfig(contidoconfig(n)), n);
}

TEST(Textosui, LanguageFileSetsTextsFromTheSecondLine) {
  // 221 lines: the name, then texts 0 to 219, of which the last is not taken.
  std::string contido = "Lingua de proba\r\n";
  // Endings alternate between "\n" and "\r" to show that both separate lines.
  for (int k = 0; k < 220; ++k) contido += "t" + std::to_string(k) + (k % 2 ? "\r" : "\n");
  Textosui t;
  int xogador = 7;
  // Without a settings file, the language file gives kIdiomaFicheiro and resets the player number
  // from 7 to 0.
  EXPECT_EQ(leridioma(std::nullopt, contido, t, xogador), kIdiomaFicheiro);
  EXPECT_EQ(xogador, 0);
  EXPECT_EQ(t[0], "t0");
  EXPECT_EQ(t[1], "t1");
  EXPECT_EQ(t[218], "t218");
  EXPECT_EQ(t[219], "");
  EXPECT_EQ(t[220], "");
}

TEST(Textosui, ShortLanguageFileLeavesTheRestEmpty) {
  Textosui t;
  // Blanks at both ends of a row are kept, unlike in the settings file.
  lerlingua("nome\nuno\n  dos con brancos  \n", t);
  EXPECT_EQ(t[0], "uno");
  EXPECT_EQ(t[1], "  dos con brancos  ");
  EXPECT_EQ(t[2], "");
  Textosui baleiro;
  // A file with only its name line leaves every row empty, equal to a new Textosui.
  lerlingua("so a primeira", baleiro);
  EXPECT_EQ(baleiro, Textosui{});
}

TEST(Textosui, StartupChoice) {
  Textosui t;
  int xogador = -1;
  // The settings file wins over a language file.
  EXPECT_EQ(leridioma(std::string("ENG\n"), std::string("x\ny\n"), t, xogador), 5);
  EXPECT_EQ(t[0], "Open");
  EXPECT_EQ(xogador, 5);
  // An invalid settings file with no language file falls back to index 0 and its table.
  EXPECT_EQ(leridioma(std::string("ENG\n\n"), std::nullopt, t, xogador), 0);
  EXPECT_EQ(t[0], "Abrir");
  EXPECT_EQ(xogador, 0);
  t = Textosui{};
  // With neither file, the table of index 0 is loaded.
  EXPECT_EQ(leridioma(std::nullopt, std::nullopt, t, xogador), 0);
  EXPECT_EQ(t, textosidioma(0));
}

class TextosuiFicheiros : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name holds the random seed and the test name, so no two tests share one; it is
    // emptied before and removed after each test.
    dir = std::filesystem::temp_directory_path() /
          ("tormid_textosui_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Ends in '/' because the functions under test take a folder prefix that file names are
    // appended to.
    datos = dir.string() + "/";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void escribe(const char *nome, const std::string &contido) {
    // Binary mode writes the endings exactly as given.
    std::ofstream(datos + nome, std::ios::binary) << contido;
  }
  std::filesystem::path dir;
  std::string datos;
};

TEST_F(TextosuiFicheiros, ChoosingALanguageWritesTheSettingsFile) {
  Textosui t;
  int xogador = 0;
  // Choosing index 9 writes "DEU\n", loads its table and sets its player number, 10.
  EXPECT_TRUE(gardaidioma(datos, 9, t, xogador));
  EXPECT_EQ(lerficheiro(datos + kficheiroconfig), "DEU\n");
  EXPECT_EQ(t[0], "Öffnen");
  EXPECT_EQ(xogador, 10);
  // Once the settings file exists a language file beside it is not read.
  escribe(kficheirolingua, "nome\nLINGUA\n");
  Textosui u;
  EXPECT_EQ(leridiomaen(datos, u, xogador), 9);
  EXPECT_EQ(u[0], "Öffnen");
}

TEST_F(TextosuiFicheiros, LanguageFileUsedWithoutSettingsFile) {
  escribe(kficheirolingua, "nome\nAbrir libro\n");
  Textosui t;
  int xogador = 4;
  EXPECT_EQ(leridiomaen(datos, t, xogador), kIdiomaFicheiro);
  EXPECT_EQ(t[0], "Abrir libro");
  EXPECT_EQ(t[1], "");
  EXPECT_EQ(xogador, 0);
  // Reading a language file at start-up must not create a settings file.
  EXPECT_FALSE(std::filesystem::exists(datos + kficheiroconfig));  // start-up never writes it
}

TEST_F(TextosuiFicheiros, UnwritableFolderStillAppliesTheLanguage) {
  Textosui t;
  int xogador = 0;
  // A regular file named "ficheiro" makes the folder below it impossible to create.
  escribe("ficheiro", "x");
  // Writing fails and returns false, but the language is still applied to the texts and the player
  // number.
  EXPECT_FALSE(gardaidioma(datos + "ficheiro/sub/", 5, t, xogador));
  EXPECT_EQ(t[0], "Open");
  EXPECT_EQ(xogador, 5);
  Textosui u;
  // A folder that does not exist reads as index 0.
  EXPECT_EQ(leridiomaen(datos + "missing/", u, xogador), 0);
  EXPECT_EQ(u[0], "Abrir");
}

TEST_F(TextosuiFicheiros, ChoiceWrittenToTheNewFolderAndTheOldFolderReadUntilThen) {
  const std::string novo = datos + "config/tormid/", vello = datos + "programa/";
  std::filesystem::create_directories(vello);
  std::ofstream(vello + kficheiroconfig, std::ios::binary) << "ENG\n";
  Textosui t;
  int xogador = 0;
  // The fourth argument is a second folder, read when the first has no files of its own.
  EXPECT_EQ(leridiomaen(novo, t, xogador, vello), 5);  // the new folder does not even exist yet

  // The next choice makes the new folder and leaves the old file as it was.
  EXPECT_TRUE(gardaidioma(novo, 9, t, xogador));
  EXPECT_EQ(lerficheiro(novo + kficheiroconfig), "DEU\n");
  // The old folder's file is left untouched.
  EXPECT_EQ(lerficheiro(vello + kficheiroconfig), "ENG\n");
  EXPECT_EQ(leridiomaen(novo, t, xogador, vello), 9);
}

TEST_F(TextosuiFicheiros, WhichFileWinsBetweenTheNewAndTheOldFolder) {
  const struct {
    const char *novocfg, *vellocfg, *novolng, *vellolng;
    int esperado;
  } casos[] = {
      {"DEU\n", "ENG\n", nullptr, nullptr, 9},
      {nullptr, "ENG\n", "nome\nAbrir\n", nullptr, 5},  // a settings file before a language file
      {nullptr, nullptr, nullptr, "nome\nAbrir\n", kIdiomaFicheiro},
      {nullptr, nullptr, "nome\nNovo\n", "nome\nVello\n", kIdiomaFicheiro},
      {nullptr, nullptr, nullptr, nullptr, 0},
  };
  // Each case gets its own numbered pair of folders, so files from earlier cases cannot affect
  // later ones.
  int n = 0;
  for (const auto &c : casos) {
    SCOPED_TRACE(n);
    const std::string novo = datos + "novo" + std::to_string(n) + "/",
                      vello = datos + "vello" + std::to_string(n) + "/";
    ++n;
    std::filesystem::create_directories(novo);
    std::filesystem::create_directories(vello);
    auto pon = [](const std::string &ruta, const char *contido) {
      if (contido) std::ofstream(ruta, std::ios::binary) << contido;
    };
    pon(novo + kficheiroconfig, c.novocfg);
    pon(vello + kficheiroconfig, c.vellocfg);
    pon(novo + kficheirolingua, c.novolng);
    pon(vello + kficheirolingua, c.vellolng);
    Textosui t;
    int xogador = 3;
    EXPECT_EQ(leridiomaen(novo, t, xogador, vello), c.esperado);
    // When both folders hold a language file, the texts must come from the new one.
    if (c.novolng && c.esperado == kIdiomaFicheiro) {
      EXPECT_EQ(t[0], "Novo");  // the new folder's before the old one's
    }
  }
}

TEST(CartafolConfig, ConfigFolderOrItsDefaultUnderHome) {
  const struct {
    const char *config, *casa, *esperado;
  } casos[] = {
      {"/x/config", "/home/ana", "/x/config/tormid/"},
      {"/x/config/", "/home/ana", "/x/config/tormid/"},
      {nullptr, "/home/ana", "/home/ana/.config/tormid/"},
      {"", "/home/ana/", "/home/ana/.config/tormid/"},
      {"relativo", "/home/ana", "/home/ana/.config/tormid/"},  // must be absolute
      {nullptr, nullptr, ""},
      {nullptr, "relativa", ""},
  };
  // Setting a variable to nullptr unsets it, so the cases can test a missing HOME or
  // XDG_CONFIG_HOME.
  auto pon = [](const char *nome, const char *valor) {
    if (valor)
      ::setenv(nome, valor, 1);
    else
      ::unsetenv(nome);
  };
  const char *antesc = std::getenv("XDG_CONFIG_HOME");
  const char *antesh = std::getenv("HOME");
  // getenv's pointers may not survive setenv, so the original values are copied before the cases
  // change them.
  const std::optional<std::string> config = antesc ? std::optional<std::string>(antesc) : std::nullopt;
  const std::optional<std::string> casa = antesh ? std::optional<std::string>(antesh) : std::nullopt;
  // An absolute XDG_CONFIG_HOME is used with "tormid/" appended; otherwise ".config/tormid/" goes
  // under an absolute HOME, with no doubled slash; with no absolute HOME the result is empty.
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string(c.config ? c.config : "(unset)") + " " + (c.casa ? c.casa : "(unset)"));
    pon("XDG_CONFIG_HOME", c.config);
    pon("HOME", c.casa);
    EXPECT_EQ(cartafolconfig(), c.esperado);
  }
  // Restores the environment so that later tests see the original values.
  pon("XDG_CONFIG_HOME", config ? config->c_str() : nullptr);
  pon("HOME", casa ? casa->c_str() : nullptr);
}
