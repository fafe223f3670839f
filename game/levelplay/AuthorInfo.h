#pragma once

#include <string>

namespace game {

// The credit of a level's photograph.
struct AuthorInfo {
    static constexpr const char* STOCK_SITE_URL = "https://www.freestockphotos.example/";
    static constexpr const char* STOCK_LICENCE_URL = "https://www.freestockphotos.example/licence";
    static constexpr const char* CC_BY_LICENCE_URL = "https://creativecommons.org/licenses/by/2.0/";

    int LevelId = 0;
    std::string Author;
    std::string Url;

    // The licence page to show with the credit: empty without a link, the stock site's
    // licence for its photos, else the attribution licence.
    std::string CCUrl() const;
};

}  // namespace game
