#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/x/model/x_model.h"
#include "letters/x/xray/xray_bones.h"
#include "letters/x/xylophone/xylophone_handler.h"
#include "support/scene_content.h"

#include <gtest/gtest.h>

namespace quillory::letter_x {
namespace {

/// Which piece of the bones and of the xylophone is drawn over which.
struct Layering : testing::Test {
    Layering() {
        loadSceneContent("X");
        const Ref<BezierGroup> group = DataManager::getWeightedBezierGroup("X_bones");
        group->scalePoints(1.5);
        palette = DataManager::getPaletteForKey("X");
        model = make<XModel>(*group, *palette);
    }

    Ref<Palette> palette;
    Ref<XModel> model;
    Ref<ThreeDeePoint> anchor = make<ThreeDeePoint>();
};

/// Where the long bone crosses the spine it lies wholly over it, with a margin of film between the two.
TEST_F(Layering, TheLongBonesLieOverTheSpineWithTheFilmBetween) {
    const auto bones = make<XRayBones>(anchor, model, *palette);
    int topVertebra = -1;
    Array<Ref<XRayDrumStick>> sticks;
    for (const auto& bone : bones->allBones())
        if (const auto stick = std::dynamic_pointer_cast<XRayDrumStick>(bone))
            sticks.push(stick);
        else
            topVertebra = std::max(topVertebra, bones->getChildIndex(*bone));
    ASSERT_EQ(sticks.count(), 2);
    for (const auto& stick : sticks) {
        EXPECT_GT(bones->getChildIndex(*stick->filmMargin()), topVertebra);
        for (const auto& other : sticks)
            EXPECT_LT(bones->getChildIndex(*stick->filmMargin()), bones->getChildIndex(*other));
    }
    EXPECT_LT(bones->getChildIndex(*sticks[0]), bones->getChildIndex(*sticks[1]));
}

/// The mallets leave the spine as the long bones lay on it, over every bar and the second over the first, and
/// are sorted among the bars by depth only once they rest beside the xylophone.
TEST_F(Layering, TheMalletsLieOverTheBarsUntilTheXylophoneHasComeIn) {
    const auto xylophone = make<XylophoneHandler>(anchor, model);
    xylophone->initXyloState();
    const auto& mallets = xylophone->getMallets();
    for (const double prog : {0.0, 0.5, 0.99}) {
        xylophone->setIntroProg(prog);
        xylophone->updateRender(ThreeDeeTransform());
        for (const auto& bar : xylophone->getBars())
            EXPECT_GT(xylophone->getChildIndex(*mallets[0]), xylophone->getChildIndex(*bar)) << prog;
        EXPECT_LT(xylophone->getChildIndex(*mallets[0]), xylophone->getChildIndex(*mallets[1])) << prog;
    }
    xylophone->setIntroProg(1);
    for (const auto& mallet : mallets)
        EXPECT_FALSE(xylophone->isFgClip(*mallet));
}

} // namespace
} // namespace quillory::letter_x
