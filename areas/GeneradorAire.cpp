/*
 * Keeps the hotel's air supply: how many guests it can carry, how many are in the zone, and which
 * generator can be built next. Awake derives the capacity from the saved levels, and Start then
 * uses those levels to find the next generator to offer, so Awake must run first. Later, AnadirGen
 * builds and the inherited ladder upgrades, reporting back through AlSubirNivel. Either path
 * raises CapacidadO2 and MaxO2 together, notifies GestorNave and redraws the label.
 */
#include "areas/GeneradorAire.h"

#include <algorithm>

#include "areas/MenuArea.h"
#include "areas/MenuGenerador.h"
#include "areas/PresentadorEscalera.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "core/UI.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GeneradorAire, Inst)

namespace {

constexpr int kGeneradorLogro = 6;
constexpr int kConstruibles = 3;  // generators 1, 2 and 3
constexpr Color kTeal{0, 1, 0.873f, 1};
constexpr Color kNaranja{1, 0.408f, 0, 1};

}  // namespace

// With 5 rungs the top level is 5: level 4 still pays rung 4, and level 5 shows that rung's model
// with nothing left to buy.
int GeneradorAire::NivelMaximo(int i) const { return static_cast<int>(areas[static_cast<size_t>(i)].mejoras.size()); }

void GeneradorAire::Awake() {
    CargarNiveles();
    MostrarModelos();
    // AporteO2 holds totals by level, not steps. With entries 1, 3, 6 a level 2 generator gives 3,
    // and a level past the table's end counts as the last entry.
    CapacidadO2 = 0;
    for (int level : NivelAreas)
        if (level >= 1 && !AporteO2.empty())
            CapacidadO2 += AporteO2[static_cast<size_t>(std::min(level - 1, static_cast<int>(AporteO2.size()) - 1))];
    MaxO2 = CapacidadO2;
    CheckPantalla();
}

void GeneradorAire::Start() {
    auto construido = [this](size_t g) { return g < NivelAreas.size() && NivelAreas[g] != 0; };
    // CualMejorar + 1 is the next generator to build, and CualMejorar its index in OroAnadir. With
    // all of them built this gives 2 after loading but 3 after AnadirGen; the level test or the
    // range test hides the button in either case.
    CualMejorar = !construido(1) ? 0 : !construido(2) ? 1 : 2;
    PonerBotonAnadir();
    SumarAlHotel();
}

// Shown with the next price while a generator remains to be built.
void GeneradorAire::PonerBotonAnadir() {
    MenuGenerador* menu = MenuGenerador::Inst;
    if (!menu) return;
    const size_t g = static_cast<size_t>(CualMejorar + 1);
    const bool quedan = CualMejorar < kConstruibles && g < NivelAreas.size() && NivelAreas[g] == 0 &&
                        static_cast<size_t>(CualMejorar) < OroAnadir.size();
    if (menu->AnadirBoton) menu->AnadirBoton->SetActive(quedan);
    if (quedan && menu->BotAnText) menu->BotAnText->text = std::to_string(OroAnadir[static_cast<size_t>(CualMejorar)]);
}

void GeneradorAire::CheckPantalla() {
    // One flag drives the whole display: 5/5 is orange with the alerts shown, 4/5 is teal with O2
    // shown. Code that changes CantidadGente or MaxO2 must call this method for the display to
    // follow.
    const bool lleno = CantidadGente == MaxO2;
    if (TextPan) {
        TextPan->text = std::to_string(CantidadGente) + "/" + std::to_string(MaxO2);
        TextPan->color = lleno ? kNaranja : kTeal;
    }
    if (Alerta) Alerta->SetActive(lleno);
    if (Exclamacion) Exclamacion->SetActive(lleno);
    if (O2) O2->SetActive(!lleno);
}

std::optional<float> GeneradorAire::PrecioGenerador() const {
    if (CualMejorar < 0 || CualMejorar >= kConstruibles || static_cast<size_t>(CualMejorar) >= OroAnadir.size())
        return std::nullopt;
    const size_t g = static_cast<size_t>(CualMejorar + 1);
    // Every generator built: the button is hidden, and a stray call must not rebuild the last one.
    if (g >= NivelAreas.size() || NivelAreas[g] != 0) return std::nullopt;
    return static_cast<float>(OroAnadir[static_cast<size_t>(CualMejorar)]);
}

void GeneradorAire::AnadirGen() {
    Inventario* inv = Inventario::Inst;
    const std::optional<float> precio = PrecioGenerador();
    if (!inv || !precio) return;
    // Taken before CualMejorar moves on, so the lines below still mean the generator being paid
    // for.
    const size_t g = static_cast<size_t>(CualMejorar + 1);
    if (!inv->Gastar(*precio)) {
        Sonido(sound::kRefused);
        if (MenuGenerador::Inst) Efectos::DestellarPrecio(MenuGenerador::Inst->BotAnText);
        return;
    }
    SavedGame::SetInt(keys::AreaLevel(Texto, static_cast<int>(g)), 1);
    MaxO2 += 1;
    CapacidadO2 += 1;
    // Called once the capacity has grown, so the ship manager runs with the new figures in place.
    if (GestorNave::Inst) GestorNave::Inst->Comenzar();
    CualMejorar += 1;
    PonerBotonAnadir();
    NivelAreas[g] = 1;
    Celebrar(g);
    MostrarModelo(static_cast<int>(g));
    ContarNivel(static_cast<int>(g));
    ActualizarMenu();
    CheckPantalla();
    Sonido(sound::kRepairOrUpgrade);
}

void GeneradorAire::Mejora(int i) { MejorarArea(i); }

void GeneradorAire::AlSubirNivel(int i, int L) {
    // Level 1 comes from AnadirGen, so the steps start at 2. With entries 1, 3, 6, reaching level
    // 3 adds 6 − 3 = 3; a level past the table adds nothing, in line with the limit in Awake.
    if (L >= 2 && static_cast<size_t>(L - 1) < AporteO2.size()) {
        const int mas = AporteO2[static_cast<size_t>(L - 1)] - AporteO2[static_cast<size_t>(L - 2)];
        CapacidadO2 += mas;
        MaxO2 += mas;
    }
    CheckPantalla();
    if (GestorNave::Inst) GestorNave::Inst->Comenzar();
    Celebrar(static_cast<size_t>(i));
}

void GeneradorAire::ActualizarMenu() {
    MenuGenerador* menu = MenuGenerador::Inst;
    if (!menu) return;
    MenuLlenarLogros(menu->LogrosObjetos, Logros, NumLogros, kGeneradorLogro);
    bool alguna = false;
    for (size_t g = 0; g < menu->Botones.size(); ++g) {
        BotonDesplegable& b = menu->Botones[g];
        const int level = g < NivelAreas.size() ? NivelAreas[g] : 0;
        // The bounds test comes first because NivelMaximo indexes `areas` unchecked. Unbuilt and
        // finished generators have nothing to buy on their ladders, so their rows are hidden.
        if (g >= NivelAreas.size() || level == 0 || level >= NivelMaximo(static_cast<int>(g))) {
            if (b.Objeto) b.Objeto->SetActive(false);
            continue;
        }
        PresentadorEscalera(*this).LlenarFila(b, static_cast<int>(g), level, false);
        alguna = true;
    }
    // Levels only rise, so the banner once shown stays.
    if (!alguna && menu->Completo) menu->Completo->SetActive(true);
    if (!menu->Estadisticas.empty() && menu->Estadisticas[0].Texto)
        menu->Estadisticas[0].Texto->text = std::to_string(MaxO2);
    menu->Subir();
    if (menu->Info && MenuArea::Inst && Inventario::Inst) {
        const auto& textos = MenuArea::Inst->IdiomaText;
        const size_t idioma = static_cast<size_t>(Inventario::Inst->Idioma);
        // The language and the text index are both checked; if either is out of range, the panel
        // keeps its former text.
        if (idioma < textos.size() && Ayuda >= 0 && static_cast<size_t>(Ayuda) < textos[idioma].Texto.size())
            menu->Info->text = textos[idioma].Texto[static_cast<size_t>(Ayuda)];
    }
}

void GeneradorAire::Reflect(Reflector& r) {
    ReflectEscalera(r, "Nivel", "Mejora");
    r.Field("AporteO2", AporteO2);
    r.Field("OroAnadir", OroAnadir);
    r.Field("CapacidadO2", CapacidadO2);
    r.Field("MaxO2", MaxO2);
    r.Field("CualMejorar", CualMejorar);
    r.Field("CantidadGente", CantidadGente);
    r.Field("TextPan", TextPan);
    r.Field("Alerta", Alerta);
    r.Field("Exclamacion", Exclamacion);
    r.Field("O2", O2);
    r.Method("AnadirGen", [this] { AnadirGen(); });
    r.Method("CheckPantalla", [this] { CheckPantalla(); });
}

}  // namespace nebula
