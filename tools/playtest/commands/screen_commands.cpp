// What is on the screen.

#include <nlohmann/json.hpp>

#include "engine/host/device.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "tools/playtest/session.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;
constexpr float kSmallestTextSize = 30;  // in virtual pixels

// Serves both `shown` and `hidden`. The text tells what was found whichever way the verdict falls,
// so it explains a failure of either.
Verdict LookFor(const std::string& path, bool wantsShown) {
  const NodeRef node = FindShown(path);
  return {static_cast<bool>(node) == wantsShown, node ? node->Path() + " is shown" : "no such node is shown"};
}

Condition Shown(Arguments& arguments) {
  return [path = arguments.Word("a path")](Session&) { return LookFor(path, true); };
}

Condition Hidden(Arguments& arguments) {
  return [path = arguments.Word("a path")](Session&) { return LookFor(path, false); };
}

Condition Reachable(Arguments& arguments) {
  return [path = arguments.Word("a path")](Session&) {
    // A touch point alone is not enough; the place must be live as well. The point is tested first
    // because IsLiveAt needs its value.
    if (const auto point = FindTouchPoint(path); point && IsLiveAt(*point)) {
      return Verdict{true, "a finger reaches it"};
    }
    const NodeRef node = FindShown(path);
    return Verdict{false, node ? WhyUnreachable(*node) : "no such node is shown"};
  };
}

// Cuts each tag from its start through the next '>'. In "<color=red>Go</color>" the first pass
// erases 11 characters at 0 and leaves "Go</color>"; the second erases 8 at 2 and leaves "Go".
std::string WithoutColorTags(std::string text) {
  for (const std::string_view tag : {"<color=", "</color"}) {
    for (std::size_t at; (at = text.find(tag)) != text.npos;) text.erase(at, text.find('>', at) - at + 1);
  }
  return text;
}

// The node's own text, or else the first below it, so that a button can be asked for its label.
Handle<Text> ShownText(const Node& node) {
  for (const Handle<Text> text : node.GetAllInTree<Text>()) {
    if (text->IsRunning() && IsShown(text->node())) return text;
  }
  return {};
}

Condition Reads(Arguments& arguments) {
  const std::string path = arguments.Word("a path");
  return [path, wanted = arguments.Text("a text")](Session&) {
    Verdict verdict{false, "no such text is shown"};
    // Several nodes may answer to one path. The search ends at the first that reads as wanted; if
    // none does, the verdict names the last text looked at.
    for (const NodeRef node : ActiveNodes(path)) {
      const Handle<Text> text = ShownText(*node);
      if (!text) continue;
      // Compared with and without colour tags, so a script may write the text either way.
      verdict = {text->text == wanted || WithoutColorTags(text->text) == wanted,
                 fmt::format("{} reads \"{}\"", text->node().Path(), text->text)};
      if (verdict.holds) break;
    }
    return verdict;
  };
}

// The node's own picture, or else the first shown below it, as with a text.
Condition Pictures(Arguments& arguments) {
  const std::string path = arguments.Word("a path");
  return [path, wanted = arguments.Word("a sprite")](Session&) {
    Verdict verdict{false, "no such picture is shown"};
    for (const NodeRef node : ActiveNodes(path)) {
      for (const Handle<Image> image : node->GetAllInTree<Image>()) {
        if (!image->IsRunning() || !image->sprite || !IsShown(image->node())) continue;
        verdict = {image->sprite->path == wanted, image->node().Path() + " shows " + image->sprite->path};
        // Leaves the inner loop whether or not the sprite matched: only the first picture that
        // passes the tests above speaks for its node.
        break;
      }
      if (verdict.holds) break;
    }
    return verdict;
  };
}

// The first text shown at or below the node whose rectangle reaches beyond the device's safe area, if any.
NodeRef FindCut(Node& node, const Area& safe) {
  // A node that is off or not shown ends the descent, so nothing below it is looked at.
  if (!node.IsActiveSelf() || !IsShown(node)) return {};
  if (const Handle<Text> text = node.Get<Text>(); text && text->IsRunning() && !text->text.empty()) {
    const std::optional<Area> area = ClippedArea(node);
    // An area lies inside the safe one if cutting it down to that leaves it unchanged. A text from
    // x 0 to 100 with a safe area from 10 to 200 becomes 10 to 100, and so counts as cut.
    if (area && area->Intersect(safe) != *area) return &node;
  }
  for (const auto& child : node.ChildList()) {
    if (const NodeRef cut = FindCut(*child, safe)) return cut;
  }
  return {};
}

Condition Uncut(Arguments& arguments) {
  return [path = arguments.Word("a path")](Session&) {
    const Device& device = Device::Get();
    // Widens the safe area by half a pixel on each side, so that a rounding difference is not
    // reported as a cut.
    constexpr float kRounding = 0.5f;
    const Area safe{device.safeAreaPosition - kRounding,
                    device.safeAreaPosition + device.safeAreaSize + kRounding};
    const NodeRef node = FindShown(path);
    if (!node) return Verdict{false, "no such node is shown"};
    if (const NodeRef cut = FindCut(*node, safe)) {
      // Has a value here, as FindCut returns only nodes whose clipped area it could work out.
      const Area area = *ClippedArea(*cut);
      return Verdict{false, fmt::format("{} reaches from {} {} to {} {}", cut->Path(), area.min.x, area.min.y,
                                        area.max.x, area.max.y)};
    }
    return Verdict{true, node->Path() + " lies within the safe area"};
  };
}

// No shown text runs out of its rectangle or lacks a glyph.
Condition Legible(Arguments&) {
  // Looks through the whole shown UI and reports the first text that fails. With no text on the
  // screen it holds.
  return [](Session&) {
    for (const NodeRef node : ShownUi()) {
      const Handle<Text> text = node->Get<Text>();
      if (!text || !text->IsRunning()) continue;
      if (text->Overflows()) return Verdict{false, node->Path() + " does not fit: " + text->text};
      if (text->LacksGlyph()) return Verdict{false, node->Path() + " lacks a glyph: " + text->text};
      // Dividing by the outermost canvas's scale turns the size into that canvas's units, whatever
      // the scales between. Letters of 40 at a world scale of 0.6 under a canvas at 0.8 come to
      // 30.
      const float shownSize =
          text->LetterSize() * node->WorldScale().y / Canvas::Outermost(*node)->node().WorldScale().y;
      // Half a pixel of slack: 29.6 passes and 29.4 does not. An empty text has no letters to be
      // too small.
      if (!text->text.empty() && shownSize < kSmallestTextSize - 0.5f)
        return Verdict{false,
                       fmt::format("{} is set at {:.1f} pixels: {}", node->Path(), shownSize, text->text)};
    }
    return Verdict{true, "every text is legible"};
  };
}

// The rectangle is the least x and y, then width and height, each rounded by itself. From 10.4 to
// 110.6 it gives 10 and 100, so the sum can be one off the rounded far edge. Text and sprite are
// added only where the node has a running one.
Json Describe(Node& node, const Area& area) {
  Json entry{{"path", node.Path()},
             {"rect",
              {std::lround(area.min.x), std::lround(area.min.y), std::lround(area.Size().x),
               std::lround(area.Size().y)}}};
  if (const Handle<Text> text = node.Get<Text>(); text && text->IsRunning()) entry["text"] = text->text;
  if (const Handle<Image> image = node.Get<Image>(); image && image->IsRunning() && image->sprite) {
    entry["sprite"] = image->sprite->path;
  }
  return entry;
}

Action PrintUi(Arguments&) {
  return [](Session&) {
    Json nodes = Json::array();
    for (const NodeRef node : ShownUi()) {
      if (const Handle<Rect> rect = node->Get<Rect>()) nodes.push_back(Describe(*node, rect->ScreenArea()));
    }
    // One line of output. Bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw and lose the whole report.
    fmt::print("{}\n", Json{{"nodes", nodes}}.dump(-1, ' ', false, Json::error_handler_t::replace));
  };
}

Action Shot(Arguments& arguments) {
  return [file = arguments.Word("a file name")](Session& session) {
    session.GetDisplay().Capture(kShotWidth, kShotHeight).SavePng(file);
  };
}

// `print` hands the rest of its line to Reports::Read, so a report added in another file can be
// printed without a change here.
const bool kScreenCommandsAdded = Commands::Add({{"print", Reports::Read}, {"shot", Shot}}) &&
                                  Reports::Add({{"ui", PrintUi}}) &&
                                  Conditions::Add({{"shown", Shown},
                                                   {"hidden", Hidden},
                                                   {"reachable", Reachable},
                                                   {"text", Reads},
                                                   {"picture", Pictures},
                                                   {"uncut", Uncut},
                                                   {"legible", Legible}});

}  // namespace
}  // namespace playtest
