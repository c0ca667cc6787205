/*
 * Handles the calculation window's events over a Controls struct and a CalcState, with Host
 * supplying display, folders, the file pattern and the reporter. Form2_Load resets the boxes and
 * restores saved settings. Text11_Click or Text12_Click arms a pick that the next File1_Click
 * completes by reading the chosen grid. Command1_Click checks the boxes, saves the settings and
 * runs Calc. HeldMessages delays a reading's messages until its sizes are on screen, and Running
 * keeps the busy caption up for a run's duration.
 */
#include "calc/driver.h"

#include <utility>

#include "calc/data_read.h"
#include "core/numbers.h"

namespace calc {

namespace {

// Keeps a reading's messages until the window has shown the sizes read: a
// pick shows nx and ny first, then what is wrong with them.
class HeldMessages : public core::Reporter {
 public:
  explicit HeldMessages(core::Reporter& to) : to_(to) {}
  // Only Show is held; since nobody has seen the message yet, it answers with the message's
  // default answer, while Input goes straight through.
  core::Answer Show(core::Msg m, const std::vector<std::string>& args) override {
    held_.emplace_back(m, args);
    return core::DefaultAnswer(m);
  }
  std::optional<std::string> Input(core::Msg m, const std::string& proposal) override {
    return to_.Input(m, proposal);
  }
  // Replays in the order held and empties the list, so a second call shows nothing.
  void Release() {
    for (const auto& [m, args] : held_) to_.Show(m, args);
    held_.clear();
  }

 private:
  core::Reporter& to_;
  std::vector<std::pair<core::Msg, std::vector<std::string>>> held_;
};

// The busy caption and pointer of a run, put back however it ends.
class Running {
 public:
  // The controls are shown here so the busy caption appears before Calc starts; the destructor
  // restores caption and pointer on every return without showing again.
  Running(Controls& c, Host& h) : c_(c), h_(h) {
    c_.command1 = kRunning;
    h_.Show(c_);
    h_.SetBusy(true);
  }
  ~Running() {
    c_.command1 = kRun;
    h_.SetBusy(false);
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  Controls& c_;
  Host& h_;
};

// Target 11 is A and any other value B; the picked grid's option is set, so by default C goes into
// that grid's folder.
void StartPick(Controls& c, CalcState& s, int target) {
  const bool a = target == 11;
  (a ? c.text11 : c.text12).clear();
  c.text13.clear();
  s.pickTarget = target;
  c.option1 = a;
  c.option2 = !a;
}

}  // namespace

// The program folder is set first and saved settings then override drive, folder, pattern and
// operation; with no program folder no settings are read.
void Form2_Load(Controls& c, CalcState& s, Host& h) {
  c.pathShowsEnd = false;
  c.command6 = kRefresh;
  c.option1 = c.option2 = false;
  c.text21 = "1";
  c.text22 = "-1";
  for (std::string* box : {&c.text11, &c.text12, &c.text13, &c.text2, &c.text3, &c.text4, &c.text5})
    box->clear();
  s.pickTarget = 0;
  c.combo1 = 0;
  c.text1 = kDefaultPattern;
  Text1_Change(c, h);

  const std::string home = h.ProgramFolder();
  (void)h.SetDrive(home);
  (void)h.SetFolder(home);
  if (!home.empty()) {
    if (const std::optional<CalcSettings> settings = ReadCalcSettings(home)) {
      if (settings->drive) (void)h.SetDrive(*settings->drive);
      if (settings->folder) (void)h.SetFolder(*settings->folder);
      if (settings->pattern) {
        c.text1 = *settings->pattern;
        Text1_Change(c, h);
      }
      if (settings->operation) c.combo1 = *settings->operation;
    }
  }
  s.loaded = true;
}

void Text11_Click(Controls& c, CalcState& s) { StartPick(c, s, 11); }
void Text12_Click(Controls& c, CalcState& s) { StartPick(c, s, 12); }

std::optional<core::ReadStatus> File1_Click(Controls& c, CalcState& s, core::DataState& main,
                                            Host& h, const std::string& folder,
                                            const std::string& name) {
  // A file click with no armed pick does nothing, and the pick is disarmed so each read needs a
  // new Text11 or Text12 click.
  if (s.pickTarget != 11 && s.pickTarget != 12) return std::nullopt;
  const bool a = s.pickTarget == 11;
  s.pickTarget = 0;
  const std::string path = core::JoinPath(folder, name);
  (a ? s.grids.dirA : s.grids.dirB) = folder;
  (a ? c.text11 : c.text12) = path;
  HeldMessages held(h.reporter());
  const ReadOutcome r = DataRead(a ? Target::A : Target::B, path, s.grids, main, held);
  (a ? c.text2 : c.text4) = r.nxText;
  (a ? c.text3 : c.text5) = r.nyText;
  // Sizes are shown before the held messages are released.
  h.Show(c);
  held.Release();
  return r.status;
}

// An invalid pattern falls back to the default; the box text is replaced only when typing is
// finished, so an edit under way keeps its text.
void Text1_Change(Controls& c, Host& h, bool finished) {
  if (h.SetPattern(c.text1)) return;
  if (finished) c.text1 = kDefaultPattern;
  (void)h.SetPattern(kDefaultPattern);
}

void Command15_Click(Controls& c) { c.pathShowsEnd = !c.pathShowsEnd; }

RunInputs RunInputsOf(const Controls& c) {
  RunInputs in;
  in.operation = c.combo1;
  in.text11 = c.text11;
  in.text12 = c.text12;
  in.text2 = c.text2;
  in.text3 = c.text3;
  in.text4 = c.text4;
  in.text5 = c.text5;
  in.text21 = c.text21;
  in.text22 = c.text22;
  in.option1 = c.option1;
  return in;
}

CalcStatus Command1_Click(Controls& c, CalcState& s, core::DataState& main, Host& h,
                          const RunOptions& options) {
  const RunInputs in = RunInputsOf(c);
  if (const std::optional<core::Msg> refused = CheckRun(in)) {
    h.reporter().Show(*refused);
    return CalcStatus::Refused;
  }
  // Comes after CheckRun, so a failed check is still reported while a run is under way; a repeated
  // click is refused silently.
  if (c.command1 != kRun) return CalcStatus::Refused;  // a run is under way
  const Running running(c, h);
  if (const std::string home = h.ProgramFolder(); !home.empty()) {
    // A settings file that cannot be written is not reported; the run goes on.
    (void)WriteCalcSettings(home, c.drive, c.folder, c.text1, c.combo1);
  }
  const std::string path = options.output ? *options.output : OutputPath(in, s.grids);
  const CalcStatus status =
      Calc(in, s.grids, path, options.digits, main, h.reporter(), options.inputs);
  // The output box changes only when C was written.
  if (status == CalcStatus::Written) c.text13 = path;
  return status;
}

}  // namespace calc
