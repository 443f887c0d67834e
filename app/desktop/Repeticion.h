#pragma once
// `nebula-inn --replay FILE [--window]`: a recorded session played again through the same seam it
// was recorded at, headless as fast as it goes, or in the window at real speed (Space pauses; 1, 2
// and 3 play at ×1, ×4 and ×16). Prints "replayed N frames, identical", or the first frame where the
// saved game differs from the recording and what differed.
#include "app/desktop/CommandLine.h"

namespace nebula {

// Exit status: 0 identical, 1 a difference or a recording that cannot be replayed (with why).
int RunReplay(const CommandLine& cl);

}  // namespace nebula
