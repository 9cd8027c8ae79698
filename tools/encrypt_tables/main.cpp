// Build step: writes a table in the form that ConfigLoader reads when decryption is on.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/host/build_settings.h"
#include "framework/core/storage/encrypt_util.h"
#include "framework/core/text/read_text.h"

namespace {

void EncryptTable(const std::filesystem::path& source, const std::filesystem::path& target) {
  const std::string text = vantrobe::EncryptUtil::Encrypt(
      vantrobe::ReadWholeFile(source), engine::kBuildSettings.tableKey, engine::kBuildSettings.tableIv);
  // A bare file name such as "table.txt" has an empty parent path; making it absolute first gives
  // create_directories a real directory.
  std::filesystem::create_directories(std::filesystem::absolute(target).parent_path());
  // Binary mode keeps the encrypted text free of newline translation.
  std::ofstream file(target, std::ios::binary);
  // Flushing inside the test brings a late write error to light here; the stream's destructor
  // would drop it silently.
  if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: encrypt_tables TABLE ENCRYPTED_COPY\n", stderr);
    // Wrong usage exits with 2, a failed encryption with 1.
    return 2;
  }
  try {
    EncryptTable(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "encrypt_tables: %s\n", failure.what());
    return 1;
  }
}
