// The editors of the matching and classifying activities: classifying into two boxes (6),
// dragging texts (13), relating three columns (46) and classifying into named boxes (47).
//
// The rows of core/familias/controis_relacionar.cpp show and store the plain controls and wire
// the picture slots; this unit builds the tabs under the rows' names and adds what the rows
// cannot say: the radio pairs and "Ver destino" of type 6, and the four box names of type 47
// that share one field.

#include "editores/relacionar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "core/familias/controis.h"
#include "core/htmlrico.h"
#include "editores/construir.h"
#include "editores/editor.h"
#include "editores/preguntas.h"
#include "tormidf.h"

namespace tormid::gui {

namespace {

QByteArray nome(const char *prefixo, int n) { return QByteArray(prefixo) + QByteArray::number(n); }

/// The page image slot (field 14) at the right of a tab: picture, caption, name box, remove.
void imaxepaxina(TForm1 &form, QWidget *t, const char *imaxe, const char *caixa, const char *boton) {
  cadroimaxe(t, imaxe, 510, 10, 180, 135);
  auto *n = caixanome(t, caixa, 510, 170);
  rotulo(t, nullptr, form.texto(126), 510, 150, 150, n);
  quitar(t, boton, 666, 170, false);
}

// ---- type 6, classifying into two boxes ----

/// The radio pair of each text: the first button puts it in box 1, the second in box 2.
constexpr int kTextos = 6;
QByteArray radio1(int i) { return nome("checkbox", 3 + 2 * i); }
QByteArray radio2(int i) { return nome("checkbox", 4 + 2 * i); }
constexpr const char *kTextosClasifica[kTextos] = {"Edit45", "edit46", "edit47",
                                                   "edit48", "edit49", "edit50"};

void construirclasifica(TForm1 &form, QWidget *t) {
  const char *nomes[2] = {"nomcaixa1", "nomcaixa2"};
  const char *imaxes[2] = {"caixaimx1", "caixaimx2"};
  const char *quitares[2] = {"SpeedButton88", "SpeedButton89"};
  const char *trp[2] = {"trp1", "trp2"};
  for (int k = 0; k < 2; ++k) {
    const int x = 10 + 250 * k;
    auto *n = linha(t, nomes[k], x, 30, 230);
    rotulo(t, nullptr, form.texto(79 + k), x, 10, 230, n);
    cadroimaxe(t, imaxes[k], x, 60, 120, 90);
    quitar(t, quitares[k], x + 124, 60, false);
    auto *o = linha(t, trp[k], x + 130, 128, 50);
    rotulo(t, nullptr, form.texto(68), x + 130, 108, 100, o);
  }
  for (int i = 1; i <= kTextos; ++i) {
    const int y = 140 + 28 * i;
    linha(t, kTextosClasifica[i - 1], 10, y, 380);
    // Each pair in its own holder, so that the two buttons exclude each other only.
    auto *par = novo<QWidget>(t, nullptr, 400, y, 100, 22);
    novo<QRadioButton>(par, radio1(i).constData(), 0, 0, 45, 22)->setText("1");
    novo<QRadioButton>(par, radio2(i).constData(), 50, 0, 45, 22)->setText("2");
  }
  marca(t, "chtxtcla", 10, 340, 240)->setText(form.texto(112));
  imaxepaxina(form, t, "imxtxtclasifica", "tximxtxtclasifica", "btimxtxtclasifica");
}

// A pair whose field is not "1" shows its second button. "Ver destino" shows checked unless the
// field is "1": the book file keeps no line for the checked box, so a page read back without one
// must show it as it was saved.
void mostrarclasifica(TForm1 &, QWidget *t, Paxina &p) {
  for (int i = 1; i <= kTextos; ++i)
    if (p.campos[static_cast<size_t>(18 + i)] != "1")
      if (auto *b = filho<QRadioButton>(t, radio2(i).constData())) b->setChecked(true);
  if (auto *ch = filho<QCheckBox>(t, "chtxtcla")) ch->setChecked(p.campos[26] != "1");
}

void gardarclasifica(TForm1 &, QWidget *t, Paxina &p) {
  for (int i = 1; i <= kTextos; ++i) {
    auto *b = filho<QRadioButton>(t, radio1(i).constData());
    p.campos[static_cast<size_t>(18 + i)] = b && b->isChecked() ? "1" : "2";
  }
}

// ---- type 13, dragging texts ----

void construirarrastra(TForm1 &form, QWidget *t) {
  const char *arrastrados[5] = {"Edit35", "Edit37", "Edit39", "Edit42", "Edit44"};
  const char *fixos[5] = {"Edit38", "Edit36", "Edit40", "Edit41", "Edit43"};
  auto *g1 = novo<QGroupBox>(t, "GroupBox52", 10, 10, 240, 180);
  auto *g2 = novo<QGroupBox>(t, "GroupBox51", 260, 10, 240, 180);
  for (int i = 0; i < 5; ++i) {
    linha(g1, arrastrados[i], 10, 26 + 30 * i, 220);
    linha(g2, fixos[i], 10, 26 + 30 * i, 220);
  }
  imaxepaxina(form, t, "imxtxtarrastra", "tximxtxtarrastra", "btimxtxtarrastra");
}

// ---- type 46, relating three columns ----

void construirrelaciona(TForm1 &form, QWidget *t) {
  // Each column under its caption: the fixed texts, the texts dragged onto them, and the optional
  // relation (a row number or a dragged text; empty, the row's own).
  rotulo(t, "relacionacol1", QString(), 10, 10, 150);
  rotulo(t, "relacionacol2", QString(), 170, 10, 150);
  rotulo(t, "relacionadocon", QString(), 330, 10, 170);
  for (int i = 1; i <= 6; ++i) {
    const int y = 10 + 28 * i;
    linha(t, nome("relacionatx", i).constData(), 10, y, 150);
    linha(t, nome("relaciona2tx", i).constData(), 170, y, 150);
    linha(t, nome("relaciona3tx", i).constData(), 330, y, 170);
  }
  imaxepaxina(form, t, "imxrelaciona", "tximxrelaciona", "btimxrelaciona");
}

// ---- type 47, classifying into named boxes ----

void construirclasifica2(TForm1 &form, QWidget *t) {
  rotulo(t, "cajas", QString(), 10, 10, 300);
  for (int k = 1; k <= 4; ++k) linha(t, nome("clasifica2catx", k).constData(), 10 + 122 * (k - 1), 30, 116);
  rotulo(t, "palabras", QString(), 10, 64, 300);
  for (int i = 1; i <= 6; ++i) {
    const int y = 56 + 28 * i;
    linha(t, nome("clasifica2paltx", i).constData(), 10, y, 300);
    linha(t, nome("clasifica2detx", i).constData(), 320, y, 170);
  }
  imaxepaxina(form, t, "imxclasifica2", "tximxclasifica2", "btimxclasifica2");
}

void mostrarclasifica2(TForm1 &, QWidget *t, Paxina &p) {
  const auto caixas = separarcaixas(p.campos[1]);
  for (int k = 1; k <= 4; ++k)
    if (auto *e = filho<QLineEdit>(t, nome("clasifica2catx", k).constData()))
      e->setText(q(caixas[static_cast<size_t>(k - 1)]));
}

void gardarclasifica2(TForm1 &, QWidget *t, Paxina &p) {
  std::array<std::string, 4> caixas;
  for (int k = 1; k <= 4; ++k)
    if (auto *e = filho<QLineEdit>(t, nome("clasifica2catx", k).constData()))
      caixas[static_cast<size_t>(k - 1)] = e->text().toStdString();
  p.campos[1] = xuntarcaixas(caixas);
}

constexpr TipoEditor kTipos[] = {
    {6, construirclasifica, mostrarclasifica, gardarclasifica},
    {13, construirarrastra, nullptr, nullptr},
    {46, construirrelaciona, nullptr, nullptr},
    {47, construirclasifica2, mostrarclasifica2, gardarclasifica2},
};

}  // namespace

std::string xuntarcaixas(const std::array<std::string, 4> &caixas) {
  std::string campo = caixas[0];
  for (size_t k = 1; k < caixas.size(); ++k)
    if (!caixas[k].empty()) campo += "," + caixas[k];
  return campo;
}

std::array<std::string, 4> separarcaixas(const std::string &campo) {
  std::array<std::string, 4> caixas;
  const std::vector<std::string> partes = dividetexto(',', campo);
  for (size_t k = 0; k < caixas.size() && k < partes.size(); ++k) caixas[k] = partes[k];
  return caixas;
}

void rexistrarrelacionar() { rexistrartipos(familias::controisrelacionar(), kTipos); }

}  // namespace tormid::gui
