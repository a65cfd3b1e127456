// Opening a book and importing the pages of another one.
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/engadir.h"
#include "core/htmlrico.h"
#include "core/lector.h"
#include "tormidf.h"

namespace {

// Dialog filter listing the three book extensions the open dialog shows.
constexpr const char *kFiltroLibros = "Libros ZUK (*.zuke *.xml *.zuk)";

QString q(const std::string &s) { return QString::fromStdString(s); }

}  // namespace

// The open dialog and the commands are stored as callables; the rest builds tab 6, the import
// page, whose start button stays disabled until paraengadir accepts a file.
void TForm1::iniciarabrir() {
  dialogoabrir = [this] { return QFileDialog::getOpenFileName(this, QString(), QString(), kFiltroLibros); };
  ordeabrir = [this] { abrirlibro(); };
  ordeimportar = [this] { importar(); };
  ordeabrirficheiro = [this](const QString &ruta) { cargarlibro(ruta); };

  QWidget *pestana6 = pestana(6);
  auto *grade = new QGridLayout(pestana6);
  grade->setContentsMargins(20, 20, 20, 20);
  auto *rotulo = new QLabel(texto(196), pestana6);
  rotulo->setObjectName("labelinsert");
  grade->addWidget(rotulo, 0, 0, 1, 3);
  arquivoengadir = new QLineEdit(pestana6);
  arquivoengadir->setObjectName("arquivoengadir");
  arquivoengadir->setReadOnly(true);
  grade->addWidget(arquivoengadir, 1, 0, 1, 2);
  SpeedButton200 = new QToolButton(pestana6);
  SpeedButton200->setObjectName("SpeedButton200");
  SpeedButton200->setText("...");
  grade->addWidget(SpeedButton200, 1, 2);
  auto *rotulopaxinas = new QLabel(texto(5), pestana6);
  rotulopaxinas->setObjectName("labelinsertpaxinas");
  grade->addWidget(rotulopaxinas, 2, 0);
  // The range: "from" and "to" captions (their texts come with the language) before the boxes.
  auto *rango = new QHBoxLayout;
  // Each caption is created with no text and made the buddy of its box.
  auto caixarango = [&](const char *nome, const char *nomerotulo) {
    auto *e = new QLineEdit(pestana6);
    e->setObjectName(nome);
    e->setMaximumWidth(60);
    auto *r = new QLabel(pestana6);
    r->setObjectName(nomerotulo);
    r->setBuddy(e);
    rango->addWidget(r);
    rango->addWidget(e);
    return e;
  };
  engadedesde = caixarango("engadedesde", "labelengadedesde");
  rango->addSpacing(12);
  engadeata = caixarango("engadeata", "labelengadeata");
  rango->addStretch(1);
  grade->addLayout(rango, 2, 1, 1, 2);
  btinserirxa = new QPushButton(" Iniciar", pestana6);
  btinserirxa->setObjectName("btinserirxa");
  btinserirxa->setEnabled(false);
  grade->addWidget(btinserirxa, 3, 1, Qt::AlignLeft);
  grade->setRowStretch(4, 1);
  grade->setColumnStretch(3, 1);
  // An empty path, from a cancelled dialog or no dialog set, changes nothing.
  connect(SpeedButton200, &QToolButton::clicked, this, [this] {
    const QString ruta = dialogoabrir ? dialogoabrir() : QString();
    if (!ruta.isEmpty()) paraengadir(ruta);
  });
  connect(btinserirxa, &QPushButton::clicked, this, [this] { engadirpaxinas(); });
}

void TForm1::abrirlibro() {
  // A changed book asks whether to save it; only an unchanged one asks the erase question.
  const Cambios c = preguntarcambios();
  if (c == Cambios::Cancelar) return;
  // A book with pages asks texto(116) as a yes/no question; "no" keeps the current book.
  if (c == Cambios::Ningun && libro.paxinaactual > 0 && !preguntarsn(texto(116))) return;
  const QString ruta = dialogoabrir ? dialogoabrir() : QString();
  if (!ruta.isEmpty()) cargarlibro(ruta);
}

// The name and path are forgotten before reading, so after any failure the window holds a book
// with no path; returns true only when a book was read.
bool TForm1::cargarlibro(const QString &ruta) {
  for (QToolButton *b : {bgardar, bgardarnome, btinserir, bgardarcomo, bconf, bpaxinas}) b->setEnabled(true);
  // The editor on show belongs to the book being replaced: it must not be stored into the new one.
  tipoactual = 0;
  nomegardado.clear();
  rutalibro.clear();
  // Refills the page list and runs each non-empty step of aoreiniciar, after a read and after a
  // colour failure.
  const auto reiniciar = [this] {
    encherlistapaxinas();
    for (auto &paso : aoreiniciar)
      if (paso) paso();
  };
  tormid::ResultadoLectura r;
  try {
    r = tormid::cargar(libro, ruta.toStdString());
    // The book's colours are shown as colours (properties, page lines): each must be one.
    const tormid::Propiedades &pr = libro.prop;
    if (r.ok)
      for (const std::string *cor :
           {&pr.corfondo, &pr.corbanda, &pr.cornavega, &pr.cortexto, &pr.cormensaxes})
        (void)tormid::hexacor(*cor);
    reiniciar();
  } catch (const tormid::EConversion &) {
    // A colour that is not one: the file is not correct, and the book starts again empty, as
    // for any other fault of the file.
    libro.inicializar();
    reiniciar();
    r = tormid::ResultadoLectura{};
  }
  // The book is marked as saved on both failure paths, so the book left in the window is not
  // treated as changed.
  if (!r.ok) {
    libro.marcargardado();
    marcartitulo();
    avisarcomo(
        tormid::gui::Aviso::Erro,
        q(tormid::mensaxefallo(tormid::mensaxeerroarquivo(ruta.toStdString()), r.fallo, idiomaactual)));
    return false;
  }
  // The read succeeded but gave no book: returns false with no message.
  if (!r.libro) {
    libro.marcargardado();
    marcartitulo();
    return false;
  }
  almacen.dirlibro = r.dirlibro;
  panelsonavega->hide();
  Panel1->show();
  mostrarpestana(4);
  ponrecursos(QString::fromStdString(libro.dirrecursos));
  rutalibro = ruta;
  libro.marcargardado();
  marcartitulo();
  return true;
}

void TForm1::importar() {
  // Import works only on a book with pages; the fields are emptied and the start button disabled
  // until a new file is chosen.
  if (libro.paxinaactual <= 0) return;
  mostrarpestana(6);
  titular->setText(texto(196));
  ocultarcomunes();
  arquivoengadir->clear();
  engadedesde->clear();
  engadeata->clear();
  btinserirxa->setEnabled(false);
}

void TForm1::paraengadir(const QString &ruta) {
  arquivoengadir->setText(ruta);
  // On success the range defaults to the whole file, from 1 to its page count.
  const tormid::ContaEngadir conta = tormid::paraengadir(ruta.toStdString());
  if (!conta.ok) {
    btinserirxa->setEnabled(false);
    avisarcomo(
        tormid::gui::Aviso::Erro,
        q(tormid::mensaxefallo(tormid::mensaxeerroarquivo(ruta.toStdString()), conta.fallo, idiomaactual)));
    return;
  }
  engadedesde->setText("1");
  engadeata->setText(QString::number(conta.paxinas));
  btinserirxa->setEnabled(true);
}

void TForm1::engadirpaxinas() {
  const QString ruta = arquivoengadir->text();
  const tormid::ResultadoEngadir r = tormid::engadir(
      libro, ruta.toStdString(), engadedesde->text().toStdString(), engadeata->text().toStdString());
  // feito false: nothing was added, so nothing is refreshed.
  if (!r.feito) return;
  // When engadir cut the range short, the last page it actually used is shown back in the "to"
  // box.
  if (r.cortado) engadeata->setText(QString::number(r.ultima));
  encherlistapaxinas();
  mostrarpropiedades();  // the book name is now the imported file's
  // Pages may have been added before a failure, so the list is refilled before the error is shown.
  if (!r.ok)
    avisarcomo(
        tormid::gui::Aviso::Erro,
        q(tormid::mensaxefallo(tormid::mensaxeerroarquivo(ruta.toStdString()), r.fallo, idiomaactual)));
  paxinas();
}
