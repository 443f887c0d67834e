// The monkey's invariants catch what they name, and a seeded run repeats its trace.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "autoplay/Invariantes.h"
#include "autoplay/Mono.h"
#include "platform/Platform.h"

namespace nebula::autoplay {
namespace {

// Runs the one invariant with this name on the view and returns its complaints; an empty list
// means that it holds.
std::vector<std::string> Fallos(const char* nombre, const Vista& v) {
    for (const Invariante& i : Invariantes())
        if (std::string(i.nombre) == nombre) {
            std::vector<std::string> f;
            i.comprobar(v, f);
            return f;
        }
    // An empty result alone would read as a pass, so a name that matches nothing, after a rename
    // for example, is reported as a failure here.
    ADD_FAILURE() << "no invariant named " << nombre;
    return {};
}

TEST(MonkeyInvariants, AFrameMovesTheGoldOnlyByThePaymentsUnlessTouched) {
    struct Caso {
        const char* que;
        double antes, despues, pagado;
        bool entrada, falla;
    };
    // Without input the change must equal `pagado`, except at the cap of 1000000: 999990 + 12
    // would be 1000002, so a rise of only 10 is accepted. In the last case floats near 524288 are
    // 0.0625 apart, so a payment of 12.01 can show as 12.
    const Caso casos[] = {
        {"a payment", 100, 112, 12, false, false},
        {"nothing paid, nothing changed", 100, 100, 0, false, false},
        {"gold from nowhere", 100, 150, 0, false, true},
        {"gold lost", 100, 90, 0, false, true},
        {"less than was paid, below the cap", 100, 106, 12, false, true},
        {"the cap holds a payment back", 999990, 1000000, 12, false, false},
        {"a tap buys", 100, 40, 0, true, false},
        {"a float's rounding at a large sum", 524288.25, 524300.25, 12.01, false, false},
    };
    for (const Caso& c : casos) {
        Vista v;
        v.oroAntes = c.antes, v.oroDespues = c.despues, v.pagado = c.pagado, v.entrada = c.entrada;
        EXPECT_EQ(!Fallos("gold moves only with the guests' payments", v).empty(), c.falla) << c.que;
    }
}

TEST(MonkeyInvariants, SavedKeysMustBeCataloguedAndInRange) {
    HeadlessPlatform hp;
    Vista v;
    // The view shares the platform's store, so the values written after the first check are seen
    // by the second.
    v.store = hp.store;
    hp.store->SetInt("Gemas", 25);
    hp.store->SetFloat("Dinero", 700);
    hp.store->SetString("Tienda0", "2-3");
    EXPECT_TRUE(Fallos("saved keys in the catalogue and in range", v).empty());
    hp.store->SetInt("Gemas", -2147483647);  // a count that wrapped
    hp.store->SetFloat("Dinero", 1000001);
    hp.store->SetInt("Gemitas", 3);
    hp.store->SetString("Madera", "12");
    // One complaint for each bad entry: the negative gems, gold one above the cap, a key not in
    // the catalogue, and wood stored as text. The shop entry is still valid and adds none.
    EXPECT_EQ(Fallos("saved keys in the catalogue and in range", v).size(), 4u);
}

TEST(MonkeyInvariants, ARelaunchKeepsEverySavedValueButWhatAStartChanges) {
    auto entrada = [](const std::string& k, int32_t i) {
        Store::Entry e;
        e.key = k, e.type = Store::Type::Int, e.i = i;
        return e;
    };
    auto texto = [](const std::string& k, const std::string& s) {
        Store::Entry e;
        e.key = k, e.type = Store::Type::Text, e.s = s;
        return e;
    };
    // A snapshot has two sides, the values in memory and the entries in the store, and the cases
    // below disturb one or the other.
    Foto antes;
    antes.memoria = {{"Gemas", 25}, {"Madera", 10}};
    for (const Store::Entry& e : {entrada("Gemas", 25), entrada("Madera", 10), texto("FechaVieja", "02/03/2026 08:00:00"),
                                  texto("FechaCambio", "02/03/2026 12:00:00"), texto("Tienda0", "1-2")})
        antes.guardado[e.key] = e;
    struct Caso {
        const char* que;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*cambiar)(Foto&);
        size_t fallos;
    };
    const Caso casos[] = {
        {"nothing changed", [](Foto&) {}, 0},
        {"the last-seen date moves on", [](Foto& d) { d.guardado["FechaVieja"].s = "02/03/2026 09:00:00"; }, 0},
        {"a gem lost from the save", [](Foto& d) { d.guardado["Gemas"].i = 24; }, 1},
        {"wood read as another number", [](Foto& d) { d.memoria["Madera"] = 0; }, 1},
        {"a saved key gone", [](Foto& d) { d.guardado.erase("Madera"); }, 1},
        {"a key that appears", [](Foto& d) { d.guardado["Mineral3"].key = "Mineral3"; }, 1},
        {"the shop's offers redrawn without their change", [](Foto& d) { d.guardado["Tienda0"].s = "3-4"; }, 1},
        {"the shop's offers redrawn at their change",
         [](Foto& d) {
             // New offers are accepted only together with a new FechaCambio; the case above makes
             // the same change without it and counts as one fault.
             d.guardado["Tienda0"].s = "3-4";
             d.guardado["FechaCambio"].s = "03/03/2026 00:00:00";
         },
         0},
    };
    for (const Caso& c : casos) {
        // Every case starts from a new copy, so one case's change cannot leak into the next.
        Foto despues = antes;
        c.cambiar(despues);
        Vista v;
        // The view holds pointers only, so both snapshots must stay alive until the check has run.
        v.antes = &antes, v.despues = &despues;
        EXPECT_EQ(Fallos("a relaunch keeps what was saved", v).size(), c.fallos) << c.que;
    }
}

TEST(Monkey, TheSameSeedPlaysTheSameRun) {
    OpcionesMono o;
    o.horas = 0.05;
    o.datos = std::string(NEBULA_SOURCE_DIR) + "/data";
    std::ostringstream a, b;
    // Both runs get the same options and seed 9 and differ only in the stream they write to, so
    // any difference in the text comes from something the seed does not control.
    const auto ha = JugarMono(o, 9, &a);
    const auto hb = JugarMono(o, 9, &b);
    // A result that is set describes the invariant that failed; the message is built only in that
    // case, so reading through `ha` is valid there.
    EXPECT_FALSE(ha) << ha->invariante << ": " << ha->texto;
    EXPECT_EQ(a.str(), b.str());
    // Two empty traces would also be equal, so the length shows that the run really recorded
    // something.
    EXPECT_GT(a.str().size(), 1000u);
}

}  // namespace
}  // namespace nebula::autoplay
