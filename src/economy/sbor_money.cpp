// Collection of income when an accumulator's collider enters the volume.
#include "economy/sbor_money.hpp"

#include "economy/manager_ui.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "road/collect_money.hpp"

namespace game {

void SborMoney::OnTriggerEnter(engine::Collider& other) {
    CollectMoney* income = other.gameObject().GetComponent<CollectMoney>();
    if (!income) return;
    // Without a wallet the amount would be lost, so the accumulator keeps it.
    ManagerUI* wallet = managerUI.get();
    if (!wallet) return;
    double before = wallet->currentMoney;
    wallet->BuyMoneyPlus(income->currentCollectMoney);
    engine::Vec3 from = income->transform().position();
    income->Collect();
    engine::AudioSource* s = sound.get();
    if (s && s->enabled()) s->PlayOneShot(clip);
    if (engine::ParticleSystem* effect = vfx.get()) effect->Play();
    auto listeners = onCollected;
    for (auto& f : listeners) f(wallet->currentMoney - before, from);
}

}  // namespace game
