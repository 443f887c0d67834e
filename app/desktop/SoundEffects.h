#pragma once
// The sound effect of each sound id, synthesised: short tones, chimes, noises and glides, each
// recognisable for its event (coins ring, doors slide, machines whir, refusals buzz).
#include "app/desktop/Synth.h"
#include "presentation/SoundIds.h"

namespace nebula {

// The effect of `id` (ids 0 … sound::kCount − 1); ids outside the table get a soft neutral blip.
SynthBuffer MakeSoundEffect(int id);

}  // namespace nebula
