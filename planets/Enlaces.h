#pragma once
// What the expeditions ask of the rest of the game: sounds, the tutorial's steps and hint objects,
// the ship music, and the seeds the digging lesson counts. Each is skipped while its component is not
// in the scene (the mini-games' own tests build them alone).
namespace nebula {

namespace expedicion {

void Sonido(int id, float volumen);
void Tutorial(int paso);
// The ship zone's music resumes (the expedition ends) or pauses (it starts).
void MusicaNave(bool suena);
// The tutorial's hint object k shown or hidden.
void Pista(int k, bool on);
// The digging lesson's count of seeds to find.
void RecompensasTutorial(int n);

}  // namespace expedicion

}  // namespace nebula
