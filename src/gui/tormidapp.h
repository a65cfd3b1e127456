#pragma once

#include <QString>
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

/// Start-up of the editor: splash window, main window, event loop. Returns the exit code.
int executar(int argc, char **argv);

}  // namespace tormid
