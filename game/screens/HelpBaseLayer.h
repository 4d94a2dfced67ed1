#pragma once
// HelpBaseLayer: the common frame of a help page: background, header with the menu button, a page
// title, a summary, four rows of icon and text, and previous and next buttons that call the page's
// previousBtnPress / nextBtnPress. The pages fill in the texts and icons.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string>

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
} // namespace engine

class HelpBaseLayer : public engine::Layer {
  public:
    static constexpr int kRowCount = 4;
    static constexpr float kIconStepInterval = 0.5f;
    static constexpr const char* kIconTimerKey = "changeEggStatus";

    bool init() override;

    // A left-aligned label wrapped at the size's width, empty at first.
    static engine::Label* createHelpInfoLabel(engine::Size size, float fontSize, engine::Color4B colour);

    virtual void previousBtnPress(engine::Ref* sender);
    virtual void nextBtnPress(engine::Ref* sender);
    void helpTopRightMenuBtnPress(engine::Ref* sender);

    engine::Label* getTitleLabel() const { return title_; }
    engine::Label* getSummaryLabel() const { return summary_; }
    engine::Label* getRowLabel(int row) const { return rowLabels_.at(size_t(row)); }
    engine::Sprite* getRowIcon(int row) const { return rowIcons_.at(size_t(row)); }
    engine::MenuItemSprite* getPreviousButton() const { return previous_; }
    engine::MenuItemSprite* getNextButton() const { return next_; }
    engine::MenuItemSprite* getMenuButton() const { return menuButton_; }

  protected:
    // The texts by key: the title, the summary and the four rows.
    void setTexts(const char* title, const char* summary, const std::array<const char*, kRowCount>& rows);
    // A row icon that plays a cached animation forever, at a scale.
    void playRowAnimation(int row, const char* animation, float scale = 1);
    void showRowFrame(int row, const std::string& frame, float scale = 1);
    // Replaces the running scene with another page at once.
    static void openPage(const char* name);

    engine::Size visibleSize_;

  private:
    engine::Label* title_ = nullptr; // children
    engine::Label* summary_ = nullptr;
    std::array<engine::Label*, kRowCount> rowLabels_{};
    std::array<engine::Sprite*, kRowCount> rowIcons_{};
    engine::MenuItemSprite* previous_ = nullptr;
    engine::MenuItemSprite* next_ = nullptr;
    engine::MenuItemSprite* menuButton_ = nullptr;
};
