#pragma once

#include "display/shapelet.h"

#include <deque>

namespace quillory {

/// Lends out primitives that belong to no surface, and makes more when it runs dry.
class ShapeletWell {
public:
    ShapeletWell() {
        for (Shapelet& shapelet : _all)
            returnShapelet(shapelet);
    }

    Shapelet& checkoutShapelet() { return _free.isEmpty() ? _all.emplace_back() : *_free.pop(); }
    void returnShapelet(Shapelet& shapelet) { _free.push(&shapelet); }

private:
    static constexpr std::size_t INITIAL_COUNT = 500;

    std::deque<Shapelet> _all = std::deque<Shapelet>(INITIAL_COUNT);
    Array<Shapelet*> _free;
};

} // namespace quillory
