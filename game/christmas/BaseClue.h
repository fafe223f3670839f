#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/levelplay/ClickInterface.h"

namespace engine {
class Animator;
class Tween;
}  // namespace engine

namespace game {

// A tappable object of a Christmas scene: each tap steps it through its animation states;
// a target that reaches its end state is one found object of its clue kind, shows its flip
// card and is not tappable any more. Decoys step the same way and never count.
class BaseClue : public engine::Component, public ClickInterface, public IMouseDownHandler {
public:
    static constexpr const char* STATUS_PARAMETER = "ClueStatus";
    static constexpr const char* END_TRIGGER = "isEnd";
    static constexpr const char* UNTAGGED = "Untagged";

    // Where one tap takes an object's state.
    struct Step {
        int status = 0;
        bool isEnd = false;  // a non-looping object arrived at (or stayed in) its end state
        bool found = false;  // a target reached its end state
    };
    static Step NextStep(int currentStatus, int endStatus, bool isStatusLoop, bool isTarget);

    bool isClickable = true;
    int clueId = 0;
    bool isTarget = true;
    engine::PrefabRef correctPrefab;
    engine::Ref<engine::GameObject> correctAnchor;  // none: the object itself
    engine::Ref<engine::GameObject> gameContainer;  // none: the object itself
    int currentStatus = 0;
    int endStatus = 1;
    bool isStatusLoop = false;
    engine::Ref<BaseClue> otherClue;
    std::string tag = UNTAGGED;  // picks the tap feedback ("ClickTree", "ClickPerson", "ClickWater")

    void OnMouseDownHandler() override;
    // One tap.
    void OnClicked();
    // Called by the object's own animation: starts the linked object's animation.
    void RequestOtherClueAnim();

    virtual void StartOtherClueAnim() {}
    virtual void LaunchAnim() {}
    virtual void ClickAnim(bool isEnd);

    engine::Animator* animator() const;
    // The kind's name for the driver ("BaseClue", "DecorationClue", ...).
    virtual const char* kindName() const { return "BaseClue"; }

protected:
    void Start() override;
    // Sets the state parameter of the object's animation, when it has one.
    void SetStatusParameter(int status);

private:
    void ShowCard();
};

// A clue whose linked object's request opens it: its state parameter becomes 1.
class LinkedStateClue : public BaseClue {
public:
    void StartOtherClueAnim() override { SetStatusParameter(1); }
};

}  // namespace game
