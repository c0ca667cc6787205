// zentu-bench-export: the exports of 1,000,000 xyz points against the Draw
// of the same points, all measured in the same run (offscreen): in the main
// window MetaFile (the metafile on the clipboard, its SVG and PNG drawn
// when pasted), BitMap and 印刷 (into a 600 dpi PDF), each a click of its
// button after a Draw; and zentu-cli plot --wmf and --pdf against --png,
// run in this process.
//
//   zentu-bench-export [COUNT]
//
// Each figure is the best of three runs. Points are uniform over 0..1000
// from a fixed seed.
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/main_window.h"
#include "bench/best_of.h"
#include "bench/point_sets.h"
#include "cli/plot_command.h"
#include "core/text_file.h"
#include "platform/clipboard.h"
#include "platform/gui_app.h"
#include "platform/printer_service.h"

namespace {

class NoLinks : public platform::WindowLinks {};

void Row(const char* what, double s, const char* against, double base) {
  std::printf("| %s | %.3f | %s | %.2f |\n", what, s, against, s / base);
}

}  // namespace

int main(int argc, char** argv) {
  const int32_t count = argc > 1 ? std::atoi(argv[1]) : 1000000;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  platform::InstallQtTranslation();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "zentu-bench-export";
  std::filesystem::create_directories(folder);
  const std::string data = (folder / "points.dat").string();
  if (!core::WriteFileReplacing(
          data,
          bench::PointsText(bench::MakePoints(bench::Spread::Uniform, count, 20240601), false)))
    return 1;
  // The settings of a Draw of the xyz file, lines on without a line file.
  const std::string settings = "/\r\n" + folder.string() + "\r\n*.dat\r\n" + data + "\r\n" +
                               (folder / "points#.dat").string() + "\r\n\r\n 2 \r\n";
  if (!core::WriteFileReplacing((folder / "Zentu1.pth").string(), settings)) return 1;

  core::RecordingReporter report;
  core::MemorySettings store;
  platform::ProgramWide shared;
  NoLinks links;
  platform::DesktopClipboard clipboard;
  platform::PdfFilePrinter printer((folder / "printed.pdf").string(), 600);
  app::MainWindow w(folder.string(), report, store, shared, links, clipboard, printer);
  auto click = [&](const char* name) {
    w.findChild<QPushButton*>(QString::fromLatin1(name))->click();
  };
  double draw = 1e300, meta = 1e300, bitmap = 1e300, print = 1e300;
  for (int run = 0; run < 3; ++run) {
    click("Command6");  // back to the Draw state
    draw = std::min(draw, bench::BestOf(1, [&] { click("Command1"); }));
    meta = std::min(meta, bench::BestOf(1, [&] { click("Command5"); }));
    bitmap = std::min(bitmap, bench::BestOf(1, [&] { click("Command8"); }));
    print = std::min(print, bench::BestOf(1, [&] { click("Command9"); }));
  }
  if (w.state().data.nData != count || report.shown.size() > 1) {
    std::fprintf(stderr, "unexpected: %zu messages, %d points\n", report.shown.size(),
                 w.state().data.nData);
    return 1;
  }
  auto plot = [&](const char* option, const char* file) {
    return bench::BestOf(3, [&] {
      std::ostringstream out, err;
      cli::RunPlot({data, "--format", "xyz", option, (folder / file).string()}, out, err);
    });
  };
  const double png = plot("--png", "p.png"), wmf = plot("--wmf", "p.wmf"),
               pdf = plot("--pdf", "p.pdf");

  std::printf("| %d points | seconds | against | ratio |\n", count);
  std::printf("|---|---:|---|---:|\n");
  Row("Draw (read, squares, frame, outline)", draw, "Draw", draw);
  Row("MetaFile (metafile on the clipboard)", meta, "Draw", draw);
  Row("BitMap", bitmap, "Draw", draw);
  Row("印刷 (600 dpi PDF)", print, "Draw", draw);
  Row("zentu-cli plot --png", png, "--png", png);
  Row("zentu-cli plot --wmf", wmf, "--png", png);
  Row("zentu-cli plot --pdf", pdf, "--png", png);
  std::filesystem::remove_all(folder);
  return 0;
}
