#pragma once
// The built-in text tables behind textosui.h.
//
// Each language is one table of {row, text} pairs. A row that a table does not give is composed
// when the language composes it, and otherwise takes the Spanish text. Row 220 comes from the
// language list. Completing a language means filling its table; nothing else changes.

#include <span>

namespace tormid::textosui {

struct TextoFila {
  int fila;
  const char *texto;
};

/// Row `fila` := text `texto1` + `medio` + text `texto2` (left out when -1), of the same table.
struct Composto {
  int fila;
  int texto1;
  const char *medio;
  int texto2;
};

std::span<const TextoFila> textosESP();
std::span<const TextoFila> textosGAL();
std::span<const TextoFila> textosCAT();
std::span<const TextoFila> textosEUS();
std::span<const TextoFila> textosPOR();
std::span<const TextoFila> textosENG();
std::span<const TextoFila> textosFRA();
std::span<const TextoFila> textosITA();
std::span<const TextoFila> textosAST();
std::span<const TextoFila> textosDEU();
std::span<const TextoFila> textosBRA();
std::span<const TextoFila> textosVAL();

/// The texts given by table n (0 to 11); empty for any other n.
std::span<const TextoFila> textostaboa(int n);
/// The rows that table n composes; empty for any other n.
std::span<const Composto> compostos(int n);

}  // namespace tormid::textosui
