#pragma once
// The pool of progress bars that every timed stay shows (a night in a room, a lobby spot, the counter, a
// meal being cooked or eaten, a spa visit, a laundry job). Bars lie on one surface laid over the hotel
// floor, `PadreSliders`, whose local x and y are the world x and z, so a bar is placed by the floor point
// it marks. A bar fills itself over the stay's time; the caller times the stay and returns the bar.
#include <vector>

#include "core/Math.h"
#include "core/Pool.h"
#include "core/Ref.h"
#include "core/Singleton.h"

namespace nebula {

class Slider;
struct Prefab;

// One pooled bar: its object, its slider and the bar that shows the value.
struct SliderObj {
    GameObject* SlidGame = nullptr;
    ::nebula::Slider* Slider = nullptr;
    GameObject* Relleno = nullptr;
};

// Fills a bar's slider from the value it had when the stay started up to its maximum over the stay's
// time, and draws the value.
class BarraProgreso final : public Component {
    NEBULA_COMPONENT(BarraProgreso)
public:
    float T = 1;             // seconds the stay takes
    float Inicio = 0;        // the value when the stay started
    float Transcurrido = 0;  // seconds since
    int Id = 0;              // the token the callers hold
    SliderObj obj;

    void Empezar(float segundos);
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    void Dibujar();
};

class GestorSliders final : public Singleton<GestorSliders> {
    NEBULA_COMPONENT(GestorSliders)
public:
    static constexpr int kIniciales = 5;

    const Prefab* Slider = nullptr;  // the bar template
    GameObject* PadreSliders = nullptr;
    Vec2 Rectificacion;              // added to the marked point: x to x, y to z

    void Awake() override;

    // A bar from the pool, shown; a new one when the pool is empty.
    static SliderObj GetObject(const Prefab& templ);
    // The bar goes back to the pool, hidden.
    static void RecicleObject(const Prefab& templ, const SliderObj& bar);

    // A bar over the floor point `punto` that fills over `segundos`; its token, 0 when there is no pool.
    int Colocar(Vec3 punto, float segundos);
    // Hides the bar of `token` and returns it; an unknown or returned token is ignored.
    void Devolver(int token);

    // Bars the pool holds idle, bars ever made, bars out now.
    int Libres() const;
    int Creadas() const { return static_cast<int>(barras_.size()); }
    int EnUso() const;

    void Reflect(Reflector& r) override;

private:
    ObjectPool pool_;
    std::vector<Ref<BarraProgreso>> barras_;  // by token − 1
    std::vector<bool> enUso_;
};

}  // namespace nebula
