#include "check/diagnostic_text.h"

#include <algorithm>
#include <array>
#include <string>

#include "check/joined.h"
#include "check/number_findings.h"
#include "check/shown_text.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

namespace {

std::string number(int64_t value) { return std::to_string(value); }
std::string number(uint64_t value) { return std::to_string(value); }

// The parts from `first` up to `last`, named one after another.
std::string partsFrom(LinePart first, LinePart last) {
  std::string names;
  for (auto p = static_cast<int64_t>(first); p <= static_cast<int64_t>(last); ++p) {
    if (!names.empty()) names += "、";
    names += partName(static_cast<LinePart>(p));
  }
  return names;
}

LinePart after(LinePart part) { return static_cast<LinePart>(static_cast<int64_t>(part) + 1); }

// "番号 N", or with the number as written when that is another text: "番号「010」 (8)".
std::string lineNumber(std::string_view written, int64_t value) {
  if (written == number(value)) return joined({"番号 ", number(value)});
  return joined({"番号", quoted(written), " (", number(value), ")"});
}

// "バイト A" or "バイト A から B".
std::string byteRange(int64_t first, int64_t last) {
  if (first == last) return joined({"バイト ", number(first)});
  return joined({"バイト ", number(first), " から ", number(last)});
}

// True when `word` is `keyword` in other letter case.
bool sameLetters(std::string_view word, std::string_view keyword) {
  if (word.size() != keyword.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
    if (c != keyword[i]) return false;
  }
  return true;
}

bool isHeaderPart(LinePart part) { return part <= LinePart::fieldCount; }

// The header line as rowsplit reads it, and the field lines that the fault told hides.
std::string headerAsRead(const FindingArguments& a) {
  std::string text = joined({"rowsplit はヘッダ行を識別番号 ", number(a.id), "、レコードサイズ ",
                             number(a.recordSize), "、予備 ", number(a.reserved),
                             "、フィールドの数 ", number(a.fieldCount), " と読みます。"});
  if (a.hiddenLines > 0) {
    text += joined({"このため、番号がフィールドの数より大きいフィールド行 ", number(a.hiddenLines),
                    " 行は何も定義しません。"});
  }
  return text;
}

// "18 のつもりなら 18 と書いてください。" for a number written `written`.
std::string writeItSo(std::string_view written) {
  std::string meant = meantNumber(written);
  return joined({meant, " のつもりなら ", meant, " と書いてください。"});
}

std::string message(const Diagnostic& d) {
  const FindingArguments& a = d.arguments;
  const std::string field = joined({"フィールド ", number(a.field)});
  switch (d.finding) {
    case Finding::cannotOpen:
      return "ファイルを開けません。";
    case Finding::readError:
      return "ファイルの読み込み中にエラーが発生しました。";
    case Finding::noMemory:
      return "調べるためのメモリが足りません。";
    case Finding::fileTooLong:
      return joined({"定義ファイルとしては長すぎるので、最初の ", number(a.byteCount),
                     " バイトだけを調べました。rowsplit はフィールド行がそろうまでその先も読みま"
                     "す。"});
    case Finding::shortLastRecord:
      return joined({"最後のレコード ", number(a.record), " は ", number(a.byteCount),
                     " バイトしかありません (レコードサイズ ", number(a.recordSize),
                     ")。rowsplit はこのレコードの足りないバイトを前のレコードのバイト (最初の"
                     "レコードでは 0) で表示し、その後に警告の行を書きます。"});
    case Finding::byteOrderMark:
      return "UTF-8 の BOM (EF BB BF) で始まっています。BOM のバイトは識別番号の前に付くので、"
             "識別番号が数として読めず、ヘッダ行のどの値も読まれません。";
    case Finding::utf8Text:
      return joined({"UTF-8 の文字があります (", number(a.count),
                     " 個)。定義ファイルは Shift-JIS として読まれるので、見出しや名前は別の文字"
                     "になります。iconv -f UTF-8 -t CP932 で Shift-JIS にしてください。"});
    case Finding::carriageReturnAlone:
      return joined({"LF の付かない CR があります (", number(a.count),
                     " 個)。CR は読み飛ばされるだけで行を終えないので、",
                     a.oneLine ? "ファイル全体が 1 行につながって読まれます。"
                               : "その前の行と後の行がつながって読まれます。"});
    case Finding::zeroBytes:
      return joined(
          {"0x00 のバイトがあります (", number(a.count), " 個)。見出しや名前はそこで切れます。"});
    case Finding::textAfterCtrlZ:
      return joined({"Ctrl-Z (0x1A) でファイルが終わり、その後の ", number(a.byteCount),
                     " バイトは読まれません。"});
    case Finding::utf16Text:
      return joined({"UTF-16 (", a.bigEndian ? "ビッグエンディアン" : "リトルエンディアン",
                     ") で書かれています。定義ファイルは Shift-JIS として読まれるので、文字ごと"
                     "の 0x00 のバイトで見出しも名前も切れ、数も読めません。iconv -f UTF-16 -t "
                     "CP932 で Shift-JIS にしてください。"});
    case Finding::headerNumberUnread:
      return joined(
          {"ヘッダ行の", partName(a.part), "が数として読めません (", quoted(a.text), ")。",
           a.part < LinePart::fieldCount
               ? joined({"これより後の値 (", partsFrom(after(a.part), LinePart::fieldCount),
                         ") も読まれません。"})
               : std::string(),
           headerAsRead(a)});
    case Finding::headerEndsEarly:
      return joined({"ヘッダ行の途中でファイルが終わり、", partsFrom(a.part, LinePart::fieldCount),
                     "は読まれません。"});
    case Finding::titleCut:
      return joined({"見出し", quoted(a.text), "は ", number(a.byteCount), " バイトで、最初の ",
                     number(a.keptBytes), " バイトの", quoted(a.otherText), "だけが使われます。"});
    case Finding::headerRunsOn:
      return joined({"ヘッダ行の", partName(a.part), "が ", number(a.partLine),
                     " 行目にあります。フィールド行を探すときは 1 行目だけをヘッダ行として読み"
                     "飛ばすので、",
                     number(a.partLine), " 行目もフィールド行として調べられます。",
                     headerAsRead(a)});
    case Finding::noFieldCount:
      return joined(
          {"フィールドの数が 0 なので、rowsplit はどのフィールドも一覧に出しません。"
           "フィールド行 ",
           number(a.hiddenLines), " 行は何も定義しません。"});
    case Finding::fieldCountRefused:
      return joined({"フィールドの数 ", number(a.value),
                     " は rowsplit が使えない値です (-1 から 2620 まで)。"});
    case Finding::recordSizeBelowOne:
    case Finding::recordSizeTooLarge:
      return joined({"レコードサイズ ", number(a.value), a.valueRead ? "" : " (読めなかったため)",
                     " は rowsplit が使えない値です (1 から 21844 まで)。"});
    case Finding::octalNumber:
      return joined({partName(a.part), "の", quoted(a.text),
                     "は 0 で始まるので 8 進数として読まれ、", number(a.value), " になります。",
                     writeItSo(a.text)});
    case Finding::hexadecimalNumber:
      return joined(
          {partName(a.part), "の", quoted(a.text), "は 16 進数で、", number(a.value), " です。"});
    case Finding::zeroBeforeDigit:
      return joined({partName(a.part), "の", quoted(a.text), "は ", number(a.value), " と読まれ、",
                     std::string_view(a.text).substr(std::min(
                         a.text.size(), static_cast<size_t>(std::max<int64_t>(a.keptBytes, 0)))),
                     " は次の値として読まれます。", writeItSo(a.text),
                     isHeaderPart(a.part)
                         ? joined({"ヘッダ行のこれより後の値はずれて読まれます。", headerAsRead(a)})
                         : std::string()});
    case Finding::numberWraps:
      return joined({partName(a.part), "の", quoted(a.text), "は 16 ビットに収まらず、",
                     number(a.value), " と読まれます。"});
    case Finding::longLine:
      return joined({"行が 254 バイトより長いので、フィールド行を探すときは ", number(a.byteNumber),
                     " バイト目から後が新しい行として調べられます。"});
    case Finding::lineDefinesNothing:
      if (a.zeroLed && a.field == 0) {
        return joined({"番号", quoted(a.text), "は 0 と読まれるので、この行は何も定義しません。"});
      }
      if (a.zeroLed) {
        return joined({"番号", quoted(a.text), "は ", number(a.field), " と読まれ、フィールドの数 ",
                       number(a.fieldCount), " に入らないので、この行は何も定義しません。"});
      }
      if (a.field == 0) return "番号 0 の行は何も定義しません。";
      if (a.field < 0) {
        return joined({lineNumber(a.text, a.field), " は負の数なので、この行は何も定義しません。"});
      }
      return joined({lineNumber(a.text, a.field), " はフィールドの数 ", number(a.fieldCount),
                     " より大きいので、この行は何も定義しません。"});
    case Finding::numberDefinedAgain:
      return joined({field, " は ", number(a.otherLine),
                     " 行目で定義されているので、この行は使われません。"});
    case Finding::definedByLinePiece:
      return joined({"長すぎる行の途中から始まる部分が", field, " を定義しています。"});
    case Finding::fieldsWithoutLine:
      if (a.field == a.lastField) {
        return joined({"フィールド ", number(a.field),
                       " を定義する行がないので、このフィールドは一覧に出ません。"});
      }
      return joined({"フィールド ", number(a.field), " から ", number(a.lastField),
                     " を定義する行がないので、これらのフィールドは一覧に出ません。"});
    case Finding::commentedFieldLine:
      return joined({"この行はコメントで、コメントの印を取るとフィールド ", number(a.field), " ",
                     quoted(a.text), "を定義します。フィールド ", number(a.field),
                     " を定義する行はほかにないので、このフィールドは一覧に出ません。"});
    case Finding::partsRunOn:
    case Finding::partFromNumberedLine: {
      std::string parts;
      for (size_t i = 0; i < a.partLines.size(); ++i) {
        if (a.partLines[i] == 0) continue;
        if (!parts.empty()) parts += "、";
        parts += joined({partName(fieldPart(i)), " (", number(a.partLines[i]), " 行目)"});
      }
      std::string text = joined({field, " の行は次の行に続いています: ", parts, "。"});
      if (d.finding == Finding::partFromNumberedLine) {
        text +=
            joined({partName(a.part), "は ", number(a.partLine), " 行目の最初の語", quoted(a.text),
                    "で、この行もフィールド行として調べられます (値が 1 つ書かれていないの"
                    "かもしれません)。"});
      }
      return text;
    }
    case Finding::readFailsPartway:
      return joined({field, " の", partName(a.part), "が数として読めません (", quoted(a.text),
                     ")。", partsFrom(after(a.part), LinePart::options), "は読まれません。"});
    case Finding::fileEndsInFieldLine:
      return joined({field, " の行の途中でファイルが終わり、", partsFrom(a.part, LinePart::options),
                     "は読まれません。"});
    case Finding::nameCut:
      return joined({"名前", quoted(a.text), "は ", number(a.byteCount), " バイトで、最初の ",
                     number(a.keptBytes), " バイトの", quoted(a.otherText), "だけが使われます。"});
    case Finding::unknownKind: {
      std::string suggestion;
      if (a.kind != FieldKind::none) {
        suggestion = sameLetters(a.text, kindKeyword(a.kind))
                         ? joined({"型は大文字で ", kindKeyword(a.kind), " と書きます。"})
                         : joined({kindKeyword(a.kind), " のことかもしれません。"});
      }
      return joined(
          {quoted(a.text), "は型の名前ではないので、", field, " は何も表示しません。", suggestion});
    }
    case Finding::lengthBeyondKind: {
      int bytes = a.kind == FieldKind::INT8 ? 1 : a.kind == FieldKind::INT16 ? 2 : 4;
      std::string_view meant = a.length == 1   ? "INT8"
                               : a.length == 2 ? "INT16"
                               : a.length == 4 ? "INT32"
                                               : "";
      return joined({kindKeyword(a.kind), " は ", number(int64_t{bytes}),
                     " バイトを読むので、長さ ", number(a.length), " は使われません。",
                     meant.empty() ? std::string()
                                   : joined({number(a.length), " バイトの整数なら ", meant,
                                             " と書いてください。"})});
    }
    case Finding::lowerCaseOption:
      return joined({quoted(a.text),
                     "は表示オプションではありません。表示オプションは大文字の /U, /S, /X, /C "
                     "だけです。"});
    case Finding::optionBeyondText:
      return joined({quoted(a.text), "はオプションの最初の 49 バイトより後 (", number(a.byteNumber),
                     " バイト目) にあるので働きません。"});
    case Finding::widthDigitsCut:
      return joined({quoted(a.text),
                     "の幅の数字はオプションの 49 バイト目までしか読まれないので、幅は ",
                     number(a.width), " になります。"});
    case Finding::twoOptions:
      return joined({"表示オプションが ", number(a.count), " つあります (", quoted(a.text),
                     ")。/U, /S, /X, /C の順に探して最後に見つかった", quoted(a.otherText),
                     "が使われ、幅は ", number(a.width), " です。"});
    case Finding::optionRepeated:
      return joined({quoted(a.otherText), "は使われません。同じオプションは最初の", quoted(a.text),
                     "だけが使われ、幅は ", number(a.width), " です。"});
    case Finding::widthWraps:
      return joined({quoted(a.text), "の幅 ", a.otherText,
                     " は 0 から 255 に収まらず、下位 8 ビットの ", number(a.width),
                     " になります。"});
    case Finding::optionLookAlike:
      if (a.otherText.empty()) {
        return joined({quoted(a.text),
                       "は表示オプションではありません。表示オプションは大文字の /U, /S, /X, /C "
                       "だけです。"});
      }
      return joined({quoted(a.text), "は表示オプションではありません。", a.otherText,
                     " のつもりなら、半角のスラッシュと大文字で ", a.otherText,
                     " と書いてください。"});
    case Finding::widthFromComment:
      return joined({quoted(a.text), "の幅 ", number(a.width), " は、後のコメントの語",
                     quoted(a.otherText),
                     "の数字から読まれます。幅を付けないなら、オプションの直後に 0 を書くか、コ"
                     "メントを数字で始めないでください。"});
    case Finding::kindShowsNothing:
      return joined(
          {kindKeyword(a.kind), " は何も表示しません (一覧のこのフィールドの列は空です)。"});
    case Finding::displayShowsNothing:
      return joined({kindKeyword(a.kind), " に ", displayName(a.display),
                     " を付けると何も表示しません (一覧のこのフィールドの列は空です)。"});
    case Finding::charLengthZero:
      return "長さ 0 の CHAR は何も表示しません。";
    case Finding::bitShowsNothing:
      if (a.bitPosition > 7) {
        return joined({"ビット位置 ", number(a.bitPosition),
                       " は 7 より大きいので、この BIT は何も表示しません。"});
      }
      return joined(
          {"長さ ", number(a.length), " は 24 より大きいので、この BIT は何も表示しません。"});
    case Finding::bitAlwaysZero:
      return "長さ 0 の BIT はいつも 0 を表示します。";
    case Finding::bitLow16Bits:
      return joined({"長さ ", number(a.length), " の BIT は値の下位 16 ビットだけを表示します。"});
    case Finding::pastRecordEnd:
      return joined({byteRange(a.firstByte, a.lastByte), " を読みますが、レコードは ",
                     number(a.recordSize), " バイトなので、",
                     byteRange(std::max(a.firstByte, a.recordSize), a.lastByte),
                     " は 0 として表示されます。"});
    case Finding::overlap:
      return joined({field, " ", quoted(a.text), "とフィールド ", number(a.otherField), " ",
                     quoted(a.otherText), " (", number(a.otherLine), " 行目) は同じ",
                     byteRange(a.firstByte, a.lastByte), " を読みます。"});
  }
  return {};
}

// What stands at a diagnostic's related place.
std::string relatedMessage(const Diagnostic& d) {
  const FindingArguments& a = d.arguments;
  std::string whose = d.finding == Finding::partFromNumberedLine
                          ? joined({"フィールド ", number(a.field), " の"})
                          : std::string("ヘッダ行の");
  return joined({whose, partName(a.part), "は、ここにある", quoted(a.text), "から読まれます。"});
}

}  // namespace

std::string_view severityWord(Severity severity) {
  switch (severity) {
    case Severity::error:
      return "エラー";
    case Severity::warning:
      return "警告";
    case Severity::note:
      break;
  }
  return "注意";
}

std::string_view partName(LinePart part) {
  switch (part) {
    case LinePart::id:
      return "識別番号";
    case LinePart::title:
      return "見出し";
    case LinePart::recordSize:
      return "レコードサイズ";
    case LinePart::reserved:
      return "予備";
    case LinePart::fieldCount:
      return "フィールドの数";
    case LinePart::fieldNumber:
      return "フィールド番号";
    case LinePart::name:
      return "名前";
    case LinePart::kind:
      return "型";
    case LinePart::offset:
      return "オフセット";
    case LinePart::length:
      return "長さ";
    case LinePart::bitPosition:
      return "ビット位置";
    case LinePart::options:
      break;
  }
  return "オプション";
}

std::string_view displayName(Display display) {
  switch (display) {
    case Display::none:
      return "なし";
    case Display::unsigned_:
      return "/U";
    case Display::hex:
      return "/X";
    case Display::chars:
      return "/C";
    case Display::signed_:
      break;
  }
  return "/S";
}

std::string quoted(std::string_view bytes) { return joined({"「", shownText(bytes), "」"}); }

std::string relatedLine(const Diagnostic& diagnostic, std::string_view definitionName) {
  if (diagnostic.related.line == 0) return {};
  return joined({definitionName, ":", number(diagnostic.related.line), ": ",
                 severityWord(Severity::note), ": ", relatedMessage(diagnostic)});
}

std::string diagnosticLine(const Diagnostic& diagnostic, std::string_view definitionName,
                           std::string_view dataName) {
  std::string line(diagnostic.file == FileRole::data ? dataName : definitionName);
  if (diagnostic.line > 0) {
    line += ':';
    line += std::to_string(diagnostic.line);
  }
  line += ": ";
  line += severityWord(diagnostic.severity());
  line += ": ";
  line += message(diagnostic);
  return line;
}

}  // namespace rowsplit
