/*
 * Plays the hotel playlist and the ship's piece on two players, with Music (0 or 1) as the shared
 * switch. Awake loads the switch, Cambio flips and saves it, and ActualizarSonido multiplies it
 * into both volumes, so switching music off mutes the players without stopping them. The Ciclo
 * coroutine sleeps for the rest of the current song, then advances Cancion and calls Sonar. It has
 * to be stopped and restarted along with the hotel player, or its wait would no longer match the
 * song.
 */
#include "presentation/Musica.h"

#include <algorithm>

#include "areas/Recibidor.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Keys.h"
#include "planets/GeneradorCristales.h"
#include "planets/GeneradorGrid.h"
#include "planets/MusicaMini.h"
#include "platform/Log.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Musica, Inst)

void Musica::Awake() {
    Music = SavedGame::GetInt(keys::kMusica);
    if (Music != 0 && Music != 1) {
        // Volumes are multiples of Music: a corrupted value would play the music far too loud.
        Log::Error("saved Musica = " + std::to_string(Music) + " is neither 0 nor 1; music is on");
        Music = 1;
    }
    if (!audioa) audioa = gameObject().GetComponent<Reproductor>();
    Cancion = 0;
}

void Musica::Start() {
    // Only links left empty are filled in, so references set beforehand win.
    if (!MusiAnim && Recibidor::Inst) MusiAnim = Recibidor::Inst->MusiAnim;
    if (!cris) cris = GeneradorCristales::Inst;
    if (!semi) semi = GeneradorGrid::Inst;
    Minijuegos();
    // Volumes are set before Sonar, so a saved "off" is silent from the first note.
    ActualizarSonido();
    Sonar();
    if (AudioNave) {
        AudioNave->loop = true;
        AudioNave->Play();
        AudioNave->Pause();
    }
    // Only one cycle may run: two would both advance Cancion and cut songs short.
    StopCoroutine(ciclo_);
    ciclo_ = StartCoroutine(Ciclo());
}

int Musica::NumCanciones() const { return Recibidor::Inst ? Recibidor::Inst->NumCanciones : 3; }

void Musica::Minijuegos() {
    MusicaMini* players[] = {cris ? cris->MusicaMiniJuego : nullptr, semi ? semi->MusicaMiniJuego : nullptr};
    for (MusicaMini* p : players)
        if (p) p->SetEnabled(Music == 1);
}

void Musica::Sonar() {
    if (!audioa || Canciones.empty()) return;
    // Keeps the index inside the list: with 3 songs, a Cancion of 5 plays song 2.
    Cancion = std::clamp(Cancion, 0, static_cast<int>(Canciones.size()) - 1);
    audioa->clip = Canciones[static_cast<size_t>(Cancion)];
    audioa->loop = false;
    audioa->Play();
}

Routine Musica::Ciclo() {
    while (true) {
        // At 50 seconds into a 180-second song the wait is 130. A position past the end would give
        // a negative wait, which is raised to 0.
        const float resto = audioa ? audioa->clip.lengthSeconds - audioa->time() : 0;
        co_await Seconds(std::max(resto, 0.0f));
        // Never beyond the songs there are, nor a count of none.
        const int enUso = std::clamp(NumCanciones(), 1, std::max(1, static_cast<int>(Canciones.size())));
        // With 7 songs in use but 5 clips, enUso is 5, so after song 4 the index reaches 5 and
        // wraps to 0.
        if (++Cancion >= enUso) Cancion = 0;
        Sonar();
        // With no player or no songs the wait can be 0 every time, so the loop ends here instead
        // of spinning.
        if (!audioa || Canciones.empty()) co_return;
    }
}

void Musica::ActualizarSonido() {
    if (audioa) {
        audioa->volume = static_cast<float>(Music) * kVolumenHotel;
        audioa->ApplyVolume();
    }
    if (AudioNave) {
        AudioNave->volume = static_cast<float>(Music) * kVolumenNave;
        AudioNave->ApplyVolume();
    }
    if (MusiAnim) MusiAnim->SetActive(Music != 0);
}

void Musica::Cambio() {
    // Any other value is neither flipped nor saved: 1 - 5 would give -4, a negative volume.
    if (Music == 0 || Music == 1) {
        Music = 1 - Music;
        Minijuegos();
        SavedGame::SetInt(keys::kMusica, Music);
    }
    ActualizarSonido();
}

// Left running, Ciclo would reach the end of its wait during the pause and start the next hotel
// song over the ship's music.
void Musica::PauseSong() {
    if (audioa) audioa->Pause();
    StopCoroutine(ciclo_);
}

// The new Ciclo measures its wait from the position where the song resumes, so time spent paused
// does not count as played.
void Musica::PlaySong() {
    if (audioa) audioa->UnPause();
    StopCoroutine(ciclo_);
    ciclo_ = StartCoroutine(Ciclo());
}

void Musica::PausaNave() {
    if (AudioNave) AudioNave->Pause();
}

void Musica::PlayNave() {
    if (AudioNave) AudioNave->UnPause();
}

void Musica::Reflect(Reflector& r) {
    r.Field("audioa", audioa);
    r.Field("AudioNave", AudioNave);
    // Exposes the clips' names, rebuilt at each read, not the clips themselves.
    r.Property("Canciones", [this] {
        std::vector<std::string> names;
        for (auto& c : Canciones) names.push_back(c.name);
        return names;
    });
    r.Field("Cancion", Cancion);
    r.Property("NumCanciones", [this] { return NumCanciones(); });
    r.Field("Music", Music);
    r.Field("cris", cris);
    r.Field("semi", semi);
    r.Field("MusiAnim", MusiAnim);
    r.Method("Cambio", [this] { Cambio(); });
    r.Method("ActualizarSonido", [this] { ActualizarSonido(); });
    r.Method("PauseSong", [this] { PauseSong(); });
    r.Method("PlaySong", [this] { PlaySong(); });
    r.Method("PausaNave", [this] { PausaNave(); });
    r.Method("PlayNave", [this] { PlayNave(); });
}

// The player is started even when music is off, at volume 0.
void MusicaCarga::Start() {
    if (!audioa) return;
    // Any saved value but 0 is on here: the loading scene is no place for a louder volume.
    audioa->volume = SavedGame::GetInt(keys::kMusica) == 0 ? 0.0f : Musica::kVolumenHotel;
    audioa->Play();
}

void MusicaCarga::Reflect(Reflector& r) { r.Field("audioa", audioa); }

}  // namespace nebula
