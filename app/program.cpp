/*
 * Builds the main window at start and the calculation, checker and line-chooser windows on first
 * need, and passes each call one window makes on another through platform::WindowLinks. While the
 * calculation window shows, the main window is hidden, not closed. On the way back, ShowMain
 * restores the shared grid values that ShowCalculation saved. Quit sets quitting_ before closing
 * every window, so calls that arrive again during that closing return at once.
 */
#include "app/program.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "app/options.h"
#include "platform/screen_fit.h"

namespace app {

namespace {

// A window opened for `caller` goes beside it (to its right, top aligned),
// as far as the screen lets it.
void PlaceBeside(QWidget* window, const QWidget* caller) {
  // Without a caller, the window keeps the position it already has.
  if (!caller) return;
  const QRect c = caller->window()->frameGeometry();
  QPoint at(c.right() + 8, c.top());
  if (const QScreen* screen = caller->screen()) {
    const QRect room = screen->availableGeometry();
    // The right limit is applied before the left, so a window wider than the free area ends at its
    // left edge. With room 0 to 1919, a window 800 wide and a caller whose right edge is at 1500,
    // x = min(1508, 1119) = 1119.
    at.setX(
        std::max(room.left(), std::min(at.x(), room.right() - window->frameGeometry().width())));
    at.setY(
        std::max(room.top(), std::min(at.y(), room.bottom() - window->frameGeometry().height())));
  }
  window->move(at);
}

}  // namespace

Program::Program(const std::string& programFolder, std::unique_ptr<platform::DesktopShell> shell)
    : folder_(programFolder),
      shell_(shell ? std::move(shell) : std::make_unique<platform::QtDesktopShell>()) {
  main_ = std::make_unique<MainWindow>(folder_, report_, settings_, shared_, *this, clipboard_,
                                       printer_);
  // report_ can only take the main window as its parent once that window exists.
  report_.SetParent(main_.get());
}

// A window held by QPointer that deleted itself on close reads as null here, and deleting null
// does nothing.
Program::~Program() {
  delete checker_.data();
  delete chooser_.data();
}

void Program::OpenChecker(int caller, QLineEdit* box) {
  shared_.checkerCaller = caller;
  if (!checker_) {
    checker_ = new checker::CheckerWindow(shared_, *this, checkerReport_, printers_);
    platform::FitToScreen(*checker_);
    checkerReport_.SetParent(checker_);
  }
  checker_->LoadTextFile(box, checker_->TextAreaWidthTwips() + 50);
  PlaceBeside(checker_, box);  // beside the window that called, every time
}

void Program::ShowCalculation() {
  if (!calc_) {
    calc_ = std::make_unique<calc::CalcWindow>(folder_, main_->state().data, calcReport_, shared_,
                                               *this);
    platform::FitToScreen(*calc_);
    calcReport_.SetParent(calc_.get());
  }
  // The values are saved at every opening, so ShowMain restores those of the latest switch.
  calcBefore_ = SharedOf(main_->state().data);
  calcShown_ = true;
  main_->hide();
  calc_->Open();
}

void Program::ShowMain() {
  if (quitting_) return;
  // std::exchange restores the values at most once per opening. A ShowMain while no calculation
  // window is shown leaves the data state alone.
  if (std::exchange(calcShown_, false)) ReturnFromCalculation(main_->state(), calcBefore_);
  main_->show();
  main_->raise();
}

void Program::ShowLineChooser() {
  if (!chooser_) {
    chooser_ = new linechooser::LineChooserWindow(*this);
    PlaceBeside(chooser_, main_.get());
  }
  chooser_->ShowRefreshed();
}

void Program::SetLineFile(const std::string& path) { main_->SetLineFile(path); }

// The main window is asked first. A caller code it does not know goes to the calculation window,
// or yields null if that window was never made.
QLineEdit* Program::PathBox(int caller) {
  if (QLineEdit* box = main_->PathBox(caller)) return box;
  return calc_ ? calc_->PathBox(caller) : nullptr;
}

void Program::RefreshFileLists() {
  main_->RefreshFileLists();
  if (calc_) calc_->RefreshFileLists();
}

void Program::ShowHelp() { platform::ShowHelp(folder_, *shell_); }
void Program::OpenWebPage() { platform::OpenWebPage(*shell_); }

void Program::Quit() {
  if (quitting_) return;  // the main window's close, set off below, asks again
  quitting_ = true;
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

}  // namespace app
