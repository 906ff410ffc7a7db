// Saving and loading the saved game against pugixml alone doing the same work on the same document,
// the SQLite write of it against bare SQLite, and the frame in which the game saves. Each ratio benchmark
// times both sides in the same iterations, so the ratio comes from one run on one machine state.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bench/clocks.h"
#include "bench/headless_game.h"
#include "bench/samples.h"
#include "core/data_game_document.h"
#include "core/preference.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "tests/core/used_game.h"

namespace fletchwold {
namespace {

using bench::Clock;
using bench::Seconds;

struct StringWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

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

// A folder on the same disk as the game's data folder (never /tmp, which may be memory), removed after.
struct DiskFolder {
    DiskFolder()
        : path(fw::DataFolder::Default().parent_path() / ("fletchwold-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~DiskFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Documents that differ as real saves do: a balance gains digits, so every page after it changes.
std::vector<std::string> ChangingDocuments(int items) {
    DataGame game = UsedGame(items);
    std::vector<std::string> texts;
    for (int gold = 7; gold < 70'000'000; gold = gold * 10 + 7) {
        game.PlayerInfo.Gold = gold;
        texts.push_back(DataGameDocument::Write(game));
    }
    return texts;
}

// One write of the document under the game's key, WAL with a full sync, as the game stores it, on disk,
// the content different at every iteration. Bare: the same statement on a plain SQLite handle.
void BM_SqliteWrite(benchmark::State& state) {
    const std::vector<std::string> texts = ChangingDocuments(static_cast<int>(state.range(0)));
    DiskFolder folder;
    fw::SqliteKeyValueStore store(folder.path / fw::SqliteKeyValueStore::kFileName);
    sqlite3* bare = nullptr;
    sqlite3_open((folder.path / "bare.sqlite").c_str(), &bare);
    sqlite3_exec(bare,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(bare,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                       "excluded.value",
                       -1, &upsert, nullptr);
    double ours = 0;
    double plain = 0;
    size_t next = 0;
    for (auto _ : state) {
        const std::string& text = texts[next++ % texts.size()];
        auto start = Clock::now();
        benchmark::DoNotOptimize(store.Set("Fletchwold", text));
        ours += Seconds(start);

        start = Clock::now();
        sqlite3_bind_text64(upsert, 1, "Fletchwold", 10, SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        benchmark::DoNotOptimize(sqlite3_step(upsert));
        sqlite3_reset(upsert);
        plain += Seconds(start);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(bare);
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["sqlite_ms"] = plain / n * 1e3;
    state.counters["ratio"] = ours / plain;
    state.counters["KB"] = static_cast<double>(texts.back().size()) / 1024;
}

// The frame in which the game saves (as the result dialog does) against the frames around it, the
// game changing between saves. Arg 1: the save waits for its write, as every save did before saves
// left the frame.
void BM_SavingFrame(benchmark::State& state) {
    DiskFolder folder;
    fw::SqliteKeyValueStore store(folder.path / fw::SqliteKeyValueStore::kFileName);
    bench::HeadlessGame game(store, static_cast<int>(state.range(0)), bench::HeadlessGame::Reach::MainMenu);
    const bool waits = state.range(1) != 0;
    Preference& preference = Preference::Instance();
    constexpr int kNeighbours = 30;  // half a second of frames: the write lands among them
    std::vector<double> saving;
    std::vector<double> neighbours;
    for (auto _ : state) {
        preference.DataGame.PlayerInfo.Gold += 1111;
        auto start = Clock::now();
        if (waits) {
            preference.SaveDataAndWait();
        } else {
            preference.SaveData();
        }
        game.engine.StepFrames(1);
        saving.push_back(Seconds(start));
        for (int i = 0; i < kNeighbours; ++i) {
            start = Clock::now();
            game.engine.StepFrames(1);
            neighbours.push_back(Seconds(start));
        }
        preference.WaitForSaves();
    }
    const double savingMs = bench::Percentile(saving, 0.5) * 1e3;
    const double neighbourMs = bench::Percentile(neighbours, 0.5) * 1e3;
    state.counters["saving_frame_ms"] = savingMs;
    state.counters["saving_frame_max_ms"] = *std::max_element(saving.begin(), saving.end()) * 1e3;
    state.counters["neighbour_ms"] = neighbourMs;
    state.counters["neighbour_max_ms"] = *std::max_element(neighbours.begin(), neighbours.end()) * 1e3;
    state.counters["over_neighbours_ms"] = savingMs - neighbourMs;
}

BENCHMARK(BM_Save)->Arg(10)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(10)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteWrite)->Arg(10)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavingFrame)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({500, 0})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fletchwold
