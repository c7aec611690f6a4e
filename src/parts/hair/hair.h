#pragma once

#include "display/shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {

class BezierPath;

/// The head that a style is cut for.
struct HairFit {
    double headRadius = 0;
    double hairRadius = 0; ///< Of the hair dome.
    double scale = 1;      ///< Multiplies the style's own measures.
};

/// A hair style. It is not on the display list itself: the head takes in its pieces, and it redraws them
/// every frame. Pieces are drawn white and coloured by a tint. The base is a plain cap, with no pieces.
class Hair : public ThreeDeePartAlias {
public:
    using Pieces = Array<Ref<DisplayObject>>;

    Hair(const Ref<ThreeDeePoint>& anchor, const HairFit& fit) : ThreeDeePartAlias(anchor), _fit(fit) {}

    virtual void setColors(int hairColor, int skinColor);

    /// Whether its pieces paint over the face, so that the eyes and mouth have to go on top of them.
    virtual bool paintsOverFace() const { return false; }

    const HairFit& fit() const { return _fit; }

    /// Behind the head, sorted with it by depth, and in front of it.
    const Pieces& getBgClips() const { return _bgClips; }
    const Pieces& getParts() const { return _parts; }
    const Pieces& getFgClips() const { return _fgClips; }

protected:
    static constexpr int WHITE = 0xFFFFFF;

    /// A copy of one of the drawn hairlines and strands. A missing one is reported, and null: the style
    /// then goes without that piece.
    static Ref<BezierPath> getHairPath(std::string_view label);

    /// The same at a scale, ready to be sampled by length.
    static Ref<BezierPath> getStrandPath(std::string_view label, double scale);

    /// Strokes on a very small head are drawn enlarged, into a shape that shrinks them back.
    double getDrawScale() const { return _fit.scale >= 0.5 ? 1 : 10; }
    Ref<DepthShape> addStrokeShape(Pieces& layer) const;

    bool isOnNearSide(const ThreeDeePoint& point) const { return point.py < anchorPoint->py; }

    Pieces _bgClips;
    Pieces _parts;
    Pieces _fgClips;
    int _hairColor = 0;

private:
    HairFit _fit;
};

} // namespace quillory
