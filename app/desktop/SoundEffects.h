#pragma once
// The sound effect of each sound id, synthesised: short tones, chimes, noises and glides, each
// recognisable for its event (coins ring, doors slide, machines whir, refusals buzz).
#include "app/desktop/Synth.h"

namespace nebula {

inline constexpr int kSoundIdCount = 46;  // ids 0 … 45

// The effect of `id`; ids outside the table get a soft neutral blip.
SynthBuffer MakeSoundEffect(int id);

}  // namespace nebula
