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
//   recuperacion.cpp  recovery copies of a changed book
//   propiedades.cpp   book properties tab
//   publicar.cpp      publish tab, preview
//   editores/*.cpp    the editors of each family of page types

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "avisos.h"
#include "core/libro.h"
#include "core/recuperacion.h"
#include "core/recursos.h"
#include "core/textosui.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QCloseEvent;
class QEvent;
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
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class QFrame;
class Tpanelboton;
namespace tormid::gui {
class ServizoSon;
}

class TPropiedades;
class TPublicar;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  /// How much of the window the constructor builds: everything (the default, and what tests
  /// use), or only what the start screen shows, the rest following right after the first paint
  /// (`completararranque`), so that the author sees the window sooner.
  enum class Construcion { Completa, TrasPintura };
  explicit TForm1(QWidget *parent = nullptr, Construcion modo = Construcion::Completa);
  ~TForm1() override;
  /// Builds what the constructor left for after the first paint: the editor tabs 7 to 57, the
  /// reorder tab, the resource panel, the page frame, the import tab and the chooser, then
  /// relabels the window. Runs once; before it, only the start screen exists. The first paint,
  /// the first key or click in the window, and the start-up book argument run it.
  void completararranque();

  // ---- the book (owned here; every area reads and writes it) ----
  tormid::Libro libro;
  int tipoactual = 0;  ///< type of the page editor being shown; 0 when none

  // ---- shell (tormidf.cpp) ----
  //
  // Construction: the constructor builds the regions, the tool bar and the tabs (the editor tabs
  // 7 to 57 are empty pages; their areas fill them), reads the start-up language, runs the areas'
  // set-up steps (iniciarrecursos, iniciarmarco, iniciarabrir), relabels the
  // window and builds the chooser. Right after the first paint `trasprimeirapintura` runs
  // iniciarpropiedades, iniciarpublicar and iniciarson; showing tab 4 or 5 first builds its
  // panel then, and the first sound opens the audio. An area that needs a set-up step declares
  // it in its section and has it called there.
  // Tab changes: every change of the visible tab of `tipaxinas`, whoever makes it, runs
  // `aocambiarpestana(anterior, nova)` after the change; the page editor framework sets it so that
  // hiding an editor tab commits it (`pasar`) and showing one fills it (`entrapaxina`).
  // Dialogs: every question, message and file dialog goes through the std::function members
  // below, which tests replace so that nothing blocks on a modal window.
  QString dirprograma;
  QString dirdatos;       ///< the settings folder, where a language choice is written
  QString dirdatosvello;  ///< where earlier versions kept the settings: read when `dirdatos` has none
  QString dirtemporal;    ///< the preview folder, made by the first preview; exit removes it
  QString nomegardado;    ///< file name remembered by the save dialog; empty after New/Open
  QString titulobase = QStringLiteral("Tormid  v4.1");  ///< the title without the change mark
  tormid::Textosui textosui;                            ///< interface texts of the current language
  int idiomaactual = 0;  ///< language applied last (0 to 11, or tormid::kIdiomaFicheiro)
  QToolBar *ToolBar2 = nullptr;
  QToolButton *SpeedButton135 = nullptr, *SpeedButton137 = nullptr, *bconf = nullptr, *bgardar = nullptr,
              *bgardarnome = nullptr,  ///< Save As, beside Save
                  *bgardarcomo = nullptr, *bpaxinas = nullptr, *btinserir = nullptr,
              *SpeedButton133 = nullptr, *SpeedButton169 = nullptr;
  QToolButton *bidioma = nullptr;  ///< the interface language, with the list of the twelve
  QMenu *popm = nullptr;
  QAction *Tormidv270 = nullptr;  ///< version item of `popm`
  QWidget *Panel1 = nullptr;      ///< resource panel (contents: recursos.cpp)
  QWidget *sprspl = nullptr;      ///< splitter handle between `Panel1` and `Panel112`
  QWidget *Panel112 = nullptr;    ///< editor area
  QLabel *titular = nullptr;
  QWidget *pcab = nullptr, *ptxtpe = nullptr, *panelsonavega = nullptr;
  QWidget *grson = nullptr;  ///< page sound group at the left of the bottom bar (contents: marco.cpp)
  QLabel *Image64 = nullptr, *Image68 = nullptr;  ///< the arrow icons of the footer line
  QScrollArea *modelos = nullptr;
  QTabWidget *tipaxinas = nullptr;
  QLabel *Label1 = nullptr, *Label36 = nullptr, *Label44 = nullptr;  ///< start screen
  QComboBox *comboidiomas = nullptr;                                 ///< language list
  /// The tab of `tipaxinas` at `indice`; tabs 7 to 57 are the page editors (type + 6).
  QWidget *pestana(int indice) const;
  /// Shows tab `indice` of `tipaxinas` (hiding the shown one first, which commits its editor).
  void mostrarpestana(int indice);
  /// Run after every change of the visible tab, with the old and the new index.
  std::function<void(int anterior, int nova)> aocambiarpestana;
  /// Hides the common page lines (header, footer), `proppax` and the bottom bar.
  void ocultarcomunes();
  /// Interface text i of the current language.
  QString texto(int i) const;
  /// Applies language n (0 to 11, or tormid::kIdiomaFicheiro): texts, language list, relabelling.
  void aplicaidioma(int n);
  /// A language choice of the author: writes the settings file, then applies n.
  void gardaidioma(int n);
  /// Relabels the window from `textosui` and rebuilds the chooser. The label of a labelled edit
  /// is the QLabel whose buddy is that edit.
  void cambiartextos();
  /// Relabels `raiz` and the objects under it from `textosui` (a part of the window built later
  /// than the rest takes the present language this way).
  void rotular(QObject *raiz);
  void gardar();  ///< Save As (`bgardarnome`, Ctrl+Shift+S): always asks for the file name
  /// Save (`bgardar`, `SpeedButton13`, F4, Ctrl+S): writes the file saved last without asking;
  /// asks for a name only when there is none.
  void gardarrapido();
  /// Writes the local form to `ruta`; on failure shows interface text 123, leaves the book as it
  /// was and returns false.
  bool gardarlibro(const QString &ruta);
  /// The name the save dialog starts with: the name saved last, else the book's own folder and
  /// name (the file it was opened from), else the book's folder.
  QString nomesuxerido() const;
  /// Before the book is closed or replaced: commits the editor on show and, when the book changed
  /// since it was opened or saved, asks whether to save. Returns `Ningun` when nothing changed,
  /// `Seguir` when the command may go on (saved or discarded) and `Cancelar` when it must stop
  /// (cancelled, or the save was cancelled or failed).
  enum class Cambios { Ningun, Seguir, Cancelar };
  Cambios preguntarcambios();
  /// Whether a book is open: one was made (New) or opened, or pages were added. At start-up, and
  /// until then, there is none, and nothing is asked or copied.
  bool libroaberto() const;
  /// The window title: the book's name, with a leading "* " while the book has unsaved changes.
  void marcartitulo();
  /// Commits the editor on show into its page, then `marcartitulo`.
  void comprobarcambios();
  void axuda();        ///< Help (F1)
  void propiedades();  ///< Properties (F6): commits the editor, shows tab 4
  void exportar();     ///< Export (F5): only with a current page, shows tab 5
  void versionmenu();  ///< the version item of `popm`: back to the start screen
  /// Runs the command of a key of the form-level key table; returns whether the key has one
  /// that acted (the key is never consumed either way).
  bool teclaformulario(int tecla);
  /// The window size for a screen of `ppp` dots per inch: 892 x 636, or 1000 x 740 above 100.
  static QSize tamanoinicial(double ppp);
  /// Commands of other areas started from the tool bar and keys (F3 open, Import); set by them.
  std::function<void()> ordeabrir, ordeimportar;
  /// Opens a book file as Open does after its dialog (the book named on the command line).
  std::function<void(const QString &ruta)> ordeabrirficheiro;
  // Dialog hooks (replaced by tests):
  std::function<bool(const QString &texto)> preguntar;    ///< OK / Cancel; true for OK
  std::function<bool(const QString &texto)> preguntarsn;  ///< Yes / No, caption "Tormid"; true for Yes
  /// Save / Discard / Cancel, caption "Tormid": returns QMessageBox::Save, Discard or Cancel.
  std::function<int(const QString &texto)> preguntargardar;
  std::function<void(const QString &texto)> avisar;  ///< message with an OK button
  /// The kind of the message on its way through `avisar`, which shows its icon (information
  /// between messages).
  tormid::gui::Aviso tipoaviso = tormid::gui::Aviso::Informacion;
  /// `avisar` with the kind `tipo`: a failure, a warning or information.
  void avisarcomo(tormid::gui::Aviso tipo, const QString &texto);
  /// The save dialog `gardar`: returns the chosen file name, empty when cancelled.
  std::function<QString(const QString &nomeanterior)> dialogogardar;
  /// Opens a file or web address with the desktop's default application.
  std::function<void(const QUrl &url)> abrirexterno;
  /// The book's own file: the file opened, saved or restored last; empty for a new book.
  QString rutalibro;

  // ---- recovery copies (recuperacion.cpp) ----
  //
  // Off until `iniciarrecuperacion` (the program turns it on at start-up; tests on a folder of
  // their own). Then, every `intervalo` ms, a changed book is copied into the folder; the copy goes
  // when the book is saved or unchanged again, and on a clean exit. Copies left by sessions that
  // ended otherwise are offered at start-up.
  /// Starts the copies in `cartafol` (the user's state folder when empty) and schedules the
  /// offer of the copies found there.
  void iniciarrecuperacion(const QString &cartafol = QString(), int intervalo = 60000);
  /// One tick: commits the editor on show; writes this session's copy of an open, changed book,
  /// or removes the copy of an unchanged one (or of none). Returns whether a copy is on disk after it.
  bool copiarrecuperacion();
  /// Offers each copy that no running session holds, newest first, until one is restored;
  /// returns whether one was.
  bool ofrecerrecuperacion();
  /// Opens the copy at `rutacopia` as a changed book bound to `rutaorixinal` (empty for a book
  /// never saved).
  bool restaurarcopia(const QString &rutacopia, const QString &rutaorixinal);
  /// The clean exit: removes this session's copy and the copies it offered.
  void limparrecuperacion();
  QString cartafolcopias;  ///< empty while the copies are off
  QString clavecopia;      ///< this session's key
  QTimer *temporecuperacion = nullptr;

 protected:
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *obxecto, QEvent *e) override;

 private:
  void construirventa();
  void construircomunes();
  void construirbarra();
  void construirpestanas();
  void construirpestanaseditor();
  bool completo_ = false;
  void construirnavega(QWidget *pai);
  void construirorde(QWidget *pestana3);
  void pestanacambiada(int nova);
  void limparsaida();
  int pestanavisible_ = 0;               ///< index of the visible tab, for the change hook
  const QEvent *ultimatecla_ = nullptr;  ///< key event seen last by the key table
  QPointer<QObject> receptortecla_;      ///< its receiver, to skip its propagation to parents
  /// The publish panel is built right after the first paint of the window, or when tab 5 is
  /// first shown if that comes first: nothing needs it before, and building it decodes pictures.
  void prepararpublicar();
  void trasprimeirapintura();
  bool publicarprogramado_ = false;
  std::unique_ptr<tormid::BloqueoCopia> bloqueocopia_;                  ///< this session's claim
  std::vector<std::unique_ptr<tormid::BloqueoCopia>> copiasofrecidas_;  ///< removed on a clean exit
  QTimer *tempotitulo_ = nullptr;  ///< the title check after typing or clicking
  bool copiaescrita_ = false;      ///< this session's copy is on disk

 public:
  // ---- navigation, chooser, reorder, new book (navegacion.cpp) ----
  QWidget *navega = nullptr;
  QComboBox *numpaxinap = nullptr;
  QToolButton *SpeedButton13 = nullptr, *SpeedButton167 = nullptr, *btclona = nullptr,
              *SpeedButton11 = nullptr, *SpeedButton8 = nullptr, *SpeedButton9 = nullptr,
              *SpeedButton10 = nullptr, *SpeedButton12 = nullptr, *SpeedButton7 = nullptr;
  QListWidget *ListBox1 = nullptr;        ///< reorder list (tab 3)
  QToolButton *SpeedButton168 = nullptr;  ///< applies the order of `ListBox1`
  QWidget *paneltipos = nullptr;          ///< chooser panel (tab 1)
  std::array<Tpanelboton *, 6> botonscategoria{};
  std::array<Tpanelboton *, 51> botonstipo{};
  int numbotonstipo = 0;  ///< index of the last type button: 0 before the first build, then 50
  void novolibro();       ///< New book (F2)
  void paxinas();         ///< Pages (F7)
  void novapaxina();      ///< New page (F8)
  void seguinte(), anterior(), primeira(), ultima();
  void clonar();               ///< F9
  void borrarpaxina();         ///< F10
  void reordenar();            ///< F11
  void construirescolledor();  ///< builds the page-type chooser
  /// Opens the current page: the checked form (empty type: no editor; above 51: 51) or the
  /// direct form (an empty or unknown type shows no editor either).
  void abrirpaxina(bool comprobada);
  void saltaapaxina(int n);     ///< jump to page n (page list)
  void marcarcategoria(int k);  ///< category button k (0 to 5)
  void iniciatipo(int b);       ///< type button b: a new page of type b + 1
  void aplicarorde();           ///< SpeedButton168
  void encherorde();            ///< refills `ListBox1` from the book
  void encherlistapaxinas();    ///< refills `numpaxinap` with "1" to numpaxinas
  /// The question asked before deleting page n: interface text 115, n and "?".
  QString preguntaborrar(int n) const;
  /// Run by New book right after the reset of the book, in order: each area that shows book
  /// state (text displays, properties, resource folder) adds its own step.
  std::vector<std::function<void()>> aoreiniciar;

  // ---- resource panel (recursos.cpp) ----
  //
  // The constructor calls `iniciarrecursos` and `iniciarmarco`, in this order, after the layout
  // exists (each runs once; a second call does nothing); `iniciarson` follows the first paint.
  // `iniciarrecursos` fills `Panel1` (creating it when the layout has none). The store's folder
  // is `libro.dirrecursos`; the selection is `almacen`.
  tormid::Almacen almacen;  ///< `dirlibro`, `listaactiva`, `recursoactual`
  QLabel *precur = nullptr;
  QToolButton *btrefresca = nullptr, *btraer = nullptr, *bteditaimx = nullptr, *btborrarrec = nullptr;
  QPushButton *ALIMAXES = nullptr, *ALSONS = nullptr, *ALANIMA = nullptr, *ALTEXTOS = nullptr;
  QListWidget *flimaxe = nullptr, *flsons = nullptr, *flanima = nullptr, *fltextos = nullptr;
  QWidget *previaimx = nullptr;
  QLabel *Image7 = nullptr, *infoimaxe = nullptr;
  QToolButton *previosonido = nullptr, *pararpreviosonido = nullptr;
  int altopechado = 23, altoaberto = 350;  ///< heights of a closed and an open list panel
  void iniciarrecursos();
  /// `ponrecursos`: applies the folder typed in `txtdirrec` (or `libro.prop.txtdirrec` when the
  /// properties tab has no such edit).
  void ponrecursos();
  void ponrecursos(const QString &texto);
  void escollercartafol();  ///< the folder button beside `txtdirrec`
  void refresca();          ///< re-reads the four lists
  void selecionaimaxe(const QString &ruta);
  void premecabeceira(int lista);                           ///< click on the header of list 1 to 4
  void seleccionarrecurso(int lista, const QString &nome);  ///< an item of list 1 to 4 selected
  void traerarquivo();                                      ///< `btraer`
  void editarimaxe();                                       ///< edit image button
  void borrarrecurso();                                     ///< delete button (question 143)
  QListWidget *listarecursos(int lista) const;              ///< list 1 to 4
  /// The file dialog of `btraer`: the chosen file, empty when cancelled (tests replace it).
  std::function<QString()> dialogotraer;
  /// The folder chooser: the chosen folder, empty when cancelled (tests replace it).
  std::function<QString()> dialogocartafol;
  /// The image editor on a file, modal (tests replace it).
  std::function<void(const QString &ruta)> editorimaxe;
  // Slot operations of every editor (`k` is a field of the current page; 0 writes none).
  void ponerim(QLabel *imaxe, QLineEdit *nome, int k);
  void ponerim(QLabel *imaxe, QLineEdit *nome, std::string &destino);
  void quitarim(QLabel *imaxe, QLineEdit *nome, int k, int modo);
  void quitarim(QLabel *imaxe, QLineEdit *nome, std::string *campo, int modo);
  void ponerson(QAbstractButton *play, QLineEdit *nome, int k);
  void ponerson(QAbstractButton *play, QLineEdit *nome, std::string &destino);
  void quitarson(QAbstractButton *play, QLineEdit *nome, int k, int modo);
  void quitarson(QAbstractButton *play, QLineEdit *nome, std::string *campo, int modo);
  /// Makes `alvo` a drop target of the resource lists with the acceptance rule of `destino`;
  /// an accepted drop runs `aosoltar`.
  void alvorecurso(QWidget *alvo, tormid::Destino destino, std::function<void()> aosoltar);
  /// An image slot on field k: drops on the picture and on its name edit run `ponerim`.
  void slotimaxe(QLabel *imaxe, QLineEdit *nome, int k);
  /// A sound slot on field k: drops on the name edit run `ponerson`.
  void slotson(QAbstractButton *play, QLineEdit *nome, int k);

  // ---- page editor framework (marco.cpp) ----
  //
  // `iniciarmarco` fills the common page lines and `proppax` (creating what the layout lacks)
  // and sets `aocambiarpestana`. The editors of the page types are registered in
  // editores/familias.cpp (see editores/editor.h) and built on their first show.
  QLineEdit *txtcabe = nullptr, *txtpe = nullptr;
  QCheckBox *chpasa = nullptr, *chpasam = nullptr;
  QToolButton *btproppax = nullptr, *btmirar = nullptr;
  QWidget *proppax = nullptr;
  QLabel *labelliga = nullptr, *labelmensa = nullptr;
  QLineEdit *proppaxltxt = nullptr, *proppaxld = nullptr, *benpax = nullptr, *malpax = nullptr;
  QLabel *txgrson = nullptr;
  QToolButton *SpeedButton21 = nullptr, *plson = nullptr;
  QCheckBox *autoson = nullptr;
  QLineEdit *txtson = nullptr;
  void iniciarmarco();
  /// Shows (or hides) the header line, the footer line and the bottom bar.
  void vercomunes(bool mostrar);
  /// Fills the common lines and, in mode 1, the editor of type t from the current page; mode 3
  /// is the book-properties tab (t = 0).
  void entrapaxina(int modo, int t);
  /// Commits the common lines and the editor of type t into the current page; nothing while
  /// `tipoactual` is 0.
  void pasar(int t);
  void pasar() { pasar(tipoactual); }
  /// The show/commit rule of a change of the visible tab (the value of `aocambiarpestana`).
  void cambiopestana(int anterior, int nova);
  /// Builds the editor of type t into its tab if it was not built yet; returns the tab.
  QWidget *construireditor(int t);
  // Numbered sound slots: prefix + "tx" / "bp" / "bc" + field number, in `pai`.
  void ponparson(QLineEdit *edit);
  void borrarparson(QAbstractButton *bc);
  void playparson(QAbstractButton *bp);
  /// Wires the numbered sound slot prefix + N found under `pai`.
  void slotparson(QWidget *pai, const QString &prefixo, int n);
  // Frame dragging with the mouse.
  bool arrastreimaxe = false;
  QPoint premeponto, posicionimaxe;
  void premeimaxe(QWidget *control, int x, int y);
  void moverimaxe(QWidget *control, QLineEdit *xd, QLineEdit *yd, int x, int y, int xoff, int yoff,
                  bool libre);
  void panimxMouseUp();

  // ---- sound preview (son.cpp) ----
  //
  // `iniciarson` loads the audio module and opens the audio output (after the first paint, or on
  // the first sound); without the module or a device every play hands the file to the desktop
  // (`abrirexterno`). It never ends the program.
  bool sonactivo = false;
  tormid::gui::ServizoSon *servizoson = nullptr;  ///< owned by the window (QObject child)
  void iniciarson();
  void sonar(const QString &ruta);
  void pararson();
  void sonarcampo(int k);  ///< plays field k of the current page

  // ---- opening and importing (abrir.cpp) ----
  //
  // `iniciarabrir` fills the import tab and sets `ordeabrir`, `ordeimportar` and
  // `ordeabrirficheiro`; it runs once the layout exists.
  QLineEdit *arquivoengadir = nullptr, *engadedesde = nullptr, *engadeata = nullptr;
  QToolButton *SpeedButton200 = nullptr;
  QPushButton *btinserirxa = nullptr;
  /// The open dialog `abrir` for book files: the chosen path, empty when cancelled.
  std::function<QString()> dialogoabrir;
  void iniciarabrir();
  void abrirlibro();                      ///< Open (F3): question 116, the dialog, then `cargarlibro`
  bool cargarlibro(const QString &ruta);  ///< opens a book file as Open does after its dialog
  void importar();                        ///< Import (btinserir): shows the import tab
  void paraengadir(const QString &ruta);  ///< counts the pages of a file to import
  void engadirpaxinas();                  ///< btinserirxa: imports the chosen range
  // ---- book properties (propiedades.cpp, propiedadesform.cpp) ----
  //
  // `iniciarpropiedades` puts the properties panel on tab 4 (once): right after the first paint,
  // or when tab 4 is first shown, whichever comes first; until then `panelpropiedades` is null.
  TPropiedades *panelpropiedades = nullptr;
  void iniciarpropiedades();
  /// Shows the book's properties again (after New, Open or Import changed them).
  void mostrarpropiedades();
  /// `colorcape`: the page header and footer boxes in the book's background and text colours.
  void colorcape();
  // ---- publishing and preview (publicar.cpp, publicarform.cpp) ----
  //
  // `iniciarpublicar` puts the publish panel on tab 5 and wires `btmirar`.
  TPublicar *panelpublicar = nullptr;
  void iniciarpublicar();
  /// `btmirar`: commits the editor, writes the preview folder and opens its page.
  void previsualizar();
};
