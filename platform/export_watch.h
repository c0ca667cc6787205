// The watch over an export's drawing (the metafile, the printed page): as
// the second target of a render::TeeTarget it draws nothing, counts the
// point squares drawn into `watch.rowsDone`, and once `watch.stop` is set
// (Esc) ends the drawing by throwing ExportStopped, which the export catches
// before anything is placed on the clipboard or sent to the printer.
#pragma once

#include <cstdint>

#include "gridding/msh.h"
#include "render/target.h"

namespace platform {

struct ExportStopped {};

class ExportWatcher : public render::Target {
 public:
  explicit ExportWatcher(gridding::MshWatch& watch) : watch_(watch) {}

  void SelectPen(const render::Pen&) override {}
  void ReleasePen() override {}
  void SelectBrush(render::Rgb) override {}
  void ReleaseBrush() override {}
  void SelectFont(const render::Font&) override {}
  void ReleaseFont() override {}
  void Polyline(std::span<const render::PagePoint>) override { Tick(); }
  void Polygon(std::span<const render::PagePoint>) override { Tick(); }
  void FillBox(double, double, double, double, render::Rgb) override { Tick(); }
  void InvertRectangle(double, double, double, double) override {}
  void TextOut(double, double, const std::string&) override { Tick(); }
  render::TextSize TextExtent(const std::string&) override { return {}; }

 private:
  // The shared counters are touched once every 1024 shapes.
  void Tick() {
    if ((++drawn_ & 1023) != 0) return;
    watch_.rowsDone.store(drawn_, std::memory_order_relaxed);
    if (watch_.stop.load(std::memory_order_relaxed)) throw ExportStopped{};
  }

  gridding::MshWatch& watch_;
  int64_t drawn_ = 0;
};

}  // namespace platform
