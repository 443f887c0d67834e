#pragma once
// Reaction bubbles over guests: a bubble cycles through its reaction's pictures once per second.
// Bubbles are pooled by reaction id (one "Reaccion Pool" holder per id under the manager).
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Pool.h"
#include "core/Ref.h"
#include "core/Singleton.h"

namespace nebula {

class NPC;
struct Prefab;

// The pictures of one reaction id.
struct SpritesReaccion {
    std::vector<std::string> sprites;
    void Reflect(Reflector& r) { r.Field("sprites", sprites); }
};

class Reaccion final : public Component {
    NEBULA_COMPONENT(Reaccion)
public:
    std::vector<std::string> SpritesReacciones;  // its pictures (picture models, by name)
    Ref<NPC> nPC;                                // the guest it belongs to
    int ID = 0;
    GameObject* Imagen = nullptr;                // holds one drawn picture per entry of SpritesReacciones
    int Cual = 0;                                // the picture shown; kept when the bubble is reused
    RoutineHandle cambiarC;                      // the running picture cycle

    void OnEnable() override;
    // Removes the bubble: the cycle stops, its guest forgets it, it goes back to its pool.
    void Parar();
    // The picture shown now.
    std::string Sprite() const;

    void Reflect(Reflector& r) override;

private:
    void Mostrar();
    Routine CambiarC();
};

class GestorReacciones final : public Singleton<GestorReacciones> {
    NEBULA_COMPONENT(GestorReacciones)
public:
    static constexpr int kPorId = 2;        // bubbles made per id when the manager is created
    static constexpr int kComidaBaja = 3, kComidaAlta = 4;  // the restaurant's meal reactions

    const Prefab* PrefabReaccion = nullptr;
    std::vector<SpritesReaccion> ReaccionesSprites;  // by reaction id
    std::vector<int> ReaccionFeliz;
    std::vector<int> ReaccionEnfado;
    Vec3 Rectificacion;                              // from the guest's position to the bubble
    int Creadas = 0;                                 // bubbles ever made

    void Awake() override;

    // A bubble of reaction ID from its pool (a new one when empty), at position + Rectificacion, shown;
    // null for an id without pictures.
    Reaccion* GetObject(const Prefab* plantilla, int ID, Vec3 posicion);
    void RecicleObject(int ID, Reaccion* r);
    // Bubbles of reaction ID idle in its pool.
    int Libres(int ID) const;

    void Reflect(Reflector& r) override;

private:
    void Nueva(GameObject* pieza, int ID);
    ObjectPool pool_;
};

}  // namespace nebula
