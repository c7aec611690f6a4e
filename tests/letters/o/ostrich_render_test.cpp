#include "display/mask_bridge.h"
#include "display/shape.h"
#include "letters/o/letter_o.h"
#include "letters/o/orbit/simple_letter.h"
#include "letters/o/ostrich/ostrich_handler.h"
#include "letters/o/ostrich/ostrich_limb.h"
#include "letters/o/ostrich/ostrich_render.h"
#include "support/letter_stage.h"
#include "support/scene_content.h"
#include "threedee/forms/three_dee_circle.h"

#include <gtest/gtest.h>

namespace quillory::letter_o {
namespace {

struct Scene : LetterO {
    using LetterO::cycleThroughPhases;
    using LetterO::ostrichHandler;
};

/// The ostrich, walking in after its orange.
class OstrichPhase : public testing::Test {
protected:
    OstrichPhase() {
        loadSceneContent("O");
        scene = openLetter<Scene>(stage, "O");
        stage.step(2);
        scene->cycleThroughPhases("ostrich");
    }

    TestStage stage;
    Ref<Scene> scene;
};

/// Both legs come out from under the body: neither shows in the O's hole, where the hips lie, and both
/// show down to their feet.
TEST_F(OstrichPhase, ItsLegsShowBelowItsBodyButNotInItsHole) {
    for (const int frames : {20, 250, 400}) {
        stage.step(frames);
        const OstrichRender3d& ostrich = scene->ostrichHandler()->render();
        const Graphics& shown = ostrich.legMask().graphics();
        const Point2d hole = ostrich.bodyForm().anchorPoint->vPoint();
        EXPECT_FALSE(shown.hitTestPoint(hole.x, hole.y, true)) << "after " << frames;
        for (const Ref<OstrichLeg3dSimple>& leg : ostrich.legs()) {
            ASSERT_TRUE(MaskBridge::isMask(*leg, ostrich.legMask()));
            const Point2d ankle = leg->getShadowSources().last()->anchorPoint->vPoint();
            EXPECT_TRUE(shown.hitTestPoint(ankle.x, ankle.y, true)) << "after " << frames;
        }
    }
}

} // namespace
} // namespace quillory::letter_o
