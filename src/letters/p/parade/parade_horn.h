#pragma once

#include "display/bezier_shapes.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/p/parade/parade_decoration.h"
#include "sound/fired_sounds.h"
#include "timing/prog_counter.h"

namespace quillory::letter_p {

/// A golden horn on the stem of its marcher. A touch blows it: a tune when it lands on the horn's top or its
/// bell, a sour note elsewhere; while the sound lasts the bell swells and flutters.
class ParadeHorn : public ParadeDecoration {
public:
    static constexpr double SWELL_LENGTH = 10;

    void onTouch(Point2d at) override;
    void updateRender() override;

    bool isBlowing() const { return _hornIsBlowing; }
    double swell() const { return _hornBlowCounter.getProg(); }
    const Array<Ref<BezierLinkedShape>>& hitForms() const { return _hornHitForms; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;
    Ref<BezierLinkedShape> addForm(std::string_view path, int color, bool inFront, double lineWidth = 0,
                                   int lineColor = 0);
    void swellTheBell();

    Ref<BezierGroupBlended> _renderGroup;
    Array<Ref<BezierLinkedShape>> _renderForms;
    Array<Ref<BezierLinkedShape>> _hornHitForms;
    bool _hornIsBlowing = false;
    SoundHandle _blowSound;
    ProgCounter _hornBlowCounter{SWELL_LENGTH};
    double _blowOsc = 0;
};

} // namespace quillory::letter_p
