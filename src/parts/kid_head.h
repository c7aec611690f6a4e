#pragma once

#include "threedee/three_dee_part.h"

namespace quillory {

class Hair;
class KidFace;
class ThreeDeeDisc;
class ThreeDeeDome;

/// A child's round head, looking along +x: a face dome below, a hair dome above, and one of eleven hair
/// styles.
class KidHead : public ThreeDeePart {
public:
    enum HairType : int {
        BRAIDS_DYNAMIC,
        ROPE,
        CURLS,
        LONG_DYNAMIC, ///< Looks and hangs like LONG_STATIC.
        SHORT,
        BUN,
        SIDE_SPROUTS,
        TOP_SPROUT,
        FADE, ///< Fits heads up to radius 22; on larger ones its dome swells out of the flat top.
        LONG_STATIC,
        TOP_BRAID,
    };

    /// The styles that children dressed at random wear.
    static IntArray getHairTypes() { return {CURLS, SHORT, ROPE, BUN, SIDE_SPROUTS, TOP_SPROUT, FADE}; }

    /// `hairRadius` holds until a style is set. Freckles are tried at places all over the head, and kept on
    /// the face.
    KidHead(const Ref<ThreeDeePoint>& anchor, double radius, double hairRadius, int frecklePlaces = 24);

    /// An unknown type keeps the present style.
    void setHairType(int type);
    void setColors(int skinColor, int hairColor);
    void setHairRad(double radius);

    /// The face dome.
    DisplayObject& getHeadBase() const;

    void customRender(const ThreeDeeTransform& transform) override;

private:
    void addFreckles(int places);
    Ref<Hair> makeHair(int type) const;
    void takeOffHair();
    void putOnHair();

    double _rad = 0;
    int _skinColor = 0;
    int _hairColor = 0;
    Ref<DepthContainer> _headShell = make<DepthContainer>();
    Ref<ThreeDeeDome> _faceDome;
    Ref<ThreeDeeDome> _hairDome;
    Ref<KidFace> _features; ///< Eyes, cheeks and mouth: without them a head reads as a ball, not a child.
    Ref<DepthContainerEntry> _faceDepthEntry;
    Ref<DepthContainerEntry> _featuresDepthEntry;
    Array<Ref<ThreeDeeDisc>> _freckles;
    Ref<Hair> _hair;
};

} // namespace quillory
