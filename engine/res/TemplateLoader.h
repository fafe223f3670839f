#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetSource;
class GameObject;

// Reads a template document (docs/templates.md) into a dormant node tree. Every error
// throws a TemplateError whose message names the file, the node path and the field.
class TemplateLoader {
public:
    // A document larger or deeper (in JSON nesting, two levels per node) than these is
    // refused before any node is built, so a hostile one cannot exhaust the stack.
    static constexpr std::size_t MAX_BYTES = std::size_t{4} << 20;
    static constexpr int MAX_DEPTH = 96;

    static std::unique_ptr<GameObject> Load(std::string_view jsonText, const std::string& fileName,
                                            AssetSource& assets);
};

}  // namespace engine
