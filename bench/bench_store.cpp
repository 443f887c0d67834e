// Latency of the saved-game store on a real file: each write is one synced transaction; a frame's
// writes are one transaction at the frame's end. Beside them, a bare SQLite commit with the store's
// settings (WAL, synchronous=FULL) as the floor.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/GroupedStore.h"
#include "platform/Store.h"

namespace {

namespace fs = std::filesystem;
using nebula::Store;

// A store in a fresh folder under the temporary directory, removed afterwards.
class FileStore final {
public:
    // mkdtemp fills in the X's of the pattern in place, so it needs a writable string. The three
    // keys are set here so that the write benchmarks replace an existing value and the reads find
    // one.
    FileStore() {
        std::string pattern = (fs::temp_directory_path() / "nebula-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_ = nebula::OpenSqliteStore((dir_ / "save.db").string());
        store_->SetInt("Recibidor0", 3);
        store_->SetFloat("TiempoJugado", 1234.5f);
        store_->SetString("FechaGuardado", "23/12/2026 11:56:12");
    }
    // The store goes first, so that the database is closed before its folder is deleted. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~FileStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Store& operator*() { return *store_; }

private:
    fs::path dir_;
    std::unique_ptr<Store> store_;
};

// The value grows by one each time, so no write repeats the value already stored.
void BM_StoreSetInt(benchmark::State& state) {
    FileStore store;
    int32_t v = 0;
    for (auto _ : state)
        (*store).SetInt("Recibidor0", ++v);
}

// 0.25 is a power of two, so the sum steps without rounding, and each write differs from the last,
// until it reaches 4,194,304.
void BM_StoreSetFloat(benchmark::State& state) {
    FileStore store;
    float v = 0;
    for (auto _ : state)
        (*store).SetFloat("TiempoJugado", v += 0.25f);
}

// The seconds run 11, 12 and so on to 59, then 10, and round again. Adding 10 keeps them at two
// digits, so the string's length does not change.
void BM_StoreSetString(benchmark::State& state) {
    FileStore store;
    int second = 0;
    for (auto _ : state)
        (*store).SetString("FechaGuardado", "23/12/2026 11:56:" + std::to_string(10 + (++second % 50)));
}

void BM_StoreGetInt(benchmark::State& state) {
    FileStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetInt("Recibidor0"));
}

void BM_StoreGetString(benchmark::State& state) {
    FileStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetString("FechaGuardado"));
}

// FileStore does not write this key, so this times a lookup that finds nothing.
void BM_StoreGetMissing(benchmark::State& state) {
    FileStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetInt("NoSuchKey"));
}

// One frame of play that changes `state.range(0)` keys: held writes, then one commit.
void BM_FrameCommit(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "nebula-bench-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    {
        // GroupedStore takes over the file store, and the inner block ends both before the folder
        // is removed below.
        nebula::GroupedStore store(nebula::OpenSqliteStore((dir / "save.db").string()));
        const int keys = static_cast<int>(state.range(0));
        std::vector<std::string> names;
        for (int k = 0; k < keys; ++k) names.push_back("Mineral" + std::to_string(k));
        int32_t v = 0;
        for (auto _ : state) {
            ++v;
            for (const auto& n : names) store.SetInt(n, v);
            if (!store.Commit()) state.SkipWithError("commit failed");
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The floor: one row written and committed by SQLite itself, with the same journal and sync.
void BM_RawSqliteCommit(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "nebula-bench-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    sqlite3* db = nullptr;
    sqlite3_open((dir / "raw.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                 "CREATE TABLE t(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    // The first pass inserts the row and later ones update it, so the table stays at one row. With
    // no BEGIN, each step is a transaction of its own.
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES('Recibidor0', ?1) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &put, nullptr);
    int v = 0;
    for (auto _ : state) {
        sqlite3_bind_int(put, 1, ++v);
        if (sqlite3_step(put) != SQLITE_DONE) state.SkipWithError("write failed");
        // A stepped statement must be reset before it can be bound again.
        sqlite3_reset(put);
    }
    // An open statement would make sqlite3_close fail and leave the database open.
    sqlite3_finalize(put);
    sqlite3_close(db);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// One key against twenty tells the cost of the commit from that of the held writes: the difference
// divided by 19 is roughly the price of one more key.
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteCommit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSetFloat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSetString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreGetInt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreGetString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreGetMissing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
