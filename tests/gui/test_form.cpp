#include <gtest/gtest.h>

#include "tormidf.h"

TEST(Form1, BuildsWithoutEventLoop) {
  TForm1 form;
  EXPECT_EQ(form.objectName(), "Form1");
}
