#pragma once
// The panels' button dispatcher: turns a press into a call on the area whose menu is open. Every
// area sets its own reference on its first frame (the room sets `habitacion` when its menu opens);
// the area whose menu is open sets its flag, and closing the area menu clears all eight.
// The area references are components: the buy buttons reach their upgrade ladder, the repair button
// the operation of that name.
#include "core/Component.h"
#include "core/Ref.h"

namespace nebula {

class Animator;
class Habitacion;

class BotonesDesplegables final : public Component {
    NEBULA_COMPONENT(BotonesDesplegables)
public:
    Animator* anim = nullptr;  // boolean "Pulsar"
    Ref<Habitacion> habitacion;
    Ref<Component> restaurante, lavanderia, spa, rec, jar, ofi, alm, nav;  // the areas (upgradable ladders)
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
