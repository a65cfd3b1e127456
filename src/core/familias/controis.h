#pragma once
// Which control of a page-type editor shows and stores which page field. Each family lists
// one table per type; the editor binds its widgets by object name from these rows, so that
// showing a page (fields to controls) and committing it (controls to fields) need no code of
// their own for the plain cases. Rows whose behaviour is more than a plain copy say so in
// their kind or options, and the family's editor handles them by hand.

#include <span>

#include "core/libro.h"

namespace tormid {

enum class Kind {
  Texto,        ///< line edit: shows the field (or `defecto` when it is empty), stores its text
  Memo,         ///< multi-line plain text box: shows and stores wide field `campo`
  Html,         ///< page text display (player HTML): shows and stores wide field `campo`
  Marca,        ///< check box: checked exactly when the field equals `si`; stores `si` or `non`
  Radio,        ///< radio button: checked when the field equals `valor`; stores `valor` when checked
  RadioNumero,  ///< as Radio, but the field is read as an integer (0 when it is not one)
  Combo,        ///< combo box: the field holds the index of the chosen item in decimal
  Imaxe,        ///< image slot: the field holds the full path, written when a picture is dropped or removed
  Son,          ///< sound slot: as Imaxe, for sounds
  Cor,          ///< colour swatch: the field holds six upper-case hexadecimal digits RRGGBB
  CorFondo,     ///< the page's own background swatch: stored only while the check box `nome` is checked,
                ///< emptied otherwise; shows the book's background colour when the field is empty or
                ///< field 30 is not "1"
  CorTexto,     ///< the page's text swatch: shows the book's text colour when the field is empty
  Esquerda,     ///< left of a movable frame, in pixels, as a decimal integer
  Arriba,       ///< top of a movable frame
  Alto,         ///< height of a resizable frame
  Ancho,        ///< width of a resizable frame
};

/// Options of a row, combined as bits.
enum Opcion : unsigned {
  kNonMostrar = 1u << 0,       ///< showing a page leaves the control as it is
  kNonGardar = 1u << 1,        ///< the commit does not store it (a handler or a slot writes the field)
  kConserva = 1u << 2,         ///< an empty field leaves the control as it is; `defecto` is its initial text
  kDefectoAoGardar = 1u << 3,  ///< an empty control stores `defecto`
};

struct ControlCampo {
  const char *control;  ///< object name of the widget
  Kind kind;
  int campo;                      ///< page field (`campos`), or wide field (`camposw`) for Memo and Html
  const char *defecto = "";       ///< what the control shows when the field is empty
  const char *valor = nullptr;    ///< Radio, RadioNumero: the value of this button
  const char *si = "1";           ///< Marca: stored when checked
  const char *non = "0";          ///< Marca: stored when unchecked
  const char *nome = nullptr;     ///< slot: its name box; CorFondo: the own-background check box
  const char *boton = nullptr;    ///< sound slot: its play button
  const char *quitar = nullptr;   ///< slot: its remove button
  int minimo = 0;                 ///< geometry: a smaller value (or an empty field) shows `defecto`
  unsigned opcions = 0;           ///< Opcion bits
  int secampo = -1;               ///< when >= 0 the commit stores the row only while field `secampo`
  const char *sevalor = nullptr;  ///< equals `sevalor`
};

/// The rows of one page type's editor, in the order of the editor's layout.
struct ControisTipo {
  int tipo;
  std::span<const ControlCampo> controis;
};

/// Short makers of the common rows, for the family tables.
namespace fila {
constexpr ControlCampo texto(const char *control, int campo, const char *defecto = "") {
  return {.control = control, .kind = Kind::Texto, .campo = campo, .defecto = defecto};
}
constexpr ControlCampo memo(const char *control, int wide = 1) {
  return {.control = control, .kind = Kind::Memo, .campo = wide};
}
constexpr ControlCampo html(const char *control, int wide = 1) {
  return {.control = control, .kind = Kind::Html, .campo = wide};
}
constexpr ControlCampo marca(const char *control, int campo, const char *si = "1", const char *non = "0") {
  return {.control = control, .kind = Kind::Marca, .campo = campo, .si = si, .non = non};
}
constexpr ControlCampo radio(const char *control, int campo, const char *valor) {
  return {.control = control, .kind = Kind::Radio, .campo = campo, .valor = valor};
}
constexpr ControlCampo radionumero(const char *control, int campo, const char *valor) {
  return {.control = control, .kind = Kind::RadioNumero, .campo = campo, .valor = valor};
}
constexpr ControlCampo imaxe(const char *control, int campo, const char *nome, const char *quitar) {
  return {.control = control, .kind = Kind::Imaxe, .campo = campo, .nome = nome, .quitar = quitar};
}
constexpr ControlCampo son(const char *control, int campo, const char *boton, const char *quitar) {
  return {.control = control, .kind = Kind::Son, .campo = campo, .boton = boton, .quitar = quitar};
}
constexpr ControlCampo xeometria(const char *control, Kind kind, int campo, const char *defecto,
                                 int minimo = 0) {
  return {.control = control, .kind = kind, .campo = campo, .defecto = defecto, .minimo = minimo};
}
/// The page colours of types with their own background: background swatch, its check box
/// (field 30) and text swatch.
constexpr ControlCampo corfondo(const char *control, const char *marca) {
  return {.control = control, .kind = Kind::CorFondo, .campo = 18, .nome = marca};
}
constexpr ControlCampo cortexto(const char *control) {
  return {.control = control, .kind = Kind::CorTexto, .campo = 19};
}
}  // namespace fila

namespace familias {

std::span<const ControisTipo> controisinformacion();  // 2, 5, 29, 38, 42
std::span<const ControisTipo> controispreguntas();    // 1, 4, 10, 19, 43, 45
std::span<const ControisTipo> controisligas();        // 9, 12, 15, 16, 21, 28
std::span<const ControisTipo> controisfrases();       // 8, 18, 34, 48, 50
std::span<const ControisTipo> controisrelacionar();   // 6, 13, 46, 47
std::span<const ControisTipo> controispuzles();       // 3, 17, 39
std::span<const ControisTipo> controisidentificar();  // 11, 22, 24, 44
std::span<const ControisTipo> controisarranxos();     // 7, 14, 20, 23, 30, 32, 35
std::span<const ControisTipo> controiscontas();       // 25, 26, 33, 40, 41
std::span<const ControisTipo> controiscadros();       // 36, 49, 51
std::span<const ControisTipo> controispaneis();       // 27, 31, 37

/// The outline's text as the editor shows it: unless field 10 is "1", every "|" of wide
/// field 1 becomes a line feed and field 10 becomes "1" (the book file keeps "|").
void mostraresquema(Paxina &p);

}  // namespace familias

/// The rows of type `tipo` in `taboa`, or nullptr.
inline const ControisTipo *controistipo(std::span<const ControisTipo> taboa, int tipo) {
  for (const ControisTipo &c : taboa)
    if (c.tipo == tipo) return &c;
  return nullptr;
}

}  // namespace tormid
