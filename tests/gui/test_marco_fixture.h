#pragma once
// A main window with the resource panel, the editor framework and a fake sound back end.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "son.h"
#include "tormidf.h"

/// Records what the window asks of the audio back end.
struct SonFalso : tormid::gui::SaidaSon {
  struct Rexistro {
    bool dispositivo = true;
    std::vector<QString> tocados;
    int paradas = 0;
  };
  explicit SonFalso(std::shared_ptr<Rexistro> r) : r_(std::move(r)) {}
  bool dispositivo() override { return r_->dispositivo; }
  void tocar(const QString &ruta) override { r_->tocados.push_back(ruta); }
  void parar() override { ++r_->paradas; }
  std::shared_ptr<Rexistro> r_;
};

class FormMarco : public ::testing::Test {
 protected:
  void SetUp() override { crear(true); }
  void TearDown() override {
    form.reset();
    tormid::gui::ServizoSon::fabrica = anterior;
  }
  void crear(bool dispositivo) {
    form.reset();
    son = std::make_shared<SonFalso::Rexistro>();
    son->dispositivo = dispositivo;
    auto r = son;
    tormid::gui::ServizoSon::fabrica = [r] { return std::make_unique<SonFalso>(r); };
    form = std::make_unique<TForm1>();
    form->iniciarrecursos();
    form->iniciarmarco();
    form->iniciarson();
    form->abrirexterno = [this](const QUrl &u) { externos.push_back(u.toLocalFile()); };
    form->preguntar = [](const QString &) { return true; };
    form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
    form->preguntarsn = [this](const QString &t) {
      preguntas.push_back(t);
      return resposta;
    };
    form->avisar = [this](const QString &t) { avisos.push_back(t); };
  }
  /// Appends a page of type t after the current one and shows its editor, as the chooser does.
  void novapaxina(int t) {
    form->mostrarpestana(2);
    ASSERT_TRUE(form->libro.paxinanova(1));
    form->mostrarpestana(t + 6);
  }
  /// Moves to page n through the neutral tab.
  void irapaxina(int n) {
    form->mostrarpestana(2);
    form->libro.paxinaactual = n;
    form->mostrarpestana(std::stoi(form->libro.actual().campos[0]) + 6);
  }
  tormid::Paxina &paxina(int n) { return form->libro.paxina(n); }

  std::function<std::unique_ptr<tormid::gui::SaidaSon>()> anterior = tormid::gui::ServizoSon::fabrica;
  std::unique_ptr<TForm1> form;
  std::shared_ptr<SonFalso::Rexistro> son;
  std::vector<QString> externos, preguntas, avisos;
  bool resposta = true;
};
