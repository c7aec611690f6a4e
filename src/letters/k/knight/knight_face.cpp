/*
 * Builds a flat face from the paths of one drawing and keeps it tilted with the helmet. Shapes and
 * pupil positions go through the same scale and offset, which keeps the pupil lined up with the
 * eye. Setting the lookback moves only the pupil; rendering places the whole face and then turns
 * its contents.
 */
#include "letters/k/knight/knight_face.h"

#include "data/data_manager.h"
#include "display/bezier_shapes.h"
#include "display/display_short_cuts.h"
#include "display/vertex_data.h"
#include "geometry/bezier/bezier_path.h"

namespace quillory::letter_k {
namespace {

constexpr std::string_view DRAWING = "K_knightFace";
constexpr double DRAWING_SCALE = 1.7;
constexpr Point2d DRAWING_OFFSET{50, 216.4};

constexpr double PUPIL_RADIUS = 22;
constexpr double PUPIL_WIDTH_IN_PROFILE = 0.8;
constexpr double NOD_SHARE = 0.5; ///< The head follows only half of the helmet's tilt.

Point2d getPupilPlace(std::string_view name) {
    return DataManager::getBezierRegPoint(DRAWING, name) * DRAWING_SCALE + DRAWING_OFFSET;
}

void repaint(BezierPathRender& form, int color) {
    form.setColor(color);
    form.updateRender();
}

} // namespace

// Members are initialised in the order the header declares them, so the eye, the pupil and the
// face become children in that order, with the face on top.
KnightFace::KnightFace(const Ref<ThreeDeePoint>& anchor)
    : ThreeDeePart(anchor), _eyeForm(addForm("eyeFill")), _pupil(addChild(makeCircleShape(0, PUPIL_RADIUS))),
      _faceForm(addForm("face")), _pupilPath{getPupilPlace("eyeFore"), getPupilPlace("eyeLookback")} {
    setLookback(0);
}

Ref<BezierPathRender> KnightFace::addForm(std::string_view pathName) {
    const Ref<BezierPath> path = DataManager::getWeightedBezierPath(DRAWING, pathName);
    path->scalePoints(DRAWING_SCALE);
    path->shiftPoints(DRAWING_OFFSET);
    const auto form = addChild(make<BezierPathRender>(path));
    form->graphics().setFirstRenderVertex(path->getFirstVertexIndex());
    return form;
}

void KnightFace::setColors(int skin, int eye, int pupil) {
    repaint(*_faceForm, skin);
    repaint(*_eyeForm, eye);
    tintFully(*_pupil, pupil);
}

void KnightFace::setLookback(double amount) {
    _pupil->setPosition(_pupilPath.getBlend(amount));
    // The pupil is narrowed to 0.8 when looking ahead, 0.9 halfway and full width at 1.
    _pupil->setScaleX(blendNumbers(PUPIL_WIDTH_IN_PROFILE, 1, amount));
}

void KnightFace::customRender(const ThreeDeeTransform& transform) {
    _forward.customLocate(transform);
    sizeAndPlace();
    // A helmet tilted by 20 degrees on screen turns the face by 10.
    rotateContents(NOD_SHARE * angleBetweenPoints(_forward.vPoint(), anchorOnScreen()));
}

} // namespace quillory::letter_k
