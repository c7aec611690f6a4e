#pragma once

#include "display/shape.h"
#include "display/sprite.h"
#include "geometry/morph/shape_matrix.h"

namespace quillory {
class Palette;
}

namespace quillory::letter_n {

/// The nose, drawn flat: four drawings of it, seen from the side and turned toward the viewer, level and from
/// above, blended by how the view turns it. A shadow recedes over it as it comes out of the letter, and a
/// bulb swells on its tip, drawn in a shape of its own so that no mask cuts it.
class Nose_PointVersion : public Sprite {
public:
    /// The drawings stand on y = 0; `formOffset` is how far that lies below the sprite's origin.
    Nose_PointVersion(const Palette& palette, double formOffset);

    /// `turn` is the angle between the view and the nose's side; `lift` how far the view looks down on it;
    /// both eased `emergence` and `inflation` run from 0 to 1.
    void render(double turn, double lift, double emergence, double inflation);

    const Ref<Shape>& getOuterShape() const { return _outerShape; }

    /// The column and row of the drawings that the turn and the lift pick, which run on beyond 1 and 0.
    static Point2d blendForView(double turn, double lift);

private:
    void blendShadow(double shadowProg);

    Ref<PointGroupMatrix> _matrixGroup;
    int _lightColor = 0;
    int _mediumColor = 0;
    int _darkColor = 0;
    Ref<PointSet> _shadowBez;
    Ref<PointSet> _inflateBez;
    Ref<Shape> _drawShape = addChild(make<Shape>());
    Ref<Shape> _outerShape = make<Shape>();
    double _formOffset = 0;
};

} // namespace quillory::letter_n
