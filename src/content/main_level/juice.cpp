/*
 * Plays short effects from pools that BuildJuice fills once: particle systems are taken in turn,
 * while coins and texts are Flyers, busy until their time runs out. Starting a coin, text, flash
 * or shake just records its values; LateUpdate then moves, fades and ends it on unscaled time.
 * World points go through ToLayer to become positions on the canvas layer, and a coin flight or
 * text whose point has no place there is dropped. Without a canvas, bursts, sounds and the shake
 * still work.
 */
#include "content/main_level/juice.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/kit/ui_kit.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/camera.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/text.hpp"

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

constexpr int kBursts = 6;
constexpr int kCoins = 12;
constexpr int kTexts = 4;
constexpr float kFlashSeconds = 0.25f;
constexpr float kCoinSeconds = 0.55f;
constexpr float kTextSeconds = 0.9f;
constexpr Color kSmoke{0.92f, 0.92f, 0.95f, 0.8f};

// A breath of noise that swells and fades: the puff's whoosh.
engine::AudioClipPtr PuffClip() {
    constexpr int rate = engine::AudioClip::kFrequency;
    std::vector<float> samples(static_cast<size_t>(rate * 0.22f));
    // A fixed seed, so the clip comes out the same on each run.
    uint32_t state = 987654u;
    float low = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, 0 to 16777215, divided by 2^23 give 0 to just under 2, so the noise
        // lies between -1 and just under 1.
        float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        float t = static_cast<float>(i) / static_cast<float>(samples.size());
        // Smoothed, so it hisses less and breathes more.
        low += (noise - low) * (0.08f + 0.2f * (1 - t));
        // Half a sine wave over the clip brings both ends close to silence, so it doesn't click.
        samples[i] = 0.5f * low * std::sin(3.1416f * t);
    }
    return std::make_shared<engine::AudioClip>("Puff", std::move(samples));
}

// Quick at first, then slowing to a stop: 0.5 gives 0.75 and 1 gives 1.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

// Returns false when the layer or the main camera is missing or the point can't be placed; out
// must not be used then.
bool Juice::ToLayer(Vec3 worldPoint, Vec2& out) const {
    engine::RectTransform* l = layer.get();
    engine::Camera* camera = engine::Camera::Main(world());
    if (!l || !camera) return false;
    Vec3 screen = camera->WorldToScreenPoint(worldPoint);
    if (screen.z <= 0) return false;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *l, {screen.x, screen.y}, nullptr, out);
}

void Juice::Burst(Vec3 at, Color color, int count) {
    if (bursts.empty()) return;
    // Puff draws on the same counter. With six systems, the seventh effect in a row reuses the
    // first one, even if it is still playing.
    engine::ParticleSystem* p = bursts[nextBurst_++ % bursts.size()].get();
    if (!p) return;
    p->transform().SetPosition(at);
    // Burst and Puff set the same fields in full, because the system may last have played the
    // other effect and would keep its values.
    p->color = color;
    p->count = count;
    p->startSpeed = 3.5f;
    p->startSize = 0.18f;
    p->gravity = 6;
    p->duration = 0.7f;
    p->Play();
}

void Juice::Puff(Vec3 at) {
    if (!bursts.empty()) {
        if (engine::ParticleSystem* p = bursts[nextBurst_++ % bursts.size()].get()) {
            p->transform().SetPosition(at + Vec3{0, 0.6f, 0});
            p->color = kSmoke;
            p->count = 14;
            p->startSpeed = 1.4f;
            p->startSize = 0.55f;
            // Smoke rises.
            p->gravity = -0.6f;
            p->duration = 0.6f;
            p->Play();
        }
    }
    // Outside the checks above, so the whoosh is heard even when no particle system is there to
    // show the cloud.
    Play(puffClip);
}

void Juice::CoinsToWallet(Vec3 from, int count) {
    Vec2 start, goal;
    engine::RectTransform* target = walletTarget.get();
    engine::RectTransform* l = layer.get();
    if (!target || !l || !ToLayer(from, start)) return;
    engine::Rect r = target->screenRect();
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *l, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, nullptr, goal))
        return;
    int started = 0;
    for (Flyer& c : coins) {
        // Coins still in flight are left alone, so overlapping calls share the pool and a later
        // one may start fewer than count, or none.
        if (c.busy || started >= count) continue;
        // Spread a little, and one after the other.
        float spread = static_cast<float>(started) - static_cast<float>(count - 1) * 0.5f;
        // With a count of 3, spread runs -1, 0, 1: the coins start 14 units apart, the outer two 6
        // lower, and leave 0.05 seconds after one another.
        c.from = start + Vec2{spread * 14, std::fabs(spread) * -6};
        c.to = goal;
        c.age = 0;
        c.delay = 0.05f * static_cast<float>(started);
        c.seconds = kCoinSeconds;
        c.busy = true;
        ++started;
    }
}

void Juice::Flash(Color color) {
    flashColor_ = color;
    flashLeft_ = kFlashSeconds;
}

void Juice::Shake(float metres, float seconds) {
    shakeMetres_ = metres;
    // Both are set because LateUpdate fades the shake by the ratio of time left to the whole. A
    // new shake replaces the running one, even a stronger one.
    shakeSeconds_ = shakeLeft_ = seconds;
}

void Juice::PopText(Vec3 at, const std::string& text, Color color) {
    Vec2 start;
    if (!ToLayer(at, start)) return;
    // The oldest makes way when all are showing.
    auto it = std::find_if(texts.begin(), texts.end(), [](const Flyer& f) { return !f.busy; });
    if (it == texts.end())
        it = std::max_element(texts.begin(), texts.end(),
                              [](const Flyer& a, const Flyer& b) { return a.age < b.age; });
    // An empty pool leaves both searches at end(), which must not be dereferenced.
    if (it == texts.end() || !it->rect) return;
    it->from = start;
    it->to = start + Vec2{0, 90};
    it->age = 0;
    it->delay = 0;
    it->seconds = kTextSeconds;
    it->busy = true;
    if (auto* t = it->rect->gameObject().GetComponentInChildren<engine::Text>(true)) {
        t->text = text;
        // Also restores the alpha that the last fade lowered. The box may still be inactive here;
        // LateUpdate shows it.
        t->color = color;
    }
}

// A missing clip, a missing source and a disabled source are passed over quietly, so callers need
// not check.
void Juice::Play(const engine::AudioClipPtr& clip) {
    engine::AudioSource* s = sound.get();
    if (clip && s && s->enabled()) s->PlayOneShot(clip);
}

void Juice::LateUpdate() {
    float dt = world().time().unscaledDeltaTime;
    auto fly = [&](Flyer& f, bool arc) {
        engine::RectTransform* rect = f.rect.get();
        if (!rect) return;
        if (!f.busy) {
            if (rect->gameObject().activeSelf()) rect->gameObject().SetActive(false);
            return;
        }
        f.age += dt;
        // Negative while the delay lasts: a coin delayed by 0.1 seconds starts at about -0.18 and
        // arrives at age 0.65, not 0.55.
        float t = (f.age - f.delay) / f.seconds;
        if (t >= 1) {
            f.busy = false;
            rect->gameObject().SetActive(false);
            return;
        }
        if (t < 0) return;
        if (!rect->gameObject().activeSelf()) rect->gameObject().SetActive(true);
        float e = EaseOut(t);
        // Coins gather speed and texts lose it: at t = 0.5 a coin has gone a quarter of the way,
        // plus a lift of 80 units, and a text three quarters.
        Vec2 p = f.from + (f.to - f.from) * (arc ? t * t : e);
        // Coins jump up first, then fall into the wallet.
        if (arc) p.y += 160 * std::sin(3.1416f * t) * (1 - t);
        rect->anchoredPosition = p;
        // The squared fade keeps a text readable for longer: halfway through, its alpha is still
        // 0.75. It replaces the alpha passed to PopText.
        if (!arc)
            if (auto* text = rect->gameObject().GetComponentInChildren<engine::Text>(true))
                text->color.a = 1 - t * t;
    };
    for (Flyer& c : coins) fly(c, true);
    for (Flyer& t : texts) fly(t, false);

    if (engine::Image* f = flash.get()) {
        flashLeft_ = std::max(0.0f, flashLeft_ - dt);
        bool on = flashLeft_ > 0;
        if (f->gameObject().activeSelf() != on) f->gameObject().SetActive(on);
        // Fades evenly from the colour's own alpha: with 0.125 seconds left, half of it remains.
        if (on)
            f->color = {flashColor_.r, flashColor_.g, flashColor_.b,
                        flashColor_.a * flashLeft_ / kFlashSeconds};
    }
    if (engine::OrbitRig* r = rig.get()) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        // The check avoids dividing by zero before the first shake. A shake of 0.2 metres over 0.5
        // seconds is down to 0.04 with 0.1 seconds left.
        float k = shakeSeconds_ > 0 ? shakeMetres_ * shakeLeft_ / shakeSeconds_ : 0;
        // Fixed wobbles rather than the World's random numbers, which the game's rules use.
        auto t = static_cast<float>(world().time().unscaledTime);
        // Written every frame, so the offset returns to zero when the shake ends, and a value set
        // elsewhere would be overwritten. The differing rates keep the axes from moving in step.
        r->shake = Vec3{std::sin(t * 71), std::sin(t * 53 + 1), std::sin(t * 61 + 2)} * k;
    }
}

Juice& BuildJuice(World& world, const JuiceSetup& setup) {
    engine::GameObject& root = world.CreateObject("Juice");
    auto& juice = root.AddComponent<Juice>();
    juice.walletTarget = setup.wallet;
    juice.rig = setup.rig;
    juice.sound = setup.sound;
    juice.puffClip = PuffClip();
    for (int i = 0; i < kBursts; ++i)
        juice.bursts.emplace_back(
            world.CreateObject("Burst", &root.transform()).AddComponent<engine::ParticleSystem>());
    if (!setup.canvas) return juice;

    engine::RectTransform& layer = UiRect(world, "JuiceLayer", *setup.canvas, {});
    layer.Stretch();
    juice.layer = &layer;
    engine::Image& flash = UiPanel(world, "Flash", layer.transform(), {}, Color::Clear());
    flash.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // The flash covers the whole layer and would otherwise catch taps meant for what lies beneath.
    flash.raycastTarget = false;
    flash.gameObject().SetActive(false);
    juice.flash = &flash;
    for (int i = 0; i < kCoins; ++i) {
        engine::Image& coin =
            UiPanel(world, "FlyingCoin", layer.transform(), {.size = {44, 44}}, Color::White());
        coin.sprite = kSpriteCoin;
        coin.raycastTarget = false;
        coin.gameObject().SetActive(false);
        juice.coins.push_back({.rect = coin.gameObject().GetComponent<engine::RectTransform>()});
    }
    for (int i = 0; i < kTexts; ++i) {
        engine::RectTransform& box =
            UiRect(world, "PopText", layer.transform(), {.size = {300, 70}});
        UiText(world, box.transform(), "", 44, engine::TextAnchor::MiddleCenter, Color::White());
        box.gameObject().SetActive(false);
        juice.texts.push_back({.rect = &box});
    }
    return juice;
}

}  // namespace content
