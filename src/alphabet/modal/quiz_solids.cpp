/*
 * Defines the solids of the quiz and the table that pairs each with its name. Some wrap a single
 * ready-made form, the torus is a ring of overlapping balls, and the faceted ones fill polygons
 * between shared corners. QuizShape::step drives them all through updateForm, which must place the
 * points for the new transform before it reads their coordinates for colour, depth or facing.
 */
#include "alphabet/modal/quiz_solids.h"

#include "display/color_tools.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/forms/three_dee_surface_spot_util.h"
#include "threedee/solids/three_dee_cone.h"
#include "threedee/solids/three_dee_cube.h"
#include "threedee/solids/three_dee_cylinder.h"
#include "threedee/solids/three_dee_dome.h"
#include "threedee/three_dee_util.h"

namespace quillory {
namespace {

constexpr double BALL_RADIUS = 125;

/// Seen across a corner and a little from above.
ThreeDeeTransform cornerView(double tilt) {
    // The first rotation is 45 degrees, which brings a corner of a square base to the front. A
    // tilt of PI / 16 is 11.25 degrees.
    return {rote3dAboutZ(PI / 4), rote3dAboutX(tilt)};
}

/// A solid that is one ready-made form, with specks on it if it is too smooth to be seen turning.
template <class Form>
class FormQuizShape : public QuizShape {
protected:
    // The sizes go straight to the form's constructor, after the anchor point that the base class
    // has already made.
    template <class... Sizes>
    FormQuizShape(const QuizColors& colors, const Turning& turning, Sizes... sizes)
        : QuizShape(colors, turning), _form(addChild(make<Form>(_anchorPoint, sizes...))) {}

    /// Scatters them over the ball, and keeps those beyond `minX`.
    void addSpecks(int color, double minX) {
        using namespace ThreeDeeSurfaceSpotUtil;
        constexpr int COUNT = 30;
        constexpr double RADIUS = 5;
        for (const Ref<ThreeDeeDisc>& speck :
             makeSpecks(_anchorPoint, BALL_RADIUS, RADIUS, generateSpeckData(COUNT))) {
            // The hemisphere passes 10, which drops the specks of the missing half. It also keeps
            // those of radius 5 clear of the cut at x = 0.
            if (speck->aX() <= minX) continue;
            speck->setColor(color);
            // The specks are added after the form and so lie over it. Those on the far side have
            // to be hidden, or they would show through the solid.
            speck->oneSided = true;
            speck->sideFlip = -1;
            _specks.push(addChild(speck));
        }
    }

    void updateForm(const ThreeDeeTransform& transform) override {
        // Specks and form get the same transform, so the specks appear fixed to the surface.
        for (const Ref<ThreeDeeDisc>& speck : _specks)
            speck->locateAndRender(transform);
        _form->locateAndRender(transform);
    }

    const Ref<Form> _form;

private:
    Array<Ref<ThreeDeeDisc>> _specks;
};

struct QuizShapeCone : FormQuizShape<ThreeDeeCone> {
    explicit QuizShapeCone(const QuizColors& colors)
        : FormQuizShape(colors, {{rote3dAboutY(-PI / 4), rote3dAboutZ(-PI / 8)}, -0.1}, 100, 225) {
        // Shifts the cone along x by a third of its 225, so that it does not turn about its own
        // origin.
        _form->setAX(-75);
        _form->setColors(colors.dark, colors.light);
    }
};

struct QuizShapeCube : FormQuizShape<ThreeDeeCubeSimple> {
    explicit QuizShapeCube(const QuizColors& colors)
        : FormQuizShape(colors, {cornerView(PI / 16), -0.033, SpinAxis::Own}, 80, 80, 80) {
        // Sides three apart in the list share a shade: 0 and 3 are light, 1 and 4 superLight, 2
        // and 5 dark.
        _form->setSideColors(
            {colors.light, colors.superLight, colors.dark, colors.light, colors.superLight, colors.dark});
    }
};

struct QuizShapeCylinder : FormQuizShape<ThreeDeeCylinder> {
    // At 0.075 a turn takes about 1333 steps, and the positive sign makes it go the other way from
    // the cube. The focal depth is 3000 in place of the usual 2000.
    explicit QuizShapeCylinder(const QuizColors& colors)
        : FormQuizShape(colors, {cornerView(PI / 8), 0.075, SpinAxis::Own, 3000}, 75, 225) {
        _form->setColors(colors.dark, colors.dark, colors.light);
    }
};

struct QuizShapeSphere : FormQuizShape<ThreeDeeCircle> {
    explicit QuizShapeSphere(const QuizColors& colors)
        : FormQuizShape(colors, {cornerView(PI / 4), -0.1}, BALL_RADIUS) {
        _form->setColor(colors.light);
        // No speck lies below -INF, so the whole ball keeps its specks.
        addSpecks(colors.mid, -INF);
    }
};

struct QuizShapeHemisphere : FormQuizShape<ThreeDeeDome> {
    explicit QuizShapeHemisphere(const QuizColors& colors)
        : FormQuizShape(colors, {{rote3dAboutY(-3 * PI / 8), rote3dAboutZ(7 * PI / 8)}, -0.0667},
                        BALL_RADIUS) {
        _form->setColors(colors.dark, colors.light);
        addSpecks(blendColors(colors.dark, colors.light, 0.75), 10);
    }
};

/// A ring of balls, the nearer the lighter.
class QuizShapeTorus : public QuizShape {
public:
    explicit QuizShapeTorus(const QuizColors& colors) : QuizShape(colors, {{rote3dAboutX(HALF_PI)}, 0.06}) {
        // Neighbouring centres are about 11 apart (TWO_PI * 90 / 50) while each ball has a radius
        // of 50, so the balls merge into a tube. The ring reaches 90 + 50 = 140 from its centre,
        // within half of FULL_WIDTH.
        for (int i = 0; i < NUM_BALLS; ++i) {
            const Point2d place = polarToPoint(RING_RADIUS, TWO_PI * ratio(i, NUM_BALLS));
            // Added as a part, so that updateDepths can sort it among the other balls.
            addPart(_balls.push(make<ThreeDeeCircle>(_anchorPoint, TUBE_RADIUS)));
            _balls.last()->setCoords(place.x, place.y, 0);
        }
    }

private:
    static constexpr int NUM_BALLS = 50;
    static constexpr double RING_RADIUS = 90;
    static constexpr double TUBE_RADIUS = 50;

    void updateForm(const ThreeDeeTransform& transform) override {
        for (const Ref<ThreeDeeCircle>& ball : _balls) {
            ball->locateAndRender(transform);
            // The coordinates are the ones just located. A y of -90 is nearest and gives 0, the
            // superLight end; a y of 0 gives 0.5, halfway to light.
            const double distance =
                fractionBetween(-RING_RADIUS, RING_RADIUS, ball->anchorPoint->getLocalCoords().y);
            ball->setColor(blendColors(_colors.superLight, _colors.light, distance));
        }
        // The balls overlap and change places in depth as the ring turns, so the order has to be
        // renewed every step.
        updateDepths();
    }

    Array<Ref<ThreeDeeCircle>> _balls;
};

/// A convex solid of flat faces, of which those turned to the eye are drawn.
class FacetedQuizShape : public QuizShape {
protected:
    using QuizShape::QuizShape;

    // Lists the corner for updateForm to place, and returns it for use in faces. Faces share
    // corners, so each is located just once per step.
    Ref<ThreeDeePoint> addCorner(double x, double y, double z) {
        return _corners.push(make<ThreeDeePoint>(_anchorPoint, x, y, z));
    }
    virtual int getSideColor(int index) const = 0;

    Array<ThreeDeePointList> _faces;

private:
    // All corners are placed first, since the winding of a face depends on where its corners now
    // are. The visible faces of a convex solid do not cover one another, so they can be drawn in
    // any order without sorting.
    void updateForm(const ThreeDeeTransform& transform) override {
        for (const Ref<ThreeDeePoint>& corner : _corners)
            corner->customLocate(transform);
        Graphics& pen = _drawShape->graphics();
        pen.clear();
        for (int i = 0; i < _faces.count(); ++i) {
            // Every face must list its corners in the same sense as seen from outside, or it would
            // vanish when in front and show when behind.
            if (ThreeDeeUtil::getVizWindingDir(_faces[i]) != 1) continue;
            pen.beginFill(getSideColor(i));
            ThreeDeeDrawUtil::renderCircuit(pen, _faces[i]);
        }
    }

    ThreeDeePointList _corners;
    Ref<Shape> _drawShape = addChild(make<Shape>());
};

class QuizShapePyramid : public FacetedQuizShape {
public:
    explicit QuizShapePyramid(const QuizColors& colors)
        : FacetedQuizShape(colors, {cornerView(PI / 16), -0.05, SpinAxis::Own}) {
        const ThreeDeePointList base{addCorner(90, 90, -60), addCorner(-90, 90, -60),
                                     addCorner(-90, -90, -60), addCorner(90, -90, -60)};
        const Ref<ThreeDeePoint> apex = addCorner(0, 0, 120);
        // The base runs backwards so that it winds the same way as the sides when seen from
        // outside. It must stay the first face, because getSideColor gives index 0 the base's
        // colour.
        _faces.push({base[3], base[2], base[1], base[0]});
        // The index wraps, so the last side joins base[3] to base[0].
        for (int i = 0; i < base.count(); ++i)
            _faces.push({base[i], base[wrapIndex(i + 1, base.count())], apex});
    }

private:
    int getSideColor(int index) const override {
        if (index == 0) return _colors.mid;
        // Sides 1 to 4 come out dark, light, dark, light. With an even number of them, the last
        // also differs from the first.
        return index % 2 == 1 ? _colors.dark : _colors.light;
    }
};

/// Two poles and two rings of five corners, lit from the left.
class QuizShapeIcosahedron : public FacetedQuizShape {
public:
    explicit QuizShapeIcosahedron(const QuizColors& colors)
        : FacetedQuizShape(colors, {{rote3dAboutY(-PI / 4)}, -0.05}) {
        const Ref<ThreeDeePoint> nearPole = addCorner(0, -BALL_RADIUS, 0);
        const Ref<ThreeDeePoint> farPole = addCorner(0, BALL_RADIUS, 0);
        const ThreeDeePointList nearRing = addRing(-RING_DEPTH, 0);
        // Half a step of phase turns this ring by 36 degrees, which puts each of its corners
        // between two of the near ring.
        const ThreeDeePointList farRing = addRing(RING_DEPTH, 0.5);
        for (int i = 0; i < RING_CORNERS; ++i) {
            // Each round adds two faces to the band between the rings and one at each pole, so
            // five rounds give 20. For i = 0, before is 4, which closes the ring.
            const int before = wrapIndex(i - 1, RING_CORNERS);
            _faces.push({nearRing[i], nearRing[before], farRing[before]});
            _faces.push({farRing[before], farRing[i], nearRing[i]});
            _faces.push({nearRing[before], nearRing[i], nearPole});
            _faces.push({farRing[i], farRing[before], farPole});
        }
    }

private:
    static constexpr int RING_CORNERS = 5;
    // Radius and depth together put a ring corner at a distance of 125 from the centre, the same
    // as the poles: 113.76 squared plus 51.80 squared is about 125 squared. Change one and the
    // other has to follow.
    static constexpr double RING_RADIUS = 113.76324633562446;
    static constexpr double RING_DEPTH = 51.79694762416052;

    ThreeDeePointList addRing(double y, double phase) {
        ThreeDeePointList ring;
        for (int i = 0; i < RING_CORNERS; ++i) {
            const Point2d place = polarToPoint(RING_RADIUS, TWO_PI * (i + phase) / RING_CORNERS);
            ring.push(addCorner(place.x, y, place.y));
        }
        return ring;
    }

    int getSideColor(int index) const override {
        // Uses the corners as they are now placed, so a face changes shade as it turns while the
        // light stays on the left. A mean x of 0 gives an even blend of the two colours.
        double meanX = 0;
        for (const Ref<ThreeDeePoint>& corner : _faces[index])
            meanX += corner->getLocalCoords().x / _faces[index].count();
        return blendColors(_colors.superLight, _colors.dark,
                           fractionBetween(-BALL_RADIUS, BALL_RADIUS, meanX));
    }
};

// Gives all the constructors one signature, so that they fit in the same table.
template <class Solid>
Ref<QuizShape> makeSolid(const QuizColors& colors) {
    return make<Solid>(colors);
}

} // namespace

Array<QuizSolid> getQuizSolids() {
    // The names are also the keys that Quiz compares with its targets. Each name it can ask for
    // needs an entry here, or the quiz could not be passed.
    return {{"cone", makeSolid<QuizShapeCone>},
            {"cube", makeSolid<QuizShapeCube>},
            {"cylinder", makeSolid<QuizShapeCylinder>},
            {"sphere", makeSolid<QuizShapeSphere>},
            {"icosahedron", makeSolid<QuizShapeIcosahedron>},
            {"pyramid", makeSolid<QuizShapePyramid>},
            {"torus", makeSolid<QuizShapeTorus>},
            {"hemisphere", makeSolid<QuizShapeHemisphere>}};
}

} // namespace quillory
