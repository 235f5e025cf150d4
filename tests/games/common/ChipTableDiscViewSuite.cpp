/*
 * Holds the disc tests that the games share. Each game's test program supplies a form with a
 * factory, the expected faces and the bowl's slide; SetUp starts a scene and puts the form's disc
 * on it, and the tests then advance time and compare pieces and bowl with the form.
 */
#include "games/common/ChipTableDiscViewSuite.h"

#include "support/FrameStepping.h"

#include "engine/scene/Director.h"

void ChipTableDiscTest::SetUp() {
    EngineFixture::SetUp();
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    // Lets the director take up the scene, so that a view added later joins a running scene.
    testsupport::nextFrame();
}

void ChipTableDiscViewTest::SetUp() {
    // The scene has to exist first, because show adds the new disc to it.
    ChipTableDiscTest::SetUp();
    disc = show(GetParam().create());
}

std::vector<std::string> ChipTableDiscViewTest::faces() const {
    std::vector<std::string> shown;
    for (YWSprite* piece : disc->getPieces()) shown.push_back(GetParam().faceOf(piece));
    return shown;
}

std::string chipTableDiscFormName(const ::testing::TestParamInfo<ChipTableDiscForm>& info) {
    return info.param.name;
}

// GoogleTest finds this overload by the argument's type and prints the name where it would
// otherwise dump the form's bytes.
void PrintTo(const ChipTableDiscForm& form, std::ostream* out) { *out << form.name; }

TEST_P(ChipTableDiscViewTest, ShakesOnceHoweverOftenAskedAndComesBackToRest) {
    EXPECT_FALSE(disc->getIsShaking());
    for (int i = 0; i < 3; ++i) disc->runShakeAnimation();
    EXPECT_EQ(disc->getContentNode()->getNumberOfRunningActions(), 1u);
    // Half a second lands in the middle of the shake, where the content must be away from its
    // resting place.
    testsupport::advance(0.5);
    EXPECT_NE(disc->getContentNode()->getPosition(), engine::Vec2::ZERO);
    disc->runOpenBowlAnimation("1_1_1_1");
    // The second stop finds nothing running and must leave the content at rest.
    for (int i = 0; i < 2; ++i) disc->stopShakeAnimation();
    EXPECT_EQ(disc->getContentNode()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(disc->getContentNode()->getPosition(), engine::Vec2::ZERO);
    EXPECT_TRUE(disc->getIsOpen()) << "stopping the shake leaves the bowl open";
}

TEST_P(ChipTableDiscViewTest, OpeningShowsTheRollOnThePiecesAndSlidesTheBowlAsideOnce) {
    const ChipTableDiscForm& form = GetParam();
    EXPECT_EQ(faces(), form.restingFaces);
    const float closedX = disc->getBowl()->getPositionX();
    // Two thirds of the slide: for 0.75 s the first check comes at 0.5 s, and the next advance of
    // 0.25 + 0.05 s ends just past the slide.
    const double partWay = form.slideSeconds * 2 / 3;
    for (const ChipTableDiscForm::Opening& opening : form.openings) {
        SCOPED_TRACE(opening.roll);
        disc->runOpenBowlAnimation(opening.roll);
        EXPECT_EQ(faces(), opening.faces) << "the pieces show the roll at once";
        // Asks for another roll while the bowl is already opening; neither the faces nor the slide
        // may react to it.
        disc->runOpenBowlAnimation("1_1_1_1");
        testsupport::advance(partWay);
        EXPECT_LT(disc->getBowl()->getPositionX(), closedX + form.slideDistance)
            << "the bowl takes " << form.slideSeconds << " s";
        testsupport::advance(form.slideSeconds - partWay + 0.05);
        EXPECT_EQ(faces(), opening.faces) << "a second opening changes nothing";
        EXPECT_FLOAT_EQ(disc->getBowl()->getPositionX(), closedX + form.slideDistance);
        disc->runCloseBowlAnimation();
        // A repeated close must not move the bowl beyond its closed position.
        disc->runCloseBowlAnimation();
        testsupport::advance(form.slideSeconds + 0.05);
        EXPECT_FLOAT_EQ(disc->getBowl()->getPositionX(), closedX);
        EXPECT_EQ(faces(), opening.faces) << "the pieces keep the last roll under the bowl";
    }
}
