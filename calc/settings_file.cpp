/*
 * Reads and writes the four-line settings file that sits beside the program. ReadCalcSettings
 * loads the file's bytes and hands them to ParseCalcSettings, which splits them into lines and
 * fills each field only as far as the lines reach. WriteCalcSettings builds the text with
 * CalcSettingsText and replaces the file whole.
 */
#include "calc/settings_file.h"

#include <cmath>
#include <vector>

#include "core/numbers.h"
#include "core/text_file.h"

namespace calc {

namespace {

// The lines of a text, without their CR LF or LF ends.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
  // Each pass takes the bytes up to the next LF. A text that ends in LF gives no empty last line,
  // because the loop stops once the bytes run out: "a\r\nb\n" gives "a" and "b".
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    // A CR is dropped only when an LF follows it, so a last line "b\r" with no LF keeps its CR.
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
  }
  return lines;
}

std::optional<int> OperationOf(std::string_view line) {
  const std::optional<double> v = core::ParseNumber(line);
  // Only whole numbers from 0 up to, but not including, kOperationCount are taken; 3.5, -1 or
  // anything at or past the count leaves the operation unset.
  if (!v || *v != std::floor(*v) || *v < 0 || *v >= kOperationCount) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

std::optional<CalcSettings> ParseCalcSettings(std::string_view bytes) {
  // An empty file gives no settings at all, while a file holding only "\n" gives one empty line,
  // so drive is set to "" and the rest stay unset.
  if (bytes.empty()) return std::nullopt;
  const std::vector<std::string_view> lines = LinesOf(bytes);
  CalcSettings s;
  if (lines.size() > 0) s.drive = std::string(lines[0]);
  if (lines.size() > 1) s.folder = std::string(lines[1]);
  if (lines.size() > 2)
    s.pattern = lines[2].empty() ? std::string(kDefaultPattern) : std::string(lines[2]);
  if (lines.size() > 3) s.operation = OperationOf(lines[3]);
  return s;
}

std::optional<CalcSettings> ReadCalcSettings(const std::string& programFolder) {
  const std::optional<std::string> bytes =
      core::ReadSettingsBytes(core::JoinPath(programFolder, kSettingsName));
  if (!bytes) return std::nullopt;
  return ParseCalcSettings(*bytes);
}

std::string CalcSettingsText(const std::string& drive, const std::string& folder,
                             const std::string& pattern, int operation) {
  return drive + "\r\n" + folder + "\r\n" + pattern + "\r\n" + core::FormatInteger(operation) +
         "\r\n";
}

CalcStatus WriteCalcSettings(const std::string& programFolder, const std::string& drive,
                             const std::string& folder, const std::string& pattern, int operation) {
  const core::WriteResult written =
      core::WriteFileReplacing(core::JoinPath(programFolder, kSettingsName),
                               CalcSettingsText(drive, folder, pattern, operation));
  // WriteResult is tested as a bool: true means the new file is in place.
  return written ? CalcStatus::Written : CalcStatus::WriteFailed;
}

}  // namespace calc
