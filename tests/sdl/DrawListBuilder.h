/*
 * Builds draw lists in memory, so that a renderer can be tested without a scene. Shapes append
 * their vertices to one shared list and then call Batch, which appends the indices and records
 * which range of them belongs to the batch. The shape methods return the builder, so calls can be
 * chained, and batches keep the order of the calls.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/gfx/DrawList.h"

namespace casebook::test {

// Hand-made draw lists for renderer tests: quads and fans in screen pixels (y down).
class DrawListBuilder {
public:
    DrawListBuilder(engine::Vec2i size, engine::Color clear) {
        list_.screenSize = size;
        list_.clearColor = clear;
    }

    // A quad from (x0, y0) to (x1, y1) in its own batch.
    DrawListBuilder& Quad(float x0, float y0, float x1, float y1, uint32_t color,
                          const engine::Texture* texture = nullptr, const engine::Rect* clip = nullptr) {
        // Indices count from the start of the whole list, so a second quad starts at 4, not 0.
        uint32_t base = static_cast<uint32_t>(list_.vertices.size());
        list_.vertices.push_back({{x0, y0}, {0, 0}, color});
        list_.vertices.push_back({{x1, y0}, {1, 0}, color});
        list_.vertices.push_back({{x1, y1}, {1, 1}, color});
        list_.vertices.push_back({{x0, y1}, {0, 1}, color});
        return Batch({base, base + 1, base + 2, base, base + 2, base + 3}, texture, clip);
    }

    // A filled regular polygon as a triangle fan around its centre.
    DrawListBuilder& Fan(engine::Vec2 center, float radius, int sides, uint32_t color) {
        uint32_t base = static_cast<uint32_t>(list_.vertices.size());
        list_.vertices.push_back({center, {0, 0}, color});
        for (int i = 0; i < sides; ++i) {
            // With 4 sides the corners lie at 0, 90, 180 and 270 degrees.
            float a = 2 * engine::PI * static_cast<float>(i) / static_cast<float>(sides);
            list_.vertices.push_back(
                {{center.x + radius * std::cos(a), center.y + radius * std::sin(a)}, {0, 0}, color});
        }
        std::vector<uint32_t> indices;
        for (int i = 0; i < sides; ++i) {
            indices.push_back(base);
            indices.push_back(base + 1 + static_cast<uint32_t>(i));
            // The remainder leads the last triangle back to the first corner: with 4 sides, i = 3
            // gives base + 1.
            indices.push_back(base + 1 + static_cast<uint32_t>((i + 1) % sides));
        }
        return Batch(indices, nullptr, nullptr);
    }

    // Indices must already include the vertex base, as nothing is added to them here.
    DrawListBuilder& Batch(const std::vector<uint32_t>& indices, const engine::Texture* texture,
                           const engine::Rect* clip) {
        engine::DrawBatch batch;
        batch.texture = texture;
        // Read before the new indices are appended, so it marks where they begin.
        batch.firstIndex = static_cast<uint32_t>(list_.indices.size());
        batch.indexCount = static_cast<uint32_t>(indices.size());
        if (clip) {
            batch.clipped = true;
            batch.clip = *clip;
        }
        list_.indices.insert(list_.indices.end(), indices.begin(), indices.end());
        list_.batches.push_back(batch);
        return *this;
    }

    // Refers to the builder's own list, so the builder must outlive its use.
    engine::DrawList& list() { return list_; }

private:
    engine::DrawList list_;
};

}  // namespace casebook::test
