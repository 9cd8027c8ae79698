#pragma once

#include <string>
#include <string_view>

namespace vantrobe {

// What ConfigLoader needs of a parser. Texts are UTF-8.
class IConfigParser {
 public:
  virtual ~IConfigParser() = default;
  virtual void Clear() = 0;
  virtual void Load(const std::string& path) = 0;
  virtual void LoadString(std::string_view text) = 0;
};

class ILineReadStrategy {
 public:
  virtual ~ILineReadStrategy() = default;
  virtual void ReadLine(std::string_view text) = 0;
  virtual void OnReadComplete() = 0;
};

// Feeds a text to a strategy line by line, without its byte-order mark and line ends (LF, CR or CRLF).
// A line that throws ends the feeding, and OnReadComplete is then not called.
class FileLineReader : public IConfigParser {
 public:
  FileLineReader(const FileLineReader&) = delete;
  FileLineReader& operator=(const FileLineReader&) = delete;

  void Load(const std::string& path) override;
  void LoadString(std::string_view text) override;

 protected:
  explicit FileLineReader(ILineReadStrategy* strategy) : read_strategy_(strategy) {}

  ILineReadStrategy* read_strategy_;
};

}  // namespace vantrobe
