#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/escritor.h"
#include "core/textosui.h"
#include "propiedades.h"

using namespace tormid;

namespace {

// Members are built in declaration order, so libro exists before panel, which is constructed with
// it.
struct Banco {
  Libro libro;
  Almacen almacen;
  TPropiedades panel{libro};
  QTemporaryDir dir;
  // Each path the panel asks to play, in order.
  std::vector<std::string> sons;
  // Answer for the next colour request; left invalid, it acts as a cancelled dialog.
  QColor proximacor;

  Banco() {
    // The panel reads drops from this store, so seleccionar on the Banco decides what each soltar
    // carries.
    panel.almacen = &almacen;
    panel.sonar = [this](const std::string &r) { sons.push_back(r); };
    // An invalid proximacor gives std::nullopt, which the tests treat as a cancelled dialog.
    panel.escollercor = [this](const QColor &) -> std::optional<QColor> {
      if (!proximacor.isValid()) return std::nullopt;
      return proximacor;
    };
    panel.resize(780, 560);
  }
  // Writes a w by h red picture into the temporary folder and returns its full path; the sizes
  // matter for the half-scale placement tests.
  std::string imaxe(const char *nome, int w, int h) {
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::red);
    const QString ruta = dir.filePath(nome);
    im.save(ruta);
    return ruta.toStdString();
  }
  // Writes a one-byte file; only its name and existence matter to the drop checks.
  std::string ficheiro(const char *nome) {
    const QString ruta = dir.filePath(nome);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return ruta.toStdString();
  }
  void seleccionar(int lista, const std::string &ruta) {
    almacen.listaactiva = lista;
    almacen.recursoactual = ruta;
  }
  std::string ficheirolibro() {
    // Prepares the book and generates its text anew on each call, so tests call it again after
    // every change.
    prepararescritura(libro, Forma::Local);
    return xerarlibro(libro, Forma::Local);
  }
};

}  // namespace

TEST(Propiedades, BandColourChecksItsBoxAndUncheckingLeavesItOut) {
  Banco b;
  b.proximacor = QColor(255, 0, 0);
  // Choosing the band colour also checks the band box.
  QTest::mouseClick(b.panel.bcorbanda, Qt::LeftButton);
  EXPECT_TRUE(b.panel.chbanda->isChecked());
  // A chosen colour is stored as six uppercase hex digits.
  EXPECT_EQ(b.libro.prop.corbanda, "FF0000");
  EXPECT_NE(b.ficheirolibro().find("<corbanda>FF0000</corbanda>"), std::string::npos);
  // Unchecking removes the band line from the file but leaves the stored colour in the book.
  b.panel.chbanda->setChecked(false);
  EXPECT_EQ(b.ficheirolibro().find("<corbanda>"), std::string::npos);
  EXPECT_EQ(b.libro.prop.corbanda, "FF0000");
}

TEST(Propiedades, NewColoursLowerCaseChosenWhiteUpperCase) {
  Banco b;
  // A new book writes its default colours in lower case.
  EXPECT_NE(b.ficheirolibro().find("<corfondo>ffffff</corfondo>"), std::string::npos);
  EXPECT_NE(b.ficheirolibro().find("<cortexto>000000</cortexto>"), std::string::npos);
  int capas = 0;
  // Counts calls to colorcape, which follow only a colour that was really chosen.
  b.panel.colorcape = [&] { ++capas; };
  b.proximacor = QColor(255, 255, 255);
  QTest::mouseClick(b.panel.bcorfondo, Qt::LeftButton);
  EXPECT_EQ(b.libro.prop.corfondo, "FFFFFF");
  EXPECT_EQ(capas, 1);
  // A cancelled dialog changes nothing.
  b.proximacor = QColor();
  QTest::mouseClick(b.panel.bcortexto, Qt::LeftButton);
  EXPECT_EQ(b.libro.prop.cortexto, "000000");
  EXPECT_EQ(capas, 1);
}

TEST(Propiedades, NewBookHasNoEvaluationMessagesOfItsOwn) {
  Banco b;
  // Both evaluation checks start checked, yet a new book has no messages of its own.
  EXPECT_TRUE(b.panel.chkben->isChecked());
  EXPECT_TRUE(b.panel.chkmal->isChecked());
  const std::string texto = b.ficheirolibro();
  b.panel.mostraravaliacion();
  // The player says right and wrong in the pupils' language.
  EXPECT_EQ(texto.find("<correcto"), std::string::npos);
  EXPECT_EQ(texto.find("<incorrecto"), std::string::npos);
  EXPECT_EQ(b.panel.txtben->text(), "");
  // A typed wrong-answer message is written with an empty son, modo "1" and a space before the
  // closing bracket.
  b.panel.txtmal->setText("Non é así");
  EXPECT_NE(b.ficheirolibro().find(R"(<incorrecto son="" modo="1" >Non é así</incorrecto>)"),
            std::string::npos);
}

TEST(Propiedades, PupilsLanguageShownAndEdited) {
  Banco b;
  // The list holds one item per interface language, and a new book selects Español.
  ASSERT_EQ(b.panel.cbidiomalibro->count(), kNumIdiomas);
  EXPECT_EQ(b.panel.cbidiomalibro->currentText(), "Español");
  // Each item stands for its own player language (Italian, Brazilian Portuguese, Valencian).
  for (const auto &[item, xogador] : std::vector<std::pair<int, int>>{{7, 9}, {10, 11}, {11, 7}, {5, 5}}) {
    b.panel.cbidiomalibro->setCurrentIndex(item);
    // Item index and player language number differ: 7 gives 9, 10 gives 11, 11 gives 7, while 5
    // stays 5.
    EXPECT_EQ(b.libro.prop.idiomaxogador, xogador) << item;
    EXPECT_NE(b.ficheirolibro().find("<idioma>" + std::to_string(xogador) + "</idioma>"), std::string::npos);
  }
  b.libro.prop.idiomaxogador = 10;  // an opened German book
  b.panel.mostrar();
  // Showing the panel selects the item for player language 10, Deutsch, without changing the
  // stored language.
  EXPECT_EQ(b.panel.cbidiomalibro->currentText(), "Deutsch");
  EXPECT_EQ(b.libro.prop.idiomaxogador, 10);
}

TEST(Propiedades, AnimationRefusedByBackgroundTakenBySkin) {
  Banco b;
  const std::string anima = b.ficheiro("xogo.swf");
  b.seleccionar(kAnima, anima);
  // An animation is refused by both the background picture and Panel19, so imaxefondo stays empty.
  EXPECT_FALSE(b.panel.soltar(b.panel.imaxe));
  EXPECT_FALSE(b.panel.soltar(b.panel.Panel19));
  EXPECT_TRUE(b.libro.prop.imaxefondo.empty());
  // The skin slot takes the animation and its box shows only the file name.
  EXPECT_TRUE(b.panel.soltar(b.panel.skin1));
  EXPECT_EQ(b.libro.prop.skin1, anima);
  EXPECT_EQ(b.panel.skin1->text(), "xogo.swf");
  // A picture goes to the background, with the holder at half scale (at least 5 pixels).
  const std::string foto = b.imaxe("foto.png", 81, 4);
  b.seleccionar(kImaxe, foto);
  EXPECT_TRUE(b.panel.soltar(b.panel.imaxe));
  EXPECT_EQ(b.libro.prop.imaxefondo, foto);
  EXPECT_EQ(b.panel.bimaxe->size(), QSize(40, 5));  // 40.5 rounds to even; under 5 pixels gives 5
}

TEST(Propiedades, DropConditionsOfTheOtherProperties) {
  Banco b;
  const std::string foto = b.imaxe("logo.png", 10, 10);
  const std::string son = b.ficheiro("ben.mp3");
  const std::string axuda = b.ficheiro("axuda.htm");
  b.seleccionar(kSon, son);
  // A sound is refused by the logo and help boxes and taken by the right-answer sound, which
  // enables its play button.
  EXPECT_FALSE(b.panel.soltar(b.panel.logo));  // only from the image list
  EXPECT_FALSE(b.panel.soltar(b.panel.axuda));
  EXPECT_TRUE(b.panel.soltar(b.panel.benson));
  EXPECT_TRUE(b.panel.bnson->isEnabled());
  EXPECT_EQ(b.libro.prop.benson, son);
  QTest::mouseClick(b.panel.bnson, Qt::LeftButton);
  // Play passes the stored path to sonar once.
  EXPECT_EQ(b.sons, std::vector<std::string>{son});
  // SpeedButton165 empties the right-answer sound and disables play again.
  QTest::mouseClick(b.panel.SpeedButton165, Qt::LeftButton);
  EXPECT_FALSE(b.panel.bnson->isEnabled());
  EXPECT_TRUE(b.libro.prop.benson.empty());
  b.seleccionar(kImaxe, foto);
  // A picture is refused by the continuous sound box but taken by the logo and bar picture boxes.
  EXPECT_FALSE(b.panel.soltar(b.panel.soncontinuo));
  EXPECT_TRUE(b.panel.soltar(b.panel.logo));
  EXPECT_EQ(b.panel.txtlogo->text(), "logo.png");
  EXPECT_TRUE(b.panel.soltar(b.panel.nomimbarra));
  EXPECT_EQ(b.libro.prop.imbarra, foto);
  b.seleccionar(kTexto, axuda);
  // The help box takes only a file from the text list.
  EXPECT_TRUE(b.panel.soltar(b.panel.axuda));
  EXPECT_EQ(b.libro.prop.axudaruta, axuda);
}

TEST(Propiedades, TypingInHelpAfterADropReplacesThePath) {
  Banco b;
  const std::string axuda = b.ficheiro("axuda.htm");
  b.seleccionar(kTexto, axuda);
  ASSERT_TRUE(b.panel.soltar(b.panel.axuda));
  // After the drop the box shows only the file name, while the book holds the full path.
  EXPECT_EQ(b.panel.axuda->text(), "axuda.htm");
  b.panel.axuda->setFocus();
  b.panel.axuda->end(false);
  // Typing replaces the stored full path with the box text: "axuda.htm" plus "l" stores
  // "axuda.html".
  QTest::keyClicks(b.panel.axuda, "l");
  EXPECT_EQ(b.libro.prop.axudaruta, "axuda.html");
  EXPECT_NE(b.ficheirolibro().find("<axuda>axuda.html</axuda>"), std::string::npos);
}

TEST(Propiedades, DraggingTheBackgroundThirtyPixels) {
  Banco b;
  b.seleccionar(kImaxe, b.imaxe("fondo.png", 100, 60));
  b.panel.show();
  ASSERT_TRUE(b.panel.soltar(b.panel.imaxe));
  // The sketch sits at (20, 10) and fondox holds an unrelated 40, so the results below must come
  // from the sketch position.
  b.panel.bimaxe->move(20, 10);
  b.panel.fondox->setText("40");
  // Press at (5, 5) and move to (35, 5): a drag 30 pixels to the right.
  QTest::mousePress(b.panel.imaxe, Qt::LeftButton, {}, QPoint(5, 5));
  QMouseEvent mover(QEvent::MouseMove, QPointF(35, 5), b.panel.imaxe->mapToGlobal(QPointF(35, 5)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b.panel.imaxe, &mover);
  // While moving, fondox shows the sketch left: 20 + 30 = 50.
  EXPECT_EQ(b.panel.fondox->text(), "50");  // while moving: the left on the sketch
  QTest::mouseRelease(b.panel.imaxe, Qt::LeftButton, {}, QPoint(5, 5));
  // On release the values are doubled to full scale: 50 gives 100 and the top 10 gives 20, stored
  // in the book too.
  EXPECT_EQ(b.panel.fondox->text(), "100");
  EXPECT_EQ(b.panel.fondoy->text(), "20");
  EXPECT_EQ(b.libro.prop.fondox, "100");
}

TEST(Propiedades, OpenedBackgroundIsPlacedAtHalfScale) {
  Banco b;
  b.libro.prop.imaxefondo = b.imaxe("fondo.png", 200, 120);
  b.libro.prop.fondox = "100";
  b.libro.prop.fondoy = "60";
  b.panel.mostrar();
  // A 200 by 120 picture at (100, 60) is drawn at half scale: (50, 30), 100 by 60.
  EXPECT_EQ(b.panel.bimaxe->geometry(), QRect(50, 30, 100, 60));
  b.libro.prop.fondox = "5";  // 2.5 rounds to 2
  b.libro.prop.fondoy = "7";  // 3.5 rounds to 4
  b.panel.mostrar();
  EXPECT_EQ(b.panel.bimaxe->pos(), QPoint(2, 4));
}

TEST(Propiedades, PositionBoxesTakeWholeNumbersOnly) {
  Banco b;
  b.panel.fondox->clear();
  b.panel.fondox->setFocus();
  QTest::keyClicks(b.panel.fondox, "-1a2.5");
  // Letters and the point are refused while digits and the leading minus stay: "-1a2.5" becomes
  // "-125".
  EXPECT_EQ(b.panel.fondox->text(), "-125");
}

TEST(Propiedades, EditsReachTheBookAndTheCaption) {
  Banco b;
  QString caption;
  // Captures each caption the panel reports when the book name changes.
  b.panel.aocambiarnome = [&](const QString &c) { caption = c; };
  QTest::keyClicks(b.panel.txttitulo, "Mi & libro");
  QTest::keyClicks(b.panel.txtlibro, "libro1");
  b.panel.txmenu[3]->setText("Menú");
  // The menu text is checked after btmenu is clicked, and the click also shows panelmenu.
  QTest::mouseClick(b.panel.btmenu, Qt::LeftButton);
  EXPECT_EQ(b.libro.prop.txttitulo, "Mi & libro");
  EXPECT_EQ(b.libro.prop.txmenu[3], "Menú");
  // The caption puts the book name from txtlibro in brackets.
  EXPECT_EQ(caption, "Tormid  v4.1      [ libro1 ]");
  EXPECT_FALSE(b.panel.panelmenu->isHidden());
  // New book: everything back to its default, the licence and skin checks kept.
  b.libro.prop.txtlicencia = "CC BY";
  b.panel.chskin2->setChecked(true);
  // Resetting the book and showing the panel again clears the title while the licence and the
  // second skin check survive.
  b.libro.inicializar();
  b.panel.mostrar();
  EXPECT_TRUE(b.panel.txttitulo->text().isEmpty());
  EXPECT_TRUE(b.panel.chskin2->isChecked());
  EXPECT_EQ(b.libro.prop.txtlicencia, "CC BY");
  // The sound volume box returns to 100 on a new book.
  EXPECT_EQ(b.panel.sonvol->text(), "100");
}
