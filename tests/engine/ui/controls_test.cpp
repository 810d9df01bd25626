// Control state rules: sliders clamp and round, and listeners hear only real changes.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "support/temp_world.hpp"

using namespace engine;

TEST(SliderTest, KeepsItsValueInRangeAndReportsChanges) {
    TempWorld tw;
    auto& slider = tw.world.CreateObject("Slider").AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.push_back([&](float v) { heard.push_back(v); });
    slider.maxValue = 10;
    struct Step {
        float set;
        bool whole;
        float value;
    };
    const Step steps[] = {
        {4.4f, false, 4.4f}, {4.4f, false, 4.4f},  // unchanged: not reported twice
        {-3, false, 0},      {25, false, 10},
        {6.5f, true, 6},     // whole numbers round halves to even
        {7.5f, true, 8},
    };
    for (const Step& s : steps) {
        slider.wholeNumbers = s.whole;
        slider.SetValue(s.set);
        EXPECT_FLOAT_EQ(slider.value(), s.value) << s.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{4.4f, 0, 10, 6, 8}));

    // Lowering the maximum below the value pulls the value in.
    slider.maxValue = 5;
    EXPECT_FLOAT_EQ(slider.value(), 5);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1);
    slider.SetValueWithoutNotify(2);
    EXPECT_FLOAT_EQ(slider.value(), 2);
    EXPECT_EQ(heard.size(), 5u);
}

TEST(ControlsTest, ButtonsAndTogglesIgnoreTapsWhileHiddenOrNotInteractable) {
    TempWorld tw;
    GameObject& go = tw.world.CreateObject("Controls");
    auto& button = go.AddComponent<Button>();
    auto& toggle = go.AddComponent<Toggle>();
    int clicks = 0;
    std::vector<bool> flips;
    button.onClick.push_back([&] { ++clicks; });
    toggle.onValueChanged.push_back([&](bool on) { flips.push_back(on); });
    PointerEventData tap;

    button.OnPointerClick(tap);
    toggle.OnPointerClick(tap);
    button.interactable = toggle.interactable = false;
    button.OnPointerClick(tap);
    toggle.OnPointerClick(tap);
    button.interactable = toggle.interactable = true;
    go.SetActive(false);
    button.Click();
    toggle.OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(flips, (std::vector<bool>{false}));

    // Code may still set a hidden toggle; only a change is reported.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    EXPECT_EQ(flips, (std::vector<bool>{false, true}));
}
