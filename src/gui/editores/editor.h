#pragma once
// The page editors' registry and the generic binding between an editor's controls and the
// fields of a page.
//
// A page type's editor is declared, not coded: its rows of controis.h say which control shows
// and stores which field (with the value shown for an empty field), and `Editor` adds only what
// differs: the function that builds the tab's widgets (run on the tab's first show) and optional
// show and commit steps that run after the rows. Image and sound rows are slots: building the
// tab wires their drops, remove buttons and play buttons; showing redisplays them; the commit
// leaves them alone (their fields are written when something is dropped or removed).
//
// Controls by kind: Texto a QLineEdit (or any widget with a "text" property), Memo a
// QPlainTextEdit or QTextEdit (plain text), Html a page text display (TVisorHtml, or any widget
// with the player HTML in the property named by kPropiedadeHtml), Marca/Radio/RadioNumero a QAbstractButton,
// Combo a QComboBox, Imaxe a QLabel, Son the slot's name QLineEdit, Cor/CorFondo/CorTexto a swatch set with
// `ponercor`, and the geometry kinds any QWidget (its position in its parent, its size).
//
// A family registers its editors in a function listed in editores/familias.cpp.

#include <QString>
#include <functional>
#include <span>

#include "core/familias/controis.h"
#include "core/libro.h"

class QColor;
class QWidget;
class TForm1;

namespace tormid::gui {

/// Property of a page text display that holds its text as player HTML.
inline constexpr const char *kPropiedadeHtml = "htmlxogador";

struct Editor {
  int tipo = 0;
  std::span<const ControlCampo> controis;  ///< the rows shown and committed generically
  /// Builds the widgets of the tab (run once, on the tab's first show).
  std::function<void(TForm1 &, QWidget *pestana)> construir;
  /// Runs after the rows when the page is shown.
  std::function<void(TForm1 &, QWidget *pestana, Paxina &)> mostrar;
  /// Runs after the rows when the page is committed.
  std::function<void(TForm1 &, QWidget *pestana, Paxina &)> gardar;
};

/// Adds the editor of `e.tipo` (replacing an earlier one).
void rexistrareditor(Editor e);

/// One type of a family's editor unit: the builder of its tab and, where the generic rows are not
/// enough, its own show and commit steps.
struct TipoEditor {
  int tipo = 0;
  void (*construir)(TForm1 &, QWidget *pestana) = nullptr;
  void (*mostrar)(TForm1 &, QWidget *pestana, Paxina &) = nullptr;
  void (*gardar)(TForm1 &, QWidget *pestana, Paxina &) = nullptr;
};
/// Registers a family's editors: each type with its rows of `taboa`, its tab labelled from the
/// relabelling map once built.
void rexistrartipos(std::span<const ControisTipo> taboa, std::span<const TipoEditor> tipos);
/// Applies the captions of the relabelling map to the controls under `pestana` (an editor tab
/// is built after the window's last relabelling, so it labels itself).
void rotularpestana(TForm1 &form, QWidget *pestana);
/// Adds one editor per row of `taboa` with only its rows (a family then completes them).
void rexistrarcontrois(std::span<const ControisTipo> taboa);
/// The editor of type t, or nullptr. The first call registers the families.
Editor *editor(int tipo);
/// Registers every family's editors (editores/familias.cpp).
void rexistrarfamilias();

/// The widget of row `c` in the tab (or anywhere in the window), or nullptr.
QWidget *controlde(TForm1 &form, QWidget *pestana, const char *nome);
/// Fields to controls: each row shows its field (or its default when the field is empty).
void mostrarcontrois(TForm1 &form, QWidget *pestana, std::span<const ControlCampo> filas, Paxina &p);
/// Controls to fields: each row stores its control, unless it is a slot or kNonGardar.
void gardarcontrois(TForm1 &form, QWidget *pestana, std::span<const ControlCampo> filas, Paxina &p);
/// Wires the slots of the rows: drops, remove buttons, play buttons.
void ligarslots(TForm1 &form, QWidget *pestana, std::span<const ControlCampo> filas);

/// A colour swatch: shows colour text `hex` (RRGGBB) and keeps it in the "cor" property.
void ponercor(QWidget *mostra, const QString &hex);
/// The relative luminance of a colour, 0 (black) to 1 (white), as contrast is measured.
double luminancia(const QColor &c);
/// The colour text of a swatch, upper case (empty when none was set).
QString corde(const QWidget *mostra);

}  // namespace tormid::gui
