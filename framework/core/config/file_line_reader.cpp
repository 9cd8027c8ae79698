/*
 * Feeds a text to read_strategy_ line by line and gathers what goes wrong in report_. Each load
 * starts with a fresh report, the mistakes of a load are added to it in the order found, and
 * TakeReport hands it over and leaves an empty one behind.
 */
#include "framework/core/config/file_line_reader.h"

#include <utility>

#include "framework/core/text/read_text.h"
#include "framework/core/text/type_name.h"

namespace vantrobe {

void FileLineReader::Load(const std::string& path) { LoadString(ReadWholeFile(path)); }

void FileLineReader::LoadString(std::string_view text) {
  report_ = {};
  file_line_ = 0;
  if (!read_strategy_) return;
  try {
    for (std::string_view line : SplitLines(text)) {
      ++file_line_;
      read_strategy_->ReadLine(line);
    }
    read_strategy_->OnReadComplete();
  } catch (const std::exception& failure) {
    AddProblem(failure);
    MarkFailed();
  }
}

void FileLineReader::MarkFailed() {
  // Only the first call sets the index, the last problem at that moment: 2 when there are three.
  if (!report_.failed && !report_.problems.empty()) report_.failed = report_.problems.size() - 1;
}

TableReport FileLineReader::TakeReport() { return std::exchange(report_, {}); }

void FileLineReader::AddProblem(std::string message, int line, std::string logText) {
  report_.problems.push_back({line == kNoLine ? 0
                              : line > 0      ? line
                                              : file_line_,
                              std::move(message), std::move(logText)});
}

void FileLineReader::AddWarning(const TableError& oddity) {
  report_.warnings.push_back({file_line_, oddity.plain(), oddity.HasOwnLogText() ? oddity.what() : ""});
}

void FileLineReader::AddProblem(const std::exception& failure, int line) {
  const auto* error = dynamic_cast<const TableError*>(&failure);
  if (!error) return AddProblem(FailureText(failure), line);
  AddProblem(error->plain(), line, error->HasOwnLogText() ? failure.what() : "");
}

}  // namespace vantrobe
