/*
 * Finds the text of a table in a plain file or an asset, lets a parser read it, and passes the
 * parser's problems on to the log and the content report. The static settings choose the source,
 * so they must be set before a table is loaded. For assets, LoadConfig and HasTable both search
 * through FindTextAsset and so agree on what exists.
 */
#include "framework/core/config/config_loader.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/core/config/content_report.h"
#include "framework/core/config/file_line_reader.h"
#include "framework/core/log/log_system.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/storage/encrypt_util.h"
#include "framework/core/text/read_text.h"
#include "framework/core/text/type_name.h"

namespace vantrobe {
namespace {

namespace fs = std::filesystem;

// The extension is appended, not replaced, so a table name with a dot in it stays whole.
fs::path TableFile(const fs::path& folder, std::string_view table) {
  return folder / std::string(table).append(TextAsset::kExtension);
}

// The content folder holds the editable tables, so cmake/encrypted_tables.cmake puts its copies beside it.
fs::path EncryptedCopy(std::string_view folder, std::string_view table) {
  // parent_path steps out of the content folder: for game/content, the tables of the folder Config
  // are looked for in game/encrypted/Config.
  return TableFile(fs::path(ShippedContentFolder()).parent_path() / "encrypted" / folder, table);
}

// Each problem names the file that a person edits, "Config/GunConfig.txt:10", also when an encrypted copy
// was read. The one at which the table failed is announced as such. The log has the parser's own words,
// the report those in which a person is told.
void LogProblems(std::string_view table, const fs::path& file, const TableReport& report) {
  for (size_t index = 0; index < report.problems.size(); ++index) {
    const TableProblem& problem = report.problems[index];
    const ContentProblem located{file.generic_string(), problem.line, problem.message};
    // An empty logText means that the log gets the same words as the report.
    const std::string logged = problem.logText.empty()
                                   ? located.Located()
                                   : ContentProblem{located.file, located.line, problem.logText}.Located();
    Log::Error(report.failed == index ? FormatText("parse {0} failed! \n{1}", table, logged) : logged);
    ContentReport::Add(located);
  }
  // Not logged here, because ContentReport::Warn writes the log line itself, which Add does not.
  for (const TableProblem& warning : report.warnings)
    ContentReport::Warn({file.generic_string(), warning.line, warning.message}, warning.logText);
}

}  // namespace

void ConfigLoader::SetLoadFromAsset(std::string_view folder) {
  IS_CONFIG_USE_FILE = false;
  CONFIG_AB_NAME = folder;
}

void ConfigLoader::SetLoadFromFile(std::string_view path) {
  IS_CONFIG_USE_FILE = true;
  CONFIG_PATH = path;
}

void ConfigLoader::SetEncrypt(bool isEncrypt, std::string_view key, std::string_view iv) {
  // Turning decryption off also forgets the key and vector, so both must be given again to turn it
  // back on.
  is_encrypt_ = isEncrypt;
  key_ = isEncrypt ? key : "";
  iv_ = isEncrypt ? iv : "";
}

void ConfigLoader::LoadConfig(IConfigParser& parser, std::string_view table) {
  const fs::path file = FileOf(table);
  try {
    if (IS_CONFIG_USE_FILE) {
      // Plain files go to the parser by path and are not decrypted here, whatever is_encrypt_
      // says.
      parser.Load(file.string());
    } else {
      // Cleared before the text is looked up, so a table that cannot be found ends up empty
      // instead of keeping the rows of an earlier load.
      parser.Clear();
      const std::string text = LoadTextAsset(table);
      parser.LoadString(is_encrypt_ ? EncryptUtil::Decrypt(text, key_, iv_) : text);
    }
  } catch (const std::exception& failure) {
    // Catches failures that end the whole load, such as a missing text. They belong to no line,
    // and the 0 makes the report name the file alone.
    Log::Error(FormatText("parse {0} failed! \n{1}", table, FailureText(failure)));
    ContentReport::Add(file.generic_string(), 0, failure.what());
  }
  // Runs after a failure too, so problems that the parser noted before the exception still reach
  // the report.
  LogProblems(table, file, parser.TakeReport());
}

bool ConfigLoader::HasTable(std::string_view table) {
  if (IS_CONFIG_USE_FILE) return fs::exists(TableFile(CONFIG_PATH, table));
  return FindTextAsset(table).has_value();
}

std::string ConfigLoader::FileOf(std::string_view table) {
  return TableFile(IS_CONFIG_USE_FILE ? CONFIG_PATH : CONFIG_AB_NAME, table).generic_string();
}

std::optional<std::string> ConfigLoader::FindTextAsset(std::string_view table) {
  if (is_encrypt_) {
    const fs::path copy = EncryptedCopy(CONFIG_AB_NAME, table);
    // The text is returned as it was read. Decrypting it is left to LoadConfig, so HasTable needs
    // no key.
    if (fs::exists(copy)) return ReadWholeFile(copy);
  }
  if (const auto asset = ResourceManager::instance().LoadTextAsset(CONFIG_AB_NAME, table)) return asset->text;
  return std::nullopt;
}

std::string ConfigLoader::LoadTextAsset(std::string_view table) {
  if (std::optional<std::string> text = FindTextAsset(table)) return *std::move(text);
  LogSystem::Error("load text asset failed by filename {0} {1}", CONFIG_AB_NAME, table);
  // LoadConfig catches this and turns it into an entry of the report.
  throw std::runtime_error("the table has no text");
}

}  // namespace vantrobe
