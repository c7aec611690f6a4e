#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "threedee/three_dee_point.h"
#include "touch/touch_handler.h"

namespace quillory {

struct QuizColors {
    int superLight = 0;
    int light = 0;
    int mid = 0;
    int dark = 0;
    int select = 0;
};

/// One slowly turning solid of the quiz. A touch puts a disc behind it, or takes the disc away.
class QuizShape : public DepthContainer {
public:
    /// The room it takes at scale 1.
    static constexpr double FULL_WIDTH = 300;

    void step();
    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    void setTouchName(std::string_view name) { _touchHandler->setName(name); }
    bool isSelected() const { return _isSelected; }

    std::string_view type;
    double maxScale = 1;

protected:
    enum class SpinAxis { Upright, Own };

    struct Turning {
        ThreeDeeTransform atRest;
        double speed = 0; ///< Turns in a hundred frames.
        SpinAxis axis = SpinAxis::Upright;
        double focalDepth = 2000;
    };

    QuizShape(const QuizColors& colors, const Turning& turning);

    virtual void updateForm(const ThreeDeeTransform& transform) = 0;

    const QuizColors _colors;
    const Ref<ThreeDeePoint> _anchorPoint;

private:
    void onTouch();

    Turning _turning;
    Ref<Shape> _hitZone;
    Ref<TouchHandler> _touchHandler;
    double _prog = 0;
    bool _isSelected = false;
};

} // namespace quillory
