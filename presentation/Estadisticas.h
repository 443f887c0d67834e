#pragma once
// The statistics panel: the hotel's totals and records, and plots of its history over the last
// day, the last week or all time. Everything it shows is read from the history (Historial); the
// plots are the game's own widgets: a column per point, stacked by source, with axes and ticks.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

struct WelcomeData;

// A plot's touch area: where a press or drag falls, as a share of its width.
class ToqueGrafica final : public Selectable {
    NEBULA_COMPONENT(ToqueGrafica)
public:
    std::function<void(float)> alTocar;
    void Drag(Vec2 screen) override;
};

class Estadisticas final : public Singleton<Estadisticas> {
    NEBULA_COMPONENT(Estadisticas)
public:
    enum Pestana { kDia, kSemana, kTodo, kPestanas };
    enum Grafica { kIngresos, kEstrellas, kHuespedes, kOroTope, kGraficas };
    static constexpr int kColumnasMax = 60;  // columns a plot draws at most
    static constexpr int kCapas = 7;         // sources stacked in the income plot

    Ref<GameObject> Ventana;
    Ref<Text> TextoIngreso;  // the HUD's gold per minute
    std::vector<std::pair<Ref<Text>, std::string>> Etiquetas;  // labels that follow the language
    std::vector<Ref<Text>> Valores;                            // one per total, in Totales() order
    std::vector<Ref<Image>> BotonesPestana, BotonesGrafica;
    Ref<Text> Titulo, EjeX, Lectura;
    std::vector<Ref<Text>> MarcasY, MarcasX;
    std::vector<Ref<GameObject>> Lineas;                         // the y ticks' grid lines
    std::vector<std::array<Ref<GameObject>, kCapas>> Columnas;   // stacked segments of each column
    std::vector<Ref<GameObject>> Marcas;                         // a second series' mark on each column
    Ref<GameObject> Seleccion;                                   // the column a tap chose
    Vec2 Area{560, 330};                                         // the plot's box
    const WelcomeData* textos = nullptr;
    int pestana = kDia, grafica = kIngresos;
    int seleccionada = -1;

    void Start() override;
    void Update() override;

    void Abrir();
    void Bajar();
    void Mostrar(int pestana, int grafica);
    void Tocar(float x);  // a share of the plot's width

    // The totals the panel lists, by name (the driver reads them).
    std::vector<std::pair<std::string, double>> Totales() const;
    // The points of the plot shown: per column its start hour, span in hours and series values
    // (stacked layers for income; completion % and stars; guests; gold and cap).
    struct Punto {
        int64_t hora = 0;
        int horas = 1;
        std::vector<double> v;
    };
    std::vector<Punto> Puntos(int pestana, int grafica) const;

    void Reflect(Reflector& r) override;

private:
    void Textos();
    void Dibujar();
    std::string TextoPunto(const Punto& p) const;
    float refresco_ = 0;
};

}  // namespace nebula
