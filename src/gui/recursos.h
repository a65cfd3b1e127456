#pragma once
// Helpers of the resource panel shared by every editor: the drag format of the resource lists,
// the drop-target filter and the pictures of image slots.

#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>

class QLabel;
class QMimeData;
class QWidget;

namespace tormid::gui {

/// Drag format of an item of the resource lists; the data is the file's full path (UTF-8).
inline constexpr const char *kMimeRecurso = "application/x-tormid-recurso";

/// The data dragged from a resource list for the file `ruta`.
QMimeData *datosrecurso(const QString &ruta);

/// Event filter that makes a widget a drop target of the resource lists: a drag of the lists is
/// accepted while `acepta` holds, and a drop runs `aosoltar`. Owned by the target widget.
class AlvoRecurso : public QObject {
  Q_OBJECT
 public:
  AlvoRecurso(QWidget *alvo, std::function<bool()> acepta, std::function<void()> aosoltar);

 protected:
  bool eventFilter(QObject *obxecto, QEvent *e) override;

 private:
  std::function<bool()> acepta_;
  std::function<void()> aosoltar_;
};

/// The placeholder picture shown for animations, which are not rendered (`nojpg`).
const QPixmap &nojpg();

/// Shows `imaxe` in a picture slot: scaled to the slot keeping its proportions and centred,
/// unless the label scales its contents itself. `ruta` is kept in the label's "ruta" property.
void mostrarimaxe(QLabel *etiqueta, const QPixmap &imaxe, const QString &ruta);
/// Empties a picture slot.
void limparimaxe(QLabel *etiqueta);
/// Loads `ruta` into a picture slot; returns false (leaving the slot as it was) when it fails.
bool cargarimaxe(QLabel *etiqueta, const QString &ruta);

}  // namespace tormid::gui
