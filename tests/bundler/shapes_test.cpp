/*
 * Draws SVG elements, bundles and loads them, and compares the resulting paths with geometry
 * worked out by hand. Most tests go through pathOf() or draw() and load(), then read points,
 * sample counts and labels from DataManager. Later tests cover drawings that must match each other
 * in structure, the complaints about those that break a rule, and the ragged form derived from a
 * letter's default form.
 */
#include "content_fixture.h"

namespace quillory::bundler {
namespace {

using Shapes = ContentFixture;
using testing::HasSubstr;

// A loop has as many segments as points and an open path one fewer. The fraction gives each
// segment an equal share whatever its length, so segment 2 of a four-point loop has its middle at
// 2.5 / 4.
Point2d middleOf(const BezierPath& path, int segment) {
    return path.getRawPointAtFrac((segment + 0.5) / (path.getPoints().count() - (path.doLoop() ? 0 : 1)));
}

// Each case gives the number of points left after conversion and the middle of one segment. The
// point count catches a wrong split or a doubled closing point, and the middle catches wrong
// handles, direction or starting point.
TEST_F(Shapes, EveryWayToWriteACurveComesBackAsThatCurve) {
    struct Case {
        const char* element;
        int points;
        int segment;
        Point2d middle;
    };
    // The x and y of a point at 45 degrees on a circle of radius 100, about 70.7.
    const double diagonal = 50 * std::numbers::sqrt2;
    // Some cases hang on fine points of the notation. A closing point equal to the start is
    // dropped, but other repeated points stay, so six written points leave five. Arcs become one
    // segment per quarter turn, their flags may run together as in "10-100", and radii too small
    // for the chord grow: 2,1 becomes 100,50. In the nested group, the line's middle (10, 2) goes
    // to (20, 2), then (8, 10), then (13, 10).
    const Case cases[] = {
        {"<path d='m10,10 20,0 v30 h-20 z'/>", 4, 2, {20, 40}},
        {"<path d='M0 0C0-80 100-80 100 0s100 80 100 0'/>", 3, 1, {150, 60}},
        {"<path d='M0,0 q50,-100 100,0 T200,0'/>", 3, 1, {150, 50}},
        {"<path d='M0,0 L100,0 C100,80 0,80 0,0 Z'/>", 2, 1, {50, 60}},
        {"<path d='M0,0 l0,0 L9,0 9,9 0,0 0,0 Z'/>", 5, 2, {9, 4.5}},
        {"<path d='M-100,0 A100,100 0 0 1 100,0'/>", 3, 0, {-diagonal, -diagonal}},
        {"<path d='M100,0 a100,100 0 10-100,100'/>", 4, 1, {-diagonal, -diagonal}},
        {"<path d='M0,-100 A2,1 90 0 0 0,100'/>", 3, 1, {-diagonal / 2, diagonal}},
        {"<ellipse cx='5' rx='100' ry='50'/>", 4, 0, {5 + diagonal, -diagonal / 2}},
        {"<rect width='300' height='400' rx='100'/>", 8, 1, {200 + diagonal, 100 - diagonal}},
        {"<g transform='translate(5) rotate(90 10 0)'><line x2='20' y1='2' y2='2' transform='scale(2 "
         "1)'/></g>",
         2,
         0,
         {13, 10}},
        {"<circle r='100' data-reverse=''/>", 4, 0, {-diagonal, -diagonal}},
        {"<path d='M0,0 C0,-80 100,-80 100,0' data-split='0:3'/>", 4, 1, {50, -60}},
        {"<polygon data-smooth='' points='0,-100 100,0 0,100 -100,0'/>", 4, 3, {-diagonal, -diagonal}},
        {"<polygon data-smooth='' data-corners='0 2' points='-100,0 0,-100 100,0'/>",
         3,
         1,
         {diagonal, -diagonal}},
        {"<polygon data-smooth='' data-corners='0 2' points='-100,0 0,-100 100,0'/>", 3, 2, {0, 0}},
        {"<polygon data-smooth='' data-straight='0 2' points='0,0 300,0 300,100 0,100'/>", 4, 1, {350, 50}},
        {"<path data-smooth='' d='M-100,0 A100,100 0 0 1 0,-100 L100,0'/>", 3, 1, {diagonal, -diagonal}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.element);
        const auto path = pathOf(each.element);
        ASSERT_EQ(path->getPoints().count(), each.points);
        EXPECT_THAT(middleOf(*path, each.segment), IsNear(each.middle));
    }
}

TEST_F(Shapes, ASmoothedCurveHasNoKinksHoweverUnevenItsPoints) {
    const auto path =
        pathOf("<polygon data-smooth='' points='0,0 10,-2 200,-90 230,40 90,10 80,120 -30,60'/>");
    // Handles half a turn apart lie on one line through the point, which is what makes the curve
    // smooth there.
    for (const auto& point : path->getPoints())
        EXPECT_NEAR(std::abs(angleDifference(point->getHandleAngle(0), point->getHandleAngle(1))), PI, 1e-5);
}

TEST_F(Shapes, SamplesAreJustEnoughAndTheStartSurvivesSinglePrecision) {
    const auto circle = pathOf("<circle r='200'/>");
    // The sag is the gap between the circle and the chord joining two neighbouring samples. At
    // radius 200 the two bounds allow roughly 89 to 99 samples, so both too few and wastefully
    // many fail.
    const double sag = 200 * (1 - std::cos(PI / circle->totalDistroPoints()));
    EXPECT_LT(sag, 0.125);
    EXPECT_GT(sag, 0.1);
    // A star leaves the count to the bundler, which gives a straight side 1.
    EXPECT_EQ(pathOf("<rect width='90' height='90' data-samples='* 7 * *'/>")->pointDistroData(),
              IntArray({1, 7, 1, 1}));

    // Seven sides of 3 samples make 21, and sevenths have no exact binary form. A start rounded
    // slightly down must not land on the sample before its corner.
    for (int start = 0; start < 7; ++start) {
        const auto path =
            pathOf("<polygon points='0,0 1,0 2,0 3,0 4,0 5,0 6,9' data-samples='3' data-start='" +
                   std::to_string(start) + "'/>");
        EXPECT_EQ(path->getFirstVertexIndex(), 3 * start);
    }
}

// Three drawings tied together by copying and likeness must end up with the same counts, set by
// the most curved one: H_round's ear, a circle of radius 50 drawn at scale 2, hence the comparison
// with radius 100.
TEST_F(Shapes, LikeAndDerivedDrawingsShareCountsAndLabels) {
    const auto mostCurved = pathOf("<circle r='100'/>");
    draw(R"svg(<g transform="translate(500)"><g id="H_flat">
              <polygon data-label="ear" points="0,0 90,0 90,90 0,90" data-points="2:tip"/>
              <line id="spine" x2="40"/><use href="#spine" y="5" data-label="twin"/>
              <circle class="point" data-label="eye" cx="4" cy="6"/></g></g>
            <g id="H_round" transform="scale(2)"><use href="#H_flat"/><circle data-label="ear" r="50"/></g>)svg");
    // The model lies in another file, and the shapes here come in a different order, so matching
    // goes by label across files.
    content.write("h/a.svg", R"(<svg><g id="H_thin" data-like="H_round"><line id="twin"/><line id="spine"/>
                                <rect id="ear" width="1" height="1"/></g></svg>)");
    load();
    for (const char* group : {"H_flat", "H_round", "H_thin"}) {
        const auto ear = DataManager::getBezierPath(group, "ear");
        EXPECT_EQ(ear->pointDistroData(), mostCurved->pointDistroData()) << group;
        EXPECT_EQ(ear->getSourceIndexForLabel("tip"), 2) << group;
    }
    EXPECT_EQ(DataManager::getBezierPath("H_round")->getRegCoords(), Point2d(0, -100));
    // The spine's end (40, 0), moved down 5 and doubled, is (80, 10). The translate(500) around
    // H_flat does not come along with the copy.
    EXPECT_EQ(DataManager::getBezierPath("H_round", "twin")->getLastPoint()->toPoint(), Point2d(80, 10));
    EXPECT_EQ(DataManager::getBezierRegPoint("H_round", "eye"), Point2d(8, 12));
}

TEST_F(Shapes, ABreachIsNamedWithItsFileAndLine) {
    const std::string model = "<g id='H_a'><rect id='p' width='9' height='9' data-samples='2'/></g>\n";
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='H_b' data-like='H_a'><polygon id='p' points='0,0 1,1 2,0'/></g>",
         "H_b/p: it is a loop of 3"},
        {"<g id='H_b' data-like='H_a'><circle id='q' r='1'/></g>", "H_b: it is like H_a"},
        {"<g id='H_b'><use href='#H_a'/><path id='p' d='M0,0 1,1 2,2 3,3'/></g>",
         "H_b/p: it is an open path"},
        {"<g id='H_b'><circle id='q' data-like='H_a/p' data-samples='3'/></g>",
         "H_b/q: segment 0 has 3 samples"},
        {"<g id='H_b'><path id='g' data-graph='' d='M0,0 C150,0 -50,9 100,9'/></g>", "H_b/g: it is a graph"},
        {"<g id='H_b'><path id='p' d='M0,0 C1,1 2,2'/></g>", "H_b/p: expected a number"},
        {"<g id='H_b'><line id='p' data-points='2:tip'/></g>", "H_b/p: \"2:tip\""},
        {"<g id='H_b'><line id='p'/><line id='p'/></g>", "H_b/p: \"p\" is there already"},
        {"<g id='H_b'><line data-smoth=''/></g>", "<line> takes no attribute \"data-smoth\""},
        {"<g id='H_b'><use href='#H_b'/></g>", "H_b: it is derived from itself"},
        {"<g id='H_b'><use id='u' href='#u'/></g>", "H_b/u: it holds a copy of itself"},
        {"<g id='H_a'/>", "H_a: the name is taken"},
        {"<g id='form.default'><circle id='o' r='9' data-reverse=''/></g>",
         "form.default/o: it runs anticlockwise"},
        {"<g id='H_b'>", "Start-end tags mismatch"},
    };
    for (const auto& [drawing, complaint] : cases) {
        draw(model + drawing);
        EXPECT_THAT(complaintOf([&] { load(); }), HasSubstr(std::string("h/art.svg:2: ") + complaint));
    }
}

/// How many of a group's paths cover a point.
int coverOf(const BezierGroup& group, Point2d point) {
    // Only the corners count, joined by straight lines. 0 means a gap and 2 an overlap.
    return std::ranges::count_if(group.getPaths(), [&](const Ref<BezierPath>& path) {
        std::vector<Point2d> corners;
        for (const auto& corner : path->getPoints())
            corners.push_back(*corner);
        return pointIsInPolygon(corners, point);
    });
}

TEST_F(Shapes, ATornLetterIsFrayedOutsideAndWholeWhereItsPiecesMeet) {
    draw(R"(<g id="form.default"><rect id="stem" y="-400" width="100" height="400"/>
            <rect id="bar" x="100" y="-250" width="200" height="100"/></g>)");
    load();
    const std::string firstBuild = readFile(output / "bundle/menuLetters.xml");
    const auto torn = DataManager::getMenuLetterDataForKey("H")->getForm("ragged");
    // Row by row, the stem is probed just inside its left edge, where some but not all rows must
    // be torn away, then 20 units in and 20 units out, where tearing must never reach.
    int bitten = 0;
    for (double y = -390; y < -10; ++y) {
        bitten += coverOf(*torn, {2, y}) == 0;
        EXPECT_EQ(coverOf(*torn, {20, y}), 1);
        EXPECT_EQ(coverOf(*torn, {-20, y}), 0);
    }
    EXPECT_THAT(bitten, testing::AllOf(testing::Gt(30), testing::Lt(250)));
    // The stem and the bar share the edge x=100. Exactly one piece on either side of it means
    // there is neither a slit nor an overlap where they join.
    for (double y = -249.5; y < -150; ++y)
        for (const double x : {99.95, 100.05})
            EXPECT_EQ(coverOf(*torn, {x, y}), 1) << x << ", " << y;

    // Building again must give the same tears, byte for byte.
    load();
    EXPECT_EQ(readFile(output / "bundle/menuLetters.xml"), firstBuild);
}

} // namespace
} // namespace quillory::bundler
