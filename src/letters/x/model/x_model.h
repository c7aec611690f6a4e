#pragma once

#include "letters/x/model/bar_model.h"
#include "letters/x/model/mallet_model.h"
#include "runtime/array.h"

namespace quillory {
class BezierGroup;
class Palette;
} // namespace quillory

namespace quillory::letter_x {

/// The one model behind both pictures: a bar for each vertebra of the spine and a mallet for each long bone.
/// It sways them as bones, and plays the xylophone: it queues the bars that are touched and sends the two
/// mallets, in turn, to strike them.
class XModel : public Object {
public:
    /// The least number of frames between sending one mallet and the next.
    static constexpr double DEPLOY_GAP = 6;
    static constexpr int MALLET_COUNT_MAX = 12;

    XModel(const BezierGroup& bones, const Palette& palette);

    const Array<Ref<BarModel>>& getBars() const { return barModels; }
    const Ref<MalletModel>& getMallet(int index) const { return malletModels[index]; }
    const Array<Ref<MalletModel>>& getMallets() const { return malletModels; }

    void stepBones();
    void initXylophone();

    /// Queues a bar to be struck, once.
    void addXylophoneTouch(int barIndex);

    /// Answers whether a bar was struck this frame.
    bool stepXylophone();

    /// Sends the mallet to any bar at once, whatever waits in the queue.
    void strikeRandomBar(int malletIndex);

    int hitCount() const { return _hitCount; }
    const IntArray& queue() const { return touchedBarsQueue; }

    Array<Ref<BarModel>> barModels;
    Array<Ref<MalletModel>> malletModels;

private:
    void buildBars(const BezierGroup& bones, const Palette& palette);
    void buildMallets(const BezierGroup& bones, const Palette& palette);
    bool stepStrikes();
    void dispatchMallets();

    int _hitCount = 0;
    IntArray touchedBarsQueue;
    ProgCounter deployMalletCounter{DEPLOY_GAP};
    int malletIndex = 0;
};

} // namespace quillory::letter_x
