// A debug aid for driving the real game from outside: a few times a second it writes, to a
// file, where the tappable buttons (screen and world) and the texts on screen are drawn, in
// pixels from the top-left corner, so a script can aim as a person would at what is shown.
// Off unless a path is set. One line per item, fields separated by tabs:
//   time  <real seconds>  <game seconds>
//   screen  <width>  <height>
//   button|world  <x0> <y0> <x1> <y1>  <path>  <label>   (only ones a tap at the centre reaches)
//   text  <x0> <y0> <x1> <y1>  <path>  <text>            (screen canvases)
//   label  <x> <y>  <path>  <text>                       (world canvases and world labels)
// where <path> is the object's name under up to two of its ancestors ("Price/Text").
#pragma once
#include <string>

#include "engine/scene/system.hpp"

namespace engine {

class UiListWriter : public System {
public:
    using System::System;

    std::string path;
    double intervalSeconds = 0.05;

    void EndFrame() override;
    // The list as it would be written now.
    std::string Describe() const;

private:
    double lastWrite_ = -1e9;
};

}  // namespace engine
