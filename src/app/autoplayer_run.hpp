// The --autoplayer run: puts the scripted player into the main level, and at the end prints its
// pacing report and writes its chart.
#pragma once
#include "app/command_line.hpp"
#include "engine/scene/ref.hpp"

namespace content {
class Autoplayer;
}
namespace engine {
class World;
}

namespace app {

// Null, with a message on standard error, when the loaded scene has no player to drive.
engine::Ref<content::Autoplayer> StartAutoplayer(engine::World& world);
// Returns the exit code: 1 when the chart could not be written.
int FinishAutoplayer(engine::World& world, engine::Ref<content::Autoplayer> autoplayer,
                     const Options& options);

}  // namespace app
