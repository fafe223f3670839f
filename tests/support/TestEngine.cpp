/*
 * Creates uniquely named scratch folders and an engine that runs on a headless backend inside one,
 * and deletes the folders afterwards.
 */
#include "tests/support/TestEngine.h"

#include <atomic>
#include <random>
#include <string>

#include <unistd.h>

namespace casebook::test {

namespace {
std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("casebook-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                         std::to_string(rd() % 100000));
        // create_directory returns false when the folder already exists, so a clash leads to
        // another name and not to a shared folder.
        if (std::filesystem::create_directory(p)) return p;
    }
}
}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestEngine::TestEngine(engine::Vec2i screen) : dataDir_(MakeTempDir()) {
    auto backend = std::make_unique<engine::HeadlessBackend>(screen);
    // Kept before ownership moves into the options; it stays valid only as long as the engine.
    backend_ = backend.get();
    engine::EngineOptions options;
    options.backend = std::move(backend);
    options.assetsPath = CASEBOOK_ASSETS_DIR;
    options.dataPath = dataDir_;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
}

TestEngine::~TestEngine() {
    // The engine goes first, so that it no longer uses the folder being deleted.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace casebook::test
