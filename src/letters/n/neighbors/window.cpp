/*
 * Builds and draws an opening with depth and the shutter that closes it. Window keeps three rings
 * of corners, at the face, at the sunken floor and out at a rim, and its frame and masks share
 * those points, so locating the rings once moves the shapes built on them. setOpenProg() drives
 * WindowShutter, which first sinks and darkens and then moves away; customRender() leaves the
 * shutter out once it is fully open.
 */
#include "letters/n/neighbors/window.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "timing/curves.h"

namespace quillory::letter_n {
namespace {

constexpr double TOP_THICKNESS = 6;
constexpr double FACE_THICKNESS = 12;
constexpr int EDGE_COLOR = 0x333333;
constexpr int INNER_COLOR = 0x000000;
constexpr int PANEL_COLOR = 0x666666;

/// The rim round a face window stands out toward the viewer and is wider; a top window's reaches up.
constexpr double FACE_RIM_NEARER = -40;
constexpr double FACE_RIM_SCALE = 1.3;
constexpr double TOP_RIM_HEIGHT = 90;
constexpr double TOP_RIM_SCALE = 1.1;

/// The share of the opening spent sinking the shutter in, before it moves away.
constexpr double SINK_SHARE = 0.25;

bool isTopAxis(Vector3D orientation) {
    return orientation == Vector3D::Z_AXIS;
}

} // namespace

WindowShutter::WindowShutter(const Ref<ThreeDeePoint>& anchor, Vector3D orientation, double width,
                             double height, double retractDist)
    : ThreeDeePart(anchor), _retractDist(retractDist), _slideDist(height),
      _emergeIsVertical(isTopAxis(orientation)) {
    const double w = width / 2;
    const double h = height / 2;
    ThreeDeePointList corners;
    if (_emergeIsVertical)
        for (const Point2d corner : {Point2d{-w, h}, {-w, -h}, {w, -h}, {w, h}})
            corners.push(make<ThreeDeePoint>(anchorPoint, corner.x, corner.y, 0));
    else
        for (const Point2d corner : {Point2d{-w, h}, {-w, -h}, {w, -h}, {w, h}})
            corners.push(make<ThreeDeePoint>(anchorPoint, corner.x, 0, corner.y));
    // The corners' rest coordinates are fixed before the panel takes them, because setOpenProg()
    // measures the roll-up from iz.
    for (const auto& corner : corners)
        corner->fuseInitCoords();
    _panel = addFgClip(make<ThreeDeeShape>(anchorPoint, std::move(corners)));
    _panel->setColor(PANEL_COLOR);
}

// Returns false while the shutter is still sinking and true once it moves away.
bool WindowShutter::setOpenProg(double prog) {
    if (prog < SINK_SHARE) {
        const double sunk = curveScurve(prog / SINK_SHARE);
        if (_emergeIsVertical)
            setAZ(-_retractDist * sunk);
        else
            setAY(_retractDist * sunk);
        _panel->setColor(blendColors(_colorLight, _colorDark, sunk));
        return false;
    }
    // Maps the rest of the opening onto 0 to 1: a prog of 0.25 gives (1 - 1) / 3 = 0, 0.5 gives 1
    // / 3 and 1 gives (4 - 1) / 3 = 1. The 3 is 1 / SINK_SHARE - 1 and must change with it.
    const double away = curveScurve((prog / SINK_SHARE - 1) / 3);
    if (_emergeIsVertical) {
        setAZ(-_retractDist);
        setAX(_slideDist * away);
    } else {
        // The top edge stays while the bottom rises: the panel rolls up into the top of the opening.
        setAY(_retractDist);
        setAZ(_slideDist * away);
        // Corners 0 and 3 are the ones at z = height / 2. With a height of 40 and away at 0.5, the
        // panel rises by 20 while these drop from 20 to 0, so they still show at 20; at 1 the
        // bottom has reached them.
        for (const int top : {0, 3}) {
            ThreeDeePoint& corner = *_panel->getPoint(top);
            corner.z = corner.iz - _slideDist * away;
        }
    }
    _panel->setColor(_colorDark);
    return true;
}

void WindowShutter::customRender(const ThreeDeeTransform& transform) {
    _panel->customLocate(transform);
    _panel->customRender(transform);
}

void WindowShutter::setPalette(int light, int dark) {
    _colorLight = light;
    _colorDark = dark;
}

Window::Window(const Ref<ThreeDeePoint>& anchor, Vector3D orientation, double width, double height,
               DepthContainer& innerLayer, Sprite& innerMask, Sprite& outerMask)
    : ThreeDeePart(anchor), _thickness(isTopAxis(orientation) ? TOP_THICKNESS : FACE_THICKNESS) {
    const Array<Point3d> corners = getWindowPts(width, height, orientation);
    // Three separate sets of points, because the rim and the floor are moved off the face below
    // while the outer ring stays.
    _windowPtsOuter = makeCorners(corners);
    _windowPtsInner = makeCorners(corners);
    _windowPtsOuterMask = makeCorners(corners);
    for (const auto& rim : _windowPtsOuterMask) {
        if (isTopAxis(orientation))
            rim->setRestPose({rim->x * TOP_RIM_SCALE, rim->y * TOP_RIM_SCALE, TOP_RIM_HEIGHT});
        else
            rim->setRestPose({rim->x * FACE_RIM_SCALE, FACE_RIM_NEARER, rim->z * FACE_RIM_SCALE});
    }

    _windowFrameInnerMask = make<ThreeDeeLooseShape>(_windowPtsOuter.copy());
    // Each edge is a wall from the face down to the floor. It shares the corner points, so it
    // follows when the floor is sunk further down; the modulo joins the last corner to the first.
    for (int i = 0; i < _windowPtsOuter.count(); ++i) {
        const int next = (i + 1) % _windowPtsOuter.count();
        auto edge = make<ThreeDeeLooseShape>(ThreeDeePointList{_windowPtsOuter[i], _windowPtsOuter[next],
                                                               _windowPtsInner[next], _windowPtsInner[i]});
        edge->setColor(EDGE_COLOR);
        _windowEdges.push(std::move(edge));
    }
    // The outline takes outer corners 0, 1 and 2 and returns by the rim's 2, 3 and 0. On a face
    // window that covers the opening and a margin to the left and below, but ends at the opening's
    // top and right edges.
    if (_windowPtsOuter.count() == 4) {
        _windowFrameOuterMask = make<ThreeDeeLooseShape>(
            ThreeDeePointList{_windowPtsOuter[0], _windowPtsOuter[1], _windowPtsOuter[2],
                              _windowPtsOuterMask[2], _windowPtsOuterMask[3], _windowPtsOuterMask[0]});
    } else {
        _windowFrameOuterMask = make<ThreeDeeLooseShape>(ThreeDeePointList{});
    }
    _windowFrameOuterMask->graphics().setDrawToCenter();

    for (const auto& floor : _windowPtsInner) {
        if (isTopAxis(orientation))
            floor->setRestPose({floor->x, floor->y, -_thickness});
        else
            floor->setRestPose({floor->x, _thickness, floor->z});
    }
    _windowFrameInnerFill = make<ThreeDeeLooseShape>(_windowPtsInner.copy());
    _windowFrameInnerFill->setColor(INNER_COLOR);

    _shutter = make<WindowShutter>(anchorPoint, orientation, width, height, _thickness);

    addBgClip(_windowContent);
    _innerClip->addBgClip(_windowFrameInnerFill);
    _innerClip->addFgClips(_windowEdges);
    _outerClip->addFgClip(_shutter);
    _windowContent->addFgClip(_outerClip);
    // The floor, walls and masks hang in the caller's layers and not under this window, so hiding
    // the window does not hide them; clearDrawing() empties them.
    innerLayer.addBgClip(_innerClip);
    innerMask.addChild(_windowFrameInnerMask);
    outerMask.addChild(_windowFrameOuterMask);
}

// The corners go round the opening, so neighbours in the list share a side; the walls and the
// outer mask count on that. An axis other than Y or Z gives no corners, and then no walls are
// made.
Array<Point3d> Window::getWindowPts(double width, double height, Vector3D orientation) {
    const double w = width / 2;
    const double h = height / 2;
    if (orientation == Vector3D::Y_AXIS) return {{-w, 0, h}, {w, 0, h}, {w, 0, -h}, {-w, 0, -h}};
    if (orientation == Vector3D::Z_AXIS) return {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
    return {};
}

ThreeDeePointList Window::makeCorners(const Array<Point3d>& corners) const {
    ThreeDeePointList points;
    for (const Point3d corner : corners) {
        points.push(make<ThreeDeePoint>(anchorPoint));
        points.last()->setRestPose(corner);
    }
    return points;
}

void Window::setOpenProg(double prog) {
    // Only an exact 1 counts as open; a value just below it keeps the shutter drawn.
    _shutterFullyOpen = prog == 1;
    _shutter->setOpenProg(prog);
}

void Window::customRender(const ThreeDeeTransform& transform) {
    // Must come first: the loose shapes below draw from these points as located here.
    for (const ThreeDeePointList* points : {&_windowPtsOuter, &_windowPtsInner, &_windowPtsOuterMask})
        customLocatePoints(*points, transform);
    _windowFrameInnerMask->drawShape();
    _windowFrameInnerFill->drawShape();
    for (const auto& edge : _windowEdges)
        edge->drawShape();
    _windowFrameOuterMask->drawShape();

    _shutter->setVisible(!_shutterFullyOpen);
    if (_shutterFullyOpen) return;
    _shutter->customLocate(transform);
    _shutter->customRender(transform);
}

void Window::clearDrawing() {
    _windowFrameInnerFill->graphics().clear();
    _windowFrameInnerMask->graphics().clear();
    _windowFrameOuterMask->graphics().clear();
    for (const auto& edge : _windowEdges)
        edge->graphics().clear();
}

void Window::setPalette(const Palette& palette) {
    const int edge = palette.getColor("edge");
    const int inner = palette.getColor("inner");
    // The sunken shutter takes on the colour of the walls; new colours show from the next
    // setOpenProg().
    _shutter->setPalette(palette.getColor("face"), edge);
    for (const auto& jamb : _windowEdges)
        jamb->setColor(edge);
    _windowFrameInnerFill->setColor(inner);
}

} // namespace quillory::letter_n
