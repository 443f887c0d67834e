/*
 * Holds the widgets of the shared area menu and switches them between hotel and ship mode. Awake
 * blanks the rows, and Start records the two places of the information button, which Hotel and
 * Nave then use by index. The contents of the rows come from the area that opens the menu, not
 * from here.
 */
#include "areas/MenuArea.h"

#include "areas/BotonesDesplegables.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "inventory/GestorTraducciones.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuArea, Inst)

namespace {

// A missing or null page is ignored, so a menu with fewer pages needs no special case.
void ActivarPagina(const std::vector<GameObject*>& p, size_t i, bool on) {
    if (i < p.size() && p[i]) p[i]->SetActive(on);
}

}  // namespace

void MenuArea::Awake() {
    for (BotonDesplegable& b : Botones) b.Vaciar();
    for (Estadistica& e : Estadisticas) e.Vaciar();
}

void MenuArea::Start() {
    // Before the translations manager's own first frame, which sets the fonts of its labels.
    if (GestorTraducciones::Inst)
        GestorTraducciones::Inst->TextoBlanco.insert(GestorTraducciones::Inst->TextoBlanco.end(), Etiquetas.begin(),
                                                     Etiquetas.end());
    // This list is also a reflected field and may already hold values; appending to them would
    // shift indices 0 and 1, which Hotel and Nave rely on.
    PosBotInfo.clear();
    for (RectTransform* p : PosInfo)
        if (p) PosBotInfo.push_back(p->anchoredPosition);
}

// The dispatcher serves every area that uses the menu, so its flags are cleared on closing instead
// of being carried into the next opening.
void MenuArea::AlBajar() {
    if (TipoBoton) TipoBoton->LimpiarBanderas();
}

// The container is found as the parent of the first row and is switched off while the rows are
// laid out again. It always ends up active, even if it was hidden before; without a first row only
// the layout is redone.
void MenuArea::AjustarEstats() {
    GameObject* filas = !Botones.empty() && Botones[0].Objeto ? Botones[0].Objeto->parent() : nullptr;
    if (filas) filas->SetActive(false);
    RehacerFilas(hori);
    if (filas) filas->SetActive(true);
}

void MenuArea::Hotel() {
    if (BotonCambio) BotonCambio->SetActive(true);
    ActivarPagina(Pestana, 0, true);
    ActivarPagina(Pestana, 1, true);
    if (ImNave) ImNave->sprite = SpriHotel;
    for (Button* b : BotonHotel)
        if (b) b->interactable = true;
    // Until Start has recorded the places the button stays where it is.
    if (BotonCambioInfo && !PosBotInfo.empty()) BotonCambioInfo->anchoredPosition = PosBotInfo[0];
}

// Undoes what Hotel sets: the second page goes off, the hotel buttons stop responding and the
// information button moves to its second place. Pages from index 2 on keep their state.
void MenuArea::Nave() {
    if (BotonCambio) BotonCambio->SetActive(false);
    ActivarPagina(Pestana, 0, true);
    ActivarPagina(Pestana, 1, false);
    if (ImNave) ImNave->sprite = SpriNave;
    for (Button* b : BotonHotel)
        if (b) b->interactable = false;
    if (BotonCambioInfo && PosBotInfo.size() > 1) BotonCambioInfo->anchoredPosition = PosBotInfo[1];
}

// Covers every page, including those past the first two, which Hotel and Nave never touch.
void MenuArea::Desac() {
    for (size_t i = 0; i < Pestana.size(); ++i) ActivarPagina(Pestana, i, false);
}

void MenuArea::Reflect(Reflector& r) {
    r.Field("hori", hori);
    r.Field("RepararTexto", RepararTexto);
    r.Field("TipoBoton", TipoBoton);
    r.Field("Botones", Botones);
    r.Field("Estadisticas", Estadisticas);
    r.Field("Fondos", Fondos);
    r.Field("Recompensas", Recompensas);
    r.Field("BotonRestaurar", BotonRestaurar);
    r.Field("BotonCambio", BotonCambio);
    r.Field("Completo", Completo);
    r.Field("SpriNave", SpriNave);
    r.Field("SpriHotel", SpriHotel);
    r.Field("RepararSpr", RepararSpr);
    r.Field("AnadirCarro", AnadirCarro);
    r.Field("ImNave", ImNave);
    r.Field("RepIma", RepIma);
    r.Field("Ayudas", Ayudas);
    r.Field("IdiomaText", IdiomaText);
    r.Field("SprAyuda", SprAyuda);
    r.Field("Logro", Logro);
    r.Field("NumLogros", NumLogros);
    r.Field("PosBotInfo", PosBotInfo);
    r.Field("BotonHotel", BotonHotel);
    r.Field("BotonCambioInfo", BotonCambioInfo);
    r.Field("PosInfo", PosInfo);
    r.Field("Blanco", Blanco);
    r.Field("Rojo", Rojo);
    ReflectPanel(r);
    r.Method("AjustarEstats", [this] { AjustarEstats(); });
    r.Method("Hotel", [this] { Hotel(); });
    r.Method("Nave", [this] { Nave(); });
    r.Method("Desac", [this] { Desac(); });
}

}  // namespace nebula
