#pragma once
// The area menu shared by the reception, restaurant, spa, laundry, garden, office, warehouse and
// hangar: three tab pages (upgrades, achievements, information) on a panel that slides up when an
// area is tapped and down when closed. The area whose menu opens fills it (its ActualizarMenu) and
// the rows' buttons call back into it through the dispatcher `TipoBoton`.
#include <string>
#include <vector>

#include "areas/MenuFilas.h"
#include "areas/PanelArea.h"
#include "inventory/RaidTexto.h"

namespace nebula {

class BotonesDesplegables;

class MenuArea final : public PanelArea<MenuArea> {
    NEBULA_COMPONENT(MenuArea)
public:
    static constexpr int kFilas = 5;          // upgrade rows: the most elements an area has
    static constexpr int kEstadisticas = 5;   // information rows
    static constexpr int kLogros = 12;        // achievement rows: the most an area has
    static constexpr int kAyudas = 4;         // help entries

    LayoutGroup* hori = nullptr;       // arranges the rows; toggled to force a relayout
    Text* RepararTexto = nullptr;      // price on the repair button
    BotonesDesplegables* TipoBoton = nullptr;
    std::vector<BotonDesplegable> Botones;  // one per element index
    std::vector<Estadistica> Estadisticas;  // information rows 0–4
    std::vector<std::string> Fondos;        // row backgrounds; each area starts at its own offset
    std::vector<std::string> Recompensas;   // reward and information icons
    GameObject* BotonRestaurar = nullptr;   // repair button (also the laundry's add-worker button)
    GameObject* BotonCambio = nullptr;      // shown in hotel mode only
    GameObject* Completo = nullptr;         // completion banner
    std::string SpriNave, SpriHotel;        // mode pictures
    std::string RepararSpr, AnadirCarro;    // repair-button pictures: repair, add worker
    Image* ImNave = nullptr;                // the mode picture
    Image* RepIma = nullptr;                // the repair button's picture
    std::vector<Help> Ayudas;
    std::vector<RaidTexto> IdiomaText;      // help texts by language
    std::vector<std::string> SprAyuda;      // help pictures
    int Logro = 0, NumLogros = 0;           // achievement range of the open area
    std::vector<Vec2> PosBotInfo;           // the two places of the information button
    std::vector<Button*> BotonHotel;        // enabled in hotel mode only
    RectTransform* BotonCambioInfo = nullptr;  // the information button
    std::vector<RectTransform*> PosInfo;       // reference places of the information button
    Color Blanco{1, 1, 1, 1};
    Color Rojo{1, 0.42f, 0.42f, 1};

    std::vector<Text*> Etiquetas;  // every label of the three panels: their font follows the language

    void Awake() override;
    void Start() override;

    void AjustarEstats();
    void Hotel();
    void Nave();
    void Desac();

    void Reflect(Reflector& r) override;

private:
    void AlBajar() override;
};

}  // namespace nebula
