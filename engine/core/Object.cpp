/*
 * Gives an object a table slot and a generation on construction and takes the slot back on
 * destruction. Weak handles keep both numbers and resolve only while they match the slot, so a
 * reused slot does not answer to an old handle.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // index 0 is never handed out
    std::vector<uint32_t> freeList;
    size_t live = 0;
};

Table& GetTable() {
    static Table table;
    return table;
}
}  // namespace

uint32_t detail::ObjectTable::Register(Object* object, uint32_t& generation) {
    Table& t = GetTable();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    Slot& slot = t.slots[index];
    ++slot.generation;
    if (slot.generation == 0) ++slot.generation;  // wrapped: 0 means "never set"
    slot.object = object;
    generation = slot.generation;
    ++t.live;
    return index;
}

// Bumping the generation here makes handles stale before the slot is reused. A fresh slot
// registers as 1, becomes 2 when freed and 3 on reuse, so a handle holding 1 no longer matches.
void detail::ObjectTable::Unregister(uint32_t index) {
    Table& t = GetTable();
    Slot& slot = t.slots[index];
    slot.object = nullptr;
    ++slot.generation;
    t.freeList.push_back(index);
    --t.live;
}

Object* detail::ObjectTable::Lookup(uint32_t index, uint32_t generation) {
    Table& t = GetTable();
    if (index == 0 || index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

size_t detail::ObjectTable::LiveCount() { return GetTable().live; }

Object::Object() { index_ = detail::ObjectTable::Register(this, generation_); }

// Runs after the derived destructors, so handles still resolve during those.
Object::~Object() { detail::ObjectTable::Unregister(index_); }

}  // namespace engine
