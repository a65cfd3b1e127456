#pragma once
// Preview: the book in its local form (and as the script the web player reads), a fixed HTML
// page and the web player written into a folder of the user's alone, which the editor then has the
// desktop open and removes at exit.

#include <string>
#include <vector>

#include "core/libro.h"

namespace tormid {

/// Whether `cartafol` is a folder of this user's alone: a folder itself (not a link to one), owned
/// by the effective user, with mode 0700.
bool cartafolprivado(const std::string &cartafol);

/// Makes the private folder (mode 0700) of this session's previews and returns it with a trailing
/// "/": "$XDG_RUNTIME_DIR/tormid-preview-PID/" when that folder is the user's and closed to
/// others' writing (a folder of that name already there is taken only when `cartafolprivado`),
/// else a new folder "tormid-preview-XXXXXX" in the temporary folder (the first non-empty of
/// $TEMP, $TMP and $TMPDIR, else "/tmp/"). Each call outside the runtime folder makes a new
/// folder: the caller keeps the one it got. Empty when no folder could be made.
std::string cartafolvista();

/// The lines of the preview page that starts the web player at page `npax`, in the language of
/// player language `idioma`.
std::vector<std::string> paxinavista(int npax, int idioma);

/// Writes the preview into `cartafol` (made, one level, with mode 0700 when missing; a folder that
/// is not `cartafolprivado` is refused): "temp_zuk.zuk" in the local form, the same as the script
/// "temp_zuk.zuk.js", "temp_zuk.htm" starting at page `npax` and the player "tormid-player.js".
/// Returns the path of the page to open, or an empty text when the page could not be written
/// (then nothing is to be opened).
std::string escribirvista(Libro &libro, const std::string &cartafol, int npax);

/// Clean-up at exit: removes the preview folder `cartafol` with everything in it, when it is
/// `cartafolprivado`; anything else is left alone. Failures are ignored; an empty `cartafol` does
/// nothing.
void limparvista(const std::string &cartafol);

/// What the publish tab's preview button does: the page to open, or the interface text to show
/// instead (160 when nothing was published in this visit of the tab, 161 when the page is gone).
struct VistaPublicada {
  std::string paxina;
  int texto = 0;
};
/// `donde` and `txthtml` as the last publication left them.
VistaPublicada vistapublicada(bool htmlpublicado, const std::string &donde, const std::string &txthtml);

}  // namespace tormid
