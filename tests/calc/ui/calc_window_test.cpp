// The calculation window's wiring: its controls read into the procedures of
// calc/driver.h and written back (a pick by real clicks, the run, the busy
// caption and pointer, the sizes shown before a message, "Zentu2.pth" at
// load, the close box), and the buttons that reach the other windows. What
// the procedures do is tested without a window in tests/calc/driver_test.cpp.
#include "calc/ui/calc_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "calc/settings_file.h"
#include "core/grid_file.h"
#include "core/text_file.h"
#include "platform/file_lists.h"
#include "platform/text.h"
#include "tests/support/fixtures.h"

namespace {

using core::Msg;
using platform::FromPath;
using testing_support::ReadFile;
using testing_support::TempFolder;

// Stands in for the links to the other windows: each call is appended to calls as text, so a test
// compares the whole sequence at once; OpenChecker records the caller number and the object name
// of the box it was given.
class RecordingLinks : public platform::WindowLinks {
 public:
  void OpenChecker(int caller, QLineEdit* box) override {
    calls.push_back("OpenChecker " + std::to_string(caller) + " " +
                    box->objectName().toStdString());
  }
  void ShowMain() override { calls.push_back("ShowMain"); }
  void ShowHelp() override { calls.push_back("ShowHelp"); }
  void Quit() override { calls.push_back("Quit"); }
  std::vector<std::string> calls;
};

// Records, with every message, what the window showed at that moment.
class SnapshotReporter : public core::RecordingReporter {
 public:
  // The snapshot runs before the message is recorded, so it captures the controls while the
  // procedure that raised the message is still running.
  core::Answer Show(Msg m, const std::vector<std::string>& a = {}) override {
    if (snapshot) snapshot();
    return RecordingReporter::Show(m, a);
  }
  std::function<void()> snapshot;
};

// Builds the data files and the objects a CalcWindow needs; the window itself is made only by
// Open, so a test can write files or change the current folder first.
struct Window {
  TempFolder home;  // the program folder
  TempFolder data;  // where A and B lie
  TempFolder other;
  core::DataState main;
  SnapshotReporter report;
  platform::ProgramWide wide;
  RecordingLinks links;
  std::unique_ptr<calc::CalcWindow> w;

  Window() {
    // a.dat and sq.dat sit in data and b.dat in another folder, so a run shows which folder C went
    // to; line1.dat is the only file here matching "line*.dat".
    data.Write("a.dat", "3 2\r\n11 12 13\r\n21 22 23\r\n");
    data.Write("sq.dat", "2 2\r\n1 2 3 4\r\n");
    data.Write("line1.dat", "0 0 1 1\r\n");
    other.Write("b.dat", "3 2\r\n1 2 0 4 -5 0.5\r\n");
    // 401 slots hold points 1..400; a successful run replaces them with C's values.
    main.xData.assign(401, 0.0);  // the main window holds 400 points
    main.nData = 400;
  }
  calc::CalcWindow& Open() {
    w = std::make_unique<calc::CalcWindow>(home.path(), main, report, wide, links);
    // Waiting until the window is exposed lets the later QTest mouse clicks land on visible,
    // laid-out widgets.
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return *w;
  }
  template <class W>
  W* Get(const char* name) const {
    W* c = w->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  QLineEdit* Box(const char* name) const { return Get<QLineEdit>(name); }
  QString Text(const char* name) const { return Box(name)->text(); }
  void Click(const char* button) const { Get<QPushButton>(button)->click(); }
  void ShowFolder(const std::string& folder) const {
    // The move of the folder list is asserted, and the file list is expected to follow it, which
    // ClickFile relies on.
    ASSERT_TRUE(Get<platform::FolderList>("Dir1")->SetPath(FromPath(folder)));
  }
  // A real mouse click on a file of File1.
  void ClickFile(const char* name) const {
    auto* list = Get<platform::FileList>("File1");
    const auto items = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name;
    // The item is scrolled into view and clicked at the centre of its rectangle on the viewport,
    // so the list's own mouse handling makes the pick.
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items[0]).center());
  }
  void ClickBox(const char* name) const { QTest::mouseClick(Box(name), Qt::LeftButton); }
  // Picks a file as A ("Text11") or B ("Text12").
  void Pick(const char* box, const std::string& folder, const char* file) const {
    // The box click comes first: it decides whether the file clicked next fills A or B.
    ClickBox(box);
    ShowFolder(folder);
    ClickFile(file);
  }
  bool Checked(const char* option) const { return Get<QRadioButton>(option)->isChecked(); }
};

TEST(CalcWindowUi, ControlsUnderTheirDesignNamesWithTheLoadDefaults) {
  Window t;
  // The main window has made the program's folder the current folder: the
  // file list shows it at once (it stayed empty when the folder list did
  // not move).
  t.home.Write("c.dat", "2 2\r\n1 2 3 4\r\n");
  const QString before = QDir::currentPath();
  // The current folder is changed only around construction and restored at once, so the file list
  // can show c.dat only if the window reads that folder while it is built.
  QDir::setCurrent(FromPath(t.home.path()));
  calc::CalcWindow& w = t.Open();
  QDir::setCurrent(before);
  ASSERT_EQ(t.Get<platform::FileList>("File1")->count(), 1);
  EXPECT_EQ(t.Get<platform::FileList>("File1")->item(0)->text(), QStringLiteral("c.dat"));
  EXPECT_EQ(w.objectName(), QStringLiteral("Form2"));
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Ｃａｌｃｕｌａｔｉｏｎ"));
  for (const char* name :
       {"Combo1",    "Text11",    "Text12",    "Text13",  "Text2",   "Text3",    "Text4",
        "Text5",     "Text21",    "Text22",    "Option1", "Option2", "Command1", "Command11",
        "Command12", "Command13", "Command15", "Drive1",  "Dir1",    "File1",    "Text1",
        "Command6",  "Command4",  "Command3",  "Command2"}) {
    auto* c = t.Get<QWidget>(name);
    ASSERT_NE(c, nullptr);
    // Each control carries its design name both as object name and as accessible description.
    EXPECT_EQ(c->accessibleDescription(), QString::fromLatin1(name));
  }
  auto* combo = t.Get<QComboBox>("Combo1");
  // Twelve operations, indices 0..11, the same range the settings file accepts.
  ASSERT_EQ(combo->count(), 12);
  EXPECT_EQ(combo->itemText(3), QString::fromUtf8("C(i,j)=a･log|A(i,j)+b|"));
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(t.Text("Text21"), QStringLiteral("1"));
  EXPECT_EQ(t.Text("Text22"), QStringLiteral("-1"));
  EXPECT_EQ(t.Text("Text1"), QStringLiteral("*.dat"));
  EXPECT_FALSE(t.Checked("Option1") || t.Checked("Option2"));
  EXPECT_EQ(t.Get<platform::FolderList>("Dir1")->path(), FromPath(t.home.path()));
  EXPECT_EQ(t.Get<QPushButton>("Command1")->text(), QString::fromUtf8("演算"));
  EXPECT_EQ(t.Get<QPushButton>("Command6")->text(), QString::fromUtf8("◆"));
}

TEST(CalcWindowUi, PickingAAndBThenRunningWritesAMinusBIntoBsFolder) {
  Window t;
  calc::CalcWindow& w = t.Open();
  t.ClickBox("Text11");
  // Clicking A's box makes 11 the pick target and checks Option1, which sends C to A's folder.
  EXPECT_EQ(w.pickTarget(), 11);
  EXPECT_TRUE(t.Checked("Option1"));
  t.ShowFolder(t.data.path());
  t.ClickFile("a.dat");
  EXPECT_EQ(t.Text("Text11"), FromPath(t.data.path() + "/a.dat"));
  EXPECT_EQ(t.Text("Text2"), QStringLiteral("3"));
  EXPECT_EQ(t.Text("Text3"), QStringLiteral("2"));
  EXPECT_EQ(w.grids().gridA, (std::vector<double>{11, 12, 13, 21, 22, 23}));

  t.Pick("Text12", t.other.path(), "b.dat");
  // Picking B moves the choice to Option2, so C now goes to B's folder.
  EXPECT_TRUE(t.Checked("Option2"));
  EXPECT_FALSE(t.Checked("Option1"));
  EXPECT_EQ(t.Text("Text4"), QStringLiteral("3"));

  t.Click("Command1");
  EXPECT_TRUE(t.report.shown.empty());
  const std::string c = t.other.path() + "/Cal#.dat";
  // C = A - B element by element: 11-1=10, 12-2=10, 13-0=13, 21-4=17, 22-(-5)=27, 23-0.5=22.5,
  // written as Cal#.dat beside B.
  EXPECT_EQ(ReadFile(c), core::GridFileText(3, 2, {10, 10, 13, 17, 27, 22.5}));
  EXPECT_EQ(t.Text("Text13"), FromPath(c));
  // The run also loads C into the main window's state, so nData drops from 400 to C's 6 values.
  EXPECT_EQ(t.main.gridFile, c);
  EXPECT_EQ(t.main.nData, 6);

  // Option1 set again: C goes to A's folder. A click on a box empties C's box.
  t.Get<QRadioButton>("Option1")->click();
  EXPECT_FALSE(t.Checked("Option2"));
  t.Click("Command1");
  EXPECT_TRUE(std::filesystem::exists(t.data.path() + "/Cal#.dat"));
  t.ClickBox("Text12");
  // Clicking B's box empties both C's path and B's own box.
  EXPECT_TRUE(t.Text("Text13").isEmpty());
  EXPECT_TRUE(t.Text("Text12").isEmpty());
}

TEST(CalcWindowUi, AReadErrorShowsTheSizesReadThenItsMessage) {
  Window t;
  t.data.Write("count2.dat", "1 2\r\n5 6\r\n");
  t.Open();
  t.Pick("Text12", t.data.path(), "sq.dat");
  QString nx, ny;
  // The snapshot is set only after the good pick, so it catches the failing read alone; the size
  // boxes Text4 and Text5 already show 1 and 2 from count2.dat's first line when the message
  // appears.
  t.report.snapshot = [&] { nx = t.Text("Text4"), ny = t.Text("Text5"); };
  t.Pick("Text12", t.data.path(), "count2.dat");
  EXPECT_EQ(t.report.shown, std::vector{Msg::DataCountInvalid});
  EXPECT_EQ(nx, QStringLiteral("1"));
  EXPECT_EQ(ny, QStringLiteral("2"));
  EXPECT_EQ(t.Text("Text12"), FromPath(t.data.path() + "/count2.dat"));  // the path stays
}

TEST(CalcWindowUi, ARunShowsItsBusyCaptionAndWritesTheSettingsFirst) {
  Window t;
  t.Open();
  t.Pick("Text11", t.data.path(), "a.dat");
  t.Get<QComboBox>("Combo1")->setCurrentIndex(4);
  t.Box("Text1")->setText(QStringLiteral("line*.dat"));
  t.Box("Text21")->setText(QStringLiteral("x"));  // refused inside the run
  QString caption;
  bool busyPointer = false, settingsThere = false;
  // Sampled when CalcANotSet appears, these show that the busy caption, the busy pointer and the
  // settings write all come before the coefficients are checked, and the later checks show both
  // are undone after the message.
  t.report.snapshot = [&] {
    caption = t.Get<QPushButton>("Command1")->text();
    busyPointer =
        QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    settingsThere = std::filesystem::exists(t.home.path() + "/Zentu2.pth");
  };
  t.Click("Command1");
  EXPECT_EQ(t.report.shown, std::vector{Msg::CalcANotSet});
  EXPECT_EQ(caption, QString::fromUtf8("演算中"));
  EXPECT_TRUE(busyPointer);
  EXPECT_TRUE(settingsThere);
  EXPECT_EQ(t.Get<QPushButton>("Command1")->text(), QString::fromUtf8("演算"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(t.data.path() + "/Cal#.dat"));
  // The first line holds whatever drive the drive list reports, then the folder shown, the pattern
  // and combo index 4.
  const std::string drive = platform::ToPath(t.Get<platform::DriveList>("Drive1")->drive());
  EXPECT_EQ(ReadFile(t.home.path() + "/Zentu2.pth"),
            drive + "\r\n" + t.data.path() + "\r\nline*.dat\r\n4\r\n");
}

TEST(CalcWindowUi, SettingsFileRestoredAtLoadAndAfterTheCloseBox) {
  Window t;
  ASSERT_EQ(calc::WriteCalcSettings(t.home.path(), "/", t.data.path(), "line*.dat", 7),
            calc::CalcStatus::Written);
  calc::CalcWindow& w = t.Open();
  // The file written before Open is applied during load: pattern, operation 7 and the folder,
  // whose filtered list shows only line1.dat.
  EXPECT_EQ(t.Text("Text1"), QStringLiteral("line*.dat"));
  EXPECT_EQ(t.Get<QComboBox>("Combo1")->currentIndex(), 7);
  auto* files = t.Get<platform::FileList>("File1");
  EXPECT_EQ(files->folder(), FromPath(t.data.path()));
  ASSERT_EQ(files->count(), 1);
  EXPECT_EQ(files->item(0)->text(), QStringLiteral("line1.dat"));

  // "戻る" hides and keeps every field; the close box unloads.
  t.Box("Text1")->setText(QStringLiteral("*.dat"));
  t.Pick("Text11", t.data.path(), "a.dat");
  // Command3 hides the window and asks for the main window; reopening keeps A's path.
  t.Click("Command3");
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(t.links.calls, std::vector<std::string>{"ShowMain"});
  w.Open();
  EXPECT_FALSE(t.Text("Text11").isEmpty());
  t.Box("Text21")->setText(QStringLiteral("5"));
  // Two lines only: drive and folder; the pattern and the operation default.
  ASSERT_TRUE(
      core::WriteFileReplacing(t.home.path() + "/Zentu2.pth", "/\r\n" + t.other.path() + "\r\n"));
  // The close box unloads the window and also asks for the main window; the next Open reloads,
  // clearing the boxes, restoring the defaults and reading the two-line settings file, whose
  // missing lines give "*.dat" and operation 0.
  w.close();
  EXPECT_EQ(t.links.calls, (std::vector<std::string>{"ShowMain", "ShowMain"}));
  EXPECT_FALSE(w.Loaded());
  w.Open();
  EXPECT_TRUE(w.Loaded());
  EXPECT_TRUE(t.Text("Text11").isEmpty());
  EXPECT_TRUE(t.Text("Text2").isEmpty());
  EXPECT_EQ(t.Text("Text21"), QStringLiteral("1"));
  EXPECT_EQ(t.Text("Text1"), QStringLiteral("*.dat"));
  EXPECT_EQ(t.Get<QComboBox>("Combo1")->currentIndex(), 0);
  EXPECT_EQ(files->folder(), FromPath(t.other.path()));
  EXPECT_EQ(w.grids().gridA.size(), 6u);  // the grids outlive the unloading
}

TEST(CalcWindowUi, ButtonsThatReachTheOtherWindows) {
  Window t;
  t.Open();
  // Each checker button passes 200 plus its box's number and the box itself; Command4 asks for
  // help and Command2 to quit.
  for (const char* b : {"Command11", "Command12", "Command13", "Command4", "Command2"}) t.Click(b);
  EXPECT_EQ(t.links.calls,
            (std::vector<std::string>{"OpenChecker 211 Text11", "OpenChecker 212 Text12",
                                      "OpenChecker 213 Text13", "ShowHelp", "Quit"}));
  EXPECT_EQ(t.wide.checkerCaller, 0);  // set by the checker's opening, not here
}

TEST(CalcWindowUi, PathDisplayToggleAndRefusedPattern) {
  Window t;
  t.Open();
  t.Pick("Text11", t.data.path(), "a.dat");
  QLineEdit* a = t.Box("Text11");
  // Right after a pick the path box shows the start of the path.
  EXPECT_EQ(a->cursorPosition(), 0);
  // Command15 flips the program-wide pathShowsEnd flag; showing the end puts the cursor at the end
  // of the text, and flipping back puts it at 1, not 0.
  t.Click("Command15");
  EXPECT_TRUE(t.wide.pathShowsEnd);
  EXPECT_EQ(a->cursorPosition(), a->text().size());
  t.Click("Command15");
  EXPECT_FALSE(t.wide.pathShowsEnd);
  EXPECT_EQ(a->cursorPosition(), 1);

  t.Box("Text1")->setText(QStringLiteral("[x.dat"));
  EXPECT_EQ(t.Text("Text1"), QStringLiteral("[x.dat"));  // not cut short while typed
  // A refused pattern stays in the box while typed; only when editing finishes is it replaced by
  // "*.dat", both in the box and in the file list.
  emit t.Box("Text1")->editingFinished();
  EXPECT_EQ(t.Text("Text1"), QStringLiteral("*.dat"));
  EXPECT_EQ(t.Get<platform::FileList>("File1")->pattern(), QStringLiteral("*.dat"));
}

}  // namespace
