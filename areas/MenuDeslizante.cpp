/*
 * Moves a menu panel between its two places, orders its tab pages and holds the camera while a
 * panel is up. The area panels share these helpers, and the camera is released only if none of
 * them is raised once the wait is over.
 */
#include "areas/MenuDeslizante.h"

#include <algorithm>

#include "areas/MenuArea.h"
#include "areas/MenuFilas.h"
#include "areas/MenuGenerador.h"
#include "areas/MenuHabitacion.h"
#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/UI.h"
#include "presentation/Controles.h"

namespace nebula {

namespace {
const Color kPestanaActiva{0.62f, 0.46f, 0.95f, 1};
const Color kPestanaInactiva{0.36f, 0.26f, 0.56f, 1};
}  // namespace

void MenuDeslizante::Paso(const Animator* anim, float dt, const std::vector<GameObject*>& paginas) {
    const float objetivo = anim && anim->GetBool("Up") ? 1.0f : 0.0f;
    // The step is a share of the full slide: a frame of 0.03 s moves t by 0.1, so a full slide
    // takes ten such frames. Clamping to the target prevents overshoot, and a change of direction
    // midway carries on from the current t. Without an animator the panel goes down.
    const float paso = dt / kDuracion;
    t = objetivo > t ? std::min(objetivo, t + paso) : std::max(objetivo, t - paso);
    Colocar();
    for (size_t k = 0; k < pestanas.size() && k < paginas.size(); ++k) {
        if (!pestanas[k] || !paginas[k]) continue;
        const GameObject* holder = paginas[k]->parent();
        // The page in front is its parent's last child, the same order that AlFrente sets, so no
        // separate record of the open tab is kept.
        const bool delante = holder && !holder->children().empty() && holder->children().back() == paginas[k];
        pestanas[k]->color = delante ? kPestanaActiva : kPestanaInactiva;
    }
}

void MenuDeslizante::Colocar() {
    if (!panel) return;
    // Eased at both ends so the panel settles rather than stops dead.
    const float e = t * t * (3 - 2 * t);
    // At t = 0.25 the eased value is 0.0625 × 2.5, about 0.16 of the way; at 0 and 1 it is exact.
    panel->anchoredPosition = {abajo.x + (arriba.x - abajo.x) * e, abajo.y + (arriba.y - abajo.y) * e};
}

namespace {

constexpr float kEsperaCamara = 1.0f;

Routine Liberar() {
    co_await Seconds(kEsperaCamara);
    // Checked after the wait, not before, so a panel raised in the meantime keeps the camera held.
    if (!AlgunMenuArriba() && Controles::Instance) Controles::Instance->Moverse = true;
}

}  // namespace

void AlFrente(GameObject* pagina) {
    if (pagina) pagina->SetAsLastSibling();
}

void MostrarPagina(const std::vector<GameObject*>& paginas, size_t i) {
    if (i < paginas.size()) AlFrente(paginas[i]);
}

void RearmarLogros(std::vector<menu::Log>& filas) {
    for (menu::Log& l : filas) {
        if (l.Boton) l.Boton->interactable = true;
        if (l.anim) l.anim->SetBool("Pulsar", false);
    }
}

bool AlgunMenuArriba() {
    return (MenuArea::Inst && MenuArea::Inst->Arriba()) || (MenuGenerador::Inst && MenuGenerador::Inst->Arriba()) ||
           (MenuHabitacion::Inst && MenuHabitacion::Inst->Arriba());
}

void BloquearCamara() {
    if (Controles::Instance) Controles::Instance->Moverse = false;
}

void LiberarCamaraTrasEspera(Component& panel) { panel.StartCoroutine(Liberar()); }

}  // namespace nebula
