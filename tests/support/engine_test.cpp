/*
 * Gives a test its own temporary folder, a running engine and a record of the log. The log sink is
 * set before the engine starts and cleared after it ends, so errors from both moments are kept.
 * What is still in errors_ at the end becomes a test failure.
 */
#include "tests/support/engine_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/scene/template.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kStartOfTests = 1803891600;  // 2027-03-01 09:00:00 UTC

std::string MakeTemporaryFolder() {
  // mkdtemp fills in the six X's in place, so pattern then holds the real folder name.
  std::string pattern = (fs::temp_directory_path() / "tolvane-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

auto Holds(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

EngineTest::EngineTest() : folder(MakeTemporaryFolder()) {
  const std::string shipped = ShippedContentFolder();
  // WriteContent writes to the first entry, so the test's own folder must stay in front.
  settings.contentFolders = {folder + "/content", fs::path(shipped).replace_filename("test_content"),
                             shipped};
  settings.saveFolder = folder + "/save";
  settings.simulatedClock = kStartOfTests;
  Log::SetSink([this](LogLevel level, std::string_view text) {
    logLines.emplace_back(text);
    if (level == LogLevel::Error) errors_.emplace_back(text);
  });
  Restart();
}

EngineTest::~EngineTest() {
  engine_.reset();
  Log::SetSink({});
  for (const std::string& error : errors_) ADD_FAILURE() << "logged: " << error;
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

void EngineTest::Restart() {
  // Assigning alone would build the new engine while the old one still lives.
  engine_.reset();
  engine_ = std::make_unique<Engine>(settings);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
}

// Rounds to whole frames: 1 second is 30 steps, 0.01 seconds is none.
void EngineTest::Wait(float seconds) { Step(RoundToInt(seconds / kFrame)); }

void EngineTest::WriteContent(const std::string& name, std::string_view text) const {
  const fs::path file = fs::path(settings.contentFolders.front()) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

NodeRef EngineTest::Spawn(std::string_view xml, NodeRef parent) {
  const std::string path = "Spawned" + std::to_string(++spawned_);
  WriteContent(path + ".xml", xml);
  const auto source = Assets::Load<Template>(path);
  return source ? source->Instantiate(parent) : nullptr;
}

bool EngineTest::TakeError(std::string_view text) { return std::erase_if(errors_, Holds(text)) > 0; }

bool EngineTest::WasLogged(std::string_view text) const { return std::ranges::any_of(logLines, Holds(text)); }

}  // namespace engine
