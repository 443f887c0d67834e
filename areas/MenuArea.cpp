/*
 * Runs the shared area menu: raising and lowering the panel, changing tabs and switching between
 * hotel and ship modes. Subir and Bajar only set the animator's "Up" flag and deal with the
 * camera; the movement itself happens in Update, which steps the slide towards that flag. Changing
 * tab reorders the pages without activating them, while Hotel, Nave and Desac decide which pages
 * are active.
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

void Vaciar(Text* t) {
    if (t) t->text.clear();
}

void PonerX(RectTransform* rt, float x) {
    if (rt) rt->anchoredPosition.x = x;
}

void ActivarPagina(const std::vector<GameObject*>& p, size_t i, bool on) {
    if (i < p.size() && p[i]) p[i]->SetActive(on);
}

}  // namespace

// Blanks every row and puts its movable parts at their starting x, so nothing left over from the
// layout shows before an area fills the menu. Parts a row lacks are skipped.
void MenuArea::Awake() {
    for (BotonDesplegable& b : Botones) {
        PonerX(b.LineaSlider, 0);
        PonerX(b.Req0Rect, -4);
        PonerX(b.Rep1Rect, -4);
        PonerX(b.OroMejoraRect, 5.29f);
        Vaciar(b.PrecioEtapa);
        Vaciar(b.PrecioMejora);
        for (Text* t : b.Requisito) Vaciar(t);
        Vaciar(b.Nivel);
        Vaciar(b.Recompensa);
        Vaciar(b.Requerimiento);
    }
    for (Estadistica& e : Estadisticas) Vaciar(e.Texto);
}

void MenuArea::Start() {
    // Before the translations manager's own first frame, which sets the fonts of its labels.
    if (GestorTraducciones::Inst)
        GestorTraducciones::Inst->TextoBlanco.insert(GestorTraducciones::Inst->TextoBlanco.end(), Etiquetas.begin(),
                                                     Etiquetas.end());
    // Rebuilt from the reference places, leaving out null ones, so later places move up. Hotel
    // uses entry 0 and Nave entry 1, and each leaves the button where it is if its entry is
    // missing.
    PosBotInfo.clear();
    for (RectTransform* p : PosInfo)
        if (p) PosBotInfo.push_back(p->anchoredPosition);
}

void MenuArea::Update() { slide.Paso(anim, static_cast<float>(engine().time.deltaTime), Pestana); }

bool MenuArea::Arriba() const { return anim && anim->GetBool("Up"); }

// The menu opens on the upgrades page, whichever tab was in front when it closed.
void MenuArea::Subir() {
    if (anim) anim->SetBool("Up", true);
    BloquearCamara();
    CambioAMejoras();
}

void MenuArea::Bajar() {
    // The flag must drop before the delayed release is started: the release checks later whether a
    // panel is raised, and this one would otherwise still count.
    if (anim) anim->SetBool("Up", false);
    if (TipoBoton) TipoBoton->LimpiarBanderas();
    LiberarCamaraTrasEspera(*this);
}

void MenuArea::CambioAMejoras() { MostrarPagina(Pestana, 0); }

void MenuArea::CambioALogos() {
    // The rows are re-armed before the page comes forward, so claim buttons pressed on an earlier
    // visit are live again.
    RearmarLogros(LogrosObjetos);
    MostrarPagina(Pestana, 1);
}

void MenuArea::CambioAInfo() { MostrarPagina(Pestana, 2); }

void MenuArea::AjustarEstats() {
    // The rows' container is reached through the first row. It is hidden during the layout pass so
    // that the rows take no part in it, then shown again once `hori` has been switched off and on
    // to arrange its contents afresh.
    GameObject* filas = !Botones.empty() && Botones[0].Objeto ? Botones[0].Objeto->parent() : nullptr;
    if (filas) filas->SetActive(false);
    engine().ui().Layout();
    if (hori) {
        hori->SetEnabled(false);
        hori->SetEnabled(true);
    }
    if (filas) filas->SetActive(true);
}

// Counterpart of Nave: each sets everything the other changes, so they can be called in either
// order and repeatedly. A setting added to one needs its opposite in the other.
void MenuArea::Hotel() {
    if (BotonCambio) BotonCambio->SetActive(true);
    ActivarPagina(Pestana, 0, true);
    ActivarPagina(Pestana, 1, true);
    if (ImNave) ImNave->sprite = SpriHotel;
    for (Button* b : BotonHotel)
        if (b) b->interactable = true;
    if (BotonCambioInfo && !PosBotInfo.empty()) BotonCambioInfo->anchoredPosition = PosBotInfo[0];
}

void MenuArea::Nave() {
    if (BotonCambio) BotonCambio->SetActive(false);
    ActivarPagina(Pestana, 0, true);
    // The achievements page is switched off here, so bringing it in front would show nothing until
    // Hotel activates it again.
    ActivarPagina(Pestana, 1, false);
    if (ImNave) ImNave->sprite = SpriNave;
    for (Button* b : BotonHotel)
        if (b) b->interactable = false;
    if (BotonCambioInfo && PosBotInfo.size() > 1) BotonCambioInfo->anchoredPosition = PosBotInfo[1];
}

// Subir does not undo this, since it only changes the order of the pages; Hotel or Nave has to
// reactivate the upgrades page.
void MenuArea::Desac() {
    for (size_t i = 0; i < Pestana.size(); ++i) ActivarPagina(Pestana, i, false);
}

// The names are the keys by which fields and methods are reached, so renaming one breaks whatever
// refers to it. Etiquetas is not listed and has to be filled directly by code before Start reads
// it.
void MenuArea::Reflect(Reflector& r) {
    r.Field("hori", hori);
    r.Field("Pestana", Pestana);
    r.Field("RepararTexto", RepararTexto);
    r.Field("anim", anim);
    r.Field("TipoBoton", TipoBoton);
    r.Field("Botones", Botones);
    r.Field("Estadisticas", Estadisticas);
    r.Field("LogrosObjetos", LogrosObjetos);
    r.Field("Fondos", Fondos);
    r.Field("Recompensas", Recompensas);
    r.Field("BotonRestaurar", BotonRestaurar);
    r.Field("BotonCambio", BotonCambio);
    r.Field("Completo", Completo);
    r.Field("LogroDisponible", LogroDisponible);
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
    r.Field("slide", slide);
    r.Property("Arriba", [this] { return Arriba(); });
    r.Method("Subir", [this] { Subir(); });
    r.Method("Bajar", [this] { Bajar(); });
    r.Method("CambioAMejoras", [this] { CambioAMejoras(); });
    r.Method("CambioALogos", [this] { CambioALogos(); });
    r.Method("CambioAInfo", [this] { CambioAInfo(); });
    r.Method("AjustarEstats", [this] { AjustarEstats(); });
    r.Method("Hotel", [this] { Hotel(); });
    r.Method("Nave", [this] { Nave(); });
    r.Method("Desac", [this] { Desac(); });
}

}  // namespace nebula
