/*
 * Puts showpieces on a small stage, renders them from fourteen fixed views and checks the frames
 * that come out. showGallery takes each exhibit through checkExhibit at full size and at size 0,
 * then has addViews picture a fresh copy for the contact sheet, which is saved once at the end.
 * The stage is shared between exhibits, so each step takes its own sprite off again before the
 * next begins.
 */
#include "gallery.h"

#include "support/allocations.h"
#include "support/test_stage.h"

namespace quillory::testing3d {
namespace {

constexpr int CELL = 200;
constexpr double SIZE = 70;
constexpr int NUM_VIEWS = 8;
constexpr int PAPER = 0xF6F0E4;

/// Once round, while nodding from above to below.
ThreeDeeTransform getView(int index) {
    // The tilt runs from 0.7 at index 0 through level at index 4 to about -0.65 at index 7. The
    // extra 0.3 keeps these views off the exact quarter turns, which getSquareViews covers.
    const double turn = TWO_PI * ratio(index, NUM_VIEWS);
    return {rote3dAboutZ(turn + 0.3), rote3dAboutX(0.7 * std::cos(turn / 2))};
}

/// Views that put each axis exactly along the line of sight, either way, and exactly across it.
std::vector<ThreeDeeTransform> getSquareViews() {
    std::vector<ThreeDeeTransform> views;
    // The signs are paired so that each matrix is a true rotation. A lone flipped axis would
    // mirror the form and swap its front and back.
    for (const int sign : {1, -1}) {
        views.emplace_back(Matrix3d{signedAxisX(sign), signedAxisY(sign), Vector3D::Z_AXIS});
        views.emplace_back(Matrix3d{signedAxisY(sign), signedAxisX(-sign), Vector3D::Z_AXIS});
        views.emplace_back(Matrix3d{Vector3D::X_AXIS, signedAxisZ(sign), signedAxisY(-sign)});
    }
    return views;
}

/// Renders every view, and answers how many vertices that took.
int renderViews(TestStage& stage, const Showpiece& piece, const std::vector<ThreeDeeTransform>& views) {
    int vertices = 0;
    for (const ThreeDeeTransform& view : views) {
        piece.render(view);
        stage.view().buildFrame(stage.root());
        // The index comes from the element's address, so the loop has to bind by reference.
        EXPECT_EQ(stage.view().stats().nonFinitePrimitives, 0) << "view " << &view - views.data();
        vertices += stage.view().stats().vertices;
    }
    return vertices;
}

std::vector<ThreeDeeTransform> getAllViews() {
    std::vector<ThreeDeeTransform> views = getSquareViews();
    for (int i = 0; i < NUM_VIEWS; ++i)
        views.push_back(getView(i));
    return views;
}

void checkExhibit(TestStage& stage, const Exhibit& exhibit, double size) {
    SCOPED_TRACE(exhibit.name + " at size " + std::to_string(size));
    // Built once, outside the counted run below, because making the list allocates.
    const std::vector<ThreeDeeTransform> views = getAllViews();
    const Showpiece piece = exhibit.make(makeSceneRoot(), size);
    stage.addCentered(make<Sprite>())->addChild(piece.clip);
    const int vertices = renderViews(stage, piece, views);
    EXPECT_TRUE(vertices > 0 || size == 0);

    // The first pass over these same views has let buffers grow to the size they need, so a repeat
    // must allocate nothing.
    EXPECT_EQ(allocationsDuring([&] { renderViews(stage, piece, views); }), 0);
    // Index 0 is this exhibit's sprite only as long as the stage was empty on entry.
    stage.root().removeChildAt(0);
}

void addViews(ContactSheet& sheet, TestStage& stage, const Exhibit& exhibit) {
    const Showpiece piece = exhibit.make(makeSceneRoot(), SIZE);
    stage.addCentered(make<Sprite>())->addChild(piece.clip);
    for (int i = 0; i < NUM_VIEWS; ++i) {
        piece.render(getView(i));
        sheet.add(stage.picture(), i == 0 ? exhibit.name : "");
    }
    stage.root().removeChildAt(0);
}

} // namespace

void checkFiniteFromEverySide(const Showpiece& piece) {
    TestStage stage(CELL, CELL);
    stage.addCentered(make<Sprite>())->addChild(piece.clip);
    renderViews(stage, piece, getAllViews());
}

void showGallery(std::string_view sheetName, const std::vector<Exhibit>& exhibits) {
    TestStage stage(CELL, CELL);
    stage.view().setBgColor(PAPER);
    ContactSheet sheet(CELL, NUM_VIEWS);
    for (const Exhibit& exhibit : exhibits) {
        checkExhibit(stage, exhibit, SIZE);
        checkExhibit(stage, exhibit, 0);
        addViews(sheet, stage, exhibit);
    }
    savePicture(sheetName, sheet.compose());
}

} // namespace quillory::testing3d
