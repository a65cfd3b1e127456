#pragma once
// Copies formatted text between the core model (TextoFormato) and a QTextDocument, and offers the
// few per-character operations the visual editor's commands need on the document itself.
//
// Positions on the document side are document positions (UTF-16 units, each paragraph break
// counting one); the model counts UTF-8 characters. The two never mix: whole texts go through
// documentoamodelo/modeloadocumento, commands work on document positions only.

#include <QTextCharFormat>

#include "core/textoformato.h"

class QTextDocument;

namespace tormid {

/// The character format a document gives `f`: properties it does not set come from the
/// document's default font; the colour defaults to black.
FormatoCaracter formatode(const QTextCharFormat &f, const QTextDocument &doc);
/// A character format that sets every property of `f`.
QTextCharFormat formatoqt(const FormatoCaracter &f);
/// A character format that sets only the explicit character attributes of `a`.
QTextCharFormat formatoexplicito(const TTextAttr &a);

Qt::Alignment aliniamentoqt(Alineacion a);
Alineacion alineacionde(Qt::Alignment a);

/// The whole document as a model whose base is the document's default font, in black.
TextoFormato documentoamodelo(const QTextDocument &doc);
/// Replaces the whole content of `doc` with `t` (one paragraph per line). The undo history of
/// the document is cleared.
void modeloadocumento(const TextoFormato &t, QTextDocument &doc);

/// Attributes (all explicit) of the character at document position `pos`: a paragraph break
/// has the format the document keeps for it. Past the last character: those of the last
/// character; an empty document gives its default font.
TTextAttr atributosen(const QTextDocument &doc, int pos);
/// Applies the explicit attributes of `a` to the positions [inicio, inicio + lonx): character
/// attributes to those characters, an explicit alignment to every paragraph that holds one.
void aplicaratributos(QTextDocument &doc, const TTextAttr &a, int inicio, int lonx);

}  // namespace tormid
