// The editors of the panel, measures and pyramid pages (types 27, 31, 37) in the real main
// window: pages shown and committed, the drops and removals of their picture ranuras, and their
// lines in the book file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/escritor.h"
#include "recursos.h"
#include "test_familia_fixture.h"
#include "tormidf.h"

using namespace tormid;

namespace {

// Fixture for the panel, measures and pyramid editors: the base setup runs first, then the window
// is shown and the fixture's corimaxe is set, so the base setup cannot overwrite that colour.
class EditorPaneis : public FormFamilia {
 protected:
  void SetUp() override {
    FormFamilia::SetUp();
    form->show();
    corimaxe = QColor(0, 128, 0);
  }
  // A slot counts as filled when its picture QLabel holds a non-null pixmap, so a removal has to
  // clear the pixmap itself, not only the name box or the field.
  bool conimaxe(const char *nome) { return !w<QLabel>(nome)->pixmap().isNull(); }
};

// ---- type 27, panel ----

struct Slot {
  // imaxe is the picture label that takes drops, nome the name box beside it, and quitar the
  // button that removes the picture.
  const char *imaxe, *nome, *quitar;
  // Index of the page field that stores the full path of the dropped file, while the name box
  // shows only the file name.
  int campo;
};

// The background slot comes first (field 14), then the eight numbered panel pictures in fields 1
// to 8; widget names do not follow the field numbers, so each entry pairs them explicitly.
const std::vector<Slot> kSlotsPanel = {
    {"Image71", "imxfondopalneltx", "SpeedButton95", 14}, {"Image36", "impanel1", "SpeedButton128", 1},
    {"Image37", "impanel2", "SpeedButton143", 2},         {"Image38", "impanel3", "SpeedButton145", 3},
    {"Image39", "impanel4", "SpeedButton146", 4},         {"Image40", "impanel5", "SpeedButton148", 5},
    {"Image41", "impanel6", "SpeedButton149", 6},         {"Image43", "impanel7", "SpeedButton151", 7},
    {"Image47", "impanel8", "SpeedButton152", 8},
};

TEST_F(EditorPaneis, PanelEverySlotTakesADropAndItsRemoveEmptiesIt) {
  // Full path of a picture file whose name contains a space; the name boxes must show "foto
  // panel.png" with the space kept.
  const std::string foto = imaxe("foto panel.png");
  novapaxina(27);
  EXPECT_EQ(w<QLabel>("labelimxfondo")->text(), form->texto(64));
  EXPECT_EQ(w<QLabel>("Label8")->text(), form->texto(157));
  // Group titles are compared with their trailing spaces, so a trimmed caption fails.
  EXPECT_EQ(w<QGroupBox>("GroupBox77")->title(), "6  ");
  EXPECT_EQ(w<QGroupBox>("GroupBox79")->title(), "8 ");
  // Each slot runs the same cycle: drop, check, remove, then drop again on the name box, which
  // leaves every slot filled when the loop ends.
  for (const Slot &s : kSlotsPanel) {
    SCOPED_TRACE(s.imaxe);
    // Each drop carries the resource selected here, so the picture list is selected again before
    // every drop.
    seleccionar(kImaxe, foto);
    // ASSERT stops this slot at once if the drop is refused, so the field checks below never run
    // on an empty slot.
    ASSERT_TRUE(soltar(w(s.imaxe)));
    EXPECT_EQ(campo(s.campo), foto);
    EXPECT_EQ(w<QLineEdit>(s.nome)->text(), "foto panel.png");
    // The name box is read-only, so only drops and the remove button can change it.
    EXPECT_TRUE(w<QLineEdit>(s.nome)->isReadOnly());
    EXPECT_TRUE(conimaxe(s.imaxe));
    // One click has to empty the field, the name box and the pixmap together.
    w<QAbstractButton>(s.quitar)->click();
    EXPECT_EQ(campo(s.campo), "");
    EXPECT_EQ(w<QLineEdit>(s.nome)->text(), "");
    EXPECT_FALSE(conimaxe(s.imaxe));
    // The name box takes the drop too.
    ASSERT_TRUE(soltar(w(s.nome)));
    // This second drop is what leaves field 1 holding foto for the sound check after the loop.
    EXPECT_EQ(campo(s.campo), foto);
  }
  // A sound is refused.
  seleccionar(kSon, dir.filePath("son.mp3").toStdString());
  // A sound from the sound list is refused by a picture slot, and field 1 keeps the picture from
  // the loop.
  EXPECT_FALSE(soltar(w("Image36")));
  EXPECT_EQ(campo(1), foto);
}

TEST_F(EditorPaneis, PanelShownFromFieldsAndCommitKeepsThem) {
  const std::string un = imaxe("un.png"), tres = imaxe("tres.png"), fondo = imaxe("fondo.png");
  // paxinagardada gives a stored page whose fields are set before reabrir loads it into the
  // editor.
  Paxina &p = paxinagardada(27);
  p.campos[1] = un;
  p.campos[3] = tres;
  p.campos[14] = fondo;
  // Reopening fills the editor from the fields: boxes get file names, labels get pixmaps.
  reabrir();
  EXPECT_EQ(w<QLineEdit>("impanel1")->text(), "un.png");
  // Field 2 was never set, so its box stays empty and Image37 has no pixmap.
  EXPECT_EQ(w<QLineEdit>("impanel2")->text(), "");
  EXPECT_EQ(w<QLineEdit>("impanel3")->text(), "tres.png");
  EXPECT_EQ(w<QLineEdit>("imxfondopalneltx")->text(), "fondo.png");
  EXPECT_TRUE(conimaxe("Image38"));
  EXPECT_FALSE(conimaxe("Image37"));
  // Committing writes the editor back, and unchanged slots keep their full paths.
  commit();
  EXPECT_EQ(campo(1), un);
  EXPECT_EQ(campo(3), tres);
  EXPECT_EQ(campo(14), fondo);
  // The expected order is the type, then the background as imaxe, then one etiqueta for each
  // non-empty panel picture in field order; the empty field 2 writes nothing.
  EXPECT_EQ(linhas(), l14("<tipo>27</tipo>") + l14("<imaxe>" + fondo + "</imaxe>") +
                          l14("<etiqueta>" + un + "</etiqueta>") + l14("<etiqueta>" + tres + "</etiqueta>"));
  // A page without pictures shows empty ranuras.
  paxinagardada(27);
  // The page was replaced by a fresh type 27 page with no fields set, so reopening must clear what
  // the previous page showed.
  reabrir();
  EXPECT_EQ(w<QLineEdit>("impanel1")->text(), "");
  EXPECT_FALSE(conimaxe("Image36"));
}

// ---- type 31, measures ----

TEST_F(EditorPaneis, MeasuresShownAndCommitted) {
  Paxina &p = paxinagardada(31);
  // Pairs each box with its field: the description in 6, the total in 18, the four item texts in 7
  // to 10 and the four values in 1 to 4.
  const std::vector<std::pair<const char *, int>> caixas = {
      {"medirtx", 6},     {"medirtotal", 18}, {"immedir1tx", 7},  {"immedir2tx", 8},  {"immedir3tx", 9},
      {"immedir4tx", 10}, {"immedir1val", 1}, {"immedir2val", 2}, {"immedir3val", 3}, {"immedir4val", 4},
  };
  // Every field gets "v" plus its box name, so a box that shows another box's field fails with a
  // readable value.
  for (const auto &[nome, k] : caixas) p.campos[static_cast<size_t>(k)] = std::string("v") + nome;
  reabrir();
  for (const auto &[nome, k] : caixas) EXPECT_EQ(w<QLineEdit>(nome)->text(), QString("v") + nome) << nome;
  for (const auto &[nome, k] : caixas) {
    w<QLineEdit>(nome)->clear();
    // Each box gets 100 plus its field number, so values are distinct: immedir1val (field 1) gets
    // "101", medirtotal (field 18) gets "118".
    QTest::keyClicks(w<QLineEdit>(nome), QString::number(100 + k));
  }
  commit();
  for (const auto &[nome, k] : caixas) EXPECT_EQ(campo(k), std::to_string(100 + k)) << nome;
  // Labels from the interface texts.
  auto rotulode = [this](const char *nome) {
    for (QLabel *l : form->findChildren<QLabel *>())
      if (l->buddy() == w(nome)) return l->text();
    return QString("(none)");
  };
  EXPECT_EQ(rotulode("medirtx"), form->texto(47));
  EXPECT_EQ(rotulode("medirtotal"), form->texto(169));
  EXPECT_EQ(rotulode("immedir3val"), form->texto(168));
  // The description box and the item text boxes share interface text 47.
  EXPECT_EQ(rotulode("immedir4tx"), form->texto(47));
}

TEST_F(EditorPaneis, MeasuresPictureSlots) {
  const std::string foto = imaxe("regra.png");
  novapaxina(31);
  // The background picture goes to field 14 and the four item pictures to fields 19 to 22.
  const std::vector<Slot> ranuras = {
      {"Image59", "immedirtx", "SpeedButton181", 14},     {"immedir1", "immedir1nome", "SpeedButton177", 19},
      {"immedir2", "immedir2nome", "SpeedButton178", 20}, {"immedir3", "immedir3nome", "SpeedButton180", 21},
      {"immedir4", "immedir4nome", "SpeedButton179", 22},
  };
  for (const Slot &s : ranuras) {
    SCOPED_TRACE(s.imaxe);
    seleccionar(kImaxe, foto);
    ASSERT_TRUE(soltar(w(s.imaxe)));
    EXPECT_EQ(campo(s.campo), foto);
    EXPECT_EQ(w<QLineEdit>(s.nome)->text(), "regra.png");
    EXPECT_TRUE(conimaxe(s.imaxe));
  }
  // The commit leaves the pictures as the drops stored them.
  commit();
  for (const Slot &s : ranuras) EXPECT_EQ(campo(s.campo), foto) << s.imaxe;
  // Reopening refills the slots from the stored paths before each remove button is tried.
  reabrir();
  for (const Slot &s : ranuras) {
    SCOPED_TRACE(s.imaxe);
    EXPECT_EQ(w<QLineEdit>(s.nome)->text(), "regra.png");
    // Removing empties the picture, its name box and its field at once.
    w<QAbstractButton>(s.quitar)->click();
    EXPECT_FALSE(conimaxe(s.imaxe));
    EXPECT_EQ(w<QLineEdit>(s.nome)->text(), "");
    EXPECT_EQ(campo(s.campo), "");
  }
}

// Item 2 has a picture and a text but no value; item 1 has a text and a value but no picture.
TEST_F(EditorPaneis, MeasuresItemWithoutValueIsNotWritten) {
  const std::string foto = imaxe("lapis.png");
  novapaxina(31);
  seleccionar(kImaxe, foto);
  ASSERT_TRUE(soltar(w("immedir2")));
  QTest::keyClicks(w<QLineEdit>("immedir2tx"), "Lapis");
  QTest::keyClicks(w<QLineEdit>("immedir1val"), "5");
  QTest::keyClicks(w<QLineEdit>("immedir1tx"), "Goma & lapis");
  commit();
  // Only item 1 is written, with an empty imaxe attribute and its & escaped; item 2 is dropped for
  // lack of a value, and the empty description and total still give one valor line.
  EXPECT_EQ(linhas(), l14("<tipo>31</tipo>") + l14("<valor texto=\"\"></valor>") +
                          l14("<etiqueta imaxe=\"\" texto=\"Goma &amp; lapis\">5</etiqueta>"));
}

// ---- type 37, pyramid ----

TEST_F(EditorPaneis, PyramidShownAndCommitted) {
  Paxina &p = paxinagardada(37);
  // The six rows of the pyramid are fields 1 to 6.
  for (int j = 1; j <= 6; ++j) p.campos[static_cast<size_t>(j)] = "liña " + std::to_string(j);
  // The page text lives in wide field 1, apart from the narrow field 1 of the first row.
  p.camposw[1] = "Primeira\nSegunda";
  reabrir();
  for (int j = 1; j <= 6; ++j) {
    const QByteArray nome = "txpira" + QByteArray::number(j);
    EXPECT_EQ(w<QLineEdit>(nome.constData())->text(), QString::fromStdString("liña " + std::to_string(j)));
  }
  EXPECT_EQ(w<QPlainTextEdit>("textopir")->toPlainText(), "Primeira\nSegunda");
  EXPECT_EQ(w<QLabel>("Label59")->text(), form->texto(47));
  // The row boxes have a fixed width of 150 pixels.
  EXPECT_EQ(w<QLineEdit>("txpira1")->width(), 150);
  // Clearing rows 2, 3, 5 and 6 leaves only rows 1 and 4 to be written.
  w<QLineEdit>("txpira2")->clear();
  w<QLineEdit>("txpira3")->clear();
  w<QLineEdit>("txpira5")->clear();
  w<QLineEdit>("txpira6")->clear();
  w<QPlainTextEdit>("textopir")->setPlainText("Suma\nos dous de abaixo");
  commit();
  EXPECT_EQ(campo(2), "");
  EXPECT_EQ(campo(4), "liña 4");
  EXPECT_EQ(form->libro.actual().camposw[1], "Suma\nos dous de abaixo");
  // The page text goes in CDATA with its line break kept, then one completa for each non-empty row
  // in row order.
  EXPECT_EQ(linhas(), l14("<tipo>37</tipo>") + l14("<texto><![CDATA[Suma\nos dous de abaixo]]></texto>") +
                          l14("<completa>liña 1</completa>") + l14("<completa>liña 4</completa>"));
  // An emptied page text writes no text element.
  reabrir();
  // After reopening, the cleared memo must also empty wide field 1 on commit.
  w<QPlainTextEdit>("textopir")->clear();
  commit();
  EXPECT_EQ(form->libro.actual().camposw[1], "");
  EXPECT_EQ(linhas(),
            l14("<tipo>37</tipo>") + l14("<completa>liña 1</completa>") + l14("<completa>liña 4</completa>"));
}

}  // namespace
