// The two character buttons of the menu: the choice goes to the preference store ("Pers"),
// and onto the live character when one is wired.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "content/kit/load_pers.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class ChangePerson : public engine::Behaviour {
  public:
    // The last choice made.
    int8_t numPers = 0;
    // Optional: the live character, which takes the new choice at once.
    engine::Ref<LoadPers> loadPers;
    // Told the new choice after it is applied, for what else hangs on the shown figure.
    std::vector<std::function<void(int)>> onChanged;

    void Person1();
    void Person2();
    // "Person1", "Person2" for scene bindings.
    bool Invoke(std::string_view operation) override;

  private:
    void Choose(int choice);
};

}  // namespace game
