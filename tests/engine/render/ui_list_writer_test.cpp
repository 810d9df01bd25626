// The list that scripts play the game by: buttons a tap at their centre reaches, in pixels from
// the top-left corner, and the texts on screen; a covered button is left out.
#include <gtest/gtest.h>

#include "../ui/ui_test_scene.hpp"
#include "engine/camera/screen.hpp"
#include "engine/render/ui_list_writer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "support/temp_world.hpp"

using namespace engine;
using namespace uitest;

TEST(UiListWriterTest, ListsReachableButtonsFromTheTopLeftAndTexts) {
    TempWorld tw;
    World& w = tw.world;
    w.Service<Screen>().Set(1000, 500);
    w.Service<EventSystem>();
    Canvas& canvas = MakeCanvas(w);
    auto& play = MakeElement(w, canvas.transform(), {100, 50}, {200, 100}, "Play");
    play.gameObject().AddComponent<Button>();
    MakeElement(w, play.transform(), {0, 0}, {200, 100}, "Label").gameObject().AddComponent<Text>().text = "PLAY";
    auto& hidden = MakeElement(w, canvas.transform(), {600, 50}, {200, 100}, "Hidden");
    hidden.gameObject().AddComponent<Button>();
    // A panel over the second button keeps it from taps, so it is not offered.
    MakeElement(w, canvas.transform(), {550, 0}, {300, 300}, "Panel");
    w.Step(1.0 / 60);

    std::string list = w.Service<UiListWriter>().Describe();
    EXPECT_NE(list.find("screen\t1000\t500\n"), std::string::npos) << list;
    EXPECT_NE(list.find("button\t100.0\t350.0\t300.0\t450.0\tCanvas/Play\tPLAY\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("Hidden"), std::string::npos) << list;
    EXPECT_NE(list.find("text\t100.0\t350.0\t300.0\t450.0\tCanvas/Play/Label\tPLAY\n"), std::string::npos) << list;
}
