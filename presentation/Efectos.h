#pragma once
// The sound-effect player: a ring of audio players under this object and the clip of each sound
// id (presentation/SoundIds.h). Each sound takes the player that started longest ago, so with n
// players n sounds overlap and the next one cuts the oldest. With effects off the sounds are still
// started (the ring turns) but every player is muted.
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "platform/Audio.h"
#include "presentation/Reproductor.h"
#include "presentation/SoundIds.h"

namespace nebula {

class GameObject;
class GestorMaquinaMuebles;

class Efectos final : public Singleton<Efectos> {
    NEBULA_COMPONENT(Efectos)
public:
    static constexpr int kReproductores = 8;  // players made when the scene gives none

    std::vector<AudioClip> ClipsSonido;          // by sound id
    std::vector<Ref<Reproductor>> Reproductores;  // the ring, next player first
    bool Efecto = true;                           // sound effects on (saved "Efectos" = 1)
    Ref<GestorMaquinaMuebles> maq;                // its looping sound object follows Efecto

    void Awake() override;
    void Start() override;

    // Plays sound id `clip` at `posicion`; Dim3 is the spatial blend (0 flat, 1 full 3-D). An id
    // without a clip is logged and plays nothing.
    void RealizarSonido(int clip, Vec3 posicion, float volumen, float Doopler, GameObject* padre,
                        float MaximoDistancia, float Dim3);
    // A flat sound at range 50 without Doppler, as buttons and menus play them.
    void Sonido2D(int clip, float volumen = 0.5f);
    void Cambiar();
    void CheckMute();

    void SonidoBotonAbrir() { Sonido2D(sound::kWindowOpen); }
    void SonidoBotonCerrar() { Sonido2D(sound::kWindowClose); }
    void SonidoBotonCerrarArea() { Sonido2D(sound::kAreaMenuClose); }
    void SonidoBoton() { Sonido2D(sound::kButton); }
    void SonidoMaquina() { Sonido2D(sound::kMachine); }
    void SonidoLogros() { Sonido2D(sound::kAchievement, 1); }
    // A refused purchase shows which cost is short: that price label blinks red three times (0.6 s
    // of real time, so a paused game blinks too) and gets its colour back.
    void Destellar(Text* etiqueta);
    // The same from anywhere that refuses a purchase; nothing without an effects player.
    static void DestellarPrecio(Text* etiqueta) {
        if (Inst) Inst->Destellar(etiqueta);
    }
    static constexpr Color kRojoDestello{1, 0.22f, 0.2f, 1};

    // The clip list every scene uses: one short clip per id, named "sfx:<id>".
    static std::vector<AudioClip> ClipsPorDefecto();

    void Reflect(Reflector& r) override;

private:
    Routine RutinaDestello(Ref<Text> etiqueta);
    std::vector<Text*> destellando_;  // labels blinking now; a second refusal does not restart them
};

}  // namespace nebula
