#include "framework/core/config/file_line_reader.h"

#include "framework/core/text/read_text.h"

namespace vantrobe {

void FileLineReader::Load(const std::string& path) { LoadString(ReadWholeFile(path)); }

void FileLineReader::LoadString(std::string_view text) {
  if (!read_strategy_) return;
  for (std::string_view line : SplitLines(text)) read_strategy_->ReadLine(line);
  read_strategy_->OnReadComplete();
}

}  // namespace vantrobe
