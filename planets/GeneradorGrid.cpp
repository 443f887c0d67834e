/*
 * Runs a digging mini-game on a board of staggered cells stacked in rock layers, with seeds hidden
 * under the two deepest layers. Showing the game leads through EmpezarTrasFrame and Empezar to
 * CrearTerreno, which builds the rock and has PonerRecompensa hide the seeds. A tap seen in Update
 * spends battery and launches a pooled effect; when AnimDisparo ends, Reciclar swaps it for dust
 * and HacerDmg breaks the rock. Toque locks input between tap and damage, while Fin locks it once
 * the dig is over. Grid holds the rock, TableroInfo marks which cells cover a seed, and
 * SemillasDescubiertas counts the cells still covering each one.
 */
#include "planets/GeneradorGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Engine.h"
#include "core/EngineLog.h"
#include "core/GameObject.h"
#include "areas/Naves.h"
#include "inventory/Inventario.h"
#include "planets/Enlaces.h"
#include "planets/MusicaMini.h"
#include "planets/Planetas.h"
#include "presentation/SoundIds.h"
#include "rewards/GestorADS.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GeneradorGrid, Inst)

namespace {

// Sides of the dust square for the wave and for the other tool, before Reciclar multiplies them by
// Factor.
constexpr float kPolvoOnda = 400, kPolvoLaser = 200;
// Seconds a found seed's picture stays on the board before DesaparecerSem destroys it.
constexpr float kDesaparecer = 0.5f;

// Without a WroldTimeAPI instance this gives false, so the dig then runs as the lesson.
bool TutoSemillaHecho() { return WroldTimeAPI::Inst && WroldTimeAPI::Inst->Semilla; }

void Ver(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void Casilla::Reflect(Reflector& r) {
    r.Field("Ima", Ima);
    r.Field("CasillaObj", CasillaObj);
    r.Field("Vida", Vida);
    r.Field("Modelo", Modelo);
    r.Field("Tipo", Tipo);
}

// Dmg is matched by position with the offsets that Awake writes into Coordenadas, so the two must
// keep the same order. Coordenadas itself is not listed here because Awake rebuilds it.
void Herramienta::Reflect(Reflector& r) {
    r.Field("Dmg", Dmg);
    r.Field("GastoBateria", GastoBateria);
}

// Tamano is listed, but Awake overwrites it to agree with the number of offsets it gives the kind.
void SemillaGrid::Reflect(Reflector& r) {
    r.Field("Tamano", Tamano);
    r.Field("Imagen", Imagen);
    r.Field("TamanoImagen", TamanoImagen);
}

// Fills in the cell shapes as {row, column} offsets, one list for even rows and one for odd rows,
// and preloads the pools. Two lists are needed because CrearTerreno shifts odd rows half a cell to
// the right: the same outline on screen needs different column offsets depending on the row it
// starts from.
void GeneradorGrid::Awake() {
    using P = std::vector<std::array<int, 2>>;
    // The wave: the cell and its six neighbours, whose columns depend on the row's parity.
    herramientas[0].Coordenadas[0] = P{{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {0, 0}};
    // From an odd row, the neighbours above and below are in the same column and the next one;
    // from an even row, in the previous column and the same one. The centre {0, 0} comes last in
    // both lists, so the last wave entry of Dmg is the damage to the tapped column.
    herramientas[0].Coordenadas[1] = P{{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    herramientas[1].Coordenadas[0] = herramientas[1].Coordenadas[1] = P{{0, 0}};
    // Even kinds cover a triangle of three cells and odd kinds a slanted block of four. Tamano
    // must equal the length of both lists, since it becomes the count of cells to break before the
    // seed is found.
    for (size_t t = 0; t < semillas.size(); ++t) {
        SemillaGrid& s = semillas[t];
        if (t % 2 == 0) {
            s.Tamano = 3;
            s.Coordenadas[0] = P{{0, 0}, {0, 1}, {1, 0}};
            s.Coordenadas[1] = P{{0, 0}, {0, 1}, {1, 1}};
        } else {
            s.Tamano = 4;
            s.Coordenadas[0] = P{{0, 0}, {0, 1}, {1, -1}, {1, 0}};
            s.Coordenadas[1] = P{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        }
    }
    // Shot effects share pools[0] and dust uses pools[1]. Update and Reciclar ask Has before
    // taking an object, so the game also copes with a pool that was not loaded.
    if (PreOnda && PreRayo && PadreRayos) {
        pools[0].PreLoad(*PreOnda, 2, PadreRayos);
        pools[0].PreLoad(*PreRayo, 2, PadreRayos);
    }
    if (PrePolvo && PadrePolvo) pools[1].PreLoad(*PrePolvo, 2, PadrePolvo);
}

void GeneradorGrid::AlMostrar() {
    if (MusicaMiniJuego) {
        if (Planeta >= 0 && static_cast<size_t>(Planeta) < Canciones.size())
            MusicaMiniJuego->clip = Canciones[static_cast<size_t>(Planeta)];
        MusicaMiniJuego->gameObject().SetActive(true);
    }
    // Input stays blocked as the travel left it: the going transition clears Fin when it ends.
    const bool primera = !Primero;
    // Set at the first showing, so later showings pass primera as false and keep the scale already
    // worked out.
    Primero = true;
    StartCoroutine(EmpezarTrasFrame(primera));
}

// Waits for the end of the frame before reading the canvas scale, then starts the dig. The
// spacings must be ready before Empezar, because CrearTerreno places and sizes the cells with
// them. They are computed on the first showing, and again only if Factor is still 0.
Routine GeneradorGrid::EmpezarTrasFrame(bool primera) {
    co_await EndOfFrame();
    if (primera || Factor == 0) {
        const float escalaUI = canv ? canv->scaleFactor : 1.0f;
        Factor = escalaUI / kFactorReferencia * AjustePantalla;
        EspacioH = EspacioHC * Factor;
        EspacioV = EspacioVC * Factor;
        Espacio3D = Espacio3DC * Factor;
    }
    Empezar();
}

void GeneradorGrid::CasEmpezar() { Empezar(); }

// The seed lesson's next try digs on in the same rock with a full battery, so every try breaks
// more of it and the lesson always ends on a seed found.
void GeneradorGrid::SeguirTuto() {
    Onda();
    Bateria = Naves::Inst ? Naves::Inst->Bateria : Naves::kBateriaInicial;
    // All segments go on first because AjustarBateria can only hide them, never show them.
    for (GameObject* b : Baterias) b->SetActive(true);
    AjustarBateria();
    Fin = false;
}

// Selects tool 0, the wave, and enables both buttons. In BotonesSpr, 0 and 1 are the first button
// unchosen and chosen, 2 is that button when the charge no longer covers the wave, and 3 and 4 are
// the second button unchosen and chosen.
void GeneradorGrid::Onda() {
    NumHerramienta = 0;
    if (BotonIm.size() >= 2 && BotonesSpr.size() >= 5) {
        BotonIm[0]->sprite = BotonesSpr[1];
        BotonIm[1]->sprite = BotonesSpr[3];
    }
    Herramientas(true);
}

// Resets the tool, the counters and the panel, then builds new ground. TableroInfo has to be
// emptied before CrearTerreno, since PonerRecompensa reads its marks to keep seeds from
// overlapping.
void GeneradorGrid::Empezar() {
    Onda();
    SemInfo = {0, 0, 0};
    TableroInfo = {};
    Ver(MenuFinal, false);
    for (Text* t : SemTex) t->text = "x0";
    for (Text* t : RecompensaFinal) t->text = "x 0";
    CrearTerreno();
}

// A planet with no entry in TipoCapa counts as having 0 layers; CrearTerreno then builds no rock
// and hides no seeds.
int GeneradorGrid::NumCapas() const {
    if (Planeta < 0 || static_cast<size_t>(Planeta) >= TipoCapa.size()) return 0;
    return static_cast<int>(TipoCapa[static_cast<size_t>(Planeta)].Capa.size());
}

// Builds a dig from nothing: removes the old cells and seed pictures, refills the battery, picks
// the planet's pictures, lays the rock layer by layer and finally hides the seeds. Seeds come last
// because PonerRecompensa centres each picture on cells that must already be placed.
void GeneradorGrid::CrearTerreno() {
    Engine& e = engine();
    // The advert may be offered again in each new dig.
    Ad = false;
    for (GameObject* p : Padre)
        for (GameObject* ch : p->children()) e.Destroy(ch);
    for (GameObject* p : CapaRecompensas)
        for (GameObject* ch : p->children()) e.Destroy(ch);

    const int L = NumCapas();
    Grid.assign(static_cast<size_t>(L), std::vector<std::vector<Casilla>>(Filas, std::vector<Casilla>(Columnas)));
    Bateria = Naves::Inst ? Naves::Inst->Bateria : Naves::kBateriaInicial;
    // A negative Planeta turns into a huge index here, which the size checks below reject.
    const auto p = static_cast<size_t>(Planeta);
    if (Fondos.size() >= 2 && p < Fondo0.size() && p < Fondo1.size()) {
        Fondos[0]->sprite = Fondo0[p];
        Fondos[1]->sprite = Fondo1[p];
    }
    SemInfo[0] = SemInfo[1] = 0;

    // First seed type of this planet, used to turn a type into a slot of the counters. The
    // inventory's list decides where it has an even entry for the planet; otherwise it stays at
    // twice the planet number, for example 4 for planet 2.
    MinIdSem = 2 * Planeta;
    if (Inventario* inv = Inventario::Inst) {
        for (size_t t = 0; t < inv->ListaTiposPlantas.size(); t += 2)
            if (inv->ListaTiposPlantas[t].Planeta == Planeta) {
                MinIdSem = static_cast<int>(t);
                break;
            }
        for (size_t i = 0; i < 2; ++i) {
            const auto t = static_cast<size_t>(MinIdSem) + i;
            if (t >= inv->Semillas.size()) continue;
            if (i < SemIma.size()) SemIma[i]->sprite = inv->Semillas[t];
            if (i < RecompensasIm.size()) RecompensasIm[i]->sprite = inv->Semillas[t];
        }
    }
    for (GameObject* b : Baterias) b->SetActive(true);

    // Layer 0 in front; each seed layer directly behind the layer it belongs to.
    if (Padre.size() == 5 && CapaRecompensas.size() == 2 && L >= 2) {
        // Layer k takes index 5 - k, so Padre[4] sits at 1 and Padre[0] at 5.
        for (int k = 4; k >= 0; --k) Padre[static_cast<size_t>(k)]->SetSiblingIndex(1 + (4 - k));
        // Parked past the five layers, which hold 1 to 5, before it is moved down to the index of
        // its own layer.
        CapaRecompensas[1]->SetSiblingIndex(6);
        CapaRecompensas[0]->SetSiblingIndex(Padre[static_cast<size_t>(L - 2)]->GetSiblingIndex());
        CapaRecompensas[1]->SetSiblingIndex(Padre[static_cast<size_t>(L - 1)]->GetSiblingIndex());
    }

    if (PosicionInicio) {
        auto* rt = PosicionInicio->GetComponent<RectTransform>();
        // The start position is read once, while PosIni is still zero; later digs put the object
        // back there.
        if (PosIni.x == 0 && PosIni.y == 0 && rt) PosIni = rt->anchoredPosition;
        if (rt) rt->anchoredPosition = PosIni;
    }

    for (int k = 0; k < L && PreCasilla; ++k) {
        const CapasInfo& capa = TipoCapa[p].Capa[static_cast<size_t>(k)];
        // A new noise offset for each layer, so the layers of one dig do not repeat the same
        // pattern.
        semilla = e.random.Range(Sem.x, Sem.y);
        for (int r = 0; r < Filas; ++r)
            for (int c = 0; c < Columnas; ++c) {
                GameObject* obj = e.Instantiate(*PreCasilla, Padre[static_cast<size_t>(k)]);
                // The sample moves 1/escala for each column but a whole unit for each row, so the
                // spread of rock along a row differs from the spread down a column.
                const float ruido = PerlinNoise((semilla + static_cast<float>(c)) / escala,
                                                semilla / escala + static_cast<float>(r));
                // The first threshold above the noise value picks the rock, so Frecuencias is
                // meant to be read in ascending order. With thresholds 0.3 and 0.6, a value of
                // 0.45 picks entry 1, while 0.7 passes both and falls back to entry 0.
                size_t i = 0;
                for (size_t j = 0; j < capa.Frecuencias.size(); ++j)
                    if (ruido < capa.Frecuencias[j]) {
                        i = j;
                        break;
                    }
                const int T = capa.TipoRoca[i];
                const TipRoc& roca = TiposRoca[static_cast<size_t>(T)];
                const int m = e.random.Range(0, static_cast<int>(roca.Sprites.size()));
                const auto& fotos = roca.Sprites[static_cast<size_t>(m)].sprites;
                // A cell has as much life as its variant has pictures, and life v shows picture v
                // - 1. With three pictures it starts at life 3 showing picture 2, and after one
                // point of damage shows picture 1.
                const int vida = static_cast<int>(fotos.size());
                // The name carries layer, row and column, and is how HacerDmg finds the tapped
                // cell. LeerNombre expects exactly this form, including the last slash.
                obj->name = std::to_string(k) + "/" + std::to_string(r) + "/" + std::to_string(c) + "/";
                Casilla& cas = Grid[static_cast<size_t>(k)][static_cast<size_t>(r)][static_cast<size_t>(c)];
                cas.Ima = obj->GetComponent<Image>();
                cas.CasillaObj = obj;
                cas.Vida = vida;
                cas.Modelo = m;
                cas.Tipo = T;
                if (cas.Ima) cas.Ima->sprite = fotos[static_cast<size_t>(vida - 1)];
                if (auto* rt = obj->GetComponent<RectTransform>()) {
                    // Odd rows move right by half a cell, rows run downwards, and each deeper
                    // layer is drawn Espacio3D lower to give depth. In layer 1, row 1, column 2
                    // lands at 2.5 EspacioH to the right and EspacioV + Espacio3D below the start.
                    rt->anchoredPosition = {PosIni.x + EspacioH * static_cast<float>(c) + (r % 2 ? EspacioH / 2 : 0),
                                            PosIni.y - EspacioV * static_cast<float>(r) - Espacio3D * static_cast<float>(k)};
                    // Taller than the row spacing, so each row overlaps the next by 12% of
                    // EspacioV.
                    rt->sizeDelta = {EspacioH, EspacioV * 1.12f};
                }
            }
    }

    // Planet 0 hides 3 seeds, planet 1 hides 4, and from planet 3 on the number stays at 6.
    NumeroRecompensas = std::min(Planeta + 3, 6);
    if (!TutoSemillaHecho()) expedicion::RecompensasTutorial(NumeroRecompensas);
    // Kept so that Espera can tell whether the lesson's dig found nothing: the two numbers are
    // then still equal.
    NumRecTuto = NumeroRecompensas;
    GameSem.assign(static_cast<size_t>(NumeroRecompensas), nullptr);
    // Must be empty before the seeds are placed: PonerRecompensa appends to it, so entry n belongs
    // to seed n only if the seeds are added in order.
    SemillasDescubiertas.clear();
    if (L < 2) return;
    for (int n = 0; n < NumeroRecompensas; ++n) {
        // Rolls 0 to 69 give the planet's first kind, with three cells, and 70 to 99 the second,
        // with four.
        const int tirada = e.random.Range(0, 100);
        PonerRecompensa(2 * Planeta + (tirada >= 70 ? 1 : 0), n);
    }
}

// Hides seed number NumSem of kind ID under one of the two deepest layers. It draws a row, a
// column and a layer at random until the whole shape lies on the board over unmarked cells, so it
// needs room to be left for the shape. Then it marks the cells, places the picture and records how
// many cells cover it.
void GeneradorGrid::PonerRecompensa(int ID, int NumSem) {
    Engine& e = engine();
    const SemillaGrid& kind = semillas[static_cast<size_t>(ID)];
    const int L = NumCapas();
    int r = 0, c = 0, a = 0;
    for (;;) {
        r = e.random.Range(0, Filas);
        c = e.random.Range(0, Columnas);
        a = e.random.Range(0, 2);
        bool cabe = true;
        for (auto [dr, dc] : kind.Coordenadas[static_cast<size_t>(r % 2)]) {
            const int rr = r + dr, cc = c + dc;
            if (rr < 0 || rr >= Filas || cc < 0 || cc >= Columnas ||
                TableroInfo[static_cast<size_t>(a)][static_cast<size_t>(rr)][static_cast<size_t>(cc)].Marcada()) {
                cabe = false;
                break;
            }
        }
        if (cabe) break;
    }
    // The sum of the covered cells' positions, divided by their number below, centres the picture
    // on the shape. Cells at x = 0, 10 and 5 put it at x = 5.
    Vec2 suma;
    for (auto [dr, dc] : kind.Coordenadas[static_cast<size_t>(r % 2)]) {
        const auto rr = static_cast<size_t>(r + dr), cc = static_cast<size_t>(c + dc);
        TableroInfo[static_cast<size_t>(a)][rr][cc] = {NumSem, ID};
        // Seed layer 0 lies under rock layer L - 2 and seed layer 1 under L - 1; HacerDmg uses the
        // same mapping in reverse.
        const Casilla& cas = Grid[static_cast<size_t>(L - 2 + a)][rr][cc];
        if (cas.CasillaObj)
            if (auto* rt = cas.CasillaObj->GetComponent<RectTransform>()) suma = suma + rt->anchoredPosition;
    }
    if (PreSemilla && static_cast<size_t>(a) < CapaRecompensas.size()) {
        GameObject* pic = e.Instantiate(*PreSemilla, CapaRecompensas[static_cast<size_t>(a)]);
        GameSem[static_cast<size_t>(NumSem)] = pic;
        if (auto* img = pic->GetComponent<Image>()) {
            img->sprite = kind.Imagen;
            // The inventory's picture stands in only when the kind has none of its own.
            if (Inventario::Inst && static_cast<size_t>(ID) < Inventario::Inst->Semillas.size() && kind.Imagen.empty())
                img->sprite = Inventario::Inst->Semillas[static_cast<size_t>(ID)];
        }
        if (auto* rt = pic->GetComponent<RectTransform>()) {
            const float n = static_cast<float>(kind.Coordenadas[static_cast<size_t>(r % 2)].size());
            rt->anchoredPosition = suma * (1.0f / n);
            rt->sizeDelta = kind.TamanoImagen * Factor;
        }
    }
    SemillasDescubiertas.push_back(kind.Tamano);
}

// Lists the cells a shape covers around a given cell, keeping the shape's order and dropping those
// off the board. The wave on row 0, column 0 gives three cells instead of seven: (0, 1), (1, 0)
// and (0, 0).
std::vector<std::array<int, 2>> GeneradorGrid::Alcance(const Forma& forma, int fila, int columna) {
    std::vector<std::array<int, 2>> out;
    for (auto [dr, dc] : forma[static_cast<size_t>(fila % 2)]) {
        const int r = fila + dr, c = columna + dc;
        if (r >= 0 && r < Filas && c >= 0 && c < Columnas) out.push_back({r, c});
    }
    return out;
}

// Reads a cell's name back into layer, row and column. The %n count must equal the whole length,
// so "2/3/4/" passes, while extra text after it or a missing last slash fails. On failure out is
// left untouched.
bool GeneradorGrid::LeerNombre(const std::string& nombre, Celda& out) {
    int k = 0, r = 0, c = 0, usados = 0;
    if (std::sscanf(nombre.c_str(), "%d/%d/%d/%n", &k, &r, &c, &usados) != 3 ||
        usados != static_cast<int>(nombre.size()))
        return false;
    if (r < 0 || r >= Filas || c < 0 || c >= Columnas || k < 0) return false;
    out = {k, r, c};
    return true;
}

// Turns a new single touch into a shot. It does nothing while the game is hidden, the dig is over,
// a shot is still in flight, or the battery cannot pay for the chosen tool.
void GeneradorGrid::Update() {
    Engine& e = engine();
    if (!Juego || !Juego->activeInHierarchy()) return;
    if (e.input.touchCount() != 1) return;
    const Touch& t = e.input.GetTouch(0);
    if (t.phase != TouchPhase::Began || Fin || Toque) return;
    const Herramienta& h = herramientas[static_cast<size_t>(NumHerramienta)];
    if (Bateria < h.GastoBateria) return;
    GameObject* blanco = nullptr;
    auto hits = e.ui().HitTest(t.position);
    int indice = 0;
    for (const UIHit& hit : hits) {
        // A reward hit ahead of any rock swallows the tap, without spending battery.
        if (hit.tag == "Recompensa") return;
        if (hit.tag == "Casilla") {
            blanco = hit.object;
            break;
        }
        ++indice;
    }
    if (!blanco) return;

    // Held until HacerDmg clears it, so a second shot cannot start while the first effect plays.
    Toque = true;
    const Prefab* efecto = NumHerramienta == 1 ? PreRayo : PreOnda;
    if (efecto && pools[0].Has(ObjectPool::KeyOf(*efecto))) {
        GameObject* disparo = pools[0].GetObject(*efecto);
        if (auto* rt = disparo->GetComponent<RectTransform>()) {
            const float s = canv && canv->scaleFactor > 0 ? canv->scaleFactor : 1.0f;
            // Touches are in screen pixels from the corner, so the effect is anchored there and
            // the position divided by the canvas scale: 300 pixels at scale 1.5 become 200 units.
            rt->anchorMin = rt->anchorMax = {0, 0};
            rt->anchoredPosition = t.position * (1.0f / s);
        }
        disparo->SetAsLastSibling();
        disparo->SetActive(true);
    } else {
        Reciclar(nullptr, NumHerramienta == 1 ? 0 : 1);  // no effect to wait for
    }
    Bateria -= h.GastoBateria;
    AjustarBateria();
    // Once the charge no longer covers the wave, the other tool is forced and both buttons are
    // disabled, so the player cannot switch back.
    if (Bateria < herramientas[0].GastoBateria) {
        NumHerramienta = 1;
        if (BotonIm.size() >= 2 && BotonesSpr.size() >= 5) {
            BotonIm[1]->sprite = BotonesSpr[4];
            BotonIm[0]->sprite = BotonesSpr[2];
        }
        Herramientas(false);
    }
    Results = std::move(hits);
    Num = indice;
    objetivo_ = blanco;
    if (NumHerramienta == 1) Sonido(sound::kSecondToolStrike, 0.3f);
    else Sonido(sound::kFirstToolStrike, 1);
}

// Hides the segments the charge no longer reaches. Rounding up keeps one lit while any charge
// remains: with capacity 30 and 10 segments each is worth 3, so a charge of 7 leaves 3 lit and
// hides 3 to 9.
void GeneradorGrid::AjustarBateria() {
    const int n = static_cast<int>(Baterias.size());
    const int C = Naves::Inst ? Naves::Inst->Bateria : Naves::kBateriaInicial;
    if (n == 0 || C <= 0) return;
    const float porSegmento = static_cast<float>(C) / static_cast<float>(n);
    const int visibles = static_cast<int>(std::ceil(static_cast<float>(Bateria) / porSegmento));
    for (int i = std::max(visibles, 0); i < n; ++i) Baterias[static_cast<size_t>(i)]->SetActive(false);
}

// Ends a shot: puts dust where the effect was, applies the damage and returns the effect to its
// pool. The damage is applied once whether or not dust is available.
void GeneradorGrid::Reciclar(GameObject* disparo, int ID) {
    // The wave's effect carries a non-zero ID and applies the wave's damage.
    const int herramienta = ID != 0 ? 0 : 1;
    if (PrePolvo && pools[1].Has(ObjectPool::KeyOf(*PrePolvo))) {
        GameObject* polvo = pools[1].GetObject(*PrePolvo);
        auto* rt = polvo->GetComponent<RectTransform>();
        if (rt && disparo)
            if (auto* from = disparo->GetComponent<RectTransform>()) {
                rt->anchorMin = rt->anchorMax = from->anchorMin;
                rt->anchoredPosition = from->anchoredPosition;
            }
        const float lado = (herramienta == 0 ? kPolvoOnda : kPolvoLaser) * Factor;
        if (rt) rt->sizeDelta = {lado, lado};
        HacerDmg(herramienta);
        polvo->SetAsLastSibling();
        polvo->SetActive(true);
    } else {
        HacerDmg(herramienta);
    }
    // Returned last because the dust copies its position from it, and under the prefab it was
    // taken from in Update.
    if (disparo) {
        const Prefab* efecto = ID != 0 ? PreOnda : PreRayo;
        if (efecto) pools[0].RecicleObject(*efecto, disparo);
    }
}

// Called by AnimPolvoDisp when the dust has run its time, so that the object can be used again.
void GeneradorGrid::FinPolvo(GameObject* polvo) {
    if (PrePolvo) pools[1].RecicleObject(*PrePolvo, polvo);
}

// Damages the frontmost remaining rock in each column the tool reaches, whatever layer the tapped
// cell was in. The touch lock is released first, so input returns even when there is no valid
// target. The target is cleared as it is read, so a repeated call for the same tap does nothing.
void GeneradorGrid::HacerDmg(int ID) {
    Toque = false;
    GameObject* blanco = objetivo_;
    objetivo_ = nullptr;
    Celda celda{};
    if (!blanco || !LeerNombre(blanco->name, celda)) return;
    const int L = NumCapas();
    const Herramienta& h = herramientas[static_cast<size_t>(std::clamp(ID, 0, 1))];
    const auto& forma = h.Coordenadas[static_cast<size_t>(celda.fila % 2)];
    for (size_t j = 0; j < forma.size(); ++j) {
        const int r = celda.fila + forma[j][0], c = celda.columna + forma[j][1];
        if (r < 0 || r >= Filas || c < 0 || c >= Columnas) continue;
        const auto rr = static_cast<size_t>(r), cc = static_cast<size_t>(c);
        int k = 0;
        while (k < L && !Grid[static_cast<size_t>(k)][rr][cc].CasillaObj) ++k;
        if (k == L) continue;
        Casilla& cas = Grid[static_cast<size_t>(k)][rr][cc];
        // Offsets beyond the end of Dmg take 1 point. Damage left over when a cell breaks is not
        // carried to the layer below: 5 points on a cell with life 2 remove just that cell.
        cas.Vida -= j < h.Dmg.size() ? h.Dmg[j] : 1;
        if (cas.Vida > 0) {
            const auto& fotos = TiposRoca[static_cast<size_t>(cas.Tipo)].Sprites[static_cast<size_t>(cas.Modelo)].sprites;
            if (cas.Ima) cas.Ima->sprite = fotos[static_cast<size_t>(cas.Vida - 1)];
            continue;
        }
        engine().Destroy(cas.CasillaObj);
        cas.CasillaObj = nullptr;
        cas.Ima = nullptr;
        // Seeds lie only under the last two layers, so breaking rock above them uncovers nothing.
        if (k < L - 2) continue;
        const InfoPos& marca = TableroInfo[static_cast<size_t>(k - (L - 2))][rr][cc];
        if (!marca.Marcada() || static_cast<size_t>(marca.Numero) >= SemillasDescubiertas.size()) continue;
        // A seed is found when the last rock cell over it breaks; a three-cell seed needs all
        // three.
        if (--SemillasDescubiertas[static_cast<size_t>(marca.Numero)] == 0) SemillaEncontrada(marca.Numero, marca.IDSemilla);
    }
    // Finding the last seed already ended the dig with no advert offer; an empty battery adds none.
    if (Bateria == 0 && NumeroRecompensas > 0) espera_ = StartCoroutine(Espera());
}

// Adds the seed to the inventory, updates its counters and fades its picture out. A type outside
// the three counter slots is still stored but not shown. When no seeds are left, the end panel
// opens without an advert and input is locked.
void GeneradorGrid::SemillaEncontrada(int n, int tipo) {
    if (Inventario* inv = Inventario::Inst) inv->SumarSemilla(tipo, 1, kSemillasMax, Fuente::Viaje);
    const int i = tipo - MinIdSem;
    if (i >= 0 && i < 3) {
        const int v = ++SemInfo[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) < SemTex.size()) SemTex[static_cast<size_t>(i)]->text = "x" + std::to_string(v);
        if (static_cast<size_t>(i) < RecompensaFinal.size())
            RecompensaFinal[static_cast<size_t>(i)]->text = "x " + std::to_string(v);
    }
    StartCoroutine(DesaparecerSem(n));
    if (--NumeroRecompensas == 0) {
        Ver(Soporte, false);
        Ver(MenuFinal, true);
        if (MusicaMiniJuego) MusicaMiniJuego->gameObject().SetActive(false);
        Ver(BotonAd, false);
        Sonido(sound::kImpact, 0.5f);
        Fin = true;
    }
}

Routine GeneradorGrid::DesaparecerSem(int n) {
    Sonido(n == 0 ? sound::kSeedGoneFirstSlot : sound::kSeedGone, 0.5f);
    // Held as a Ref and tested again after the wait, because a new dig can destroy the seed
    // pictures in the meantime.
    Ref<GameObject> pic = GameSem[static_cast<size_t>(n)];
    if (pic && !pic->children().empty()) pic->children().front()->SetActive(true);
    co_await Seconds(kDesaparecer);
    if (pic) engine().Destroy(pic);
}

// Closes a dig whose battery ran out with seeds still hidden, one second after the last hit.
// Outside the lesson the panel offers the advert unless this dig has already used it. In the
// lesson, a try that found nothing goes to a tutorial step instead of the panel, and one that
// found something gets the panel without the advert.
Routine GeneradorGrid::Espera() {
    Sonido(sound::kImpact, 0.5f);
    co_await Seconds(1.0f);
    if (TutoSemillaHecho()) {
        Ver(Soporte, !Ad);
        Ver(BotonAd, !Ad);
    } else {
        if (NumeroRecompensas == NumRecTuto) {
            expedicion::Tutorial(kTutoSinSemillas);
            co_return;
        }
        Ver(Soporte, false);
        Ver(BotonAd, false);
    }
    Ver(MenuFinal, true);
    if (MusicaMiniJuego) MusicaMiniJuego->gameObject().SetActive(false);
    Fin = true;
}

// Resumes the same dig with the advert's charge, leaving rock and seeds as they were. Setting Ad
// keeps Espera from offering a second advert until CrearTerreno resets it.
void GeneradorGrid::DespuesDeAnuncio() {
    Herramientas(true);
    if (!BotonIm.empty() && !BotonesSpr.empty()) BotonIm[0]->sprite = BotonesSpr[0];
    Bateria = kBateriaAnuncio;
    for (GameObject* b : Baterias) b->SetActive(true);
    AjustarBateria();
    Ver(MenuFinal, false);
    if (MusicaMiniJuego) MusicaMiniJuego->gameObject().SetActive(true);
    Fin = false;
    Ad = true;
}

void GeneradorGrid::PedirAnuncio() {
    // The advert manager shows the advert and calls DespuesDeAnuncio once it was watched to the end.
    if (GestorADS::Inst) {
        GestorADS::Inst->ComenzarSemilla();
        return;
    }
    Sonido(sound::kRefused, 0.5f);
    EngineLog::Info("seed advert refused: there is no advert manager");
}

// Chooses the tool, limiting any number to 0 or 1. The choice takes effect even if the button
// pictures are incomplete; those are only decoration.
void GeneradorGrid::Pulsar(int ID) {
    Sonido(sound::kButton, 0.5f);
    NumHerramienta = std::clamp(ID, 0, 1);
    if (BotonIm.size() < 2 || BotonesSpr.size() < 5) return;
    if (NumHerramienta == 1) {
        BotonIm[0]->sprite = BotonesSpr[0];
        BotonIm[1]->sprite = BotonesSpr[4];
    } else {
        BotonIm[0]->sprite = BotonesSpr[1];
        BotonIm[1]->sprite = BotonesSpr[3];
    }
}

void GeneradorGrid::ReclamarYa() {
    // Stops a pending Espera, which would otherwise open the end panel after the player has left.
    StopCoroutine(espera_);
    if (Juego) Juego->SetActive(false);
    if (planetas) planetas->TransVolv(true);
    expedicion::MusicaNave(true);
    if (!TutoSemillaHecho()) expedicion::Tutorial(kTutoSalir);
}

void GeneradorGrid::Herramientas(bool on) {
    if (BotOnda) BotOnda->interactable = on;
    if (BotLaser) BotLaser->interactable = on;
}

void GeneradorGrid::Sonido(int id, float volumen) { expedicion::Sonido(id, volumen); }

void GeneradorGrid::Reflect(Reflector& r) {
    r.Field("Grid", Grid);
    r.Field("TableroInfo", TableroInfo);
    r.Field("herramientas", herramientas);
    r.Field("NumHerramienta", NumHerramienta);
    r.Field("Bateria", Bateria);
    r.Field("semillas", semillas);
    r.Field("NumeroRecompensas", NumeroRecompensas);
    r.Field("SemillasDescubiertas", SemillasDescubiertas);
    r.Field("GameSem", GameSem);
    r.Field("SemInfo", SemInfo);
    r.Field("MinIdSem", MinIdSem);
    r.Field("Planeta", Planeta);
    r.Field("Ad", Ad);
    r.Field("Primero", Primero);
    r.Field("Fin", Fin);
    r.Field("Toque", Toque);
    r.Field("Num", Num);
    r.Field("semilla", semilla);
    r.Field("Sem", Sem);
    r.Field("escala", escala);
    r.Field("PosIni", PosIni);
    r.Field("Factor", Factor);
    r.Field("EspacioH", EspacioH);
    r.Field("EspacioV", EspacioV);
    r.Field("Espacio3D", Espacio3D);
    r.Field("TiposRoca", TiposRoca);
    r.Field("TipoCapa", TipoCapa);
    r.Field("Padre", Padre);
    r.Field("CapaRecompensas", CapaRecompensas);
    r.Field("Baterias", Baterias);
    r.Field("BotOnda", BotOnda);
    r.Field("BotLaser", BotLaser);
    r.Field("BotonIm", BotonIm);
    r.Field("BotonesSpr", BotonesSpr);
    r.Field("SemTex", SemTex);
    r.Field("RecompensaFinal", RecompensaFinal);
    r.Field("SemIma", SemIma);
    r.Field("RecompensasIm", RecompensasIm);
    r.Field("Fondos", Fondos);
    r.Field("Fondo0", Fondo0);
    r.Field("Fondo1", Fondo1);
    r.Field("MenuFinal", MenuFinal);
    r.Field("Soporte", Soporte);
    r.Field("BotonAd", BotonAd);
    r.Field("PosicionInicio", PosicionInicio);
    // The name given here differs from the member's own, MusicaMiniJuego.
    r.Field("MusicaMini", MusicaMiniJuego);
    r.Field("Canciones", Canciones);
    r.Field("Juego", Juego);
    r.Field("NumRecTuto", NumRecTuto);
    // Exposes the methods by name; the text must match whatever refers to them, so renaming a
    // method does not mean changing its string.
    r.Method("Pulsar", [this](int ID) { Pulsar(ID); });
    r.Method("HacerDmg", [this](int ID) { HacerDmg(ID); });
    r.Method("ReclamarYa", [this] { ReclamarYa(); });
    r.Method("DespuesDeAnuncio", [this] { DespuesDeAnuncio(); });
    r.Method("CasEmpezar", [this] { CasEmpezar(); });
    r.Method("SeguirTuto", [this] { SeguirTuto(); });
    r.Method("PedirAnuncio", [this] { PedirAnuncio(); });
}

// ---- effects ----

void AnimDisparo::OnEnable() { StartCoroutine(Animar()); }

// Fades the shot from full opacity to 0.15, passing 0.575 halfway, then reports its end. The
// original colour is restored first because the object is pooled: the next shot reads its base
// colour from the image.
Routine AnimDisparo::Animar() {
    auto* img = gameObject().GetComponent<Image>();
    const Color base = img ? img->color : Color{};
    for (float t = 0; t < kDuracion; t += static_cast<float>(engine().time.deltaTime)) {
        if (img) img->color = {base.r, base.g, base.b, 0.85f * (1 - t / kDuracion) + 0.15f};
        co_await NextFrame();
    }
    if (img) img->color = base;
    Reciclar();
}

// Hands the shot back to the grid, which is what triggers the damage; ID tells it which tool
// fired.
void AnimDisparo::Reciclar() {
    if (GeneradorGrid::Inst) GeneradorGrid::Inst->Reciclar(&gameObject(), ID);
}

void AnimDisparo::Reflect(Reflector& r) {
    r.Field("ID", ID);
    r.Method("Reciclar", [this] { Reciclar(); });
}

// Runs at each activation, so dust reused from the pool starts its time again; the transform is
// looked up once and kept.
void AnimPolvoDisp::OnEnable() {
    if (!rect) rect = gameObject().GetComponent<RectTransform>();
    StartCoroutine(Animar());
}

Routine AnimPolvoDisp::Animar() {
    co_await Seconds(kDuracion);
    Fin();
}

void AnimPolvoDisp::Fin() {
    if (GeneradorGrid::Inst) GeneradorGrid::Inst->FinPolvo(&gameObject());
}

void AnimPolvoDisp::Reflect(Reflector& r) { r.Method("Fin", [this] { Fin(); }); }

}  // namespace nebula
