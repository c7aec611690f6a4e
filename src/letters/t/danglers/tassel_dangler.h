#pragma once

#include "geometry/bezier/bezier_point_batch.h"
#include "letters/t/tree/tree_dangler.h"
#include "motion/webs/node_web.h"

namespace quillory {
class BezierPath;
class Graphics;
class ThreeDeeCurvableSleeveDisc;
class ThreeDeePoint;
class ThreeDeeTransform;
} // namespace quillory

namespace quillory::letter_t {

/// The tassel itself, a turned bell of discs that bends from the cord's end to where it swings.
class TasselBellHandler {
public:
    TasselBellHandler(int color, int bottomColor, std::string_view bellName);

    void updateRender(Point2d cordEnd, double cordEndAngle, Point2d bellEnd, double bellEndAngle,
                      const ThreeDeeTransform& transform);
    /// Grows it from the cord's end.
    void setScale(double scale);
    const Ref<ThreeDeeCurvableSleeveDisc>& form() const { return _form; }
    double totalLength() const { return _totalLength; }

private:
    Ref<ThreeDeePoint> _root;
    Ref<ThreeDeeCurvableSleeveDisc> _form;
    double _totalLength = 0;
    int _numBellDiscs = 0;
    FloatArray _formZVals;
    BezierPointAngleBatch _bezierProcessor;
    Ref<BezierPath> _dangleBez;
    FloatArray _progVals; ///< Where along the bend each disc sits, from the cord's end.
};

/// A cord of four nodes hanging from the branch, and the bell at its end, which swings as a pendulum that
/// lags the cord and rings at each turn of its swing.
class TasselModel {
public:
    TasselModel(double size, double attachFrac);

    void step(Point2d anchor);
    void reset(Point2d anchor);
    const NodeList& getDangleNodes() const { return _nodeWeb.nodes; }
    Point2d getAnchorNodeForce() const { return _anchorVel; }
    Point2d getBellCoords() const { return _bellCoords; }
    double getBellOrient() const { return _bellSwingAng; }
    double getAttachFrac() const { return _attachFrac; }
    double getScale() const { return _scl; }
    Point2d getBellMidPoint() const;
    double distToTouch(Point2d point) const { return pointDistance(point, getBellMidPoint()); }
    void setHitForm(TasselBellHandler* bell) { _hitObject = bell; }
    TasselBellHandler* getBellHandler() const { return _hitObject; }

    /// A finger brushing past flicks the end of the cord along with it.
    void onBrushTouch(Point2d touch, Point2d touchVel, double radius, bool bellHit);
    void releaseTouch(const Ref<TouchTracker>& touch) { _nodeWeb.onTouchRelease(touch); }

private:
    NodeWeb _nodeWeb;
    double _scl = 0;
    Point2d _anchorVel;
    Point2d _bellCoords;
    double _attachFrac = 0;
    double _bellSwingVel = 0;
    double _bellSwingAng = -HALF_PI;
    TasselBellHandler* _hitObject = nullptr;
    int _lastAccelDir = 0;
};

/// Draws a tassel's cord as a row of beads, and places its bell.
class TasselRender {
public:
    TasselRender(const TasselModel& model, int cordColor, int bellColor, int bellBottomColor,
                 std::string_view bellName);

    void render(Graphics& graphics);
    void setBellScale(double scale) { _bellHandler.setScale(scale); }
    TasselBellHandler& getBellHandler() { return _bellHandler; }

private:
    void fitPathToNodes();
    void drawCord(Graphics& graphics);

    const TasselModel& _model;
    int _numCordKnobs = 0;
    Ref<BezierPath> _danglePath;
    TasselBellHandler _bellHandler;
    BezierPointBatch _ptBatch;
    int _baseColor = 0;
    double _dangleEndAng = HALF_PI;
};

/// Three tassels of rising size hanging under the end of their branch. A finger brushing across them flicks
/// them, and their sway tugs the branch.
class TasselDangler : public TreeDangler {
public:
    void setTouchActive(bool active) override;
    const Array<std::unique_ptr<TasselModel>>& models() const { return _tasselModels; }

protected:
    void buildForm() override;
    void setFormVisible(bool visible) override;
    void setFormScale(double scale) override;
    void stepForm() override;
    void renderForm() override;
    bool formHitTest(double x, double y, bool shapeFlag) const override;

private:
    void addTassel(double attachFrac, double size, std::string_view bellName);
    bool bellIsHit(const TasselModel& model, Point2d global) const;
    bool brushHitTest(double x, double y, bool shapeFlag) const;
    void brushTouch(const Ref<TouchTracker>& tracker);
    void brushRelease(const Ref<TouchTracker>& tracker);

    Array<std::unique_ptr<TasselModel>> _tasselModels;
    Array<std::unique_ptr<TasselRender>> _tasselForms;
    Ref<Shape> _drawShape;
    int _baseColor = 0;
    int _bellColor = 0;
    int _bellColorBtm = 0;
    Ref<TouchHandler> _brushTouchHandler;
};

} // namespace quillory::letter_t
