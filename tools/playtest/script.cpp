#include "tools/playtest/script.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/strings.h"

namespace playtest {
namespace {

constexpr std::string_view kOptionsMark = "#!";

void ReadLine(std::string_view text, const std::string& place, const std::string& folder, Script& script) {
  Arguments arguments(text);
  const std::string word = Arguments(text).Word("a command");
  if (word == "restart" || word == "kill") {
    arguments.Word("a command");
    script.runs.back().isKilled = word == "kill";
    script.runs.push_back({OptionList::Read(arguments, folder)});
  } else if (word == "row") {
    arguments.Word("a command");
    script.rowEdits.push_back(RowEdit::Read(arguments));
  } else {
    script.runs.back().lines.push_back({place, Commands::Read(arguments)});
    arguments.ExpectEnd();
  }
}

}  // namespace

Script Script::Load(const std::string& path) {
  std::ifstream file;
  if (path != "-") file.open(path);
  std::istream& input = path == "-" ? std::cin : file;
  if (path != "-" && (!file || std::filesystem::is_directory(path))) throw Failure("cannot read " + path);

  const std::string folder = std::filesystem::path(path).parent_path();
  Script script{path == "-" ? "script" : path, std::vector<Run>(1)};
  std::string rawLine;
  for (int number = 1; std::getline(input, rawLine); ++number) {
    const std::string_view text = Trim(rawLine);
    const std::string place = fmt::format("{}:{}: {}", script.name, number, text);
    try {
      if (number == 1 && text.starts_with(kOptionsMark)) {
        Arguments options(text.substr(kOptionsMark.size()));
        script.runs.front().options = OptionList::Read(options, folder);
      } else if (!text.empty() && !text.starts_with('#')) {
        ReadLine(text, place, folder, script);
      }
    } catch (const std::exception& error) {
      throw Failure(place + ": " + error.what());
    }
  }
  return script;
}

}  // namespace playtest
