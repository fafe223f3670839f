/*
 * Fills the found mark's ring over several frames: enabling the component restarts it from empty,
 * and Update adds to it until it is full.
 */
#include "game/levelplay/CorrectAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace game {

void CorrectAnim::OnEnable() { Play(); }

void CorrectAnim::Play() {
    if (engine::Image* circle = circleImg.Get()) {
        // The ring always draws as a radial fill, whatever its template says.
        circle->type = engine::ImageType::Filled;
        circle->fillMethod = engine::FillMethod::Radial360;
        circle->fillOrigin = engine::Image::ORIGIN_360_TOP;
        circle->fillAmount = 0;
    }
    timeCounter_ = 0;
    isStart_ = true;
}

void CorrectAnim::Stop() {
    // Stopping shows the ring complete rather than leaving it part-drawn.
    if (engine::Image* circle = circleImg.Get()) circle->fillAmount = 1;
    isStart_ = false;
}

void CorrectAnim::Update() {
    timeCounter_ += engine().time().deltaTime() * speed;
    if (!isStart_) return;
    engine::Image* circle = circleImg.Get();
    if (!circle) {
        isStart_ = false;
        return;
    }
    // The sine of the running time is added on each update, so growth speeds up: at speed 1 and 60
    // frames a second the ring is full on about the 11th.
    circle->fillAmount = std::min(1.0f, circle->fillAmount + std::sin(timeCounter_));
    if (circle->fillAmount >= 1) isStart_ = false;
}

}  // namespace game
