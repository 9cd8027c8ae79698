#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrobe {

class IConfigParser;

// Finds the text of a table, decrypts it if the build asks for that, and hands it to a parser.
class ConfigLoader {
 public:
  static inline bool IS_CONFIG_USE_FILE = false;
  static inline std::string CONFIG_PATH;
  static inline std::string CONFIG_AB_NAME;

  // Tables are the text assets of `folder`, loaded through ResourceManager.
  static void SetLoadFromAsset(std::string_view folder);
  // Tables are the plain files <path>/<table>.txt. A parser is then not cleared before a load.
  static void SetLoadFromFile(std::string_view path);
  // With decryption on, the assets are the encrypted copies that the build makes. Key and vector are Base64.
  static void SetEncrypt(bool isEncrypt, std::string_view key, std::string_view iv);

  // Never throws: each mistake is logged with the table's file and line, and the parser keeps what it had
  // read before the first bad line.
  static void LoadConfig(IConfigParser& parser, std::string_view table);
  // Whether LoadConfig would find a text for `table`.
  static bool HasTable(std::string_view table);
  // The file that a person edits for `table`, as its problems name it: "Config/LevelConfig.txt".
  static std::string FileOf(std::string_view table);

 private:
  static std::string LoadTextAsset(std::string_view table);
  static std::optional<std::string> FindTextAsset(std::string_view table);

  static inline bool is_encrypt_ = false;
  static inline std::string key_;
  static inline std::string iv_;
};

}  // namespace vantrobe
