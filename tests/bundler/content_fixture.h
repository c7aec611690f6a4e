#pragma once

#include "bundler/bundle.h"
#include "data/data_loader.h"
#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "platform/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace quillory::bundler {

/// A content folder with one module, H, which a test fills and then reads back through the program's readers.
class ContentFixture : public testing::Test {
protected:
    ContentFixture() {
        content.write("letter.xml", R"(<letter><rootPoint x="0" y="-200"/>
            <poses><pose label="default" zoom="1" offY="768" yShift="1000"/></poses>
            <menuPoses><pose label="menu" zoom="0.25"/></menuPoses></letter>)");
    }

    /// What is given begins on the file's first line.
    void draw(const std::string& drawings) const {
        content.write("h/art.svg", "<svg>" + drawings + "</svg>");
    }

    void load() const {
        makeSketchBundle(content.path(), output / "bundle");
        setBundleDirectory(output / "bundle");
        DataLoader::loadRegistry();
    }

    /// The path that one element makes.
    Ref<BezierPath> pathOf(const std::string& element) const {
        draw("<g id='H_shape'>" + element + "</g>");
        load();
        return DataManager::getWeightedBezierPath("H_shape");
    }

    template <class Work>
    static std::string complaintOf(Work work) {
        try {
            work();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no complaint";
    }

    TempFolder content;
    TempFolder output;
};

MATCHER_P(IsNear, expected, "") {
    const Point2d point = arg;
    *result_listener << "which is (" << point.x << ", " << point.y << ")";
    return pointDistance(point, expected) < 0.05;
}

} // namespace quillory::bundler
