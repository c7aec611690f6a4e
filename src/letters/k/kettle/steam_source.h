#pragma once

#include "geometry/pairs.h"
#include "letters/k/kettle/steam_puff.h"

namespace quillory::letter_k {

/// A round opening that lets out puffs of steam.
class SteamSource {
public:
    /// Puffs born beyond the middle of `opening` go into `aftClip`, and are tinted more toward `fadeColor`.
    SteamSource(Ref<ThreeDeePoint> anchor, const ThreeDeeAnchored& opening, Ref<Sprite> aftClip,
                Ref<Sprite> foreClip, int fadeColor);

    void step(const ThreeDeeTransform& view);
    void customRender(const ThreeDeeTransform& view);

    Point3d pos;
    Point3d facing;
    double width = 0; ///< The opening's radius.
    double vel = 1;
    double frequency = 0;        ///< Puffs a frame.
    double scatter = 0;          ///< How far a puff leans outward, for each unit from the middle.
    double puffScale = 0;        ///< The force of a puff, from 0 to 1.
    FloatPair spreadRange{0, 1}; ///< The ring that steams, in shares of the opening's area.

private:
    void addPuff(const ThreeDeeTransform& view);
    Point3d pickPlaceOnOpening();
    void removeSpentPuffs();

    Ref<ThreeDeePoint> _anchor;
    Ref<ThreeDeePoint> _openingCenter;
    Ref<Sprite> _aftClip;
    Ref<Sprite> _foreClip;
    int _fadeColor = 0;

    Array<Ref<SteamPuff>> _puffs;
    Array<Ref<SteamPuff>> _spentPuffs;
    double _puffsDue = 0;
    double _radialStep = 0;
    double _turnStep = 0;
};

} // namespace quillory::letter_k
