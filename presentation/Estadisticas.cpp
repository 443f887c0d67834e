/*
 * Turns the hourly history into what the statistics window shows: a list of totals, and one plot
 * at a time with axes, columns and a readout. Data flows from the rows of Historial through
 * Totales and Puntos into Dibujar, which rewrites existing widgets and creates none. Opening the
 * window, choosing a tab or plot and touching a column change pestana, grafica or seleccionada and
 * then redraw; while the window is open, Update also redraws about once a second. The widget lists
 * must be filled beforehand in the order Dibujar indexes them; null entries are skipped.
 */
#include "presentation/Estadisticas.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Value.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Etiquetas.h"
#include "inventory/Language.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/Historial.h"
#include "presentation/SoundIds.h"
#include "scenedata/WelcomeData.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Estadisticas, Inst)

void ToqueGrafica::Drag(Vec2 screen) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || !alTocar) return;
    const Vec2 lo = rt->ScreenMin(), sz = rt->ScreenSize();
    // The share stops at 0.999 so that multiplying it by a column count stays below that count:
    // 0.999 * 24 is 23.98, column 23. A rectangle without width is ignored, which also avoids a
    // division by zero.
    if (sz.x > 0) alTocar(std::clamp((screen.x - lo.x) / sz.x, 0.0f, 0.999f));
}

namespace {

// The income plot's layers, bottom first, and the history columns each adds up.
const std::vector<std::vector<Col>>& Capas() {
    // The order here fixes the order of the series in an income point, and so must match the layer
    // colours and the gold rows of the totals list. The last layer joins two columns, which is why
    // each layer is itself a list.
    static const std::vector<std::vector<Col>> c = {
        {Col::OroHabitaciones}, {Col::OroRestaurante}, {Col::OroSpa},  {Col::OroMaquina},
        {Col::OroAusencia},     {Col::OroAnuncios},    {Col::OroRegalos, Col::OroOtro}};
    return c;
}

// A round top for an axis: 1, 2 or 5 times a power of ten, at least `v`.
double Redondo(double v) {
    // An empty plot gets a top of 1, so Dibujar can divide by the result without a check. For 340
    // the power is 100; 100 and 200 are too small, so the top is 500.
    if (v <= 0) return 1;
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    // The tiny tolerance keeps a value that rounding error put just above a step, such as
    // 200.00000001, from jumping to the next one.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= v * (1 - 1e-9)) return m * p;
    return 10 * p;
}

std::string Numero(double v) {
    // Large amounts take the gold format; smaller ones keep one decimal, so 12.34 is shown as
    // 12.3.
    if (std::abs(v) >= 1000) return FormatGold(static_cast<float>(v));
    return FormatNumber(std::round(v * 10) / 10, false);
}

std::string Duracion(double s) {
    // Part minutes are dropped, and the minutes are padded to two digits: 3900 seconds give 65
    // minutes, shown as "1 h 05 min".
    const auto m = static_cast<int64_t>(s / 60);
    return std::to_string(m / 60) + " h " + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60) + " min";
}

}  // namespace

void Estadisticas::Start() {
    Textos();
    if (Ventana) Ventana->SetActive(false);
}

void Estadisticas::Update() {
    // The panel's canvas follows whichever of the window's sides is shorter for its shape, so the
    // whole panel fits a narrow window as well as a wide one.
    if (auto* c = gameObject().GetComponent<Canvas>()) {
        const Engine& e = engine();
        // Compares the two width-to-height ratios by cross-multiplying, which needs no division.
        // For a 1280 by 720 reference, an 800 by 600 window gives 576000 < 768000, so it counts as
        // narrow and the width sets the scale.
        const bool estrecha = static_cast<float>(e.screenWidth) * c->referenceResolution.y <
                              static_cast<float>(e.screenHeight) * c->referenceResolution.x;
        c->matchWidthOrHeight = estrecha ? 0.0f : 1.0f;
    }
    // Unscaled time keeps the refresh running at the same pace when game time is slowed or
    // stopped.
    refresco_ += static_cast<float>(engine().time.unscaledDeltaTime);
    if (refresco_ < 1) return;
    refresco_ = 0;
    if (TextoIngreso && Historial::Inst) TextoIngreso->text = "+" + Numero(Historial::Inst->OroPorMinuto()) + "/min";
    // A closed window costs nothing here; Abrir draws it afresh, so it never opens with old
    // figures.
    if (Ventana && Ventana->activeSelf()) Dibujar();
}

void Estadisticas::Textos() {
    if (!textos) return;
    PonerTextos(*textos, Etiquetas, Inventario::Inst ? Inventario::Inst->Idioma : 0);
}

void Estadisticas::Abrir() {
    Controles* c = Controles::Instance;
    // Moverse already false means that something else holds the controls, so the window stays
    // shut. Without this check, Bajar would hand the controls back while the other holder still
    // needed them.
    if (c && !c->Moverse) return;
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kWindowOpen);
    if (c) c->Moverse = false;
    if (Ventana) Ventana->SetActive(true);
    // The language may have changed since Start, so the fixed labels are set again at each
    // opening.
    Textos();
    seleccionada = -1;
    Dibujar();
}

void Estadisticas::Bajar() {
    if (Controles::Instance) Controles::Instance->Moverse = true;
    if (Ventana) Ventana->SetActive(false);
}

void Estadisticas::Mostrar(int p, int g) {
    // Values from outside are forced into range because Dibujar uses grafica as an index into its
    // titles. The selection is dropped since a column number stands for another time, or another
    // series, once the tab or plot changes.
    pestana = std::clamp(p, 0, kPestanas - 1);
    grafica = std::clamp(g, 0, kGraficas - 1);
    seleccionada = -1;
    Dibujar();
}

// Callers depend on the order: Dibujar matches entries to Valores by position and joins
// gems_earned and trip_minerals with the entry right after them. Insert or move an entry only
// together with the row table in the scene builder. Without a history every total is 0.
std::vector<std::pair<std::string, double>> Estadisticas::Totales() const {
    const Historial* h = Historial::Inst;
    auto t = [h](Col c) { return h ? h->Total(c) : 0.0; };
    std::vector<int64_t> dias;
    // Rows are sorted by hour, so comparing with the last day found is enough to count each day
    // once: hours 48, 50 and 72 with play time give days 2 and 3. A row holding a whole day counts
    // the same way.
    if (h)
        for (const HistoryRow& r : h->Filas())
            if (r[Col::Jugado] > 0 && (dias.empty() || dias.back() != r.hour / 24)) dias.push_back(r.hour / 24);
    return {{"days_played", static_cast<double>(dias.size())},
            {"guests", t(Col::Huespedes)},
            {"gold_rooms", t(Col::OroHabitaciones)},
            {"gold_restaurant", t(Col::OroRestaurante)},
            {"gold_spa", t(Col::OroSpa)},
            {"gold_vending", t(Col::OroMaquina)},
            {"gold_offline", t(Col::OroAusencia)},
            {"gold_adverts", t(Col::OroAnuncios)},
            {"gold_gifts", t(Col::OroRegalos) + t(Col::OroOtro)},
            {"gems_earned", t(Col::GemasGanadas)},
            {"gems_spent", t(Col::GemasGastadas)},
            {"upgrades", t(Col::Mejoras)},
            {"trips", t(Col::Viajes)},
            {"trip_minerals", t(Col::Minerales)},
            {"trip_seeds", t(Col::Semillas)},
            {"achievements", t(Col::Logros)},
            {"best_hour", h ? h->MejorHora() : 0},
            {"best_day", h ? h->MejorDia() : 0},
            {"longest_away", h ? h->MayorAusencia() : 0},
            // not a row of its own: what the guests paid, for the books
            {"gold_guests", t(Col::OroHabitaciones) + t(Col::OroRestaurante) + t(Col::OroSpa) + t(Col::OroMaquina)}};
}

// Works in two steps: choose the start and width of the columns, then walk the sorted rows once,
// handing each row to the column its start hour falls in. Gains are summed within a column, while
// stocks such as gold or stars keep their last value. Every column is returned even if no row
// falls in it; an empty history gives no points.
std::vector<Estadisticas::Punto> Estadisticas::Puntos(int p, int g) const {
    std::vector<Punto> out;
    const Historial* h = Historial::Inst;
    if (!h || h->Filas().empty()) return out;
    const auto& filas = h->Filas();
    const int64_t ahora = filas.back().hour;  // the current hour is always the last row
    int64_t desde = 0;
    int paso = 1;
    if (p == kDia) {
        desde = ahora - 23;
    } else if (p == kSemana) {
        // The start is rounded down to a multiple of six hours so that column edges stay put as
        // time passes. With the current hour at 1000, 833 becomes 828 and the plot has 29 columns;
        // at 1001 the start is 834 and there are 28.
        desde = ahora - 7 * 24 + 1;
        paso = 6;
        desde = (desde / paso) * paso;
    } else {
        desde = filas.front().hour;
        const int64_t span = ahora - desde + 1;
        // Rounds up the hours needed per column. A span of up to 60 hours keeps one column per
        // hour; 100 hours would need 2, which the next step widens to 24, and 2000 hours need 34,
        // widened to 48.
        paso = static_cast<int>(std::max<int64_t>(1, (span + kColumnasMax - 1) / kColumnasMax));
        if (paso > 1) {
            paso = static_cast<int>((paso + 23) / 24 * 24);  // whole days
            // Moves the start to the beginning of its day, so that columns of whole days also
            // begin at midnight of the clock the rows use.
            desde = desde / 24 * 24;
        }
    }
    const int n = static_cast<int>((ahora - desde) / paso + 1);
    out.resize(static_cast<size_t>(n));
    // The state carried in from before the window.
    HistoryRow estado;
    for (const HistoryRow& r : filas)
        if (r.hour < desde) estado = r;
    size_t k = 0;
    // Neither k nor estado is reset between columns. A column without rows therefore shows zero
    // gains but repeats the last known stock, instead of dropping to zero.
    for (int i = 0; i < n; ++i) {
        Punto& pt = out[static_cast<size_t>(i)];
        pt.hora = desde + static_cast<int64_t>(i) * paso;
        pt.horas = paso;
        HistoryRow suma;
        while (k < filas.size() && filas[k].hour < pt.hora) ++k;
        while (k < filas.size() && filas[k].hour < pt.hora + paso) {
            for (int c = 0; c < kPrimeraDeEstado; ++c) suma.v[static_cast<size_t>(c)] += filas[k].v[static_cast<size_t>(c)];
            estado = filas[k];
            ++k;
        }
        // Gains are shown per hour so that tabs with different column widths can be compared: 600
        // gold in a six-hour column reads as 100. The current column is divided by its full width
        // too, even while it is still filling.
        const double porHora = 1.0 / paso;
        switch (g) {
        case kIngresos:
            for (const auto& capa : Capas()) {
                double v = 0;
                for (Col c : capa) v += suma[c];
                pt.v.push_back(v * porHora);
            }
            break;
        case kEstrellas:
            // Without a known maximum level the completion is 0, which avoids dividing by zero;
            // level 30 of 40 gives 75.
            pt.v = {estado[Col::NivelMax] > 0 ? 100 * estado[Col::Nivel] / estado[Col::NivelMax] : 0, estado[Col::Estrellas]};
            break;
        case kHuespedes: pt.v = {suma[Col::Huespedes] * porHora}; break;
        default: pt.v = {estado[Col::Oro], estado[Col::TopeOro]}; break;
        }
    }
    return out;
}

// The point must come from Puntos for the plot now in grafica, because the number of series read
// here depends on it: income sums all its layers, guests has one series, and the other plots read
// two.
std::string Estadisticas::TextoPunto(const Punto& p) const {
    std::string s = DateTime::FromUnixSeconds(p.hora * 3600).ToDisplayText().substr(0, 16) + "  ";
    if (grafica == kIngresos) {
        double total = 0;
        for (double v : p.v) total += v;
        s += Numero(total) + "  (";
        for (size_t i = 0; i < p.v.size(); ++i) s += (i ? " · " : "") + Numero(p.v[i]);
        return s + ")";
    }
    if (grafica == kEstrellas) return s + Numero(p.v[0]) + " %  ·  " + Numero(p.v[1]) + " \u2605";
    if (grafica == kHuespedes) return s + Numero(p.v[0]);
    return s + Numero(p.v[0]) + " / " + Numero(p.v[1]);
}

void Estadisticas::Tocar(float x) {
    const auto pts = Puntos(pestana, grafica);
    if (pts.empty()) return;
    // Half the width of 24 columns is column 12. The clamp also covers calls that do not come from
    // the touch area, such as a share of exactly 1.
    seleccionada = std::clamp(static_cast<int>(x * static_cast<float>(pts.size())), 0, static_cast<int>(pts.size()) - 1);
    Dibujar();
}

// Redraws everything from the current choice, so callers set pestana, grafica and seleccionada
// first. The points are computed once and shared by the axes, columns, marks and readout, which
// keeps them in agreement.
void Estadisticas::Dibujar() {
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    const auto totales = Totales();
    for (size_t i = 0; i < Valores.size() && i < totales.size(); ++i) {
        // Slots for the second half of a pair stay null, since their value is printed in the slot
        // before.
        if (!Valores[i]) continue;
        const std::string& nombre = totales[i].first;
        const double v = totales[i].second;
        if (nombre == "longest_away") Valores[i]->text = Duracion(v);
        else if (nombre == "gems_earned" && i + 1 < totales.size())
            Valores[i]->text = Numero(v) + " / " + Numero(totales[i + 1].second);
        else if (nombre == "trip_minerals" && i + 1 < totales.size())
            Valores[i]->text = Numero(v) + " / " + Numero(totales[i + 1].second);
        else Valores[i]->text = Numero(v);
    }
    for (size_t i = 0; i < BotonesPestana.size(); ++i)
        if (BotonesPestana[i]) BotonesPestana[i]->color.a = static_cast<int>(i) == pestana ? 1 : 0.45f;
    for (size_t i = 0; i < BotonesGrafica.size(); ++i)
        if (BotonesGrafica[i]) BotonesGrafica[i]->color.a = static_cast<int>(i) == grafica ? 1 : 0.45f;
    static constexpr const char* kTitulos[kGraficas] = {"est_ingresos", "est_estrellas", "est_huespedes_hora", "est_oro_tope"};
    if (textos && Titulo) Titulo->text = textos->Text(kTitulos[grafica], idioma);
    if (textos && EjeX) EjeX->text = textos->Text(pestana == kTodo ? "est_eje_dia" : "est_eje_hora", idioma);
    if (Titulo) Titulo->font = FontSetOf(idioma);
    if (EjeX) EjeX->font = FontSetOf(idioma);

    const auto pts = Puntos(pestana, grafica);
    // The top of the y axis.
    double mayor = 0;
    for (const Punto& p : pts) {
        double s = 0;
        if (grafica == kIngresos) for (double v : p.v) s += v;
        else s = *std::max_element(p.v.begin(), p.v.end());
        // An income column is as tall as its layers together; elsewhere the larger series counts,
        // so the gold plot leaves room for the cap.
        mayor = std::max(mayor, s);
    }
    const double tope = grafica == kEstrellas ? 100 : Redondo(mayor);
    // Ticks divide the top evenly: with five of them and a top of 500 they read 0, 125, 250, 375
    // and 500.
    for (size_t i = 0; i < MarcasY.size(); ++i)
        if (MarcasY[i]) MarcasY[i]->text = Numero(tope * static_cast<double>(i) / static_cast<double>(MarcasY.size() - 1));
    // x ticks: the start of evenly spread columns.
    for (size_t i = 0; i < MarcasX.size(); ++i) {
        if (!MarcasX[i]) continue;
        if (pts.empty()) { MarcasX[i]->text.clear(); continue; }
        // Integer division picks real columns, the first and last included: five ticks over 24
        // columns choose 0, 5, 11, 17 and 23. Each label then moves to the centre of its column.
        const size_t k = std::min(pts.size() - 1, i * (pts.size() - 1) / std::max<size_t>(1, MarcasX.size() - 1));
        const DateParts d = DateTime::FromUnixSeconds(pts[k].hora * 3600).Parts();
        MarcasX[i]->text = pestana == kTodo ? std::to_string(d.day) + "/" + std::to_string(d.month)
                                            : std::to_string(d.hour) + ":00" + (pestana == kSemana ? " " + std::to_string(d.day) + "/" + std::to_string(d.month) : "");
        if (auto* rt = MarcasX[i]->gameObject().GetComponent<RectTransform>())
            rt->anchoredPosition.x = (static_cast<float>(k) + 0.5f) * Area.x / static_cast<float>(pts.size());
    }
    const float ancho = pts.empty() ? 0 : Area.x / static_cast<float>(pts.size());
    for (size_t c = 0; c < Columnas.size(); ++c) {
        const bool hay = c < pts.size();
        double base = 0;
        for (int l = 0; l < kCapas; ++l) {
            GameObject* seg = Columnas[c][static_cast<size_t>(l)].get();
            if (!seg) continue;
            // Outside the income plot just the bottom segment is used; a second series is drawn by
            // the column's mark instead.
            const bool visible = hay && static_cast<size_t>(l) < pts[c].v.size() && (grafica == kIngresos || l == 0);
            if (!visible) { seg->SetActive(false); continue; }
            const double v = pts[c].v[static_cast<size_t>(l)];
            const float alto = static_cast<float>(std::clamp(v / tope, 0.0, 1.0)) * Area.y;
            seg->SetActive(alto > 0.01f);
            auto* rt = seg->GetComponent<RectTransform>();
            // Positions refer to a segment's centre, hence half its height on top of the layers
            // below. With a top of 500 and a box 330 high, 100 gold over a base of 200 is 66 high
            // and centred at 165.
            rt->anchoredPosition = {(static_cast<float>(c) + 0.5f) * ancho, static_cast<float>(base / tope) * Area.y + alto / 2};
            rt->sizeDelta = {std::max(1.0f, ancho - (ancho > 4 ? 2 : 0)), alto};
            base += grafica == kIngresos ? v : 0;
        }
        if (c < Marcas.size() && Marcas[c]) {
            const bool marca = hay && pts[c].v.size() > 1 && grafica != kIngresos;
            Marcas[c]->SetActive(marca);
            if (marca) {
                const double v = grafica == kEstrellas ? pts[c].v[1] * 20 : pts[c].v[1];  // five stars at the top
                auto* rt = Marcas[c]->GetComponent<RectTransform>();
                rt->anchoredPosition = {(static_cast<float>(c) + 0.5f) * ancho,
                                        static_cast<float>(std::clamp(v / tope, 0.0, 1.0)) * Area.y};
                rt->sizeDelta = {std::max(3.0f, ancho), 5};
            }
        }
    }
    if (Seleccion) {
        // The choice is checked against the fresh points because their number can change between
        // redraws. It is a column number, not an hour, so it stays in place while the time window
        // moves on.
        const bool hay = seleccionada >= 0 && static_cast<size_t>(seleccionada) < pts.size();
        Seleccion->SetActive(hay);
        if (hay) {
            auto* rt = Seleccion->GetComponent<RectTransform>();
            rt->anchoredPosition = {(static_cast<float>(seleccionada) + 0.5f) * ancho, Area.y / 2};
            rt->sizeDelta = {std::max(3.0f, ancho), Area.y};
        }
    }
    if (Lectura) {
        if (seleccionada >= 0 && static_cast<size_t>(seleccionada) < pts.size()) {
            Lectura->text = TextoPunto(pts[static_cast<size_t>(seleccionada)]);
            // The reading is made of figures and signs, so it uses font 0; the prompt is
            // translated text and needs the font of its language.
            Lectura->font = 0;
        } else if (textos) {
            Lectura->text = textos->Text("est_toca", idioma);
            Lectura->font = FontSetOf(idioma);
        }
    }
}

void Estadisticas::Reflect(Reflector& r) {
    r.Field("Ventana", Ventana);
    r.Field("TextoIngreso", TextoIngreso);
    r.Field("Lectura", Lectura);
    r.Field("Titulo", Titulo);
    r.Field("pestana", pestana);
    r.Field("grafica", grafica);
    r.Field("seleccionada", seleccionada);
    r.Method("Abrir", [this] { Abrir(); });
    r.Method("Bajar", [this] { Bajar(); });
    r.Method("Mostrar", [this](int p, int g) { Mostrar(p, g); });
    r.Method("Tocar", [this](float x) { Tocar(x); });
    r.Method("Total", [this](std::string nombre) {
        // Looks the name up in the full list, so gold_guests can be read here although the panel
        // has no row for it. An unknown name raises an error instead of returning 0.
        for (const auto& [n, v] : Totales())
            if (n == nombre) return v;
        throw ReflectError("Estadisticas.Total: no total \"" + nombre + "\"");
    });
    r.Method("Puntos", [this](int p, int g) { return static_cast<int>(Puntos(p, g).size()); });
    // The points are computed anew for each call, so an index refers to the time window at the
    // moment of the call. Both indices are checked, as the number of series differs between plots.
    r.Method("Punto", [this](int p, int g, int i, int serie) {
        const auto pts = Puntos(p, g);
        if (i < 0 || static_cast<size_t>(i) >= pts.size() || serie < 0 ||
            static_cast<size_t>(serie) >= pts[static_cast<size_t>(i)].v.size())
            throw ReflectError("Estadisticas.Punto: no point " + std::to_string(i) + " of series " + std::to_string(serie));
        return pts[static_cast<size_t>(i)].v[static_cast<size_t>(serie)];
    });
    r.Method("PuntoHora", [this](int p, int g, int i) {
        const auto pts = Puntos(p, g);
        if (i < 0 || static_cast<size_t>(i) >= pts.size()) throw ReflectError("Estadisticas.PuntoHora: no point " + std::to_string(i));
        return DateTime::FromUnixSeconds(pts[static_cast<size_t>(i)].hora * 3600).ToDisplayText();
    });
}

}  // namespace nebula
