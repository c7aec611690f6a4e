/*
 * Hands out one shared instance of each stateless curve, and evaluates the chained curve and the
 * arm's shade.
 */
#include "timing/curve_handler.h"

namespace quillory {
namespace {

// Each handler type instantiates its own static, made on the first call.
template <class Handler>
const Ref<CurveHandler>& shared() {
    static const Ref<CurveHandler> handler = make<Handler>();
    return handler;
}

} // namespace

const Ref<CurveHandler>& CurveHandler::noCurveHandler() {
    return shared<CurveHandler>();
}

const Ref<CurveHandler>& CurveHandler::sCurveHandler() {
    return shared<CurveHandlerSCurve>();
}

const Ref<CurveHandler>& CurveHandler::easeInHandler() {
    return shared<CurveHandlerEaseIn>();
}

const Ref<CurveHandler>& CurveHandler::easeOutHandler() {
    return shared<CurveHandlerEaseOut>();
}

const Ref<CurveHandler>& CurveHandler::easeInZenoHandler() {
    return shared<CurveHandlerEaseInZeno>();
}

NestedCurveHandler::NestedCurveHandler(Array<Ref<CurveHandler>> handlers) : _handlers(std::move(handlers)) {
    // Reversed once here, so that getVal can feed each result forward.
    _handlers.reverse();
}

double NestedCurveHandler::getVal(double x) const {
    for (const Ref<CurveHandler>& handler : _handlers)
        x = handler->getVal(x);
    return x;
}

double ArmShadeCurveHandler::getVal(double) const {
    // The argument is ignored. With shadeOffset 100 and shadeDist 20, px 90 gives 1 - 10 / 20 =
    // 0.5, and px 80 gives 0.
    return 1 - clampToUnit((shadeOffset - px) / shadeDist);
}

} // namespace quillory
