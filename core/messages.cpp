/*
 * Maps each Msg to its title, text, icon and buttons, and builds the filled text, the one-line
 * form, the default answer and a recording reporter on top of that mapping. TextOf is the only
 * source of texts. FilledText replaces %1 to %9 with arguments, and MessageLine puts the title in
 * front. DefaultAnswer and RecordingReporter::Show read the buttons field. RecordingReporter
 * appends one entry to shown and to args on every call, so the two stay aligned, and it takes its
 * answers and inputs from the front of their queues.
 */
#include "core/report.h"

namespace core {

// An entry that gives only a title and a text takes the Exclamation icon and the OK button from
// the defaults in MessageText. Only a few entries set the icon or the buttons themselves.
MessageText TextOf(Msg m) {
  switch (m) {
    case Msg::FileNotSpecified:
      return {"File Error", "ファイルを指定して下さい。ソフトを終了します。"};
    case Msg::FileCannotOpen:
      return {"File Error", "ファイルを開けません。ファイルを見直して下さい。処理を中断します。"};
    case Msg::DataCountInvalid:
      return {"Data Error", "データ数が不正です。ファイルを見直して下さい。処理を中断します。"};
    case Msg::DataInvalid:
      return {"Data Error", "データが不正です。ファイルを見直して下さい。処理を中断します。"};
    case Msg::NxInvalid:
      return {"Data Error", "ｎxが不正です。ｎx＝２として処理を継続します。"};
    case Msg::NyInvalid:
      return {"Data Error", "ｎyが不正です。ｎy＝２として処理を継続します。"};
    case Msg::NxNotNumber:
      return {"Data Error", "ｎxが数値ではありません。数値を入力して下さい。処理を中断します。"};
    case Msg::NyNotNumber:
      return {"Data Error", "ｎyが数値ではありません。数値を入力して下さい。処理を中断します。"};
    case Msg::TooManyNodes:
      return {"Data Error",
              "節点数が多すぎます。ｎx×ｎyを10000000以下にして下さい。処理を中断します。"};
    case Msg::RegionNotNumber:
      return {"Data Error",
              "変換領域が数値ではありません。領域を見直して下さい。処理を中断します。"};
    case Msg::RegionZeroSize:
      return {"Data Error",
              "変換領域の幅または高さが０です。領域を変更して下さい。処理を中断します。"};
    case Msg::NoData:
      return {"Data Error",
              "変換するデータがありません。ファイルを見直して下さい。処理を中断します。"};
    case Msg::RegionInvalid:
      return {"Data Error", "指定領域が不正です。領域を変更して下さい。"};
    case Msg::GridWriteFailed:
      return {"File Error", "ファイルに書き込めません。出力先を見直して下さい。処理を中断します。"};
    case Msg::DrawRegionUnsuitable:
      return {"", "描画領域の設定が不適切です。自動設定に変更します。"};

    // Greeting has no title and no icon.
    case Msg::Greeting:
      return {
          "",
          "初めまして、Zentuです。サンプルを描画しますので、最初に描画ボタンを押してみてください。"
          "描画が完了した後、変換ボタンを押せば枠内の領域が変換されます。",
          Icon::None};
    case Msg::ConvertStopped:
      return {"", "変換を中止しました。出力ファイルは変更していません。"};
    case Msg::OutOfMemory:
      return {"Memory Error",
              "メモリが足りません。データ数または節点数を減らして下さい。処理を中断します。"};
    case Msg::HeaderSizeInvalid:
      return {"Data Error", "ヘッダーのサイズが不正です。数値を入力して下さい。処理を中断します。"};
    case Msg::NoPrinter:
      return {"Print Error",
              "プリンタが見つかりません。プリンタを設定して下さい。処理を中断します。"};
    case Msg::PrintFailed:
      return {"Print Error", "印刷できませんでした。プリンタを確認して下さい。処理を中断します。"};
    case Msg::ClipboardFailed:
      return {
          "Clipboard Error",
          "クリップボードに書き込めません。しばらくしてから再度実行して下さい。処理を中断します。"};

    case Msg::CalcABNotSet:
      return {"Data Error", "Ａ，Ｂの設定が不正です。処理を中断します。"};
    case Msg::CalcANotSet:
      return {"Data Error", "ａの設定が不正です。処理を中断します。"};
    case Msg::CalcBNotSet:
      return {"Data Error", "ｂの設定が不正です。処理を中断します。"};
    case Msg::CalcSizeMismatch:
      return {"Data Error", "ＡとＢでデータ数(ｎx，ｎy)の対応が不正です。処理を中断します。"};
    case Msg::CalcNotSquare:
      return {"Data Error", "Ａでデータ数(ｎx，ｎy)の対応が不正(nx<>ny)です。処理を中断します。"};
    case Msg::CalcGridUnread:
      return {"Data Error",
              "%1のデータが読み込まれていないか、データ数(ｎx，ｎy)と一致しません。"
              "ファイルを指定し直して下さい。処理を中断します。"};
    case Msg::CalcOverflow:
      return {
          "Data Error",
          "演算結果が数値の範囲を越えます。ａ，ｂまたはデータを見直して下さい。処理を中断します。"};
    case Msg::CalcWriteFailed:
      return {"File Error", "%1に書き込めません。出力先を見直して下さい。処理を中断します。"};

    case Msg::FileExistsOverwrite:
      // This is the only Yes/No box, so it is the only message for which DefaultAnswer returns
      // Yes.
      return {"", "ファイルが存在します。上書きしてもいいですか。", Icon::Question, Buttons::YesNo};
    case Msg::NewFolderName:
      return {"フォルダの作成", "フォルダを作成します。フォルダ名は下記のものでいいでしょうか。",
              Icon::None};
    case Msg::FolderExists:
      return {"", "すでにフォルダが存在します。"};
    case Msg::FileMissing:
      return {"", "ファイルが存在しません。ご確認ください。 "};
    case Msg::ReadOver:
      return {"Read Over !", "ファイルが10000行を越えます。読込みを中断しますか。", Icon::Question,
              Buttons::OkCancel};
    case Msg::FileUnreadable:
      return {"File Error",
              "ファイルを読み込めません。ファイルの種類と読み取りの権限をご確認ください。"};
    case Msg::CheckerReadOnly:
      return {"",
              "このファイルには正しく表示できない文字があります。"
              "内容を変えないよう、読み取り専用で開きます。"};
    case Msg::CheckerWriteFailed:
      return {"File Error",
              "ファイルに書き込めません。保存先を見直して下さい。"
              "どのファイルも変更していません。\n%1"};
    case Msg::CheckerDeleteFailed:
      return {"File Error", "新しいファイルに保存しましたが、元のファイルを削除できません。\n%1"};
    case Msg::CheckerNotEncodable:
      return {"File Error",
              "このファイルの文字コード(シフトJIS)で表せない文字があります。"
              "文字を見直して下さい。保存を中断します。"};
    case Msg::FolderNotMade:
      return {"", "フォルダを作成できません。場所と名前を見直して下さい。"};

    case Msg::FileNotAFile:
      return {"File Error",
              "通常のファイルではありません。ファイルを見直して下さい。処理を中断します。"};
    case Msg::FileTooLarge:
      return {"File Error", "ファイルが大きすぎます。ファイルを見直して下さい。処理を中断します。"};
    case Msg::OutputNotAFile:
      return {"File Error",
              "出力先がファイルではありません。出力先を見直して下さい。処理を中断します。"};
    case Msg::OutputIsInput:
      return {"File Error",
              "出力先が入力ファイルと同じです。出力先を変更して下さい。処理を中断します。"};
    case Msg::OutputReadOnly:
      return {"File Error",
              "出力先のファイルは書込み禁止です。出力先を変更して下さい。処理を中断します。"};
    case Msg::OutputNoReader:
      return {
          "File Error",
          "出力先のパイプを読むプログラムがありません。出力先を見直して下さい。処理を中断します。"};
    case Msg::XyzReadStopped:
      // The adjacent literals join, so the "%" and the "2" form the %2 placeholder. %1 is filled
      // with the line number and %2 with the count of points read.
      return {"Data Error",
              "%1行目に数値でないデータがあります。そこまでの%"
              "2点を読み込みました。以降のデータは読み込みません。"};
  }
  // This is reached only for a value outside the listed enumerators, such as an integer cast to
  // Msg. It gives an empty title and text.
  return {"", ""};
}

std::string FilledText(Msg m, const std::vector<std::string>& args) {
  const std::string text = TextOf(m).text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a single digit from 1 to 9 makes a placeholder. A "%" followed by anything else, or at
    // the end of the text, is copied as it is.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      // The digit counts from one and the index from zero. For example, "%1行目" with args {"12"}
      // gives "12行目". With no args, k is 0, which is not below 0, so the placeholder is dropped.
      const size_t k = static_cast<size_t>(text[i + 1] - '1');
      if (k < args.size()) out += args[k];
      // This skips the digit, so it is not copied after the argument.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string MessageLine(Msg m, const std::vector<std::string>& args) {
  std::string line = TextOf(m).title;
  // An empty title, as for ConvertStopped, gives the text alone without ": ".
  if (!line.empty()) line += ": ";
  line += FilledText(m, args);
  return line;
}

Answer DefaultAnswer(Msg m) {
  // OK/Cancel boxes default to Ok, their first button.
  return TextOf(m).buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

Answer RecordingReporter::Show(Msg m, const std::vector<std::string>& a) {
  shown.push_back(m);
  args.push_back(a);
  // A plain OK message never takes a queued answer, so queued answers go only to questions. Once
  // the queue is empty, each question gets its default.
  if (TextOf(m).buttons == Buttons::Ok || answers.empty()) return DefaultAnswer(m);
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<std::string> RecordingReporter::Input(Msg m, const std::string& proposal) {
  shown.push_back(m);
  // The proposal is recorded as the box's single argument.
  args.push_back({proposal});
  // With an empty queue the proposal is returned, as if it were accepted unchanged. A queued
  // nullopt stands for a cancelled box.
  if (inputs.empty()) return proposal;
  std::optional<std::string> entry = inputs.front();
  inputs.pop_front();
  return entry;
}

}  // namespace core
