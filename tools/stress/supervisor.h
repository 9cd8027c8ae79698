#pragma once

#include "tools/stress/trial.h"

namespace stress {

// Runs the cases numbered from `first` up to but without `end` in worker processes, so that it outlives
// a crash and can stop a hang. Reports each failure with the way to repeat it, and returns whether there
// was none. A single case runs in this process, with its log, where a debugger finds it.
bool Supervise(const TrialKind& kind, int first, int end);

}  // namespace stress
