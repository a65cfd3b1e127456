#pragma once
// The editors of the puzzle and pairs pages: puzzle (3), pairs (17) and the second pairs game (39).

#include <QLine>
#include <vector>

class TForm1;

namespace tormid::gui {

/// Registers the three editors (called from `rexistrarfamilias`).
void rexistrarpuzles();

/// The lines of the puzzle's grid preview over a picture ancho × alto cut into `filas` rows and
/// `columnas` columns; none when either count is 0 or less. The steps carry one pixel more than
/// the rounded share, so the outer boundaries fall just outside the picture.
std::vector<QLine> linhasgrella(int ancho, int alto, int filas, int columnas);

/// Redraws the puzzle's grid preview from the picture in `Image1` and the boxes `filas` and
/// `colum` (the button `SpeedButton108`).
void redebuxargrella(TForm1 &form);

}  // namespace tormid::gui
