/*
 * Collects what is wrong with the content in lists shared by all callers. Problems are only
 * stored, so whoever adds one logs it, while warnings are also logged here.
 */
#include "framework/core/config/content_report.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

std::string ContentProblem::Located() const {
  // A line of 0 stands for the file as a whole and is left out of the text.
  return line > 0 ? FormatText("{0}:{1}: {2}", file, line, message) : FormatText("{0}: {1}", file, message);
}

void ContentReport::Add(ContentProblem problem) { problems_.push_back(std::move(problem)); }

void ContentReport::Add(std::string_view file, int line, std::string_view message) {
  Add(ContentProblem{std::string(file), line, std::string(message)});
}

std::vector<ContentProblem> ContentReport::ToMend() {
  std::vector<ContentProblem> problems = problems_;
  // Works on a copy and moves problems marked `follows` to the end. Being stable, it turns A
  // (follows), B, C into B, C, A.
  std::ranges::stable_partition(problems, [](const ContentProblem& problem) { return !problem.follows; });
  return problems;
}

void ContentReport::Warn(ContentProblem warning, std::string_view logText) {
  // The log line comes before the move below, which empties the warning. A logText replaces the
  // message in the log only, not in the stored warning.
  engine::Log::Warning(logText.empty()
                           ? warning.Located()
                           : ContentProblem{warning.file, warning.line, std::string(logText)}.Located());
  warnings_.push_back(std::move(warning));
}

void ContentReport::Warn(std::string_view file, int line, std::string_view message) {
  Warn(ContentProblem{std::string(file), line, std::string(message)});
}

}  // namespace vantrobe
