// The economy report's arithmetic over a handful of rows: days to each star and to the full hotel,
// the longest wait for an affordable step, dead ends, the hourly income, and the PNG it draws.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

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
