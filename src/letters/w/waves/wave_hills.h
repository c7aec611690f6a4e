#pragma once

#include "geometry/morph/bezier_sequence.h"
#include "letters/w/waves/wave_model.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory::letter_w {

/// The leading edge of the water as it sweeps in: a wavy lip of stripe-coloured pieces, one for each band of
/// the water, that ripples as it goes.
class WaveFront : public ThreeDeeElement {
public:
    static constexpr double LIP_HEIGHT_SCALE = 3;
    static constexpr double FORM_RATE = 0.01;
    static constexpr int CURVE_POINTS = 10;

    WaveFront(const Ref<ThreeDeePoint>& anchor, int pieceCount, double bandDepth, int colorA, int colorB);

    void updatePoints(double prog);
    void step();
    void customRender(const ThreeDeeTransform& transform) override;

private:
    static BezierPaths loadLipShapes(double length);

    Ref<BezierPathSequence> waveFrontPath;
    Array<Ref<ThreeDeeLooseShape>> pieces;
    double _segH = 0;
    double _formProg = 0;
};

/// The striped water of the last act: rows of points that follow the wave model, joined into stripes of two
/// alternating colours, back to front. The wagon's layers slot in between the rows.
class WaveHillsHandler : public ThreeDeePart {
public:
    struct Options {
        double width = 0;
        double depth = 0;
        int rows = 0;
        int hiddenRows = 0;
        int colorA = 0;
        int colorB = 0;
    };

    WaveHillsHandler(const Ref<ThreeDeePoint>& anchor, const Options& options);

    void step(double viewOffset, double strength);
    void customRender(const ThreeDeeTransform& transform) override;

    /// Draws the object between the rows: after stripe `layer - hidden rows - 1`.
    void insertAtYLayer(const Ref<DisplayObject>& object, int layer);
    /// At 1 the front leaves for good and the whole window is water.
    void setIntroProg(double prog, double viewOffset);
    void initWithViewOffset(double viewOffset) { waveModel->initViewX(viewOffset); }

    double getZAtCoords(double x, double y) const { return waveModel->getZAtCoords(x, y); }
    const Ref<WaveModel>& getModel() const { return waveModel; }
    const Array<Ref<ThreeDeeLooseShape>>& getStripes() const { return allSides; }
    bool showsWaveFront() const { return _doWaveFront; }

private:
    void updatePoints();

    Ref<WaveModel> waveModel;
    int numVisibleRows = 0;
    int numHiddenRows = 0;
    int numSteps = 0;
    Array<ThreeDeePointSet> rowPointArrays; ///< Back to front.
    ThreeDeePointList allPoints;
    Array<Ref<ThreeDeeLooseShape>> allSides;
    Ref<WaveFront> waveFront;
    bool _doWaveFront = true;
};

} // namespace quillory::letter_w
