#pragma once
// Line and dot charts of the economy report, drawn by the program itself: the same chart as SVG text
// and as RGB pixels for a PNG (with a small built-in bitmap font for its labels).
#include <cstdint>
#include <string>
#include <vector>

namespace nebula::autoplay {

struct Serie {
    std::string nombre;
    std::vector<double> x, y;
    uint32_t color = 0x1f77b4;  // 0xRRGGBB
    bool puntos = false;        // dots instead of a line
    // A band under the line: the lowest and highest value at each x (both empty: none).
    std::vector<double> bajo, alto;
};

struct Grafica {
    std::string titulo, ejeX, ejeY;
    std::vector<Serie> series;
};

// Round tick values covering lo … hi, about `n` of them (steps of 1, 2 or 5 times a power of ten).
std::vector<double> Marcas(double lo, double hi, int n);
// A tick label: at most three significant digits, with K or M for thousands and millions.
std::string Etiqueta(double v);

std::string Svg(const Grafica& g, int ancho, int alto);
std::vector<uint8_t> Pixeles(const Grafica& g, int ancho, int alto);
// Writes DIR/NAME.svg and DIR/NAME.png; false when either could not be written.
bool EscribirGrafica(const Grafica& g, const std::string& dir, const std::string& nombre);

}  // namespace nebula::autoplay
