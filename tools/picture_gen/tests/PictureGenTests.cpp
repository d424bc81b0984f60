/*
 * Checks three layers of the picture generator: the pixels a Canvas produces, the image paths the
 * tables may name, and the finished drawings in the catalog. The canvas tests paint a small fresh
 * canvas and read alpha or colour back. The path tests feed in literal strings, while one
 * shipped-content test reads the real tables from QH_JSON_DIR, a macro the build has to define,
 * and compares them with the catalog.
 */
#include "Canvas.h"
#include "ImagePathList.h"
#include "PictureCatalog.h"
#include "PictureStyle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace picture_gen {
namespace {

// Sums alpha as fractions of a pixel, so a half-covered edge pixel adds about 0.5 instead of 0 or
// 1. The total equals a shape's area only when it is painted opaque on an empty canvas.
float CoveredArea(const Canvas& canvas) {
    float area = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            area += static_cast<float>(canvas.PixelAt(x, y).a) / 255.0f;
        }
    }
    return area;
}

TEST(CanvasTest, PixelAlignedRectCoversExactlyItsPixels) {
    Canvas canvas(8, 8);
    canvas.FillRect(2, 3, 5, 6, Rgba{10, 20, 30});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Rectangles are half-open: columns 2 to 4 and rows 3 to 5 are filled, nine pixels,
            // and column 5 and row 6 stay empty.
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 6;
            EXPECT_EQ(canvas.PixelAt(x, y).a, inside ? 255 : 0) << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.PixelAt(3, 4).r, 10);
}

TEST(CanvasTest, ShapeAreasMatchTheirGeometry) {
    struct Case {
        const char* name;
        void (*draw)(Canvas&);
        float expectedArea;
    };
    // The ring's area is pi * (20 * 20 - 10 * 10). The line has round ends: two half-discs of
    // radius 3 add 9 * pi to its 40 by 6 body.
    const Case cases[] = {
        {"circle", [](Canvas& c) { c.FillCircle({32, 32}, 20, Rgba{}); }, 3.14159265f * 400},
        {"ring", [](Canvas& c) { c.FillRing({32, 32}, 20, 10, Rgba{}); }, 3.14159265f * 300},
        {"concave polygon",
         [](Canvas& c) {
             // An L shape: a 40 by 10 bar with a 10 by 30 leg below it. Filling its convex hull
             // would cover 1150, not 700.
             const Point l[] = {{10, 10}, {50, 10}, {50, 20}, {20, 20}, {20, 50}, {10, 50}};
             c.FillPolygon(l, Rgba{});
         },
         400 + 300},
        {"line", [](Canvas& c) { c.DrawLine({10, 32}, {50, 32}, 6, Rgba{}); }, 40 * 6 + 3.14159265f * 9},
    };
    for (const Case& test : cases) {
        Canvas canvas(64, 64);
        test.draw(canvas);
        EXPECT_NEAR(CoveredArea(canvas), test.expectedArea, test.expectedArea * 0.02f) << test.name;
    }
}

TEST(CanvasTest, HalfTransparentPaintBlendsOverOpaque) {
    Canvas canvas(1, 1);
    canvas.FillRect(0, 0, 1, 1, Rgba{0, 0, 200});
    // Alpha 128 weighs the red by 128/255, giving about 100.4, and leaves the blue about 99.6; the
    // tolerance of 1 allows either rounding.
    canvas.FillRect(0, 0, 1, 1, Rgba{200, 0, 0, 128});
    const Rgba c = canvas.PixelAt(0, 0);
    EXPECT_EQ(c.a, 255);
    EXPECT_NEAR(c.r, 100, 1);
    EXPECT_NEAR(c.b, 100, 1);
}

TEST(ImagePathListTest, RejectsPathsThatCouldLeaveTheOutputFolder) {
    const char* bad[] = {"", "/etc/passwd", "Images/../../x", "Images/Items/Wrench.png", "Images\\Items",
                         "Images//Wrench", "Images/Wrench/", "Images/Wr ench"};
    for (const char* path : bad) {
        EXPECT_THROW(ImagePathList::Validate("test", path), std::runtime_error) << '"' << path << '"';
    }
    EXPECT_NO_THROW(ImagePathList::Validate("test", "Images/Items/Valve_Handle-2"));
}

TEST(ImagePathListTest, ReadsEachRecordLikeTheGameReader) {
    // The lower-case key in the second record must still match, and the extra field must be
    // ignored.
    const std::vector<std::string> paths = ImagePathList::FromTableText(
        "t", R"([{"Id":0,"ImagePath":"Images/A"},{"Id":1,"imagepath":"Images/B","Other":[1]}])");
    EXPECT_EQ(paths, (std::vector<std::string>{"Images/A", "Images/B"}));
}

TEST(ImagePathListTest, FailsOnBrokenTables) {
    const char* bad[] = {"", "{}", "[null]", R"([{"Id":0}])", R"([{"ImagePath":null}])", R"([{"ImagePath":3}])",
                         "[{"};
    for (const char* text : bad) {
        EXPECT_THROW(ImagePathList::FromTableText("t", text), std::runtime_error) << text;
    }
}

TEST(ShippedContentTest, EveryPictureTheTablesNameHasADrawingAndNoDrawingIsUnused) {
    const std::vector<std::string> named = ImagePathList::FromJsonFolder(QH_JSON_DIR);
    std::set<std::string> drawn;
    for (std::string_view path : PictureCatalog::Paths()) {
        drawn.insert(std::string(path));
    }
    // Sets drop repeats, so several records may share one picture, while a path missing from
    // either side fails.
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()), drawn);
}

TEST(ShippedContentTest, PicturesAreDeterministicIconsOnTheTile) {
    const Rgba tile = style::kTile;
    for (std::string_view path : PictureCatalog::Paths()) {
        const Canvas first = PictureCatalog::Render(path);
        // ASSERT rather than EXPECT: the loops below read up to pixel 247, so a wrong size must
        // end the test first.
        ASSERT_EQ(first.Width(), 256);
        ASSERT_EQ(first.Height(), 256);
        EXPECT_EQ(first.ToRgba8(), PictureCatalog::Render(path).ToRgba8()) << path;
        EXPECT_EQ(first.PixelAt(0, 0).a, 0) << path << ": tile corners stay transparent";
        // An icon worth the name paints a good part of the tile in its own colours.
        int iconPixels = 0;
        for (int y = 8; y < 248; ++y) {
            for (int x = 8; x < 248; ++x) {
                const Rgba c = first.PixelAt(x, y);
                if (c.r != tile.r || c.g != tile.g || c.b != tile.b) {
                    ++iconPixels;
                }
            }
        }
        // More than 7200 of the 57600 inner pixels must differ from the tile colour.
        EXPECT_GT(iconPixels, 240 * 240 / 8) << path;
    }
}

TEST(PictureCatalogTest, UnknownPathHasNoDrawing) {
    EXPECT_EQ(PictureCatalog::Find("Images/Items/Nothing"), nullptr);
    EXPECT_THROW(PictureCatalog::Render("Images/Items/Nothing"), std::runtime_error);
}

}  // namespace
}  // namespace picture_gen
