// The application object of the programs: a QGuiApplication for programs
// without a window (zentu-cli plot), where fonts and painting need one, and
// the Japanese texts of Qt's own buttons and dialogs for the windows.
#pragma once

namespace platform {

// Creates the application once, for the rest of the process. Uses the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
void EnsureGuiApplication();

// Loads Qt's own Japanese translation (qtbase_ja from Qt's translations
// folder) into the running application, whatever the desktop's language,
// so that message-box buttons, the input box, the print dialog and the
// text boxes' menus read as the rest of the program. Once per application;
// true when the translation is installed.
bool InstallQtTranslation();

}  // namespace platform
