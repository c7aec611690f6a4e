/*
 * Builds a strip of four-cornered plates between two rows of points, then sorts the plates by
 * depth onto two surfaces, so that something can be stacked between them.
 */
#include "letters/k/knight/striped_band.h"

namespace quillory::letter_k {

StripedBand::StripedBand(const ThreeDeePointList& rowA, const ThreeDeePointList& rowB, bool closed) {
    for (int i = 0; i < rowA.count() - (closed ? 0 : 1); ++i) {
        // The wrap matters when closed: with four points, plate 3 joins point 3 to point 0, while
        // an open band ends at plate 2.
        const int next = wrapIndex(i + 1, rowA.count());
        plates.push(make<ThreeDeeLooseShape>(ThreeDeePointList{rowA[i], rowB[i], rowB[next], rowA[next]}));
    }
}

void StripedBand::setColors(int outerEven, int outerOdd, int inner) {
    for (int i = 0; i < plates.count(); ++i)
        plates[i]->setColors(i % 2 == 0 ? outerEven : outerOdd, inner);
}

void StripedBand::drawAround(const ThreeDeePoint& middle, Graphics& fore, Graphics& aft) {
    fore.clear();
    aft.clear();
    for (const Ref<ThreeDeeLooseShape>& plate : plates) {
        plate->setDrawTarget(plate->depth() > middle.depth() ? fore : aft);
        plate->drawShape(false);
    }
}

} // namespace quillory::letter_k
