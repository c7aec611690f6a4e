/*
 * Turns the wave model's height field into striped polygons and draws the rippling lip that leads
 * the water in. A step advances the model and copies its grid into 3D points; a render then
 * projects those points once and draws the stripes, which share the points along their common
 * edges. New heights or a new sweep position therefore reach the stripes only through a step,
 * while the lip reads its x from the model at render time.
 */
#include "letters/w/waves/wave_hills.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "timing/curve_handler.h"

namespace quillory::letter_w {

// The front.

/// The lip's shapes in label order, lying along x from the origin over `length`, looping back to the first.
BezierPaths WaveFront::loadLipShapes(double length) {
    const Ref<BezierGroup> drawing = DataManager::getBezierGroup("W_waveFront");
    BezierPaths shapes = drawing ? drawing->getPaths().copy() : BezierPaths{};
    shapes.sortOn([](const Ref<BezierPath>& path) { return path->label; });
    for (const auto& path : shapes) {
        path->rotatePoints(-HALF_PI);
        path->zeroPoints();
        const double longest = path->getBounds().xMax;
        if (longest > 0) path->scalePointsX(length / longest);
        path->scalePointsY(LIP_HEIGHT_SCALE);
    }
    if (shapes.isEmpty()) shapes.push(BezierPath::makeWithNumPoints(2));
    // Progress wraps from 1 back to 0, so the last shape has to equal the first or the lip would
    // jump once a cycle.
    shapes.push(shapes.first()->clone());
    return shapes;
}

WaveFront::WaveFront(const Ref<ThreeDeePoint>& anchor, int pieceCount, double bandDepth, int colorA,
                     int colorB)
    : ThreeDeeElement(anchor), _segH(bandDepth) {
    waveFrontPath = make<BezierPathSequence>(loadLipShapes(pieceCount * bandDepth));
    for (int step = 0; step < waveFrontPath->getPaths().count() - 1; ++step)
        waveFrontPath->setEasing(step, CurveHandler::sCurveHandler());

    for (int i = 0; i < pieceCount; ++i) {
        ThreeDeePointSet outline(anchorPoint);
        // An outline has 12 points: a corner, ten curve points at indices 1 to 10 and another
        // corner. updatePoints() relies on this order when it writes to j + 1 and leaves the
        // corners alone.
        outline.addPoint(0, -bandDepth * i, 0);
        for (int j = 0; j < CURVE_POINTS; ++j)
            outline.addPoint();
        outline.addPoint(0, -bandDepth * (i + 1), 0);
        auto piece = make<ThreeDeeLooseShape>(std::move(outline));
        piece->setColor(i % 2 == 1 ? colorA : colorB);
        piece->setDrawTarget(graphics());
        pieces.push(piece);
    }
    updatePoints(0);
}

/// The lip bulges sideways by the animated curve across each band's depth.
void WaveFront::updatePoints(double prog) {
    waveFrontPath->setProg(prog);
    for (int i = 0; i < pieces.count(); ++i) {
        const ThreeDeePointList& outline = pieces[i]->points();
        for (int j = 0; j < CURVE_POINTS; ++j) {
            // Neighbouring pieces meet without a gap: with bands 20 deep, piece 1 samples from 20
            // at j = 0 to 40 at j = 9, where piece 2 begins.
            const double d = _segH * (i + ratio(j, CURVE_POINTS - 1));
            outline[j + 1]->setCoords(waveFrontPath->getYForX(d), -d, 0);
        }
    }
}

void WaveFront::step() {
    _formProg += FORM_RATE;
    updatePoints(wrapToUnit(_formProg));
}

void WaveFront::customRender(const ThreeDeeTransform& transform) {
    // The pieces share this one graphics, so it is cleared before the loop; clearing it for each
    // piece would leave just the last.
    graphics().clear();
    for (const auto& piece : pieces) {
        piece->customLocatePoints(transform);
        piece->drawShape(false);
    }
}

// The water.

WaveHillsHandler::WaveHillsHandler(const Ref<ThreeDeePoint>& anchor, const Options& options)
    : ThreeDeePart(anchor), numVisibleRows(options.rows - options.hiddenRows),
      numHiddenRows(options.hiddenRows) {
    waveModel = make<WaveModel>(options.width, options.depth, options.rows, options.hiddenRows);
    numSteps = waveModel->numSteps();

    // There is one more row line than stripes, since a stripe lies between two: 10 rows with 3
    // hidden give 7 stripes and 8 lines, matching the model's numRows().
    for (int j = 0; j <= numVisibleRows; ++j) {
        rowPointArrays.push(ThreeDeePointSet(anchorPoint, numSteps));
        allPoints.concat(rowPointArrays.last());
    }
    for (int n = 0; n < numVisibleRows; ++n) {
        ThreeDeePointList outline = rowPointArrays[n].copy();
        // The second row is walked right to left, so the outline closes without crossing itself.
        for (int i = numSteps - 1; i >= 0; --i)
            outline.push(rowPointArrays[n + 1][i]);
        auto stripe = make<ThreeDeeLooseShape>(std::move(outline));
        stripe->setColor(n % 2 == 1 ? options.colorA : options.colorB);
        allSides.push(stripe);
    }
    addFgClips(allSides);

    const double bandDepth = options.depth / options.rows;
    waveFront = make<WaveFront>(anchorPoint, numVisibleRows, bandDepth, options.colorA, options.colorB);
    waveFront->setAY((numVisibleRows * 0.5 + numHiddenRows) * bandDepth - options.depth / 2);
    addBgClip(waveFront);
    updatePoints();
}

void WaveHillsHandler::step(double viewOffset, double strength) {
    waveModel->step(viewOffset, strength);
    updatePoints();
    if (_doWaveFront) waveFront->step();
}

void WaveHillsHandler::updatePoints() {
    for (int j = 0; j <= numVisibleRows; ++j)
        for (int i = 0; i < numSteps; ++i)
            rowPointArrays[j][i]->setCoords(waveModel->getPoint(i, j));
}

void WaveHillsHandler::customRender(const ThreeDeeTransform& transform) {
    customLocatePoints(allPoints, transform);
    for (const auto& stripe : allSides)
        stripe->drawShape();
    if (!_doWaveFront) return;
    waveFront->setAX(waveModel->getWaveFrontX());
    waveFront->locateAndRender(transform);
}

void WaveHillsHandler::insertAtYLayer(const Ref<DisplayObject>& object, int layer) {
    addFgClip(object, layer - numHiddenRows);
    updateDepths();
}

void WaveHillsHandler::setIntroProg(double prog, double viewOffset) {
    // Only an exact 1 ends the sweep. The flag then keeps the front from being stepped, drawn or
    // removed again, and the released columns spread out at the next step().
    if (prog == 1 && _doWaveFront) {
        waveModel->releaseIntroSweep();
        _doWaveFront = false;
        removePart(*waveFront);
        return;
    }
    waveModel->setIntroSweep(prog, viewOffset);
}

} // namespace quillory::letter_w
