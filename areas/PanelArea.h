#pragma once
// What the three area panels (MenuArea, MenuGenerador, MenuHabitacion) have in common: the slide
// from below the screen driven by the animator's "Up", the tab pages (0 upgrades, 1 achievements,
// 2 information) with their lit tab, the achievement rows, and the camera held while a panel is
// raised. Each panel adds its own rows and what opening or closing it does besides.
#include <vector>

#include "areas/MenuDeslizante.h"
#include "areas/MenuFilas.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/Reflect.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class GameObject;

template <class T>
class PanelArea : public Singleton<T> {
public:
    std::vector<GameObject*> Pestana;       // tab pages: 0 upgrades, 1 achievements, 2 information
    Animator* anim = nullptr;               // boolean "Up": panel raised
    std::vector<menu::Log> LogrosObjetos;   // achievement rows
    GameObject* LogroDisponible = nullptr;  // some achievement of the open panel can be claimed
    MenuDeslizante slide;                   // the panel's slide, set by the builder

    void Update() override { slide.Paso(anim, static_cast<float>(this->engine().time.deltaTime), Pestana); }

    bool Arriba() const { return anim && anim->GetBool("Up"); }

    void Subir() {
        if (anim) anim->SetBool("Up", true);
        BloquearCamara();
        AlSubir();
    }

    void Bajar() {
        if (anim) anim->SetBool("Up", false);
        AlBajar();
        LiberarCamaraTrasEspera(*this);
    }

    void CambioAMejoras() { MostrarPagina(Pestana, 0); }
    void CambioALogos() {
        RearmarLogros(LogrosObjetos);
        MostrarPagina(Pestana, 1);
    }
    void CambioAInfo() { MostrarPagina(Pestana, 2); }

protected:
    // A panel opens on its upgrades page unless it says otherwise.
    virtual void AlSubir() { CambioAMejoras(); }
    virtual void AlBajar() {}

    // Lays the UI out at once and toggles the rows' layout group, which makes it place rows whose
    // size just changed.
    void RehacerFilas(LayoutGroup* hori) {
        this->engine().ui().Layout();
        if (hori) {
            hori->SetEnabled(false);
            hori->SetEnabled(true);
        }
    }

    // The shared fields and operations under the names every panel answers to.
    void ReflectPanel(Reflector& r) {
        r.Field("Pestana", Pestana);
        r.Field("anim", anim);
        r.Field("LogrosObjetos", LogrosObjetos);
        r.Field("LogroDisponible", LogroDisponible);
        r.Field("slide", slide);
        r.Property("Arriba", [this] { return Arriba(); });
        r.Method("Subir", [this] { Subir(); });
        r.Method("Bajar", [this] { Bajar(); });
        r.Method("CambioAMejoras", [this] { CambioAMejoras(); });
        r.Method("CambioALogos", [this] { CambioALogos(); });
        r.Method("CambioAInfo", [this] { CambioAInfo(); });
    }
};

}  // namespace nebula
