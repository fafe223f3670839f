/*
 * Describes the out-of-time dialogs and their preview component to the engine's registry. Each
 * block ties a type name to a class and each field name to a member pointer, so the registry can
 * reach those members by string. Members left out of a block, such as the private state flags, are
 * not reachable that way.
 */
#include "game/ui/OutOfTimeComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedVideoButton.h"
#include "game/economy/HeartItem.h"
#include "game/ui/EnergyDialog.h"
#include "game/ui/FailureDialog.h"
#include "game/ui/LoseEnergyDialog.h"
#include "game/ui/OutOfTimePreview.h"
#include "game/ui/TimeOutDialog.h"

namespace game {

// The names are plain strings that the compiler does not compare with the members. Renaming a
// member breaks the build here, at its pointer, but a changed string compiles silently, so data
// that uses the old name has to change with it.
void RegisterOutOfTimeComponents(engine::ComponentRegistry& registry) {
    registry.Add<TimeOutDialog>("TimeOutDialog")
        .Base<Dialog>()
        .Field("coinButton", &TimeOutDialog::coinButton)
        .Field("videoButton", &TimeOutDialog::videoButton)
        .Field("closeButton", &TimeOutDialog::closeButton)
        .Field("priceText", &TimeOutDialog::priceText);
    // The `lights` field is a whole list of references, while the other fields here hold one
    // reference each.
    registry.Add<FailureDialog>("FailureDialog")
        .Base<Dialog>()
        .Field("heartText", &FailureDialog::heartText)
        .Field("unlimitedMark", &FailureDialog::unlimitedMark)
        .Field("heartImage", &FailureDialog::heartImage)
        .Field("extraTimeButton", &FailureDialog::extraTimeButton)
        .Field("tryAgainButton", &FailureDialog::tryAgainButton)
        .Field("levelListButton", &FailureDialog::levelListButton)
        .Field("lights", &FailureDialog::lights)
        .Field("title", &FailureDialog::title)
        .Field("titleTexts", &FailureDialog::titleTexts)
        .Field("buttonGroup", &FailureDialog::buttonGroup);
    // Besides the references, the four title and message strings are registered. The values in the
    // header are therefore only defaults, and Show picks between the lost and kept pair. The base
    // is given as Dialog, although the class derives from it through ContextDialog.
    registry.Add<LoseEnergyDialog>("LoseEnergyDialog")
        .Base<Dialog>()
        .Field("heartText", &LoseEnergyDialog::heartText)
        .Field("unlimitedMark", &LoseEnergyDialog::unlimitedMark)
        .Field("heartImage", &LoseEnergyDialog::heartImage)
        .Field("retryButton", &LoseEnergyDialog::retryButton)
        .Field("closeButton", &LoseEnergyDialog::closeButton)
        .Field("titleText", &LoseEnergyDialog::titleText)
        .Field("messageText", &LoseEnergyDialog::messageText)
        .Field("lostTitle", &LoseEnergyDialog::lostTitle)
        .Field("keptTitle", &LoseEnergyDialog::keptTitle)
        .Field("lostMessage", &LoseEnergyDialog::lostMessage)
        .Field("keptMessage", &LoseEnergyDialog::keptMessage);
    registry.Add<EnergyDialog>("EnergyDialog")
        .Base<Dialog>()
        .Field("normalPanel", &EnergyDialog::normalPanel)
        .Field("unlimitedPanel", &EnergyDialog::unlimitedPanel)
        .Field("unlimitedText", &EnergyDialog::unlimitedText)
        .Field("countdownText", &EnergyDialog::countdownText)
        .Field("panelBackground", &EnergyDialog::panelBackground)
        .Field("content", &EnergyDialog::content)
        .Field("buttonGroup", &EnergyDialog::buttonGroup)
        .Field("heartText", &EnergyDialog::heartText)
        .Field("refillCountText", &EnergyDialog::refillCountText)
        .Field("refillCostText", &EnergyDialog::refillCostText)
        .Field("tipText", &EnergyDialog::tipText)
        .Field("refillButton", &EnergyDialog::refillButton)
        .Field("videoButton", &EnergyDialog::videoButton)
        .Field("closeButton", &EnergyDialog::closeButton)
        .Field("fullCloseButton", &EnergyDialog::fullCloseButton);
    // No Base call here, because the preview derives straight from engine::Component and is not a
    // dialog. Its fields are plain values that Start reads once.
    registry.Add<OutOfTimePreview>("OutOfTimePreview")
        .Field("dialogName", &OutOfTimePreview::dialogName)
        .Field("hearts", &OutOfTimePreview::hearts)
        .Field("coins", &OutOfTimePreview::coins)
        .Field("unlimitedWindow", &OutOfTimePreview::unlimitedWindow);
}

}  // namespace game
