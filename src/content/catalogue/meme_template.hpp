// The meme template: the kind's own walking figure with swinging legs, a floating label (name,
// rank, income, price), and an income accumulator that shows "amount/limit" once the
// meme sits down for the player.
#pragma once
#include <string>

#include "content/catalogue/meme_kind.hpp"
#include "engine/core/locale.hpp"
#include "engine/scene/template.hpp"

namespace content {

engine::Template MakeMemeTemplate(const MemeKind& kind);

// "$25", "$1.5K", "$2.0M": the short price form of the labels.
std::string PriceText(double amount, const engine::Locale& locale);

// Names of the template's parts that other content looks up.
inline constexpr const char* kMemeLabelName = "Info";
inline constexpr const char* kMemeMoneyName = "Money";
// The layer of a meme and its money box; it ignores itself.
inline constexpr int kMemeLayer = 9;
inline constexpr const char* kMemeLayerName = "Memes";

}  // namespace content
