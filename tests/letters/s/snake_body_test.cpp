#include "letters/s/snake/snake_model.h"

#include <gtest/gtest.h>

namespace quillory::letter_s {
namespace {

/// A straight body along x through the given places.
Ref<SnakeModelNodeChain> bodyThrough(std::initializer_list<double> xs) {
    auto body = make<SnakeModelNodeChain>();
    for (const double x : xs)
        body->addNodeToEndOfChain(x, 0, SnakeModel::SNAKE_NODE_R);
    body->updateLengthArray();
    return body;
}

TEST(SnakeBody, FindsPointsByTheirShareOfItsLength) {
    const auto body = bodyThrough({0, 100, 400});
    struct Case {
        double a, b, x;
    };
    for (const auto [a, b, x] :
         {Case{0, 0, 0}, {0.25, 0, 100}, {0.5, 0.25, 100}, {1, 0, 400}, {0.875, 0.125, 300}}) {
        const Point2d found = body->getPositionAtDepthFrac(a, b);
        EXPECT_DOUBLE_EQ(found.x, x) << a << " - " << b;
    }
    EXPECT_TRUE(pointIsUnset(body->getPositionAtDepthFrac(1.1, 0)));
    EXPECT_TRUE(pointIsUnset(body->getPositionAtDepthFrac(0, 0.1)));
}

TEST(SnakeBody, ASegmentOfNoLengthAtTheStartAnswersItsFirstNode) {
    const auto body = bodyThrough({0, 0, 200});
    const Point2d found = body->getPositionAtDepthFrac(0, 0);
    EXPECT_FALSE(std::isnan(found.x));
    EXPECT_DOUBLE_EQ(found.x, 0);
}

TEST(SnakeBody, OnlyNodesTwoAndThreeApartCollide) {
    // Five nodes on one spot: neighbours and nodes four apart stay put.
    auto body = bodyThrough({0, 1, 2, 3, 4});
    for (const Ref<Node>& node : body->nodes)
        node->setPos(node->x * 0.01, 0);
    body->setDefaultPhysics();
    body->setDefaultGrav(0);
    body->step();
    // Node 0 meets nodes 2 and 3, not 1 or 4, and so is pushed away from them only.
    EXPECT_LT(body->getNode(0)->x, 0);
    EXPECT_GT(body->getNode(4)->x, 0.04);
}

} // namespace
} // namespace quillory::letter_s
