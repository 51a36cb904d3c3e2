/*
 * Checks the carousel's arithmetic: where slides and dots sit, where the content snaps, how the
 * overlay fades and which slide counts as centred. The first tests call plain functions with
 * numbers; the last builds slide objects and asks CenterOnChild directly, without stepping frames.
 */
#include <gtest/gtest.h>

#include "clientlib/carousel/CarouselScroll.h"
#include "clientlib/carousel/CarouselViews.h"
#include "tests/support/HeadlessFixture.h"

namespace {
using namespace Zorvan::View;

TEST(CarouselNumberingTest, SlidesAndDotsOfThreeSitLeftToRightInTheReplysOrder) {
    struct Case {
        int n, index, term, x;
    };
    // Neighbours are one TERM apart and the row is centred on zero, with index 1 at the highest x.
    // For four dots 82 apart, the first sits at 1.5 x 82 = 123.
    for (Case c : {Case{3, 1, SlideView::TERM, 1200}, Case{3, 2, SlideView::TERM, 0},
                   Case{3, 3, SlideView::TERM, -1200}, Case{3, 1, NavigationView::TERM, 82},
                   Case{3, 3, NavigationView::TERM, -82}, Case{2, 1, SlideView::TERM, 600},
                   Case{2, 2, NavigationView::TERM, -41}, Case{4, 1, NavigationView::TERM, 123},
                   Case{1, 1, SlideView::TERM, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.n << " " << c.index << " " << c.term);
        EXPECT_EQ(PosOfIndex(c.n, c.index, c.term), c.x);
    }
}

TEST(CarouselNumberingTest, SnapPositionsUseIntegerDivisions) {
    // The values fit a width of 3 x 1200 + 50 = 3650: the first is 3650 / 2 = 1825, and each next
    // one is 3650 / 3 = 1216 lower, with the fraction dropped.
    EXPECT_EQ(SnapPositions(3), (std::vector<Vector2>{{1825, 0}, {609, 0}, {-607, 0}}));
    EXPECT_EQ(SnapPositions(1), (std::vector<Vector2>{{625, 0}}));
    EXPECT_EQ(SnapPositions(2), (std::vector<Vector2>{{1225, 0}, {0, 0}}));
    EXPECT_TRUE(SnapPositions(0).empty());
}

TEST(CarouselNumberingTest, TheOverlayFadesBetweenThreeAndSixHundredUnitsFromTheCentre) {
    struct Case {
        float distance, alpha;
    };
    // Between the two limits the fade is linear: at 450 it is (600 - 450) / 300 = 0.5.
    for (Case c :
         {Case{0, 1}, Case{300, 1}, Case{450, 0.5f}, Case{525, 0.25f}, Case{600, 0}, Case{2000, 0}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(OverlayAlpha(c.distance), c.alpha);
    }
}

class CenterOnChildTest : public HeadlessFixture {};

TEST_F(CenterOnChildTest, TheNearestSlideLooksAheadInTheDragsDirectionAndTheFirstWinsATie) {
    auto* center = MakeWith<CenterOnChild>("TypeSlide");
    // An empty entry fills position 0, so that the slides are numbered from 1.
    center->contents.emplace_back();
    for (float x : {1200.f, 0.f, -1200.f}) {
        GameObject* slide = MakeObject("Slide");
        slide->transform()->SetLocalPosition({x, 0, 0});
        center->contents.emplace_back(slide->transform());
    }
    struct Case {
        float contentX, dirX;
        int center;
    };
    // The slide whose x plus contentX is nearest to zero wins. At 600 slides 2 and 3 are both 600
    // away, so 2 is taken; at 100 the drag direction decides between 3 and 2.
    for (Case c : {Case{1204, 0, 3}, Case{4, 0, 2}, Case{-1196, 0, 1}, Case{600, 0, 2}, Case{700, 0, 3},
                   Case{100, 1, 3}, Case{100, -1, 2}, Case{-500, -1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.contentX << " " << c.dirX);
        center->scrollDir = {c.dirX, 0};
        EXPECT_EQ(center->CenterOf(c.contentX), c.center);
    }
    // Only the empty entry is left, and with no slide to choose the answer is -1.
    center->contents.resize(1);
    EXPECT_EQ(center->CenterOf(0), -1);
}

}  // namespace
