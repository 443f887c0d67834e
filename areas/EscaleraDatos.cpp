/*
 * Turns scene data into the ladder an area works with. Menu figures are copied over, then every
 * element and rung is rebuilt in data order, with the caller's callback adding the model;
 * Celebraciones supplies the effects that go with it.
 */
#include "areas/EscaleraDatos.h"

#include "areas/AreaMejorable.h"
#include "areas/Celebracion.h"
#include "core/Engine.h"
#include "scenedata/GameData.h"

namespace nebula {

void LlenarEscalera(AreaMejorable& area, const AreaData& data,
                    const std::function<void(size_t el, size_t k, const RungData& rung, Mejora& m)>& modelo) {
    area.Fondos = data.Fondos;
    area.Logros = data.Logros;
    area.NumLogros = data.NumLogros;
    area.Ayuda = data.Ayuda;
    area.NumAyudas = data.NumAyudas;
    area.RectificacionCamara = data.RectificacionCamara;
    area.Zoom = data.Zoom;
    area.areas.clear();
    for (size_t el = 0; el < data.elements.size(); ++el) {
        AreaMejora am;
        am.nombreArea = data.elements[el].nombreArea;
        for (size_t k = 0; k < data.elements[el].rungs.size(); ++k) {
            const RungData& rd = data.elements[el].rungs[k];
            Mejora m;
            m.Requisito = rd.Requisito;
            m.Recompensa = rd.Recompensa;
            m.TextoRecompensa = rd.TextoRecompensa;
            m.Mineral = rd.Mineral;
            m.Vegetales = rd.Vegetales;
            // Rung k gets k + 4 zeros: 4 for rung 0, 6 for rung 2. The length already matters
            // here; the amounts come later.
            m.OroFases.assign(k + 4, 0);
            // Runs before m is moved into the list, so what the callback sets travels with the
            // stored rung.
            if (modelo) modelo(el, k, rd, m);
            am.mejoras.push_back(std::move(m));
        }
        area.areas.push_back(std::move(am));
    }
}

std::vector<Ref<GameObject>> Celebraciones(Engine& e, const std::vector<GameObject*>& where) {
    std::vector<Ref<GameObject>> out;
    for (GameObject* at : where) {
        GameObject* c = e.Instantiate(RequirePrefab(e, "areas.celebracion"), at);
        c->name = "Celebracion";
        c->AddComponent<Celebracion>();
        c->SetActive(false);
        // Results keep the order of `where`, repeats included, so entry n belongs to where[n].
        out.emplace_back(c);
    }
    return out;
}

}  // namespace nebula
