// Every page editor faced with damaged or unusual field values (as a hand-edited or damaged book
// file can bring): showing and committing a page never fails, and after one round the page is
// stable, so that moving to and from a page repeatedly never changes it further.
#include <array>
#include <string>

#include "editores/editor.h"
#include "test_marco_fixture.h"

namespace {

using Robustez = FormMarco;

const std::string kLongo(20000, 'x');

const std::array<std::string, 9> kValores = {
    "", "abc", "-5", "99999999999999999999", "1e309", "<b>&amp;</b>\"'<", kLongo, "\n\t", "ñ😀"};

/// Fields 1 to 41 and the wide fields as they are after showing and committing the current page.
std::vector<std::string> campos(const tormid::Paxina &p) {
  std::vector<std::string> v(p.campos.begin(), p.campos.end());
  v.insert(v.end(), p.camposw.begin(), p.camposw.end());
  return v;
}

}  // namespace

TEST_F(Robustez, EveryEditorTakesDamagedValuesAndSettlesAfterOneRound) {
  form->resize(1000, 740);
  int editores = 0;
  for (int t = 1; t <= 51; ++t) {
    if (!tormid::gui::editor(t)) continue;
    ++editores;
    for (const std::string &valor : kValores) {
      form->mostrarpestana(2);
      form->libro.inicializar();
      ASSERT_TRUE(form->libro.paxinanova(1));
      tormid::Paxina &p = form->libro.actual();
      for (size_t i = 1; i < p.campos.size(); ++i) p.campos[i] = valor;
      for (size_t i = 1; i < p.camposw.size(); ++i) p.camposw[i] = valor;
      p.campos[0] = std::to_string(t);

      form->mostrarpestana(t + 6);  // show
      form->mostrarpestana(2);      // commit
      const auto primeira = campos(form->libro.actual());
      if (t == 9 && valor == "abc") {
        EXPECT_EQ(primeira[9], "50") << "the commit ran: a link left not a number";
      }
      form->mostrarpestana(t + 6);
      form->mostrarpestana(2);
      EXPECT_EQ(campos(form->libro.actual()), primeira)
          << "type " << t << ", every field \"" << valor.substr(0, 30) << "\"";
      EXPECT_EQ(form->libro.actual().campos[0], std::to_string(t));
    }
  }
  EXPECT_GT(editores, 0);
}
