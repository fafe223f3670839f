/*
 * Draws a fixed picture for judging the renderer by eye: text, blended bands, a checker texture,
 * clipped stripes, a star and the touches. Start loads the fonts and the checker and then joins
 * two frame phases; the first builds the draw list, the second hands the same list to the backend.
 * Build can also be called from outside with another list, but only after Start, since it uses the
 * fonts loaded there. Positions are written for a screen 1080 wide and multiplied by one scale.
 */
#include "app/TestPattern.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/backend/Backend.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Texture.h"
#include "engine/res/Resources.h"

namespace app {

using engine::DrawBatch;
using engine::DrawList;
using engine::Vec2;

namespace {
constexpr float REFERENCE_WIDTH = 1080.0f;

// White text whose alpha is the glyph coverage, so a vertex colour tints it and its edges blend.
std::shared_ptr<engine::Texture> RenderText(const engine::Font& font, std::string_view text, int pixelSize) {
    // The text is measured first with the same advances and kerning that place the glyphs later,
    // so the texture is wide enough before anything is drawn into it.
    const float ascender = font.Ascender(static_cast<float>(pixelSize));
    // The descender is subtracted because it is negative below the baseline: an ascender of 40.2
    // and a descender of -10.5 give 50.7, rounded up to 51, plus 2 for a margin.
    const int height = static_cast<int>(std::ceil(ascender - font.Descender(static_cast<float>(pixelSize)))) + 2;
    float width = 2;
    for (size_t i = 0; i < text.size(); ++i) {
        width += font.Advance(static_cast<char32_t>(text[i]), static_cast<float>(pixelSize));
        if (i + 1 < text.size()) width += font.Kerning(text[i], text[i + 1], static_cast<float>(pixelSize));
    }
    auto texture = std::make_shared<engine::Texture>(static_cast<int>(std::ceil(width)) + 2, height);
    texture->name = std::string(text);
    auto& pixels = texture->pixels();
    // Colour is white even where no glyph lands, so smoothing at a glyph's edge mixes in no dark
    // colour. Only the alpha byte, the fourth of each pixel, carries the shape.
    for (size_t p = 0; p < pixels.size(); p += 4) pixels[p] = pixels[p + 1] = pixels[p + 2] = 255;
    float pen = 1;
    const int baseline = static_cast<int>(std::lround(ascender)) + 1;
    for (size_t i = 0; i < text.size(); ++i) {
        engine::GlyphBitmap glyph = font.Rasterize(static_cast<char32_t>(text[i]), pixelSize);
        // The glyph's left is counted from the pen and its top upwards from the baseline, while
        // rows grow downwards. With the baseline at 41 and a top of 30 the first row is 11.
        const int x0 = static_cast<int>(std::lround(pen)) + glyph.left, y0 = baseline - glyph.top;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                int tx = x0 + x, ty = y0 + y;
                if (!texture->Contains(tx, ty)) continue;
                uint8_t& a =
                    pixels[(static_cast<size_t>(ty) * static_cast<size_t>(texture->width()) + static_cast<size_t>(tx)) *
                               4 +
                           3];
                // Boxes of kerned neighbours may overlap. The larger coverage wins, so an empty
                // corner of one glyph (0) does not wipe out the edge of the one before it (say
                // 200).
                a = std::max(
                    a, glyph.alpha[static_cast<size_t>(y) * static_cast<size_t>(glyph.width) + static_cast<size_t>(x)]);
            }
        }
        pen += glyph.advance;
        if (i + 1 < text.size()) pen += font.Kerning(text[i], text[i + 1], static_cast<float>(pixelSize));
    }
    texture->MarkDirty();
    return texture;
}

// Appends a quad (top-left origin) to the last batch of `list`.
void AddQuad(DrawList& list, float x0, float y0, float x1, float y1, uint32_t color, Vec2 uv0 = {0, 0},
             Vec2 uv1 = {1, 1}) {
    // Indices count from the start of the whole list, not of the batch. With 8 vertices already
    // there the two triangles are 8, 9, 10 and 8, 10, 11.
    auto base = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back({{x0, y0}, {uv0.x, uv0.y}, color});
    list.vertices.push_back({{x1, y0}, {uv1.x, uv0.y}, color});
    list.vertices.push_back({{x1, y1}, {uv1.x, uv1.y}, color});
    list.vertices.push_back({{x0, y1}, {uv0.x, uv1.y}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    list.batches.back().indexCount += 6;
}

void BeginBatch(DrawList& list, const engine::Texture* texture, const engine::Rect* clip = nullptr) {
    DrawBatch batch;
    batch.texture = texture;
    // The batch starts where the indices end now and has none yet; each shape added later raises
    // the count of the last batch. A batch must therefore be open before the first quad.
    batch.firstIndex = static_cast<uint32_t>(list.indices.size());
    if (clip) {
        batch.clipped = true;
        batch.clip = *clip;
    }
    list.batches.push_back(batch);
}

// A texture drawn at its own pixel size, centred on x.
void AddImage(DrawList& list, const engine::Texture& texture, float centreX, float top, uint32_t color) {
    BeginBatch(list, &texture);
    // A whole left edge keeps texels on screen pixels and the text sharp: 101 wide and centred on
    // 540 starts at 489.5, which becomes 490.
    float left = std::round(centreX - static_cast<float>(texture.width()) * 0.5f);
    AddQuad(list, left, top, left + static_cast<float>(texture.width()), top + static_cast<float>(texture.height()),
            color);
}
}  // namespace

TestPattern::~TestPattern() {
    // Only a successful Start added this object to the engine, so only then is there something to
    // take out.
    if (started_) engine_.RemoveSystem(this);
}

bool TestPattern::Start(std::string& error) {
    if (started_) return true;
    auto& resources = engine_.Get<engine::Resources>();
    titleFont_ = resources.LoadFont(TITLE_FONT);
    bodyFont_ = resources.LoadFont(BODY_FONT);
    // Both fonts are checked before anything is hooked in. After a failure the pattern is still
    // not started, and Start may be called again.
    for (auto [font, name] : {std::pair{titleFont_.get(), TITLE_FONT}, std::pair{bodyFont_.get(), BODY_FONT}}) {
        if (!font) {
            error = std::string("no font '") + name + "' in the assets folder '" + resources.root().string() + "'";
            return false;
        }
    }
    checker_ = std::make_shared<engine::Texture>(8, 8);
    checker_->name = "checker";
    checker_->filter = engine::TextureFilter::Point;
    // Neighbours differ in the parity of x + y: pixel (0, 0) is red, (1, 0) and (0, 1) are cream.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker_->SetPixel(x, y, (x + y) % 2 ? 0xF2E8D5FF : 0x8C2F39FF);
    engine_.AddSystem(engine::FramePhase::DrawList, this);
    engine_.AddSystem(engine::FramePhase::Render, this);
    started_ = true;
    return true;
}

void TestPattern::MakeTextures(float scale) {
    // Text is rendered again only when the scale changes, not in every frame. The same screen
    // width gives exactly the same float, so comparing with == is enough.
    if (title_ && scale == textScale_) return;
    textScale_ = scale;
    // The lower bound keeps the text from vanishing on tiny screens: a scale of 0.5 gives 60
    // pixels, while 0.05 would give 6 and is raised to 8.
    title_ = RenderText(*titleFont_, "Casebook", std::max(8, static_cast<int>(std::lround(120 * scale))));
    caption_ = RenderText(*bodyFont_, "Spot the differences, solve the case.",
                          std::max(6, static_cast<int>(std::lround(44 * scale))));
}

void TestPattern::OnFramePhase(engine::FramePhase phase) {
    // Back leaves the pattern, as it would leave the game's first screen.
    if (phase == engine::FramePhase::DrawList && engine_.input().GetKeyDown(engine::Key::Back)) engine_.RequestQuit();
    if (phase == engine::FramePhase::DrawList) {
        Build(list_, engine_.backend().ScreenSize(), static_cast<float>(engine_.time().unscaledTime()));
    } else if (phase == engine::FramePhase::Render) {
        engine_.backend().Render(list_);
    }
}

void TestPattern::Build(DrawList& list, engine::Vec2i screen, float seconds) {
    list.Clear();
    list.screenSize = screen;
    list.clearColor = engine::Color(0.106f, 0.141f, 0.188f, 1.0f);
    const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y), s = w / REFERENCE_WIDTH;
    // The batches below keep plain pointers to these textures, so they have to exist before the
    // first image is added.
    MakeTextures(s);

    // Title and caption: text edges must blend smoothly over the background.
    AddImage(list, *title_, w * 0.5f, 90 * s, 0xF2E8D5FF);
    AddImage(list, *caption_, w * 0.5f, 250 * s, 0xB8C4D6FF);

    // Three opaque colours, then a half-transparent white band across them.
    BeginBatch(list, nullptr);
    const uint32_t colours[] = {0xD64545FF, 0x3FA34DFF, 0x3F6FD6FF};
    for (int i = 0; i < 3; ++i) {
        // Left edges at 90, 400 and 710 with a width of 280 leave gaps of 30, where the white band
        // shows over the bare background.
        float x0 = (90 + static_cast<float>(i) * 310) * s;
        AddQuad(list, x0, 380 * s, x0 + 280 * s, 660 * s, colours[i]);
    }
    AddQuad(list, 60 * s, 480 * s, 1020 * s, 560 * s, 0xFFFFFF80);

    // A texture sampled with point filtering, tinted by its vertex colour on the right half.
    BeginBatch(list, checker_.get());
    AddQuad(list, 90 * s, 720 * s, 490 * s, 1120 * s, 0xFFFFFFFF);
    AddQuad(list, 590 * s, 720 * s, 990 * s, 1120 * s, 0x9FD3FFFF);

    // Diagonal stripes clipped to a frame.
    engine::Rect clip{90 * s, 1180 * s, 900 * s, 260 * s};
    BeginBatch(list, nullptr, &clip);
    for (int i = -6; i < 24; ++i) {
        // The shift runs from 0 to 120, the width of two stripes, which is one full colour period,
        // so the jump back cannot be seen. At 3.5 seconds it is 140 mod 120, or 20.
        float x = (90 + static_cast<float>(i) * 60) * s + std::fmod(seconds * 40, 120) * s;
        auto base = static_cast<uint32_t>(list.vertices.size());
        // For negative i the remainder is -1, which also counts as true, so the colours alternate
        // without a break through zero.
        uint32_t c = i % 2 ? 0xE0B341FF : 0x2B3A4FFF;
        list.vertices.push_back({{x, 1180 * s}, {}, c});
        list.vertices.push_back({{x + 60 * s, 1180 * s}, {}, c});
        list.vertices.push_back({{x + 60 * s - 260 * s, 1440 * s}, {}, c});
        list.vertices.push_back({{x - 260 * s, 1440 * s}, {}, c});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + k);
        list.batches.back().indexCount += 6;
    }

    // A spinning star as a triangle fan with a colour gradient from its centre.
    const Vec2 centre{w * 0.5f, std::min(h - 180 * s, 1680 * s)};
    BeginBatch(list, nullptr);
    auto base = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back({centre, {}, 0xFFF3B0FF});
    const int points = 10;
    for (int i = 0; i < points; ++i) {
        // Ten points lie 36 degrees apart, and their radius alternates between 150 and 60, which
        // makes five tips.
        float a = seconds * 0.8f + 2 * engine::PI * static_cast<float>(i) / points;
        float r = (i % 2 ? 60.0f : 150.0f) * s;
        list.vertices.push_back({{centre.x + r * std::cos(a), centre.y + r * std::sin(a)}, {}, 0xE07A2FD0});
    }
    for (uint32_t i = 0; i < points; ++i) {
        // The remainder closes the fan: the last triangle is 0, 10, 1.
        for (uint32_t k : {0u, 1 + i, 1 + (i + 1) % points}) list.indices.push_back(base + k);
        list.batches.back().indexCount += 3;
    }

    // A dot under every finger, so input can be checked by eye (touches are y up).
    for (const engine::Touch& touch : engine_.input().touches()) {
        const Vec2 at{touch.position.x, h - touch.position.y};
        // Dots need no batch of their own: like the star they have no texture and no clip, so they
        // extend its batch.
        base = static_cast<uint32_t>(list.vertices.size());
        list.vertices.push_back({at, {}, 0x7FE0FFC0});
        const int sides = 24;
        for (int i = 0; i < sides; ++i) {
            float a = 2 * engine::PI * static_cast<float>(i) / sides;
            list.vertices.push_back({{at.x + 40 * s * std::cos(a), at.y + 40 * s * std::sin(a)}, {}, 0x7FE0FF60});
        }
        for (uint32_t i = 0; i < sides; ++i) {
            for (uint32_t k : {0u, 1 + i, 1 + (i + 1) % sides}) list.indices.push_back(base + k);
            list.batches.back().indexCount += 3;
        }
    }
}

}  // namespace app
