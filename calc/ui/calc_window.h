// The calculation window "Ｃａｌｃｕｌａｔｉｏｎ" ("Form2"): every control under
// its design name, and the host of the procedures of calc/driver.h. A
// handler reads the controls into calc::Controls, calls the procedure of the
// same name, and writes the result back. The main window's "≫" shows it;
// "戻る" and the close box bring the main window back (WindowLinks::ShowMain).
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "calc/driver.h"
#include "core/data_state.h"
#include "core/report.h"
#include "platform/busy.h"
#include "platform/window_links.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace platform {
class DriveList;
class FolderList;
class FileList;
}  // namespace platform

namespace calc {

class CalcWindow : public QWidget, public Host {
  Q_OBJECT
 public:
  // `programFolder` holds "Zentu2.pth"; `main` is the main window's data
  // state, whose gridFile, inNx, inNy and nData a run (and inNx, inNy, nData
  // a read) set. The window is loaded (Load) at once.
  CalcWindow(std::string programFolder, core::DataState& main, core::Reporter& report,
             platform::ProgramWide& wide, platform::WindowLinks& links, QWidget* parent = nullptr);
  ~CalcWindow() override;

  // Form2_Load on the window's controls.
  void Load();
  // False once the close box has unloaded the window.
  bool Loaded() const { return s_.loaded; }
  // Shows the window, loading it first when the close box unloaded it.
  void Open();

  // The run button's handler.
  void Command1_Click();

  // The path box of a checker caller code (211, 212, 213); none for another.
  QLineEdit* PathBox(int caller) const;
  // Reads the folder and file lists again (after a save in the checker).
  void RefreshFileLists();

  const Grids& grids() const { return s_.grids; }
  int pickTarget() const { return s_.pickTarget; }

  // Host
  core::Reporter& reporter() override { return report_; }
  void Show(const Controls& c) override;
  void SetBusy(bool busy) override;
  std::string ProgramFolder() const override { return programFolder_; }
  bool SetDrive(const std::string& path) override;
  bool SetFolder(const std::string& folder) override;
  bool SetPattern(const std::string& pattern) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  // Widgets -> c_ (what the user can change), and c_ -> widgets.
  void ReadControls();
  void WriteControls();
  // Runs a handler on the controls: read, handle, write back; nothing while
  // another handler runs.
  template <class F>
  void Handle(F handler) {
    if (busy_) return;
    busy_ = true;
    ReadControls();
    handler();
    WriteControls();
    busy_ = false;
  }

  std::string programFolder_;
  core::DataState& main_;
  core::Reporter& report_;
  platform::ProgramWide& wide_;
  platform::WindowLinks& links_;
  Controls c_;
  CalcState s_;
  bool busy_ = false;
  std::optional<platform::BusyCursor> busyCursor_;  // while a run goes

  QComboBox* Combo1 = nullptr;
  QLineEdit *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr;
  QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
  QLineEdit *Text21 = nullptr, *Text22 = nullptr, *Text1 = nullptr;
  QRadioButton *Option1 = nullptr, *Option2 = nullptr;
  QButtonGroup* options_ = nullptr;
  QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
  QPushButton *Command6 = nullptr, *Command11 = nullptr, *Command12 = nullptr, *Command13 = nullptr;
  QPushButton* Command15 = nullptr;
  platform::DriveList* Drive1 = nullptr;
  platform::FolderList* Dir1 = nullptr;
  platform::FileList* File1 = nullptr;
};

}  // namespace calc
