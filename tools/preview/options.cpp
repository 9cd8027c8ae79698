/*
 * Turns the words of the command line into an Options. Parse walks them once: plain words gather
 * as templates, and a dashed word other than --check goes with the word after it to Set, which
 * converts the text through Read and stores it. The last plain word becomes the output when the
 * walk is over, so options and templates may be mixed in any order. Mistakes in the shape of the
 * line end in an exception that carries kUsage.
 */
#include "tools/preview/options.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/text_value.h"

namespace preview {

using namespace engine;

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this source.
const char kUsage[] = R"(usage: preview [OPTION...] TEMPLATE... FILE.png
       preview --check
A TEMPLATE is a template or a mesh ("Props/Barrel"), or a folder of templates ("Guns/").
  --view YAW,PITCH   one picture from there; may be repeated. A model's 0,0 is its front, 90,0 its right
                     side. With an eye (scenes have one) it turns the eye instead
  --turn N           N views all round
  --clip NAME        a row of poses; may be repeated, and "all" gives a row for each clip
  --time SECONDS     let it run that long; with --frames (and for effects) a row over that time
  --frames N         pictures in such a row
  --eye X,Y,Z        look from there, along +z or, in a scene, the way the player faces
  --fov DEGREES      --zoom FACTOR      --size WIDTH,HEIGHT (of one picture)      --columns N
  --with TEMPLATE@X,Y,Z,YAW   also place this; may be repeated
  --show PATH        --hide PATH        switch a node, by path or name; may be repeated
  --language KEY     of the texts: en, zh
  --background #RGB  --quality 0..4     --content DIR (its files take the place of the shipped ones)
)";

namespace {

constexpr float kTurntablePitch = 12;
constexpr float kLargestPicture = 4096;

template <class T>
T Read(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  T value{};
  ParseValue(text, value);
  return value;
}

// Holds counts within 1 to 64: "0" becomes 1 and "500" becomes 64. The division by the count in
// --turn relies on the lower bound.
int ReadCount(const std::string& text) { return std::clamp(Read<int>(text), 1, 64); }

// Splits at the first '@'. Without one the whole text is the path and the place is the origin.
// Three numbers leave the yaw at 0, so "Guns/Rack@1,0,2" is placed at 1,0,2 unturned; any other
// count is read as a Vec4.
Options::Extra ReadExtra(const std::string& text) {
  const std::size_t at = text.find('@');
  if (at == std::string::npos) return {text, Vec4(0)};
  const std::string place = text.substr(at + 1);
  return {text.substr(0, at), Split(place, ',').size() == 3 ? Vec4(Read<Vec3>(place), 0) : Read<Vec4>(place)};
}

// The options handled by the first six lines add to a list and return at once. Of the rest, --turn
// adds to the same views as --view, and the others overwrite, so the last one given wins.
void Set(Options& options, const std::string& name, const std::string& value) {
  if (name == "--view") return options.views.push_back(Read<Vec2>(value));
  if (name == "--clip") return options.clips.push_back(value);
  if (name == "--with") return options.extras.push_back(ReadExtra(value));
  if (name == "--show") return options.shown.push_back(value);
  if (name == "--hide") return options.hidden.push_back(value);
  if (name == "--content") return options.contentFolders.push_back(value);
  if (name == "--turn") {
    const int count = ReadCount(value);
    // Multiplies before it divides, in whole degrees: a count of 7 gives 0, 51, 102, 154 and so
    // on. With i / count first, the yaw would stay 0.
    for (int i = 0; i < count; ++i) options.views.emplace_back(360 * i / count, kTurntablePitch);
  } else if (name == "--time") {
    options.seconds = Read<float>(value);
  } else if (name == "--frames") {
    options.frames = ReadCount(value);
  } else if (name == "--eye") {
    options.eye = Read<Vec3>(value);
  } else if (name == "--fov") {
    options.fieldOfView = Read<float>(value);
  } else if (name == "--zoom") {
    options.zoom = Read<float>(value);
  } else if (name == "--size") {
    // Clamps both sides, so "0,9000" becomes 1 by 4096. MakePlan takes this size as it is and
    // Frame divides by its height, which therefore must not be 0.
    options.size = glm::clamp(Read<Vec2>(value), 1.0f, kLargestPicture);
  } else if (name == "--columns") {
    options.columns = ReadCount(value);
  } else if (name == "--background") {
    options.background = Read<Color>(value);
  } else if (name == "--language") {
    options.language = value;
  } else if (name == "--quality") {
    options.quality = Read<int>(value);
  } else {
    throw std::runtime_error("unknown option " + name);
  }
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string word = arguments[i];
    // Tested before the other dashed words because it takes no value; further down it would
    // swallow the next word.
    if (word == "--check") {
      options.check = true;
    } else if (!word.starts_with("--")) {
      options.templates.push_back(word);
    } else if (++i < arguments.size()) {
      // The value is taken whatever it looks like, so "-22,0" works as a view, and a word with
      // dashes after --clip becomes a clip name.
      Set(options, word, arguments[i]);
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  // A check needs neither template nor picture, so it leaves before those are demanded.
  if (options.check) return options;
  // At least one template and the picture are needed. The size is tested first because back() on
  // an empty vector is undefined.
  if (options.templates.size() < 2 || !options.templates.back().ends_with(".png"))
    throw std::runtime_error(kUsage);
  options.output = options.templates.back();
  options.templates.pop_back();
  return options;
}

}  // namespace preview
