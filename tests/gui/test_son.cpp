// Sound preview: one sound at a time through the back end, the desktop without a device.
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

#include "test_marco_fixture.h"

using Son = FormMarco;
using tormid::gui::ServizoSon;

TEST(ServizoSon, PlaysOneSoundAtATimeAndStops) {
  auto r = std::make_shared<SonFalso::Rexistro>();
  ServizoSon s(std::make_unique<SonFalso>(r));
  std::vector<QUrl> externos;
  s.abrirexterno = [&](const QUrl &u) { externos.push_back(u); };
  ASSERT_TRUE(s.activo());
  s.pararson();  // before any sound: the back end is told to stop nothing
  EXPECT_EQ(r->paradas, 1);
  s.sonar("/r/a b.mp3");
  s.sonar("/r/a b.mp3");  // again: from its start
  s.sonar("/r/c.ogg");
  EXPECT_EQ(r->tocados, (std::vector<QString>{"/r/a b.mp3", "/r/a b.mp3", "/r/c.ogg"}));
  s.pararson();
  EXPECT_EQ(r->paradas, 2);
  EXPECT_TRUE(externos.empty());
}

TEST(ServizoSon, WithoutADeviceTheDesktopOpensTheFile) {
  auto r = std::make_shared<SonFalso::Rexistro>();
  r->dispositivo = false;
  ServizoSon s(std::make_unique<SonFalso>(r));
  std::vector<QUrl> externos;
  s.abrirexterno = [&](const QUrl &u) { externos.push_back(u); };
  EXPECT_FALSE(s.activo());
  s.sonar("/r/a b.mp3");
  s.sonar("");  // an empty field does nothing
  s.pararson();
  ASSERT_EQ(externos.size(), 1u);
  EXPECT_EQ(externos[0].toLocalFile(), "/r/a b.mp3");
  EXPECT_TRUE(r->tocados.empty());
  EXPECT_EQ(r->paradas, 0);
}

TEST(ServizoSon, ABackEndThatFailsLeavesTheProgramWithoutSound) {
  struct Rota : tormid::gui::SaidaSon {
    bool dispositivo() override { throw std::runtime_error("sen audio"); }
    void tocar(const QString &) override {}
    void parar() override {}
  };
  ServizoSon s(std::make_unique<Rota>());
  EXPECT_FALSE(s.activo());
  ServizoSon ningun(nullptr);
  EXPECT_FALSE(ningun.activo());
}

TEST(ServizoSon, TheAudioBackEndComesFromItsModule) {
  // The editor links no audio library; the back end is the module built beside it.
  std::unique_ptr<tormid::gui::SaidaSon> saida = tormid::gui::saidamultimedia();
  ASSERT_NE(saida, nullptr);
  QFile mapas("/proc/self/maps");
  ASSERT_TRUE(mapas.open(QIODevice::ReadOnly));
  EXPECT_TRUE(mapas.readAll().contains("tormid_son")) << "the back end is not the module's";
  // The service plays through the back end exactly when it has a device, and otherwise hands
  // the sound to the desktop.
  const bool dispositivo = saida->dispositivo();
  ServizoSon s(std::move(saida));
  std::vector<QUrl> externos;
  s.abrirexterno = [&](const QUrl &u) { externos.push_back(u); };
  EXPECT_EQ(s.activo(), dispositivo);
  s.pararson();  // with or without a device, stopping nothing is harmless
  s.sonar("/nonexistent/r.wav");
  s.pararson();
  EXPECT_EQ(externos.size(), dispositivo ? 0u : 1u);
}

TEST_F(Son, TheWindowWithoutADeviceRunsAndOpensSoundsOnTheDesktop) {
  crear(false);
  EXPECT_FALSE(form->sonactivo);
  ASSERT_TRUE(form->libro.paxinanova(1));
  form->libro.actual().campos[36] = "/r/páxina.mp3";
  form->sonarcampo(36);
  form->pararson();
  ASSERT_EQ(externos.size(), 1u);
  EXPECT_EQ(externos[0], "/r/páxina.mp3");
}

TEST_F(Son, ThePanelButtonsPlayTheSelectionAndStop) {
  EXPECT_TRUE(form->sonactivo);
  form->almacen.seleccionar(2, "/r/", "son.mp3");
  form->previosonido->click();
  form->pararpreviosonido->click();
  ASSERT_EQ(son->tocados.size(), 1u);
  EXPECT_EQ(son->tocados[0], "/r/son.mp3");
  EXPECT_EQ(son->paradas, 1);
}

TEST_F(Son, NumberedSoundSlotsUseTheFieldThatEndsTheirName) {
  novapaxina(2);
  QWidget *pestana = form->pestana(8);
  auto crearslot = [&](const QString &prefixo, int n) {
    const QString num = QString::number(n);
    (new QLineEdit(pestana))->setObjectName(prefixo + "tx" + num);
    (new QToolButton(pestana))->setObjectName(prefixo + "bp" + num);
    (new QToolButton(pestana))->setObjectName(prefixo + "bc" + num);
    form->slotparson(pestana, prefixo, n);
  };
  for (int n : {1, 7, 10, 12}) crearslot("parson", n);
  crearslot("imxgaleria", 15);
  auto &c = form->libro.actual().campos;
  for (int n : {1, 7, 10, 12, 15}) c[static_cast<size_t>(n)] = "/r/campo" + std::to_string(n) + ".mp3";
  for (const char *b : {"parsonbp1", "parsonbp10", "parsonbp7", "parsonbp12", "imxgaleriabp15"})
    pestana->findChild<QToolButton *>(b)->click();
  EXPECT_EQ(son->tocados, (std::vector<QString>{"/r/campo1.mp3", "/r/campo10.mp3", "/r/campo7.mp3",
                                                "/r/campo12.mp3", "/r/campo15.mp3"}));

  // A drop on parsontx10 writes field 10 and enables parsonbp10; parsonbc10 clears them.
  form->almacen.seleccionar(2, "/r/", "novo.mp3");
  auto *tx = pestana->findChild<QLineEdit *>("parsontx10");
  auto *bp = pestana->findChild<QToolButton *>("parsonbp10");
  bp->setEnabled(false);
  form->ponparson(tx);
  EXPECT_EQ(c[10], "/r/novo.mp3");
  EXPECT_EQ(tx->text(), "novo.mp3");
  EXPECT_TRUE(bp->isEnabled());
  EXPECT_EQ(c[1], "/r/campo1.mp3");
  pestana->findChild<QToolButton *>("parsonbc10")->click();
  EXPECT_EQ(c[10], "");
  EXPECT_EQ(tx->text(), "");
  EXPECT_FALSE(bp->isEnabled());
  form->ponparson(pestana->findChild<QLineEdit *>("imxgaleriatx15"));
  EXPECT_EQ(c[15], "/r/novo.mp3");
}
