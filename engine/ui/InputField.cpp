#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Font.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i++]);
        int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0) continue;
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace

void InputField::Awake() { Refresh(); }

void InputField::EnsureCaret() {
    Text* t = textComponent.Get();
    if (caretImage_ || !t || !gameObject()->isLive()) return;
    t->richText = false;  // what the player types is shown as typed
    // The caret is a thin image inside the text node, made once per live field.
    GameObject* caretNode = t->gameObject()->Find("Caret");
    if (!caretNode) caretNode = GameObject::Create("Caret", t->gameObject());
    Image* img = caretNode->GetComponent<Image>();
    if (!img) img = caretNode->AddComponent<Image>();
    img->raycastTarget = false;
    img->color = t->color;
    caretImage_ = img;
    caretNode->SetActive(false);
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::SetText(const std::string& value) {
    std::u32string chars = Decode(value);
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit) chars.resize(characterLimit);
    std::string clean = Encode(chars);
    caret_ = std::min(caret_, static_cast<int>(chars.size()));
    if (clean == text) return;
    text = std::move(clean);
    Refresh();
    onValueChanged.Invoke(text);
}

void InputField::ActivateInputField() {
    if (!interactable || !CanvasGroup::AllowsInteraction(gameObject())) return;
    engine().Get<EventSystem>().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    if (EventSystem* es = engine().Find<EventSystem>(); es && es->currentSelected() == gameObject()) {
        es->SetSelectedGameObject(nullptr);  // calls OnDeselect
        return;
    }
    OnDeselect();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
    if (focused_) return;
    focused_ = true;
    caret_ = static_cast<int>(Decode(text).size());
    blink_ = 0;
    Refresh();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    Refresh();
    onEndEdit.Invoke(text);
}

void InputField::Update() {
    if (!focused_) {
        // Text set from code shows up without focusing the field.
        if (Text* t = textComponent.Get(); t && t->text != text) Refresh();
        return;
    }
    Input& input = engine().input();
    std::u32string chars = Decode(text);
    const int caretBefore = caret_;
    bool changed = false;
    const auto insert = [&](char32_t c) {
        if (characterLimit > 0 && static_cast<int>(chars.size()) >= characterLimit) return false;
        chars.insert(chars.begin() + caret_, c);
        ++caret_;
        changed = true;
        return true;
    };
    for (char32_t c : Decode(input.inputString())) {
        // No control characters, but for line breaks in a multi-line field.
        if ((c < 0x20 && !(multiLine && c == '\n')) || c == 0x7F) continue;
        if (!insert(c)) break;
    }
    const bool enter = input.GetKeyDown(Key::Enter);
    if (enter && multiLine) insert('\n');
    if (input.GetKeyDown(Key::Backspace) && caret_ > 0) {
        chars.erase(chars.begin() + caret_ - 1);
        --caret_;
        changed = true;
    }
    if (input.GetKeyDown(Key::Delete) && caret_ < static_cast<int>(chars.size())) {
        chars.erase(chars.begin() + caret_);
        changed = true;
    }
    if (input.GetKeyDown(Key::Left) && caret_ > 0) --caret_;
    if (input.GetKeyDown(Key::Right) && caret_ < static_cast<int>(chars.size())) ++caret_;
    if (changed) {
        text = Encode(chars);
        onValueChanged.Invoke(text);
    }
    // The caret stays lit while the player types or moves it, and blinks once they stop.
    if (changed || caret_ != caretBefore) {
        blink_ = 0;
    } else {
        blink_ += engine().time().unscaledDeltaTime();
    }
    Refresh();
    if (enter && !multiLine) DeactivateInputField();
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->text = text;
    if (Graphic* p = placeholder.Get()) p->gameObject()->SetActive(text.empty());
    ScrollToCaret();
    PlaceCaret();
}

void InputField::ScrollToCaret() {
    Text* t = textComponent.Get();
    if (!multiLine || !t) return;
    // Scrolled no further than to show the last line at the bottom (so deleting scrolls
    // back), and just far enough that the caret's line is neither above nor below the box.
    const int caretLine = t->LineAt(caret_);
    const int last = std::max(0, t->lineCount() - 1);
    int first = std::max(0, std::min(t->firstLine, t->FirstLineShowing(last)));
    first = std::min(std::max(first, t->FirstLineShowing(caretLine)), caretLine);
    t->firstLine = first;
}

void InputField::PlaceCaret() {
    EnsureCaret();
    Image* img = caretImage_.Get();
    Text* t = textComponent.Get();
    if (!img || !t) return;
    bool visible = focused_ && (caretBlinkRate <= 0 || std::fmod(blink_ * caretBlinkRate, 1.0f) < 0.5f);
    img->gameObject()->SetActive(visible);
    if (!focused_) return;  // placed even in the blink's dark half, so it is never stale
    // After the character before the caret on its line, or at the start of the line.
    const auto& placed = t->placedChars();
    const auto& lines = t->placedLines();
    Rect r = t->transform().rect();
    float x = r.x, baseline = r.y + r.height * 0.5f;
    float size = t->resolvedFontSize();
    if (!lines.empty()) {
        // The last shown line starting at or before the caret: just after a line break, or
        // where a line wraps, the caret is at the start of the next line.
        const size_t caret = static_cast<size_t>(caret_);
        const PlacedLine* line = &lines.front();
        for (const PlacedLine& l : lines)
            if (l.begin <= caret) line = &l;
        const size_t at = std::min(caret, line->end);
        if (at <= line->begin) {
            x = line->start.x;
            baseline = line->start.y;
        } else {
            const PlacedChar& pc = placed[line->firstPlaced + (at - 1 - line->begin)];
            x = pc.pen.x + (t->font ? t->font->Advance(pc.style.codepoint, pc.style.size, pc.style.bold) : 0);
            baseline = pc.pen.y;
        }
    } else if (t->font) {
        baseline = r.y + r.height * 0.5f - (t->font->Ascender(size) + t->font->Descender(size)) * 0.5f;
        int column = static_cast<int>(t->alignment) % 3;
        x = column == 0 ? r.x : column == 1 ? r.x + r.width * 0.5f : r.x + r.width;
    }
    RectTransform& crt = img->transform();
    crt.anchorMin = crt.anchorMax = {0.5f, 0.5f};
    crt.pivot = {0, 0};
    float descender = t->font ? t->font->Descender(size) : -size * 0.2f;
    float height = t->font ? t->font->Ascender(size) - descender : size;
    crt.sizeDelta = {std::max(2.0f, size * 0.06f), height};
    // The text node's centre is the reference point of the caret's centre anchors.
    Vec2 centre = r.center();
    crt.anchoredPosition = {x - centre.x, baseline + descender - centre.y};
}

}  // namespace engine
