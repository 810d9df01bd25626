/*
 * Turns the text of a data file into MemeKind records, one per entry of "memes" and in file order.
 * The loop reads and finishes one entry at a time; checks that need the whole list, unique names
 * and rebirth targets, come after it.
 */
#include "content/catalogue/meme_table.hpp"

#include <set>

#include "content/catalogue/data_reader.hpp"

namespace content {

namespace {

// Compares with TierName, so reading and printing share one spelling. Nothing is returned after
// Fail, so this relies on Fail not coming back.
MemeTier TierOf(DataEntry& entry) {
    std::string name = entry.Text("tier");
    for (MemeTier t : {MemeTier::Common, MemeTier::Type5, MemeTier::Type6, MemeTier::Festival})
        if (name == TierName(t)) return t;
    entry.Fail("\"tier\" must be one of \"common\", \"type 5\", \"type 6\", \"festival\", not \"" +
               name + "\"");
}

}  // namespace

std::vector<MemeKind> ReadMemeTable(std::string_view file, std::string_view text,
                                    MemeIncome income) {
    DataReader reader(file, text);
    std::vector<DataEntry> entries = reader.root().List("memes");
    reader.root().Finish();
    std::vector<MemeKind> kinds;
    std::vector<std::string> names;
    // Supplies the optional fields' defaults from MemeKind itself: an entry without "size" gets 1.
    const MemeKind plain;
    for (DataEntry& e : entries) {
        MemeKind k;
        k.name = e.Text("name");
        k.rebirthName = e.Text("rebirthName", k.name);
        k.rank = e.Text("rank", plain.rank);
        k.tier = TierOf(e);
        k.weight = e.Number("weight", kPositive);
        k.price = e.Number("price", kPositive);
        // With Worked these fields keep MemeKind's defaults, zero income and a moveSpeed of 5.
        if (income == MemeIncome::Given) {
            k.payout = e.Number("payout", kNotNegative);
            k.perSecond = e.Number("perSecond", kNotNegative);
            k.limit = e.Number("limit", kNotNegative);
            k.moveSpeed = e.Number("moveSpeed", {0, 50, true}, plain.moveSpeed);
        }
        k.body = e.ColorOf("body", plain.body);
        k.accent = e.ColorOf("accent", plain.accent);
        k.size = e.Number("size", {0, 5, true}, plain.size);
        e.Finish();
        names.push_back(k.name);
        kinds.push_back(std::move(k));
    }
    CheckUniqueNames(entries, names);
    // Checked after the loop so that a meme may name one listed later.
    std::set<std::string> known(names.begin(), names.end());
    for (size_t i = 0; i < kinds.size(); ++i)
        if (!known.count(kinds[i].rebirthName))
            entries[i].Fail("\"rebirthName\" \"" + kinds[i].rebirthName +
                            "\" names no meme of this file");
    return kinds;
}

}  // namespace content
