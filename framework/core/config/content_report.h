#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrobe {

// One mistake in the content, where a person would go to mend it.
struct ContentProblem {
  // The file that a person edits, "Config/LevelConfig.txt", also when an encrypted copy was read.
  std::string file;
  // The line of the offending row or key, counting from 1; 0 when the mistake has no line, such as a key
  // that is missing.
  int line = 0;
  // "the column MonsterWaveIDs is missing"
  std::string message;

  // Whether it only follows from another mistake, one that lost rows of a table that this one needs: mending
  // that one mends this.
  bool follows = false;

  // "Config/LevelConfig.txt:4: the column MonsterWaveIDs is missing", or without ":4" when there is no line.
  std::string Located() const;
};

// The mistakes found in the content since the last Clear, in the order they were found. Every rule that
// refuses content reports here, at start-up and in the content check alike; any mistake means that the
// content is damaged and the game must not play on with what is left. A warning is odd content that the
// game knows how to play: it plays on, and the content check shows the warning without failing. Each
// warning is logged as a warning line when it is found, at start-up and in the content check alike.
class ContentReport {
 public:
  static void Add(ContentProblem problem);
  static void Add(std::string_view file, int line, std::string_view message);
  // Logs it as a warning line, in `logText` when the finder has words of its own for the log.
  static void Warn(ContentProblem warning, std::string_view logText = {});
  static void Warn(std::string_view file, int line, std::string_view message);
  // In the order they were found.
  static const std::vector<ContentProblem>& Problems() { return problems_; }
  // In the order in which a person mends them: first those to mend, then those that only follow from them,
  // each part in the order found. Every place that shows the mistakes shows them so.
  static std::vector<ContentProblem> ToMend();
  static const std::vector<ContentProblem>& Warnings() { return warnings_; }
  static bool Damaged() { return !problems_.empty(); }
  static void Clear() {
    problems_.clear();
    warnings_.clear();
  }

 private:
  static inline std::vector<ContentProblem> problems_;
  static inline std::vector<ContentProblem> warnings_;
};

}  // namespace vantrobe
