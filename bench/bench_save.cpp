// Saving and loading the saved game against pugixml alone doing the same work on the same document,
// and the SQLite write of it. Each ratio benchmark times both sides in the same iterations, so the
// ratio comes from one run on one machine state.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "core/data_game_document.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "tests/core/used_game.h"

namespace fletchwold {
namespace {

using Clock = std::chrono::steady_clock;

struct StringWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Report(benchmark::State& state, double ours, double pugi, size_t bytes) {
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["pugixml_ms"] = pugi / n * 1e3;
    state.counters["ratio"] = ours / pugi;
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}

// Ours: the tree written as text. Pugixml: its tree of the same document serialised to text.
void BM_Save(benchmark::State& state) {
    const DataGame game = UsedGame(static_cast<int>(state.range(0)));
    const std::string text = DataGameDocument::Write(game);
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    double ours = 0;
    double pugi = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::string written = DataGameDocument::Write(game);
        benchmark::DoNotOptimize(written.data());
        ours += Seconds(start);

        start = Clock::now();
        StringWriter writer;
        document.save(writer, "  ");
        benchmark::DoNotOptimize(writer.text.data());
        pugi += Seconds(start);
    }
    Report(state, ours, pugi, text.size());
}

// Ours: the stored text read into a new game tree. Pugixml: the same text parsed into its tree.
void BM_Load(benchmark::State& state) {
    const std::string text = DataGameDocument::Write(UsedGame(static_cast<int>(state.range(0))));
    double ours = 0;
    double pugi = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        DataGame game;
        const bool ok = DataGameDocument::Read(text, game);
        benchmark::DoNotOptimize(ok);
        ours += Seconds(start);

        start = Clock::now();
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()).status);
        pugi += Seconds(start);
    }
    Report(state, ours, pugi, text.size());
}

// One write of the document under the game's key: WAL with a full sync, as the game stores it.
void BM_SqliteWrite(benchmark::State& state) {
    const std::string text = DataGameDocument::Write(UsedGame(static_cast<int>(state.range(0))));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fw_bench_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        fw::SqliteKeyValueStore store(folder / fw::SqliteKeyValueStore::kFileName);
        for (auto _ : state) {
            benchmark::DoNotOptimize(store.Set("Fletchwold", text));
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["KB"] = static_cast<double>(text.size()) / 1024;
}

BENCHMARK(BM_Save)->Arg(10)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(10)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteWrite)->Arg(10)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fletchwold
