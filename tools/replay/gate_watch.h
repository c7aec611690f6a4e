#pragma once

namespace quillory::replay {

/// Keeps an eye on the way to the grown-ups' page, which opens only as a parental gate is answered with
/// exactly the solids that it names.
class GateWatch {
public:
    /// After each frame. False when the page has opened in that frame without such an answer at a gate on
    /// screen.
    bool check();

    /// How often the page has opened.
    int openings() const { return _openings; }

private:
    bool _wasOpen = false;
    int _openings = 0;
};

} // namespace quillory::replay
