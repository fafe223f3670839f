/*
 * Holds the single installed hand-offs object in a function-local static, built on first use.
 * Install replaces null with a fresh base object, so Current can dereference without a check; a
 * reference taken before an Install may outlive its object.
 */
#include "game/levelplay/LevelHandOffs.h"

namespace game {

namespace {
std::shared_ptr<LevelHandOffs>& Installed() {
    static std::shared_ptr<LevelHandOffs> installed = std::make_shared<LevelHandOffs>();
    return installed;
}
}  // namespace

LevelHandOffs& LevelHandOffs::Current() { return *Installed(); }

void LevelHandOffs::Install(std::shared_ptr<LevelHandOffs> handOffs) {
    Installed() = handOffs ? std::move(handOffs) : std::make_shared<LevelHandOffs>();
}

}  // namespace game
