#include "content/catalogue/meme_catalogue.hpp"

#include <cmath>

#include "content/catalogue/data_reader.hpp"
#include "content/catalogue/meme_table.hpp"

namespace content {

namespace {

// Seconds a common meme takes to earn back its price: fourteen for the cheapest, so a first
// start with $100 buys, collects and climbs at once, and longer the dearer it is (about four
// minutes at $100K), so that the climb slows toward each rebirth's cash instead of running away,
// yet never so slow that saving for a rebirth leaves the income flat for long.
float Payback(float price) {
    return 14.0f * std::pow(price / 25.0f, 0.35f);
}

// The file gives names, tiers, weights, prices and looks; income follows from the price.
void WorkOutIncome(MemeKind& k) {
    k.perSecond = k.price / Payback(k.price);
    k.limit = k.perSecond * 120;
    k.payout = k.price / 2;
    k.moveSpeed = 3;
    k.crown = k.price >= 1e6f;
    if (k.tier == MemeTier::Common) return;
    // Prizes pay back faster than commons of their price, not so fast that one festival
    // decides a whole rebirth.
    k.perSecond = k.price / (0.6f * Payback(k.price));
    k.limit = k.perSecond * 150;
    k.moveSpeed = 2.5f;
    k.crown = true;
}

}  // namespace

std::vector<MemeKind> ReadGameMemes(std::string_view file, std::string_view text) {
    std::vector<MemeKind> memes = ReadMemeTable(file, text, MemeIncome::Worked);
    for (MemeKind& k : memes) WorkOutIncome(k);
    return memes;
}

const std::vector<MemeKind>& GameMemes() {
    static const std::vector<MemeKind> memes =
        ReadGameMemes(kGameMemesFile, BuiltInTable(kGameMemesFile));
    return memes;
}

const MemeKind* FindGameMeme(const std::string& name) {
    for (const MemeKind& m : GameMemes())
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace content
