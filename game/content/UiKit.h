#pragma once
// Small builders for the interface content (dialog templates, head-up display, title), so every
// screen shares one look: dark panels, light text, clear buttons. Positions and sizes are in
// canvas units (1920x1080 reference, origin at the parent's centre unless anchors say otherwise).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Quenhollow::content::ui {

namespace palette {
inline constexpr engine::Color Dim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr engine::Color Window{0.09f, 0.11f, 0.14f, 0.96f};
inline constexpr engine::Color WindowEdge{0.35f, 0.42f, 0.50f, 1.0f};
inline constexpr engine::Color Text{0.92f, 0.94f, 0.96f, 1.0f};
inline constexpr engine::Color Accent{0.20f, 0.45f, 0.62f, 1.0f};
inline constexpr engine::Color ButtonFace{0.22f, 0.27f, 0.33f, 1.0f};
inline constexpr engine::Color Field{0.02f, 0.03f, 0.04f, 1.0f};
}  // namespace palette

engine::RectTransform* Rect(engine::GameObject* go);

// A screen-filling canvas root (a template's root object).
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);

// Fills the parent's rectangle.
void Stretch(engine::GameObject* go);
void Place(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size);
// Pins an element placed in the 1920x1080 reference area to the point `anchor` of its parent
// (0 to 1 each way: (0, 1) the top left corner, (0.5, 0) the bottom edge's middle), keeping its
// distance from it, so on a screen of another shape it follows that edge or corner.
void PinTo(engine::GameObject* go, engine::Vector2 anchor);

// A flat panel; blocks the pointer (so touches do not reach the scene behind it).
engine::Image* MakePanel(engine::Transform* parent, const std::string& name, engine::Color color,
                         engine::Vector2 position, engine::Vector2 size);
// A screen-wide dim layer that catches every touch.
engine::Image* MakeBlocker(engine::Transform* parent, const std::string& name = "Blocker");

engine::Text* MakeLabel(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                        engine::Vector2 position, engine::Vector2 size,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

engine::Image* MakePicture(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size);

// A button with a caption child named "Caption", on a face of the given colour.
engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size, int fontSize = 36,
                           engine::Color face = palette::ButtonFace);
engine::Text* CaptionOf(engine::Button* button);

// Lets a label take the player's language when it starts: texts[0] English, texts[1] Japanese.
// The label shows texts[0] until then.
void Localize(engine::Text* label, std::vector<std::string> texts);

engine::Toggle* MakeToggle(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size);

engine::InputField* MakeInputField(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                   engine::Vector2 size);

}  // namespace Quenhollow::content::ui
