/*
 * Takes the first log through its motions and keeps its size and its band of shade in step. A
 * launch motion can give way to a drag and then to a null motion, each put in place on the log
 * itself. The calls that steer a launch or a drag do nothing under another motion.
 */
#include "letters/l/log/single_log_handler.h"

namespace quillory::letter_l {

SingleLogHandler::SingleLogHandler(const Ref<ThreeDeePoint>& anchor, const LogStyle& style,
                                   const PointGroup& section, int shadeColor, double shadeThickness)
    : _fullSection(section.copy()), _scaledSection(section.copy()), _fullRadius(style.radius),
      _log(make<RollingLog>(anchor, _scaledSection, style, RollingLog::Bark::Marked)),
      _shadeThickness(shadeThickness), _shadeNear(_log->getAnchor(), _log->outline().numPoints()),
      _shadeFar(_log->getAnchor(), _log->outline().numPoints()) {
    for (int i = 0; i < _shadeNear.count(); ++i) {
        const int next = (i + 1) % _shadeNear.count();
        // Each quad joins two neighbouring outline points across the band; the last one wraps
        // round to point 0.
        _shade->addShape(ThreeDeePointList{_shadeFar[next], _shadeFar[i], _shadeNear[i], _shadeNear[next]})
            ->setOneSided(true);
    }
    _shade->setColor(shadeColor);
    _shade->setAlpha(0);
    _log->addFgClip(_shade);
}

void SingleLogHandler::updateLengthAndRad(double length, double radius) {
    // Starts again from the full copy, as scaling the scaled one would compound: from radius 40 to
    // 20 the factor is 0.5 each time. The log shares this section, so it must be scaled before the
    // log updates.
    _scaledSection->match(*_fullSection);
    _scaledSection->scale(radius / _fullRadius);
    _log->updateLengthAndRad(length, radius);
    for (int i = 0; i < _shadeNear.count(); ++i) {
        const Point2d point = _log->outline().getPoint(i);
        _shadeNear.setPoint(i, point.x, -_shadeThickness / 2, point.y);
        _shadeFar.setPoint(i, point.x, _shadeThickness / 2, point.y);
    }
}

void SingleLogHandler::updateRender(const ThreeDeeTransform& view) {
    _log->customRender(view, view);
    if (_shade->alpha() == 0) return;
    _shadeNear.customLocate(view);
    _shadeFar.customLocate(view);
    _shade->render();
}

void SingleLogHandler::launchLog(DepthContainer& startLayer, DepthContainer& fallLayer, int delay) {
    _log->setMotion<LogMotionHandlerLaunch>(fallLayer, delay);
    startLayer.addFgClip(_log);
}

void SingleLogHandler::updateLaunchPosAndAngle(const PointAnglePair& muzzle) {
    if (launch()) launch()->updateLaunchPosAndAngle(muzzle);
}

void SingleLogHandler::switchToDrag(const LogDragSetting& setting) {
    // The drag is made from the present motion, which stays alive until the new one replaces it.
    if (!drag()) _log->setMotion<LogMotionHandlerDrag>(_log->motion(), setting);
}

void SingleLogHandler::restartDrift() {
    if (drag()) drag()->restartDrift();
}

void SingleLogHandler::lockToCoords() {
    if (drag()) drag()->lock();
}

void SingleLogHandler::switchToNullHandler() {
    // Of the old motion, the place along x and the roll are carried over.
    _log->setMotion<LogMotionHandlerNull>(_log->motion().getPos().x, _log->motion().getRoll());
}

} // namespace quillory::letter_l
