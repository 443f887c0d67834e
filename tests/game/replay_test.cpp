// A session recorded at the platform seam replays as the same game, and a changed game is caught at
// the first frame it differs, with the key and both values named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "autoplay/Partida.h"
#include "driver/Driver.h"
#include "driver/Repeticion.h"
#include "guests/Cobro.h"
#include "platform/Grabacion.h"
#include "platform/Log.h"

namespace nebula {
namespace {

namespace fs = std::filesystem;

// What the tests need to know about the recorded session: where its file lies, how many frames a
// full replay must reach, and the frame at which a changed payment must first show.
struct Sesion {
    std::string archivo;
    int64_t fotogramas = 0;
    int64_t primerPago = 0;  // the frame of the session's first guest payment
};

// A returning player's hotel (the screenshots' save), played for two game minutes with a tap on the
// lobby and a drag, recorded. Recorded once for every test here.
const Sesion& Grabada() {
    // The lambda runs on the first call only, and later calls return the same object, so no test
    // may alter the recorded file; those that need other bytes write a copy beside it. A throw
    // leaves the static unset, and the next test to call tries the whole recording again. The
    // process id in the folder's name keeps test processes running at the same time apart.
    static const Sesion s = [] {
        Log::SetEcho(false);
        const fs::path dir = fs::temp_directory_path() / ("nebula-replay-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const std::string save = (dir / "hotel.db").string();
        DriverOptions d;
        d.script = std::string(NEBULA_SOURCE_DIR) + "/packaging/screenshots/hotel.nis";
        d.savePath = save;
        if (RunDriver(d) != 0) throw std::runtime_error("the hotel was not saved");

        Sesion out;
        out.archivo = (dir / "session.nir").string();
        autoplay::Partida p(7, *DateTime::FromParts({2026, 3, 2, 8, 0, 0}), "", save, true);
        Grabadora& g = *p.grabadora();
        if (!p.Abrir()) throw std::runtime_error("the game did not load");
        // Payments are counted for the whole process, and the driver run above shares it, so the
        // session's first payment is found by comparing with this starting count rather than with
        // zero.
        const long antes = cobro::Pagos();
        // Hands each touch both to the recorder and to the running game. Both calls are needed: a
        // touch given only to the game would be absent from the replay, and one given only to the
        // recorder would be replayed without having been played.
        auto toque = [&](uint8_t fase, Vec2 at) {
            g.Toque(fase, 0, at);
            if (fase == Evento::kPulsa) p.engine().input.Press(0, at);
            else if (fase == Evento::kMueve) p.engine().input.Move(0, at);
            else p.engine().input.Release(0, at);
        };
        // 1200 frames of 0.1 seconds make the two minutes of play.
        for (int i = 0; i < 1200; ++i) {
            if (i == 40) toque(Evento::kPulsa, {465, 170});  // the welcome-back screen's collect button
            if (i == 42) toque(Evento::kSuelta, {465, 170});
            if (i == 300) toque(Evento::kPulsa, {300, 300});
            if (i == 302) toque(Evento::kMueve, {420, 340});
            if (i == 304) toque(Evento::kSuelta, {420, 340});
            p.Frame(0.1);
            // Read right after the frame that raised the count, so it is that frame's number as
            // the recorder counts; the test for zero keeps later payments from replacing it.
            if (out.primerPago == 0 && cobro::Pagos() > antes) out.primerPago = g.Fotogramas();
        }
        p.Cerrar();
        g.Guardar(out.archivo, true);
        out.fotogramas = g.Fotogramas();
        return out;
    }();
    return s;
}

struct Resultado {
    std::optional<Diferencia> diferencia;
    int64_t fotogramas = 0;
    bool cortada = false;
};

// Plays the file to its end or first difference and copies the outcome out, as the player and the
// game are both local. The game is built on the player's view, so the player is declared first and
// is destroyed last.
Resultado Reproduce(const std::string& archivo) {
    Reproductora r(archivo, NEBULA_VERSION, HuellaDatos(NEBULA_DATA_DIR));
    Application app(r.View(), AppOptions{});
    Reproducir(r, app);
    app.Quit();
    return {r.diferencia(), r.Fotogramas(), r.Cortada()};
}

TEST(Replay, ARecordedSessionReplaysIdentical) {
    const Sesion& s = Grabada();
    ASSERT_GT(s.primerPago, 0) << "no guest paid in the session, so the changed game below would show nothing";
    const Resultado r = Reproduce(s.archivo);
    // The text after the check is evaluated only when the check fails, so the empty optional is
    // not dereferenced on a pass.
    EXPECT_FALSE(r.diferencia) << TextoDiferencia(*r.diferencia);
    EXPECT_EQ(r.fotogramas, s.fotogramas);
    EXPECT_FALSE(r.cortada);
    EXPECT_LT(fs::file_size(s.archivo), 64u * 1024) << "two minutes of play should take a few kilobytes";
}

#ifdef NEBULA_TEST_SWITCHES
TEST(Replay, AChangedPaymentIsCaughtAtTheFirstFrameItDiffers) {
    const Sesion& s = Grabada();
    cobro::AlterarPagoParaPruebas(1);
    const Resultado r = Reproduce(s.archivo);
    // Set back before the assertions, because a failed ASSERT returns at once and would leave the
    // changed payment on for later tests in this process.
    cobro::AlterarPagoParaPruebas(0);
    ASSERT_TRUE(r.diferencia);
    EXPECT_EQ(r.diferencia->fotograma, s.primerPago);
    EXPECT_NE(r.diferencia->texto.find("Dinero: "), std::string::npos) << r.diferencia->texto;
    EXPECT_NE(r.diferencia->texto.find(" in the recording, "), std::string::npos) << r.diferencia->texto;
}
#endif

TEST(Replay, ARecordingCutShortReplaysAsFarAsItGoes) {
    const Sesion& s = Grabada();
    std::ifstream in(s.archivo, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = s.archivo + ".cut";
    // Keeps the first two thirds, so 3000 bytes would become 2000. The temporary stream closes at
    // the end of the statement, which puts the bytes in the file before the replay opens it.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
    const Resultado r = Reproduce(cut);
    EXPECT_FALSE(r.diferencia) << TextoDiferencia(*r.diferencia);
    EXPECT_TRUE(r.cortada);
    EXPECT_GT(r.fotogramas, 0);
    EXPECT_LT(r.fotogramas, s.fotogramas);
}

TEST(Replay, ARecordingThatWouldNotReplayTheSameGameIsRefusedWithWhy) {
    const Sesion& s = Grabada();
    std::ifstream in(s.archivo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string otroFormato = bytes;
    // Changes the first byte after the heading line, at index 21. Flipping seven of its bits
    // always gives a different value.
    otroFormato[std::string("NEBULA-INN RECORDING\n").size()] ^= 0x7f;
    const uint64_t datos = HuellaDatos(NEBULA_DATA_DIR);
    // Each case spoils one of the three inputs, contents, program version or data fingerprint, and
    // keeps the other two valid, so the message checked belongs to that input.
    const struct {
        const char* caso;
        std::string contenido;
        std::string programa;
        uint64_t datos;
        const char* dice;
    } casos[] = {
        {"another format", otroFormato, NEBULA_VERSION, datos, "was recorded in format"},
        {"another version", bytes, "0.0.1", datos, "was recorded by nebula-inn " NEBULA_VERSION "; this is nebula-inn 0.0.1"},
        {"other scene data", bytes, NEBULA_VERSION, datos + 1, "other scene data"},
        {"not a recording", "SQLite format 3", NEBULA_VERSION, datos, "is not a recorded session"},
    };
    for (const auto& c : casos) {
        const std::string f = s.archivo + ".case";
        std::ofstream(f, std::ios::binary | std::ios::trunc) << c.contenido;
        try {
            Reproductora r(f, c.programa, c.datos);
            ADD_FAILURE() << c.caso << ": replayed";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.dice), std::string::npos) << c.caso << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace nebula
