// Latency of the saved-game store on a real file: each write is one synced transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Store.h"

namespace {

namespace fs = std::filesystem;
using nebula::Store;

// A store in a fresh folder under the temporary directory, removed afterwards.
class FileStore final {
public:
    FileStore() {
        std::string pattern = (fs::temp_directory_path() / "nebula-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        store_ = nebula::OpenSqliteStore((dir_ / "save.db").string());
        store_->SetInt("Recibidor0", 3);
        store_->SetFloat("TiempoJugado", 1234.5f);
        store_->SetString("FechaGuardado", "23/12/2026 11:56:12");
    }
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

void BM_StoreSetInt(benchmark::State& state) {
    FileStore store;
    int32_t v = 0;
    for (auto _ : state)
        (*store).SetInt("Recibidor0", ++v);
}

void BM_StoreSetFloat(benchmark::State& state) {
    FileStore store;
    float v = 0;
    for (auto _ : state)
        (*store).SetFloat("TiempoJugado", v += 0.25f);
}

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

void BM_StoreGetMissing(benchmark::State& state) {
    FileStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize((*store).GetInt("NoSuchKey"));
}

BENCHMARK(BM_StoreSetInt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSetFloat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSetString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreGetInt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreGetString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreGetMissing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
