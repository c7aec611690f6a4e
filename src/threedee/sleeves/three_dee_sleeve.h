#pragma once

#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/sleeves/three_dee_sleeve_lattice.h"
#include "threedee/three_dee_part.h"

#include <span>

namespace quillory {

/// A side that may twist is better drawn as two triangles, each of which faces its own way.
enum class SleeveFacets { Quads, Triangles };

/// Sides a sleeve leaves open from the start: their facets are made, with their points and colours, but are
/// drawn only once shown.
using OpenSides = std::span<const int>;

/// A tube of flat, one-sided facets over a lattice. The owner sorts them with `updateDepths` after rendering.
/// Colours come in pairs: a facet shows the second, and the first only from behind, once it is two-sided.
class ThreeDeeSleeve : public ThreeDeePart {
public:
    using Facet = Ref<ThreeDeeLooseShape>;

    ThreeDeeSleeve(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeSleeveLattice> lattice,
                   SleeveFacets facets = SleeveFacets::Quads, OpenSides openSides = {});

    int numSides() const { return lattice->numSides(); }
    int numSegs() const { return lattice->numSegs(); }
    void updateLength(double length) { lattice->setLength(length); }
    const Ref<ThreeDeePoint>& getSpinePoint(int ring) const { return lattice->getSpinePoint(ring); }
    const ThreeDeePointList& getSegmentPoints(int ring) const { return lattice->getSegment(ring); }
    ThreeDeePointList getEdgePoints(int index) const { return lattice->getEdgePoints(index); }

    /// The half counts only among triangles.
    const Facet& getSide(int segment, int side, int half = 0) const;

    /// The live list: the facets, segment by segment, and then the caps.
    const Array<Facet>& getAllSides() const { return _sideShapes; }
    Array<Facet> getShapesForSide(int side) const;
    Array<Facet> getShapesForSegment(int segment) const;

    /// Caps close the first and the last ring, and lie over every facet.
    void makeBaseCap();
    void makeEndCap();

    /// A hidden facet leaves the sleeve, and is no longer drawn.
    void setShapeVisible(const Facet& shape, bool shown);
    void setSegmentVisible(int segment, bool shown);
    void removeSide(int segment, int side, int half = 0) {
        setShapeVisible(getSide(segment, side, half), false);
    }

    void setColor(int color) override { setColors(color, color); }
    void setColors(int color1, int color2);
    void setSideColor(int side, int color1, int color2);
    void setSideColor(int side, int color) { setSideColor(side, color, color); }
    void setSegColor(int segment, int color1, int color2);
    void setSideColors(int segment, int side, int color1, int color2);
    void setSegAndSideColor(int segment, int side, int color1, int color2) {
        setSideColors(segment, side, color1, color2);
    }

    /// -1 turns the tube inside out.
    void setSideFacing(int facing);
    void setOneSided(bool oneSided);
    void setSideCheckIndices(int a, int b, int c);

    void customRender(const ThreeDeeTransform& transform) override;

    /// The two halves of rendering.
    void customLocateLattice(const ThreeDeeTransform& transform) {
        lattice->customLocateAllPoints(transform);
    }
    void drawShapes(bool clearFirst = true);

    const Ref<ThreeDeeSleeveLattice> lattice;
    Facet baseCap; ///< Null until made.
    Facet endCap;

protected:
    /// Makes a facet or a cap, given the sleeve's own point.
    using MakeSideShape = Facet (*)(const Ref<ThreeDeePoint>& anchor, SharedPoints points);

    ThreeDeeSleeve(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeSleeveLattice> lattice, SleeveFacets facets,
                   MakeSideShape makeSideShape, OpenSides openSides = {});

    int shapesPerSide() const { return _facets == SleeveFacets::Triangles ? 2 : 1; }
    const Array<Facet>& shownSides() const { return _sidesForRender; }

private:
    Facet addSideShape(ThreeDeePointList points);
    void addFacet(ThreeDeePointList points, bool open);
    Facet makeFacet(ThreeDeePointList points);
    void appendHalves(Array<Facet>& shapes, int segment, int side) const;

    SleeveFacets _facets = SleeveFacets::Quads;
    MakeSideShape _makeSideShape = nullptr;
    Array<Facet> _sideShapes;
    Array<Facet> _sidesForRender;
};

} // namespace quillory
