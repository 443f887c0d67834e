#pragma once
// The laundry: three elements on the shared upgrade ladder — the washing machines (washing time), the
// carts (room-cleaning time) and the rest (time on the mat between jobs) — and a fourth, the workers,
// sold one at a time through the menu's repair button (MejorarReparacion). It keeps the dirty rooms
// and the idle robots and sends the first idle robot to the oldest dirty room.
#include <optional>
#include <vector>

#include "areas/AreaMejorable.h"
#include "core/Singleton.h"
#include "inventory/Keys.h"

namespace nebula {

struct Prefab;
class RobotLav;

using RaidInt = ListaPrecios;

class Lavanderia final : public Singleton<Lavanderia>, public AreaMejorable {
    NEBULA_COMPONENT(Lavanderia)
public:
    static constexpr int kElements = 4;  // washing machines, carts, rest, workers
    static constexpr int kMaquinas = 0, kCarros = 1, kDescanso = 2, kTrabajadores = 3;
    static constexpr int kMaxAtendidos = keys::kTopeAtendidosLav;
    static constexpr int kLogro = 2;

    Lavanderia() : AreaMejorable("Lavanderia") {}

    std::vector<RaidInt> TiemposInd;         // washing, cleaning, resting seconds by the level of elements 0, 1, 2
    std::vector<float> Tiempos;              // the three times now
    std::vector<RobotLav*> Empleados;        // the robots, by number
    std::vector<int> EmpleadosLibres;        // idle robots; the first is sent next
    std::vector<int> HabitacionesSucias;     // dirty rooms, oldest first
    std::vector<GameObject*> PosLavadora;    // each robot's machine holder; the model goes under its first child
    std::vector<GameObject*> PosCarrito;     // each robot's cart park point; the cart sits under its first child
    std::vector<GameObject*> PosDescanso;    // each robot's rest point on its mat
    std::vector<GameObject*> Alfombras;      // each robot's mat
    int Atendidos = 0;                       // rooms cleaned, saved as "AtendidosLav", at most 40
    // The machine and cart model of each rung of elements 0 and 1, copied for every worker.
    std::vector<std::vector<const Prefab*>> Modelos;

    void Awake() override;
    void Start() override;

    void ActualizarMenu() override;
    // Sends the first idle robot to the oldest dirty room; nothing when no robot is idle.
    void EnviarUnTrabajador();
    // A guest has left `habitacion`: its dirt shows and it waits for a robot (once, however often it is
    // reported before it is clean).
    void Ensuciar(int habitacion);
    // Hires the next worker (element 3), in one gold payment.
    void MejorarReparacion();
    // The price of the next worker; nothing once every worker is hired.
    std::optional<float> PrecioTrabajador() const;
    bool PorFila(int i) const override { return i != kTrabajadores; }
    // Counts a cleaned room towards the achievement figure.
    void ContarAtendido();

    // Workers present now: the level of element 3 + 1.
    int Trabajadores() const;

    int Servidos() const override { return Atendidos; }
    void Reflect(Reflector& r) override;

protected:
    void AlSubirNivel(int i, int L) override;
    bool TutorialEnMenu() const override { return true; }

private:
    float Tabla(int j, int level) const;
    void PonerTiempos();
    void Contratar(int w);
    GameObject* Copia(int elemento, int w);
};

}  // namespace nebula
