#pragma once

#include "data/data_manager.h"
#include "data/palette.h"
#include "letters/z/space/kid_swarm.h"
#include "letters/z/space/space_the_end.h"
#include "letters/z/space/swooper_model.h"
#include "letters/z/space/swooper_render.h"
#include "runtime/journal.h"
#include "support/scene_content.h"
#include "support/test_stage.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace quillory::letter_z {

/// How far a drawing reaches on screen: its points, and half the width of its lines beyond them.
inline Bounds reachOf(const Graphics& graphics) {
    Bounds reach = Bounds::cleared();
    for (const Shapelet& shapelet : graphics.getShapelets())
        for (const Point2d point : shapelet.points)
            reach.integratePointWithRadius(
                point, shapelet.kind == Shapelet::Kind::Line ? shapelet.thickness / 2 : 0);
    return reach;
}

constexpr int SPACE_BG = 0x141C3A;
constexpr int STAR_COLOR = 0xFFF6D8;
/// Where the end of the zoom leaves the space scene: straight ahead, at life size.
constexpr double FOCAL_LENGTH = 2000;

/// Space as the zoom leaves it: a root point at life size in the middle of the stage, the closing letters,
/// the kids and the dancing stars hung on it, stepped in the order that the scene steps them.
struct SpaceScene : testing::Test, Object {
    explicit SpaceScene(int kids = 9, double width = 1024, double height = 768) : stage(width, height) {
        loadSceneContent("Z");
        Journal::setListener(bind([this](Journal::Kind kind, std::string_view event) {
            if (kind == Journal::Kind::Sound) heard.push(std::string(event));
            if (kind == Journal::Kind::Missing) missing.push(std::string(event));
        }));
        stage.view().setBgColor(SPACE_BG);
        space = stage.addCentered(make<Sprite>());
        starAnchor = ThreeDeePoint::makeRoot(FOCAL_LENGTH);
        const Ref<Palette> zoom = DataManager::getPaletteForKey("Z")->getPalette("Zoom");
        theEnd = make<SpaceTheEnd>(starAnchor, zoom->getPalette("end.letters"), SPACE_BG);
        model = make<KidSwarmModel>(kids);
        swarm = space->addChild(make<KidSwarmHandler>(starAnchor, model, zoom->getPalette("flyingKids"),
                                                      SPACE_BG, theEnd->getShadowMask(), theEnd));
        dance = space->addChild(make<StarLayerDance>(starAnchor, model, STAR_COLOR));
        dance->setVisible(false);
        swarm->setTouchActive(true);
        stage.onStep = [this] { stepSpace(); };
    }
    ~SpaceScene() override { Journal::setListener({}); }

    void stepSpace() {
        starAnchor->locate();
        swarm->step();
        swarm->locate();
        swarm->updateRender(ThreeDeeTransform::nullTransform(), theEnd->getIsMasking());
        if (!endShown) return;
        theEnd->locate();
        theEnd->stepAndRender();
    }

    void showTheEnd() {
        endShown = true;
        theEnd->setTouchActive(true);
        theEnd->setFinalStacking();
    }

    Point2d onStage(Point2d screen) const { return screen + stage.center(); }
    SwooperModel& kid(int index) const { return *model->getKidSwoopModel(index); }
    SwooperRender& figure(int index) const { return *swarm->getRender()->getRenders()[index]; }
    int heardCount(std::string_view event) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), std::string(event)));
    }

    TestStage stage;
    Ref<Sprite> space;
    Ref<ThreeDeePoint> starAnchor;
    Ref<SpaceTheEnd> theEnd;
    Ref<KidSwarmModel> model;
    Ref<KidSwarmHandler> swarm;
    Ref<StarLayerDance> dance;
    bool endShown = false;
    Array<std::string> heard;
    Array<std::string> missing;
};

} // namespace quillory::letter_z
