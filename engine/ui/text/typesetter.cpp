/*
 * Breaks text into lines, shrinking it until it fits, and then gives each visible glyph a pen
 * position. Typeset builds one Paragraph and breaks it anew for each size tried; lines are
 * measured in ems, so a smaller size just means more room. PlaceGlyphs turns the last break into
 * the node's units, so it must come after the loop.
 */
#include "engine/ui/text/typesetter.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/markup.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
// A box that was sized to its text must hold it in spite of rounding. In ems.
constexpr float kTolerance = 0.01f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…％,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

// Takes in everything from U+2E80 up, kana and hangul included.
bool IsChinese(char32_t character) { return character >= 0x2E80; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == ' ') return false;
  if (before == ' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return IsChinese(before) || IsChinese(after) || (before == '-' && after >= 'A');
}

// Works in ems throughout.
class Paragraph {
 public:
  struct Line {
    std::size_t begin, end;
    float width;
  };

  explicit Paragraph(const TextRequest& request) : letters(ReadLetters(request.text, request.colorTags)) {
    for (const Letter& letter : letters) glyphs.push_back(request.font->GlyphOf(letter.character));
  }

  void Break(float width, bool splitWords) {
    lines.clear();
    std::size_t begin = 0;
    while (begin <= letters.size() && !letters.empty()) {
      const std::size_t end = EndOfLine(begin, width + kTolerance, splitWords);
      lines.push_back({begin, end, WidthOf(begin, end)});
      // A line break is skipped, and at the text's end `begin` goes past it to end the loop. A
      // text that ends in a line break gets an empty last line.
      begin = end == letters.size() || letters[end].character == '\n' ? end + 1 : end;
    }
  }

  Vec2 Extent(float lineSpacing) const {
    if (lines.empty()) return {};
    // The first line is one em high and the others add their spacing: three lines at 1.2 make 3.4.
    Vec2 extent(0, 1 + (lines.size() - 1) * lineSpacing);
    for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
    return extent;
  }

  const std::vector<Letter> letters;
  std::vector<Glyph> glyphs;
  std::vector<Line> lines;

 private:
  std::size_t EndOfLine(std::size_t begin, float width, bool splitWords) const {
    std::size_t lastBreak = begin, i = begin;
    for (float pen = 0; i < letters.size() && letters[i].character != '\n'; ++i) {
      if (i > begin && MayBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
      pen += glyphs[i].advance;
      // Blanks may hang over the edge, so they never force a break.
      if (pen <= width || letters[i].character == ' ') continue;
      if (lastBreak > begin) return lastBreak;
      // At least one letter stays on the line, or Break would never move on.
      if (splitWords && i > begin) return i;
    }
    return i;
  }

  // Blanks at a line's end take no room, but those at the text's end do: a caret stands after them.
  float WidthOf(std::size_t begin, std::size_t end) const {
    while (end > begin && end < letters.size() && letters[end - 1].character == ' ') --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += glyphs[i].advance;
    return width;
  }
};

bool BreakToFit(Paragraph& paragraph, const TextRequest& request, float size, bool splitWords) {
  // Dividing by the size gives the room in ems: 400 units hold 10 ems at size 40, but 20 at size
  // 20.
  Vec2 room = request.box.Size() / size;
  for (int axis : {0, 1}) {
    if (!(room[axis] > 0)) room[axis] = kNoLimit;
  }
  paragraph.Break(request.wrap ? room.x : kNoLimit, splitWords);
  const Vec2 extent = paragraph.Extent(request.lineSpacing);
  return extent.x <= room.x + kTolerance && extent.y <= room.y + kTolerance;
}

void PlaceGlyphs(const Paragraph& paragraph, const TextRequest& request, TextBlock& block) {
  const Vec2 hold = request.box.At(request.align.share);
  const float top = hold.y + block.extent.y * (1 - request.align.share.y);
  // Centres the capitals in the first line's em: with a cap height of 0.7 at size 40 the baseline
  // lies 34 below the top, which leaves 6 above the capitals and 6 below.
  float baseline = top - block.size * (1 + request.font->CapHeight()) / 2;
  for (const Paragraph::Line& line : paragraph.lines) {
    float pen = hold.x - line.width * block.size * request.align.share.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = paragraph.glyphs[i];
      const Letter& letter = paragraph.letters[i];
      if (letter.character != ' ') block.glyphs.push_back({glyph, {pen, baseline}, letter.color});
      block.lacksGlyph |= glyph.index == 0;
      pen += glyph.advance * block.size;
    }
    baseline -= request.lineSpacing * block.size;
  }
}

}  // namespace

TextBlock Typeset(const TextRequest& request) {
  TextBlock block;
  if (!request.font || !(request.size > 0)) return block;

  Paragraph paragraph(request);
  // The floor of a sixteenth keeps the loop finite when minSize is 0, and a minSize above `size`
  // counts as `size`.
  const float smallest = std::clamp(request.minSize, request.size / 16, request.size);
  block.size = request.size;
  while (!BreakToFit(paragraph, request, block.size, false)) {
    if (block.size <= smallest) {
      // Splitting words may still make the text fit, and then nothing overflows.
      block.overflows = !BreakToFit(paragraph, request, block.size, true);
      break;
    }
    // The last try is at exactly `smallest`, not a step below it.
    block.size = std::max(smallest, block.size * kShrinkStep);
  }

  block.lineCount = static_cast<int>(paragraph.lines.size());
  block.extent = paragraph.Extent(request.lineSpacing) * block.size;
  PlaceGlyphs(paragraph, request, block);
  return block;
}

}  // namespace engine
