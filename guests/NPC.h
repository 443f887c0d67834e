#pragma once
// A guest: a pooled object tagged "Npc" that walks in from the elevator, is served, uses its room or a
// service and walks back out. It is a small state machine driven by trigger contacts: touching its next
// route point, a queue place, a seat or a piece of furniture moves it on. The services (counter,
// restaurant, spa, lobby spots, laundry) and the elevator's choice of where a new guest goes hold their
// own places; the guest holds what it has been given (Habitacion, Pos1, Pos2) until it gives it back.
//
// Route following is Caminante's (shared with the laundry robots); Ruta, Posicion and Parada are its
// fields. The guest's own final target is a scene object, Destino below, which hides Caminante's point.
#include <cstdint>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"
#include "guests/Caminante.h"
#include "guests/Fase.h"

namespace nebula {

class Animator;
class NavAgent;
class Reaccion;
class Habitacion;

class NPC final : public Caminante {
    NEBULA_COMPONENT(NPC)
public:
    // Guest kinds (Estado).
    static constexpr int kHabitacion = 0, kRestaurante = 1, kSpa = 2, kEspera = 3;
    // Poses: values of the animation parameter "Estado".
    static constexpr int kAndando = 0, kDePie = 1, kSentado = 2, kTumbado = 3, kComiendo = 4;
    static constexpr const char* kTag = "Npc";

    Ref<GameObject> Destino;   // the final target of the walk; none once seated, lying or at a spot
    Ref<GameObject> Casco;     // the helmet, worn outside the airlock
    Vec3 PosicionAntigua;      // where it stood before it sat down, lay down or stepped to a spot
    Vec3 RotacionAntigua;      // its rotation (Euler angles, degrees) at that moment
    Animator* anim = nullptr;  // of the first child; integer parameter "Estado" = pose
    NavAgent* Nav = nullptr;
    bool Restaurant = false;   // passed the restaurant's entrance, walking to its table
    bool Destruir = false;     // leaving: the elevator removes it
    bool Habita = false;       // the current route leads to its room
    bool CascoPuesto = true;   // the helmet is on
    int Tipo = 0;              // look: the index of its template
    int Habitacion = 0;        // its room, 0-7
    int Estado = 0;            // kind: 0 room, 1 restaurant, 2 spa, 3 waiting
    int Acciones = 0;          // stays completed by a room guest (0 to 3)
    int Vuelta = 0;            // where a room guest comes back from: 0 lobby, 1 restaurant, 2 spa
    int Pos1 = 0;              // the service place held: table, spa spot or lobby spot
    int Pos2 = 0;              // the pool place held in the spa
    int Nave = 0;              // the ship that brought it
    RoutineHandle RutinaEmocion;  // a pending angry reaction
    Ref<Reaccion> reaccion;       // the bubble shown above it

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Watches the phase: a walk's target that was switched off or moved is chosen again, and a phase
    // beyond its bound is ended.
    void Update() override;

    // The guests out of their pools now, in the order they came out; the driver's "NPC" is the first.
    static const std::vector<NPC*>& Activos();
    // A new game scene: the guests of an earlier one are gone, whether or not they were switched off.
    static void OlvidarActivos();

    // Next step of the route; after its end, to Destino.
    void SeguirRuta();
    // What the guest does after a stay.
    void ComprobarEstado();
    // Stands up where it was before the stay.
    void IrAntiguaPos();
    // Clears a reused guest (Nave and Vuelta are kept).
    void ResetearVariables();

    // Sets the pose (the animation parameter "Estado").
    void Pose(int pose);
    // The agent walks to `punto`, which becomes Destino.
    void IrA(GameObject* punto);
    // An angry bubble after `segundos`, unless someone serves the guest first (PararEmocion).
    void EmocionEnfado(float segundos);
    // A happy bubble one frame from now; returns at once.
    void EmocionFeliz();
    // Stops a pending angry reaction and removes a bubble it shows.
    void PararEmocion();

    // The phase of its progress; `cota` is how long it may last, by default the phase's own bound.
    void Pasar(Fase f, double cota = -1);
    Fase FaseActual() const { return fase_; }
    // Counts the phases entered, so that a service's stay can tell its guest is still in it.
    uint32_t SerieFase() const { return tramo_.serie; }
    fases::Atasco Situacion() const;
    // Leaves the hotel at once, giving back what it holds (room, table, spot, place in line, air); its
    // ship takes off.
    void Despedir();

    // A furniture point of its room drawn by the room's level: the bed below level 3, the bed or the chair
    // at 3 and 4, the bed, chair or sofa from 5.
    GameObject* ElegirMueble();
    // The model point of lobby spot `spot` at the level of its element: where a guest sits or stands.
    static GameObject* PuntoPuesto(int spot);

    void OnTriggerEnter(Collider& other) override;
    void Reflect(Reflector& r) override;

protected:
    void AlTocarPunto(GameObject& punto) override;
    void AlAcabarRuta(GameObject& ultimoPunto) override;
    void AlSalirDelOrigen() override;
    Vec3 DestinoFinal() const override;

private:
    bool EsDestino(const GameObject& o) const { return Destino.get() == &o; }
    void TomarAMano(GameObject& sitio, int pose, bool mirarHijo);
    void UsarMueble(GameObject& mueble, int slot);
    void IrAMueble(GameObject* mueble);
    double CotaDe(Fase f) const;
    bool Andando() const;
    static bool EsPaseo(Fase f);  // the phases that walk to a target
    GameObject* Objetivo() const;
    void VigilarObjetivo();
    void TerminarPorCota();
    void DevolverSitio();
    void TomarPuesto(GameObject& puesto, int pose);
    Routine Estancia(int slot, int clase, int room);
    Routine EstanciaPuesto(int tipoPuesto);
    Routine Enfado(float segundos);
    Routine Feliz();
    void Andar(const Recorrido& ruta);
    ::nebula::Habitacion* MiHabitacion() const;

    RoutineHandle estancia_;
    int barra_ = 0;          // the progress bar of its own stay, while one fills
    GameObject* mueble_ = nullptr;  // the piece of furniture of its last room stay
    Fase fase_ = Fase::Fuera;
    fases::Tramo tramo_;
    double llegada_ = -1;  // when it came to stand on its walk's point without the contact moving it on
};

}  // namespace nebula
