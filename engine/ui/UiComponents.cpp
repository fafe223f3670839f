/*
 * Describes the user-interface components to the global ComponentRegistry, pairing string names
 * with the C++ types and their data members. Each chain adds one type, links it to its base where
 * there is one to share fields with, and then lists its fields. Those strings are the names
 * templates use, so changing one breaks the templates that contain it, while a C++ member can be
 * renamed freely as long as its string stays. The enum names for canvas settings are declared here
 * too, ahead of the function that registers fields of those types.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/demo/DemoController.h"

// Keep the names in the order of the enumerators, as with the wrap modes in Text.h. Like there,
// the macro is used at global scope with the qualified enum name.
CASEBOOK_ENUM_NAMES(engine::SortLayer, "screen", "dialog", "overlay", "transition");
CASEBOOK_ENUM_NAMES(engine::CanvasRenderMode, "screen", "world");

namespace engine {

// Fields are given as pointers to members, so a member has to be accessible from this free
// function to be listed. Bases are added before the types that refer to them; keep that order when
// adding a type.
void RegisterUiComponents() {
    ComponentRegistry& r = ComponentRegistry::Global();
    r.Add<Canvas>("Canvas")
        .Field("sortLayer", &Canvas::sortLayer)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("renderMode", &Canvas::renderMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    r.Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // Has no fields to set, but is still registered so that the type is known by name.
    r.Add<RectMask2D>("RectMask2D");

    // The fields shared by Image, RawImage and Text, which link here through Base instead of
    // repeating `color` and `raycastTarget`.
    r.Add<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    r.Add<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        // "type" names the component in a template entry, so templates set the image type by this name.
        .Field("imageType", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount);
    r.Add<RawImage>("RawImage").Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    // `firstLine` is not listed: it is scrolling state set from code, not part of a template. The
    // two overflow fields use the enum names declared at the end of Text.h, such as "wrap" and
    // "truncate".
    r.Add<Text>("Text")
        .Base<Graphic>()
        .Field("font", &Text::font)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize);

    // No Base link, so the fields listed here are the full set for this type. The colours are the
    // button's own and separate from the `color` field registered for Graphic.
    r.Add<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("transition", &Button::transition)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("pressedScale", &Button::pressedScale)
        .Field("fadeDuration", &Button::fadeDuration);
    // `text` here is the field's own value and `textComponent` a separate entry, so the two names
    // are not interchangeable in a template.
    r.Add<InputField>("InputField")
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("multiLine", &InputField::multiLine)
        .Field("interactable", &InputField::interactable)
        .Field("caretBlinkRate", &InputField::caretBlinkRate);
    r.Add<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("pageSize", &ScrollRect::pageSize)
        .Field("snapOnRelease", &ScrollRect::snapOnRelease)
        .Field("snapDuration", &ScrollRect::snapDuration);

    // Names and members differ here: "minWidth" sets `minWidthValue` and "layoutPriority" sets
    // `priority`. Look up the string, not the member, when reading a template.
    r.Add<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidthValue)
        .Field("minHeight", &LayoutElement::minHeightValue)
        .Field("preferredWidth", &LayoutElement::preferredWidthValue)
        .Field("preferredHeight", &LayoutElement::preferredHeightValue)
        .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
        .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
        .Field("layoutPriority", &LayoutElement::priority);
    // Padding and child alignment reach the horizontal, vertical and grid groups from here, the
    // first two by way of the intermediate type below.
    r.Add<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
    r.Add<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    // The row and column groups add no fields of their own; everything a template can set on them
    // comes through the two Base links, spacing from one and padding from the other.
    r.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    r.Add<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    // Links straight to LayoutGroup, so it needs its own `spacing` entry: the one above belongs to
    // another type and is not inherited.
    r.Add<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    // The tap count is private and not listed, so it starts at 0 from its initializer.
    r.Add<DemoController>("DemoController")
        .Field("panel", &DemoController::panel)
        .Field("button", &DemoController::button)
        .Field("counter", &DemoController::counter)
        .Field("fadeDuration", &DemoController::fadeDuration);
    r.Add<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
