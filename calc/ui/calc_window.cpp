/*
 * Wires the calculation window's widgets to the procedures of calc/driver.h and serves as their
 * Host. Every click or edit goes through Handle, which copies the widgets into c_, runs the
 * procedure and writes c_ back. Show lets a procedure push c_ to the screen in the middle of a
 * run. Closing only marks the window unloaded, so the next Open loads it again while the grids in
 * s_ remain.
 */
#include "calc/ui/calc_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "platform/design_names.h"
#include "platform/file_lists.h"
#include "platform/folder_links.h"
#include "platform/text.h"

namespace calc {

using platform::FromPath;
using platform::FromUtf8;
using platform::ToPath;

// The order is needed: the widgets must exist before ExposeDesignNames and Connect use them, and
// Load runs last so that the file list, already connected to Dir1, follows the folder Form2_Load
// sets.
CalcWindow::CalcWindow(std::string programFolder, core::DataState& main, core::Reporter& report,
                       platform::ProgramWide& wide, platform::WindowLinks& links, QWidget* parent)
    : QWidget(parent, Qt::Window),
      programFolder_(std::move(programFolder)),
      main_(main),
      report_(report),
      wide_(wide),
      links_(links) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(FromUtf8("Ｃａｌｃｕｌａｔｉｏｎ"));
  BuildControls();
  platform::ExposeDesignNames(*this);
  Connect();
  Load();
}

CalcWindow::~CalcWindow() = default;

void CalcWindow::Connect() {
  connect(Command1, &QPushButton::clicked, this, &CalcWindow::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, [this] { links_.Quit(); });
  // Hides the window without unloading it, unlike the close box, so a later Open keeps the
  // controls as they were left.
  connect(Command3, &QPushButton::clicked, this, [this] {
    hide();
    links_.ShowMain();
  });
  connect(Command4, &QPushButton::clicked, this, [this] { links_.ShowHelp(); });
  connect(Command6, &QPushButton::clicked, this, [this] { RefreshFileLists(); });
  const std::pair<QPushButton*, int> checkers[] = {
      {Command11, platform::kCalcA}, {Command12, platform::kCalcB}, {Command13, platform::kCalcC}};
  // The init-capture copies the structured binding, which a C++17 lambda cannot capture by name.
  // Each star button passes its caller code and the matching path box.
  for (auto [button, caller] : checkers)
    connect(button, &QPushButton::clicked, this,
            [this, caller = caller] { links_.OpenChecker(caller, PathBox(caller)); });
  connect(Command15, &QPushButton::clicked, this, [this] {
    // Checked here as well as inside Handle, so that the caret moves below do not run while
    // another handler is busy.
    if (busy_) return;
    Handle([this] { calc::Command15_Click(c_); });
    // The carets: after the first character, or at the end of each path.
    for (QLineEdit* box : {Text11, Text12, Text13})
      box->setCursorPosition(c_.pathShowsEnd ? static_cast<int>(box->text().size()) : 1);
  });
  // At each key Text1_Change runs with finished false, so a refused pattern is never written into
  // the box mid-typing; editingFinished then passes true.
  connect(Text1, &QLineEdit::textChanged, this,
          [this] { Handle([this] { Text1_Change(c_, *this, false); }); });
  connect(Text1, &QLineEdit::editingFinished, this,
          [this] { Handle([this] { Text1_Change(c_, *this, true); }); });
  // The file list first, so that it follows the folder the link starts at.
  connect(Dir1, &platform::FolderList::PathChanged, File1, &platform::FileList::SetFolder);
  platform::LinkFolderLists(*Drive1, *Dir1);
  connect(File1, &platform::FileList::FileClicked, this, [this](const QString& name) {
    // The folder is the one the file list shows at the moment of the click, not c_.folder.
    Handle([&] { (void)File1_Click(c_, s_, main_, *this, ToPath(File1->folder()), ToPath(name)); });
  });
}

void CalcWindow::Load() {
  Handle([this] { Form2_Load(c_, s_, *this); });
}

// Form2_Load runs again only after the close box unloaded the window; after "戻る" the controls stay
// as they were.
void CalcWindow::Open() {
  if (!s_.loaded) Load();
  show();
  raise();
  activateWindow();
}

void CalcWindow::Command1_Click() {
  Handle([this] {
    // The file list shows the "Cal#.dat" the run made.
    if (calc::Command1_Click(c_, s_, main_, *this) == calc::CalcStatus::Written) RefreshFileLists();
  });
}

// Codes other than the three return nullptr, and OpenChecker receives that pointer as it is.
QLineEdit* CalcWindow::PathBox(int caller) const {
  switch (caller) {
    case platform::kCalcA:
      return Text11;
    case platform::kCalcB:
      return Text12;
    case platform::kCalcC:
      return Text13;
    default:
      return nullptr;
  }
}

void CalcWindow::RefreshFileLists() {
  Dir1->Refresh();
  File1->Refresh();
}

bool CalcWindow::eventFilter(QObject* watched, QEvent* event) {
  // A left press on the read-only A or B box starts a pick. The event is then passed to the base
  // filter, so the box still receives the press.
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Text11) Handle([this] { Text11_Click(c_, s_); });
    if (watched == Text12) Handle([this] { Text12_Click(c_, s_); });
  }
  return QWidget::eventFilter(watched, event);
}

void CalcWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The next Open sees loaded false and reloads, while s_.grids are kept.
  s_.loaded = false;
  links_.ShowMain();
}

// ---- Host

void CalcWindow::Show(const Controls& c) {
  // When a procedure passes c_ itself, no self-copy is made. repaint paints at once, so the busy
  // caption shows before a run ties up the event loop.
  if (&c != &c_) c_ = c;
  WriteControls();
  repaint();
}

void CalcWindow::SetBusy(bool busy) {
  // The optional holds a BusyCursor while busy is on; reset ends it.
  if (busy)
    busyCursor_.emplace();
  else
    busyCursor_.reset();
}

// Each reports whether its list took the value; Form2_Load relies on that to leave a list where it
// was.
bool CalcWindow::SetDrive(const std::string& path) { return Drive1->SetDrive(FromPath(path)); }
bool CalcWindow::SetFolder(const std::string& folder) { return Dir1->SetPath(FromPath(folder)); }
bool CalcWindow::SetPattern(const std::string& pattern) {
  return File1->SetPattern(FromUtf8(pattern));
}

}  // namespace calc
