/*
 * Converts between the book's formatted-text model (TextoFormato, FormatoCaracter, TTextAttr) and
 * a Qt QTextDocument. documentoamodelo and modeloadocumento carry a whole text each way, block by
 * block, a block break matching a model line break. atributosen reads the full set of attributes
 * at one position. aplicaratributos merges onto a range only the attributes flagged in explicitos.
 * formatode fills every property a Qt format leaves unset from the document's default font, so it
 * always returns a complete format.
 */
#include "adaptadortexto.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>

namespace tormid {

namespace {

// A document cannot show sizes below one point; sizes over 1000 points are written as 12 in
// player HTML, so they are shown as 12 too instead of asking the toolkit for giant glyphs.
qreal tamanovisible(std::int32_t size) {
  if (size > 1000) return 12;
  return std::max<std::int32_t>(size, 1);
}

FormatoCaracter formatobase(const QTextDocument &doc) { return formatode(QTextCharFormat(), doc); }

// The text of a fragment as model characters: objects (pictures pasted in) are left out, a
// line separator inside a paragraph is a line break, a carriage return is dropped.
std::string textomodelo(QString s) {
  s.remove(QChar::ObjectReplacementCharacter);
  s.remove(QLatin1Char('\r'));
  s.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return s.toStdString();
}

QTextCharFormat formatodeposicion(const QTextDocument &doc, const QTextBlock &b, int pos) {
  // The last position of a block is its paragraph break, whose format is taken as the next block's
  // character format.
  if (pos == b.position() + b.length() - 1) return b.next().charFormat();  // the paragraph break
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    if (fr.isValid() && fr.contains(pos)) return fr.charFormat();
  }
  Q_UNUSED(doc);
  // A position inside no fragment falls back to the block's own character format.
  return b.charFormat();
}

}  // namespace

FormatoCaracter formatode(const QTextCharFormat &f, const QTextDocument &doc) {
  const QFont base = doc.defaultFont();
  FormatoCaracter r;
  QStringList familias;
  // The family list is read first, then the single family; empty names are dropped, and with none
  // left the default font's family is used.
  if (f.hasProperty(QTextFormat::FontFamilies)) familias = f.fontFamilies().toStringList();
  if (familias.isEmpty() && f.hasProperty(QTextFormat::FontFamily))
    familias << f.stringProperty(QTextFormat::FontFamily);
  familias.removeAll(QString());
  r.face = (familias.isEmpty() ? base.family() : familias.first()).toStdString();
  qreal puntos = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base.pointSizeF();
  // A size that is not positive, or NaN, becomes 12.
  if (!(puntos > 0)) puntos = 12;
  // Capped at 1e6 so rounding fits an int32: 14.6 points becomes 15.
  r.size = static_cast<std::int32_t>(std::lround(std::min<qreal>(puntos, 1e6)));
  // DemiBold or heavier counts as bold.
  r.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold
                                                  : base.weight() >= QFont::DemiBold;
  r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base.italic();
  r.underline = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                    ? f.fontUnderline()
                    : base.underline();
  // Without a foreground brush, r.color keeps FormatoCaracter's default.
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
    const QColor c = f.foreground().color();
    r.color = Cor{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                  static_cast<std::uint8_t>(c.blue())};
  }
  return r;
}

QTextCharFormat formatoqt(const FormatoCaracter &f) {
  TTextAttr a;
  static_cast<FormatoCaracter &>(a) = f;
  // Every attribute is flagged explicit, so formatoexplicito sets all six character properties.
  a.explicitos = atributo::todos;
  return formatoexplicito(a);
}

QTextCharFormat formatoexplicito(const TTextAttr &a) {
  QTextCharFormat f;
  const unsigned e = a.explicitos;
  if (e & atributo::face) f.setFontFamilies(QStringList{QString::fromStdString(a.face)});
  // Sizes pass through tamanovisible: 0 is shown as 1 and 2000 as 12.
  if (e & atributo::size) f.setFontPointSize(tamanovisible(a.size));
  if (e & atributo::color) f.setForeground(QColor(a.color.r, a.color.g, a.color.b));
  if (e & atributo::bold) f.setFontWeight(a.bold ? QFont::Bold : QFont::Normal);
  if (e & atributo::italic) f.setFontItalic(a.italic);
  if (e & atributo::underline) f.setFontUnderline(a.underline);
  return f;
}

Qt::Alignment aliniamentoqt(Alineacion a) {
  switch (a) {
    case Alineacion::centro:
      return Qt::AlignHCenter;
    case Alineacion::dereita:
      return Qt::AlignRight;
    case Alineacion::esquerda:
      break;
  }
  return Qt::AlignLeft;
}

Alineacion alineacionde(Qt::Alignment a) {
  // Centre wins over right when both bits are set; any other alignment, justified included, reads
  // as left.
  if (a & Qt::AlignHCenter) return Alineacion::centro;
  if (a & (Qt::AlignRight | Qt::AlignTrailing)) return Alineacion::dereita;
  return Alineacion::esquerda;
}

TextoFormato documentoamodelo(const QTextDocument &doc) {
  TextoFormato t(formatobase(doc));
  bool primeiro = true;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    // Each block after the first is preceded by a "\n" carrying that block's character format.
    if (!primeiro) t.engadir("\n", formatode(b.charFormat(), doc));
    primeiro = false;
    const std::size_t linea = t.numlineas() - 1;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (fr.isValid()) t.engadir(textomodelo(fr.text()), formatode(fr.charFormat(), doc));
    }
    const Alineacion al = alineacionde(b.blockFormat().alignment());
    // A fragment's line separators become "\n" and may add model lines, so the block's alignment
    // goes on every line from where the block began.
    for (std::size_t n = linea; n < t.numlineas(); ++n) t.poneralineacion(n, al);
  }
  return t;
}

void modeloadocumento(const TextoFormato &t, QTextDocument &doc) {
  // Undo is off while rebuilding, so the rebuild is not recorded as editable steps; the earlier
  // setting is restored afterwards.
  const bool desfacer = doc.isUndoRedoEnabled();
  doc.setUndoRedoEnabled(false);
  doc.clear();
  QTextCursor c(&doc);
  c.beginEditBlock();
  for (std::size_t n = 0; n < t.numlineas(); ++n) {
    QTextBlockFormat bf;
    bf.setAlignment(aliniamentoqt(t.alineacion(n)));
    if (n == 0) {
      c.setBlockFormat(bf);
      c.setBlockCharFormat(formatoqt(t.formato(0)));
    } else {
      c.insertBlock(bf, formatoqt(t.formatosalto(n - 1)));
    }
    for (const TextoFormato::Tramo &tr : t.tramos(n)) {
      QString s = QString::fromStdString(tr.texto);
      s.remove(QLatin1Char('\r'));
      c.insertText(s, formatoqt(tr.formato));
    }
  }
  c.endEditBlock();
  doc.setUndoRedoEnabled(desfacer);
}

TTextAttr atributosen(const QTextDocument &doc, int pos) {
  TTextAttr a;
  const int ncar = doc.characterCount() - 1;  // the final paragraph break is not a character
  QTextBlock b;
  QTextCharFormat f;
  // An empty document reports the first block's character format.
  if (ncar <= 0) {
    b = doc.begin();
    f = b.charFormat();
  } else {
    // Out-of-range positions are pulled inside: pos 50 in a 10-character text reads character 9.
    pos = std::clamp(pos, 0, ncar - 1);
    b = doc.findBlock(pos);
    f = formatodeposicion(doc, b, pos);
  }
  static_cast<FormatoCaracter &>(a) = formatode(f, doc);
  a.alignment = alineacionde(b.blockFormat().alignment());
  a.explicitos = atributo::todos;
  return a;
}

void aplicaratributos(QTextDocument &doc, const TTextAttr &a, int inicio, int lonx) {
  const int ncar = doc.characterCount() - 1;
  inicio = std::max(inicio, 0);
  // Nothing is done for an empty range or a start at or past the end; the length is clipped:
  // inicio 8, lonx 5, 10 characters gives fin 10.
  if (inicio >= ncar || lonx <= 0) return;
  const int fin = inicio + std::min(lonx, ncar - inicio);
  QTextCursor c(&doc);
  c.beginEditBlock();
  // Merging leaves the range's other properties as they are, so only flagged attributes change.
  if (a.explicitos & ~atributo::alignment) {
    c.setPosition(inicio);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    c.mergeCharFormat(formatoexplicito(a));
  }
  if (a.explicitos & atributo::alignment) {
    QTextBlockFormat bf;
    bf.setAlignment(aliniamentoqt(a.alignment));
    // Alignment goes on every block from the one holding inicio to the one holding the last
    // character, fin - 1.
    const QTextBlock ultimo = doc.findBlock(fin - 1);
    for (QTextBlock b = doc.findBlock(inicio); b.isValid(); b = b.next()) {
      c.setPosition(b.position());
      c.mergeBlockFormat(bf);
      if (b == ultimo) break;
    }
  }
  c.endEditBlock();
}

}  // namespace tormid
