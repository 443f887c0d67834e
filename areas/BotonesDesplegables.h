#pragma once
// The panels' button dispatcher: turns a press into a call on the area whose menu is open. Every
// area sets its own reference on its first frame (the room sets `habitacion` when its menu opens);
// the area whose menu is open sets its flag, and closing the area menu clears all eight.
// The buy buttons reach the open area's upgrade ladder, the repair button its repair (or the laundry's
// extra worker).
#include "core/Component.h"
#include "core/Ref.h"

namespace nebula {

class Almacen;
class Animator;
class Habitacion;
class Jardin;
class Lavanderia;
class Naves;
class Oficina;
class Recibidor;
class Restaurante;
class Spa;

class BotonesDesplegables final : public Component {
    NEBULA_COMPONENT(BotonesDesplegables)
public:
    Animator* anim = nullptr;  // boolean "Pulsar"
    Ref<Habitacion> habitacion;
    Ref<Restaurante> restaurante;
    Ref<Lavanderia> lavanderia;
    Ref<nebula::Spa> spa;
    Ref<Recibidor> rec;
    Ref<Jardin> jar;
    Ref<Oficina> ofi;
    Ref<Almacen> alm;
    Ref<Naves> nav;
    bool Rest = false, Lav = false, Spa = false, Rec = false, Jar = false, Ofi = false, Alm = false, Nav = false;

    // MejorarArea(Area) on the first flagged area: restaurant, laundry, spa, reception, garden,
    // office, warehouse, hangar. Nothing when no flag is set.
    void EjecutarBotonArea(int Area);
    // Restaurant, else spa repair, else the laundry's extra worker.
    void EjecutarRestaurar();
    void EjecutarBotonHabitacion(int Tipo);
    void EjecutarSubidaLvlHabitacion();
    void RestaurarHab();
    // Claims achievement row ID of the panel that shows the open area's achievements.
    void EjecutarLogro(int ID);
    void EjecutarAnimacion();
    void QuitarBool();

    void LimpiarBanderas();  // clears the eight area flags

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
