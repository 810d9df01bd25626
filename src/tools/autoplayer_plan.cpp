#include "tools/autoplayer_plan.hpp"

#include <limits>

namespace content::autoplay {

bool Goal::Needs(const std::string& rebirthName) const {
    if (!open) return false;
    return (rebirthName == first && !hasFirst) || (rebirthName == second && !hasSecond);
}

bool Goal::Keeps(const std::string& rebirthName) const {
    return open && (rebirthName == first || rebirthName == second);
}

int SaleFor(const Meme& offer, const Base& base, const Goal& goal) {
    int weakest = -1;
    for (size_t i = 0; i < base.seated.size(); ++i) {
        const Meme& m = base.seated[i];
        // Not even a second copy: the base forgets a name when any meme of it leaves.
        if (goal.Keeps(m.rebirthName)) continue;
        if (weakest < 0 || m.perSecond < base.seated[static_cast<size_t>(weakest)].perSecond)
            weakest = static_cast<int>(i);
    }
    if (weakest < 0) return -1;
    const Meme& w = base.seated[static_cast<size_t>(weakest)];
    if (goal.Needs(offer.rebirthName) || offer.perSecond > w.perSecond * kUpgradeFactor)
        return weakest;
    return -1;
}

double Reserve(const Goal& goal, const std::vector<Meme>& known) {
    auto cheapest = [&](const std::string& name) {
        double best = 0;
        for (const Meme& m : known)
            if (m.rebirthName == name && (best == 0 || m.price < best)) best = m.price;
        return best;
    };
    double total = 0;
    if (goal.Needs(goal.first)) total += cheapest(goal.first);
    if (goal.Needs(goal.second) && goal.second != goal.first) total += cheapest(goal.second);
    return total;
}

Pick ChooseOffer(const std::vector<Meme>& offers, const Base& base, const Goal& goal,
                 const Wallet& wallet, double incomePerSecond, const std::vector<Meme>& known) {
    const double reserve = Reserve(goal, known);
    const double mult = wallet.multiplier;
    // Time until the balance reaches the rebirth's cash at today's income.
    double eta = std::numeric_limits<double>::infinity();
    if (goal.open && incomePerSecond > 0) eta = (goal.cash - wallet.money) / incomePerSecond;

    Pick best;
    double bestScore = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < offers.size(); ++i) {
        const Meme& o = offers[i];
        bool wanted = goal.Needs(o.rebirthName);
        int sell = -1;
        if (base.freeSlots <= 0) {
            sell = SaleFor(o, base, goal);
            if (sell < 0) continue;
        }
        double sold = sell >= 0 ? base.seated[static_cast<size_t>(sell)].perSecond : 0.0;
        double funds = wallet.money;
        if (sell >= 0) funds += base.seated[static_cast<size_t>(sell)].payout * mult;
        if (o.price > funds) continue;
        if (!wanted) {
            // A second copy of a rebirth's meme could never be sold: the base would forget the
            // name along with it.
            if (goal.Keeps(o.rebirthName)) continue;
            if (wallet.money >= reserve && funds - o.price < reserve) continue;
            // The last free slots wait for the rebirth's memes.
            if (sell < 0 && base.freeSlots <= goal.Missing()) continue;
            if (o.perSecond <= 0) continue;
            if (goal.open && wallet.money >= goal.cash) {
                // The cash is there: only the surplus beyond it may go.
                if (funds - o.price < goal.cash + reserve) continue;
            } else if (o.price / (o.perSecond * mult) >= eta) {
                continue;
            }
        }
        // Required memes outrank everything; otherwise the income gained.
        double score = (wanted ? 1e30 : 0.0) + o.perSecond - sold;
        if (score > bestScore) {
            bestScore = score;
            best = {static_cast<int>(i), sell};
        }
    }
    return best;
}

bool ShouldRebirth(const Goal& goal, double money) {
    return goal.open && goal.MemesHeld() && money >= goal.cash;
}

bool WorthCollecting(double pending, int fullCounters, int counters, double money,
                     double nextTarget) {
    if (pending <= 0) return false;
    if (counters > 0 && 3 * fullCounters >= counters) return true;
    if (pending >= money) return true;
    return nextTarget > money && money + pending >= nextTarget;
}

}  // namespace content::autoplay
