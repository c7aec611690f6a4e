/*
 * Exercises the display tree: how placements combine, how children change order and parents, what
 * a hit test reaches, and how a depth container sorts. The tests build small trees, often under a
 * sprite marked as root, and read the results from coordinates or from the children's names. The
 * last test sets the shared FrameBounds fields before it measures, because the answers depend on
 * them.
 */
#include "display/depth_container.h"
#include "display/display_short_cuts.h"
#include "display/frame_bounds.h"
#include "display/hit_test_data_stack.h"
#include "display/hit_test_group.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

Ref<Sprite> makeRoot() {
    auto root = make<Sprite>();
    root->setAsRoot();
    return root;
}

template <class T = Shape>
Ref<T> makeBox(double width, double height) {
    auto box = make<T>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, width, height);
    return box;
}

Ref<DepthShape> named(const char* name, double depth = 0) {
    auto shape = make<DepthShape>();
    shape->setName(name);
    shape->setDepth(depth);
    return shape;
}

// Joins the names from child index 0 upwards, so "abc" means that a comes first.
std::string order(const Sprite& sprite) {
    std::string names;
    for (const auto& child : sprite.getChildren())
        names += child->name();
    return names;
}

void expectNear(Point2d actual, Point2d expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(DisplayObject, ScalesThenTurnsThenMovesAboutItsCenter) {
    const auto root = makeRoot();
    const auto shape = root->addChild(make<Sprite>())->addChild(make<Shape>());
    shape->setPosition({10, 20});
    shape->setScaleX(2);
    shape->setRotation(90);
    // The point 1, 0 is scaled to 2, 0, turned to 0, 2 and moved to 10, 22. Turning before scaling
    // would give 10, 21.
    expectNear(shape->localToGlobal({1, 0}), {10, 22});
    expectNear(shape->globalToLocal({10, 22}), {1, 0});

    shape->setCenterCoords({5, 5});
    // The center, not the shape's own origin, now lands on the position.
    expectNear(shape->localToGlobal({5, 5}), {10, 20});
    expectNear(root->globalToLocal({3, 4}), {3, 4});
}

TEST(DisplayObject, IsMeasuredByPlacementsThatWereNeverDrawn) {
    const auto root = makeRoot();
    const auto group = root->addChild(make<Sprite>());
    const auto other = root->addChild(make<Sprite>());
    group->addChild(makeBox(10, 20))->setX(5);
    group->addChild(makeBox(500, 500))->setVisible(false);
    group->setScaleXY(2);
    other->setPosition({100, 100});

    // A group's own bounds leave out its own scale and its invisible child. Seen from `other`, the
    // left edge is 5 * 2 - 100 = -90 and the size doubles.
    EXPECT_EQ(group->getBounds(), (Rectangle{5, 0, 10, 20}));
    EXPECT_EQ(group->getBounds(other.get()), (Rectangle{-90, -100, 20, 40}));

    group->setScaleX(0);
    // The new scale comes from the unscaled width, 50 / 10 = 5, so a scale of 0 can be undone.
    group->setWidth(50);
    EXPECT_NEAR(group->scaleX(), 5, 1e-9);

    // An empty sprite has no width to scale from, so the request leaves its scale at 1.
    other->setWidth(50);
    EXPECT_EQ(other->width(), 0);
    EXPECT_EQ(other->scaleX(), 1);
}

TEST(Sprite, KeepsOrderAndHandsChildrenOver) {
    const auto root = makeRoot();
    const auto a = root->addChild(named("a"));
    root->addChild(named("c"));
    root->addChildAt(named("b"), 1);
    // Adding a child to the parent it already has leaves its place unchanged.
    root->addChild(a);
    EXPECT_EQ(order(*root), "abc");
    root->setChildIndex(*a, 2);
    EXPECT_EQ(order(*root), "bca");
    root->setChildIndex(*a, 1);
    EXPECT_EQ(order(*root), "bac");

    auto branch = make<Sprite>();
    // A new parent takes the child away from the old one. The branch is not under the root yet, so
    // neither is a.
    branch->addChild(root->getChildAt(1));
    EXPECT_EQ(order(*root), "bc");
    EXPECT_EQ(root->getChildIndex(*a), -1);
    EXPECT_EQ(a->root(), nullptr);
    root->addChild(branch);
    EXPECT_EQ(a->root(), root.get());

    root->removeChild(branch);
    EXPECT_EQ(a->root(), nullptr);
    // The reference held here keeps a alive after its parent is gone, so the parent link has to be
    // cleared.
    branch.reset();
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(HitTest, ReachesInvisibleObjectsButNotDetachedOrFlattenedOnes) {
    const auto root = makeRoot();
    const auto holder = root->addChild(make<Sprite>());
    const auto disc = holder->addChild(makeCircleShape(0, 10));
    disc->setVisible(false);
    // The point 9, 9 lies in the disc's box but about 12.7 from its center, beyond the radius of
    // 10. Passing true tests the drawn shape, and 5, 5 is about 7.1 away.
    EXPECT_TRUE(holder->hitTestPoint(9, 9));
    EXPECT_FALSE(holder->hitTestPoint(9, 9, true));
    EXPECT_TRUE(holder->hitTestPoint(5, 5, true));

    const auto members = make<HitTestGroup::Members>();
    const HitTestGroup group(members);
    // The group was made before the disc joined the list, so it must share the list and not keep a
    // snapshot of it.
    members->push(disc);
    EXPECT_TRUE(group.hitTestPoint(5, 5));
    EXPECT_FALSE(group.hitTestPoint(9, 9));

    disc->setScaleY(0);
    EXPECT_FALSE(disc->hitTestPoint(0, 0));
    disc->setScaleY(1);
    root->removeChild(holder);
    EXPECT_FALSE(disc->hitTestPoint(0, 0));
}

TEST(HitTest, AMapAnswersTheShareThatItsFrameCovers) {
    static constexpr int CELLS[] = {1, 1, 1, 1, /* second frame */ 0, 1, 0, 0};
    static constexpr int BOXES[] = {0, 0, 2, 2, /* second frame */ 1, 0, 2, 2};
    const HitTestDataStack map({2, 2, 2, CELLS, BOXES, {}, 10});
    // One of the second frame's four cells is set, which makes a quarter.
    EXPECT_EQ(map.sampleCoords(2, 1, {5, 5}, 20, 20), 0.25);
    EXPECT_EQ(map.sampleCoords(2, 2, {5, 5}, 20, 20), 1);
    EXPECT_EQ(map.sampleCoords(2, 0, {100, 5}, 20, 20), 0);
    EXPECT_EQ(map.getOffsetForFrame(1), (Point2d{10, 0}));
}

TEST(DepthContainer, SortsPartsBetweenItsClipsOnlyWhenAsked) {
    DepthContainer container;
    container.addChild(named("F"));
    const auto near = named("3", 3);
    container.addPart(near);
    // This part and the next have the same depth of 1. The extra 1 given here sorts "2" behind
    // "1", although it was added first.
    container.addPart(named("2", 1), nullptr, 1);
    container.addPart(named("1", 1));
    container.addBgClip(named("B"));
    container.addBgClip(named("A"), 0);
    container.addFgClip(named("E"), 0);
    // The container does not take in a child placed this way, as "?" is missing from the order
    // below.
    container.addChildAt(named("?"), 0);
    EXPECT_EQ(order(container), "ABF321E");
    container.updateDepths();
    EXPECT_EQ(order(container), "AB123EF");

    near->setDepth(0);
    // Child 0 is the background clip A, so removePart takes out clips as well as parts.
    container.removePart(container.getChildAt(0));
    container.updateDepths();
    EXPECT_EQ(order(container), "B312EF");
}

TEST(DepthContainer, APartMadeABackgroundClipStaysWhereItIsPutAndLeavesTheSorting) {
    DepthContainer container;
    const auto low = named("1", 1);
    const auto high = named("3", 3);
    container.addPart(high);
    container.addPart(named("2", 2));
    container.addPart(low);
    container.addBgClip(named("B"));
    container.updateDepths();
    EXPECT_EQ(order(container), "B123");

    // Both parts turn into clips: "3" goes to index 0 and "1" after the last background clip.
    // Their later depths no longer count, and "2" remains the sole part.
    container.addBgClip(high, 0);
    container.addBgClip(low);
    EXPECT_EQ(order(container), "3B12");
    high->setDepth(9);
    low->setDepth(9);
    container.updateDepths();
    EXPECT_EQ(order(container), "3B12");
    EXPECT_EQ(container.getPartObjArray().count(), 1);
}

TEST(DepthContainer, SurvivesPartsAndReferencesThatLeave) {
    DepthContainer container;
    Sprite elsewhere;
    auto alias = make<DepthAlias>(9);
    const auto a = named("a");
    const auto b = named("b", 1);
    // The alias lends its depth of 9 to a, whose own depth is 0, so a sorts last. Once the alias
    // is gone, a falls back to 0 and sorts first.
    container.addPart(a, alias);
    container.addPart(b);
    container.addPart(named("c", 2));
    container.addPart(named("d", 3));
    container.updateDepths();
    EXPECT_EQ(order(container), "bcda");

    alias.reset();
    container.removeChildAt(1);
    container.addFgClip(b);
    container.updateDepths();
    EXPECT_EQ(order(container), "adb");

    elsewhere.addChild(a);
    EXPECT_EQ(container.getPartObjArray().count(), 1);
}

TEST(FrameBounds, MeasuresAgainstTheModuleOnStage) {
    const auto root = makeRoot();
    const auto module = root->addChild(make<Sprite>());
    const auto box = module->addChild(makeBox(10, 10));
    module->setX(500);
    FrameBounds::width = 1024;
    FrameBounds::height = 768;
    FrameBounds::stageRef = module;

    // At -10 the right edge of the box just touches 0, which counts as off screen; at -9 one unit
    // shows. The module's own x of 500 plays no part.
    box->setX(-10);
    EXPECT_FALSE(FrameBounds::displayObjectIsOnscreen(*box));
    box->setX(-9);
    EXPECT_TRUE(FrameBounds::displayObjectIsOnscreen(*box));
    EXPECT_EQ(FrameBounds::translateScreenBoundsToLocalSpace(*box), (Bounds{9, 0, 1033, 768}));
    expectNear(StageObjectUtil::getShadowOffset({0, 0}), {4, 1.5});
}

} // namespace
} // namespace quillory
