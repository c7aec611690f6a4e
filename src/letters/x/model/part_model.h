#pragma once

#include "runtime/object.h"
#include "runtime/points.h"
#include "timing/prog_counter.h"

namespace quillory::letter_x {

/// Where a bone or a xylophone part is and how it is turned: a place in the model's plane, a turn about z
/// (in that plane) and a turn about y (a mallet tipping up or down).
struct PartState {
    Point3d pos;
    double zRote = 0; ///< Radians.
    double yRote = 0; ///< Radians.

    /// Position by one fraction, both turns the short way round by the other.
    static PartState blend(const PartState& a, const PartState& b, double posFrac, double roteFrac);
    static PartState blend(const PartState& a, const PartState& b, double frac) {
        return blend(a, b, frac, frac);
    }
    static PartState subtract(const PartState& a, const PartState& b);
    static PartState add(const PartState& a, const PartState& b);
    PartState& scale(double factor);
};

/// What bones and xylophone parts have in common: the state drawn this frame, a slow wobble about a rest
/// turn while they are bones, and the short roll-over that turns a bone into its xylophone part.
class PartModel : public Object {
public:
    static constexpr double OUTRO_LENGTH = 15;
    static constexpr double BREEZE_GUST = 0.001;
    static constexpr double BREEZE_PULL = 0.02;
    static constexpr double BREEZE_DRAG = 0.985;

    explicit PartModel(double baseRote) : _baseOscRote(baseRote) { currState.zRote = baseRote; }

    /// Between the bone (0) and the xylophone part (1), and from standing (0) to lying in place (1).
    virtual void setBoneFormProg(double /*formProg*/, double /*introProg*/) {}

    const PartState& getState() const { return currState; }
    void stepBones();

    bool outroBegun() const { return _outroBegun; }
    void beginOutro() { _outroBegun = true; }
    double getOutroProg() const { return _outroCounter.getProg(); }
    bool outroComplete() const { return _outroCounter.isComplete(); }

    double oscBreeze = 0; ///< The wobble's turning speed, per frame.
    PartState currState;

protected:
    double _baseOscRote = 0;

private:
    bool _outroBegun = false;
    ProgCounter _outroCounter{OUTRO_LENGTH};
};

} // namespace quillory::letter_x
