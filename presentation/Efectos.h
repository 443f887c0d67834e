#pragma once
// The sound-effect player. For now it plays each sound id straight through the audio back end; the
// settings-and-sound owner completes it (clip list, ring of players, effects on/off).
#include "core/Math.h"
#include "core/Singleton.h"
#include "presentation/SoundIds.h"

namespace nebula {

class GameObject;

class Efectos final : public Singleton<Efectos> {
    NEBULA_COMPONENT(Efectos)
public:
    // Plays sound id `clip` at `posicion`; Dim3 is the spatial blend (0 flat, 1 full 3-D).
    void RealizarSonido(int clip, Vec3 posicion, float volumen, float Doopler, GameObject* padre,
                        float MaximoDistancia, float Dim3);
    // A flat sound at range 50 without Doppler, as buttons and menus play them.
    void Sonido2D(int clip, float volumen = 0.5f) { RealizarSonido(clip, {}, volumen, 0, nullptr, 50, 0); }
    void SonidoBotonAbrir() { Sonido2D(sound::kWindowOpen); }

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
