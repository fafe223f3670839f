#pragma once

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
    static std::unique_ptr<GameObject> Load(std::string_view jsonText, const std::string& fileName,
                                            AssetSource& assets);
};

}  // namespace engine
