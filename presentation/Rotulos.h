#pragma once
// Names on hover. A `Rotulo` on a UI object (a HUD counter) holds that object's name in each
// language; the one `Rotulos` shows the name of what the resting mouse pointer is over in a small box
// beside it, and nothing while a window covers it. A touch screen has no hover and shows none.
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class Rotulo final : public Component {
    NEBULA_COMPONENT(Rotulo)
public:
    std::vector<std::string> Nombres;  // by language
    const std::string& Nombre() const;  // in the current language
    void Reflect(Reflector& r) override;
};

class Rotulos final : public Singleton<Rotulos> {
    NEBULA_COMPONENT(Rotulos)
public:
    static constexpr int kCada = 10;  // frames between two looks while the pointer rests

    Ref<GameObject> Globo;    // the box
    Ref<nebula::Text> Texto;  // the name in it

    void Update() override;
    void Reflect(Reflector& r) override;

private:
    Rotulo* Bajo(Vec2 p);
    void Mostrar(const Rotulo& r, Vec2 p);
    void Ocultar();

    std::optional<Vec2> visto_;
    int espera_ = 0;
};

}  // namespace nebula
