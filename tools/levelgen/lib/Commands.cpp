/*
 * Runs the levelgen command line: it splits the arguments, picks the command and turns failures
 * into a message and an exit code. Commands that make levels build a Level and hand it to one
 * shared step that checks it against the gates, writes it and prints a line about it. The sheet
 * command instead reads levels already written, and chapters passes a story file to the writer.
 * Helpers report bad input by throwing LevelError, which Run catches at its end, or per manifest
 * in a compose batch.
 */
#include "Commands.h"

#include "ContactSheet.h"
#include "Imaging.h"
#include "GateCheck.h"
#include "LevelBuilder.h"
#include "LevelWriter.h"
#include "LevelTypes.h"
#include "StampLibrary.h"

#include <nlohmann/json.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>

namespace levelgen {

namespace {

const char* USAGE =
    "usage:\n"
    "  levelgen compose MANIFEST...              levels from composed scenes (stamps decoded once)\n"
    "  levelgen auto PHOTO|MANIFEST... [--id N] [--seed N] [--count 5] [--author A] [--url U]\n"
    "  levelgen pair ORIGINAL EDITED --id N [--count 5] [--author A] [--url U]\n"
    "  levelgen sheet [ID...] [--out docs/levels]  contact sheets of written levels\n"
    "  levelgen chapters STORY                   assets/chapters.json, levels ordered easy to hard\n"
    "options for all: --assets DIR (assets)  --measured FILE (content/levels/measured.json)  --time\n";

constexpr int SHEET_QUALITY = 85;  // contact sheets are for reviewing: small files keep the repository lean

// The words after the command: options are keyed without their leading dashes, and everything else
// keeps its order in `positional`.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    bool time = false;

    std::string Get(const std::string& name, const std::string& fallback) const {
        auto found = options.find(name);
        return found == options.end() ? fallback : found->second;
    }

    // The whole text must be a number. For "5x" stoi reads 5 but uses one character of two, so it
    // is refused. Text without digits or beyond the range of int makes stoi throw, which is
    // swallowed here and ends in the same message.
    int GetInt(const std::string& name, int fallback) const {
        auto found = options.find(name);
        if (found == options.end()) {
            return fallback;
        }
        try {
            size_t used = 0;
            int v = std::stoi(found->second, &used);
            if (used == found->second.size()) {
                return v;
            }
        } catch (const std::exception&) {
        }
        throw LevelError("--" + name + " needs a whole number, not '" + found->second + "'");
    }
};

Arguments Parse(const std::vector<std::string>& args) {
    Arguments a;
    // Starts at 1 because args[0] is the command.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& s = args[i];
        if (s == "--time") {
            a.time = true;
        } else if (s.rfind("--", 0) == 0) {
            if (i + 1 >= args.size()) {
                throw LevelError(s + " needs a value");
            }
            // The next word is taken as the value whatever it looks like, so negative numbers
            // work. A repeated option keeps its last value.
            a.options[s.substr(2)] = args[++i];
        } else {
            a.positional.push_back(s);
        }
    }
    return a;
}

// Parse errors are turned into LevelError on purpose: the compose loop catches only that type per
// manifest, so a raw JSON exception would end the whole batch.
nlohmann::json ReadManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw LevelError("cannot read manifest '" + path + "'");
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw LevelError("manifest '" + path + "' is not valid JSON: " + e.what());
    }
}

void Need(const Arguments& a, size_t count, const char* what) {
    if (a.positional.size() != count) {
        throw LevelError(std::string("expected ") + what);
    }
}

}  // namespace

// Returns 0 on success, 1 when a command fails and 2 when no command or an unknown one is given.
// Asking for help prints the same usage text as giving no arguments but counts as success.
int Commands::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "help") {
        out << USAGE;
        return args.empty() ? 2 : 0;
    }
    // The images are small: worker threads cost more in hand-over than they save.
    cv::setNumThreads(1);
    try {
        const std::string& command = args[0];
        // Parsing happens inside the try, so a missing option value is reported like other errors,
        // and before the command name is looked at.
        Arguments a = Parse(args);
        LevelWriter writer(a.Get("assets", "assets"), a.Get("measured", "content/levels/measured.json"));
        // Start of the current level's build time. `report` holds it by reference and moves it on
        // after each level.
        auto started = std::chrono::steady_clock::now();
        // The level is a finished argument by the time this runs, so the time since `started`
        // covers reading and building it, plus the gate check. Writing is timed separately. The
        // check has to stay ahead of writer.Write.
        auto report = [&](const Level& level) {
            // Nothing that breaks a level gate reaches the assets.
            GateCheck::Require(level);
            auto finished = std::chrono::steady_clock::now();
            double seconds = std::chrono::duration<double>(finished - started).count();
            auto writing = std::chrono::steady_clock::now();
            writer.Write(level);
            double written = std::chrono::duration<double>(std::chrono::steady_clock::now() - writing).count();
            char line[160];
            std::snprintf(line, sizeof line, "level %03d: %zu differences, difficulty %.1f", level.id,
                          level.differences.size(), level.difficulty);
            out << line;
            if (a.time) {
                std::snprintf(line, sizeof line,
                              ", built in %.3f s (sources read and decoded included), written in %.3f s", seconds,
                              written);
                out << line;
            }
            out << '\n';
            // Restarted after the write, so the next level's figure does not include this one's
            // saving and printing.
            started = std::chrono::steady_clock::now();
        };
        if (command == "compose") {
            if (a.positional.empty()) {
                throw LevelError("expected one or more manifests: levelgen compose MANIFEST...");
            }
            // Lives outside the loop so that all scenes of the batch share it; each FromScene call
            // gets a pointer to the same library.
            StampLibrary library;
            int failed = 0;
            for (const std::string& manifest : a.positional) {
                std::filesystem::path path = manifest;
                try {
                    report(LevelBuilder::FromScene(ReadManifest(path.string()), path.parent_path(), &library));
                } catch (const LevelError& e) {
                    // One bad scene should not hide how the rest of the batch went.
                    if (a.positional.size() == 1) {
                        // With a single manifest the error goes straight to the handler below,
                        // which avoids printing it and then a "1 of 1 levels failed" as well.
                        throw;
                    }
                    err << "levelgen: error: " << manifest << ": " << e.what() << '\n';
                    ++failed;
                    // Without this the time spent on the failed scene would be added to the next
                    // level's build time.
                    started = std::chrono::steady_clock::now();
                }
            }
            if (failed > 0) {
                // Thrown after the loop, so the levels that passed are already written while the
                // exit code still becomes 1.
                throw LevelError(std::to_string(failed) + " of " + std::to_string(a.positional.size()) +
                                 " levels failed");
            }
        } else if (command == "auto" && a.positional.size() > 1) {
            // With several manifests each one supplies its own id, seed, count and credit; the
            // options for these are not read here. Unlike compose, the first error stops the run,
            // and levels reported before it stay written.
            for (const std::string& manifest : a.positional) {
                std::filesystem::path path = manifest;
                if (path.extension() != ".json") {
                    throw LevelError("several pictures need manifests (.json): '" + manifest + "' is not one");
                }
                report(LevelBuilder::FromPhoto(
                    LevelBuilder::PhotoRequestFromManifest(ReadManifest(path.string()), path.parent_path())));
            }
        } else if (command == "auto") {
            Need(a, 1, "one photo or manifest: levelgen auto PHOTO");
            std::filesystem::path path = a.positional[0];
            PhotoRequest request;
            if (path.extension() == ".json") {
                request = LevelBuilder::PhotoRequestFromManifest(ReadManifest(path.string()), path.parent_path());
            } else {
                request.photo = Imaging::LoadColourCovering(path.string(), cv::Size(PICTURE_WIDTH, PICTURE_HEIGHT));
                request.source = path.filename().string();
            }
            // What the request already holds serves as the fallback, so the command line wins over
            // the manifest: id 12 in the manifest with --id 30 makes level 30, and without the
            // option level 12.
            request.id = a.GetInt("id", request.id);
            // GetInt works in int, so a manifest seed above its range passes through as a negative
            // number and the outer cast restores it: 4000000000 becomes -294967296 and back again.
            // On the command line a seed must fit an int.
            request.seed = static_cast<std::uint32_t>(a.GetInt("seed", static_cast<int>(request.seed)));
            request.count = a.GetInt("count", request.count);
            request.credit.author = a.Get("author", request.credit.author);
            request.credit.url = a.Get("url", request.credit.url);
            // Checked after the override, so the id may come from either place; 0 stands for none
            // given.
            if (request.id == 0) {
                throw LevelError("auto needs --id N (or \"id\" in the manifest)");
            }
            report(LevelBuilder::FromPhoto(request));
        } else if (command == "pair") {
            Need(a, 2, "two pictures: levelgen pair ORIGINAL EDITED --id N");
            cv::Mat original = Imaging::LoadColour(a.positional[0]);
            cv::Mat edited = Imaging::LoadColour(a.positional[1]);
            Credit credit{a.Get("author", ""), a.Get("url", ""), ""};
            int id = a.GetInt("id", 0);
            if (id == 0) {
                throw LevelError("pair needs --id N");
            }
            report(LevelBuilder::FromPair(original, edited, id, a.GetInt("count", 5), credit));
        } else if (command == "sheet") {
            std::filesystem::path assets = a.Get("assets", "assets");
            std::filesystem::path folder = a.Get("out", "docs/levels");
            std::vector<int> ids;
            for (const std::string& s : a.positional) {
                // Text that is not a number throws a standard exception, which the last handler
                // below reports with exit code 1.
                ids.push_back(std::stoi(s));
            }
            // Without ids on the command line, sheets are made for all levels listed in
            // levels.json, in its order.
            if (ids.empty()) {
                std::ifstream in(assets / "levels.json");
                if (!in) {
                    throw LevelError("no levels.json under '" + assets.string() + "'");
                }
                nlohmann::json doc = nlohmann::json::parse(in);
                for (const nlohmann::json& e : doc.at("levels")) {
                    ids.push_back(e.at("id").get<int>());
                }
            }
            // An ofstream does not create missing folders, so this has to come before the first
            // sheet is saved. A folder that already exists is fine.
            std::filesystem::create_directories(folder);
            for (int id : ids) {
                cv::Mat sheet = ContactSheet::FromAssets(assets, a.Get("measured", "content/levels/measured.json"), id);
                std::filesystem::path file = folder / ("Level_" + LevelWriter::Number(id) + ".jpg");
                std::vector<unsigned char> bytes = Imaging::EncodeJpeg(sheet, SHEET_QUALITY);
                // The stream is a temporary: it is flushed and closed at the end of this
                // statement, before the path is printed.
                std::ofstream(file, std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                out << file.string() << '\n';
            }
        } else if (command == "chapters") {
            Need(a, 1, "one story file: levelgen chapters STORY");
            writer.WriteChapters(a.positional[0]);
            out << "chapters written\n";
        } else {
            err << "levelgen: unknown command '" << command << "'\n" << USAGE;
            return 2;
        }
        return 0;
    } catch (const LevelError& e) {
        // The handlers run from specific to general. The OpenCV and JSON exceptions derive from
        // std::exception, so putting that one first would hide their own messages.
        err << "levelgen: error: " << e.what() << '\n';
        return 1;
    } catch (const cv::Exception& e) {
        err << "levelgen: error: image processing failed: " << e.what() << '\n';
        return 1;
    } catch (const nlohmann::json::exception& e) {
        err << "levelgen: error: bad JSON: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "levelgen: error: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace levelgen
