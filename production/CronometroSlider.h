#pragma once
// One countdown widget: remaining time, the gems that finish now, the finish-now button. The
// greenhouse uses one per pot, the wood machine one per slot (only the two labels).
#include "core/Animator.h"
#include "core/Reflect.h"
#include "core/UI.h"

namespace nebula {

class GameObject;

struct CronometroSlider {
    Text* Tiempo = nullptr;
    Text* Gemas = nullptr;
    Button* Boton = nullptr;
    GameObject* CronGame = nullptr;
    Animator* anim = nullptr;
    Image* Fondo = nullptr;
    Image* ImagenPlanta = nullptr;

    void Reflect(Reflector& r) {
        r.Field("Tiempo", Tiempo);
        r.Field("Gemas", Gemas);
        r.Field("Boton", Boton);
        r.Field("CronGame", CronGame);
        r.Field("anim", anim);
        r.Field("Fondo", Fondo);
        r.Field("ImagenPlanta", ImagenPlanta);
    }
};

}  // namespace nebula
