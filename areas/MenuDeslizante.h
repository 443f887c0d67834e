#pragma once
// The slide of a panel between its place below the screen and its raised place, driven by the
// panel's animator parameter "Up". Shared by the three area panels.
#include <vector>

#include "core/Math.h"
#include "core/Reflect.h"

namespace nebula {

class Animator;
class GameObject;
class Image;
class RectTransform;

struct MenuDeslizante {
    static constexpr float kDuracion = 0.3f;  // seconds of a full slide

    RectTransform* panel = nullptr;
    Vec2 arriba, abajo;  // anchored positions when raised and when down
    float t = 0;         // 0 down … 1 raised
    std::vector<Image*> pestanas;  // the tab buttons, by page: the one of the page in front is lit

    // Moves the panel one frame towards the place the animator asks for, and lights the tab of the
    // page drawn in front.
    void Paso(const Animator* anim, float dt, const std::vector<GameObject*>& paginas);
    void Colocar();  // places the panel at t

    void Reflect(Reflector& r) {
        r.Field("t", t);
        r.Field("arriba", arriba);
        r.Field("abajo", abajo);
    }
};

}  // namespace nebula

namespace nebula {

class Component;
class GameObject;

namespace menu {
struct Log;
}

// Brings a tab page in front of its siblings (drawing order only).
void AlFrente(GameObject* pagina);
// Brings page i of a panel's tab pages in front, if the panel has it.
void MostrarPagina(const std::vector<GameObject*>& paginas, size_t i);
// Achievement rows as the achievements tab finds them on opening: claim buttons live, none pressed.
void RearmarLogros(std::vector<menu::Log>& filas);
// True while any of the three area panels is raised.
bool AlgunMenuArriba();
// The camera gate: a raised panel holds the camera; one second after a close it may move again,
// unless a panel was raised meanwhile.
void BloquearCamara();
void LiberarCamaraTrasEspera(Component& panel);

}  // namespace nebula
