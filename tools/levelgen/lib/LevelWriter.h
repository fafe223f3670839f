#pragma once

#include "LevelTypes.h"

#include <filesystem>
#include <string>

namespace levelgen {

// Writes a level's files into the game's assets and merges its entries into the catalogues.
class LevelWriter {
public:
    LevelWriter(std::filesystem::path assets, std::filesystem::path measured);

    // Shown picture (pack and thumbnail), patches, template, clue pictures, catalogue entries and measures.
    void Write(const Level& level) const;

    // The level template in the game's template format.
    static std::string TemplateJson(const Level& level);

    // Writes assets/chapters.json from the story file, each chapter's levels ordered easy to hard by the measures.
    void WriteChapters(const std::filesystem::path& story) const;

    // A resource number as the game formats it ("007").
    static std::string Number(int n);

private:
    std::filesystem::path assets;
    std::filesystem::path measured;
};

}  // namespace levelgen
