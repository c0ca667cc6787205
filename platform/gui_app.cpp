/*
 * Creates one QGuiApplication for the whole process when none exists, and installs Qt's Japanese
 * translation once per application, finding an earlier install by the translator's object name.
 */
#include "platform/gui_app.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace platform {

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  // An overwrite flag of 0 leaves alone a value set in the meantime; the offscreen platform gives
  // fonts and painting a device without a display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // argc and argv are static because QGuiApplication keeps references to them for as long as it
  // lives, and the static pointer keeps the application until exit.
  static int argc = 1;
  static char name[] = "zentu-cli";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

bool InstallQtTranslation() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  const QString name = QStringLiteral("qtbase_ja");
  // A second call finds the named translator here and returns true without loading again.
  if (app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return true;
  // Owned by the application, so it is removed with it.
  auto* translator = new QTranslator(app);
  translator->setObjectName(name);
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace platform
