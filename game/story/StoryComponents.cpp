/*
 * Ties the names used in scene and prefab data to the story components' members. Each Add call
 * takes one component type and chains the members that data may set by name; Base links a type to
 * the fields of the class it extends, and Method exposes a function that can be called by name.
 * State a component keeps for itself, such as timers, flags and callbacks, is left out here and is
 * set by code at run time. The strings are the contract with the data: renaming a C++ member is
 * harmless while its string stays the same.
 */
#include "game/story/StoryComponents.h"

#include "engine/core/EngineComponents.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/CaseInfoDialog.h"
#include "game/story/ChoiceAnswer.h"
#include "game/story/ChoiceAnswerDialog.h"
#include "game/story/ClueCollection.h"
#include "game/story/ClueFireworksAnim.h"
#include "game/story/StoryEnding.h"
#include "game/story/StoryPreview.h"
#include "game/story/StoryTimeline.h"
#include "game/story/UiParticles.h"
#include "game/ui/dialogs/Dialog.h"

namespace game {

void RegisterStoryComponents(engine::ComponentRegistry& registry) {
    // The sparks inherit the engine's graphic fields, so those must be known first.
    engine::RegisterEngineComponents();
    // These are the emission settings alone. The live sparks and the emission state are run-time
    // data and stay unregistered.
    registry.Add<UiParticles>("UiParticles")
        .Base<engine::Graphic>()
        .Field("sprite", &UiParticles::sprite)
        .Field("burstCount", &UiParticles::burstCount)
        .Field("emissionRate", &UiParticles::emissionRate)
        .Field("duration", &UiParticles::duration)
        .Field("lifetime", &UiParticles::lifetime)
        .Field("lifetimeVariation", &UiParticles::lifetimeVariation)
        .Field("speed", &UiParticles::speed)
        .Field("speedVariation", &UiParticles::speedVariation)
        .Field("direction", &UiParticles::direction)
        .Field("spread", &UiParticles::spread)
        .Field("gravity", &UiParticles::gravity)
        .Field("startColor", &UiParticles::startColor)
        .Field("endColor", &UiParticles::endColor)
        .Field("startSize", &UiParticles::startSize)
        .Field("endSize", &UiParticles::endSize)
        .Field("spin", &UiParticles::spin)
        .Field("simulateInWorld", &UiParticles::simulateInWorld)
        .Field("playOnAwake", &UiParticles::playOnAwake)
        .Field("unscaledTime", &UiParticles::unscaledTime);
    // Each element of steps is read and copied by FieldTraits<StoryStep>, which checks the step's
    // members. The onFinished callback has no entry, so only code can set it.
    registry.Add<StoryTimeline>("StoryTimeline")
        .Field("steps", &StoryTimeline::steps)
        .Field("length", &StoryTimeline::length)
        .Field("unscaledTime", &StoryTimeline::unscaledTime)
        .Field("destroyAtEnd", &StoryTimeline::destroyAtEnd);
    registry.Add<ClueCollection>("ClueCollection")
        .Field("background", &ClueCollection::background)
        .Field("clueImage", &ClueCollection::clueImage)
        .Field("title", &ClueCollection::title)
        .Field("animDuration", &ClueCollection::animDuration);
    registry.Add<ClueFireworksAnim>("ClueFireworksAnim").Field("effect", &ClueFireworksAnim::effect);
    // StoryTimeline::Finish calls "Destroy" by name on its node. Without this Method entry the
    // call would find nothing here, the timeline would remove the node directly, and the ending's
    // Completion would not run.
    registry.Add<StoryEnding>("StoryEnding")
        .Field("skipAfter", &StoryEnding::skipAfter)
        .Method("Destroy", &StoryEnding::Destroy);
    // answerOrder counts from one, while choices is indexed from zero: StoryPreview turns an
    // answerOrder of 2 into choices[1].
    registry.Add<ChoiceAnswer>("ChoiceAnswer")
        .Field("choices", &ChoiceAnswer::choices)
        .Field("cluesTarget", &ChoiceAnswer::cluesTarget)
        .Field("wrongMarkPrefab", &ChoiceAnswer::wrongMarkPrefab)
        .Field("correctMarkPrefab", &ChoiceAnswer::correctMarkPrefab)
        .Field("answerOrder", &ChoiceAnswer::answerOrder)
        .Field("rect", &ChoiceAnswer::rect);
    // Base<Dialog> brings in the fields that Dialog has under its own registration, so only the
    // members CaseInfoDialog adds are listed.
    registry.Add<CaseInfoDialog>("CaseInfoDialog")
        .Base<Dialog>()
        .Field("topBanner", &CaseInfoDialog::topBanner)
        .Field("fileCover", &CaseInfoDialog::fileCover)
        .Field("tile", &CaseInfoDialog::tile)
        .Field("mission", &CaseInfoDialog::mission)
        .Field("missionText", &CaseInfoDialog::missionText)
        .Field("caseClosed", &CaseInfoDialog::caseClosed)
        .Field("culpritText", &CaseInfoDialog::culpritText)
        .Field("passed", &CaseInfoDialog::passed)
        .Field("continueButton", &CaseInfoDialog::continueButton)
        .Field("levelListButton", &CaseInfoDialog::levelListButton)
        .Field("doneBackgroundSprite", &CaseInfoDialog::doneBackgroundSprite)
        .Field("doneClueBgSprite", &CaseInfoDialog::doneClueBgSprite)
        .Field("cluesRow", &CaseInfoDialog::cluesRow)
        .Field("cluesImages", &CaseInfoDialog::cluesImages)
        .Field("imagePrefab", &CaseInfoDialog::imagePrefab)
        .Field("imageCollectedPrefab", &CaseInfoDialog::imageCollectedPrefab);
    // view is compared with fixed strings in StoryPreview::Start, so a misspelt value in the data
    // opens nothing. endChoice, when a chapter matches it, overrides chapter.
    registry.Add<StoryPreview>("StoryPreview")
        .Field("view", &StoryPreview::view)
        .Field("chapter", &StoryPreview::chapter)
        .Field("endChoice", &StoryPreview::endChoice)
        .Field("levelsWon", &StoryPreview::levelsWon);
    registry.Add<ChoiceAnswerDialog>("ChoiceAnswerDialog")
        .Base<Dialog>()
        .Field("container", &ChoiceAnswerDialog::container)
        .Field("clues", &ChoiceAnswerDialog::clues)
        .Field("imagePrefab", &ChoiceAnswerDialog::imagePrefab)
        .Field("imageCollectedPrefab", &ChoiceAnswerDialog::imageCollectedPrefab);
}

}  // namespace game
