#pragma once
// The game's music, composed and synthesised at run time: seven hotel songs, the ship's music and
// one piece per planet. Each is a seamless loop of whole bars.
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/Synth.h"

namespace nebula {

inline constexpr int kHotelSongs = 7;
inline constexpr int kPlanets = 5;

// "music:hotel0" … "music:hotel6", "music:ship", "music:planet0" … "music:planet4".
std::vector<std::string> MusicNames();
bool IsMusicName(const std::string& name);

// The length of a piece when nothing asks for another, in seconds; nullopt for an unknown name.
std::optional<float> NaturalMusicSeconds(const std::string& name);

// Synthesises the piece. A `seconds` of 5 or more stretches the tempo a little so that the loop
// lasts exactly that long; less keeps the natural length. An unknown name gives silence of 1 s.
SynthBuffer MakeMusic(const std::string& name, float seconds = 0);

}  // namespace nebula
