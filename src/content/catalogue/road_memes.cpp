/*
 * Reads the built-in road meme table once, on first use, and searches it by name; an unknown name
 * gives a null pointer.
 */
#include "content/catalogue/road_memes.hpp"

#include "content/catalogue/data_reader.hpp"
#include "content/catalogue/meme_table.hpp"

namespace content {

const std::vector<RoadMeme>& RoadMemes() {
    static const std::vector<RoadMeme> memes =
        ReadMemeTable(kRoadMemesFile, BuiltInTable(kRoadMemesFile), MemeIncome::Given);
    return memes;
}

const RoadMeme* FindRoadMeme(const std::string& name) {
    for (const RoadMeme& m : RoadMemes())
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace content
