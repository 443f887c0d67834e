// The economy report's arithmetic over a handful of rows: days to each star and to the full hotel,
// the longest wait for an affordable step, dead ends, the hourly income, and the PNG it draws.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "autoplay/Balance.h"
#include "autoplay/Grafica.h"
#include "autoplay/Informe.h"
#include "autoplay/Png.h"

namespace nebula::autoplay {
namespace {

Fila Minuto(int64_t m, bool abierto, double pagos, int asequibles, int quedan = 5) {
    Fila f;
    f.quedan = quedan;
    f.minuto = m;
    f.abierto = abierto;
    f.pagos[kPagoHabitacion] = pagos;
    f.asequibles = asequibles;
    f.estrellas = 1;
    f.maxNivel = 10;
    return f;
}

TEST(AutoplayReport, StarsAndTheFullHotelCountFromTheFirstMinuteThatReachesThem) {
    Resumidor r;
    for (int64_t m = 0; m < 3 * 1440; ++m) {
        Fila f = Minuto(m, true, static_cast<double>(m), 1);
        f.estrellas = m < 1440 ? 1.9 : m < 2160 ? 3.0 : 4.99;  // 2 and 3 stars at once on day 1
        f.nivel = m >= 2880 ? 10 : 9;
        r.Anadir(f);
    }
    EXPECT_DOUBLE_EQ(r.DiasEstrella(1), 0);
    EXPECT_DOUBLE_EQ(r.DiasEstrella(2), 1);
    EXPECT_DOUBLE_EQ(r.DiasEstrella(3), 1);
    EXPECT_DOUBLE_EQ(r.DiasEstrella(4), 1.5);
    EXPECT_EQ(r.DiasEstrella(5), -1);
    EXPECT_DOUBLE_EQ(r.DiasCompleto(), 2);
}

TEST(AutoplayReport, WaitsAndDeadEnds) {
    Resumidor r;
    double pagos = 0;
    int64_t m = 0;
    auto tramo = [&](int minutos, bool abierto, bool ingresos, int asequibles, int quedan = 5) {
        for (int k = 0; k < minutos; ++k, ++m) {
            if (ingresos) pagos += 5;
            r.Anadir(Minuto(m, abierto, pagos, asequibles, quedan));
        }
    };
    tramo(10, true, true, 2);    // buying
    tramo(50, true, true, 0);    // waiting with income: a wait, no dead end
    tramo(20, true, false, 0);   // no income either ...
    tramo(90, false, true, 0);   // ... the game closed, earning offline: the wait goes on
    tramo(40, true, false, 0);   // a dead end of 40 minutes
    tramo(5, true, true, 1);
    tramo(45, true, false, 0, 0);  // nothing left to buy at all: neither a wait nor a dead end
    const Tramo w = r.EsperaMasLarga();
    EXPECT_EQ(w.desde, 10);
    EXPECT_EQ(w.minutos, 200);
    ASSERT_EQ(r.Callejones().size(), 1u);
    EXPECT_EQ(r.Callejones()[0].desde, 170);
    EXPECT_EQ(r.Callejones()[0].minutos, 40);
    // Hourly income: the gold paid after the previous whole hour's row, up to this one's.
    ASSERT_GE(r.PorHora().size(), 3u);
    EXPECT_DOUBLE_EQ(r.PorHora()[0].ingresoHora, 0);
    EXPECT_DOUBLE_EQ(r.PorHora()[1].ingresoHora, 5 * 59);  // minutes 1 … 59
    EXPECT_DOUBLE_EQ(r.PorHora()[2].ingresoHora, 5 * 41);  // minutes 61 … 79 paid nothing
    std::ostringstream s;
    r.Escribir(s);
    EXPECT_NE(s.str().find("dead ends (30+ minutes of play with no income and no affordable step): day 0.12 for 40 min"),
              std::string::npos)
        << s.str();
}

// A hotel step bought ends the wait even when it was bought within the minute it became affordable
// (no row shows it affordable); a chest or a shop piece does not, since the waits are the hotel's.
TEST(AutoplayReport, AHotelStepBoughtEndsTheWait) {
    Resumidor r;
    int64_t m = 0;
    auto tramo = [&](int minutos) {
        for (int k = 0; k < minutos; ++k, ++m) r.Anadir(Minuto(m, true, static_cast<double>(m), 0));
    };
    tramo(70), r.Comprado({m, "step", 10, "minerals", true});
    tramo(40), r.Comprado({m, "chest 0", 0, "wood"}), r.Comprado({m, "shop 0.1", 0, "gems"});
    tramo(50);
    EXPECT_EQ(r.EsperaMasLarga().desde, 70);
    EXPECT_EQ(r.EsperaMasLarga().minutos, 90);
    const std::vector<Tramo> largas = r.EsperasLargas(5);
    ASSERT_EQ(largas.size(), 2u);
    EXPECT_EQ(largas[0].minutos, 90);
    EXPECT_EQ(largas[1].minutos, 70);
}

// Each step bought is gated by what it lacked itself the last time it was on offer unbought (the
// player's books hand that in with the purchase); one bought as soon as it was offered counts as none.
// Gold at its cap counts only until the hotel is full; the long waits are listed longest first with
// the currency the nearest step lacked at their end.
TEST(AutoplayReport, WaitsNameTheCurrencyThatGatedTheNextStep) {
    Resumidor r;
    int64_t m = 0;
    auto tramo = [&](int minutos, int asequibles, const std::string& moneda, double oro = 10, int nivel = 5) {
        for (int k = 0; k < minutos; ++k, ++m) {
            Fila f = Minuto(m, true, static_cast<double>(m), asequibles);
            f.moneda = moneda, f.oro = oro, f.tope = 1000, f.nivel = nivel;
            f.topeMadera = 50, f.madera = oro >= 1000 ? 50 : 49;  // the wood fills with the gold
            f.topeMinerales = 30, f.mineralMayor = 29;
            r.Anadir(f);
        }
    };
    auto compra = [&](const std::string& moneda) { r.Comprado({m, "step", 10, moneda}); };
    tramo(5, 1, ""), compra("none");
    tramo(90, 0, "minerals"), compra("minerals");
    tramo(10, 1, ""), compra("wood"), compra("gems");  // a chest and a shop piece, each waited for
    tramo(30, 0, "plants"), tramo(70, 0, "gold", 1000), tramo(1, 1, "", 1000), compra("gold");
    tramo(120, 0, "plants", 1000, 10);  // the hotel is full: the cap no longer counts; the run ends waiting
    const auto& g = r.Gates();
    EXPECT_EQ(g[static_cast<size_t>(IndiceMoneda("none"))], 1);
    EXPECT_EQ(g[static_cast<size_t>(IndiceMoneda("minerals"))], 1);
    EXPECT_EQ(g[static_cast<size_t>(IndiceMoneda("gold"))], 1);
    EXPECT_EQ(g[static_cast<size_t>(IndiceMoneda("wood"))], 1);
    EXPECT_EQ(g[static_cast<size_t>(IndiceMoneda("gems"))], 1);
    EXPECT_EQ(g[static_cast<size_t>(IndiceMoneda("plants"))], 0);
    EXPECT_NEAR(r.PorcentajeTope(0), 100.0 * 71 / 206, 1e-9);
    EXPECT_NEAR(r.PorcentajeTope(3), 100.0 * 71 / 206, 1e-9);
    EXPECT_EQ(r.PorcentajeTope(1), 0);  // a kind one below its cap is not at it
    const std::vector<Tramo> largas = r.EsperasLargas(5);
    ASSERT_EQ(largas.size(), 3u);
    EXPECT_EQ(largas[0].minutos, 120);
    EXPECT_EQ(largas[0].moneda, "plants");
    EXPECT_EQ(largas[1].minutos, 100);
    EXPECT_EQ(largas[1].moneda, "gold");  // what it lacked at its end
    EXPECT_EQ(largas[2].moneda, "minerals");
    std::ostringstream s;
    r.Escribir(s);
    EXPECT_NE(s.str().find("  2.00 h from day 0.14: plants"), std::string::npos) << s.str();
}

// Medians over seeds: a day count never reached sorts above every reached one.
TEST(AutoplayReport, TheSweepsMedianAndSpread) {
    struct Caso {
        std::vector<double> v;
        bool dias;
        double mediana, minimo, maximo;
        int alcanzados;
    };
    const Caso casos[] = {
        {{3, 1, 2}, false, 2, 1, 3, 3},
        {{4, 1, 2, 3}, false, 2.5, 1, 4, 4},
        {{5, -1, 2}, true, 5, 2, -1, 2},
        {{-1, -1, 2, 3}, true, -1, 2, -1, 2},
        {{-1, 0.5}, false, -0.25, -1, 0.5, 2},  // not a day count: a negative is a value
    };
    for (const Caso& c : casos) {
        const Reparto r = Repartir(c.v, c.dias);
        EXPECT_DOUBLE_EQ(r.mediana, c.mediana);
        EXPECT_DOUBLE_EQ(r.minimo, c.minimo);
        EXPECT_DOUBLE_EQ(r.maximo, c.maximo);
        EXPECT_EQ(r.alcanzados, c.alcanzados);
        EXPECT_EQ(r.total, static_cast<int>(c.v.size()));
    }
}

// A band is filled between its low and high values, in both drawings, and not beyond them.
TEST(AutoplayReport, ABandIsFilledBetweenItsLowAndHigh) {
    Serie s{"median", {0, 10}, {5, 5}, 0x000000, false, {2, 2}, {8, 8}};
    Serie tope{"top", {0, 10}, {10, 10}, 0x000000, false, {}, {}};  // the plot spans 0 … 10
    Grafica g{"t", "x", "y", {s, tope}};
    const int w = 400, h = 300;
    const std::vector<uint8_t> px = Pixeles(g, w, h);
    auto pixel = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3;
        return uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2];
    };
    // Value 3.5 is inside the band, 9 above it.
    const int x = 250;
    auto fila = [&](double v) { return static_cast<int>(h - 58 - v / 10.0 * (h - 62 - 58)); };
    EXPECT_EQ(pixel(x, fila(3.5)), 0xbfbfbfu);
    EXPECT_EQ(pixel(x, fila(9)), 0xffffffu);
    EXPECT_NE(Svg(g, w, h).find("<polygon fill=\"#bfbfbf\""), std::string::npos);
    g.series[0].bajo.clear();
    EXPECT_EQ(Pixeles(g, w, h)[(static_cast<size_t>(fila(3.5)) * w + x) * 3], 255);
}

TEST(AutoplayReport, TheCsvRowHasAValueForEveryColumn) {
    std::ostringstream cab, fila;
    CabeceraCsv(cab);
    FilaCsv(fila, Minuto(1441, true, 12.5, 3));
    auto comas = [](const std::string& t) { return std::count(t.begin(), t.end(), ','); };
    EXPECT_EQ(comas(cab.str()), comas(fila.str()));
    EXPECT_EQ(fila.str().rfind("1441,1.0007,1,", 0), 0u) << fila.str();
}

uint32_t Be(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

TEST(AutoplayReport, ThePngHoldsThePixelsItWasGiven) {
    const int w = 3, h = 2;
    const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    const std::vector<uint8_t> png = CodificarPng(w, h, rgb);
    ASSERT_GT(png.size(), 8u + 25 + 12);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    // Walk the chunks: every CRC holds; the IDAT inflates to a filter byte and the pixels per row.
    std::vector<uint8_t> idat;
    size_t at = 8;
    std::vector<std::string> tipos;
    while (at + 12 <= png.size()) {
        const uint32_t n = Be(&png[at]);
        const std::string tipo(reinterpret_cast<const char*>(&png[at + 4]), 4);
        tipos.push_back(tipo);
        EXPECT_EQ(crc32(0, &png[at + 4], n + 4), Be(&png[at + 8 + n])) << tipo;
        if (tipo == "IHDR") {
            EXPECT_EQ(Be(&png[at + 8]), uint32_t(w));
            EXPECT_EQ(Be(&png[at + 12]), uint32_t(h));
        }
        if (tipo == "IDAT") idat.insert(idat.end(), &png[at + 8], &png[at + 8 + n]);
        at += 12 + n;
    }
    EXPECT_EQ(tipos, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    std::vector<uint8_t> raw(static_cast<size_t>((w * 3 + 1) * h));
    uLongf len = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &len, idat.data(), idat.size()), Z_OK);
    ASSERT_EQ(len, raw.size());
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(raw[static_cast<size_t>(y * (w * 3 + 1))], 0);
        for (int k = 0; k < w * 3; ++k)
            EXPECT_EQ(raw[static_cast<size_t>(y * (w * 3 + 1) + 1 + k)], rgb[static_cast<size_t>(y * w * 3 + k)]);
    }
    EXPECT_THROW(CodificarPng(4, 2, rgb), std::invalid_argument);
}

TEST(AutoplayReport, AxisTicksAreRoundAndCoverTheRange) {
    EXPECT_EQ(Marcas(0, 10, 5), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(Marcas(0, 0.9, 4), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(Etiqueta(1500000), "1.5M");
    EXPECT_EQ(Etiqueta(25000), "25K");
    EXPECT_EQ(Etiqueta(950), "950");
    EXPECT_EQ(Etiqueta(1000), "1000");
    EXPECT_EQ(Etiqueta(0.25), "0.25");
}

}  // namespace
}  // namespace nebula::autoplay
