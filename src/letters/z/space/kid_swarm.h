#pragma once

#include "threedee/three_dee_part.h"
#include "timing/prog_counter.h"

namespace quillory {
class Palette;
class ThreeDeeOval;
} // namespace quillory

namespace quillory::letter_z {

class SpaceTheEnd;
class SwooperModel;
class SwooperRender;

/// The motion of every flying kid.
class KidSwarmModel : public Object {
public:
    explicit KidSwarmModel(int count);

    void addKid(int index);
    void step();
    const Ref<SwooperModel>& getKidSwoopModel(int index) const { return _allKids[index]; }
    const Array<Ref<SwooperModel>>& kids() const { return _allKids; }
    void setTouchActive(bool on);
    /// Whether any kid has been let go after a drag.
    bool hasCaughtAndReleased() const { return _caughtAndReleased; }
    bool anyKidBeingDragged() const;
    int numSwarmites() const { return _numSwarmites; }
    void setNumSwarmites(int count) { _numSwarmites = count; }

private:
    int _numSwarmites = 0;
    Array<Ref<SwooperModel>> _allKids;
    bool _caughtAndReleased = false;
};

/// The figures of the flying kids, each in colours of its own, in a layer behind the closing letters or in
/// front of them as they come nearer, the kids in front casting their shadows on the letters.
class KidSwarmRender : public ThreeDeePart {
public:
    KidSwarmRender(const Ref<ThreeDeePoint>& anchor, const Ref<KidSwarmModel>& model, Ref<Palette> kidPalette,
                   int bgColor, Ref<Sprite> shadowMask, Ref<SpaceTheEnd> theEnd);

    void addRender(const Ref<SwooperModel>& model);
    /// A colour taken out of the palette, so that no two kids share it. An empty palette is filled again
    /// from the kids' own colours.
    int getAndRemoveColor(Palette& palette, std::string_view subPalette);
    void updateRender(const ThreeDeeTransform& transform, bool masking);
    const Array<Ref<SwooperRender>>& getRenders() const { return _renders; }
    /// Something that flies among the kids, behind those in front.
    void addMiddleLayerObject(Ref<DisplayObject> object);

    const Ref<DepthContainer>& aftContainer() const { return _aftContainer; }
    const Ref<DepthContainer>& foreContainer() const { return _foreContainer; }

private:
    /// A new kid's colours: skin, suit, buttons and hair.
    Ref<Palette> getRandomPalette();
    void changeLayer(SwooperRender& render, double swarmDepth);

    Array<Ref<SwooperRender>> _renders;
    Ref<Palette> _kidPalette;
    Ref<Palette> _workPal;
    IntArray _hairTypes;
    int _bgColor = 0;
    Ref<Sprite> _shadowMask;
    Ref<SpaceTheEnd> _theEnd;
    Ref<DepthContainer> _aftContainer = make<DepthContainer>();
    Ref<DepthContainer> _foreContainer = make<DepthContainer>();
    Ref<DepthContainer> _midContainer = make<DepthContainer>();
};

/// The kids in space suits who swoop round the end of the zoom, and yell now and then. A finger can catch one
/// and fling it.
class KidSwarmHandler : public ThreeDeePart {
public:
    KidSwarmHandler(const Ref<ThreeDeePoint>& anchor, Ref<KidSwarmModel> model, Ref<Palette> kidPalette,
                    int bgColor, Ref<Sprite> shadowMask, Ref<SpaceTheEnd> theEnd);

    void addMiddleLayerObject(Ref<DisplayObject> object);
    void setTouchActive(bool on);
    void step();
    void updateRender(const ThreeDeeTransform& transform, bool masking);
    bool anyKidIsDragged() const;

    const Ref<KidSwarmModel>& getModel() const { return _model; }
    const Ref<KidSwarmRender>& getRender() const { return _render; }

private:
    Ref<KidSwarmModel> _model;
    Ref<KidSwarmRender> _render;
    CounterWithVariation _soundCounter;
    double _volThrottle = 1;
};

/// The kids seen from afar while the zoom flies toward space: a coloured star each, stretching into a streak
/// along its flight as the zoom speeds up.
class StarLayerDance : public ThreeDeePart {
public:
    /// Each star takes its kid's suit colour: the kids' figures must have been dressed first.
    StarLayerDance(const Ref<ThreeDeePoint>& anchor, Ref<KidSwarmModel> model, int starColor);

    void step();
    void render();
    void setZoomProg(double prog);

    const Array<Ref<ThreeDeeOval>>& stars() const { return _stars; }

private:
    Array<Ref<ThreeDeeOval>> _stars;
    double _zoomProg = 0;
    Ref<KidSwarmModel> _model;
};

} // namespace quillory::letter_z
