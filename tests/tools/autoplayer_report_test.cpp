// The pacing report's figures: the longest stretch without an income rise (a rebirth starts a
// new count), the times it prints for scripts, and the chart's rebirth marks.
#include <gtest/gtest.h>

#include "tools/autoplayer_report.hpp"

using content::autoplay::PacingLog;
using content::autoplay::Sample;

namespace {

PacingLog Log(std::vector<Sample> samples) {
    PacingLog log;
    log.samples = std::move(samples);
    return log;
}

}  // namespace

TEST(PacingReport, TheLongestFlatStretchIsCountedWithinEachStage) {
    struct Case {
        const char* what;
        std::vector<Sample> samples;
        double expected;
    };
    const Case cases[] = {
        {"steady rise", {{0, 0, 1, 1, 0}, {60, 0, 2, 1, 0}, {120, 0, 3, 1, 0}}, 60},
        {"a plateau up to the end", {{0, 0, 1, 1, 0}, {60, 0, 5, 1, 0}, {400, 0, 5, 1, 0}}, 340},
        {"a dip is not a rise",
         {{0, 0, 4, 1, 0}, {100, 0, 2, 1, 0}, {200, 0, 3, 1, 0}, {300, 0, 5, 1, 0}},
         300},
        // The drop to nothing at a rebirth starts a fresh stage rather than a long plateau.
        {"a rebirth resets the record",
         {{0, 0, 1, 1, 0}, {10, 0, 50, 1, 0}, {20, 0, 0, 0, 1}, {80, 0, 10, 1, 1},
          {140, 0, 20, 1, 1}, {200, 0, 30, 1, 1}},
         60},
        {"one sample", {{0, 0, 0, 0, 0}}, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Log(c.samples).LongestFlatStretch(), c.expected) << c.what;
}

TEST(PacingReport, TheScriptLineGivesEachTimeOrADash) {
    PacingLog log = Log({{0, 100, 0, 0, 0}, {30, 50, 2, 1, 0}});
    log.firstPurchase = 4.26;
    log.rebirths = {1500, 3000.5};
    EXPECT_EQ(log.ScriptLine(),
              "pacing: first_purchase=4.3 first_income=- rebirth1=1500.0 rebirth2=3000.5 "
              "rebirth3=- flat=30");
    EXPECT_NE(log.Summary().find("rebirth 2 at 3000.5 s (50.0 min)"), std::string::npos);
}

TEST(PacingReport, TheChartMarksEveryRebirth) {
    PacingLog log = Log({{0, 100, 0, 0, 0}, {600, 1e6, 500, 13, 0}, {1200, 2e4, 900, 13, 1}});
    log.rebirths = {700};
    std::string svg = log.Svg();
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find(">R1</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">R2</text>"), std::string::npos);
    // Two curves: the balance and the income.
    size_t first = svg.find("<polyline");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(svg.find("<polyline", first + 1), std::string::npos);
}
