// The calculation window's controls: built under their design names, and
// copied to and from calc::Controls around every handler without setting
// off the widgets' own change signals.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "calc/ui/calc_window.h"
#include "platform/design_names.h"
#include "platform/file_lists.h"
#include "platform/text.h"

namespace calc {

namespace {

using platform::FromPath;
using platform::FromUtf8;
using platform::Named;
using platform::ToPath;
using platform::ToUtf8;

// Parented to the window; the layouts below place it.
QLabel* Label(QWidget* parent, const char* text) { return new QLabel(FromUtf8(text), parent); }

// A width of 0 leaves the width to the layout.
QLineEdit* Box(QWidget* parent, const char* name, bool readOnly, int width = 0) {
  auto* box = Named<QLineEdit>(parent, name);
  box->setReadOnly(readOnly);
  if (width > 0) box->setFixedWidth(width);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  return Named<QPushButton>(parent, name, FromUtf8(caption));
}

// True when the box had another text.
bool Put(QLineEdit* box, const QString& text) {
  // Equal text is left alone, so the caret and selection stay put. The blocker keeps setText from
  // emitting textChanged, so writing Text1 back does not call Text1_Change again.
  if (box->text() == text) return false;
  const QSignalBlocker block(box);
  box->setText(text);
  return true;
}

// A path box shows a new path at its start, or at its end while the "<=>"
// state says so.
void PutPath(QLineEdit* box, const std::string& path, bool showEnd) {
  // The caret moves only when the path changed: a box whose path is unchanged keeps the caret that
  // "<=>" placed at 1 or at the end. For a new path "C:/d/A.dat" with showEnd, the caret goes to
  // 10.
  if (Put(box, FromPath(path)))
    box->setCursorPosition(showEnd ? static_cast<int>(box->text().size()) : 0);
}

// Compares before setting, so an unchanged caption is not written again.
void PutCaption(QPushButton* b, const std::string& caption) {
  const QString t = FromUtf8(caption);
  if (b->text() != t) b->setText(t);
}

}  // namespace

void CalcWindow::BuildControls() {
  Combo1 = Named<QComboBox>(this, "Combo1");
  // Items go in kOperationTexts order, so the list index is the operation number the procedures
  // and the settings file use.
  for (const char* text : kOperationTexts) Combo1->addItem(FromUtf8(text));

  Option1 = Named<QRadioButton>(this, "Option1");
  Option2 = Named<QRadioButton>(this, "Option2");
  // Exclusive as option buttons are: a click sets one and clears the other.
  options_ = new QButtonGroup(this);
  options_->addButton(Option1);
  options_->addButton(Option2);

  // The path boxes are read-only: picks and runs fill them, never typing.
  Text11 = Box(this, "Text11", true);
  Text12 = Box(this, "Text12", true);
  Text13 = Box(this, "Text13", true);
  Command11 = Button(this, "Command11", "*");
  Command12 = Button(this, "Command12", "*");
  Command13 = Button(this, "Command13", "*");
  Command15 = Button(this, "Command15", "<=>");
  // Only A's and B's boxes start picks on a click; C's box has no filter.
  Text11->installEventFilter(this);
  Text12->installEventFilter(this);

  auto* paths = new QGridLayout;
  paths->addWidget(Option1, 0, 0);
  paths->addWidget(Label(this, "Ａ(ｉ，ｊ)⇒"), 0, 1);
  paths->addWidget(Text11, 0, 2);
  paths->addWidget(Command11, 0, 3);
  paths->addWidget(Option2, 1, 0);
  paths->addWidget(Label(this, "Ｂ(i，j)⇒"), 1, 1);
  paths->addWidget(Text12, 1, 2);
  paths->addWidget(Command12, 1, 3);
  paths->addWidget(Label(this, "Ｃ(i，j)⇒"), 2, 1);
  paths->addWidget(Text13, 2, 2);
  paths->addWidget(Command13, 2, 3);
  paths->addWidget(Command15, 3, 3);
  paths->setColumnStretch(2, 1);
  for (QPushButton* star : {Command11, Command12, Command13, Command15}) star->setFixedWidth(44);

  // The size boxes are 70 wide, and a and b are 110.
  Text2 = Box(this, "Text2", false, 70);
  Text3 = Box(this, "Text3", false, 70);
  Text4 = Box(this, "Text4", false, 70);
  Text5 = Box(this, "Text5", false, 70);
  Text21 = Box(this, "Text21", false, 110);
  Text22 = Box(this, "Text22", false, 110);
  auto* numbers = new QGridLayout;
  numbers->addWidget(Label(this, "Ａ"), 0, 1, Qt::AlignCenter);
  numbers->addWidget(Label(this, "Ｂ"), 0, 2, Qt::AlignCenter);
  numbers->addWidget(Label(this, "ｎｘ"), 1, 0);
  numbers->addWidget(Text2, 1, 1);
  numbers->addWidget(Text4, 1, 2);
  numbers->addWidget(Label(this, "ｎｙ"), 2, 0);
  numbers->addWidget(Text3, 2, 1);
  numbers->addWidget(Text5, 2, 2);
  numbers->addWidget(Label(this, "ａ＝"), 1, 4);
  numbers->addWidget(Text21, 1, 5);
  numbers->addWidget(Label(this, "ｂ＝"), 2, 4);
  numbers->addWidget(Text22, 2, 5);
  numbers->setColumnMinimumWidth(3, 24);
  numbers->setColumnStretch(6, 1);

  // Starts at kRun, the caption Command1_Click requires before it runs.
  Command1 = Button(this, "Command1", kRun);
  Command4 = Button(this, "Command4", "ヘルプ");
  Command3 = Button(this, "Command3", "戻る");
  Command2 = Button(this, "Command2", "終了");
  auto* commands = new QHBoxLayout;
  commands->addWidget(Command1);
  commands->addStretch(1);
  for (QPushButton* b : {Command4, Command3, Command2}) commands->addWidget(b);

  auto* left = new QVBoxLayout;
  left->addLayout(paths);
  left->addWidget(Combo1);
  left->addLayout(numbers);
  left->addStretch(1);
  left->addLayout(commands);

  // Linked in Connect: the drive list drives Dir1, and Dir1 drives File1.
  Drive1 = Named<platform::DriveList>(this, "Drive1");
  Dir1 = Named<platform::FolderList>(this, "Dir1");
  File1 = Named<platform::FileList>(this, "File1");
  Text1 = Box(this, "Text1", false);
  Command6 = Button(this, "Command6", kRefresh);
  Command6->setFixedWidth(44);
  auto* pattern = new QHBoxLayout;
  pattern->addWidget(Text1);
  pattern->addWidget(Command6);
  auto* browser = new QVBoxLayout;
  browser->addWidget(Drive1);
  browser->addWidget(Dir1, 1);
  browser->addWidget(File1, 1);
  browser->addLayout(pattern);
  auto* browserBox = new QWidget(this);
  browserBox->setLayout(browser);
  browserBox->setFixedWidth(220);

  auto* top = new QHBoxLayout(this);
  top->addLayout(left, 1);
  top->addWidget(browserBox);
  resize(760, 420);
}

// The captions are not read back, so c_ keeps what the procedures last set. Paths go through
// ToPath, other texts as UTF-8. The "<=>" state comes from the program-wide wide_, so a change
// made in another window is seen here.
void CalcWindow::ReadControls() {
  c_.combo1 = Combo1->currentIndex();
  c_.text11 = ToPath(Text11->text());
  c_.text12 = ToPath(Text12->text());
  c_.text13 = ToPath(Text13->text());
  c_.text2 = ToUtf8(Text2->text());
  c_.text3 = ToUtf8(Text3->text());
  c_.text4 = ToUtf8(Text4->text());
  c_.text5 = ToUtf8(Text5->text());
  c_.text21 = ToUtf8(Text21->text());
  c_.text22 = ToUtf8(Text22->text());
  c_.text1 = ToUtf8(Text1->text());
  c_.option1 = Option1->isChecked();
  c_.option2 = Option2->isChecked();
  c_.drive = ToPath(Drive1->drive());
  c_.folder = ToPath(Dir1->path());
  c_.pathShowsEnd = wide_.pathShowsEnd;
}

void CalcWindow::WriteControls() {
  // Written first, so the other windows take the state from the program-wide value.
  wide_.pathShowsEnd = c_.pathShowsEnd;
  // The index is written only when it differs and lies within the list: -1 or an index at or past
  // count leaves the list as it is. The blocker keeps the change from emitting
  // currentIndexChanged.
  if (Combo1->currentIndex() != c_.combo1 && c_.combo1 >= 0 && c_.combo1 < Combo1->count()) {
    const QSignalBlocker block(Combo1);
    Combo1->setCurrentIndex(c_.combo1);
  }
  PutPath(Text11, c_.text11, c_.pathShowsEnd);
  PutPath(Text12, c_.text12, c_.pathShowsEnd);
  PutPath(Text13, c_.text13, c_.pathShowsEnd);
  // Each box is written through Put, so only changed texts are set, and without signals.
  for (auto [box, text] : {std::pair{Text2, &c_.text2},
                           {Text3, &c_.text3},
                           {Text4, &c_.text4},
                           {Text5, &c_.text5},
                           {Text21, &c_.text21},
                           {Text22, &c_.text22},
                           {Text1, &c_.text1}})
    Put(box, FromUtf8(*text));
  // Exclusive as option buttons are, but both may be cleared.
  options_->setExclusive(false);
  // While the group is not exclusive, both buttons can be cleared, as Form2_Load's defaults
  // require; an exclusive group will not uncheck its checked button.
  Option1->setChecked(c_.option1);
  Option2->setChecked(c_.option2);
  options_->setExclusive(true);
  // Captions go last; Command1's shows "演算中" while a run is in progress.
  PutCaption(Command1, c_.command1);
  PutCaption(Command6, c_.command6);
}

}  // namespace calc
