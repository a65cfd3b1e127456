#include <gtest/gtest.h>

#include "tormidf.h"

TEST(Form1, BuildsTheWholeWindowWithoutEventLoop) {
  // Built whole, the window holds at once what the start-up otherwise builds after its first
  // paint (the page header and footer, the sound bar).
  TForm1 form;
  EXPECT_EQ(form.objectName(), "Form1");
  const char *const despois[] = {"pcab", "ptxtpe", "panelsonavega"};
  for (const char *nome : despois) EXPECT_NE(form.findChild<QWidget *>(nome), nullptr) << nome;
}
