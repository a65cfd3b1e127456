// GUI tests run in-process on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", "/tmp/tormid-xdg");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  // The window reads and writes the user's settings: the tests have their own, empty at the start.
  // A test's child process shares its parent's.
  std::unique_ptr<QTemporaryDir> config;
  if (qEnvironmentVariableIsEmpty("TORMID_PROBA_CONFIG")) {
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
    qputenv("TORMID_PROBA_CONFIG", "1");
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
