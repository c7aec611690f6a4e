#pragma once

#include "runtime/invoker.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
class DisplayObject;
class ObjPosSet;
class Palette;
class ThreeDeeTransform;
} // namespace quillory

namespace quillory::letter_u {

class TearManager;
class U_Ear;
class U_EyeHole;
class U_EyeLarge;
class U_Freckles;
class U_HairStrands;
class U_HairTufts;
class U_Mouth;
class U_Nose;
class U_Part;

/// The face that the upset U grows: two unequal eyes, a mouth, ears and a nose on its edges, freckles,
/// hair, and tears. It keeps every piece in place on the rolling, changing letter, and turns the scene's
/// happiness into a smile, a raised lid and an end to the tears.
class FaceHandler : public ThreeDeePart {
public:
    /// The callback comes at the first release of each touchable piece.
    FaceHandler(const Ref<ThreeDeePoint>& anchor, const BezierPath& letterPath, const Palette& palette,
                int lidColor, Invoker<void()> onFirstTouch, Point2d stageSize);
    ~FaceHandler() override;

    void setIntroProg(double prog);
    /// From 0, upset, to 1, happy.
    void setHappy(double happy);
    void setThickness(double thickness);
    void step(const BezierPath& letterPath, double rollAngle, const ThreeDeeTransform& total);
    void customRender(const ThreeDeeTransform& view, const ThreeDeeTransform& total);

    void setTouchActive(bool active);
    bool isDragging() const;
    /// What a finger may also drag the whole U by.
    Array<Ref<DisplayObject>> getShapeObjects() const;
    void setLookCoords(std::string_view key, Point2d global, int frames);
    double getEyeTouchProg() const;
    double getMouthTouchProg() const;
    void forceMouthSound();
    void insertUmbrella(const Ref<DisplayObject>& umbrella);
    void addBlockerSides(const Array<Ref<DisplayObject>>& sides);

    const Ref<DepthContainer> faceClip = make<DepthContainer>(); ///< In front of the letter.
    const Ref<DepthContainer> midClip = make<DepthContainer>();  ///< On its edges, behind its sides.
    const Ref<DepthContainer> aftClip = make<DepthContainer>();  ///< Hair, and later the umbrella.

    const U_Mouth& mouth() const { return *_mouth; }
    const U_EyeLarge& eyeLarge() const { return *_eyeLarge; }
    const TearManager& tears() const { return *_tearManager; }
    const Array<Ref<U_Part>>& touchableParts() const { return _touchActivationParts; }

private:
    void addToFace(const Ref<U_Part>& part, const ObjPosSet& layout, std::string_view key, double sizeFactor);
    void attachToSkin(const Ref<U_Part>& part, double frac);

    Ref<ThreeDeePoint> _frontPoint;  ///< On the letter's front face.
    Ref<ThreeDeePoint> _middlePoint; ///< Halfway through the letter.
    Ref<U_Ear> _leftEar;
    Ref<U_Ear> _rightEar;
    Ref<U_Nose> _nose;
    Ref<U_Mouth> _mouth;
    Ref<U_EyeLarge> _eyeLarge;
    Ref<U_EyeHole> _eyeSmall;
    Ref<U_Freckles> _freckles;
    Ref<U_HairTufts> _hair;
    Ref<U_HairStrands> _strands;
    Ref<TearManager> _tearManager;
    Array<Ref<U_Part>> _parts;
    Array<Ref<U_Part>> _sideParts;
    FloatArray _sideFracs;
    Array<Ref<U_Part>> _touchActivationParts;
};

} // namespace quillory::letter_u
