/*
 * Reads an ijz grid file into grid A or B of the calculation window. DataRead checks the path,
 * loads the file's bytes and hands them to DataReadBytes, which parses them with ReadIjzGrid,
 * records any sizes read in `main` and picks the message from the parse status. DataRead then
 * stores the sizes in Grids only when the grid was actually replaced, and turns an allocation
 * failure into OutOfMemory.
 */
#include "calc/data_read.h"

#include <new>
#include <optional>
#include <utility>

#include "core/ijz_grid.h"
#include "core/numbers.h"
#include "core/text_file.h"

namespace calc {

ReadOutcome DataReadBytes(std::string_view bytes, std::vector<double>& grid, core::DataState& main,
                          core::Reporter& report) {
  core::IjzGrid g = core::ReadIjzGrid(bytes);
  ReadOutcome r;
  // Sizes are recorded whenever they were read, even when the status below is a count error, so
  // the size fields can show what the file said.
  if (g.sizeRead) {
    r.nxText = core::FormatInteger(g.nx);
    r.nyText = core::FormatInteger(g.ny);
    main.inNx = g.nx;
    main.inNy = g.ny;
    core::SetDataCount(main, g.Count());
  }
  // Ok and DataError both replace the grid; any other status leaves the caller's grid untouched
  // and `replaced` false.
  switch (g.status) {
    case core::IjzStatus::Ok:
      grid = std::move(g.z);
      r.replaced = true;
      r.nx = g.nx;
      r.ny = g.ny;
      return r;
    case core::IjzStatus::DataError:
      grid = std::move(g.z);
      r.replaced = true;
      r.nx = g.nx;
      r.ny = g.ny;
      report.Show(core::Msg::DataInvalid);
      r.status = core::ReadStatus::DataError;
      return r;
    default:
      report.Show(core::Msg::DataCountInvalid);
      r.status = core::ReadStatus::CountError;
      return r;
  }
}

ReadOutcome DataRead(Target target, const std::string& path, Grids& grids, core::DataState& main,
                     core::Reporter& report) {
  ReadOutcome r;
  if (path.empty()) {
    report.Show(core::Msg::FileNotSpecified);
    r.status = core::ReadStatus::FileNotSpecified;
    return r;
  }
  try {
    std::string bytes;
    if (const core::ReadFileStatus read = core::ReadFileBytes(path, bytes);
        read != core::ReadFileStatus::Read) {
      report.Show(core::FailureMessage(read));
      r.status = core::ReadStatus::CannotOpen;
      return r;
    }
    const bool a = target == Target::A;
    r = DataReadBytes(bytes, a ? grids.gridA : grids.gridB, main, report);
    // Only a replaced grid updates the stored sizes, so Calc later refuses a run whose size fields
    // no longer match the grid held.
    if (r.replaced) {
      (a ? grids.nxA : grids.nxB) = r.nx;
      (a ? grids.nyA : grids.nyB) = r.ny;
    }
  } catch (const std::bad_alloc&) {
    report.Show(core::Msg::OutOfMemory);
    // The outcome is reset so that no size texts or replaced flag from a partial read survive.
    r = {};
    r.status = core::ReadStatus::CannotOpen;
  }
  return r;
}

}  // namespace calc
