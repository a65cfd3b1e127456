#pragma once
// The editors of the information pages: image and text (2), X-ray (5), text (29), template (38)
// and outline (42), with the page text displays `htmltexto` and `htmlplantilla`.

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

#include "visorhtml.h"

class QLabel;
class QWidget;
class TForm1;

namespace tormid::gui {

/// A page text display whose player HTML is also reachable as the property the generic rows
/// use (`kPropiedadeHtml`), so that showing and committing a page need no code of their own.
class TVisorPaxina : public TVisorHtml {
  Q_OBJECT
  Q_PROPERTY(QString htmlxogador READ html WRITE setHtml)
 public:
  using TVisorHtml::TVisorHtml;
};

/// Registers the five editors (called from `rexistrarfamilias`).
void rexistrarinformacion();

/// The text display of the image-and-text page (on `basetext`), built with its tab when needed.
TVisorHtml *htmltexto(TForm1 &form);
/// The text display of the template page (on `Panel67`), built with its tab when needed.
TVisorHtml *htmlplantilla(TForm1 &form);

/// A page text display named `nome` on `pai` at (x, y) sized ancho × alto, owned by the window
/// through its tab: white, opens the visual text editor when clicked and takes the content of
/// a text file dropped from the text list.
TVisorPaxina *visorpaxina(TForm1 &form, QWidget *pai, const char *nome, int x, int y, int ancho, int alto);

/// What these editors ask of the author; tests replace the members.
struct DialogosInformacion {
  /// The colour dialog, opened on `inicial`: the chosen colour, or nothing when cancelled.
  std::function<std::optional<QColor>(TForm1 &, const QColor &inicial)> escollercor;
  /// A click on a page text display: the visual text editor on it (modal).
  std::function<void(TForm1 &, TVisorHtml *)> editorvisual;
  /// The buttons `editar` and `SpeedButton104`: the plain text editor on a display (modal).
  std::function<void(TForm1 &, TVisorHtml *)> editortexto;
};
/// The dialogs in use (by default the real ones, created once per window).
DialogosInformacion &dialogosinformacion();

/// `pontextoim`: labels the picture shown by `imaxe` with `texto` on a yellow rounded box whose
/// corner is (x, y - 2); the page field is not changed. Does nothing when no picture is shown.
void pontextoim(QLabel *imaxe, int x, int y, const QString &texto);

}  // namespace tormid::gui
