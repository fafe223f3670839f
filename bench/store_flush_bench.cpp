// Cost of saving preferences: flushing 1, 10 and 100 changed keys of a 200-key store,
// against the floor of one durable small write (write + fdatasync) on the same disk.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "ScratchDir.h"

namespace {

// Each benchmark does its set-up in its own scratch directory before the timed loop. The flush
// benchmark fills and flushes a store first, then times rounds of integer writes, each ended by
// one flush; the in-memory one calls no flush in its loop.
constexpr int STORE_KEYS = 200;

void BM_DurableWriteFloor(benchmark::State& state) {
    ScratchDir scratch("casebook-store-bench");
    int fd = ::open((scratch.path / "floor").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    std::vector<char> page(4096, 'x');
    for (auto _ : state) {
        // Offset 0 rewrites the same 4096 bytes, so the file stops growing after the first pass.
        if (::pwrite(fd, page.data(), page.size(), 0) != static_cast<ssize_t>(page.size()))
            state.SkipWithError("write");
        ::fdatasync(fd);
    }
    ::close(fd);
}
BENCHMARK(BM_DurableWriteFloor)->Unit(benchmark::kMicrosecond);

void BM_FlushChangedKeys(benchmark::State& state) {
    ScratchDir scratch("casebook-store-bench");
    engine::KeyValueStore store(scratch.path / "prefs.sqlite3");
    std::vector<std::string> keys;
    for (int i = 0; i < STORE_KEYS; ++i) {
        keys.push_back("pref_key_" + std::to_string(i));
        if (i % 3 == 0) {
            store.SetInt(keys.back(), i);
        } else if (i % 3 == 1) {
            store.SetFloat(keys.back(), i * 0.5f);
        } else {
            store.SetString(keys.back(), "value of key " + std::to_string(i));
        }
    }
    // Without this, the first timed flush would also carry the 200 set-up writes.
    store.Flush();
    const int changed = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        ++round;
        // 7 and 200 share no factor, so one round's keys are distinct; round 1 with 10 changes
        // touches 1, 8, 15 up to 64.
        for (int i = 0; i < changed; ++i) store.SetInt(keys[(i * 7 + round) % STORE_KEYS], round);
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
    // Items are keys: 50 iterations of 100 changes count as 5000.
    state.SetItemsProcessed(state.iterations() * changed);
}
BENCHMARK(BM_FlushChangedKeys)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Writes and reads stay in memory; this is what a frame pays for touching preferences.
void BM_SetAndGetInMemory(benchmark::State& state) {
    ScratchDir scratch("casebook-store-bench");
    engine::KeyValueStore store(scratch.path / "prefs.sqlite3");
    int i = 0;
    for (auto _ : state) {
        // Incrementing first gives each write a new value.
        store.SetInt("wm_coins", ++i);
        benchmark::DoNotOptimize(store.GetInt("wm_coins"));
    }
}
BENCHMARK(BM_SetAndGetInMemory);

}  // namespace
