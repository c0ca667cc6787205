// A host for the calculation window's procedures in tests: records the
// controls each Show puts on the screen, the busy pointer and every move of
// the browser, and answers messages through a RecordingReporter that can
// look at the state at the moment a message is shown.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/driver.h"

namespace testing_support {

class FakeCalcHost : public calc::Host {
 public:
  class Report : public core::RecordingReporter {
   public:
    core::Answer Show(core::Msg m, const std::vector<std::string>& a = {}) override {
      if (snapshot) snapshot();
      return RecordingReporter::Show(m, a);
    }
    std::function<void()> snapshot;  // called before each message is recorded
  };

  core::Reporter& reporter() override { return report; }
  void Show(const calc::Controls& c) override { shown.push_back(c); }
  void SetBusy(bool busy) override { busyChanges.push_back(busy); }
  std::string ProgramFolder() const override { return home; }
  // One volume, "/": any existing path is on it.
  bool SetDrive(const std::string& path) override {
    browser.push_back("drive " + path);
    return !path.empty() && std::filesystem::exists(path);
  }
  bool SetFolder(const std::string& f) override {
    browser.push_back("folder " + f);
    if (f.empty() || !std::filesystem::is_directory(f)) return false;
    folder = f;
    return true;
  }
  // Refuses what the file list refuses most plainly: a "/" or a "[".
  bool SetPattern(const std::string& p) override {
    browser.push_back("pattern " + p);
    if (p.find_first_of("/[") != std::string::npos) return false;
    pattern = p;
    return true;
  }

  Report report;
  std::vector<calc::Controls> shown;
  std::vector<bool> busyChanges;
  std::vector<std::string> browser;  // "drive …", "folder …", "pattern …" in order
  std::string home;                  // the program's folder
  std::string folder, pattern;       // what the folder and file lists show
};

}  // namespace testing_support
