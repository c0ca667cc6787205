#include "core/grid_file.h"

#include "core/numbers.h"

namespace core {

namespace {
constexpr char kFieldSeparator = ' ';
constexpr const char* kLineEnd = "\r\n";
}  // namespace

void AppendGridHeader(std::string& out, int32_t nx, int32_t ny) {
  out += FormatInteger(nx);
  out.push_back(kFieldSeparator);
  out += FormatInteger(ny);
  out += kLineEnd;
}

void AppendGridValue(std::string& out, double v, int digits) {
  AppendGeneral(out, v, digits);
  out += kLineEnd;
}

void AppendCountLine(std::string& out, int64_t count) {
  out += FormatInteger(count);
  out += kLineEnd;
}

void AppendGridPair(std::string& out, double first, double second, int digits) {
  AppendGeneral(out, first, digits);
  out.push_back(kFieldSeparator);
  AppendGeneral(out, second, digits);
  out += kLineEnd;
}

namespace {

// The ijz text of the values value(0..count-1), appended to `out` (a
// std::string or FileBytes) reserved once for the longest lines, so the text
// is written once and never moved. Each line is formatted in a small reused
// buffer and copied on.
template <class Out, class Value>
void AppendGridText(Out& out, int32_t nx, int32_t ny, size_t count, Value value, int digits) {
  out.reserve(out.size() + count * GridValueBytes(digits) + 32);
  std::string line;
  AppendGridHeader(line, nx, ny);
  out.insert(out.end(), line.begin(), line.end());
  for (size_t k = 0; k < count; ++k) {
    line.clear();
    AppendGridValue(line, value(k), digits);
    out.insert(out.end(), line.begin(), line.end());
  }
}

}  // namespace

std::string GridFileText(int32_t nx, int32_t ny, const std::vector<double>& values, int digits) {
  std::string out;
  AppendGridText(
      out, nx, ny, values.size(), [&](size_t k) { return values[k]; }, digits);
  return out;
}

WriteResult DataWrite(const DataState& s, int digits) {
  // The node table is stored in file order (x index fastest): its values are
  // written as they lie.
  const LargeVector<NodeSlots>& nodes = s.nodes.nodes();
  FileBytes text;
  AppendGridText(
      text, s.gridNx, s.gridNy, nodes.size(), [&](size_t k) { return nodes[k].value; }, digits);
  return WriteFileReplacing(s.gridFile, std::string_view(text.data(), text.size()), {s.dataFile});
}

}  // namespace core
