// The player is told on screen, once, when progress is not being kept, and plays on.
#include "persistence/save_notice.hpp"

#include <gtest/gtest.h>

#include "engine/platform/file_writer.hpp"
#include "engine/ui/text.hpp"
#include "persistence/json_save_system.hpp"
#include "support/temp_world.hpp"
#include "support/write_failure.hpp"

namespace {

using game::JsonSaveSystem;
using game::SaveNotice;

// The label is assigned before the step, so the component already has it when its first frame
// runs. After that step the label shows the notice's starting state, which the two tests expect to
// differ.
engine::Text& Notice(engine::World& world) {
    auto& object = world.CreateObject("Notice");
    auto& text = object.AddComponent<engine::Text>();
    object.AddComponent<SaveNotice>().text = &text;
    world.Step(1.0 / 60);
    return text;
}

TEST(SaveNotice, AFullDiskIsToldOnceAndTheGameGoesOn) {
    TempWorld t;
    engine::Text& text = Notice(t.world);
    EXPECT_FALSE(text.gameObject().activeSelf());
    {
        // Writes fail only while this object is in scope, so the block's end lets saving work
        // again.
        FailingWrites full;
        JsonSaveSystem::SetDouble(t.world, "Money", 250);
    }
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_EQ(text.text, "Progress can't be saved: disk full");
    // Seven seconds is 420 frames, by which time the message has hidden itself.
    t.world.Run(7, 1.0 / 60);
    EXPECT_FALSE(text.gameObject().activeSelf());
    {
        FailingWrites full;
        JsonSaveSystem::SetDouble(t.world, "Money", 260);
    }
    EXPECT_FALSE(text.gameObject().activeSelf());
    // The value reads back although neither write of it succeeded, so play continues from memory.
    EXPECT_EQ(JsonSaveSystem::GetDouble(t.world, "Money", 0), 260);
    // The next write that succeeds keeps everything.
    JsonSaveSystem::SetInt(t.world, "NumSlot", 1);
    // A second world on the same folder knows only what was stored there, so 260 shows that
    // writing NumSlot also stored the Money value that had failed.
    engine::WorldSettings s;
    s.dataDir = t.dir;
    engine::World again(s);
    EXPECT_EQ(JsonSaveSystem::GetDouble(again, "Money", 0), 260);
}

TEST(SaveNotice, WithoutADataFolderThePlayerIsToldProgressLastsOnlyThisRun) {
    engine::World world;
    world.log().Capture();
    engine::Text& text = Notice(world);
    // Unlike with a data folder, the message is up after the first step, before anything is saved.
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_EQ(text.text, "Progress is kept only until the game closes: no data folder");
    JsonSaveSystem::SetDouble(world, "Money", 5);
    EXPECT_EQ(JsonSaveSystem::GetDouble(world, "Money", 0), 5);
}

}  // namespace
