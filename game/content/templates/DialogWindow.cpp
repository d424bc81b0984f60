/*
 * Builds the frame shared by the dialogs from back to front. The caller adds its component to the
 * returned root and puts contents under the window.
 */
#include "game/content/templates/DialogWindow.h"

#include "engine/ui/Image.h"
#include "game/content/UiKit.h"

namespace Quenhollow::content {

DialogWindow MakeDialogWindow(const std::string& rootName, engine::Vector2 windowSize) {
    engine::GameObject* root = ui::MakeCanvas(rootName, kDialogSortingOrder);
    ui::MakeBlocker(root->transform());
    const float edge = 6.0f;
    // A 1000 by 560 window gets a 1012 by 572 panel, leaving 6 units as a border on each side.
    ui::MakePanel(root->transform(), "WindowEdge", ui::palette::WindowEdge, engine::Vector2(0, 0),
                  windowSize + engine::Vector2(2 * edge, 2 * edge));
    engine::Image* window = ui::MakePanel(root->transform(), "Window", ui::palette::Window, engine::Vector2(0, 0), windowSize);
    return {root, window->transform()};
}

}  // namespace Quenhollow::content
