/*
 * Lays out one page per chapter side by side on a wide strip and turns pages by sliding that
 * strip. Start builds the pages and works out the scroll limits, and everything later relies on
 * them. Arrow taps and drags both set `direction` and end in MoveToNext, which moves CurIndex,
 * starts the slide, then fills the page, title, dots and arrows from the new index. `canMove` is
 * the shared gate: it is false while a slide runs, so CurIndex cannot run ahead of the strip.
 */
#include "game/ui/screens/LevelList.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinGroup.h"
#include "game/economy/EnergyGroup.h"
#include "game/levelplay/LevelManager.h"
#include "game/services/FireBaseEventName.h"
#include "game/services/FirebaseAnalyticsUtil.h"
#include "game/ui/dialogs/ClickSound.h"
#include "game/ui/navigation/SceneNavigator.h"
#include "game/ui/screens/LevelItem.h"

namespace game {

// Progress is a pair: whole chapters passed, and levels passed in the chapter after them. With
// passedChapter 2 and passedLevel 3, pages 1 and 2 are all Passed; on page 3 levels 1 to 3 are
// Passed, 4 is Next and 5 is Locked; page 4 is all Locked.
LevelButtonState LevelList::ButtonState(int page, int level, int passedChapter, int passedLevel) {
    if (passedChapter >= page) return LevelButtonState::Passed;
    if (page == passedChapter + 1) {
        if (level <= passedLevel) return LevelButtonState::Passed;
        if (level == passedLevel + 1) return LevelButtonState::Next;
    }
    return LevelButtonState::Locked;
}

// The axis with the larger movement wins, so (-8, 3) is Left and (2, 6) is Up. An exact tie,
// including no movement, gives None.
MoveDirection LevelList::DirectionOf(engine::Vec2 delta) {
    const float ax = std::abs(delta.x);
    const float ay = std::abs(delta.y);
    if (ax > ay) return delta.x > 0 ? MoveDirection::Right : delta.x < 0 ? MoveDirection::Left : MoveDirection::None;
    if (ay > ax) return delta.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    return MoveDirection::None;
}

void LevelList::Awake() {
    if (auto* b = btnLeft.Get()) b->onClick.AddListener([this] { BtnLeftGo(); });
    if (auto* b = btnRight.Get()) b->onClick.AddListener([this] { BtnRightGo(); });
    if (auto* b = btnBack.Get()) b->onClick.AddListener([this] { OnBackClick(); });
    // The counters are tagged here so that taps on them are logged as coming from the level list's
    // header.
    if (coinGroupBtn)
        if (auto* counter = coinGroupBtn->GetComponent<CoinGroup>())
            counter->SetLogTag(FireBaseEventName::LIST_HEAD_COIN);
    if (energyGroupBtn)
        if (auto* counter = energyGroupBtn->GetComponent<EnergyGroup>())
            counter->SetLogTag(FireBaseEventName::LIST_HEAD_LIVE);
}

void LevelList::OnDestroy() {
    if (auto* b = btnLeft.Get()) b->onClick.RemoveAllListeners();
    if (auto* b = btnRight.Get()) b->onClick.RemoveAllListeners();
}

void LevelList::Start() {
    LevelManager& levels = LevelManager::Instance();
    const int chapters = levels.ChapterCount();
    // Chapters count from 1 and pages from 0. The inner max keeps the upper bound at 0 when there
    // are no chapters, because std::clamp needs low <= high.
    CurIndex = std::clamp(levels.CurrentChapter() - 1, 0, std::max(chapters - 1, 0));
    if (auto* strip = content.Get()) {
        // The strip starts already shifted to the current chapter, without a slide: for chapter 3,
        // CurIndex is 2 and the strip moves 2 * 1080 = 2160 to the left.
        strip->transform().anchoredPosition.x -= SingleItemWidth * static_cast<float>(CurIndex);
        strip->transform().sizeDelta.x = screenX * static_cast<float>(chapters);
    }

    for (int i = 0; i < chapters; ++i) {
        engine::GameObject* page = nullptr;
        if (pageTemplate && content) {
            page = engine::GameObject::Instantiate(*pageTemplate.Get(), content.Get());
            page->SetName("Page" + std::to_string(i + 1));
            page->transform().anchoredPosition.x = screenX * static_cast<float>(i);
        }
        // A null page is stored too, so that levelItemPages and filled_ keep one entry per chapter
        // and share the same index.
        levelItemPages.emplace_back(page);
        filled_.push_back(false);
        if (dots && dotTemplate) {
            engine::GameObject* dot = engine::GameObject::Instantiate(*dotTemplate.Get(), dots.Get());
            dotImages_.emplace_back(dot->GetComponent<engine::Image>());
        }
    }
    pageCount = static_cast<int>(levelItemPages.size());
    // Exactly 3:4 screens may page vertically as well, but only by what a page hides
    // below the clip: a fixed step would slide a page that fits out of sight.
    const engine::Vec2i screen = engine().backend().ScreenSize();
    // Cross-multiplying keeps the ratio test in whole numbers: 1536 x 2048 gives 6144 on both
    // sides. A page 2000 high in a clip 1700 high then yields a verticalPage of 300, while a
    // shorter page yields 0 and leaves vertical paging off.
    if (screen.y > 0 && screen.x * 4 == screen.y * 3 && pageCount > 0)
        if (engine::GameObject* page = levelItemPages[0].Get())
            verticalPage = std::max(page->transform().rect().height - transform().rect().height, 0.0f);
    isMoveUpDown = verticalPage > 0;
    MaxIndex = std::max(pageCount - 1, 0);
    if (pageCount <= 1) horizontalScroll = false;

    // These three read CurIndex, MaxIndex, pageCount and the page vectors, so they come after all
    // of those are set.
    ShowPageTitle();
    FillShownPage();
    UpdateArrows();
}

// Buttons go under the page's "Grid" child, or straight under the page when it has none. The index
// is not checked here; the caller must pass one within levelItemPages.
engine::GameObject* LevelList::PageGrid(int index) const {
    engine::GameObject* page = levelItemPages[index].Get();
    if (!page) return nullptr;
    engine::GameObject* grid = page->Find("Grid");
    return grid ? grid : page;
}

void LevelList::LoadLevelListNowPage(int nowPage) {
    const int index = nowPage - 1;
    if (index < 0 || index >= pageCount || filled_[index]) return;
    // Marked before the lookups, so a page is tried once only, even when its grid or chapter turns
    // out to be missing.
    filled_[index] = true;
    engine::GameObject* grid = PageGrid(index);
    LevelManager& levels = LevelManager::Instance();
    auto chapter = levels.GetChapter(nowPage);
    if (!grid || !chapter) return;
    const int count = static_cast<int>(chapter->LevelList.size());
    for (int i = 1; i <= count; ++i) {
        const LevelButtonState state = ButtonState(nowPage, i, levels.PassedChapter(), levels.PassedLevel());
        // The prefab carries the look of the state; Set below only adds the chapter, the number
        // and the lock. A state without a prefab gets no button.
        const engine::PrefabRef& prefab = state == LevelButtonState::Passed ? levelItemBtn
                                          : state == LevelButtonState::Next ? levelNextBtn
                                                                            : levelItem;
        if (!prefab) continue;
        engine::GameObject* button = engine::GameObject::Instantiate(*prefab.Get(), grid);
        button->SetName("Level" + std::to_string(i));
        if (auto* item = button->GetComponent<LevelItem>())
            item->Set(chapter->Id, i, state != LevelButtonState::Locked);
    }
}

void LevelList::FillShownPage() { LoadLevelListNowPage(CurIndex + 1); }

void LevelList::ShowPageTitle() {
    if (auto chapter = LevelManager::Instance().GetChapter(CurIndex + 1); chapter && currentLevelText)
        currentLevelText->SetText(chapter->Title);
    for (size_t i = 0; i < dotImages_.size(); ++i)
        if (auto* dot = dotImages_[i].Get()) dot->sprite = static_cast<int>(i) == CurIndex ? dotOn : dotOff;
}

void LevelList::UpdateArrows() {
    bool left = CurIndex != 0;
    bool right = true;
    // On the last page only the left arrow stays. With a single page this branch would show it as
    // well, which is why the pageCount test comes afterwards and hides both.
    if (CurIndex >= MaxIndex) {
        left = true;
        right = false;
    }
    if (pageCount <= 1) left = right = false;
    if (btnLeft) btnLeft->gameObject()->SetActive(left);
    if (btnRight) btnRight->gameObject()->SetActive(right);
}

// Slides the strip by an offset from where it stands and closes the `canMove` gate until the tween
// is killed. The callback holds a Ref rather than a bare pointer, because the list may be
// destroyed before the tween ends.
void LevelList::MoveContent(engine::Vec2 by) {
    engine::GameObject* strip = content.Get();
    if (!strip) return;
    canMove = false;
    engine::RectTransform& rect = strip->transform();
    engine::TweenAnchorPos(rect, rect.anchoredPosition + by, PAGE_MOVE_SECONDS)
        ->SetTarget(strip)
        ->OnKill([self = engine::Ref<LevelList>(this)] {
            if (auto* list = self.Get()) list->canMove = true;
        });
}

// Moves CurIndex and the strip together, or does nothing at either end. The refresh at the bottom
// runs in every case; it is cheap when the page did not change, because a filled page is skipped.
void LevelList::MoveToNext() {
    switch (direction) {
        case MoveDirection::Left:
            if (CurIndex < MaxIndex) {
                CurIndex += 1;
                MoveContent({-SingleItemWidth, 0});
            }
            break;
        case MoveDirection::Right:
            if (CurIndex > 0) {
                CurIndex -= 1;
                MoveContent({SingleItemWidth, 0});
            }
            break;
        case MoveDirection::Up:
        case MoveDirection::Down:
            if (isMoveUpDown && content) {
                float& y = content->transform().anchoredPosition.y;
                // Brings y into the range 0 to verticalPage before measuring the step. With
                // verticalPage 300 and y at 0, Up slides by 300 and Down does nothing.
                y = std::clamp(y, 0.0f, verticalPage);
                if (direction == MoveDirection::Up && y < verticalPage) MoveContent({0, verticalPage - y});
                if (direction == MoveDirection::Down && y > 0) MoveContent({0, -y});
            }
            break;
        case MoveDirection::None: break;
    }
    FillShownPage();
    ShowPageTitle();
    UpdateArrows();
}

void LevelList::BtnLeftGo() {
    // The arrow is named after the side it points to, the direction after the way the content
    // moves: going to the left page means the strip travels right.
    direction = MoveDirection::Right;
    if (!canMove) return;
    MoveToNext();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LIST_LEFT);
}

void LevelList::BtnRightGo() {
    direction = MoveDirection::Left;
    if (!canMove) return;
    MoveToNext();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LIST_RIGHT);
}

// The first movement fixes the direction for the whole drag; later movements only raise the
// recorded maxima.
void LevelList::OnBeginDrag(engine::PointerEventData& eventData) {
    direction = DirectionOf(eventData.delta);
    maxDeltaX = std::abs(eventData.delta.x);
    maxDeltaY = std::abs(eventData.delta.y);
}

// These are the largest single-event movements, not the distance covered: steps of 3, 4 and 5
// never pass DragMinValue, while one step of 6 does.
void LevelList::OnDrag(engine::PointerEventData& eventData) {
    maxDeltaX = std::max(maxDeltaX, std::abs(eventData.delta.x));
    maxDeltaY = std::max(maxDeltaY, std::abs(eventData.delta.y));
}

// A None direction counts as not horizontal, so it needs isMoveUpDown to get through, and
// MoveToNext then only refreshes the page. The maxima are cleared even when the swipe is refused.
void LevelList::OnEndDrag(engine::PointerEventData&) {
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    const bool allowed = horizontal ? horizontalScroll : isMoveUpDown;
    if ((maxDeltaX > DragMinValue || maxDeltaY > DragMinValue) && canMove && allowed) MoveToNext();
    maxDeltaX = 0;
    maxDeltaY = 0;
}

void LevelList::OnBackClick() {
    // The button and the back key both arrive here, so the flag keeps a second press from leaving
    // twice.
    if (leaving_) return;
    leaving_ = true;
    ClickSound::Play();
    SceneNavigator::GoHome();
    FirebaseAnalyticsUtil::recordUserBehavior(FireBaseEventName::LIST_HEAD_BACK);
}

bool LevelList::HandleBackEvent() {
    OnBackClick();
    return true;
}

void LevelList::SetCurrentLevel(int chapter, int level) { LevelManager::Instance().SetCurrentLevel(chapter, level); }

}  // namespace game
