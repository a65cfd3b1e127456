// GUI tests run in-process on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  // The editor keeps settings, recovery copies and previews in the user's folders: the tests get
  // scratch folders of their own, so that they never read or change the user's. A test that runs
  // this program as a child (and may kill it) shares its parent's.
  std::unique_ptr<QTemporaryDir> casa;
  if (qEnvironmentVariableIsEmpty("TORMID_GUI_TESTS_CASA"))
    casa = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tormid-gui-tests-XXXXXX");
  if (casa && casa->isValid()) {
    qputenv("TORMID_GUI_TESTS_CASA", QFile::encodeName(casa->path()));
    for (const char *v :
         {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
      const QString d = casa->path() + "/" + QString::fromLatin1(v).toLower();
      QDir().mkpath(d);
      QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      qputenv(v, QFile::encodeName(d));
    }
  } else if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", "/tmp/tormid-xdg");
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
