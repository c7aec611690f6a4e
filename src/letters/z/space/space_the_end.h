#pragma once

#include "display/shape.h"
#include "geometry/bounds.h"
#include "letters/z/space/night_rim.h"
#include "motion/springs/simple_oscillator.h"
#include "runtime/hash.h"
#include "threedee/three_dee_part.h"
#include "timing/bounce_counter.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class BezierGroup;
class BezierPath;
class Palette;
class ThreeDeeThickShape;
} // namespace quillory

namespace quillory::letter_z {

/// One thick letter of THE END. It flies in from far behind along its path, sways, swells when a finger is
/// near, leans after a dragging finger, and flies back out on its third touch or when its time is up.
class ZoomLetter : public ThreeDeePart {
public:
    static constexpr double THICKNESS = 35;
    static constexpr double FLY_DEPTH = 1500;
    static constexpr int OUTRO_LENGTH = 120;
    static constexpr double SWELL_REACH = 100;
    static constexpr int TOUCHES_TO_LEAVE = 3;
    static constexpr double RIM_WIDTH = NIGHT_RIM_WIDTH;

    struct Build {
        std::string_view menuLetterKey; ///< Whose menu letter gives the outline.
        const BezierPath* path;         ///< The flight, ending where the letter comes to rest.
        int side = 1;                   ///< 1 for a path that ends heading right, -1 for one heading left.
        double scale = 1;
        double rotation = 0;
        int faceColor = 0;
        int sideColor = 0;
        int fadeColor = 0;
        double swayPhase = 0;
        int timeOut = 0; ///< Frames on show before it leaves by itself.
        std::string_view touchName;
    };

    ZoomLetter(const Ref<ThreeDeePoint>& anchor, const Build& build, Invoker<void(ZoomLetter&)> onOutroBegin);

    void stepIntro(double x);
    void stepOutro(double x);
    void stepPathSlide(double x, int dir);
    void step();
    void customRender(const ThreeDeeTransform& transform) override;
    /// The front faces, in the side colour, as a silhouette for the kids' shadows to show through.
    void renderFaceToShadowGraphics(Graphics& graphics) const;
    void updateVizBounds();
    const Bounds& getVizBounds() const { return _vizBounds; }
    const Ref<Shape>& rim() const { return _rimLayer; }
    void setTouchActive(bool on);

    /// On its way in, on show or on its way out.
    bool isActive() const { return currSlideProg > 0; }
    bool isLeaving() const { return _doOutro; }
    void beginOutro();
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

    int touchCount() const { return _touchCount; }
    int releaseCount = 0;
    double currSlideProg = -1;
    double swell() const { return _swellCounter.getProg(); }
    Point2d dragLean() const { return _dragTracker.getPos(); }
    const Ref<ThreeDeePoint>& slidePoint() const { return _slidePoint; }
    const Ref<TouchHandler>& touchHandler() const { return _touchHandler; }

private:
    void buildForms(std::string_view menuLetterKey, double scale);
    void drawRim();
    bool isFingerNearRestingPlace(Point2d touchCoords) const;
    void onTouch(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);

    double _rote = 0;
    ThreeDeeTransform _finalTrans;
    Array<Ref<ThreeDeeThickShape>> _forms;
    double _osc = 0;
    double _oscSpin = 0;
    double _oscTilt = 0;
    Ref<BezierPath> _introPath;
    Point2d _pos;
    double _pathAng = 0;
    Ref<ThreeDeePoint> _slidePoint;
    int _side = 1;
    double _zRote = 0;
    int _sideColor = 0;
    int _fadeColor = 0;
    Bounds _vizBounds = Bounds::cleared();
    Ref<TouchHandler> _touchHandler;
    SimpleSpringTracker2d _dragTracker{{}, {}, 0.1, 0.9};
    Point2d _initDragTrackPos;
    Ref<Shape> _rimLayer = make<Shape>();
    Ref<Shape> _frontLayer = make<Shape>();
    Ref<Shape> _backLayer = make<Shape>();
    Ref<Shape> _sideLayer = make<Shape>();
    ProgCounter _outroCounter{OUTRO_LENGTH};
    int _touchCount = 0;
    BounceCounter _swellCounter{0.1, 0.9};
    bool _doOutro = false;
    Invoker<void(ZoomLetter&)> _onOutroBegin;
    ProgCounter _outroTimeOut;
};

/// The words THE END: six letters that fly in one after another and leave when they are done, with the
/// flying kids' shadows on their faces.
class SpaceTheEnd : public ThreeDeePart {
public:
    static constexpr int INTRO_LENGTH = 240;
    static constexpr double THICKNESS = ZoomLetter::THICKNESS;

    /// `palette` holds "a" to "f", each with "face" and "side"; letters fade into `fadeColor` as they go.
    SpaceTheEnd(const Ref<ThreeDeePoint>& anchor, Ref<Palette> palette, int fadeColor);

    void stepAndRender();
    void setTouchActive(bool on);
    /// The last letter of the fly-in lies on top.
    void setFinalStacking();
    bool anyLettersPresent() const;
    bool lettersPresent() const { return anyLettersPresent(); }
    /// Whether any letter on screen overlaps the box.
    bool checkBoundsHit(const Bounds& bounds);
    const Ref<Sprite>& getShadowMask() const { return _shadowMask; }
    double getShadowPlaneDepth() const;
    bool getIsMasking() const { return _isMasking; }
    int numLettersReleased() const;

    /// By path key: "T", "H", "E_0", "E_1", "N", "D".
    Ref<ZoomLetter> getLetter(std::string_view key) const { return _letters.getObject(key); }
    const Array<Ref<ZoomLetter>>& lettersInSequence() const { return _lettersInSequence; }
    const Ref<Sprite>& foreLayer() const { return _foreLayer; }
    const Ref<Sprite>& outroLayer() const { return _outroLayer; }

private:
    struct LetterLayout {
        std::string_view menuLetter;
        std::string_view pathKey;
        std::string_view paletteKey;
        int side;
        double spacing;
        double swayPhase;
        int timeOut;
        std::string_view touchName;
    };

    void addLetter(const LetterLayout& layout);
    void addToStage(std::string_view key) { _foreLayer->addChild(_letters.getObject(key)); }
    void addIntroSequence(std::string_view key) { _lettersInSequence.push(_letters.getObject(key)); }
    void onLetterOutro(ZoomLetter& letter);
    void setMaskState(bool on);

    Hash<Ref<ZoomLetter>> _letters;
    Ref<Palette> _letterPalette;
    double _letterScale = 1;
    double _xTracker = 0;
    double _xSpread = 0;
    Ref<BezierGroup> _endLetterPaths;
    ProgCounter _introCounter{INTRO_LENGTH};
    Array<Ref<ZoomLetter>> _lettersInSequence;
    Ref<Shape> _maskedShadowShape = make<Shape>();
    Ref<Sprite> _shadowMask = make<Sprite>();
    bool _boundsUpdated = false;
    Ref<ThreeDeePoint> _shadowPlanePoint;
    Ref<Sprite> _foreLayer = make<Sprite>();
    Ref<Sprite> _outroLayer = make<Sprite>();
    int _fadeColor = 0;
    bool _isMasking = false;
};

} // namespace quillory::letter_z
