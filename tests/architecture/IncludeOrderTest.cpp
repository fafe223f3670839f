// Every #include of the project's code must point down the layer order that the build's
// layer table states (written by CMake from the lines that also make the libraries): an
// include path alone would not stop a subsystem from reaching one above it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string name;
    std::string dir;  // from the project root, without a trailing slash
    std::set<std::string> allowed;
};

// The header holding the dialog framework's context base: headers named like it are counted
// in its layer, because a lower subsystem may open a dialog by name with its context.
constexpr const char* DIALOG_CONTEXT_BASE = "game/ui/dialogs/DialogContext.h";

bool IsDialogContextHeader(const std::string& path) {
    const std::string suffix = "DialogContext.h";
    const std::string file = fs::path(path).filename().string();
    return file.size() >= suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0;
}

struct Violation {
    std::string file;
    int line = 0;
    std::string message;
};

class LayerTable {
public:
    static LayerTable Parse(std::istream& in) {
        LayerTable table;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            Layer layer;
            if (!(words >> layer.name >> layer.dir)) continue;
            for (std::string dep; words >> dep;) layer.allowed.insert(dep);
            table.layers_.push_back(layer);
        }
        return table;
    }

    const std::vector<Layer>& Layers() const { return layers_; }

    // The deepest layer whose folder holds the path; nullptr outside every layer.
    const Layer* Of(const std::string& path) const {
        const std::string counted = IsDialogContextHeader(path) ? DIALOG_CONTEXT_BASE : path;
        const Layer* best = nullptr;
        for (const Layer& layer : layers_) {
            const std::string prefix = layer.dir + "/";
            if (counted.compare(0, prefix.size(), prefix) == 0 && (!best || layer.dir.size() > best->dir.size())) {
                best = &layer;
            }
        }
        return best;
    }

private:
    std::vector<Layer> layers_;
};

// Reads every quoted or angled include of the layers' sources under root and reports each one
// that points at a layer the including file's layer may not use.
std::vector<Violation> CheckIncludes(const fs::path& root, const LayerTable& table, int* includesSeen) {
    static const std::regex INCLUDE(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<Violation> found;
    std::set<std::string> tops;
    for (const Layer& layer : table.Layers()) tops.insert(layer.dir.substr(0, layer.dir.find('/')));
    std::vector<fs::path> files;
    for (const std::string& top : tops) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl")) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, root).generic_string();
        const Layer* from = table.Of(rel);
        if (!from) continue;
        std::ifstream in(file);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(text, m, INCLUDE)) continue;
            std::string target = m[1].str();
            // An include relative to the file's own folder is resolved as the compiler would.
            if (!fs::exists(root / target) && fs::exists(file.parent_path() / target)) {
                target = fs::relative(file.parent_path() / target, root).lexically_normal().generic_string();
            }
            const Layer* to = table.Of(target);
            if (!to) continue;
            if (includesSeen) ++*includesSeen;
            if (to == from || from->allowed.count(to->name)) continue;
            std::string may;
            for (const std::string& name : from->allowed) may += (may.empty() ? "" : ", ") + name;
            found.push_back({rel, lineNo,
                             "'" + rel + "' (layer " + from->name + ") includes '" + m[1].str() + "' (layer " +
                                 to->name + "); " + from->name + " may include only " +
                                 (may.empty() ? std::string("itself") : may)});
        }
    }
    return found;
}

LayerTable ProjectTable() {
    std::ifstream in(CASEBOOK_LAYERS_FILE);
    return LayerTable::Parse(in);
}

// A scratch tree with a tiny layer table, to show that the check flags what it should.
class ScratchTree {
public:
    ScratchTree()
        : root_(fs::temp_directory_path() /
                ("include-order-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(root_);
    }
    ~ScratchTree() { fs::remove_all(root_); }

    void Write(const std::string& path, const std::string& text) const {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

}  // namespace

TEST(IncludeOrder, EveryIncludeOfTheProjectPointsDownTheLayerOrder) {
    const LayerTable table = ProjectTable();
    ASSERT_FALSE(table.Layers().empty()) << "no layer table at " << CASEBOOK_LAYERS_FILE;
    int seen = 0;
    const auto violations = CheckIncludes(CASEBOOK_SOURCE_DIR, table, &seen);
    for (const Violation& v : violations) {
        ADD_FAILURE_AT((std::string(CASEBOOK_SOURCE_DIR) + "/" + v.file).c_str(), v.line) << v.message;
    }
    // The project's own includes were read (a wrong root would pass silently otherwise).
    EXPECT_GT(seen, 1000);
}

TEST(IncludeOrder, TheTableKeepsTheDocumentedOrder) {
    const LayerTable table = ProjectTable();
    std::map<std::string, const Layer*> byName;
    for (const Layer& layer : table.Layers()) byName[layer.name] = &layer;
    // Each pair is (lower, higher): the higher one may use the lower one, never the reverse.
    const std::pair<const char*, const char*> ordered[] = {
        {"engine", "foundation"},
        {"foundation", "services"},
        {"services", "dialogs"},
        {"dialogs", "ads"},
        {"ads", "economy"},
        {"economy", "levelplay"},
        {"levelplay", "navigation"},
        {"navigation", "story"},
        {"levelplay", "shop"},
        {"story", "ui"},
        {"shop", "ui"},
        {"ui", "game"},
        {"game", "host"},
        {"host", "app"},
    };
    for (const auto& [lower, higher] : ordered) {
        ASSERT_TRUE(byName.count(lower) && byName.count(higher)) << lower << " / " << higher;
        EXPECT_TRUE(byName[higher]->allowed.count(lower)) << higher << " may use " << lower;
        EXPECT_FALSE(byName[lower]->allowed.count(higher)) << lower << " may not use " << higher;
    }
    EXPECT_TRUE(byName["engine"]->allowed.empty());
    EXPECT_FALSE(byName["story"]->allowed.count("shop") || byName["shop"]->allowed.count("story"))
        << "siblings do not use each other";
}

// The check itself, on a scratch tree: each case is one include and whether it breaks the order.
TEST(IncludeOrder, CheckFlagsIncludesThatPointUpOrSideways) {
    std::istringstream tableText(
        "engine engine\n"
        "foundation game/foundation engine\n"
        "dialogs game/ui/dialogs foundation engine\n"
        "levelplay game/levelplay dialogs foundation engine\n"
        "story game/story dialogs foundation engine\n"
        "ui game/ui story levelplay dialogs foundation engine\n"
        "app app ui story levelplay dialogs foundation engine\n");
    const LayerTable table = LayerTable::Parse(tableText);
    struct Case {
        const char* file;
        const char* include;
        bool breaks;
    };
    const Case cases[] = {
        {"engine/core/A.h", "#include \"game/foundation/B.h\"", true},
        {"engine/core/A2.h", "#include \"engine/core/Other.h\"", false},
        {"game/foundation/C.cpp", "#include \"game/levelplay/LevelManager.h\"", true},
        {"game/levelplay/D.cpp", "#include \"game/story/Story.h\"", true},           // a sibling
        {"game/levelplay/E.cpp", "#include \"game/ui/WinDialog.h\"", true},          // above
        {"game/levelplay/F.cpp", "#include \"game/ui/WinDialogContext.h\"", false},  // a context type
        {"game/levelplay/G.cpp", "#include \"game/ui/dialogs/DialogUtil.h\"", false},
        {"game/ui/dialogs/H.cpp", "  #  include <game/ui/Pause.h>", true},  // the framework is below ui
        {"game/ui/I.cpp", "#include \"game/story/Story.h\"", false},
        {"game/ui/J.cpp", "#include \"../../app/Local.h\"", true},  // relative to the file
        {"app/K.cpp", "#include \"game/ui/WinDialog.h\"", false},
        {"game/story/L.cpp", "#include <vector>", false},
    };
    ScratchTree tree;
    tree.Write("app/Local.h", "");
    for (const Case& c : cases) tree.Write(c.file, std::string("// one include\n") + c.include + "\n");

    const auto violations = CheckIncludes(tree.Root(), table, nullptr);
    for (const Case& c : cases) {
        const auto hit =
            std::find_if(violations.begin(), violations.end(), [&](const Violation& v) { return v.file == c.file; });
        EXPECT_EQ(hit != violations.end(), c.breaks) << c.file << ": " << c.include;
        if (hit != violations.end()) {
            EXPECT_EQ(hit->line, 2) << c.file;
            EXPECT_NE(hit->message.find(c.file), std::string::npos) << hit->message;
        }
    }
}
