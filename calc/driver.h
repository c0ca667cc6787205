// The calculation window ("Form2") without its widgets, for the window and
// zentu-cli calc alike: its controls as values (Controls), what it keeps
// between clicks (CalcState), what a procedure needs of its window (Host),
// and the procedures Form2_Load, Text11_Click, Text12_Click, File1_Click,
// Text1_Change, Command15_Click and Command1_Click.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "calc/settings_file.h"
#include "core/data_read.h"
#include "core/data_state.h"
#include "core/report.h"

namespace calc {

// Captions of Command1 (run) and Command6 (refresh the lists).
inline constexpr const char* kRun = "演算";
inline constexpr const char* kRunning = "演算中";
inline constexpr const char* kRefresh = "◆";

// The window's controls as the procedures read and write them.
struct Controls {
  int combo1 = 0;                       // the operation, its list index
  std::string text11, text12, text13;   // paths of A, B and C
  std::string text2, text3;             // nx, ny of A
  std::string text4, text5;             // nx, ny of B
  std::string text21 = "1";             // a
  std::string text22 = "-1";            // b
  std::string text1 = kDefaultPattern;  // pattern of File1
  bool option1 = false;                 // C into A's folder
  bool option2 = false;                 // C into B's folder
  std::string command1 = kRun;
  std::string command6 = kRefresh;
  // What the browser shows (Drive1's volume, Dir1's folder): read by a run
  // for the settings file; the procedures move the lists through the Host.
  std::string drive, folder;
  // The "<=>" state the windows share: the path boxes show their ends.
  bool pathShowsEnd = false;
};

// What the window keeps apart from its controls. The grids and their folders
// outlive the window's unloading; the pick target does not.
struct CalcState {
  Grids grids;
  // 0: no pick pending; 11: the next file click fills A; 12: it fills B.
  int pickTarget = 0;
  bool loaded = false;  // Form2_Load ran and the close box has not unloaded it since
};

// What the procedures need of their window. Every call has a default for a
// host without a window: nothing shown, no browser, no settings file.
class Host {
 public:
  virtual ~Host() = default;
  virtual core::Reporter& reporter() = 0;
  // Shows the control values now and repaints, so that the busy caption is
  // seen before a run and the sizes read before a reading's message.
  virtual void Show(const Controls& c) { (void)c; }
  // The busy pointer, on or back.
  virtual void SetBusy(bool busy) { (void)busy; }
  // The program's folder: the browser starts there and "Zentu2.pth" lies
  // there; empty when no settings file is kept (command line).
  virtual std::string ProgramFolder() const { return {}; }
  // The browser: the drive list takes the volume of `path`, the folder list
  // `folder` (which becomes the current folder), the file list `pattern`.
  // Each says whether it could; a list that cannot keeps what it showed.
  virtual bool SetDrive(const std::string& path) {
    (void)path;
    return false;
  }
  virtual bool SetFolder(const std::string& folder) {
    (void)folder;
    return false;
  }
  virtual bool SetPattern(const std::string& pattern) {
    (void)pattern;
    return true;
  }
};

// What a run takes that the window does not offer: the command line's
// --digits and -o. `output` replaces "Cal#.dat" in A's or B's folder, and
// must then not be one of `inputs`.
struct RunOptions {
  int digits = 15;
  std::optional<std::string> output;
  std::vector<std::string> inputs;
};

// The window-load sequence: the defaults (a = 1, b = −1, empty path and size
// fields, no option button set, operation 0, pattern "*.dat", no pick
// pending, the path boxes at their starts), the browser at the program's
// folder, then "Zentu2.pth" line by line as far as it goes. Each browser
// step on its own: a drive, folder or pattern that cannot be taken leaves
// the list where it was. The grids and their folders are kept.
void Form2_Load(Controls& c, CalcState& s, Host& h);

// A click on the path box of A (Text11) or B (Text12): that box and C's are
// emptied, the next file click fills it, and its option button is set (the
// other cleared).
void Text11_Click(Controls& c, CalcState& s);
void Text12_Click(Controls& c, CalcState& s);

// A click on the file `name` of the folder `folder` in File1: with a pick
// pending, the box of A or B shows the joined path, the grid is read
// (DataRead) and the size fields show the sizes read; the sizes are shown
// before the reading's message. Nothing without a pick pending; either way
// no pick is pending after it.
std::optional<core::ReadStatus> File1_Click(Controls& c, CalcState& s, core::DataState& main,
                                            Host& h, const std::string& folder,
                                            const std::string& name);

// The pattern box: File1 takes c.text1 at every key; a pattern it refuses
// lists "*.dat", and once the user has finished it (Enter, or leaving the
// box) the box shows "*.dat" too, so that typing is never cut short.
void Text1_Change(Controls& c, Host& h, bool finished = true);

// "<=>": the path boxes show their ends, or their starts again.
void Command15_Click(Controls& c);

// What a run reads of the controls.
RunInputs RunInputsOf(const Controls& c);

// The run: the checks in the window's order (the first that fails is shown,
// Refused); nothing while Command1 does not read "演算" (Refused, silent);
// then the busy caption and pointer, "Zentu2.pth" (its failure is not
// reported: the run goes on), and Calc into A's folder (option1) or B's.
// Written: Text13 shows C's path, and main took C's path and sizes.
CalcStatus Command1_Click(Controls& c, CalcState& s, core::DataState& main, Host& h,
                          const RunOptions& options = {});

}  // namespace calc
