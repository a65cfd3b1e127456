#pragma once
// The main window: owns the book being edited, every page editor and every command.
//
// The window is split over several source files, one per area; each area owns its section of
// this class below and its own .cpp file:
//   tormidf.cpp       shell: layout, tool bar, keys, save, close, help, modes, texts
//   navegacion.cpp    navigation bar, page list, chooser, reorder tab, new book
//   recursos.cpp      resource panel, resource lists, drag and drop acceptance
//   marco.cpp         page editor framework: show/commit, common page lines
//   son.cpp           sound preview
//   abrir.cpp         opening a book, the import tab
//   propiedades.cpp   book properties tab
//   publicar.cpp      publish tab, preview
//   editores/*.cpp    the editors of each family of page types

#include <QMainWindow>
#include <QString>

#include "core/libro.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;
class QFrame;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget *parent = nullptr);
  ~TForm1() override;

  // ---- the book (owned here; every area reads and writes it) ----
  tormid::Libro libro;
  int tipoactual = 0;  ///< type of the page editor being shown; 0 when none

  // ---- shell (tormidf.cpp) ----
  QString dirprograma, dirdatos, dirtemporal;
  QString nomegardado;  ///< file name remembered by the save dialog; empty after New/Open
  QToolBar *ToolBar2 = nullptr;
  QToolButton *SpeedButton135 = nullptr, *SpeedButton137 = nullptr, *bconf = nullptr, *bgardar = nullptr,
              *bgardarcomo = nullptr, *bpaxinas = nullptr, *btinserir = nullptr, *SpeedButton133 = nullptr,
              *SpeedButton169 = nullptr;
  QMenu *popm = nullptr;
  QWidget *Panel1 = nullptr;     ///< resource panel (contents: recursos.cpp)
  QWidget *Panel112 = nullptr;   ///< editor area
  QLabel *titular = nullptr;
  QWidget *pcab = nullptr, *ptxtpe = nullptr, *panelsonavega = nullptr;
  QScrollArea *modelos = nullptr;
  QTabWidget *tipaxinas = nullptr;
  /// The tab of `tipaxinas` at `indice`; tabs 7 to 57 are the page editors (type + 6).
  QWidget *pestana(int indice) const;
  /// Shows tab `indice` of `tipaxinas` (hiding the shown one first, which commits its editor).
  void mostrarpestana(int indice);
  /// Interface text i of the current language.
  QString texto(int i) const;
  void gardar();        ///< Save (F4): always asks for the file name
  void gardarrapido();  ///< quick save (SpeedButton13)
  /// Writes the local form to `ruta`; on failure shows interface text 123 and returns false.
  bool gardarlibro(const QString &ruta);

  // ---- navigation, chooser, reorder, new book (navegacion.cpp) ----
  QWidget *navega = nullptr;
  QComboBox *numpaxinap = nullptr;
  void novolibro();                      ///< New book (F2)
  void paxinas();                        ///< Pages (F7)
  void novapaxina();                     ///< New page (F8)
  void seguinte(), anterior(), primeira(), ultima();
  void clonar();                         ///< F9
  void borrarpaxina();                   ///< F10
  void reordenar();                      ///< F11
  void construirescolledor();            ///< builds the page-type chooser

  // ---- resource panel (recursos.cpp) ----
  // ---- page editor framework (marco.cpp) ----
  QLineEdit *txtcabe = nullptr, *txtpe = nullptr;
  QCheckBox *chpasa = nullptr, *chpasam = nullptr;
  QToolButton *btproppax = nullptr, *btmirar = nullptr;
  QWidget *proppax = nullptr;
  void entrapaxina(int tipo, int paxina);  ///< shows the editor of `tipo` filled from page `paxina`
  void pasar();                            ///< commits the shown editor into the current page

  // ---- sound preview (son.cpp) ----
  // ---- opening and importing (abrir.cpp) ----
  // ---- book properties (propiedades.cpp) ----
  // ---- publishing and preview (publicar.cpp) ----
};
