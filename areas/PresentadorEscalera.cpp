/*
 * Draws an area's upgrade ladder into the one area menu that the areas take turns using.
 * RefrescarMenuArea hides what the last area left, has LlenarFila fill a row for each element
 * below its top level, lets the area's callback set its figures and then raises the panel. Because
 * the widgets are reused, each state of a row must set whatever another state may have changed.
 * Missing widgets and out-of-range entries are skipped, leaving the old text or picture in place.
 */
#include "areas/PresentadorEscalera.h"

#include <algorithm>
#include <optional>

#include "areas/AreaMejorable.h"
#include "areas/MenuArea.h"
#include "areas/MenuFilas.h"
#include "core/GameObject.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "presentation/Tutorial.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {
namespace {

void Mostrar(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
// Switches the component's whole game object, not just the component.
void Mostrar(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

// Null when k is past the end, which Mostrar ignores, so label and icon lists may differ in
// length.
template <class T>
T* At(std::vector<T*>& v, size_t k) {
    return k < v.size() ? v[k] : nullptr;
}

const std::string* Entry(const std::vector<std::string>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? &v[static_cast<size_t>(k)] : nullptr;
}

// Reward text: while instalments are due the amount follows a non-empty text unless it is 0; once the
// final payment is due a non-empty text stands alone.
std::string TextoRecompensa(const Mejora& m, bool pagoFinal) {
    // An empty text gives a plus sign and the amount, even for 0 or at the final payment.
    const std::string amount = PlainNumber(m.Recompensa.y);
    if (m.TextoRecompensa.empty()) return "+" + amount;
    if (pagoFinal || m.Recompensa.y == 0) return m.TextoRecompensa;
    return m.TextoRecompensa + amount;
}

}  // namespace

// Puts the row in one of three states: locked, final payment due, or instalment due. If the
// element offers nothing it returns before touching the row, which then stays hidden as the caller
// left it.
void PresentadorEscalera::LlenarFila(BotonDesplegable& b, int j, int nivelTexto, bool tutorial) const {
    const std::optional<Oferta> o = area_.Ofrece(j);
    if (!o) return;
    const Mejora* m = o->rung;
    const Inventario* inv = Inventario::Inst;
    const MenuArea* menu = MenuArea::Inst;
    const int n = o->plazos;
    const int p = o->pagadas;

    if (b.Nivel) b.Nivel->text = std::to_string(nivelTexto);
    // The bar counts instalments: 1 paid of 3 fills a third.
    if (b.Slider) {
        b.Slider->minValue = 0;
        b.Slider->maxValue = static_cast<float>(n);
        b.Slider->value = static_cast<float>(p);
    }
    // Fondos is the area's first index in the menu's backgrounds, so a base of 4 puts element 2 on
    // entry 6.
    if (b.Imagen && menu)
        if (const std::string* s = Entry(menu->Fondos, area_.Fondos + j)) b.Imagen->sprite = *s;

    // Runs to the longer of the two lists so that no label or icon from an earlier fill stays
    // visible.
    auto costes = [&](bool on) {
        for (size_t k = 0; k < std::max(b.Requisito.size(), b.ImRequisito.size()); ++k) {
            Mostrar(At(b.Requisito, k), on);
            Mostrar(At(b.ImRequisito, k), on);
        }
    };
    auto recompensa = [&](bool pagoFinal) {
        Mostrar(b.Requerimiento, false);
        Mostrar(b.Candado, false);
        Mostrar(b.ImagenRecompensa, true);
        Mostrar(b.Recompensa, true);
        if (b.ImagenRecompensa && menu)
            if (const std::string* s = Entry(menu->Recompensas, static_cast<int>(m->Recompensa.x)))
                b.ImagenRecompensa->sprite = *s;
        if (b.Recompensa) b.Recompensa->text = TextoRecompensa(*m, pagoFinal);
    };

    // Locked: prices and reward give way to the padlock and the requirement text in the current
    // language. Requirements count from 1, so number 9 reads entry 8. This is the only state that
    // disables the button.
    if (!o->desbloqueado) {
        Mostrar(b.PrecioEtapa, false);
        costes(false);
        Mostrar(b.PrecioMejora, false);
        Mostrar(b.Requerimiento, true);
        Mostrar(b.Candado, true);
        Mostrar(b.ImagenRecompensa, false);
        Mostrar(b.Recompensa, false);
        if (b.Requerimiento && inv->Idioma >= 0 && static_cast<size_t>(inv->Idioma) < inv->TextoRequisito.size())
            if (const std::string* t = Entry(inv->TextoRequisito[static_cast<size_t>(inv->Idioma)].Texto, m->Requisito - 1))
                b.Requerimiento->text = *t;
        if (b.Boton) b.Boton->interactable = false;
    } else if (o->PagoFinal()) {
        if (tutorial) LeccionMejora();
        recompensa(true);
        Mostrar(b.PrecioEtapa, false);
        Mostrar(b.PrecioMejora, true);
        if (b.PrecioMejora) b.PrecioMejora->text = FormatGold(m->Oro);
        // Hides every cost line first, then the loop shows as many as this payment has. Otherwise
        // a payment with one cost could keep a second line from the row's previous use.
        costes(false);
        if (inv) {
            size_t k = 0;
            for (const LineaCoste& l : o->costes) {
                Text* label = At(b.Requisito, k);
                Image* icon = At(b.ImRequisito, k);
                ++k;
                Mostrar(label, true);
                Mostrar(icon, true);
                if (label) {
                    label->text = std::to_string(l.necesita);
                    // Needing 60 with 40 held turns the number red; with 60 held it is white. An
                    // invalid cost is red whatever the amounts.
                    if (menu) label->color = !l.valido || l.necesita > l.tiene ? menu->Rojo : menu->Blanco;
                }
                if (icon)
                    if (const std::string* s = Entry(l.planta ? inv->SpritePlantas : inv->SpriteMineral, l.tipo))
                        icon->sprite = *s;
            }
        }
        // Stays pressable even with red costs, so the row itself does not stop a purchase that
        // cannot be paid.
        if (b.Boton) b.Boton->interactable = true;
    } else {
        Mostrar(b.PrecioEtapa, true);
        costes(false);
        Mostrar(b.PrecioMejora, false);
        // The number of instalments paid is also the index of the next one: after 1 paid, entry 1,
        // the second price, is shown.
        if (b.PrecioEtapa) b.PrecioEtapa->text = FormatGold(m->OroFases[static_cast<size_t>(p)]);
        if (b.Boton) b.Boton->interactable = true;
        recompensa(false);
    }
    // Shown last, once its contents are set.
    Mostrar(b.Objeto, true);
}

void PresentadorEscalera::RefrescarMenuArea(bool BotonesDesplegables::*flag, int areaLogro,
                                            const std::function<void(MenuArea&)>& info) const {
    const AreaMejorable& a = area_;
    MenuArea* menu = MenuArea::Inst;
    if (!menu) return;
    // The pointer to member lets each area name its own dispatcher flag, so this one method serves
    // them all.
    if (menu->TipoBoton) menu->TipoBoton->*flag = true;
    menu->Logro = a.Logros;
    menu->NumLogros = a.NumLogros;
    if (areaLogro >= 0) MenuLlenarLogros(menu->LogrosObjetos, a.Logros, a.NumLogros, areaLogro);

    // The previous area may have used more rows, so all are hidden before this area's are filled.
    for (BotonDesplegable& b : menu->Botones) Mostrar(b.Objeto, false);
    Mostrar(menu->BotonRestaurar, false);
    bool alguna = false;
    for (size_t e = 0; e < a.areas.size() && e < menu->Botones.size(); ++e) {
        const int j = static_cast<int>(e);
        // Elements at their top get no row. If that holds for every element, alguna stays false
        // and the completion banner appears.
        if (a.NivelAreas[e] >= a.NivelMaximo(j)) continue;
        LlenarFila(menu->Botones[e], j, a.NivelMostrado(a.NivelAreas[e]), a.TutorialEnMenu());
        alguna = true;
    }
    Mostrar(menu->Completo, !alguna);

    // Undoes the hiding an earlier area did through OcultarTexto. It has to run before info, which
    // hides the cells this area does not use.
    for (size_t k = menu->Estadisticas.size(); k-- > 0;) {
        Text* t = menu->Estadisticas[k].Texto;
        if (t && t->gameObject().parent()) t->gameObject().parent()->SetActive(true);
        Mostrar(t, true);
    }
    info(*menu);

    menu->AjustarEstats();
    // Raising a panel selects the upgrades page by default, so page 2 is switched on only
    // afterwards.
    menu->Subir();
    if (menu->Pestana.size() > 2) Mostrar(menu->Pestana[2], true);
    MenuLlenarAyudas(menu->Ayudas, menu->IdiomaText, menu->SprAyuda, a.Ayuda, a.NumAyudas,
                     Inventario::Inst ? Inventario::Inst->Idioma : 0);
}

void PresentadorEscalera::PonerEstadistica(MenuArea& menu, size_t k, int icono, const std::string& texto) {
    if (k >= menu.Estadisticas.size()) return;
    Estadistica& row = menu.Estadisticas[k];
    if (row.Imagen)
        if (const std::string* s = Entry(menu.Recompensas, icono)) row.Imagen->sprite = *s;
    if (row.Texto) row.Texto->text = texto;
}

// A figure the area does not have: its whole cell goes, since a picture with no number says nothing.
void PresentadorEscalera::OcultarTexto(MenuArea& menu, size_t k) {
    if (k >= menu.Estadisticas.size()) return;
    Estadistica& row = menu.Estadisticas[k];
    // Hides the text and the fitter's object separately, as a row may lack either. The next
    // refresh shows the text and its parent again.
    Mostrar(row.Texto, false);
    if (row.fitter) Mostrar(&row.fitter->gameObject(), false);
}

void PresentadorEscalera::LeccionMejora() {
    constexpr int kLeccionMejora = 2;
    // Does nothing once Mejora is set, or while the time service or the tutorial is absent, so
    // callers need no check of their own.
    if (WroldTimeAPI::Inst && !WroldTimeAPI::Inst->Mejora && Tutorial::Inst) Tutorial::Inst->Cambio(kLeccionMejora);
}

}  // namespace nebula
