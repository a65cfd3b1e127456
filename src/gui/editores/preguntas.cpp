// The editors of the text activities: multiple choice (1), word search (4), questions (10),
// secret word (19), spelling (43) and dictation (45).
//
// The rows of core/familias/controis_preguntas.cpp show and store the fields; this unit builds
// the tabs' widgets under the rows' names and adds what the rows cannot say: the text drops of
// the spelling and dictation memos, and the word search's switch between text and picture
// clues with its grid colour.

#include "editores/preguntas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QStyle>
#include <QToolButton>
#include <array>

#include "core/familias/controis.h"
#include "core/recursos.h"
#include "core/textosui.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "recursos.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

/// The common image slot of a type: the picture, its caption and name box, the remove button.
void slotimaxe(QWidget *pai, const char *imaxe, const char *nome, const char *nomequitar, int x, int y,
               const QString &texto) {
  cadroimaxe(pai, imaxe, x, y, 180, 135);
  auto *n = caixanome(pai, nome, x, y + 160);
  rotulo(pai, nullptr, texto, x, y + 140, 150, n);
  quitar(pai, nomequitar, x + 156, y + 160, false);
}

/// A text memo that loads the selected file of the text list when it is dropped on it.
void memotexto(TForm1 &form, QPlainTextEdit *m) {
  auto cargar = [&form, m] {
    if (!podecargartexto(form.almacen)) return;
    m->clear();
    if (auto texto = lertextomemo(QString::fromStdString(form.almacen.recursoactual)))
      m->setPlainText(*texto);
  };
  // Drags over a text box reach its viewport, not the box itself.
  form.alvorecurso(m->viewport(), Destino::Memo, cargar);
}

// ---- type 1, multiple choice ----

void construirmultiple(TForm1 &form, QWidget *t) {
  memo(t, "memult", 10, 10, 480, 110);
  rotulo(t, "correct", QString(), 10, 130, 300);
  for (int i = 1; i <= 4; ++i) {
    const int y = 130 + 28 * i;
    const QByteArray n = QByteArray::number(i);
    marca(t, QByteArray("chktest" + n).constData(), 16, y, 22);
    linha(t, QByteArray("txtmult" + n).constData(), 44, y, 240);
    linha(t, QByteArray("txtmulta" + n).constData(), 292, y, 198);
  }
  slotimaxe(t, "Image4", "txtresp", "SpeedButton24", 510, 10, form.texto(126));
  auto *alt = linha(t, "altimxtest", 510, 220, 180);
  rotulo(t, nullptr, "alt", 510, 200, 180, alt);
}

// ---- type 10, questions ----

void construirpregunta(TForm1 &form, QWidget *t) {
  rotulo(t, "Label3", QString(), 10, 10, 240);
  rotulo(t, "Label4", QString(), 260, 10, 230);
  for (int i = 1; i <= 4; ++i) {
    const int y = 10 + 30 * i;
    const QByteArray n = QByteArray::number(i);
    linha(t, QByteArray("txtpreg" + n).constData(), 10, y, 240);
    linha(t, QByteArray("txtresp" + n).constData(), 260, y, 230);
  }
  marca(t, "pregch", 10, 170, 200)->setText("Sen orde");
  slotimaxe(t, "Image12", "txtpregim", "SpeedButton70", 510, 10, form.texto(126));
}

// ---- type 19, secret word ----

void construirsegreda(TForm1 &, QWidget *t) {
  auto *pal = linha(t, "segpal", 10, 30, 300);
  rotulo(t, nullptr, "Palabra segreda.", 10, 10, 300, pal);
  memo(t, "segtext", 10, 60, 480, 130);
  auto *teclado = linha(t, "tecladosegreda", 10, 220, 480);
  rotulo(t, "labelsegreda", QString(), 10, 200, 300, teclado);
  marca(t, "chsegreda1", 10, 250, 240)->setText("Non mostrar imaxe");
  marca(t, "chsegreda2", 260, 250, 200)->setText("Exacto");
  slotimaxe(t, "segimax", "segnomimax", "SpeedButton23", 510, 10, QString());
  auto *alt = linha(t, "altimsegreda", 510, 220, 180);
  rotulo(t, nullptr, "alt", 510, 200, 180, alt);
}

// ---- type 4, word search ----

/// The picture clues of words 1 to 8 with their remove buttons, fields 18 to 25.
constexpr std::array<const char *, 8> kImaxesSopa = {"Image31", "Image32", "Image33", "Image34",
                                                     "Image27", "Image28", "Image29", "Image30"};
constexpr std::array<const char *, 8> kQuitarSopa = {"SpeedButton139", "SpeedButton140", "SpeedButton141",
                                                     "SpeedButton142", "SpeedButton132", "SpeedButton134",
                                                     "SpeedButton136", "SpeedButton138"};

/// Shows the text clues or the picture clues, after the check box `CheckBox1`.
void vermodosopa(QWidget *t) {
  auto *ch = t->findChild<QCheckBox *>("CheckBox1");
  const bool imaxes = ch && ch->isChecked();
  if (auto *w = t->findChild<QWidget *>("pistastexto")) w->setVisible(!imaxes);
  if (auto *w = t->findChild<QWidget *>("pistasimaxe")) w->setVisible(imaxes);
}

void construirsopa(TForm1 &form, QWidget *t) {
  rotulo(t, "labelsopa", QString(), 10, 10, 200);
  for (int i = 1; i <= 8; ++i)
    linha(t, QByteArray("sopa" + QByteArray::number(i)).constData(), 10, 10 + 28 * i, 200);
  auto *ch = marca(t, "CheckBox1", 230, 10, 200);
  ch->setText("Con imaxes");

  auto *textos = novo<QWidget>(t, "pistastexto", 230, 34, 260, 232);
  for (int i = 1; i <= 8; ++i)
    linha(textos, QByteArray("sopae" + QByteArray::number(i)).constData(), 0, 4 + 28 * (i - 1), 250);

  auto *imaxes = novo<QWidget>(t, "pistasimaxe", 230, 34, 280, 240);
  for (int i = 0; i < 8; ++i) {
    const int x = (i % 4) * 68, y = (i / 4) * 84;
    cadroimaxe(imaxes, kImaxesSopa[static_cast<size_t>(i)], x, y, 64, 52);
    quitar(imaxes, kQuitarSopa[static_cast<size_t>(i)], x + 20, y + 54, false);
  }
  imaxes->hide();

  marca(t, "enuncia", 10, 270, 200)->setText("Ver enunciados");
  marca(t, "colorea", 10, 296, 200)->setText("Colorear");
  marca(t, "cadro", 10, 322, 200)->setText("Ver cadros");
  auto *fondo = cadroimaxe(t, "fondosopa", 230, 296, 48, 48);
  fondo->setCursor(Qt::PointingHandCursor);
  rotulo(t, "labelfondosopa", form.texto(40), 284, 296, 120);

  // Switching between text and picture clues empties the eight picture slots with their fields.
  QObject::connect(ch, &QCheckBox::clicked, &form, [&form, t] {
    for (size_t i = 0; i < kImaxesSopa.size(); ++i)
      form.quitarim(t->findChild<QLabel *>(kImaxesSopa[i]), nullptr, 18 + static_cast<int>(i), 0);
    vermodosopa(t);
  });
  aoclicar(fondo, [fondo] {
    const QString actual = corde(fondo);
    const QColor inicial = actual.isEmpty() ? QColor(Qt::white) : QColor("#" + actual);
    if (auto c = escollercorsopa()(inicial)) ponercor(fondo, c->name(QColor::HexRgb).mid(1));
  });
}

void mostrarsopa(TForm1 &, QWidget *t, Paxina &p) {
  // In picture mode the clue fields hold paths: the text boxes must not offer them as texts.
  if (p.campos[26] == "2")
    for (int i = 1; i <= 8; ++i)
      if (auto *e = t->findChild<QLineEdit *>(QString("sopae%1").arg(i))) e->clear();
  // A page without its own grid colour must not keep the previous page's swatch.
  if (p.campos[28].empty())
    if (auto *fondo = t->findChild<QWidget *>("fondosopa")) {
      fondo->setAutoFillBackground(false);
      fondo->setPalette(QPalette());
    }
  vermodosopa(t);
}

// ---- type 43, spelling ----

void construirortografia(TForm1 &form, QWidget *t) {
  memotexto(form, memo(t, "texto_ortograf", 10, 10, 480, 180));
  auto *pal = linha(t, "palabra_ortograf", 10, 220, 300);
  rotulo(t, nullptr, "Palabra", 10, 200, 300, pal);
  auto *letras = linha(t, "otras_ortograf", 10, 270, 300);
  rotulo(t, nullptr, "Letras", 10, 250, 300, letras);
  slotimaxe(t, "imxortograf", "tximxortograf", "SpeedButton201", 510, 10, form.texto(126));
}

// ---- type 45, dictation ----

void construirdictado(TForm1 &form, QWidget *t) {
  memotexto(form, memo(t, "texto_dictado", 10, 10, 480, 180));
  auto *son = caixanome(t, "son_dictado", 10, 220, 250);
  son->setStyleSheet("QLineEdit { background: #b4f0b4; }");
  rotulo(t, nullptr, QString(), 10, 200, 250, son);
  boton(t, "playson_dictado", QStyle::SP_MediaPlay, 266, 220, false)->setEnabled(false);
  quitar(t, "noson_dictado", 294, 220, false);
  marca(t, "chktexto_dictado", 10, 252, 240)->setText(" Ver texto");
  marca(t, "chkerros_dictado", 260, 252, 230)->setText("Ver correciones");
  slotimaxe(t, "imxdicta", "tximxdicta", "btimxdicta", 510, 10, form.texto(126));
}

constexpr TipoEditor kTipos[] = {
    {1, construirmultiple, nullptr}, {4, construirsopa, mostrarsopa},    {10, construirpregunta, nullptr},
    {19, construirsegreda, nullptr}, {43, construirortografia, nullptr}, {45, construirdictado, nullptr},
};

}  // namespace

std::function<std::optional<QColor>(const QColor &)> &escollercorsopa() {
  static std::function<std::optional<QColor>(const QColor &)> f = dialogocor;
  return f;
}

std::optional<QString> lertextomemo(const QString &ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8.decode(bytes);
  if (utf8.hasError()) texto = QString::fromLatin1(bytes);
  texto.remove(QChar('\r'));
  if (texto.endsWith(QChar('\n'))) texto.chop(1);
  return texto;
}

void rexistrarpreguntas() { rexistrartipos(familias::controispreguntas(), kTipos); }

}  // namespace tormid::gui
