/*
 * Loads the sounds named in the audio table and measures their raw samples for level, offset,
 * uniqueness and clean edges. PathsInTable turns the table into clip paths, while Peak and
 * Loudness reduce samples to single numbers that the tests hold against fixed limits. The music
 * gets a second test that walks it window by window.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/strings.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using synth::Samples;
using ShippedSoundsTest = EngineTest;

constexpr int kSoundIds = 136;
constexpr std::string_view kMusic = "Audio/Music/theme";
constexpr std::string_view kGatlingMotor = "Audio/Weapons/gatlin_keep";

std::vector<std::string> PathsInTable() {
  constexpr int kHeaderLines = 2, kBankColumn = 3, kNameColumn = 4;
  std::vector<std::string> paths;
  const auto table = Assets::Load<TextAsset>("Config/AudioConfig");
  for (const std::string_view line : Split(table->text, '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    const auto cells = Split(line, '\t');
    // at() throws on a row with fewer than five cells. The header rows pass through here too and
    // are dropped only after the loop, so they need the same columns.
    paths.push_back(std::string(cells.at(kBankColumn)) + '/' + std::string(cells.at(kNameColumn)));
  }
  paths.erase(paths.begin(), paths.begin() + kHeaderLines);
  return paths;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Root mean square. The 0.0 start value makes the sum run in double precision; an empty clip would
// give NaN.
double Loudness(const Samples& samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

TEST_F(ShippedSoundsTest, EveryIdHasASoundOfItsOwnThatNeitherClipsNorClicks) {
  const std::vector<std::string> paths = PathsInTable();
  EXPECT_EQ(paths.size(), kSoundIds);
  std::set<double> fingerprints;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    const Samples& samples = clip->Samples().get();
    ASSERT_EQ(samples.size(), synth::SampleCount(clip->Length()));

    EXPECT_GT(Peak(samples), 0.08f);
    EXPECT_LT(Peak(samples), 0.9f);
    EXPECT_GT(Loudness(samples), 0.008);
    EXPECT_LT(std::abs(std::reduce(samples.begin(), samples.end(), 0.0) / samples.size()), 0.01) << "offset";
    // Loudness serves as the fingerprint: two clips whose values match to the last bit count as
    // one sound used twice.
    EXPECT_TRUE(fingerprints.insert(Loudness(samples)).second) << "the same as another sound";

    // A loop jumps from its last sample to its first, so those two must nearly meet. Other sounds
    // start from and return to silence, where a sudden step would be heard as a click.
    if (path == kMusic || path == kGatlingMotor) {
      EXPECT_NEAR(samples.front(), samples.back(), 0.02f) << "the seam of the loop";
    } else {
      EXPECT_LT(std::abs(samples.front()), 0.002f);
      EXPECT_LT(Peak(std::span(samples).last(16)), 0.002f);
    }
  }
}

TEST_F(ShippedSoundsTest, TheMusicIsLongAndNeverFallsSilent) {
  const auto music = AudioClip::Load(kMusic);
  EXPECT_GE(music->Length(), 30);
  const std::span<const float> samples = music->Samples().get();
  const std::size_t window = synth::SampleCount(0.5f);
  // Windows lie end to end and a shorter remainder is left out. A quiet stretch is caught only if
  // it covers a whole half-second window.
  for (std::size_t at = 0; at + window <= samples.size(); at += window) {
    EXPECT_GT(Peak(samples.subspan(at, window)), 0.03f) << "at sample " << at;
  }
}

}  // namespace
}  // namespace engine
