#pragma once
// Preview: the book in its local form (and as the script the web player reads), a fixed HTML
// page and the web player written into a private temporary folder, which the editor then has the
// desktop open.

#include <string>
#include <vector>

#include "core/libro.h"

namespace tormid {

/// The temporary folder of previews: the first non-empty of $TEMP, $TMP and $TMPDIR (else
/// "/tmp/"), with a trailing "/", followed by "temp_zuk/".
std::string cartafolvista();

/// The lines of the preview page that starts the web player at page `npax`, in the language of
/// player language `idioma`.
std::vector<std::string> paxinavista(int npax, int idioma);

/// Writes the preview into `cartafol` (created, one level, when missing): "temp_zuk.zuk" in the
/// local form, the same as the script "temp_zuk.zuk.js", "temp_zuk.htm" starting at page `npax`
/// and the player "tormid-player.js". Returns the path of the page to open, or an empty text when
/// the page could not be written (then nothing is to be opened).
std::string escribirvista(Libro &libro, const std::string &cartafol, int npax);

/// Clean-up at exit: deletes the preview files in `cartafol` where they exist (and the "zuk.swf"
/// of earlier previews), then removes the folder if it is empty. Failures are ignored; an empty `cartafol`
/// does nothing.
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
