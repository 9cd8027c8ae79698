#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrobe {

// A mistake in a table. `line` counts the lines of the file from 1, comments among them; 0 is none.
struct TableProblem {
  int line = 0;
  std::string message;  // as a person would say it
  std::string logText;  // the parser's own words for the log; empty when they are the message
};

// What one load of a table found wrong. A table that failed lost what came after the problem `failed`
// names; the other problems cost only themselves. A warning is odd content that the table plays as it stands.
struct TableReport {
  std::vector<TableProblem> problems;
  std::optional<size_t> failed;
  std::vector<TableProblem> warnings;
};

// A mistake that a parser itself describes; its message needs no type name in front. It may have words of its
// own for the log, what(), beside those in which a person is told of it.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  TableError(const std::string& logText, std::string plain)
      : std::runtime_error(logText), plain_(std::move(plain)) {}
  // As a person would say it.
  std::string plain() const { return plain_.empty() ? what() : plain_; }
  bool HasOwnLogText() const { return !plain_.empty(); }

 private:
  std::string plain_;
};

// What ConfigLoader needs of a parser. Texts are UTF-8.
class IConfigParser {
 public:
  virtual ~IConfigParser() = default;
  virtual void Clear() = 0;
  virtual void Load(const std::string& path) = 0;
  virtual void LoadString(std::string_view text) = 0;
  // The mistakes of the last load; taking them empties the report.
  virtual TableReport TakeReport() { return {}; }
};

class ILineReadStrategy {
 public:
  virtual ~ILineReadStrategy() = default;
  virtual void ReadLine(std::string_view text) = 0;
  virtual void OnReadComplete() = 0;
};

// Feeds a text to a strategy line by line, without its byte-order mark and line ends (LF, CR or CRLF).
// A line that throws ends the feeding with a failed report, and OnReadComplete is then not called.
class FileLineReader : public IConfigParser {
 public:
  FileLineReader(const FileLineReader&) = delete;
  FileLineReader& operator=(const FileLineReader&) = delete;

  void Load(const std::string& path) override;
  void LoadString(std::string_view text) override;
  TableReport TakeReport() override;

 protected:
  explicit FileLineReader(ILineReadStrategy* strategy) : read_strategy_(strategy) {}

  // The line being read, or after the text the last one.
  int FileLine() const { return file_line_; }
  // For a mistake that no line shows, such as a missing key.
  static constexpr int kNoLine = -1;

  // A mistake at the line being read, or at `line`; at none for kNoLine.
  void AddProblem(std::string message, int line = 0, std::string logText = {});
  void AddProblem(const std::exception& failure, int line = 0);
  size_t ProblemCount() const { return report_.problems.size(); }
  // Odd content at the line being read, which the table plays as it stands.
  void AddWarning(const TableError& oddity);
  // The table fails at the last problem added, unless it failed before.
  void MarkFailed();

  ILineReadStrategy* read_strategy_;

 private:
  int file_line_ = 0;
  TableReport report_;
};

}  // namespace vantrobe
