#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TForm1;

namespace tormid {

/// Start-up of the editor up to the event loop: the splash window, shown and painted at once, then
/// the main window (the splash goes away when the main window shows for the first time). `libro`
/// is the book named on the command line, opened when the opening area provides it; empty for none.
/// A QApplication must exist.
std::unique_ptr<TForm1> arrancar(const QString &libro);

/// Delivers one event through `entrega`, the application's general error report: an error that
/// escapes the handling of an event (a value that cannot be converted, memory run out) is shown
/// to the author with `informar` and the program goes on, instead of ending with the book unsaved.
/// While one error is being shown, further ones are dropped.
bool entregarseguro(const std::function<bool()> &entrega,
                    const std::function<void(const QString &)> &informar);

/// The toolkit's own translation of its dialogs and standard buttons for interface language n (0 to
/// 11): the locale names to try, nearest first. A language the toolkit has no translation for
/// falls back to its nearest neighbour (Asturian, Galician and Basque to Spanish, Valencian to
/// Catalan, Portuguese and Brazilian Portuguese to each other). Empty for any other n.
QStringList linguaskit(int n);

/// Installs the toolkit translation of interface language n from the toolkit's translations folder
/// (`carpeta`; the toolkit's own when empty), in place of the one installed before, and makes the
/// locale of that language the default one. Returns the name of the file loaded, empty when none
/// was found (then the toolkit speaks English). For any other n (a language file) only the
/// translation installed before is removed.
QString traducirkit(int n, const QString &carpeta = {});

/// Whether the window, `tamano` big without its frame, does not fit whole with its frame on the
/// screen's available area `disponible`, so that it opens maximised instead.
bool abrirmaximizada(const QSize &tamano, const QRect &disponible);

/// Start-up of the editor: splash window, main window, event loop. Returns the exit code.
int executar(int argc, char **argv);

}  // namespace tormid
