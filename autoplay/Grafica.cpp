#include "autoplay/Grafica.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "autoplay/Png.h"

namespace nebula::autoplay {
namespace {

// Margins in pixels around the plot area, which hold the tick labels, title and axis names. Both
// drawings and the scale use them, so a change moves everything together.
constexpr int kIzq = 90, kDer = 24, kArriba = 62, kAbajo = 58;

// The rows are joined into one string of 35 characters, top row first, so the pixel in row r and
// column k is at r * 5 + k.
struct Glifo {
    char c;
    const char* filas;  // seven rows of five pixels, '1' on
};

// A 5×7 font of the capitals, digits and the few signs the labels use; small letters draw as capitals.
constexpr Glifo kFuente[] = {
    {'0', "01110100011001110101110011000101110"}, {'1', "00100011000010000100001000010001110"},
    {'2', "01110100010000100010001000100011111"}, {'3', "11111000100010000010000011000101110"},
    {'4', "00010001100101010010111110001000010"}, {'5', "11111100001111000001000011000101110"},
    {'6', "00110010001000011110100011000101110"}, {'7', "11111000010001000100010000100001000"},
    {'8', "01110100011000101110100011000101110"}, {'9', "01110100011000101111000010001001100"},
    {'A', "01110100011000111111100011000110001"}, {'B', "11110100011000111110100011000111110"},
    {'C', "01110100011000010000100001000101110"}, {'D', "11100100101000110001100011001011100"},
    {'E', "11111100001000011110100001000011111"}, {'F', "11111100001000011110100001000010000"},
    {'G', "01110100011000010111100011000101111"}, {'H', "10001100011000111111100011000110001"},
    {'I', "01110001000010000100001000010001110"}, {'J', "00111000100001000010000101001001100"},
    {'K', "10001100101010011000101001001010001"}, {'L', "10000100001000010000100001000011111"},
    {'M', "10001110111010110101100011000110001"}, {'N', "10001100011100110101100111000110001"},
    {'O', "01110100011000110001100011000101110"}, {'P', "11110100011000111110100001000010000"},
    {'Q', "01110100011000110001101011001001101"}, {'R', "11110100011000111110101001001010001"},
    {'S', "01111100001000001110000010000111110"}, {'T', "11111001000010000100001000010000100"},
    {'U', "10001100011000110001100011000101110"}, {'V', "10001100011000110001100010101000100"},
    {'W', "10001100011000110101101011010101010"}, {'X', "10001100010101000100010101000110001"},
    {'Y', "10001100011000101010001000010000100"}, {'Z', "11111000010001000100010001000011111"},
    {'.', "00000000000000000000000000110001100"}, {',', "00000000000000000000011000010001000"},
    {':', "00000011000110000000011000110000000"}, {'-', "00000000000000011111000000000000000"},
    {'/', "00000000010001000100010001000000000"}, {'%', "11000110010001000100010001001100011"},
    {'(', "00010001000100001000010000010000010"}, {')', "01000001000001000010000100010001000"},
    {'+', "00000001000010011111001000010000000"}, {'=', "00000000001111100000111110000000000"},
};

// Null for a character the font lacks, a space included; the caller then leaves a gap.
const char* Forma(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glifo& g : kFuente)
        if (g.c == c) return g.filas;
    return nullptr;
}

// A white canvas with three bytes per pixel (red, green, blue), rows from the top down and no
// padding between them.
struct Lienzo {
    int w, h;
    std::vector<uint8_t> px;
    Lienzo(int ancho, int alto) : w(ancho), h(alto), px(static_cast<size_t>(ancho) * static_cast<size_t>(alto) * 3, 255) {}
    void Punto(int x, int y, uint32_t c) {
        // Clipping here lets the other drawing methods run past the edges, as a long title may,
        // without writing outside the buffer.
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
        p[0] = static_cast<uint8_t>(c >> 16);
        p[1] = static_cast<uint8_t>(c >> 8);
        p[2] = static_cast<uint8_t>(c);
    }
    // Both corners are included and may come in either order: from 3 to 5 fills three pixels.
    void Caja(int x0, int y0, int x1, int y1, uint32_t c) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Punto(x, y, c);
    }
    void Linea(double x0, double y0, double x1, double y1, uint32_t c, int grosor) {
        const double d = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        // One step per pixel along the longer axis leaves no holes in a steep or flat line. The
        // minimum of 1 keeps the division below valid when both ends coincide, and the line
        // becomes a single stamp.
        const int n = std::max(1, static_cast<int>(std::ceil(d)));
        for (int i = 0; i <= n; ++i) {
            const double t = static_cast<double>(i) / n;
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
            const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            // A square of `grosor` pixels a side is stamped at each step. For 2 it spans x − 1 to
            // x, for 3 it spans x − 1 to x + 1.
            Caja(x - grosor / 2, y - grosor / 2, x + (grosor - 1) / 2, y + (grosor - 1) / 2, c);
        }
    }
    // Text with its top-left corner at (x, y); `escala` pixels per font pixel.
    void Texto(int x, int y, const std::string& s, int escala, uint32_t c) {
        for (char ch : s) {
            if (const char* f = Forma(ch))
                for (int r = 0; r < 7; ++r)
                    for (int k = 0; k < 5; ++k)
                        if (f[r * 5 + k] == '1') Caja(x + k * escala, y + r * escala, x + (k + 1) * escala - 1, y + (r + 1) * escala - 1, c);
            // Five font pixels and one of spacing, also for a character that was not drawn. Ancho
            // counts the same six per character, so the two must change together or centred labels
            // shift.
            x += 6 * escala;
        }
    }
    static int Ancho(const std::string& s, int escala) { return static_cast<int>(s.size()) * 6 * escala; }
};

// Maps data values to image coordinates. Y is turned over because image rows grow downwards: with
// a height of 540 and a range of 0 to 100, 0 falls on 482, 50 on 272 and 100 on 62. The ranges
// must not be empty, or the divisions fail; Medir sees to that.
struct Escala {
    double x0, x1, y0, y1;
    int ancho, alto;
    double X(double x) const { return kIzq + (x - x0) / (x1 - x0) * (ancho - kIzq - kDer); }
    double Y(double y) const { return alto - kAbajo - (y - y0) / (y1 - y0) * (alto - kArriba - kAbajo); }
};

Escala Medir(const Grafica& g, int ancho, int alto) {
    double x0 = 1e300, x1 = -1e300, y0 = 0, y1 = -1e300;
    for (const Serie& s : g.series) {
        for (double x : s.x) x0 = std::min(x0, x), x1 = std::max(x1, x);
        for (double y : s.y) y0 = std::min(y0, y), y1 = std::max(y1, y);
        for (double y : s.bajo) y0 = std::min(y0, y);
        for (double y : s.alto) y1 = std::max(y1, y);
    }
    if (x0 > x1) x0 = 0, x1 = 1;
    if (y1 < y0) y1 = y0 + 1;
    if (x1 - x0 < 1e-9) x1 = x0 + 1;
    if (y1 - y0 < 1e-9) y1 = y0 + 1;
    const std::vector<double> mx = Marcas(x0, x1, 8), my = Marcas(y0, y1, 6);
    return {std::min(x0, mx.front()), std::max(x1, mx.back()), std::min(y0, my.front()), std::max(y1, my.back()), ancho, alto};
}

std::string Hex(uint32_t c) {
    // Exactly room for the sign, six digits and the terminator; the mask below keeps a colour with
    // higher bits set from needing more digits.
    char b[8];
    std::snprintf(b, sizeof b, "#%06x", c & 0xffffff);
    return b;
}

// The band's colour: the line's, three quarters of the way to white.
uint32_t Tenue(uint32_t c) {
    auto mezcla = [](uint32_t v) { return (v + 3 * 255) / 4; };
    return mezcla((c >> 16) & 255) << 16 | mezcla((c >> 8) & 255) << 8 | mezcla(c & 255);
}

bool ConBanda(const Serie& s) { return !s.x.empty() && s.bajo.size() == s.x.size() && s.alto.size() == s.x.size(); }

// Titles, axis names and series names go into the SVG as element text, where these three
// characters would otherwise be read as markup. Quotes are left alone, so the result does not suit
// an attribute value.
std::string Escapar(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '<') o += "&lt;";
        else if (c == '>') o += "&gt;";
        else if (c == '&') o += "&amp;";
        else o += c;
    }
    return o;
}

}  // namespace

// The raw step is rounded up to 1, 2, 5 or 10 times a power of ten. For 0 to 7.5 with n = 8 the
// raw step is 0.9375 and the power 0.1; 1, 2 and 5 times that are too small, so the step is 1 and
// the ticks run from 0 to 8.
std::vector<double> Marcas(double lo, double hi, int n) {
    // Written as a negation so that a NaN limit also enters here, as do equal or reversed limits;
    // the logarithm below needs a positive step.
    if (!(hi > lo)) hi = lo + 1;
    const double crudo = (hi - lo) / std::max(1, n);
    const double p = std::pow(10.0, std::floor(std::log10(crudo)));
    double paso = p;
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * p >= crudo) {
            paso = f * p;
            break;
        }
    std::vector<double> m;
    // Starts at or below lo. The margin of nearly one step lets the last tick reach hi or pass it,
    // without adding another when hi is itself a tick. A value that rounding left just off zero
    // becomes 0, so that its label is plain.
    for (double v = std::floor(lo / paso) * paso; v <= hi + paso * 0.999; v += paso) m.push_back(std::abs(v) < paso * 1e-9 ? 0 : v);
    return m;
}

std::string Etiqueta(double v) {
    const double a = std::abs(v);
    const char* suf = "";
    // Thousands are shortened only from ten thousand up: 9000 stays "9000", 12500 becomes "12.5K"
    // and 2500000 becomes "2.5M".
    if (a >= 1e6) v /= 1e6, suf = "M";
    else if (a >= 1e4) v /= 1e3, suf = "K";
    char b[32];
    // Whole numbers below ten thousand as they are ("1000", not "1e+03").
    if (!*suf && v == std::floor(v)) std::snprintf(b, sizeof b, "%.0f", v);
    else std::snprintf(b, sizeof b, "%.3g%s", v, suf);
    return b;
}

std::string Svg(const Grafica& g, int ancho, int alto) {
    const Escala e = Medir(g, ancho, alto);
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << ancho << "\" height=\"" << alto << "\" viewBox=\"0 0 "
      << ancho << ' ' << alto << "\" font-family=\"sans-serif\">\n";
    o << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    o << "<text x=\"" << ancho / 2 << "\" y=\"28\" font-size=\"20\" text-anchor=\"middle\">" << Escapar(g.titulo) << "</text>\n";
    for (double x : Marcas(e.x0, e.x1, 8)) {
        o << "<line x1=\"" << e.X(x) << "\" y1=\"" << kArriba << "\" x2=\"" << e.X(x) << "\" y2=\"" << alto - kAbajo
          << "\" stroke=\"#e4e4e4\"/>\n";
        o << "<text x=\"" << e.X(x) << "\" y=\"" << alto - kAbajo + 20 << "\" font-size=\"13\" text-anchor=\"middle\">"
          << Etiqueta(x) << "</text>\n";
    }
    for (double y : Marcas(e.y0, e.y1, 6)) {
        o << "<line x1=\"" << kIzq << "\" y1=\"" << e.Y(y) << "\" x2=\"" << ancho - kDer << "\" y2=\"" << e.Y(y)
          << "\" stroke=\"#e4e4e4\"/>\n";
        o << "<text x=\"" << kIzq - 8 << "\" y=\"" << e.Y(y) + 5 << "\" font-size=\"13\" text-anchor=\"end\">" << Etiqueta(y)
          << "</text>\n";
    }
    o << "<rect x=\"" << kIzq << "\" y=\"" << kArriba << "\" width=\"" << ancho - kIzq - kDer << "\" height=\""
      << alto - kArriba - kAbajo << "\" fill=\"none\" stroke=\"#404040\"/>\n";
    o << "<text x=\"" << (kIzq + ancho - kDer) / 2 << "\" y=\"" << alto - 12 << "\" font-size=\"14\" text-anchor=\"middle\">"
      << Escapar(g.ejeX) << "</text>\n";
    o << "<text x=\"16\" y=\"" << (kArriba + alto - kAbajo) / 2 << "\" font-size=\"14\" text-anchor=\"middle\" transform=\"rotate(-90 16 "
      << (kArriba + alto - kAbajo) / 2 << ")\">" << Escapar(g.ejeY) << "</text>\n";
    for (const Serie& s : g.series) {
        if (!ConBanda(s)) continue;
        o << "<polygon fill=\"" << Hex(Tenue(s.color)) << "\" stroke=\"none\" points=\"";
        for (size_t i = 0; i < s.x.size(); ++i) o << e.X(s.x[i]) << ',' << e.Y(s.alto[i]) << ' ';
        for (size_t i = s.x.size(); i-- > 0;) o << e.X(s.x[i]) << ',' << e.Y(s.bajo[i]) << ' ';
        o << "\"/>\n";
    }
    int fila = 0;
    for (const Serie& s : g.series) {
        if (s.puntos) {
            for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i)
                o << "<circle cx=\"" << e.X(s.x[i]) << "\" cy=\"" << e.Y(s.y[i]) << "\" r=\"2.5\" fill=\"" << Hex(s.color) << "\"/>\n";
        } else {
            o << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" << Hex(s.color) << "\" points=\"";
            for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i) o << e.X(s.x[i]) << ',' << e.Y(s.y[i]) << ' ';
            o << "\"/>\n";
        }
        if (g.series.size() > 1) {
            const int y = kArriba + 18 + 18 * fila++;
            o << "<rect x=\"" << kIzq + 12 << "\" y=\"" << y - 10 << "\" width=\"12\" height=\"12\" fill=\"" << Hex(s.color) << "\"/>\n";
            o << "<text x=\"" << kIzq + 30 << "\" y=\"" << y << "\" font-size=\"13\">" << Escapar(s.nombre) << "</text>\n";
        }
    }
    o << "</svg>\n";
    return o.str();
}

std::vector<uint8_t> Pixeles(const Grafica& g, int ancho, int alto) {
    const Escala e = Medir(g, ancho, alto);
    Lienzo l(ancho, alto);
    const uint32_t rejilla = 0xe4e4e4, tinta = 0x404040;
    for (double x : Marcas(e.x0, e.x1, 8)) {
        l.Linea(e.X(x), kArriba, e.X(x), alto - kAbajo, rejilla, 1);
        const std::string t = Etiqueta(x);
        l.Texto(static_cast<int>(e.X(x)) - Lienzo::Ancho(t, 2) / 2, alto - kAbajo + 8, t, 2, tinta);
    }
    for (double y : Marcas(e.y0, e.y1, 6)) {
        l.Linea(kIzq, e.Y(y), ancho - kDer, e.Y(y), rejilla, 1);
        const std::string t = Etiqueta(y);
        l.Texto(kIzq - 8 - Lienzo::Ancho(t, 2), static_cast<int>(e.Y(y)) - 7, t, 2, tinta);
    }
    l.Linea(kIzq, kArriba, ancho - kDer, kArriba, tinta, 1);
    l.Linea(kIzq, alto - kAbajo, ancho - kDer, alto - kAbajo, tinta, 1);
    l.Linea(kIzq, kArriba, kIzq, alto - kAbajo, tinta, 1);
    l.Linea(ancho - kDer, kArriba, ancho - kDer, alto - kAbajo, tinta, 1);
    l.Texto(ancho / 2 - Lienzo::Ancho(g.titulo, 3) / 2, 10, g.titulo, 3, 0x000000);
    l.Texto((kIzq + ancho - kDer) / 2 - Lienzo::Ancho(g.ejeX, 2) / 2, alto - 22, g.ejeX, 2, tinta);
    l.Texto(6, kArriba - 24, g.ejeY, 2, tinta);
    for (const Serie& s : g.series) {
        if (!ConBanda(s)) continue;
        // Column by column between neighbouring points, low to high.
        for (size_t i = 1; i < s.x.size(); ++i) {
            const double xa = e.X(s.x[i - 1]), xb = e.X(s.x[i]);
            for (int x = static_cast<int>(std::lround(xa)); x <= static_cast<int>(std::lround(xb)); ++x) {
                const double t = xb > xa ? std::clamp((x - xa) / (xb - xa), 0.0, 1.0) : 0.0;
                const double lo = s.bajo[i - 1] + (s.bajo[i] - s.bajo[i - 1]) * t, hi = s.alto[i - 1] + (s.alto[i] - s.alto[i - 1]) * t;
                l.Caja(x, static_cast<int>(std::lround(e.Y(hi))), x, static_cast<int>(std::lround(e.Y(lo))), Tenue(s.color));
            }
        }
    }
    int fila = 0;
    for (const Serie& s : g.series) {
        const size_t n = std::min(s.x.size(), s.y.size());
        for (size_t i = 0; i < n; ++i) {
            if (s.puntos) {
                const int x = static_cast<int>(std::lround(e.X(s.x[i]))), y = static_cast<int>(std::lround(e.Y(s.y[i])));
                l.Caja(x - 2, y - 2, x + 2, y + 2, s.color);
            } else if (i > 0) {
                l.Linea(e.X(s.x[i - 1]), e.Y(s.y[i - 1]), e.X(s.x[i]), e.Y(s.y[i]), s.color, 2);
            }
        }
        if (g.series.size() > 1) {
            const int y = kArriba + 10 + 20 * fila++;
            l.Caja(kIzq + 12, y, kIzq + 24, y + 12, s.color);
            l.Texto(kIzq + 32, y, s.nombre, 2, tinta);
        }
    }
    return l.px;
}

bool EscribirGrafica(const Grafica& g, const std::string& dir, const std::string& nombre) {
    constexpr int kAncho = 960, kAlto = 540;
    std::ofstream svg(dir + "/" + nombre + ".svg");
    svg << Svg(g, kAncho, kAlto);
    const bool ok = static_cast<bool>(svg);
    // The PNG is written before `ok` is looked at, so a failed SVG does not stop it. The folder
    // must already exist, since opening a file does not create one.
    return EscribirPng(dir + "/" + nombre + ".png", kAncho, kAlto, Pixeles(g, kAncho, kAlto)) && ok;
}

}  // namespace nebula::autoplay
