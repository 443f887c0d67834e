// The statistics panel drawn by the program's renderer over a filled history, on each tab and plot
// and at several window sizes: each plot's box is drawn on (not just its grid), and every label's
// text, measured in the font it is drawn in, fits its box, stays inside the panel and covers no
// other label. With NEBULA_STATS_PICTURES set, the pictures are written to that folder to look at.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "app/desktop/OffscreenRenderer.h"
#include "app/desktop/TextCache.h"
#include "app/desktop/UiRenderer.h"
#include "core/UI.h"
#include "driver/HotelCompleto.h"
#include "offscreen_fixture.h"
#include "presentation/Estadisticas.h"
#include "presentation/Historial.h"
#include "startup/MenuInicial.h"

namespace nebula::test {
namespace {

struct Caja {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin at the bottom-left
    bool Dentro(const Caja& o, float margen = 1) const {
        return x >= o.x - margen && y >= o.y - margen && x + w <= o.x + o.w + margen && y + h <= o.y + o.h + margen;
    }
    bool Cruza(const Caja& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

Caja CajaDe(const GameObject& o) {
    const RectTransform* rt = o.GetComponent<RectTransform>();
    const Vec2 lo = rt->ScreenMin(), sz = rt->ScreenSize();
    return {lo.x, lo.y, sz.x, sz.y};
}

float EscalaDe(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (const Canvas* c = p->GetComponent<Canvas>()) return c->scaleFactor;
    return 1;
}

void Etiquetas(GameObject& o, std::vector<const Text*>& out) {
    if (!o.activeSelf()) return;
    if (const Text* t = o.GetComponent<Text>(); t && !t->text.empty() && t->color.a > 0) out.push_back(t);
    for (GameObject* c : o.children()) Etiquetas(*c, out);
}

// Twenty days of an early hotel: income by source that rises over the day, guests, stars and
// gold against its cap, one row per hour up to the current one.
void LlenarHistoria(Store& store, int64_t ahora) {
    HistoryWrite w;
    constexpr int kHoras = 20 * 24;
    for (int i = 0; i < kHoras; ++i) {
        HistoryRow r;
        r.hour = ahora - kHoras + 1 + i;
        const double dia = 1 + 0.6 * std::sin(static_cast<double>(i % 24) / 24 * 6.283);
        r[Col::Jugado] = 3600;
        r[Col::OroHabitaciones] = 900 * dia + 5 * i;
        r[Col::OroRestaurante] = 400 * dia;
        r[Col::OroSpa] = 250 * dia;
        r[Col::OroMaquina] = 60;
        r[Col::OroAnuncios] = i % 5 == 0 ? 300 : 0;
        r[Col::OroRegalos] = i % 24 == 9 ? 500 : 0;
        r[Col::Huespedes] = std::round(30 * dia);
        r[Col::Oro] = 20000 + 60 * i;
        r[Col::TopeOro] = 60000;
        r[Col::Estrellas] = 1 + i / 120;
        r[Col::Nivel] = 10 + i / 10;
        r[Col::NivelMax] = 120;
        w.put.push_back(r);
    }
    store.WriteHistory(w);
}

class StatsPanel : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        cache = std::make_unique<TextCache>(fonts());
    }
    void Release() override { cache.reset(); }

    // The text's drawn extent inside its box, wrapped as the renderer wraps it.
    Caja Extension(const Text& t) {
        const Caja box = CajaDe(t.gameObject());
        TextStyle style;
        style.fontSet = t.font;
        style.pixelSize = UiRenderer::PixelSize(t.fontSize, EscalaDe(t.gameObject()));
        if (t.material >= 0) style.outlinePx = std::max(1, static_cast<int>(std::lround(style.pixelSize / 14.0)));
        style.hAlign = t.hAlign;
        cache->BeginFrame();
        // One line when it fits, else wrapped at the box's width as the renderer wraps it.
        TextImage img = cache->Get(t.text, style);
        if (t.wrap && static_cast<float>(img.w) > box.w) {
            style.wrapWidth = std::max(1, static_cast<int>(box.w));
            img = cache->Get(t.text, style);
            img.w = std::min(img.w, style.wrapWidth);
        }
        const auto w = static_cast<float>(img.w), h = static_cast<float>(img.h);
        const float x = t.hAlign == 0 ? box.x : t.hAlign == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
        const float y = t.vAlign == 0 ? box.y + box.h - h : t.vAlign == 1 ? box.y + (box.h - h) / 2 : box.y;
        return {x, y, w, h};
    }

    std::unique_ptr<TextCache> cache;
};

TEST_F(StatsPanel, EveryTabDrawsItsPlotsWithTheLabelsInsideTheirBoxes) {
    PartidaHeadless partida(1, &GuardarHotelTemprano, 1.0 / 60);
    Historial& historial = *Historial::Inst;
    LlenarHistoria(*partida.hp.store, historial.Filas().back().hour);
    historial.Start();  // reads the rows just saved, as a load would
    ASSERT_GE(historial.Filas().size(), 480u);
    Estadisticas& panel = *Estadisticas::Inst;
    MenuInicial::Inst->Comenzar();  // the start menu over the hotel goes, as the player's first tap sends it
    for (int i = 0; i < 120; ++i) partida.Paso();
    panel.Abrir();
    ASSERT_TRUE(panel.Ventana->activeSelf());
    const GameObject& grafica = *panel.Seleccion->parent()->parent();  // the plot's box

    const char* carpeta = std::getenv("NEBULA_STATS_PICTURES");
    OffscreenRenderer pintor;
    struct Tamano { int w, h; };
    for (const Tamano t : {Tamano{1280, 720}, Tamano{1024, 768}, Tamano{1600, 900}}) {
        partida.app.Resize(t.w, t.h);
        for (int p = 0; p < Estadisticas::kPestanas; ++p)
            for (int g = 0; g < Estadisticas::kGraficas; ++g) {
                // Beyond the first size, the income plot is enough: the layout is the same for all four.
                if (t.w != 1280 && g != Estadisticas::kIngresos) continue;
                const std::string caso = std::to_string(t.w) + "x" + std::to_string(t.h) + "_tab" + std::to_string(p) + "_plot" + std::to_string(g);
                SCOPED_TRACE(caso);
                panel.Mostrar(p, g);
                panel.Tocar(0.5f);  // the reading line shows a point's values: the longest label
                partida.app.Step(1.0 / 60);
                std::string why;
                ASSERT_TRUE(pintor.Render(partida.app.engine(), why)) << why;
                SDL_Surface* s = pintor.surface();
                ASSERT_EQ(s->w, t.w);
                if (carpeta) IMG_SavePNG(s, (std::string(carpeta) + "/stats_" + caso + ".png").c_str());

                // The plot: many pixels unlike the panel's own colour (the grid and axes alone are a few per cent).
                const Caja box = CajaDe(grafica);
                ASSERT_TRUE(box.Dentro({0, 0, static_cast<float>(t.w), static_cast<float>(t.h)}));
                const SDL_Color fondo = [&] {
                    const auto* row = static_cast<const uint8_t*>(s->pixels) +
                                      (t.h - static_cast<int>(box.y + box.h) + 4) * s->pitch;
                    Uint32 v;
                    std::memcpy(&v, row + 4 * static_cast<int>(box.x - 60), 4);  // beside the box, left of its ticks
                    SDL_Color c;
                    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
                    return c;
                }();
                long dibujados = 0, todos = 0;
                for (int y = static_cast<int>(box.y) + 4; y < static_cast<int>(box.y + box.h) - 2; ++y)
                    for (int x = static_cast<int>(box.x) + 4; x < static_cast<int>(box.x + box.w) - 2; ++x) {
                        const auto* row = static_cast<const uint8_t*>(s->pixels) + (t.h - 1 - y) * s->pitch;
                        Uint32 v;
                        std::memcpy(&v, row + 4 * x, 4);
                        SDL_Color c;
                        SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
                        ++todos;
                        if (std::abs(c.r - fondo.r) + std::abs(c.g - fondo.g) + std::abs(c.b - fondo.b) > 60) ++dibujados;
                    }
                EXPECT_GT(static_cast<double>(dibujados) / static_cast<double>(todos), 0.05);

                // The labels: each fits its box, inside the panel, and no two overlap.
                const Caja ventana = CajaDe(*panel.Ventana);
                std::vector<const Text*> textos;
                Etiquetas(*panel.Ventana, textos);
                ASSERT_GT(textos.size(), 40u);
                std::vector<Caja> extensiones;
                for (const Text* tx : textos) {
                    SCOPED_TRACE(tx->gameObject().name + ": " + tx->text);
                    const Caja caja = CajaDe(tx->gameObject()), ext = Extension(*tx);
                    EXPECT_TRUE(ext.Dentro(caja)) << ext.w << "x" << ext.h << " in " << caja.w << "x" << caja.h;
                    EXPECT_TRUE(caja.Dentro(ventana));
                    for (size_t k = 0; k < extensiones.size(); ++k)
                        EXPECT_FALSE(ext.Cruza(extensiones[k])) << "covers " << textos[k]->gameObject().name << ": " << textos[k]->text;
                    extensiones.push_back(ext);
                }
            }
    }
}

}  // namespace
}  // namespace nebula::test
