#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// The zip archives that hold ten shown pictures each ("pictures/pack_000" holds levels 1..10).
class PicturePack {
public:
    // The pack file of a level id under the assets folder.
    static std::filesystem::path PathFor(const std::filesystem::path& assets, int levelId);

    // The entry name of a level's picture inside its pack ("Level_003a.jpg").
    static std::string EntryFor(int levelId);

    // Adds or replaces one entry; the entry is stored uncompressed with a fixed time so rebuilds are identical.
    static void Put(const std::filesystem::path& pack, const std::string& entry,
                    const std::vector<unsigned char>& bytes);

    // The bytes of one entry, or nothing when the pack or the entry is missing.
    static std::optional<std::vector<unsigned char>> Get(const std::filesystem::path& pack, const std::string& entry);
};

}  // namespace levelgen
