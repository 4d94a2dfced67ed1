/*
 * Builds button faces and check boxes and checks their layout, label style and reaction to the
 * device language. Three-slice faces are examined through slices(), which picks out child sprites
 * by frame name; one-picture faces and the check box are read through their labels and tagged
 * children. Language is set before a widget is created, since label height, font and size are
 * expected to follow it from creation.
 */
#include "FoundationUiFixture.h"

#include "game/foundation/BtnSprite.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/MyCheckBox.h"
#include "game/foundation/NameConstants.h"

#include "engine/scene/Label.h"

#include <vector>

namespace {

// The slices of a three-slice face, in the order they were added, by frame name.
std::vector<engine::Sprite*> slices(engine::Node* face, const std::string& frame) {
    // The cast skips children that are not sprites, such as labels. Order is kept, so front() and
    // back() mean the first and last slice added.
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : face->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->displayFrameName() == frame)
            out.push_back(sprite);
    return out;
}

using ButtonsTest = FoundationUiTest;

TEST_F(ButtonsTest, ThreeSliceFacesHaveOneMiddleSliceForEveryNinePointsPastForty) {
    // The count is (width - 40) / 9 rounded down, and never below zero: 48 leaves 8 and gives 0,
    // 49 leaves 9 and gives 1, 210 leaves 170 and gives 18. Width 30 would come out negative, so
    // it covers the lower bound.
    const std::pair<float, int> widths[] = {{30, 0}, {40, 0},   {48, 0},  {49, 1},
                                            {85, 5}, {140, 11}, {210, 18}};
    for (auto [width, middles] : widths) {
        EXPECT_EQ(foundation::flexibleButtonMiddleCount(width), middles) << width;
        auto* normal = FlexibleLengthBtnWithBorderNormalSprite::create(width, "OK", {252, 238, 53, 255}, 20);
        auto* pressed =
            FlexibleLengthBtnWithBorderSelectedSprite::create(width, "OK", {194, 184, 43, 255}, 20);
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(slices(normal, "btnNormalBgMiddle.png").size(), size_t(middles)) << width;
        EXPECT_EQ(slices(pressed, "btnSelectedBgMiddle.png").size(), size_t(middles)) << width;
        EXPECT_EQ(normal->getContentSize().height, 42);
        // The face reports the width asked for, not the sum of its slices, so 48 stays 48 though
        // no middle slice was added.
        EXPECT_EQ(normal->getContentSize().width, width);
    }

    // Width 85 gives five middle slices, enough to check both the spacing and the far end.
    auto* normal = FlexibleLengthBtnWithBorderNormalSprite::create(85, "Buy", {252, 238, 53, 255}, 20);
    engine::Sprite* left = slices(normal, "btnNormalBgLeft.png").at(0);
    std::vector<engine::Sprite*> middle = slices(normal, "btnNormalBgMiddle.png");
    engine::Sprite* right = slices(normal, "btnNormalBgRight.png").at(0);
    float leftWidth = left->getContentSize().width;
    EXPECT_EQ(left->getPositionX(), leftWidth / 2);
    // The first middle slice overlaps the left one by a point. With a left slice 20 wide, the
    // middles would start at 19, 28, 37, 46 and 55, and the right slice at 64.
    EXPECT_EQ(middle.front()->getPositionX(), leftWidth - 1);
    EXPECT_EQ(middle.back()->getPositionX(), leftWidth - 1 + 4 * 9);
    // Middle slices are placed by their left edge, while the left and right ones are placed by
    // their centre; that is why half a width appears only in the outer positions.
    EXPECT_EQ(middle.front()->getAnchorPoint().x, 0);
    EXPECT_EQ(right->getPositionX(), leftWidth - 1 + 5 * 9 + right->getContentSize().width / 2);
    for (engine::Sprite* slice : {left, middle.front(), right}) {
        // Half of the fixed height of 42.
        EXPECT_EQ(slice->getPositionY(), 21);
        EXPECT_FALSE(slice->getTexture()->isAntiAlias());
    }
    EXPECT_TRUE(normal->isCascadeOpacityEnabled());
    EXPECT_TRUE(normal->getLabel()->isOutlineEnabled());
    EXPECT_EQ(normal->getLabel()->getPosition().y, 21);

    // The pressed face differs on purpose-built points: its opacity does not cascade, its label
    // has a shadow in place of the outline, and the text sits one point lower, at 20 instead of
    // 21.
    auto* pressed = FlexibleLengthBtnWithBorderSelectedSprite::create(85, "Buy", {194, 184, 43, 255}, 20);
    EXPECT_EQ(slices(pressed, "btnSelectedBgMiddle.png").front()->getPositionX(), 19);
    EXPECT_FALSE(pressed->isCascadeOpacityEnabled());
    engine::Label* label = pressed->getLabel();
    EXPECT_FALSE(label->isOutlineEnabled());
    ASSERT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowColor(), (engine::Color4B{0, 0, 0, 125}));
    EXPECT_EQ(label->getShadowOffset().width, 1);
    EXPECT_EQ(label->getShadowOffset().height, -1);
    EXPECT_EQ(label->getPosition().y, 20);
    EXPECT_EQ(label->getTextColor(), (engine::Color4B{194, 184, 43, 255}));

    // Korean raises both labels.
    engine::Device::instance().setLanguage(engine::DeviceLanguage::Korean);
    // New faces are created because the language was changed after the earlier ones were laid out.
    // Both labels move up by two: 21 to 23 and 20 to 22.
    EXPECT_EQ(FlexibleLengthBtnWithBorderNormalSprite::create(85, "Buy", {}, 20)->getLabel()->getPosition().y,
              23);
    EXPECT_EQ(
        FlexibleLengthBtnWithBorderSelectedSprite::create(85, "Buy", {}, 20)->getLabel()->getPosition().y,
        22);
}

TEST_F(ButtonsTest, OnePictureFacesCentreTheirLabelAndTakeNewNames) {
    BtnNormalSprite* normal = BtnNormalSprite::create("lock.png", "Go", {255, 255, 0, 255}, 18);
    BtnSelectedSprite* pressed = BtnSelectedSprite::create("lock.png", "Go", {200, 200, 0, 255}, 18);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    const engine::Size size = normal->getContentSize();
    // A picture that failed to load could have zero size, and the centring checks below would then
    // prove little.
    ASSERT_GT(size.height, 0);
    EXPECT_EQ(normal->getLabel()->getPosition().x, size.width / 2);
    EXPECT_EQ(normal->getLabel()->getPosition().y, size.height / 2);
    // The pressed label sits one point below the centre, as on the three-slice faces.
    EXPECT_EQ(pressed->getLabel()->getPosition().y, size.height / 2 - 1);
    EXPECT_TRUE(normal->getLabel()->isOutlineEnabled());
    EXPECT_FALSE(pressed->getLabel()->isOutlineEnabled());
    EXPECT_EQ(normal->getLabel()->getFontFile(), getTTFFontName());
    EXPECT_EQ(normal->getLabel()->getFontSize(), 18);
    // Renaming must change the existing label's text on both faces.
    normal->setBtnName("Stop");
    pressed->setBtnName("Stop");
    EXPECT_EQ(normal->getLabel()->getString(), "Stop");
    EXPECT_EQ(pressed->getLabel()->getString(), "Stop");
}

TEST_F(ButtonsTest, CheckBoxTogglesItsFacesAndBreaksItsCaption) {
    // The last argument is the starting state, and "@#" in the caption marks a line break.
    MyCheckBox* box = MyCheckBox::create("checkButton.png", "lock.png", "Music@#and sound", false);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getStatus());
    // click() flips the state and returns the new one, so the first click gives true and the
    // second false. The two faces swap visibility with it, leaving one shown at a time.
    EXPECT_TRUE(box->click());
    EXPECT_TRUE(box->getStatus());
    EXPECT_TRUE(box->getChildByTag(MyCheckBox::kTickedTag)->isVisible());
    EXPECT_FALSE(box->getChildByTag(MyCheckBox::kUntickedTag)->isVisible());
    EXPECT_FALSE(box->click());
    EXPECT_FALSE(box->getStatus());

    engine::Label* caption = engine::TestHarness::findByType<engine::Label>(box);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Music\nand sound");
    EXPECT_EQ(caption->getStringNumLines(), 2);
    EXPECT_EQ(caption->getFontSize(), 20);
    EXPECT_TRUE(caption->isOutlineEnabled());
    engine::Size face = box->getChildByTag(MyCheckBox::kTickedTag)->getContentSize();
    // The box is as wide as face, a gap of 10 and caption together; the caption starts right after
    // that gap. The height depends on the face alone, at one and a half times its own.
    EXPECT_EQ(box->getContentSize().width, face.width + caption->getContentSize().width + 10);
    EXPECT_EQ(box->getContentSize().height, face.height * 1.5f);
    EXPECT_EQ(caption->getPosition().x, face.width + 10);

    engine::Device::instance().setLanguage(engine::DeviceLanguage::Chinese);
    // Created after the switch to Chinese, so the caption takes the Chinese font at size 25
    // instead of 20. This box also starts ticked, without a click.
    MyCheckBox* chinese = MyCheckBox::create("checkButton.png", "lock.png", "Sound", true);
    EXPECT_TRUE(chinese->getStatus());
    engine::Label* chineseCaption = engine::TestHarness::findByType<engine::Label>(chinese);
    EXPECT_EQ(chineseCaption->getFontFile(), Chs_Systom_FontName);
    EXPECT_EQ(chineseCaption->getFontSize(), 25);
}

} // namespace
