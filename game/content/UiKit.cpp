/*
 * Builds the interface's objects in code: the Make functions create an object, lay it out, add its
 * components and return the part a caller goes on to adjust. Layout goes through Rect, and the
 * last call wins: Stretch overwrites the position and size that Place set, while PinTo converts a
 * position already placed. MakeButton and CaptionOf share the child name "Caption", which Localize
 * relies on when a button's text is to follow the language.
 */
#include "game/content/UiKit.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/play/ChangeLanguageController.h"

namespace Quenhollow::content::ui {

using engine::CreateUIObject;
using engine::GameObject;
using engine::Vector2;

// The cast is unchecked, so go must have a RectTransform as its transform, as objects from
// CreateUIObject do.
engine::RectTransform* Rect(GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = CreateUIObject(name);
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    Stretch(go);
    return go;
}

void Stretch(GameObject* go) {
    auto* rt = Rect(go);
    rt->anchorMin = Vector2(0, 0);
    rt->anchorMax = Vector2(1, 1);
    rt->sizeDelta = Vector2(0, 0);
    rt->anchoredPosition = Vector2(0, 0);
}

// Leaves the anchors alone, so the position counts from wherever they are; with anchors spread
// apart, the size is added to the span between them.
void Place(GameObject* go, Vector2 position, Vector2 size) {
    auto* rt = Rect(go);
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

// Expects anchors still at the centre and a parent of the reference size. For anchor (0, 1), a
// position of (-800, 450) loses (-960, 540) and becomes (160, -90), the same spot measured from
// the top left corner. A second call would shift the element again.
void PinTo(GameObject* go, Vector2 anchor) {
    auto* rt = Rect(go);
    const Vector2 reference(engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight);
    rt->anchoredPosition -= (anchor - Vector2(0.5f)) * reference;
    rt->anchorMin = anchor;
    rt->anchorMax = anchor;
}

engine::Image* MakePanel(engine::Transform* parent, const std::string& name, engine::Color color, Vector2 position,
                         Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    Place(go, position, size);
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Image* MakeBlocker(engine::Transform* parent, const std::string& name) {
    GameObject* go = CreateUIObject(name, parent);
    Stretch(go);
    auto* image = go->AddComponent<engine::Image>();
    image->color = palette::Dim;
    return image;
}

engine::Text* MakeLabel(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                        Vector2 position, Vector2 size, engine::TextAnchor alignment) {
    GameObject* go = CreateUIObject(name, parent);
    Place(go, position, size);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = palette::Text;
    return label;
}

engine::Image* MakePicture(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    Place(go, position, size);
    auto* image = go->AddComponent<engine::Image>();
    image->preserveAspect = true;
    // A picture laid over a button must not take its presses.
    image->raycastTarget = false;
    return image;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                           Vector2 position, Vector2 size, int fontSize, engine::Color face) {
    GameObject* go = CreateUIObject(name, parent);
    Place(go, position, size);
    go->AddComponent<engine::Image>()->color = face;
    auto* button = go->AddComponent<engine::Button>();
    auto* label = MakeLabel(go->transform(), "Caption", caption, fontSize, Vector2(0, 0), size);
    // Replaces the fixed size just given, so the caption keeps filling the button if its size
    // changes later.
    Stretch(label->gameObject());
    return button;
}

engine::Text* CaptionOf(engine::Button* button) {
    engine::Transform* t = button->transform()->Find("Caption");
    return t != nullptr ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void Localize(engine::Text* label, std::vector<std::string> texts) {
    // The first text is copied before the list is moved away below; an empty list leaves the
    // label's text as it was.
    if (!texts.empty()) label->text = texts.front();
    label->gameObject()->AddComponent<ChangeLanguageController>()->textList = std::move(texts);
}

engine::Toggle* MakeToggle(engine::Transform* parent, const std::string& name, const std::string& caption,
                           Vector2 position, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    Place(go, position, size);
    go->AddComponent<engine::Image>()->color = palette::ButtonFace;
    auto* toggle = go->AddComponent<engine::Toggle>();
    // Keeps a square as wide as the toggle is high free at the left end: at 400x60 the caption is
    // 340 wide and centred at 30, so it runs from -140 to the right edge at 200.
    auto* label = MakeLabel(go->transform(), "Caption", caption, 32, Vector2(size.y * 0.5f, 0),
                            Vector2(size.x - size.y, size.y), engine::TextAnchor::MiddleLeft);
    (void)label;
    return toggle;
}

engine::InputField* MakeInputField(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    Place(go, position, size);
    go->AddComponent<engine::Image>()->color = palette::Field;
    return go->AddComponent<engine::InputField>();
}

}  // namespace Quenhollow::content::ui
