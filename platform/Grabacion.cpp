/*
 * Records a game session into a compressed file and replays it, comparing the saved game after the
 * steps. Grabadora hands the game wrapped services that note down their answers, writes an input
 * event at the start of a step, and closes the step in Limite with the keys that changed.
 * Reproductora reads the same bytes: Siguiente loads a step's answers into Reproducidos and
 * returns its event, the caller plays it, and the next Siguiente begins with Comprobar. Both sides
 * must agree on tags, field order and the numbering of keys, requests and ad listeners. A
 * difference, the end mark or the end of the bytes stops the replay.
 */
#include "platform/Grabacion.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace nebula {
namespace grabacion {
namespace {

constexpr char kMagia[] = "NEBULA-INN RECORDING\n";
// The terminating zero of the literal is not written to the file, so it is left out of the length.
constexpr size_t kMagiaLen = sizeof kMagia - 1;

// Record tags. Below kReloj: events, each the start of a step. From kReloj: what a service answered
// in the current step. From kCambios: what ends a step.
enum Etiqueta : uint8_t {
    // These values are stored in the file, and Siguiente tells a step's answers from the next step
    // by range: 20 to 29 are answers. Those ten numbers are all in use, so one more answer tag
    // means moving kCambios, which changes the file's format.
    kFotogramaIgual = 1,  // a frame with the time step of the one before
    kFotogramaUs,         // a time step of whole microseconds
    kFotogramaBits,       // any other time step, as its bits
    kLanzar,
    kSalir,
    kFoco,
    kToque,
    kPulsar,
    kVentana,
    kSuperficie,
    kImportar,
    kLista,  // an answer the game was waiting for came in
    kReloj = 20,
    kDesfase,
    kHttpGet,
    kHttpYa,  // the answer of a list of addresses, ready when asked
    kAnuncio,
    kSemilla,
    kIntercepta,
    kResena,
    kAnaliticaInicio,
    kAnaliticaDatos,
    kCambios = 30,
    kControl,
    kFin,
};
// The byte after kLista: it tells which service's request counter the number that follows belongs
// to.
enum Espera : uint8_t { kEsperaHttp, kEsperaResena, kEsperaAnalitica };

// ---- bytes ----

void U8(std::string& s, uint8_t v) { s.push_back(static_cast<char>(v)); }
// Seven bits go into a byte, lowest first, and the top bit says that more follow. 300 is written
// as 0xAC 0x02; values below 128 take one byte and the largest 64-bit ones take ten.
void Var(std::string& s, uint64_t v) {
    while (v >= 0x80) {
        U8(s, static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    U8(s, static_cast<uint8_t>(v));
}
// Folds the sign into the lowest bit so that small negative numbers stay short in Var: 0, -1, 1,
// -2 become 0, 1, 2, 3.
void Zig(std::string& s, int64_t v) { Var(s, (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
// The bytes are taken out by shifting, lowest first, so the file does not depend on the byte order
// of the machine.
void U32(std::string& s, uint32_t v) {
    for (int k = 0; k < 4; ++k) U8(s, static_cast<uint8_t>(v >> (8 * k)));
}
void U64(std::string& s, uint64_t v) {
    for (int k = 0; k < 8; ++k) U8(s, static_cast<uint8_t>(v >> (8 * k)));
}
// The bits are kept instead of a decimal text, so the replay gets back exactly the same number; a
// rounded one could send the game another way.
void F32(std::string& s, float v) { U32(s, std::bit_cast<uint32_t>(v)); }
void F64(std::string& s, double v) { U64(s, std::bit_cast<uint64_t>(v)); }
void Texto(std::string& s, const std::string& t) {
    Var(s, t.size());
    s += t;
}
// The type byte comes first and decides how the value is written. Limite puts a 3 in its place for
// a deleted key, so the types must stay within 0 to 2, as Lector::Valor checks.
void Valor(std::string& s, const Store::Entry& e) {
    U8(s, static_cast<uint8_t>(e.type));
    if (e.type == Store::Type::Int) Zig(s, e.i);
    else if (e.type == Store::Type::Float) F32(s, e.f);
    else Texto(s, e.s);
}
void Entrada(std::string& s, const Store::Entry& e) {
    Texto(s, e.key);
    Valor(s, e);
}
void Entradas(std::string& s, const std::vector<Store::Entry>& es) {
    Var(s, es.size());
    for (const auto& e : es) Entrada(s, e);
}
void Respuesta(std::string& s, const HttpResponse& r) {
    // The body is left out: the game reads the status and headers, and a web page's body would be
    // most of the file.
    U8(s, r.transportOk ? 1 : 0);
    Zig(s, r.status);
    Var(s, r.headers.size());
    for (const auto& [k, v] : r.headers) {
        Texto(s, k);
        Texto(s, v);
    }
    Texto(s, r.error);
}
void Respuestas(std::string& s, const std::vector<HttpResponse>& rs) {
    Var(s, rs.size());
    for (const auto& r : rs) Respuesta(s, r);
}
// The recorder strips the body before the game gets the answer, not just before writing it. The
// recorded game therefore sees what the replayed one will see.
HttpResponse SinCuerpo(HttpResponse r) {
    r.body.clear();
    return r;
}

// Also thrown for an unknown tag or an impossible value. The header's reader turns it into a
// "damaged" error, while Siguiente takes it as the end of the recording.
struct Corta {};  // the bytes ran out in the middle of a record

// Reads what the functions above write. The position is a reference to the caller's variable, so a
// new Lector on the same text and position goes on where the last one stopped. Both must outlive
// it.
class Lector {
public:
    Lector(const std::string& s, size_t& pos) : s_(s), pos_(pos) {}
    bool Fin() const { return pos_ >= s_.size(); }
    // Does not move the position and does not check it. Exactly at the end a const std::string
    // gives its terminating zero, which is no tag, and the read that follows throws Corta.
    uint8_t Mira() const { return static_cast<uint8_t>(s_[pos_]); }
    uint8_t U8() {
        if (pos_ >= s_.size()) throw Corta{};
        return static_cast<uint8_t>(s_[pos_++]);
    }
    uint64_t Var() {
        uint64_t v = 0;
        // The shifts run 0, 7, and so on to 63, which is ten bytes. If the tenth still announces
        // more, the number cannot come from the writer and the record is rejected.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = U8();
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) return v;
        }
        throw Corta{};
    }
    int64_t Zig() {
        const uint64_t v = Var();
        // Undoes the folding: 3 gives 1 ^ -1, which is -2, and 2 gives 1 ^ 0, which is 1.
        return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(U8()) << (8 * k);
        return v;
    }
    uint64_t U64() {
        uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v |= static_cast<uint64_t>(U8()) << (8 * k);
        return v;
    }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64() { return std::bit_cast<double>(U64()); }
    std::string Texto() {
        const uint64_t n = Var();
        // The length is compared with what remains instead of being added to the position, so a
        // huge length from damaged bytes cannot wrap around and pass.
        if (n > s_.size() - pos_) throw Corta{};
        std::string t = s_.substr(pos_, n);
        pos_ += n;
        return t;
    }
    Store::Entry Valor(std::string key) {
        Store::Entry e;
        e.key = std::move(key);
        const uint8_t t = U8();
        // Rejected before the cast, so that no value outside the known types gets into an Entry.
        if (t > 2) throw Corta{};
        e.type = static_cast<Store::Type>(t);
        if (e.type == Store::Type::Int) e.i = static_cast<int32_t>(Zig());
        else if (e.type == Store::Type::Float) e.f = F32();
        else e.s = Texto();
        return e;
    }
    Store::Entry Entrada() { return Valor(Texto()); }
    std::vector<Store::Entry> Entradas() {
        std::vector<Store::Entry> es(Var());
        for (auto& e : es) e = Entrada();
        return es;
    }
    HttpResponse Respuesta() {
        HttpResponse r;
        r.transportOk = U8() != 0;
        r.status = static_cast<int>(Zig());
        for (uint64_t n = Var(); n > 0; --n) {
            std::string k = Texto();
            r.headers[k] = Texto();
        }
        r.error = Texto();
        return r;
    }
    std::vector<HttpResponse> Respuestas() {
        std::vector<HttpResponse> rs(Var());
        for (auto& r : rs) r = Respuesta();
        return rs;
    }

private:
    const std::string& s_;
    size_t& pos_;
};

// Used for the header, which is compressed in one go; the body goes through Flujo instead. n goes
// in as the room available and comes back as the size used, hence the resize.
std::string Comprimir(const std::string& crudo) {
    uLongf n = compressBound(crudo.size());
    std::string out(n, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(crudo.data()), crudo.size(),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress the recording");
    out.resize(n);
    return out;
}

// Inflates `in` from `pos`; a stream cut short gives what it holds and sets `cortado`.
std::string Descomprimir(const std::string& in, size_t pos, size_t len, bool& cortado) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("cannot start zlib");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data() + pos));
    z.avail_in = static_cast<uInt>(len);
    std::string out;
    char buf[1 << 16];
    int r = Z_OK;
    // Inflates 64 KiB at a time. Once the input is used up without an end mark, inflate cannot
    // progress and returns Z_BUF_ERROR, which ends the loop; damaged data ends it as well. What
    // was inflated up to then is kept in both cases. A recording saved in mid-session has no end
    // mark, so it too comes out as cut.
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        r = inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof buf - z.avail_out);
        if (r == Z_BUF_ERROR && z.avail_in == 0) break;  // no more input: the file ends early
    }
    inflateEnd(&z);
    cortado = r != Z_STREAM_END;
    if (r != Z_STREAM_END && r != Z_BUF_ERROR && r != Z_OK) cortado = true;
    return out;
}

// The quotes tell the string "5" from the number 5 in a difference report. Floats print with the
// stream's default of six significant digits.
std::string TextoValor(const std::optional<Store::Entry>& e) {
    if (!e) return "(none)";
    std::ostringstream s;
    if (e->type == Store::Type::Int) s << e->i;
    else if (e->type == Store::Type::Float) s << e->f;
    else s << '"' << e->s << '"';
    return s.str();
}

// The saved state in canonical order (by key, as Dump gives it) and its checksum.
uint32_t Suma(const std::vector<Store::Entry>& es) {
    // The checksum runs over the same bytes a recording would hold, so a change of key, type or
    // value alters it. Recorder and replay must pass the entries in the same order to get the same
    // sum.
    std::string s;
    for (const auto& e : es) Entrada(s, e);
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

std::string Hora(double segundos) {
    // Rounding to whole milliseconds before splitting lets the carry reach the larger fields:
    // 59.9996 gives 00:01:00.000, and 3661.5 gives 01:01:01.500.
    const auto ms = static_cast<long long>(std::llround(segundos * 1000));
    char b[40];
    std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
    return b;
}

}  // namespace

// ---- the compressed body, written as it grows ----

class Flujo final {
public:
    Flujo() {
        if (deflateInit(&z_, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("cannot start zlib");
    }
    ~Flujo() { deflateEnd(&z_); }
    std::string crudo;  // bytes not yet compressed

    // Compresses what is pending; Z_SYNC_FLUSH makes everything so far readable, Z_FINISH ends it.
    void Vaciar(int modo) {
        z_.next_in = reinterpret_cast<Bytef*>(crudo.data());
        z_.avail_in = static_cast<uInt>(crudo.size());
        char buf[1 << 16];
        // A full output buffer may mean that deflate has more to give, so it is called again until
        // room is left over. By then it has taken in all of crudo, which can be cleared.
        do {
            z_.next_out = reinterpret_cast<Bytef*>(buf);
            z_.avail_out = sizeof buf;
            deflate(&z_, modo);
            salida.append(buf, sizeof buf - z_.avail_out);
        } while (z_.avail_out == 0);
        crudo.clear();
    }
    // Called at the end of a step, so compression happens in batches of at least 64 KiB. With
    // Z_NO_FLUSH deflate may hold bytes back, so salida can lag behind what was passed in until
    // Vaciar is called with a stronger mode.
    void Tal() {
        if (crudo.size() >= (1 << 16)) Vaciar(Z_NO_FLUSH);
    }
    // The compressed stream from its beginning. It just grows, so Guardar can write it out several
    // times during a session, each file starting with the bytes of the one before.
    std::string salida;

private:
    z_stream z_{};
};

// ---- the saved game as the game writes it: which keys changed since the last look ----

struct Cambio {
    std::string clave;
    std::optional<Store::Entry> valor;  // none: the key is gone
};

// Passes calls on to the real store and notes which keys were written, not the values. Cambios
// looks the values up later and compares them with sombra_, the state at the last look, so several
// writes to a key in one step count as one change. The inner store must outlive this object.
class Observado final : public Store {
public:
    explicit Observado(Store& interior) : in_(interior) {
        for (auto& e : in_.Dump()) sombra_[e.key] = e;
    }
    int32_t GetInt(const std::string& key) override { return in_.GetInt(key); }
    float GetFloat(const std::string& key) override { return in_.GetFloat(key); }
    std::string GetString(const std::string& key) override { return in_.GetString(key); }
    void SetInt(const std::string& key, int32_t v) override {
        in_.SetInt(key, v);
        tocadas_.insert(key);
    }
    void SetFloat(const std::string& key, float v) override {
        in_.SetFloat(key, v);
        tocadas_.insert(key);
    }
    void SetString(const std::string& key, const std::string& v) override {
        in_.SetString(key, v);
        tocadas_.insert(key);
    }
    std::optional<Entry> Find(const std::string& key) override { return in_.Find(key); }
    bool HasKey(const std::string& key) override { return in_.HasKey(key); }
    // This removes keys without naming them, so the next look has to compare the whole store
    // instead of the touched keys.
    void DeleteAll() override {
        in_.DeleteAll();
        todo_ = true;
    }
    std::vector<Entry> Dump() override { return in_.Dump(); }
    std::vector<HistoryRow> History() override { return in_.History(); }
    // Leaves no mark: Cambios reports key values, not history rows.
    void WriteHistory(const HistoryWrite& w) override { in_.WriteHistory(w); }
    void Apply(bool deleteAllFirst, const std::vector<Entry>& entries, const HistoryWrite& history = {}) override {
        in_.Apply(deleteAllFirst, entries, history);
        if (deleteAllFirst) todo_ = true;
        for (const auto& e : entries) tocadas_.insert(e.key);
    }

    // Something wrote past this store (an import): the next look compares every key.
    void Todo() { todo_ = true; }

    // The keys whose value is not what it was at the last call, by key.
    std::vector<Cambio> Cambios() {
        std::vector<Cambio> out;
        // The slow way, for writes whose keys are not known. Two passes are needed: the first
        // finds new and changed keys, the second those that were in the shadow and are gone.
        if (todo_) {
            std::map<std::string, Entry> ahora;
            for (auto& e : in_.Dump()) ahora[e.key] = e;
            for (const auto& [k, e] : ahora)
                if (auto it = sombra_.find(k); it == sombra_.end() || !(it->second == e)) out.push_back({k, e});
            for (const auto& [k, e] : sombra_)
                if (!ahora.contains(k)) out.push_back({k, std::nullopt});
            // The deleted keys were appended after the others, so sorting restores key order. The
            // branch below gets the same order from the set.
            std::sort(out.begin(), out.end(), [](const Cambio& a, const Cambio& b) { return a.clave < b.clave; });
            sombra_ = std::move(ahora);
        } else {
            for (const std::string& k : tocadas_) {
                std::optional<Entry> e = in_.Find(k);
                auto it = sombra_.find(k);
                // A key unknown to the shadow is unchanged if the store lacks it too; otherwise
                // both values must exist and be equal. A key at 5 that was set to 7 and back to 5
                // within a step is not reported.
                const bool igual = it == sombra_.end() ? !e.has_value() : e.has_value() && *e == it->second;
                if (igual) continue;
                out.push_back({k, e});
                // Without a value here `it` is a real entry, because a key missing on both sides
                // was skipped above.
                if (e) sombra_[k] = *e;
                else sombra_.erase(it);
            }
        }
        tocadas_.clear();
        todo_ = false;
        return out;
    }

private:
    Store& in_;
    std::map<std::string, Entry> sombra_;
    std::set<std::string> tocadas_;
    bool todo_ = false;
};

// ---- recording: each service passes its answers on and writes them down ----

struct Grabados {
    Grabadora& g;
    // The wrappers append straight to the recorder's pending bytes, so an answer lands behind the
    // tag of the event during which the game asked for it.
    std::string& out() { return g.flujo_->crudo; }

    // A step begins: each service will write its first answer in it again.
    void Paso() {
        reloj.leido = reloj.desfaseLeido = false;
    }

    struct Reloj final : DeviceClock {
        Grabados& s;
        DeviceClock* in;
        bool leido = false, desfaseLeido = false;
        DateTime valor;
        TimeSpan desfase;
        int64_t ultimo = 0;
        Reloj(Grabados& s, DeviceClock* in) : s(s), in(in) {}
        // One reading per step: a step's reads are one moment, and the file stays small.
        DateTime Now() override {
            if (!leido) {
                valor = in->Now();
                U8(s.out(), kReloj);
                // Written as the distance from the last recorded reading: 1000 and then 1016 are
                // stored as 1000 and 16. Siguiente adds them up again in relojGrabado_, so a
                // reading must not be left out of the file.
                Zig(s.out(), valor.ms - ultimo);
                ultimo = valor.ms;
                leido = true;
            }
            return valor;
        }
        TimeSpan UtcOffset() override {
            if (!desfaseLeido) {
                desfase = in->UtcOffset();
                U8(s.out(), kDesfase);
                Zig(s.out(), desfase.ms);
                desfaseLeido = true;
            }
            return desfase;
        }
    } reloj;

    // Answers the game waits for, handed on at the start of the step after they came.
    std::vector<std::function<bool()>> esperas;

    struct Http final : HttpClient {
        Grabados& s;
        HttpClient* in;
        uint64_t pedidas = 0;
        Http(Grabados& s, HttpClient* in) : s(s), in(in) {}
        HttpResponse Get(const std::string& url) override {
            HttpResponse r = SinCuerpo(in->Get(url));
            U8(s.out(), kHttpGet);
            Respuesta(s.out(), r);
            return r;
        }
        std::future<std::vector<HttpResponse>> GetFirstAsync(std::vector<std::string> urls, HttpAnswerCheck good) override {
            // Requests are numbered in the order they are made, including those answered at once.
            // The replay counts the same way, so a number names the same request on both sides.
            const uint64_t k = pedidas++;
            // std::function needs captures that can be copied, and futures and promises can only
            // be moved, so both are held by shared pointers.
            auto real = std::make_shared<std::future<std::vector<HttpResponse>>>(in->GetFirstAsync(std::move(urls), std::move(good)));
            auto promesa = std::make_shared<std::promise<std::vector<HttpResponse>>>();
            auto futuro = promesa->get_future();
            // May run once per request: get() empties the real future and a promise takes one
            // value. The record is written before the game's future becomes ready. `como` is
            // kHttpYa within a step, or kLista, which opens a step of its own and needs the extra
            // byte for the kind of wait.
            auto entregar = [this, k, real, promesa](uint8_t como) {
                std::vector<HttpResponse> rs = real->get();
                for (auto& r : rs) r = SinCuerpo(std::move(r));
                U8(s.out(), como);
                if (como == kLista) U8(s.out(), kEsperaHttp);
                Var(s.out(), k);
                Respuestas(s.out(), rs);
                promesa->set_value(std::move(rs));
            };
            // A wait of zero seconds just asks whether the answer is there, without blocking the
            // frame.
            if (real->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                entregar(kHttpYa);
            } else {
                s.esperas.push_back([real, entregar] {
                    if (real->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
                    entregar(kLista);
                    return true;
                });
            }
            return futuro;
        }
    } http;

    // Puts an Oyente between the ad service and the game's listener. The listener is recorded as a
    // number given at its first use, since its address would mean nothing in another run.
    struct Anuncios final : AdService {
        struct Oyente final : AdListener {
            Anuncios& a;
            AdListener* juego;
            uint64_t n;
            Oyente(Anuncios& a, AdListener* juego, uint64_t n) : a(a), juego(juego), n(n) {}
            // Writes the common start of an ad record and returns the stream for the arguments.
            // The types 0 to 7 must match the branches in Siguiente. The callbacks write their
            // record before calling the game, so whatever the game asks for inside the callback is
            // recorded after it.
            std::string& out(uint8_t tipo) {
                std::string& o = a.s.out();
                U8(o, kAnuncio);
                Var(o, n);
                U8(o, tipo);
                return o;
            }
            void OnInitializationComplete() override {
                out(0);
                juego->OnInitializationComplete();
            }
            void OnInitializationFailed(const std::string& e, const std::string& m) override {
                auto& o = out(1);
                Texto(o, e), Texto(o, m);
                juego->OnInitializationFailed(e, m);
            }
            void OnAdLoaded(const std::string& p) override {
                Texto(out(2), p);
                juego->OnAdLoaded(p);
            }
            void OnAdFailedToLoad(const std::string& p, const std::string& e, const std::string& m) override {
                auto& o = out(3);
                Texto(o, p), Texto(o, e), Texto(o, m);
                juego->OnAdFailedToLoad(p, e, m);
            }
            void OnShowFailure(const std::string& p, const std::string& e, const std::string& m) override {
                auto& o = out(4);
                Texto(o, p), Texto(o, e), Texto(o, m);
                juego->OnShowFailure(p, e, m);
            }
            void OnShowStart(const std::string& p) override {
                Texto(out(5), p);
                juego->OnShowStart(p);
            }
            void OnShowClick(const std::string& p) override {
                Texto(out(6), p);
                juego->OnShowClick(p);
            }
            void OnShowComplete(const std::string& p, AdCompletion c) override {
                auto& o = out(7);
                Texto(o, p), U8(o, static_cast<uint8_t>(c));
                juego->OnShowComplete(p, c);
            }
        };
        Grabados& s;
        AdService* in;
        std::map<AdListener*, std::unique_ptr<Oyente>> oyentes;
        std::vector<std::unique_ptr<Oyente>> olvidados;  // kept: a delivery may be under way
        uint64_t siguiente = 0;
        Anuncios(Grabados& s, AdService* in) : s(s), in(in) {}
        // operator[] leaves an empty pointer for a new listener, which is then filled. Numbers are
        // not reused: a listener that was forgotten and comes back gets a new one, and the
        // replay's De does the same.
        Oyente& De(AdListener& l) {
            auto& o = oyentes[&l];
            if (!o) o = std::make_unique<Oyente>(*this, &l, siguiente++);
            return *o;
        }
        void Initialize(const std::string& id, bool test, AdListener& l) override { in->Initialize(id, test, De(l)); }
        void Load(const std::string& p, AdListener& l) override { in->Load(p, De(l)); }
        void Show(const std::string& p, AdListener& l) override { in->Show(p, De(l)); }
        void Forget(AdListener& l) override {
            auto it = oyentes.find(&l);
            if (it == oyentes.end()) return;
            // The service is told while the Oyente is still registered and alive; its ownership
            // moves to olvidados afterwards.
            in->Forget(*it->second);
            olvidados.push_back(std::move(it->second));
            oyentes.erase(it);
        }
        void Tick(double dt) override { in->Tick(dt); }
    } anuncios;

    // Wraps a request whose result may come later. A result that is already there is written into
    // the current step, and the real object is returned. Otherwise the game gets a separate
    // Pending, which Limite completes between two steps. If it held the real one, it could see the
    // answer in the middle of a step, at a moment the recording does not show.
    template <class T>
    std::shared_ptr<const Pending<T>> Esperar(std::shared_ptr<const Pending<T>> real, uint8_t etiqueta, uint8_t espera,
                                              uint64_t k, std::function<void(std::string&, const T&)> escribir) {
        if (real->IsDone()) {
            U8(out(), etiqueta);
            escribir(out(), real->Result());
            return real;
        }
        auto mio = std::make_shared<Pending<T>>();
        esperas.push_back([this, real, mio, espera, k, escribir] {
            if (!real->IsDone()) return false;
            U8(out(), kLista);
            U8(out(), espera);
            Var(out(), k);
            escribir(out(), real->Result());
            mio->Complete(real->Result());
            return true;
        });
        return mio;
    }

    // LeerResena and LeerAnalitica read these fields back in the same order.
    static void EscribirResena(std::string& o, const ReviewResult& r) {
        Texto(o, r.error);
        Zig(o, r.ticket.id);
    }
    static void EscribirAnalitica(std::string& o, const AnalyticsResult& r) {
        U8(o, static_cast<uint8_t>(r.error));
        Texto(o, r.message);
    }

    struct Resena final : ReviewService {
        Grabados& s;
        ReviewService* in;
        uint64_t pedidas = 0;
        Resena(Grabados& s, ReviewService* in) : s(s), in(in) {}
        std::shared_ptr<const Pending<ReviewResult>> RequestReviewFlow() override {
            return s.Esperar<ReviewResult>(in->RequestReviewFlow(), kResena, kEsperaResena, pedidas++, EscribirResena);
        }
        std::shared_ptr<const Pending<ReviewResult>> LaunchReviewFlow(const ReviewTicket& t) override {
            return s.Esperar<ReviewResult>(in->LaunchReviewFlow(t), kResena, kEsperaResena, pedidas++, EscribirResena);
        }
    } resena;

    struct Analitica final : AnalyticsService {
        Grabados& s;
        AnalyticsService* in;
        uint64_t pedidas = 0;
        Analitica(Grabados& s, AnalyticsService* in) : s(s), in(in) {}
        std::shared_ptr<const Pending<AnalyticsResult>> Initialize() override {
            return s.Esperar<AnalyticsResult>(in->Initialize(), kAnaliticaInicio, kEsperaAnalitica, pedidas++,
                                              EscribirAnalitica);
        }
        AnalyticsResult StartDataCollection() override {
            AnalyticsResult r = in->StartDataCollection();
            U8(s.out(), kAnaliticaDatos);
            EscribirAnalitica(s.out(), r);
            return r;
        }
    } analitica;

    explicit Grabados(Grabadora& g, const Platform& p)
        : g(g), reloj(*this, p.clock), http(*this, p.http), anuncios(*this, p.ads), resena(*this, p.review),
          analitica(*this, p.analytics) {}
};

// ---- replaying: each service answers as the recording says it did ----

struct Reproducidos {
    Reproductora& r;

    // What the services answered in the step being replayed, by service.
    std::deque<int64_t> relojes, desfases;
    std::deque<HttpResponse> gets;
    std::map<uint64_t, std::vector<HttpResponse>> httpYa;
    std::deque<std::pair<uint64_t, std::function<void(AdListener&)>>> anunciosPaso;
    std::deque<ReviewResult> resenas;
    std::deque<AnalyticsResult> inicios, datos;

    // Answers the game did not use are dropped here, so they cannot be taken for answers of the
    // next step. Requests that are still waiting live in the services' pendientes and survive.
    void Paso() {
        relojes.clear(), desfases.clear(), gets.clear(), httpYa.clear(), anunciosPaso.clear();
        resenas.clear(), inicios.clear(), datos.clear();
        reloj.leido = reloj.desfaseLeido = false;
    }

    struct Reloj final : DeviceClock {
        Reproducidos& s;
        bool leido = false, desfaseLeido = false;
        DateTime valor;
        TimeSpan desfase;
        explicit Reloj(Reproducidos& s) : s(s) {}
        DateTime Now() override {
            if (!leido) {
                if (s.relojes.empty()) {
                    // The game goes on with the last known value until the caller asks for the
                    // next event, and Siguiente stops there because of the difference. Marking the
                    // clock as read keeps the rest of the step on that value.
                    s.r.Diferir("the game read the device clock where the recorded session did not");
                } else {
                    valor = DateTime{s.relojes.front()};
                    s.relojes.pop_front();
                }
                leido = true;
            }
            return valor;
        }
        TimeSpan UtcOffset() override {
            if (!desfaseLeido) {
                if (s.desfases.empty()) {
                    s.r.Diferir("the game read the device's time zone where the recorded session did not");
                } else {
                    desfase = TimeSpan{s.desfases.front()};
                    s.desfases.pop_front();
                }
                desfaseLeido = true;
            }
            return desfase;
        }
    } reloj;

    struct Http final : HttpClient {
        Reproducidos& s;
        uint64_t pedidas = 0;
        std::map<uint64_t, std::promise<std::vector<HttpResponse>>> pendientes;
        explicit Http(Reproducidos& s) : s(s) {}
        // The address is not looked at: the recorded answers are given out in the order in which
        // they came.
        HttpResponse Get(const std::string&) override {
            if (s.gets.empty()) {
                s.r.Diferir("the game asked the network where the recorded session did not");
                return {};
            }
            HttpResponse r = std::move(s.gets.front());
            s.gets.pop_front();
            return r;
        }
        std::future<std::vector<HttpResponse>> GetFirstAsync(std::vector<std::string>, HttpAnswerCheck) override {
            const uint64_t k = pedidas++;
            std::promise<std::vector<HttpResponse>> p;
            auto f = p.get_future();
            // If the recording had this answer at once, it is in httpYa under the same number. If
            // not, the promise waits in pendientes until Siguiente meets the kLista record with
            // that number.
            if (auto it = s.httpYa.find(k); it != s.httpYa.end()) p.set_value(std::move(it->second));
            else pendientes[k] = std::move(p);
            return f;
        }
    } http;

    struct Anuncios final : AdService {
        Reproducidos& s;
        std::map<AdListener*, uint64_t> numeros;
        std::map<uint64_t, AdListener*> oyentes;
        uint64_t siguiente = 0;
        explicit Anuncios(Reproducidos& s) : s(s) {}
        // Gives numbers in the order of first use, like the recorder's De. Initialize, Load and
        // Show do nothing more than this, since the outcome comes from the recorded callbacks.
        void De(AdListener& l) {
            if (numeros.contains(&l)) return;
            numeros[&l] = siguiente;
            oyentes[siguiente++] = &l;
        }
        void Initialize(const std::string&, bool, AdListener& l) override { De(l); }
        void Load(const std::string&, AdListener& l) override { De(l); }
        void Show(const std::string&, AdListener& l) override { De(l); }
        void Forget(AdListener& l) override {
            auto it = numeros.find(&l);
            if (it == numeros.end()) return;
            oyentes.erase(it->second);
            numeros.erase(it);
        }
        // Plays the step's ad callbacks in recorded order. An entry leaves the queue before the
        // game's code runs, and the listener is looked up at that moment, so one forgotten by an
        // earlier callback is skipped.
        void Tick(double) override {
            while (!s.anunciosPaso.empty()) {
                auto [n, llamada] = std::move(s.anunciosPaso.front());
                s.anunciosPaso.pop_front();
                if (auto it = oyentes.find(n); it != oyentes.end()) llamada(*it->second);
            }
        }
    } anuncios;

    struct Resena final : ReviewService {
        Reproducidos& s;
        uint64_t pedidas = 0;
        std::map<uint64_t, std::shared_ptr<Pending<ReviewResult>>> pendientes;
        explicit Resena(Reproducidos& s) : s(s) {}
        // Takes an answer recorded in this step if there is one. Otherwise the request is kept
        // under its number and completed by a later kLista record. Both kinds of review request
        // share the counter, as in the recorder.
        std::shared_ptr<const Pending<ReviewResult>> Pedir() {
            const uint64_t k = pedidas++;
            auto p = std::make_shared<Pending<ReviewResult>>();
            if (!s.resenas.empty()) {
                p->Complete(s.resenas.front());
                s.resenas.pop_front();
            } else {
                pendientes[k] = p;
            }
            return p;
        }
        std::shared_ptr<const Pending<ReviewResult>> RequestReviewFlow() override { return Pedir(); }
        std::shared_ptr<const Pending<ReviewResult>> LaunchReviewFlow(const ReviewTicket&) override { return Pedir(); }
    } resena;

    struct Analitica final : AnalyticsService {
        Reproducidos& s;
        uint64_t pedidas = 0;
        std::map<uint64_t, std::shared_ptr<Pending<AnalyticsResult>>> pendientes;
        explicit Analitica(Reproducidos& s) : s(s) {}
        std::shared_ptr<const Pending<AnalyticsResult>> Initialize() override {
            const uint64_t k = pedidas++;
            auto p = std::make_shared<Pending<AnalyticsResult>>();
            if (!s.inicios.empty()) {
                p->Complete(s.inicios.front());
                s.inicios.pop_front();
            } else {
                pendientes[k] = p;
            }
            return p;
        }
        AnalyticsResult StartDataCollection() override {
            if (s.datos.empty()) return {};
            AnalyticsResult a = s.datos.front();
            s.datos.pop_front();
            return a;
        }
    } analitica;

    ScriptedNotifications notificaciones;  // what the game schedules goes nowhere
    RecordingAudio audio;
    Settings ajustes;

    static ReviewResult LeerResena(Lector& l) {
        ReviewResult r;
        r.error = l.Texto();
        r.ticket.id = static_cast<int>(l.Zig());
        return r;
    }
    static AnalyticsResult LeerAnalitica(Lector& l) {
        AnalyticsResult a;
        a.error = static_cast<AnalyticsResult::Error>(l.U8());
        a.message = l.Texto();
        return a;
    }

    explicit Reproducidos(Reproductora& r)
        : r(r), reloj(*this), http(*this), anuncios(*this), resena(*this), analitica(*this) {}
};

}  // namespace grabacion

using namespace grabacion;

// Gives a fingerprint of the folder's .json files, without subfolders. It is stored in the header,
// and a replay on data with another fingerprint is refused. A folder that cannot be opened, or one
// without such files, gives 0.
uint64_t HuellaDatos(const std::string& carpeta) {
    namespace fs = std::filesystem;
    std::vector<fs::path> archivos;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec))
        if (e.path().extension() == ".json") archivos.push_back(e.path());
    // The order in which a directory is listed is unspecified, and the checksums depend on the
    // order, so the paths are sorted first.
    std::sort(archivos.begin(), archivos.end());
    uint64_t h = 0;
    for (const auto& a : archivos) {
        std::ifstream in(a, std::ios::binary);
        const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string nombre = a.filename().string();
        // Two checksums side by side make one of 64 bits.
        uint32_t lo = static_cast<uint32_t>(h), hi = static_cast<uint32_t>(h >> 32);
        // Both halves go on from the file before. The name goes into the CRC half, so renaming a
        // file changes the fingerprint even if its contents stay the same.
        lo = static_cast<uint32_t>(crc32(lo, reinterpret_cast<const Bytef*>(nombre.data()), static_cast<uInt>(nombre.size())));
        lo = static_cast<uint32_t>(crc32(lo, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
        hi = static_cast<uint32_t>(adler32(hi, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
        h = (static_cast<uint64_t>(hi) << 32) | lo;
    }
    return h;
}

// ---- Grabadora ----

Grabadora::Grabadora(Platform interior, CabeceraGrabacion cabecera)
    : cabecera_(std::move(cabecera)), interior_(std::move(interior)), flujo_(std::make_unique<Flujo>()) {
    // The start state is taken before the game gets to write through View, because the replay has
    // to begin from it. The settings given in the caller's header are replaced by those of the
    // real platform.
    cabecera_.inicio = interior_.store->Dump();
    cabecera_.ajustes = interior_.settings;
    cabecera_.archivoAjustes = interior_.settingsFile;
    store_ = std::make_unique<Observado>(*interior_.store);
    servicios_ = std::make_unique<Grabados>(*this, interior_);
}

Grabadora::~Grabadora() = default;

// Starts from a copy, so the services not replaced here remain the real ones and are not recorded.
// The pointers belong to this object, and the view must not be used after it is gone.
Platform Grabadora::View() {
    Platform p = interior_;
    p.store = store_.get();
    p.clock = &servicios_->reloj;
    p.http = &servicios_->http;
    p.ads = &servicios_->anuncios;
    p.review = &servicios_->resena;
    p.analytics = &servicios_->analitica;
    return p;
}

// Closes the step that just ran. The event methods call it before writing their own tag, so a
// step's changes stand before the next step. The order is fixed by the reader: changed keys, then
// the checksum, then late answers, which are steps of their own. A step without changes gets no
// kCambios record.
void Grabadora::Limite() {
    if (terminada_) return;
    std::string& o = flujo_->crudo;
    if (const std::vector<Cambio> cambios = store_->Cambios(); !cambios.empty()) {
        U8(o, kCambios);
        Var(o, cambios.size());
        for (const Cambio& c : cambios) {
            // A key's text is written once. The first new key gets number 0 followed by its text,
            // and from then on the 0 is enough. Comprobar recognises a new key by a number equal
            // to the size of its own table.
            auto [it, nueva] = claves_.try_emplace(c.clave, static_cast<uint32_t>(claves_.size()));
            Var(o, it->second);
            if (nueva) Texto(o, c.clave);
            // A deleted key has no value, so a 3 stands where the type would be.
            if (c.valor) Valor(o, *c.valor);
            else U8(o, 3);
        }
    }
    if (control_) {
        control_ = false;
        // Reads the real store instead of the observed changes, so writes that went past store_
        // count in the checksum as well.
        const std::vector<Store::Entry> todo = interior_.store->Dump();
        U8(o, kControl);
        U32(o, Suma(todo));
        Var(o, todo.size());
    }
    auto& esperas = servicios_->esperas;
    // After an erase the next entry moves into place k, so the index stays where it is. Paso
    // follows a delivered answer because its kLista record begins a new step, and the replay
    // resets its clock readings there too.
    for (size_t k = 0; k < esperas.size();) {
        if (esperas[k]()) {
            esperas.erase(esperas.begin() + static_cast<std::ptrdiff_t>(k));
            servicios_->Paso();
        } else {
            ++k;
        }
    }
    servicios_->Paso();
    flujo_->Tal();
}

void Grabadora::Fotograma(double dt) {
    Limite();
    if (terminada_) return;
    std::string& o = flujo_->crudo;
    const double us = std::round(dt * 1e6);
    if (dt == ultimoDt_) {
        U8(o, kFotogramaIgual);
    } else if (us >= 0 && us < 1e12 && us / 1e6 == dt) {
        U8(o, kFotogramaUs);
        Var(o, static_cast<uint64_t>(us));
    } else {
        U8(o, kFotogramaBits);
        F64(o, dt);
    }
    ultimoDt_ = dt;
    ++fotogramas_;
    segundos_ += dt;
    if (segundos_ >= siguienteMinuto_) {
        // Asks for a checksum at the next Limite, when this frame has been played. A long frame
        // may pass several minutes but gets one check: with 60 due and 130 reached, the next is
        // due at 180.
        control_ = true;
        while (siguienteMinuto_ <= segundos_) siguienteMinuto_ += 60;
    }
}

void Grabadora::Lanzar(const std::string& escena) {
    Limite();
    if (terminada_) return;
    U8(flujo_->crudo, kLanzar);
    Texto(flujo_->crudo, escena);
}

// Does not call Limite: the seed belongs to the step under way, like a service's answer, and is
// not an event of its own. The same goes for Interceptado.
void Grabadora::Semilla(uint64_t seed) {
    if (terminada_) return;
    U8(flujo_->crudo, kSemilla);
    U64(flujo_->crudo, seed);
}

void Grabadora::Salir() {
    Limite();
    if (!terminada_) U8(flujo_->crudo, kSalir);
}

void Grabadora::Foco(bool ganado) {
    Limite();
    if (terminada_) return;
    U8(flujo_->crudo, kFoco);
    U8(flujo_->crudo, ganado ? 1 : 0);
}

void Grabadora::Toque(uint8_t fase, int dedo, Vec2 p) {
    Limite();
    if (terminada_) return;
    std::string& o = flujo_->crudo;
    U8(o, kToque);
    U8(o, fase);
    Zig(o, dedo);
    F32(o, p.x);
    F32(o, p.y);
}

void Grabadora::Pulsar(const std::string& ruta) {
    Limite();
    if (terminada_) return;
    U8(flujo_->crudo, kPulsar);
    Texto(flujo_->crudo, ruta);
}

// Siguiente reads these fields back in this order, with the four integers in the order a, b, c, d.
void Grabadora::Ventana(const EventoVentana& e) {
    Limite();
    if (terminada_) return;
    std::string& o = flujo_->crudo;
    U8(o, kVentana);
    Var(o, e.tipo);
    for (int32_t v : {e.a, e.b, e.c, e.d}) Zig(o, v);
    F32(o, e.x);
    F32(o, e.y);
    Texto(o, e.texto);
}

void Grabadora::Superficie(int ancho, int alto, float px, float py) {
    Limite();
    if (terminada_) return;
    std::string& o = flujo_->crudo;
    U8(o, kSuperficie);
    Zig(o, ancho);
    Zig(o, alto);
    F32(o, px);
    F32(o, py);
}

// The entries are stored in full, so the replay does not need whatever they were imported from.
void Grabadora::Importar(const std::vector<Store::Entry>& entradas) {
    Limite();
    if (terminada_) return;
    U8(flujo_->crudo, kImportar);
    Entradas(flujo_->crudo, entradas);
    // Set after Limite, because the look taken there would clear the mark. The import's own
    // changes then show up at the end of this step.
    store_->Todo();
}

// Returns what it was given, so the caller can pass a decision through this call and go on with
// it. The replay gets the recorded decisions back in the same order.
bool Grabadora::Interceptado(bool tomado) {
    if (!terminada_) {
        U8(flujo_->crudo, kIntercepta);
        U8(flujo_->crudo, tomado ? 1 : 0);
    }
    return tomado;
}

void Grabadora::Nota(std::string nota) { cabecera_.nota = std::move(nota); }

// An estimate: bytes still waiting are counted at a quarter of their size. 1000 compressed and 400
// waiting give 1100.
size_t Grabadora::Bytes() const { return flujo_->salida.size() + flujo_->crudo.size() / 4; }

// Can be called again and again. Without `terminar` the session goes on and a later call writes a
// longer file. After the end the body stays as it is, but the header is built anew, so a note
// changed since then still gets in.
void Grabadora::Guardar(const std::string& archivo, bool terminar) {
    if (!terminada_) {
        if (terminar) {
            // Must come before terminada_ is set, since Limite does nothing afterwards and the
            // last step's changes would be missing. Z_FINISH closes the stream, so nothing may be
            // compressed after it.
            Limite();
            U8(flujo_->crudo, kFin);
            flujo_->Vaciar(Z_FINISH);
            terminada_ = true;
        } else {
            // Mid-step: its changes come with the next event, and a replay of this file stops before it.
            flujo_->Vaciar(Z_SYNC_FLUSH);
        }
    }
    std::string cab;
    // The header has no tags, so the Reproductora constructor must read these fields in exactly
    // this order. Another order or another field needs a new kFormato.
    Texto(cab, cabecera_.programa);
    Texto(cab, cabecera_.origen);
    U64(cab, cabecera_.datos);
    Var(cab, cabecera_.ajustes.timeServers.size());
    for (const auto& t : cabecera_.ajustes.timeServers) Texto(cab, t);
    Zig(cab, cabecera_.ajustes.httpTimeoutMs);
    Texto(cab, cabecera_.ajustes.userAgent);
    Texto(cab, cabecera_.ajustes.adsGameId);
    Zig(cab, cabecera_.ajustes.windowWidth);
    Zig(cab, cabecera_.ajustes.windowHeight);
    Texto(cab, cabecera_.archivoAjustes);
    Zig(cab, cabecera_.ancho);
    Zig(cab, cabecera_.alto);
    Texto(cab, cabecera_.nota);
    Entradas(cab, cabecera_.inicio);
    const std::string cabZ = Comprimir(cab);

    std::string todo(kMagia, kMagiaLen);
    U32(todo, kFormato);
    // The raw size tells the reader how much room to make, and the compressed size tells it where
    // the body begins.
    U32(todo, static_cast<uint32_t>(cab.size()));
    U32(todo, static_cast<uint32_t>(cabZ.size()));
    todo += cabZ;
    todo += flujo_->salida;
    if (std::string por; !WriteWholeFile(archivo, todo, por))
        throw std::runtime_error("cannot write the recording " + archivo + (por.empty() ? "" : ": " + por));
}

// ---- Reproductora ----

Reproductora::Reproductora(const std::string& archivo, const std::string& programa, uint64_t datos) {
    std::ifstream in(archivo, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the recording " + archivo);
    const std::string todo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Behind the mark come 12 bytes, the format and the two sizes, so a shorter file cannot be
    // read even that far.
    if (todo.size() < kMagiaLen + 12 || todo.compare(0, kMagiaLen, kMagia) != 0)
        throw std::runtime_error(archivo + " is not a recorded session of nebula-inn");
    size_t pos = kMagiaLen;
    Lector l(todo, pos);
    const uint32_t formato = l.U32();
    // Checked before the header is unpacked, because another format may have laid it out
    // differently.
    if (formato != kFormato)
        throw std::runtime_error(archivo + " was recorded in format " + std::to_string(formato) +
                                 " of the recordings; this build replays format " + std::to_string(kFormato) +
                                 " only, so it is not replayed (it would not play the same game)");
    const uint32_t largo = l.U32(), largoZ = l.U32();
    if (largoZ > todo.size() - pos) throw std::runtime_error(archivo + " is cut short: its header is not whole");
    std::string cab(largo, '\0');
    uLongf n = largo;
    // The unpacked size must match the stored one exactly; a stream that gives fewer bytes counts
    // as damage too.
    if (uncompress(reinterpret_cast<Bytef*>(cab.data()), &n, reinterpret_cast<const Bytef*>(todo.data() + pos), largoZ) !=
            Z_OK ||
        n != largo)
        throw std::runtime_error(archivo + " is damaged: its header does not read");
    try {
        size_t p = 0;
        Lector c(cab, p);
        cabecera_.programa = c.Texto();
        cabecera_.origen = c.Texto();
        cabecera_.datos = c.U64();
        cabecera_.ajustes.timeServers.resize(c.Var());
        for (auto& t : cabecera_.ajustes.timeServers) t = c.Texto();
        cabecera_.ajustes.httpTimeoutMs = static_cast<long>(c.Zig());
        cabecera_.ajustes.userAgent = c.Texto();
        cabecera_.ajustes.adsGameId = c.Texto();
        cabecera_.ajustes.windowWidth = static_cast<int>(c.Zig());
        cabecera_.ajustes.windowHeight = static_cast<int>(c.Zig());
        cabecera_.archivoAjustes = c.Texto();
        cabecera_.ancho = static_cast<int>(c.Zig());
        cabecera_.alto = static_cast<int>(c.Zig());
        cabecera_.nota = c.Texto();
        cabecera_.inicio = c.Entradas();
    } catch (const Corta&) {
        throw std::runtime_error(archivo + " is damaged: its header does not read");
    }
    if (cabecera_.programa != programa)
        throw std::runtime_error(archivo + " was recorded by nebula-inn " + cabecera_.programa + "; this is nebula-inn " +
                                 programa + ", whose game may differ, so it is not replayed");
    // The same program with other scene data would play another game, and the differences found
    // would say nothing about the recording.
    if (cabecera_.datos != datos)
        throw std::runtime_error(archivo +
                                 " was recorded on other scene data than this program reads (give the same --data folder), "
                                 "so it is not replayed");
    pos += largoZ;
    cuerpo_ = Descomprimir(todo, pos, todo.size() - pos, cortada_);

    SaveProblem problem;
    save_ = SaveFile::Open(":memory:", problem);
    if (!save_) throw std::runtime_error("cannot make the replay's store: " + problem.detail);
    save_->store().Apply(true, cabecera_.inicio);
    save_->store().Commit();
    // grabado_ follows the saved state of the recording, step by step, next to the replay's own
    // store. Comprobar needs it for the value of a key that just one side has changed.
    for (const auto& e : cabecera_.inicio) grabado_[e.key] = e;
    // Made after the start state is in place, because it takes its shadow copy here. Made earlier,
    // it would not match the store, and a full look would report the start state as changes.
    store_ = std::make_unique<Observado>(save_->store());
    servicios_ = std::make_unique<Reproducidos>(*this);
    servicios_->ajustes = cabecera_.ajustes;
}

Reproductora::~Reproductora() = default;

// Starts from an empty Platform, unlike the recorder's view, so the game gets the replaying
// services set here and not those of the device. The pointers are valid as long as this object
// lives.
Platform Reproductora::View() {
    Reproducidos& s = *servicios_;
    Platform p;
    p.store = store_.get();
    p.save = save_.get();
    p.clock = &s.reloj;
    p.http = &s.http;
    p.ads = &s.anuncios;
    p.notifications = &s.notificaciones;
    p.review = &s.resena;
    p.analytics = &s.analitica;
    p.audio = &s.audio;
    p.settings = s.ajustes;
    p.settingsFile = cabecera_.archivoAjustes;
    return p;
}

// Keeps the first difference, with the frame and game time at which it was found; what follows may
// be just its consequence. The replay does not stop here but at the next Siguiente.
void Reproductora::Diferir(std::string texto) {
    if (diferencia_ || fin_) return;  // past the recording's end (the replay's own quit) nothing is checked
    diferencia_ = Diferencia{fotogramas_, segundos_, std::move(texto)};
}

// Gives the step's recorded decisions in order, and false once there are none left.
bool Reproductora::Interceptado() {
    if (intercepta_.empty()) return false;
    const bool b = intercepta_.front();
    intercepta_.pop_front();
    return b;
}

// The recorded ad callbacks reach the game through this call. Those not delivered before the next
// Siguiente are discarded by Paso.
void Reproductora::TickAnuncios(double dt) { servicios_->anuncios.Tick(dt); }

void Reproductora::Importar(const std::vector<Store::Entry>& entradas) {
    // Writes beneath store_, which does not see it; that is why the next look must compare every
    // key, as in the recording.
    save_->store().file().Apply(true, entradas);
    store_->Todo();
}

// Runs after the caller has played a step. Reads the records that close it, in the order Limite
// wrote them, and compares them with what the replay's store did. If there is no kCambios record,
// the recorded step changed nothing.
void Reproductora::Comprobar() {
    Lector l(cuerpo_, pos_);
    if (l.Fin()) return;  // a file cut short ends inside a step: there is nothing to check it against
    std::map<std::string, std::optional<Store::Entry>> grabados;
    if (!l.Fin() && l.Mira() == kCambios) {
        l.U8();
        for (uint64_t n = l.Var(); n > 0; --n) {
            const uint64_t k = l.Var();
            // A number equal to the table's size announces a new key whose text follows. A larger
            // one cannot come from Limite and is rejected on the next line.
            if (k == claves_.size()) claves_.push_back(l.Texto());
            if (k >= claves_.size()) throw Corta{};
            const std::string& clave = claves_[k];
            if (l.Mira() == 3) {
                l.U8();
                grabados[clave] = std::nullopt;
            } else {
                grabados[clave] = l.Valor(clave);
            }
        }
    }
    std::map<std::string, std::optional<Store::Entry>> nuestros;
    // Taken even if the recording has no changes here: the replay may have made some, and the call
    // also starts the count afresh for the next step.
    for (Cambio& c : store_->Cambios()) nuestros[c.clave] = std::move(c.valor);
    std::vector<std::string> distintas;
    auto antes = [this](const std::string& k) -> std::optional<Store::Entry> {
        auto it = grabado_.find(k);
        return it == grabado_.end() ? std::nullopt : std::optional<Store::Entry>(it->second);
    };
    std::set<std::string> todas;
    for (const auto& [k, v] : grabados) todas.insert(k);
    for (const auto& [k, v] : nuestros) todas.insert(k);
    for (const std::string& k : todas) {
        // A side that does not mention a key still has its value from before the step. If the
        // recording takes a key from 5 to 7 and the replay leaves it alone, this compares 7 with
        // 5. A key mentioned by one side with its old value is no difference.
        const auto g = grabados.contains(k) ? grabados[k] : antes(k);
        const auto n = nuestros.contains(k) ? nuestros[k] : antes(k);
        if (g != n) distintas.push_back(k + ": " + TextoValor(g) + " in the recording, " + TextoValor(n) + " in the replay");
    }
    // Done after the comparison, because `antes` needs the values from before this step.
    for (const auto& [k, v] : grabados) {
        if (v) grabado_[k] = *v;
        else grabado_.erase(k);
    }
    if (!distintas.empty() && !diferencia_) {
        std::string texto = "the saved game differs: ";
        for (size_t i = 0; i < distintas.size() && i < 12; ++i) texto += (i ? "; " : "") + distintas[i];
        // With 15 differing keys, 12 are listed and the text ends with "and 3 more keys".
        if (distintas.size() > 12) texto += "; and " + std::to_string(distintas.size() - 12) + " more keys";
        Diferir(texto);
    }
    if (!l.Fin() && l.Mira() == kControl) {
        l.U8();
        const uint32_t suma = l.U32();
        const uint64_t claves = l.Var();
        // Covers the whole store, including keys that no change record mentioned.
        const std::vector<Store::Entry> ahora = save_->store().Dump();
        if ((Suma(ahora) != suma || ahora.size() != claves) && !diferencia_) {
            // The changes agreed, so something wrote past them: name the keys against the recording's state.
            std::string texto = "the saved game's checksum differs (" + std::to_string(ahora.size()) + " keys, " +
                                std::to_string(claves) + " recorded)";
            std::map<std::string, Store::Entry> nuestro;
            for (const auto& e : ahora) nuestro[e.key] = e;
            // Shared by both loops, so they name at most 12 keys together.
            int dichas = 0;
            for (const auto& [k, e] : nuestro)
                if (auto it = grabado_.find(k); (it == grabado_.end() || !(it->second == e)) && dichas++ < 12)
                    texto += "; " + k + ": " + TextoValor(it == grabado_.end() ? std::nullopt : std::optional(it->second)) +
                             " in the recording, " + TextoValor(e) + " in the replay";
            for (const auto& [k, e] : grabado_)
                if (!nuestro.contains(k) && dichas++ < 12) texto += "; " + k + ": " + TextoValor(e) + " in the recording, (none) in the replay";
            Diferir(texto);
        }
    }
}

// Call it again after the returned event has been played in full, since it begins by checking that
// step. A step's answers are read before its event is returned, so the services have them ready
// when the game asks. An empty result means the end: by the end mark, a difference or a cut file.
std::optional<Evento> Reproductora::Siguiente() {
    if (fin_) return std::nullopt;
    try {
        while (true) {
            // There is no step to check before the first one has been played.
            if (empezada_) Comprobar();
            empezada_ = true;
            if (diferencia_) {
                fin_ = true;
                return std::nullopt;
            }
            Lector l(cuerpo_, pos_);
            // Must follow Comprobar and come before the new step is read, as it empties the queues
            // that are filled below.
            servicios_->Paso();
            intercepta_.clear();
            if (l.Fin()) {
                fin_ = true;
                cortada_ = true;
                return std::nullopt;
            }
            const uint8_t t = l.U8();
            Evento ev;
            bool paraElPrograma = true;
            switch (t) {
                case kFotogramaIgual:
                case kFotogramaUs:
                case kFotogramaBits:
                    ev.tipo = Evento::Tipo::Fotograma;
                    // The division is the one Fotograma tested when recording, so it gives exactly
                    // the same double. The value is kept for a kFotogramaIgual that may follow.
                    ev.dt = t == kFotogramaIgual ? ultimoDt_ : t == kFotogramaUs ? static_cast<double>(l.Var()) / 1e6 : l.F64();
                    ultimoDt_ = ev.dt;
                    ++fotogramas_;
                    segundos_ += ev.dt;
                    break;
                case kLanzar:
                    ev.tipo = Evento::Tipo::Lanzar;
                    ev.texto = l.Texto();
                    break;
                case kSalir: ev.tipo = Evento::Tipo::Salir; break;
                case kFoco:
                    ev.tipo = Evento::Tipo::Foco;
                    ev.si = l.U8() != 0;
                    break;
                case kToque:
                    ev.tipo = Evento::Tipo::Toque;
                    ev.fase = l.U8();
                    ev.dedo = static_cast<int>(l.Zig());
                    ev.punto.x = l.F32();
                    ev.punto.y = l.F32();
                    break;
                case kPulsar:
                    ev.tipo = Evento::Tipo::Pulsar;
                    ev.texto = l.Texto();
                    break;
                case kVentana: {
                    ev.tipo = Evento::Tipo::Ventana;
                    EventoVentana& v = ev.ventana;
                    v.tipo = static_cast<uint32_t>(l.Var());
                    for (int32_t* f : {&v.a, &v.b, &v.c, &v.d}) *f = static_cast<int32_t>(l.Zig());
                    v.x = l.F32();
                    v.y = l.F32();
                    v.texto = l.Texto();
                    break;
                }
                case kSuperficie:
                    ev.tipo = Evento::Tipo::Superficie;
                    ev.ancho = static_cast<int>(l.Zig());
                    ev.alto = static_cast<int>(l.Zig());
                    ev.px = l.F32();
                    ev.py = l.F32();
                    break;
                case kImportar:
                    ev.tipo = Evento::Tipo::Importar;
                    ev.entradas = l.Entradas();
                    break;
                case kLista: {
                    // An answer arriving is the platform's own business: the game finds it when it looks.
                    paraElPrograma = false;
                    const uint8_t espera = l.U8();
                    const uint64_t k = l.Var();
                    Reproducidos& s = *servicios_;
                    if (espera == kEsperaHttp) {
                        // Read before looking for the request, so the position moves past the
                        // record even if the replay has no request with this number.
                        auto rs = l.Respuestas();
                        if (auto it = s.http.pendientes.find(k); it != s.http.pendientes.end()) {
                            it->second.set_value(std::move(rs));
                            s.http.pendientes.erase(it);
                        }
                    } else if (espera == kEsperaResena) {
                        const ReviewResult r = Reproducidos::LeerResena(l);
                        if (auto it = s.resena.pendientes.find(k); it != s.resena.pendientes.end()) {
                            it->second->Complete(r);
                            s.resena.pendientes.erase(it);
                        }
                    } else {
                        const AnalyticsResult a = Reproducidos::LeerAnalitica(l);
                        if (auto it = s.analitica.pendientes.find(k); it != s.analitica.pendientes.end()) {
                            it->second->Complete(a);
                            s.analitica.pendientes.erase(it);
                        }
                    }
                    break;
                }
                // The regular end. It is reached after the last event's step has been checked at
                // the top of the loop.
                case kFin:
                    fin_ = true;
                    return std::nullopt;
                default:
                    throw Corta{};
            }
            // What the services answered in this step, until what ends it.
            Reproducidos& s = *servicios_;
            int64_t reloj = 0;
            // Stops at the records that close the step, from 30 up, and also at an event below 20,
            // which begins the next step when nothing changed in this one.
            while (!l.Fin() && l.Mira() >= kReloj && l.Mira() < kCambios) {
                switch (l.U8()) {
                    case kReloj:
                        // Turns the stored distances back into times: 1000 and 16 give 1000 and
                        // 1016. The sum runs on across steps.
                        relojGrabado_ += l.Zig();
                        reloj = relojGrabado_;
                        s.relojes.push_back(reloj);
                        break;
                    case kDesfase: s.desfases.push_back(l.Zig()); break;
                    case kHttpGet: s.gets.push_back(l.Respuesta()); break;
                    case kHttpYa: {
                        const uint64_t k = l.Var();
                        s.httpYa[k] = l.Respuestas();
                        break;
                    }
                    case kAnuncio: {
                        const uint64_t n = l.Var();
                        const uint8_t tipo = l.U8();
                        std::function<void(AdListener&)> f;
                        if (tipo == 0) {
                            f = [](AdListener& a) { a.OnInitializationComplete(); };
                        } else if (tipo == 1) {
                            // Declared one after the other, these are read from left to right. As
                            // arguments of a single call their order would be unspecified and the
                            // texts could be swapped.
                            std::string e = l.Texto(), m = l.Texto();
                            f = [e, m](AdListener& a) { a.OnInitializationFailed(e, m); };
                        } else if (tipo == 2 || tipo == 5 || tipo == 6) {
                            std::string p = l.Texto();
                            f = [p, tipo](AdListener& a) {
                                if (tipo == 2) a.OnAdLoaded(p);
                                else if (tipo == 5) a.OnShowStart(p);
                                else a.OnShowClick(p);
                            };
                        } else if (tipo == 3 || tipo == 4) {
                            std::string p = l.Texto(), e = l.Texto(), m = l.Texto();
                            f = [p, e, m, tipo](AdListener& a) {
                                if (tipo == 3) a.OnAdFailedToLoad(p, e, m);
                                else a.OnShowFailure(p, e, m);
                            };
                        } else if (tipo == 7) {
                            std::string p = l.Texto();
                            const auto c = static_cast<AdCompletion>(l.U8());
                            f = [p, c](AdListener& a) { a.OnShowComplete(p, c); };
                        } else {
                            throw Corta{};
                        }
                        // The listener's number is kept with the callback and looked up in Tick,
                        // because the listener may first be registered while this step is played.
                        s.anunciosPaso.emplace_back(n, std::move(f));
                        break;
                    }
                    // Stored before the event is returned, so the seed is known when the caller
                    // plays the step in which it was used.
                    case kSemilla: semilla_ = l.U64(); break;
                    case kIntercepta: intercepta_.push_back(l.U8() != 0); break;
                    case kResena: s.resenas.push_back(Reproducidos::LeerResena(l)); break;
                    case kAnaliticaInicio: s.inicios.push_back(Reproducidos::LeerAnalitica(l)); break;
                    case kAnaliticaDatos: s.datos.push_back(Reproducidos::LeerAnalitica(l)); break;
                    default: throw Corta{};
                }
            }
            // A step is whole once something follows it; a file cut short drops its last one.
            if (l.Fin()) {
                cortada_ = fin_ = true;
                return std::nullopt;
            }
            // A kLista step has nothing to play, so the loop goes on, and Comprobar closes that
            // step like the others.
            if (paraElPrograma) return ev;
        }
    } catch (const Corta&) {
        // A file cut short (the game was killed while recording) replays as far as it goes.
        cortada_ = true;
        // Corta from Comprobar ends here as well, so a damaged record stops the replay as cut
        // short and is not reported as a difference.
        fin_ = true;
        return std::nullopt;
    }
}

// Gives, for example, "frame 120 (game time 00:00:02.000): " followed by the text of the
// difference.
std::string TextoDiferencia(const Diferencia& d) {
    return "frame " + std::to_string(d.fotograma) + " (game time " + Hora(d.segundos) + "): " + d.texto;
}

}  // namespace nebula
