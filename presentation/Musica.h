#pragma once
// The music: a hotel playlist of which the reception's music element puts the first NumCanciones()
// songs in use, played one after the other on this object's player; the ship zone's piece on a
// second player, started and paused at once so that the zone switch only pauses one and resumes
// the other (both keep their positions); and the mini-games' music players, enabled only while
// music is on. The playlist position is not saved: every scene load starts at song 0.
#include <vector>

#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "platform/Audio.h"
#include "presentation/Reproductor.h"

namespace nebula {

class GameObject;
class GeneradorCristales;
class GeneradorGrid;

class Musica final : public Singleton<Musica> {
    NEBULA_COMPONENT(Musica)
public:
    static constexpr float kVolumenHotel = 0.5f;
    static constexpr float kVolumenNave = 0.224f;

    Ref<Reproductor> audioa;      // the hotel music
    Ref<Reproductor> AudioNave;   // the ship music
    std::vector<AudioClip> Canciones;
    int Cancion = 0;              // the song playing
    int Music = 1;                // 1 on, 0 off (saved "Musica")
    Ref<GeneradorCristales> cris;  // the crystal field, whose music player follows Music
    Ref<GeneradorGrid> semi;       // the digging grid, the same
    Ref<GameObject> MusiAnim;     // the reception's music-player model

    void Awake() override;
    void Start() override;
    // Songs in use (3, 4, 5 or 7): the reception's count, read when a song ends, so a raise mid-song
    // lets the new songs follow the current one. 3 without a reception.
    int NumCanciones() const;

    void Cambio();
    void ActualizarSonido();
    void PauseSong();
    void PlaySong();
    void PausaNave();
    void PlayNave();

    void Reflect(Reflector& r) override;

private:
    void Minijuegos();
    void Sonar();
    Routine Ciclo();

    RoutineHandle ciclo_;
};

// The loading scene's music player.
class MusicaCarga final : public Component {
    NEBULA_COMPONENT(MusicaCarga)
public:
    Ref<Reproductor> audioa;
    void Start() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
