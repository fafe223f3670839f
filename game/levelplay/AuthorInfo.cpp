/*
 * Chooses the licence page for a photo credit by its link's prefix.
 */
#include "game/levelplay/AuthorInfo.h"

namespace game {

std::string AuthorInfo::CCUrl() const {
    if (Url.empty()) return {};
    if (Url.rfind(STOCK_SITE_URL, 0) == 0) return STOCK_LICENCE_URL;
    return CC_BY_LICENCE_URL;
}

}  // namespace game
