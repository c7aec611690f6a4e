#pragma once

#include "parts/hair/hair_short.h"
#include "parts/hair/tuft.h"

namespace quillory {

/// Short hair with a tuft on either side. The nearer one is drawn a little lighter.
class HairTuftPair : public HairShort {
public:
    void setColors(int hairColor, int skinColor) override;
    void customRender(const ThreeDeeTransform& transform) override;

protected:
    HairTuftPair(const Ref<ThreeDeePoint>& anchor, const HairFit& fit, Hairline hairline, double nearLight)
        : HairShort(anchor, fit, hairline), _nearLight(nearLight) {}

    Array<Ref<Tuft>> _tufts; ///< The one at +y, then its mirror image.
    Ref<Shape> _nearShape = addStrokeShape(_fgClips);
    Ref<Shape> _farShape;
    double _reach = 1; ///< A tuft this much nearer than the head's centre gets the full light.

private:
    double _nearLight = 0;
};

class HairBuns : public HairTuftPair {
public:
    HairBuns(const Ref<ThreeDeePoint>& anchor, const HairFit& fit);
};

/// Two pigtails. Even the far one is drawn over the head.
class HairSideSprouts : public HairTuftPair {
public:
    HairSideSprouts(const Ref<ThreeDeePoint>& anchor, const HairFit& fit);
};

/// Short hair with one tuft on the crown.
class HairTopSprout : public HairShort {
public:
    HairTopSprout(const Ref<ThreeDeePoint>& anchor, const HairFit& fit);

    void customRender(const ThreeDeeTransform& transform) override;

private:
    HairSprout _sprout;
    Ref<DepthShape> _sproutShape = addStrokeShape(_parts);
};

} // namespace quillory
