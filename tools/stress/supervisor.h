#pragma once

#include <string_view>

#include "tools/stress/trial.h"

namespace stress {

// Runs the cases numbered from `first` up to but without `end` in worker processes, at most `jobs` at a
// time, so that it outlives a crash and can stop a hang. Reports each failure with the way to repeat it,
// and returns whether there was none. A single case runs in this process, with its log, where a debugger
// finds it.
bool Supervise(const TrialKind& kind, int first, int end, int jobs = 1);

// For a trial that sorts its cases: what the running case tries (a table's name), and how it came out
// ("refused"). A case that dies keeps what it tried, and counts as a crash or a hang. With `breaking`, the
// case is listed at the end with the command that repeats it.
void NoteSubject(std::string_view subject);
void NoteOutcome(std::string_view outcome, bool breaking);

}  // namespace stress
