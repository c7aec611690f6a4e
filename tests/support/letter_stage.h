#pragma once

#include "data/data_manager.h"
#include "letters/framework/letter_module.h"
#include "support/test_stage.h"

namespace quillory {

/// Puts a letter's scene on the stage, without its pop, and has the stage step it. `loadSceneContent`
/// comes first.
template <std::derived_from<LetterModule> Scene>
Ref<Scene> openLetter(TestStage& stage, std::string_view key) {
    const Ref<Scene> scene = stage.add(make<Scene>());
    ObjPosData::setStageSpace(&stage.root());
    scene->setOrientation();
    scene->initLetter(DataManager::getPaletteForKey(key), DataManager::getLetterDataForKey(key), nullptr,
                      DataManager::getBezierPath("letter_bounce", "active"));
    scene->initMain();
    scene->initBehaviors();
    stage.onStep = [scene] { scene->metaStep(); };
    return scene;
}

} // namespace quillory
