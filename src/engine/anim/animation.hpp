// The legacy animation component: one clip that plays, looping by default, while enabled.
#pragma once
#include <string>

#include "engine/scene/behaviour.hpp"

namespace engine {

class Animation : public Behaviour {
  public:
    std::string clipName;
    float length = 1.0f;  // seconds
    bool loop = true;
    bool playAutomatically = true;

    void Play();
    void Stop();
    // Playing and enabled on an active object.
    bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
    // Seconds into the clip (wrapped for a looping clip).
    float time() const { return time_; }

    void Advance(float deltaTime);

  protected:
    void OnActiveChanged(bool active) override;

  private:
    bool playing_ = false;
    bool begun_ = false;
    float time_ = 0;
};

}  // namespace engine
