// The resource panel: folder, lists, selection, headers, import, delete, slots and drops.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "recursos.h"
#include "test_marco_fixture.h"

namespace {

// Writes `datos` to `ruta`, replacing any file there. A failed open returns from this helper only,
// and the calling test carries on.
void escribir(const QString &ruta, const QByteArray &datos = "x") {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

// The item texts of a list, in the order the list shows them.
QStringList itens(QListWidget *l) {
  QStringList s;
  for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
  return s;
}

/// Drags resource-list data over `alvo`; returns whether the target accepted it.
bool arrastrar(QWidget *alvo, const QString &ruta) {
  // The mime data is owned here. The event only points to it for the length of the send.
  std::unique_ptr<QMimeData> datos(tormid::gui::datosrecurso(ruta));
  QDragEnterEvent entra(QPoint(1, 1), Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(alvo, &entra);
  return entra.isAccepted();
}

/// Drops resource-list data on `alvo`; returns whether the drop was accepted.
bool soltar(QWidget *alvo, const QString &ruta) {
  std::unique_ptr<QMimeData> datos(tormid::gui::datosrecurso(ruta));
  // Uses the same mime data and position as arrastrar, but the event is a drop, so the target's
  // drop handler runs instead of its drag-enter check.
  QDropEvent solta(QPointF(1, 1), Qt::CopyAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(alvo, &solta);
  return solta.isAccepted();
}

}  // namespace

// Fixture that builds a resource folder and sets the book folder to it, so relative resource
// folders resolve under it.
class Recursos : public FormMarco {
 protected:
  void SetUp() override {
    FormMarco::SetUp();
    ASSERT_TRUE(dir.isValid());
    raiz = dir.path() + "/";
    // foto.png is a real 64 × 48 picture. B.JPG has an image extension but text content, so it
    // cannot be loaded.
    QImage imaxe(64, 48, QImage::Format_RGB32);
    imaxe.fill(Qt::red);
    ASSERT_TRUE(imaxe.save(raiz + "foto.png"));
    escribir(raiz + "B.JPG", "non é unha imaxe");
    escribir(raiz + "son.mp3");
    escribir(raiz + "peli.swf");
    escribir(raiz + "texto.txt", "liña\n");
    // outro.doc matches no list. subcartafol.png is a folder with an image extension and must not
    // appear among the images.
    escribir(raiz + "outro.doc");
    QDir(raiz).mkdir("subcartafol.png");
    form->almacen.dirlibro = raiz.toStdString();
  }
  /// Selects `nome` in list `lista` as a click does.
  void seleccionar(int lista, const QString &nome) {
    QListWidget *l = form->listarecursos(lista);
    // Exactly one match is required, so the setCurrentItem below acts like a click on that item.
    const auto atopados = l->findItems(nome, Qt::MatchExactly);
    ASSERT_EQ(atopados.size(), 1) << nome.toStdString();
    l->setCurrentItem(atopados.first());
  }
  QTemporaryDir dir;
  QString raiz;
};

TEST_F(Recursos, FolderIsAppliedWithOrWithoutSlash) {
  // A relative name is joined to the book folder and gets a trailing slash.
  form->ponrecursos("sub");
  EXPECT_EQ(form->libro.dirrecursos, (raiz + "sub/").toStdString());
  EXPECT_TRUE(itens(form->flimaxe).isEmpty());  // a folder that does not exist: empty lists
  // An absolute path without a slash gets one, and txtdirrec takes the same value.
  form->ponrecursos(dir.path());
  EXPECT_EQ(form->libro.dirrecursos, raiz.toStdString());
  EXPECT_EQ(form->libro.prop.txtdirrec, raiz.toStdString());
  form->ponrecursos("");
  EXPECT_EQ(form->libro.dirrecursos, raiz.toStdString());  // empty text: nothing changes
}

TEST_F(Recursos, ListsShowTheFilesOfTheirMasks) {
  form->ponrecursos(raiz);
  EXPECT_FALSE(form->Panel1->isHidden());
  // The lists are sorted by name. The upper-case B.JPG matches the image mask, while the directory
  // and the .doc file do not.
  EXPECT_EQ(itens(form->flimaxe), QStringList({"B.JPG", "foto.png"}));  // masks regardless of case
  EXPECT_EQ(itens(form->flsons), QStringList({"son.mp3"}));
  EXPECT_EQ(itens(form->flanima), QStringList({"peli.swf"}));
  EXPECT_EQ(itens(form->fltextos), QStringList({"texto.txt"}));
  escribir(raiz + "novo.ogg");
  // refresca re-reads the folder, so a file written after ponrecursos appears in its list.
  form->refresca();
  EXPECT_EQ(itens(form->flsons), QStringList({"novo.ogg", "son.mp3"}));
}

TEST_F(Recursos, SelectingAnImagePreviewsIt) {
  form->ponrecursos(raiz);
  // premecabeceira(1) opens the image list before anything is selected in it.
  form->premecabeceira(1);
  seleccionar(1, "foto.png");
  EXPECT_EQ(form->almacen.listaactiva, 1);
  EXPECT_EQ(form->almacen.recursoactual, (raiz + "foto.png").toStdString());
  // infoimaxe shows the loaded picture's width and height, "64 x 48" for foto.png.
  EXPECT_EQ(form->infoimaxe->text(), "64 x 48");
  EXPECT_FALSE(form->Image7->pixmap().isNull());
  // A file that fails to load still becomes the current resource. Only the size text is emptied,
  // and the previous preview stays.
  seleccionar(1, "B.JPG");  // cannot be loaded: size emptied, picture kept
  EXPECT_EQ(form->infoimaxe->text(), "");
  EXPECT_FALSE(form->Image7->pixmap().isNull());
  EXPECT_EQ(form->almacen.recursoactual, (raiz + "B.JPG").toStdString());
}

TEST_F(Recursos, HeadersWorkAsAnAccordion) {
  form->ponrecursos(raiz);
  // Each list sits in a container whose maximum height is 23 when closed and 350 when open.
  auto altura = [this](int lista) { return form->listarecursos(lista)->parentWidget()->maximumHeight(); };
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(altura(l), 23);
  form->ALIMAXES->click();
  EXPECT_EQ(altura(1), 350);
  EXPECT_EQ(form->almacen.listaactiva, 1);
  EXPECT_FALSE(form->previaimx->isHidden());
  EXPECT_TRUE(form->previosonido->isHidden());
  seleccionar(1, "foto.png");
  // Opening another header closes the first one and clears the current resource and the picture
  // preview. It also shows the sound preview controls.
  form->ALSONS->click();
  EXPECT_EQ(altura(1), 23);
  EXPECT_EQ(altura(2), 350);
  EXPECT_EQ(form->almacen.listaactiva, 2);
  EXPECT_EQ(form->almacen.recursoactual, "");
  EXPECT_TRUE(form->previaimx->isHidden());
  EXPECT_TRUE(form->Image7->pixmap().isNull());
  EXPECT_FALSE(form->previosonido->isHidden());
  EXPECT_FALSE(form->pararpreviosonido->isHidden());
  // Clicking the open sounds header again closes it and hides its preview.
  form->ALSONS->click();
  EXPECT_TRUE(form->previosonido->isHidden());
}

TEST_F(Recursos, TheImagesHeaderClickedTwiceLeavesEverythingClosed) {
  form->ponrecursos(raiz);
  form->ALIMAXES->click();
  seleccionar(1, "foto.png");
  // The second click on the images header leaves no list active (listaactiva 0) and clears the
  // selection, the preview and the size text.
  form->ALIMAXES->click();
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(form->listarecursos(l)->parentWidget()->maximumHeight(), 23);
  EXPECT_EQ(form->almacen.listaactiva, 0);
  EXPECT_EQ(form->almacen.recursoactual, "");
  EXPECT_TRUE(form->flimaxe->selectedItems().isEmpty());
  EXPECT_TRUE(form->previaimx->isHidden());
  EXPECT_EQ(form->infoimaxe->text(), "");
}

TEST_F(Recursos, ImportCopiesIntoTheStore) {
  QTemporaryDir fora;
  const QString orixe = fora.path() + "/novo.png";
  escribir(orixe, "imaxe");
  form->ponrecursos(raiz);
  // dialogotraer stands in for the file dialog. Its returned path is copied into the resource
  // folder under the same name.
  form->dialogotraer = [&] { return orixe; };
  form->traerarquivo();
  EXPECT_TRUE(QFile::exists(raiz + "novo.png"));
  EXPECT_TRUE(form->flimaxe->findItems("novo.png", Qt::MatchExactly).size() == 1);
  EXPECT_TRUE(avisos.empty());
  escribir(orixe, "outra");
  form->traerarquivo();  // a file of that name is overwritten
  QFile f(raiz + "novo.png");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "outra");
  // A file that is already inside the folder is not copied. Instead the form shows the notice
  // once.
  form->dialogotraer = [&] { return raiz + "son.mp3"; };  // the store's own file: nothing to copy
  form->traerarquivo();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0], "O arquivo xa existe no almacén");
  // An empty path counts as cancelled and adds no notice.
  form->dialogotraer = [] { return QString(); };  // cancelled
  form->traerarquivo();
  EXPECT_EQ(avisos.size(), 1u);
}

TEST_F(Recursos, DeleteAsksAndKeepsTheSelection) {
  form->ponrecursos(raiz);
  form->ALIMAXES->click();
  seleccionar(1, "foto.png");
  resposta = false;
  // The question is interface text 143 followed by " :  " and the file name. Answering no keeps
  // the file.
  form->btborrarrec->click();
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0], form->texto(143) + " :  foto.png");
  EXPECT_TRUE(QFile::exists(raiz + "foto.png"));
  resposta = true;
  // Deleting removes the file, its list item and the preview. recursoactual still names the
  // deleted file and the list stays active.
  form->btborrarrec->click();
  EXPECT_FALSE(QFile::exists(raiz + "foto.png"));
  EXPECT_EQ(itens(form->flimaxe), QStringList({"B.JPG"}));
  EXPECT_TRUE(form->Image7->pixmap().isNull());
  EXPECT_EQ(form->almacen.recursoactual, (raiz + "foto.png").toStdString());
  EXPECT_EQ(form->almacen.listaactiva, 1);
}

TEST_F(Recursos, EditImageRunsOnlyOnASelectedImage) {
  form->ponrecursos(raiz);
  std::vector<QString> editadas;
  // editorimaxe is the hook that receives the path to edit. It is called only while the image list
  // holds the selection.
  form->editorimaxe = [&](const QString &r) { editadas.push_back(r); };
  form->ALSONS->click();
  seleccionar(2, "son.mp3");
  form->editarimaxe();
  EXPECT_TRUE(editadas.empty());
  form->ALIMAXES->click();
  seleccionar(1, "foto.png");
  form->editarimaxe();
  ASSERT_EQ(editadas.size(), 1u);
  EXPECT_EQ(editadas[0], raiz + "foto.png");
}

TEST_F(Recursos, SlotsPlaceAndClearTheSelection) {
  form->ponrecursos(raiz);
  ASSERT_TRUE(form->libro.paxinanova(1));
  QLabel imaxe;
  imaxe.resize(50, 50);
  QLineEdit nome;
  form->ALANIMA->click();
  seleccionar(3, "peli.swf");
  // ponerim places the selected resource in field 14. It shows the file name, stores the path in
  // the label's ruta property and shows the nojpg placeholder scaled to the label for an
  // animation.
  form->ponerim(&imaxe, &nome, 14);
  EXPECT_EQ(form->libro.actual().campos[14], (raiz + "peli.swf").toStdString());
  EXPECT_EQ(nome.text(), "peli.swf");
  EXPECT_EQ(imaxe.property("ruta").toString(), raiz + "peli.swf");
  EXPECT_EQ(imaxe.pixmap().toImage().pixel(0, 0),
            tormid::gui::nojpg().scaled(50, 50, Qt::KeepAspectRatio).toImage().pixel(0, 0));
  form->ALSONS->click();
  seleccionar(2, "son.mp3");
  // A sound selected in list 2 is not placed in an image slot, and field 14 keeps the animation.
  form->ponerim(&imaxe, &nome, 14);  // a sound on an image slot changes nothing
  EXPECT_EQ(form->libro.actual().campos[14], (raiz + "peli.swf").toStdString());
  // quitarim with 0 clears the field, the picture and the name.
  form->quitarim(&imaxe, &nome, 14, 0);
  EXPECT_EQ(form->libro.actual().campos[14], "");
  EXPECT_TRUE(imaxe.pixmap().isNull());
  EXPECT_EQ(nome.text(), "");
  form->libro.actual().campos[14] = (raiz + "foto.png").toStdString();
  // quitarim with 1 shows whatever field 14 holds: its name and, when it loads, its picture.
  form->quitarim(&imaxe, &nome, 14, 1);
  EXPECT_EQ(nome.text(), "foto.png");
  EXPECT_FALSE(imaxe.pixmap().isNull());
  form->libro.actual().campos[14] = (raiz + "falta.png").toStdString();
  // A file that fails to load keeps its name in the box and its path in the field, but shows no
  // picture.
  form->quitarim(&imaxe, &nome, 14, 1);  // a picture that fails to load is ignored
  EXPECT_EQ(nome.text(), "falta.png");
  EXPECT_TRUE(imaxe.pixmap().isNull());
  EXPECT_EQ(form->libro.actual().campos[14], (raiz + "falta.png").toStdString());
}

TEST_F(Recursos, DropsOnThePageSoundFollowTheAcceptanceRules) {
  form->ponrecursos(raiz);
  novapaxina(2);
  // autoson is checked before the drop so that the drop sets field 37 to "1".
  form->autoson->setChecked(true);
  form->ALIMAXES->click();
  seleccionar(1, "foto.png");
  // With an image selected, the page's sound box refuses both the drag and the drop, and field 36
  // stays empty.
  EXPECT_FALSE(arrastrar(form->txtson, raiz + "foto.png"));
  EXPECT_FALSE(soltar(form->txtson, raiz + "foto.png"));
  EXPECT_EQ(paxina(1).campos[36], "");
  form->ALSONS->click();
  // The sound list is open but nothing is selected, so the drag is still refused.
  EXPECT_FALSE(arrastrar(form->txtson, raiz));  // nothing selected yet
  seleccionar(2, "son.mp3");
  EXPECT_TRUE(arrastrar(form->txtson, raiz + "son.mp3"));
  // An accepted drop stores the path in field 36, shows the file name and enables the play button.
  EXPECT_TRUE(soltar(form->txtson, raiz + "son.mp3"));
  EXPECT_EQ(paxina(1).campos[36], (raiz + "son.mp3").toStdString());
  EXPECT_EQ(paxina(1).campos[37], "1");
  EXPECT_EQ(form->txtson->text(), "son.mp3");
  EXPECT_TRUE(form->plson->isEnabled());
  form->plson->click();
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0], raiz + "son.mp3");
  // SpeedButton21 empties field 36, unchecks autoson, disables play and clears the name.
  form->SpeedButton21->click();
  EXPECT_EQ(paxina(1).campos[36], "");
  EXPECT_FALSE(form->autoson->isChecked());
  EXPECT_FALSE(form->plson->isEnabled());
  EXPECT_EQ(form->txtson->text(), "");
}

TEST_F(Recursos, ASoundListFileThatIsNotASoundIsNotPlaced) {
  escribir(raiz + "raro.ogg.txt");
  form->ponrecursos(raiz);
  novapaxina(2);
  form->ALSONS->click();
  // Only the sound list sets listaactiva 2; a path with another extension under it is refused.
  form->almacen.seleccionar(2, form->libro.dirrecursos, "raro.ogg.txt");
  EXPECT_TRUE(arrastrar(form->txtson, raiz + "raro.ogg.txt"));
  soltar(form->txtson, raiz + "raro.ogg.txt");
  EXPECT_EQ(paxina(1).campos[36], "");
  EXPECT_EQ(form->txtson->text(), "");
}

TEST_F(Recursos, ImageSlotTargetsTakeAnimationsAndRefuseSounds) {
  form->ponrecursos(raiz);
  novapaxina(2);
  QLabel imaxe(form.get());
  QLineEdit nome(form.get());
  // slotimaxe makes both the label and the name box accept drops for field 14.
  form->slotimaxe(&imaxe, &nome, 14);
  form->ALANIMA->click();
  seleccionar(3, "peli.swf");
  // An animation is accepted by the name box on drag and by the label on drop.
  EXPECT_TRUE(arrastrar(&nome, raiz + "peli.swf"));
  EXPECT_TRUE(soltar(&imaxe, raiz + "peli.swf"));
  EXPECT_EQ(paxina(1).campos[14], (raiz + "peli.swf").toStdString());
  form->ALSONS->click();
  seleccionar(2, "son.mp3");
  // A sound is refused at drag and at drop, so field 14 keeps the animation.
  EXPECT_FALSE(arrastrar(&imaxe, raiz + "son.mp3"));
  EXPECT_FALSE(soltar(&imaxe, raiz + "son.mp3"));
  EXPECT_EQ(paxina(1).campos[14], (raiz + "peli.swf").toStdString());
}

TEST_F(Recursos, TheResourceListsDragTheFullPath) {
  form->ponrecursos(raiz);
  form->ALSONS->click();
  seleccionar(2, "son.mp3");
  auto *item = form->flsons->findItems("son.mp3", Qt::MatchExactly).first();
  // The list's model builds the drag data for the selected row, as a real drag from the list
  // would.
  std::unique_ptr<QMimeData> datos(
      form->flsons->model()->mimeData({form->flsons->model()->index(form->flsons->row(item), 0)}));
  ASSERT_TRUE(datos);
  // The data holds the full path only under kMimeRecurso, with no plain text, so an ordinary line
  // edit has nothing to accept.
  EXPECT_EQ(QString::fromUtf8(datos->data(tormid::gui::kMimeRecurso)), raiz + "son.mp3");
  EXPECT_FALSE(datos->hasFormat("text/plain"));
  QLineEdit ningunalvo;  // a line edit that is not a target does not paste the path
  EXPECT_FALSE(arrastrar(&ningunalvo, raiz + "son.mp3"));
}
