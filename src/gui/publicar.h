#pragma once
// The publish tab: where the book is written out for the web browser, with the licence text and
// the attached files, and the preview of the published page. Also the page preview of the editor.
//
// Every dialog, question and desktop call goes through a hook, so the panel runs unattended in
// tests; the defaults use the ordinary dialogs and the desktop services.

#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "avisos.h"
#include "core/libro.h"
#include "core/publicar.h"
#include "core/recursos.h"
#include "core/zip.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;

class TPublicar : public QWidget {
  Q_OBJECT
 public:
  TPublicar(tormid::Libro &libro, QWidget *parent = nullptr);

  /// Shows the licence text and the attachments of the book (after New, Open, or a change made
  /// elsewhere).
  void mostrar();
  /// A new book: the names and folders of the tab are emptied, the book's values shown.
  void baleirar();
  /// Showing the tab: status "Exportar", default names and folders, progress bar reset. Runs by
  /// itself whenever the panel is shown.
  void entrar();
  /// The Publish button.
  void publicar();
  /// The preview button of the tab: opens the page written by the last publication of this visit.
  void verpublicado();
  /// Lists the book's resources whose files are missing (shown with the tab).
  void mostrarfaltan();
  /// Pretends that the selected resource was dropped on `destino` (drop handler and tests).
  bool soltar(QWidget *destino);

  /// The values of the controls, as the publication takes them.
  tormid::OpcionsPublicar opcions() const;

  /// Interface text i of the current language (default: the Spanish table).
  std::function<QString(int)> texto;
  /// The current interface language, 0 to 11 (default: Spanish).
  std::function<int()> idioma;
  /// The status line of the window (`titular`).
  std::function<void(const QString &)> titular;
  /// Question with OK and Cancel; true for OK.
  std::function<bool(const QString &)> preguntar;
  /// Message box with an OK button, with the icon of `tipoaviso`.
  std::function<void(const QString &)> avisar;
  /// The kind of the message on its way through `avisar` (information between messages).
  tormid::gui::Aviso tipoaviso = tormid::gui::Aviso::Informacion;
  /// `avisar` with the kind `tipo`.
  void avisarcomo(tormid::gui::Aviso tipo, const QString &texto);
  /// Folder dialog with the given title, starting at the given folder; empty when cancelled.
  std::function<QString(const QString &titulo, const QString &inicial)> escollercartafol;
  /// Open dialog for one file with the given filter; empty when cancelled.
  std::function<QString(const QString &filtro)> escollerarquivo;
  /// Open dialog for several files ("*.*"); empty when cancelled.
  std::function<QStringList()> escollerarquivos;
  /// Opens a file or folder with the desktop's default handler.
  std::function<void(const QUrl &)> abrir;
  /// Commits the page editor into the book (`pasar`) before a publication reads it.
  std::function<void()> pasar;
  /// Runs when the panel changes a book property shown elsewhere (the book name `txtlibro`).
  std::function<void()> aocambiarpropiedades;

  /// Where drops take their file from, and the base folder of the book (`dirlibro`).
  const tormid::Almacen *almacen = nullptr;
  /// The zip writer of the publications.
  tormid::Zip zip;
  /// True once this visit of the tab has written the HTML page; cleared when the tab is left.
  bool htmlpublicado = false;
  /// The result of the last publication run.
  tormid::ResultadoPublicar ultimo;

  // Controls, named as everywhere else in the program.
  QLabel *Label31, *Label29, *Label28, *Label30;
  QLineEdit *donde, *nalmacen, *nlibro;
  QToolButton *btdonde, *btabrirdonde;
  QCheckBox *sihtml;
  QLineEdit *txthtml, *txplant, *txdimx, *txdimy;
  QCheckBox *chweb;  ///< "Web player": the web player in place of the movie
  QToolButton *btplant;
  QCheckBox *empa;
  QLineEdit *txtempa;
  QCheckBox *chscorm;
  QComboBox *versionscorm;  ///< the package kind: 1.2 or 2004
  QLineEdit *edlomes;
  QToolButton *btlomes;
  QFrame *cubrehtml, *cubrezip;  ///< the cover panels of the HTML and the archive controls
  QLabel *labellicencia;
  QLineEdit *txtlicencia;
  QLabel *lbadxuntos;
  QListWidget *adxuntos;
  QToolButton *btadxuntosad, *btadxuntosbr;
  QPushButton *SpeedButton83;   ///< Publish
  QPushButton *SpeedButton164;  ///< preview of the published page
  QProgressBar *progresoexporta;
  QLabel *imaxebenexporta;  ///< the end of a run: a tick, a warning (files missing) or a failure
  QLabel *lbfaltan;         ///< "Missing resources:"
  QListWidget *lstfaltan;   ///< one line per missing resource: "page N: file"; hidden when none

 protected:
  bool eventFilter(QObject *obxecto, QEvent *evento) override;
  void showEvent(QShowEvent *evento) override;
  void hideEvent(QHideEvent *evento) override;

 private:
  tormid::Libro &libro_;
  bool enchendo_ = false;  ///< true while `mostrar` fills the controls

  void construir();
  void poneropcions(const tormid::OpcionsPublicar &o, const tormid::OpcionsPublicar *antes = nullptr);
  void cubrirhtml();
  void cubrirzip();
  void sairnlibro();
  QString tx(int i) const;
  int lingua() const;
};

/// The page preview (`btmirar`): writes the preview (`tormid::escribirvista`) into the private
/// folder `dirtemporal`, starting the player at the current page, and opens "temp_zuk.htm"
/// through `abrir`. Returns false, opening nothing, when the page could not be written (or the
/// folder is not the user's alone). The editor must have been committed before.
bool previsualizar(tormid::Libro &libro, const QString &dirtemporal,
                   const std::function<void(const QUrl &)> &abrir);
