/*
 * Builds the bars and mallets from the model and keeps them in step with it. Touches are only
 * passed on to the model, which step advances; updateRender then reads the new state back and
 * draws it. Within a frame the mallets are drawn first, because the places and shadow sizes of
 * their heads are handed to each bar.
 */
#include "letters/x/xylophone/xylophone_handler.h"

#include <fmt/format.h>

namespace quillory::letter_x {

XylophoneHandler::XylophoneHandler(const Ref<ThreeDeePoint>& anchor, Ref<XModel> model)
    : ThreeDeePart(anchor), _model(std::move(model)) {
    const auto& barModels = _model->getBars();
    for (int i = 0; i < barModels.count(); ++i) {
        barModels[i]->setBoneFormProg(1, 0);
        bars.push(make<XylophoneBar>(anchorPoint, barModels[i], bind(&XylophoneHandler::onBarTouch),
                                     *_shadowRenderLayer, *_shadowMaskLayer, fmt::format("bar{:02}", i)));
        addPart(bars.last());
    }
    addFgClip(_shadowRenderLayer);
    addFgClip(_shadowMaskLayer);
    // The bars put their shade fills in the one layer and the heads' discs in the other, so the
    // shade shows only where a disc lies.
    _shadowRenderLayer->setTextureMask(_shadowMaskLayer.get());
    for (int i = 0; i < 2; ++i) {
        mallets.push(make<XylophoneMallet>(anchorPoint, _model->getMallet(i),
                                           bind(&XylophoneHandler::onMalletTouch),
                                           fmt::format("mallet{}", i)));
        addPart(mallets.last());
    }
}

void XylophoneHandler::initXyloState() {
    for (const auto& bar : bars) {
        bar->getModel().initXyloState();
        // The position is read only after the model has been reset. The mallets need no such line,
        // since updateRender sets their coordinates each frame.
        bar->setCoords(bar->getModel().getState().pos);
    }
    for (const auto& mallet : mallets)
        mallet->getModel().initXyloState();
}

void XylophoneHandler::setIntroProg(double prog) {
    _introProg = prog;
    layMallets(prog < 1);
    for (const auto& bar : bars) {
        // The model goes first: the coordinates and sizes taken below depend on the state it works
        // out.
        bar->getModel().setBoneFormProg(1, prog);
        bar->setCoords(bar->getModel().getState().pos);
        bar->setIntroProg(prog);
        bar->onModelUpdate();
    }
    for (const auto& mallet : mallets) {
        mallet->getModel().setBoneFormProg(1, prog);
        mallet->setIntroProg(prog);
        mallet->onModelUpdate();
    }
}

void XylophoneHandler::layMallets(bool overBars) {
    // This is called on each intro step, so the mallets are added again only when the answer
    // changes. The flag starts false to match the addPart calls in the constructor.
    if (overBars == _malletsOverBars) return;
    _malletsOverBars = overBars;
    for (const auto& mallet : mallets)
        if (overBars)
            addFgClip(mallet);
        else
            addPart(mallet);
}

void XylophoneHandler::setTouchActive(bool active) {
    for (const auto& bar : bars)
        bar->setTouchActive(active);
    for (const auto& mallet : mallets)
        mallet->setTouchActive(active);
}

int XylophoneHandler::indexOf(const XylophoneBar& bar) const {
    for (int i = 0; i < bars.count(); ++i)
        if (bars[i].get() == &bar) return i;
    // A bar that is not in the list gives -1, which onBarTouch ignores.
    return -1;
}

void XylophoneHandler::onBarTouch(XylophoneBar& bar) {
    const int index = indexOf(bar);
    if (index >= 0) _model->addXylophoneTouch(index);
}

void XylophoneHandler::onMalletTouch(XylophoneMallet& mallet) {
    if (!mallet.getModel().atRest()) return;
    _model->strikeRandomBar(mallet.getModel().side() < 0 ? 0 : 1);
}

bool XylophoneHandler::step() {
    // A mallet's readiness changes as it moves, so it is asked again each frame.
    for (const auto& mallet : mallets)
        mallet->updateTouchActive();
    return _model->stepXylophone();
}

/// Each mallet turns from its bone's lie to its own as the xylophone comes in; each head's shadow shrinks as
/// it rises.
void XylophoneHandler::updateRender(const ThreeDeeTransform& view) {
    std::array<Point2d, 2> heads;
    std::array<double, 2> radii{};
    for (int i = 0; i < mallets.count() && i < 2; ++i) {
        XylophoneMallet& mallet = *mallets[i];
        const MalletModel& model = mallet.getModel();
        const Point3d head = model.getTipPos();
        heads[i] = {head.x, head.y};
        // The shadow is full size while the head touches the plane. With a tipRad of 20 it is 20
        // wide in radius at a height of 20, 10 at 170 and 0 from 320 upwards.
        radii[i] = blendNumbers(model.tipRad, 0, clampToUnit((head.z - model.tipRad) / SHADOW_HEIGHT));

        const PartState& state = model.getState();
        // The view is copied, as the bars below still need it unturned. The mallet is located by
        // the plain view and only drawn with the turned one.
        ThreeDeeTransform turned = ThreeDeeTransform(view).insertRotation(rote3dAboutY(state.yRote));
        if (_introProg < 1)
            turned.blend(ThreeDeeTransform(view).insertRotation(rote3dAboutZ(state.zRote)), 1 - _introProg);
        mallet.setCoords(state.pos);
        mallet.customLocate(view);
        mallet.customRender(turned);
    }
    for (const auto& bar : bars) {
        // Only the height is refreshed here; x and y stay as initXyloState or setIntroProg last
        // set them.
        bar->setAZ(bar->getModel().getState().pos.z);
        bar->customLocate(view);
        bar->customRender(view, heads, radii);
    }
    updateDepths();
}

} // namespace quillory::letter_x
