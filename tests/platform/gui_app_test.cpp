#include "platform/gui_app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

QString ButtonText(QMessageBox& box, QMessageBox::StandardButton which) {
  QAbstractButton* button = box.button(which);
  return button ? button->text() : QStringLiteral("(none)");
}

// Qt's own texts come in Japanese once the program's start-up has loaded
// Qt's translation: the message boxes, the print dialog, the text boxes'
// menus. Loading twice keeps one translator.
TEST(InstallQtTranslation, QtsOwnTextsReadJapanese) {
  ASSERT_TRUE(platform::InstallQtTranslation());
  ASSERT_TRUE(platform::InstallQtTranslation());
  EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);

  QMessageBox question;
  question.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(ButtonText(question, QMessageBox::Ok), QStringLiteral("OK"));
  EXPECT_EQ(ButtonText(question, QMessageBox::Cancel), QStringLiteral("キャンセル"));
  QMessageBox yesNo;
  yesNo.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  // With their keys as Japanese buttons show them: はい(Y), いいえ(N).
  EXPECT_EQ(ButtonText(yesNo, QMessageBox::Yes), QStringLiteral("はい(&Y)"));
  EXPECT_EQ(ButtonText(yesNo, QMessageBox::No), QStringLiteral("いいえ(&N)"));

  EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("印刷"));
  EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

}  // namespace
