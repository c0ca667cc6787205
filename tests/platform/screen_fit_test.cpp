#include "platform/screen_fit.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A window whose layout holds one control of a fixed size, placed at `at`.
struct FixedWindow {
  FixedWindow(QSize content, QPoint at) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    control->setObjectName(QStringLiteral("Inner"));
    control->setFixedSize(content);
    layout->addWidget(control);
    window.move(at);
    fit = platform::FitToScreen(window);
    fit->Refit();
  }
  QWidget window;
  QWidget* control = new QWidget;
  platform::ScreenFit* fit;
};

// A window is as large as its content and no larger; where the screen is
// smaller, it takes the screen's available area, lies inside it, and the
// content scrolls to every part; the controls stay the window's children.
TEST(ScreenFit, WindowTakesItsContentSizeWithinTheAvailableArea) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  FixedWindow small(QSize(300, 200), room.topLeft() + QPoint(40, 30));
  EXPECT_EQ(small.window.size(), QSize(300, 200));
  EXPECT_EQ(small.window.maximumSize(), QSize(300, 200));
  EXPECT_EQ(small.window.pos(), room.topLeft() + QPoint(40, 30));
  EXPECT_EQ(small.window.findChild<QWidget*>(QStringLiteral("Inner")), small.control);

  const QSize big = room.size() + QSize(200, 300);
  FixedWindow large(big, room.topLeft() + QPoint(500, 400));
  EXPECT_EQ(large.window.size(), room.size());
  EXPECT_TRUE(room.contains(large.window.frameGeometry())) << large.window.pos().x();
  large.window.show();
  QScrollArea* scroll = large.fit->scrollArea();
  QCoreApplication::processEvents();
  const int bar = scroll->verticalScrollBar()->sizeHint().width();
  EXPECT_GE(scroll->horizontalScrollBar()->maximum(), big.width() - room.width());
  EXPECT_GE(scroll->verticalScrollBar()->maximum(), big.height() - room.height());
  EXPECT_GT(bar, 0);
  // A window that is not of fixed size keeps its size, cut to the screen.
  QWidget free;
  new QVBoxLayout(&free);
  free.resize(room.width() + 50, 120);
  platform::FitToScreen(free)->Refit();
  EXPECT_EQ(free.size(), QSize(room.width(), 120));
}

}  // namespace
