/*
 * Turns the log of a run into text and a chart: a one-line form for scripts, a readable summary
 * with a table by the minute, and an SVG with balance and income over time. All of them only read
 * the log's samples, rebirth times and totals, and rely on the samples being in time order. Both
 * chart panels go through the same drawing code, which is told by a member pointer which value of
 * a sample to plot.
 */
#include "tools/autoplayer_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace content::autoplay {

namespace {

// `format` must take exactly one double; a result longer than 63 characters is cut.
std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Divides by 1000 until the amount is below 1000 or the suffixes run out: 1234567 becomes $1.2M,
// and 5e15 stays at $5000.0T. Amounts under 1000 are shown without decimals.
std::string Money(double amount) {
    const char* suffixes[] = {"", "K", "M", "B", "T"};
    int i = 0;
    double shown = amount;
    while (std::fabs(shown) >= 1000 && i < 4) {
        shown /= 1000;
        ++i;
    }
    return "$" + Format(i == 0 ? "%.0f" : "%.1f", shown) + suffixes[i];
}

// Chart geometry: two panels, one above the other, sharing the time axis.
constexpr double kWidth = 960, kHeight = 560;
constexpr double kLeft = 80, kRight = 30, kTop = 40, kGap = 50, kBottom = 40;
// The height of one panel: (560 - 40 - 50 - 40) / 2 = 215.
constexpr double kPanel = (kHeight - kTop - kGap - kBottom) / 2;

// A logarithmic scale between two powers of ten. `highExp` must be above `lowExp`, or `Y` divides
// by zero.
struct LogAxis {
    double lowExp = 0, highExp = 1;
    double Y(double value, double top) const {
        // Values under the lowest power are raised to it, so a balance of 0 lies on the bottom
        // edge instead of having no logarithm. On an axis from 0 to 4, 100 falls halfway up; y
        // grows downwards in SVG.
        double e = std::log10(std::max(value, std::pow(10.0, lowExp)));
        return top + kPanel - (e - lowExp) / (highExp - lowExp) * kPanel;
    }
};

// Rounds the highest value up to a whole power of ten: 2500 gives an axis up to 10000. Starting
// from 10 keeps at least one decade, even with no samples.
LogAxis AxisFor(const std::vector<Sample>& samples, double Sample::*field) {
    double high = 10;
    for (const Sample& s : samples) high = std::max(high, s.*field);
    LogAxis axis;
    axis.lowExp = 0;
    axis.highExp = std::max(1.0, std::ceil(std::log10(high)));
    return axis;
}

void Panel(std::ostringstream& svg, const std::vector<Sample>& samples, double Sample::*field,
           const LogAxis& axis, double top, double minutes, const char* title,
           const char* colour) {
    double plotWidth = kWidth - kLeft - kRight;
    svg << "<rect x='" << kLeft << "' y='" << top << "' width='" << plotWidth << "' height='"
        << kPanel << "' fill='#fafafa' stroke='#999'/>\n";
    svg << "<text x='" << kLeft << "' y='" << top - 8 << "' font-size='14'>" << title
        << "</text>\n";
    // One grid line and label for each power of ten.
    for (int e = static_cast<int>(axis.lowExp); e <= static_cast<int>(axis.highExp); ++e) {
        double y = axis.Y(std::pow(10.0, e), top);
        svg << "<line x1='" << kLeft << "' x2='" << kWidth - kRight << "' y1='" << y << "' y2='"
            << y << "' stroke='#ddd'/>\n";
        svg << "<text x='" << kLeft - 6 << "' y='" << y + 4
            << "' font-size='11' text-anchor='end'>" << Money(std::pow(10.0, e)) << "</text>\n";
    }
    // Sample times are in seconds and `minutes` is the width of the axis. A sample at 150 s on a
    // 5-minute axis lands at 80 + 0.5 * 850 = 505.
    svg << "<polyline fill='none' stroke='" << colour << "' stroke-width='1.5' points='";
    for (const Sample& s : samples)
        svg << kLeft + s.time / 60 / minutes * plotWidth << "," << axis.Y(s.*field, top) << " ";
    svg << "'/>\n";
}

}  // namespace

std::string SecondsText(const std::optional<double>& seconds) {
    return seconds ? Format("%.1f", *seconds) : "-";
}

// Counts from 1; nothing when that rebirth hasn't happened, which the text then shows as a dash.
std::optional<double> PacingLog::Rebirth(int n) const {
    if (n < 1 || n > static_cast<int>(rebirths.size())) return std::nullopt;
    return rebirths[static_cast<size_t>(n - 1)];
}

// The longest time without a new income record, taken for each stage on its own so that a drop at
// a rebirth doesn't count as flat. Incomes of 5, 5 and 8 at 0, 10 and 30 s in a stage ending at 40
// s give 30.
double PacingLog::LongestFlatStretch() const {
    double longest = 0;
    size_t i = 0;
    while (i < samples.size()) {
        int stage = samples[i].stage;
        double lastRise = samples[i].time;
        double record = -1;
        size_t j = i;
        for (; j < samples.size() && samples[j].stage == stage; ++j) {
            // The margin keeps rounding noise from passing as a rise. A dip leaves the record as
            // it is, so merely earning back lost income is still flat time.
            if (samples[j].incomePerSecond > record * 1.0001 + 1e-9) {
                longest = std::max(longest, samples[j].time - lastRise);
                record = samples[j].incomePerSecond;
                lastRise = samples[j].time;
            }
        }
        // The stretch runs until the next stage begins, or to the last sample.
        double end = j < samples.size() ? samples[j].time : samples[j - 1].time;
        longest = std::max(longest, end - lastRise);
        i = j;
    }
    return longest;
}

// Fixed keys on a single line, with a dash for what didn't happen, so a script finds every key in
// any run.
std::string PacingLog::ScriptLine() const {
    return "pacing: first_purchase=" + SecondsText(firstPurchase) +
           " first_income=" + SecondsText(firstIncome) + " rebirth1=" + SecondsText(Rebirth(1)) +
           " rebirth2=" + SecondsText(Rebirth(2)) + " rebirth3=" + SecondsText(Rebirth(3)) +
           " flat=" + Format("%.0f", LongestFlatStretch());
}

std::string PacingLog::Summary() const {
    std::ostringstream out;
    out << "autoplayer: first purchase " << SecondsText(firstPurchase) << " s, first income "
        << SecondsText(firstIncome) << " s";
    for (size_t i = 0; i < rebirths.size(); ++i)
        out << ", rebirth " << i + 1 << " at " << Format("%.1f", rebirths[i]) << " s ("
            << Format("%.1f", rebirths[i] / 60) << " min)";
    out << "\n";
    out << "autoplayer: " << purchases << " purchases (";
    bool first = true;
    for (const auto& [tier, count] : purchasesByTier) {
        out << (first ? "" : ", ") << tier << " " << count;
        first = false;
    }
    out << "), " << sales << " sales, spent " << Money(spent) << ", collected "
        << Money(collected) << "\n";
    out << "autoplayer: lost to steals " << stolen << " memes worth " << Money(stolenValue)
        << "; longest flat income stretch " << Format("%.0f", LongestFlatStretch()) << " s\n";
    out << "autoplayer:  minute   balance    income/s  seated  stage\n";
    double nextMinute = 0;
    for (const Sample& s : samples) {
        // One row per minute at most: the first sample at or after the next full minute. The small
        // tolerance accepts a time that rounding left just short of it.
        if (s.time + 1e-6 < nextMinute) continue;
        char row[160];
        std::snprintf(row, sizeof row, "autoplayer: %6.0f %10s %10s/s %6d %6d\n", s.time / 60,
                      Money(s.money).c_str(), Money(s.incomePerSecond).c_str(), s.seated,
                      s.stage);
        out << row;
        // After a sample at 130 s the next row waits for 180 s. Minutes without a sample get no
        // row.
        nextMinute = std::floor(s.time / 60 + 1e-9) * 60 + 60;
    }
    out << ScriptLine() << "\n";
    return out.str();
}

std::string PacingLog::Svg() const {
    std::ostringstream svg;
    double minutes = 1;
    for (const Sample& s : samples) minutes = std::max(minutes, s.time / 60);
    // Up to the next multiple of 5, so the last label sits on the right edge: 7.2 becomes 10. The
    // minimum of 1 above makes this at least 5, so dividing by it is fine.
    minutes = std::ceil(minutes / 5) * 5;
    double plotWidth = kWidth - kLeft - kRight;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << kHeight
        << "' font-family='sans-serif'>\n";
    svg << "<rect width='100%' height='100%' fill='white'/>\n";
    // The lower panel starts at 40 + 215 + 50 = 305 and ends at 520, which leaves the bottom
    // margin for the minute labels.
    double moneyTop = kTop, incomeTop = kTop + kPanel + kGap;
    Panel(svg, samples, &Sample::money, AxisFor(samples, &Sample::money), moneyTop, minutes,
          "Balance", "#1f6fd1");
    Panel(svg, samples, &Sample::incomePerSecond, AxisFor(samples, &Sample::incomePerSecond),
          incomeTop, minutes, "Income per second", "#2a9d3a");
    for (double m = 0; m <= minutes + 1e-9; m += 5) {
        double x = kLeft + m / minutes * plotWidth;
        svg << "<text x='" << x << "' y='" << kHeight - kBottom + 18
            << "' font-size='11' text-anchor='middle'>" << m << "</text>\n";
    }
    svg << "<text x='" << kWidth - kRight << "' y='" << kHeight - 6
        << "' font-size='12' text-anchor='end'>game minutes</text>\n";
    // Each rebirth is a dashed line through both panels, drawn after the curves so that it stays
    // visible over them.
    for (size_t i = 0; i < rebirths.size(); ++i) {
        double x = kLeft + rebirths[i] / 60 / minutes * plotWidth;
        svg << "<line x1='" << x << "' x2='" << x << "' y1='" << kTop << "' y2='"
            << incomeTop + kPanel << "' stroke='#d14a1f' stroke-dasharray='5,4'/>\n";
        svg << "<text x='" << x + 3 << "' y='" << kTop + 14 << "' font-size='12' fill='#d14a1f'>R"
            << i + 1 << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace content::autoplay
