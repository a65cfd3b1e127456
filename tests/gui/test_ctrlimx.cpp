/*
 * Tests the picture resizing dialog TForm2 against real picture files written to a temporary
 * folder. The dialog is opened, scaled with the slider and the width and height boxes, applied,
 * saved, saved under another name, cancelled, and opened from the main window's resource panel.
 * Each test builds a fresh editor with the texts of language 0. Its mensaxe callback is replaced
 * so that messages collect in a vector instead of being shown, and save-as dialogs are replaced by
 * setting the garda callback. Shown sizes are read from the editor's imaxe widget, and saved sizes
 * are read back from disk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

#include "core/textosui.h"
#include "core/tiporecurso.h"
#include "ctrlimx.h"
#include "gif.h"
#include "tormidf.h"

using tormid::TForm2;

namespace {

class EditorImaxe : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    textos = tormid::textosidioma(0);
    editor = std::make_unique<TForm2>(textos);
    // Collecting messages lets a test count them and compare their wording, without any dialog
    // blocking the run.
    editor->mensaxe = [this](const QString &t) { mensaxes.push_back(t); };
  }

  /// A picture file of w × h: the left half red, the right half blue.
  QString imaxe(const char *nome, int w, int h) {
    // For a width of 400, columns 0 to 199 are red and columns 200 to 399 are blue. The pixel
    // checks after resampling rely on this split.
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::blue);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w / 2; ++x) im.setPixelColor(x, y, Qt::red);
    const QString ruta = dir.filePath(nome);
    // EXPECT rather than ASSERT is used because gtest's ASSERT macros can only be used in
    // functions returning void, and this one returns the path.
    EXPECT_TRUE(im.save(ruta));
    return ruta;
  }
  QSize tamanoficheiro(const QString &ruta) { return QImage(ruta).size(); }
  QSize amosado() const { return editor->imaxe->size(); }

  QTemporaryDir dir;
  tormid::Textosui textos;
  std::unique_ptr<TForm2> editor;
  std::vector<QString> mensaxes;
};

}  // namespace

TEST_F(EditorImaxe, OpeningShowsTheFileAtFullSize) {
  ASSERT_TRUE(editor->abrir(imaxe("foto.png", 400, 300)));
  EXPECT_EQ(editor->windowTitle(), "Tormid [Dimensionar: foto.png]");
  EXPECT_EQ(editor->editim->text(), "foto.png");
  // Opening sets the scale to 100 %, fills the boxes with the file's width and height, and shows
  // the picture unscaled at (2, 2).
  EXPECT_EQ(editor->txtporc->text(), "100 %");
  EXPECT_EQ(editor->barra->value(), 100);
  EXPECT_EQ(editor->imxa->text(), "400");
  EXPECT_EQ(editor->imxl->text(), "300");
  EXPECT_EQ(amosado(), QSize(400, 300));
  EXPECT_EQ(editor->novotamano(), QSize(400, 300));
  EXPECT_EQ(editor->imaxe->pos(), QPoint(2, 2));
  // Captions from the interface texts.
  EXPECT_EQ(editor->ltitulo->text(), "Dimensionar");
  EXPECT_EQ(editor->btgrd->text(), "Guardar");
  EXPECT_EQ(editor->btgrd->toolTip(), "Guardar");
  EXPECT_EQ(editor->btgrdc->text(), "Guardar como...");
  EXPECT_EQ(editor->btccel->text(), "Cancelar");
  EXPECT_EQ(editor->btfixar->text(), "Aplicar");
  EXPECT_EQ(editor->limxa->text(), "Ancho");
  EXPECT_EQ(editor->limxl->text(), "Alto");
  EXPECT_EQ(editor->bttamorg->text(), "1:1");
  // The slider runs from 1 to 200 percent in steps of 2.
  EXPECT_EQ(editor->barra->minimum(), 1);
  EXPECT_EQ(editor->barra->maximum(), 200);
  EXPECT_EQ(editor->barra->singleStep(), 2);
}

TEST_F(EditorImaxe, AFileThatIsNoPictureIsNotOpened) {
  const QString ruta = dir.filePath("non.png");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a picture");
  f.close();
  // A file holding text and a missing file both fail to open, and neither produces a message.
  EXPECT_FALSE(editor->abrir(ruta));
  EXPECT_FALSE(editor->abrir(dir.filePath("falta.png")));
  EXPECT_TRUE(mensaxes.empty());
}

TEST_F(EditorImaxe, TheSliderScalesFromTheBaseSize) {
  ASSERT_TRUE(editor->abrir(imaxe("foto.png", 400, 300)));
  // The percentage applies to the base size: 50 % of 400 × 300 gives 200 × 150, both in the boxes
  // and on screen.
  editor->barra->setValue(50);
  EXPECT_EQ(editor->txtporc->text(), "50 %");
  EXPECT_EQ(editor->imxa->text(), "200");
  EXPECT_EQ(editor->imxl->text(), "150");
  EXPECT_EQ(amosado(), QSize(200, 150));
  EXPECT_EQ(editor->novotamano(), QSize(200, 150));
}

TEST_F(EditorImaxe, ASliderSizeOfOneOrLessLeavesThePicture) {
  ASSERT_TRUE(editor->abrir(imaxe("foto.png", 150, 80)));
  editor->barra->setValue(1);  // 1 × 150 div 100 = 1, 1 × 80 div 100 = 0
  // The percentage label still changes, but since one side would come out as 0, the boxes and the
  // picture keep 150 × 80.
  EXPECT_EQ(editor->txtporc->text(), "1 %");
  EXPECT_EQ(editor->imxa->text(), "150");
  EXPECT_EQ(editor->imxl->text(), "80");
  EXPECT_EQ(amosado(), QSize(150, 80));
}

TEST_F(EditorImaxe, ATypedWidthChangesOneSideAndIsSaved) {
  const QString ruta = imaxe("foto.png", 400, 300);
  ASSERT_TRUE(editor->abrir(ruta));
  // A typed width changes only that side, giving 100 × 300. After saving, column 5 is still red
  // and column 94 is still blue.
  editor->imxa->setText("100");
  EXPECT_EQ(amosado(), QSize(100, 300));
  editor->btgrd->click();
  EXPECT_EQ(tamanoficheiro(ruta), QSize(100, 300));
  EXPECT_TRUE(mensaxes.empty());
  // The colours survive the resampling: red at the left, blue at the right.
  const QImage gardada(ruta);
  EXPECT_EQ(gardada.pixelColor(5, 150).red(), 255);
  EXPECT_EQ(gardada.pixelColor(94, 150).blue(), 255);
}

TEST_F(EditorImaxe, AnEmptyHeightBoxKeepsThePictureHeight) {
  ASSERT_TRUE(editor->abrir(imaxe("foto.png", 400, 300)));
  // An emptied box falls back to the picture's own side, with no message.
  editor->imxl->setText("");
  EXPECT_EQ(editor->novotamano(), QSize(400, 300));
  editor->imxa->setText("");
  EXPECT_EQ(editor->novotamano(), QSize(400, 300));
  EXPECT_TRUE(mensaxes.empty());
}

TEST_F(EditorImaxe, ASizeThatIsNoWholeNumberIsReportedAndChangesNothing) {
  ASSERT_TRUE(editor->abrir(imaxe("foto.png", 400, 300)));
  // "12a" gives one message and leaves the new size at 400 × 300. Applying reads the boxes again,
  // giving a second message while the base and working picture stay unchanged.
  editor->imxa->setText("12a");
  ASSERT_EQ(mensaxes.size(), 1u);
  EXPECT_EQ(mensaxes[0], "'12a' is not a valid integer value");
  EXPECT_EQ(editor->novotamano(), QSize(400, 300));
  editor->btfixar->click();  // applying reads the boxes again
  EXPECT_EQ(mensaxes.size(), 2u);
  EXPECT_EQ(editor->basetamano(), QSize(400, 300));
  EXPECT_EQ(editor->traballo().size(), QSize(400, 300));
}

TEST_F(EditorImaxe, SaveAsWithoutExtensionTakesTheSourceExtension) {
  ASSERT_TRUE(editor->abrir(imaxe("foto.png", 40, 30)));
  editor->barra->setValue(50);
  QString pedida;
  // garda receives the source path and returns a name without an extension. The file is then
  // written with ".png", at 50 % of 40 × 30, which is 20 × 15.
  editor->garda = [&](const QString &r) {
    pedida = r;
    return dir.filePath("pequena");
  };
  editor->btgrdc->click();
  EXPECT_EQ(pedida, dir.filePath("foto.png"));
  EXPECT_EQ(tamanoficheiro(dir.filePath("pequena.png")), QSize(20, 15));
  EXPECT_FALSE(QFile::exists(dir.filePath("pequena")));
  // Cancelled: nothing written.
  editor->garda = [](const QString &) { return QString(); };
  editor->btgrdc->click();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(EditorImaxe, ApplyingMakesTheNewSizeTheBaseOfTheSlider) {
  ASSERT_TRUE(editor->abrir(imaxe("foto.png", 400, 300)));
  editor->barra->setValue(50);
  // Applying at 50 % makes 200 × 150 the new base and returns the slider to 100. A further 50 %
  // then gives 100 × 75.
  editor->btfixar->click();
  EXPECT_EQ(editor->barra->value(), 100);
  EXPECT_EQ(editor->txtporc->text(), "100 %");
  EXPECT_EQ(editor->basetamano(), QSize(200, 150));
  EXPECT_EQ(editor->traballo().size(), QSize(200, 150));
  EXPECT_EQ(editor->imaxe->imaxe().size(), QSize(200, 150));
  editor->barra->setValue(50);
  EXPECT_EQ(editor->imxa->text(), "100");
  EXPECT_EQ(editor->imxl->text(), "75");
  // "1:1" goes back to the file as loaded.
  editor->bttamorg->click();
  EXPECT_EQ(amosado(), QSize(400, 300));
  EXPECT_EQ(editor->imxa->text(), "400");
  EXPECT_EQ(editor->imxl->text(), "300");
  EXPECT_EQ(editor->barra->value(), 100);
  EXPECT_EQ(editor->imaxe->imaxe().size(), QSize(400, 300));
  editor->barra->setValue(25);
  EXPECT_EQ(editor->imxa->text(), "100");
}

TEST_F(EditorImaxe, SavingResamplesThePictureAsLoaded) {
  // Applied at 10 % and enlarged again, the saved file is made from the original pixels.
  const QString ruta = imaxe("foto.png", 400, 300);
  ASSERT_TRUE(editor->abrir(ruta));
  // 10 % of 400 × 300 is 40 × 30. Saving at 400 × 300 afterwards must still show the colour edge
  // between columns 198 and 201.
  editor->barra->setValue(10);
  editor->btfixar->click();
  editor->imxa->setText("400");
  editor->imxl->setText("300");
  editor->btgrd->click();
  const QImage gardada(ruta);
  ASSERT_EQ(gardada.size(), QSize(400, 300));
  EXPECT_EQ(gardada.pixelColor(198, 10).red(), 255);  // a sharp edge, not a blur of 40 pixels
  EXPECT_EQ(gardada.pixelColor(201, 10).blue(), 255);
}

TEST_F(EditorImaxe, AFailedSaveIsReported) {
  const QString ruta = imaxe("foto.png", 40, 30);
  ASSERT_TRUE(editor->abrir(ruta));
  // garda names a file inside folders that do not exist, and the message quotes that path.
  editor->garda = [&](const QString &) { return dir.filePath("non/existe/nova.png"); };
  editor->btgrdc->click();
  ASSERT_EQ(mensaxes.size(), 1u);
  EXPECT_EQ(mensaxes[0],
            "The picture could not be saved\nno such folder: " + dir.filePath("non/existe/nova.png"));
  // A size that cannot be made is reported too, and the file stays as it was.
  editor->imxa->setText("0");
  editor->btgrd->click();
  EXPECT_EQ(mensaxes.size(), 2u);
  EXPECT_EQ(tamanoficheiro(ruta), QSize(40, 30));
}

TEST_F(EditorImaxe, AGifIsSavedAsAGifWithItsTransparency) {
  // A GIF: red left half, transparent right half.
  QImage im(40, 20, QImage::Format_ARGB32);
  im.fill(Qt::transparent);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) im.setPixelColor(x, y, Qt::red);
  const QString ruta = dir.filePath("anim.gif");
  // The GIF is written with tormid::gravargif. Saving it at half size must keep the GIF89a
  // signature, 20 × 10, red on the left and alpha 0 on the right.
  ASSERT_TRUE(tormid::gravargif(im, ruta));
  ASSERT_TRUE(editor->abrir(ruta));
  EXPECT_EQ(editor->novotamano(), QSize(40, 20));
  editor->barra->setValue(50);
  editor->btgrd->click();
  EXPECT_TRUE(mensaxes.empty());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.read(6), "GIF89a");
  const QImage gardada(ruta);
  ASSERT_EQ(gardada.size(), QSize(20, 10));
  EXPECT_EQ(gardada.pixelColor(2, 5), QColor(Qt::red));
  EXPECT_EQ(gardada.pixelColor(17, 5).alpha(), 0);
  // Under another name without extension it stays a GIF.
  editor->garda = [&](const QString &) { return dir.filePath("copia"); };
  editor->btgrdc->click();
  EXPECT_EQ(QImage(dir.filePath("copia.gif")).size(), QSize(20, 10));
}

TEST_F(EditorImaxe, ClosingEmptiesThePicture) {
  ASSERT_TRUE(editor->abrir(imaxe("foto.jpg", 40, 30)));
  editor->show();
  // Cancel hides the dialog and empties both the shown picture and the working copy.
  editor->btccel->click();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(editor->imaxe->imaxe().isNull());
  EXPECT_TRUE(editor->traballo().isNull());
}

TEST_F(EditorImaxe, TheResourcePanelOpensTheEditorOnTheSelectedPicture) {
  const QString ruta = imaxe("foto.png", 40, 30);
  TForm1 form;
  // The main window's active list is set to pictures, with the test file as the current resource.
  form.almacen.listaactiva = tormid::kImaxe;
  form.almacen.recursoactual = ruta.toStdString();
  QString titulo;
  QSize tamano;
  // The editor is modal: note what it shows, then make it smaller and save over the file.
  QTimer::singleShot(0, [&] {
    auto *aberto = dynamic_cast<TForm2 *>(QApplication::activeModalWidget());
    ASSERT_NE(aberto, nullptr);
    titulo = aberto->windowTitle();
    tamano = aberto->novotamano();
    aberto->barra->setValue(50);
    aberto->btgrd->click();
    aberto->btccel->click();
  });
  form.editarimaxe();
  // The values noted inside the modal loop are checked once editarimaxe has returned: the editor's
  // title, the size it showed on opening, and the halved size of the saved file.
  EXPECT_EQ(titulo, "Tormid [Dimensionar: foto.png]");
  EXPECT_EQ(tamano, QSize(40, 30));
  EXPECT_EQ(tamanoficheiro(ruta), QSize(20, 15));
}
