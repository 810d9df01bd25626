#include "content/meme_catalogue.hpp"

#include <cmath>

namespace content {

namespace {

using engine::Color;
using T = MemeTier;

// Seconds a common meme takes to earn back its price: fourteen for the cheapest, so a first
// start with $100 buys, collects and climbs at once, and longer the dearer it is (about four
// minutes at $100K), so that the climb slows toward each rebirth's cash instead of running away,
// yet never so slow that saving for a rebirth leaves the income flat for long.
float Payback(float price) {
    return 14.0f * std::pow(price / 25.0f, 0.35f);
}

// Dearer ranks are rarer, though the ones a first rebirth is saved up with pass often enough to
// keep the income climbing.
MemeKind Common(const char* name, const char* rank, float weight, float price, Color body,
                Color accent, float size = 1) {
    float perSecond = price / Payback(price);
    return {.name = name,
            .rebirthName = name,
            .rank = rank,
            .tier = T::Common,
            .weight = weight,
            .price = price,
            .payout = price / 2,
            .perSecond = perSecond,
            .limit = perSecond * 120,
            .moveSpeed = 3,
            .body = body,
            .accent = accent,
            .size = size,
            .crown = price >= 1e6f};
}

MemeKind Rare(const char* name, const char* rebirthName, const char* rank, T tier, float weight,
              float price, Color body, Color accent, float size) {
    MemeKind k = Common(name, rank, weight, price, body, accent, size);
    k.rebirthName = rebirthName;
    k.tier = tier;
    // Prizes pay back faster than commons of their price, not so fast that one festival
    // decides a whole rebirth.
    k.perSecond = price / (0.6f * Payback(price));
    k.limit = k.perSecond * 150;
    k.moveSpeed = 2.5f;
    k.crown = true;
    return k;
}

}  // namespace

const std::vector<MemeKind>& GameMemes() {
    static const std::vector<MemeKind> memes = {
        Common("Tung", "Common", 10, 25, {0.72f, 0.52f, 0.32f, 1}, {0.35f, 0.22f, 0.12f, 1}, 0.9f),
        Common("TripiTropa", "Common", 9, 60, {0.95f, 0.62f, 0.2f, 1}, {0.2f, 0.45f, 0.85f, 1}),
        Common("Boneca", "Common", 8, 150, {0.55f, 0.8f, 0.35f, 1}, {0.9f, 0.85f, 0.3f, 1}),
        Common("Brr", "Rare", 6, 400, {0.55f, 0.45f, 0.3f, 1}, {0.2f, 0.6f, 0.2f, 1}),
        Common("Trulimero", "Rare", 5, 1000, {0.3f, 0.7f, 0.9f, 1}, {0.95f, 0.95f, 0.95f, 1}),
        Common("ChimpBanan", "Rare", 4, 2500, {0.98f, 0.85f, 0.2f, 1}, {0.4f, 0.28f, 0.15f, 1}),
        Common("Glorbo", "Epic", 3, 6000, {0.45f, 0.75f, 0.45f, 1}, {0.85f, 0.35f, 0.5f, 1}, 1.1f),
        Common("Ballerina", "Epic", 2.5f, 15000, {0.98f, 0.65f, 0.8f, 1}, {0.5f, 0.3f, 0.2f, 1}),
        Common("Frigo", "Epic", 3, 40000, {0.85f, 0.92f, 0.98f, 1}, {0.3f, 0.6f, 0.3f, 1}, 1.15f),
        Common("OrangAnanas", "Legendary", 2.5f, 100000, {0.95f, 0.5f, 0.15f, 1},
               {0.95f, 0.85f, 0.25f, 1}, 1.15f),
        Common("BananDolphin", "Legendary", 2, 250000, {0.45f, 0.6f, 0.85f, 1},
               {0.98f, 0.9f, 0.3f, 1}, 1.2f),
        Common("BombCroco", "Legendary", 1.2f, 600000, {0.3f, 0.55f, 0.25f, 1},
               {0.25f, 0.25f, 0.28f, 1}, 1.25f),
        Common("BombGus", "Mythic", 0.5f, 1.5e6f, {0.55f, 0.55f, 0.6f, 1}, {0.85f, 0.2f, 0.2f, 1},
               1.25f),
        Common("Cocofanto", "Mythic", 0.3f, 4e6f, {0.6f, 0.45f, 0.35f, 1}, {0.7f, 0.7f, 0.75f, 1},
               1.3f),
        Rare("Tralalero", "Tralalero", "Mythic", T::Type5, 1, 1e7f, {0.3f, 0.6f, 0.95f, 1},
             {0.95f, 0.95f, 0.98f, 1}, 1.3f),
        Rare("Odin", "Odin", "Mythic", T::Type5, 0.6f, 2.5e7f, {0.85f, 0.75f, 0.3f, 1},
             {0.55f, 0.3f, 0.15f, 1}, 1.35f),
        Rare("Sarturnita", "Sarturnita", "Secret", T::Type6, 1, 1e8f, {0.55f, 0.35f, 0.85f, 1},
             {0.95f, 0.8f, 0.3f, 1}, 1.4f),
        Rare("Golden Tung", "Tung", "Secret", T::Type6, 0.5f, 5e7f, {1.0f, 0.82f, 0.2f, 1},
             {0.6f, 0.45f, 0.1f, 1}, 1.2f),
        Rare("Rainbow Tung", "Tung", "Festival", T::Festival, 3, 2000, {0.95f, 0.4f, 0.7f, 1},
             {0.4f, 0.85f, 0.95f, 1}, 1.0f),
        Rare("Rainbow Boneca", "Boneca", "Festival", T::Festival, 2, 20000, {0.5f, 0.95f, 0.6f, 1},
             {0.95f, 0.45f, 0.85f, 1}, 1.1f),
        Rare("Rainbow Tralalero", "Tralalero", "Festival", T::Festival, 1, 2e6f,
             {0.45f, 0.55f, 1.0f, 1}, {1.0f, 0.6f, 0.3f, 1}, 1.3f),
    };
    return memes;
}

const MemeKind* FindGameMeme(const std::string& name) {
    for (const MemeKind& m : GameMemes())
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace content
