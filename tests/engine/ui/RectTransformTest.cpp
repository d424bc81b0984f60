/*
 * Checks how a UI element's rectangle follows from its anchors, pivot, offset, size and scale.
 * RectIn() places one element in a given parent rectangle, while WorldRect() does so up the chain
 * of parents to the canvas. Rectangles are written as x and y of the lower-left corner, then width
 * and height. Tests that involve the canvas read its logical size at run time and express their
 * expectations relative to it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector4;

// Only for objects whose transform is a RectTransform, such as those from CreateUIObject. The cast
// is not checked, so a plain GameObject must not be passed in.
RectTransform* Rect(engine::GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

class RectTransformTest : public qhtest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        BuildScene([] {});
    }
    // Makes the object a canvas that covers the whole screen.
    static RectTransform* CanvasOver(engine::GameObject* go) {
        go->AddComponent<engine::Canvas>();
        RectTransform* root = Rect(go);
        root->anchorMin = Vector2(0, 0);
        root->anchorMax = Vector2(1, 1);
        // With the anchors at opposite corners the size is the parent's size plus sizeDelta, so
        // zero means an exact fit.
        root->sizeDelta = Vector2(0, 0);
        return root;
    }
};

TEST_F(RectTransformTest, AnElementIsPlacedByItsAnchorsPivotOffsetAndSizeInItsParent) {
    struct Case {
        const char* what;
        std::function<void(RectTransform&)> set;
        Vector4 expected;  // x, y of the lower-left corner, width, height
    };
    // Size is the parent's size times the distance between the anchors, plus sizeDelta. The pivot
    // is then put at the anchor point plus the offset. As made, the anchor is the centre (500,
    // 250) and half of 100 is taken off both ways, giving (450, 200).
    const Case cases[] = {
        {"as made: centred, 100 square", [](RectTransform&) {}, Vector4(450, 200, 100, 100)},
        {"moved from the centre",
         [](RectTransform& r) { r.anchoredPosition = Vector2(30, -20); }, Vector4(480, 180, 100, 100)},
        {"pinned by its lower left to the parent's lower left",
         [](RectTransform& r) {
             r.anchorMin = r.anchorMax = r.pivot = Vector2(0, 0);
             r.anchoredPosition = Vector2(10, 20);
             r.sizeDelta = Vector2(30, 40);
         },
         Vector4(10, 20, 30, 40)},
        {"pinned by its upper right to the parent's upper right",
         [](RectTransform& r) {
             // The element's upper-right corner sits 5 inside the parent's, at (995, 495). Taking
             // off 100 x 50 gives the lower-left corner (895, 445).
             r.anchorMin = r.anchorMax = r.pivot = Vector2(1, 1);
             r.anchoredPosition = Vector2(-5, -5);
             r.sizeDelta = Vector2(100, 50);
         },
         Vector4(895, 445, 100, 50)},
        {"stretched over the parent, less a margin",
         [](RectTransform& r) {
             r.anchorMin = Vector2(0, 0);
             r.anchorMax = Vector2(1, 1);
             // A negative delta shrinks the stretched element: 1000 - 20 = 980 wide. The central
             // pivot splits that into a margin of 10 on both sides, and 5 above and below.
             r.sizeDelta = Vector2(-20, -10);
         },
         Vector4(10, 5, 980, 490)},
        {"stretched across the bottom half",
         [](RectTransform& r) {
             r.anchorMin = Vector2(0, 0);
             r.anchorMax = Vector2(1, 0.5f);
             r.sizeDelta = Vector2(0, 0);
         },
         Vector4(0, 0, 1000, 250)},
        {"scaled about its pivot",
         [](RectTransform& r) { r.localScale = engine::Vector3(2, 0.5f, 1); }, Vector4(400, 225, 200, 50)},
        {"scaled about a lower-left pivot",
         [](RectTransform& r) {
             // With the pivot in the corner, that corner stays at (500, 250) and the growth goes
             // right and up.
             r.pivot = Vector2(0, 0);
             r.localScale = engine::Vector3(2, 2, 1);
         },
         Vector4(500, 250, 200, 200)},
    };
    const Vector4 parent(0, 0, 1000, 500);
    for (const Case& c : cases) {
        RectTransform* rect = Rect(engine::CreateUIObject(c.what));
        c.set(*rect);
        EXPECT_EQ(rect->RectIn(parent), c.expected) << c.what;
        // Moving the parent must shift the position by the same amount and leave the size alone.
        // It would catch code that assumes a parent at the origin.
        EXPECT_EQ(rect->RectIn(Vector4(100, 50, 1000, 500)), c.expected + Vector4(100, 50, 0, 0)) << c.what << ", parent moved";
    }
}

TEST_F(RectTransformTest, TheWorldRectangleWalksUpThroughEveryParentToTheCanvas) {
    auto* canvas = engine::CreateUIObject("Canvas");
    RectTransform* root = CanvasOver(canvas);
    RectTransform* panel = Rect(engine::CreateUIObject("Panel", canvas->transform()));
    panel->anchorMin = Vector2(0, 0);
    panel->anchorMax = Vector2(1, 1);
    // Takes 60 off at the left and right and 40 at the top and bottom, so the panel's corner is at
    // (60, 40).
    panel->sizeDelta = Vector2(-120, -80);
    RectTransform* icon = Rect(engine::CreateUIObject("Icon", panel->transform()));
    icon->anchorMin = icon->anchorMax = icon->pivot = Vector2(0, 0);
    icon->anchoredPosition = Vector2(10, 10);
    icon->sizeDelta = Vector2(50, 50);

    const Vector2 size = engine::Canvas::LogicalSize();
    EXPECT_EQ(root->WorldRect(), Vector4(0, 0, size.x, size.y));
    EXPECT_EQ(panel->WorldRect(), Vector4(60, 40, size.x - 120, size.y - 80));
    // The icon's offset of 10 counts from the panel's corner and not from the canvas: 60 + 10 and
    // 40 + 10.
    EXPECT_EQ(icon->WorldRect(), Vector4(70, 50, 50, 50));
}

// The holder is a plain object with no rectangle to offer, so the element falls back to the canvas
// size and stands, 100 square, in the middle.
TEST_F(RectTransformTest, AnElementUnderAPlainObjectIsPlacedOnTheWholeCanvas) {
    auto* holder = engine::GameObject::Create("Holder");
    RectTransform* rect = Rect(engine::CreateUIObject("Element", holder->transform()));
    const Vector2 size = engine::Canvas::LogicalSize();
    EXPECT_EQ(rect->WorldRect(), Vector4(size.x / 2 - 50, size.y / 2 - 50, 100, 100));
}

TEST_F(RectTransformTest, AParentsScaleAppliesOnceToItsWholeSubtreeAboutThePivot) {
    // A 400x200 group at the canvas centre, scaled about its centre, holding a caption stretched over
    // it, a point-anchored button 100 above its centre, and a label stretched over the button.
    auto* canvas = engine::CreateUIObject("Canvas");
    CanvasOver(canvas);
    RectTransform* group = Rect(engine::CreateUIObject("Group", canvas->transform()));
    group->sizeDelta = Vector2(400, 200);
    RectTransform* caption = Rect(engine::CreateUIObject("Caption", group->transform()));
    caption->anchorMin = Vector2(0, 0);
    caption->anchorMax = Vector2(1, 1);
    caption->sizeDelta = Vector2(0, 0);
    RectTransform* button = Rect(engine::CreateUIObject("Button", group->transform()));
    button->anchoredPosition = Vector2(0, 100);
    button->sizeDelta = Vector2(200, 50);
    RectTransform* label = Rect(engine::CreateUIObject("Label", button->transform()));
    label->anchorMin = Vector2(0, 0);
    label->anchorMax = Vector2(1, 1);
    label->sizeDelta = Vector2(0, 0);

    // The expectations are written around the centre because the group is scaled about that point,
    // which makes them independent of the screen size.
    const Vector2 c = engine::Canvas::LogicalSize() / 2.0f;
    struct Case {
        engine::Vector3 groupScale, buttonScale;
        Vector4 group, caption, button, label;  // each relative to the canvas centre
    };
    // In the row with scale 2, the button's centre moves from 100 to 200 above the middle and its
    // size doubles to 400 x 100, which puts its corner at (-200, 150). In the last row its own 0.5
    // cancels the doubling of its size but not of its offset, so it is 200 x 50 around the same
    // centre.
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}, {-200, -100, 400, 200}, {-200, -100, 400, 200}, {-100, 75, 200, 50}, {-100, 75, 200, 50}},
        {{0, 1, 1}, {1, 1, 1}, {0, -100, 0, 200}, {0, -100, 0, 200}, {0, 75, 0, 50}, {0, 75, 0, 50}},
        {{1.5f, 1, 1}, {1, 1, 1}, {-300, -100, 600, 200}, {-300, -100, 600, 200}, {-150, 75, 300, 50}, {-150, 75, 300, 50}},
        {{2, 2, 1}, {1, 1, 1}, {-400, -200, 800, 400}, {-400, -200, 800, 400}, {-200, 150, 400, 100}, {-200, 150, 400, 100}},
        // The button's own scale about its own centre, under the group's.
        {{2, 2, 1}, {0.5f, 0.5f, 1}, {-400, -200, 800, 400}, {-400, -200, 800, 400}, {-100, 175, 200, 50}, {-100, 175, 200, 50}},
    };
    for (const Case& k : cases) {
        // The same objects serve all rows, so both scales are set anew and nothing carries over
        // from the row before.
        group->localScale = k.groupScale;
        button->localScale = k.buttonScale;
        const Vector4 at(c.x, c.y, 0, 0);
        EXPECT_EQ(group->WorldRect(), k.group + at) << "group scale " << k.groupScale.x;
        // The caption takes its size from the group, so there is a risk of scaling it twice. At
        // 1.5 it has to be 600 wide; applying the scale to an already scaled parent would give
        // 900.
        EXPECT_EQ(caption->WorldRect(), k.caption + at) << "stretched caption, scaled once";
        EXPECT_EQ(button->WorldRect(), k.button + at) << "point-anchored child moves and scales with its parent";
        EXPECT_EQ(label->WorldRect(), k.label + at) << "grandchild";
        // The layout rectangle is the one before any scale, so this expectation is the same in all
        // rows, even where the group's width is scaled to 0.
        EXPECT_EQ(label->Placement().layout, Vector4(c.x - 100, c.y + 75, 200, 50)) << "layout ignores scale";
    }
}

}  // namespace
