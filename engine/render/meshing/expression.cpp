/*
 * Evaluates expression text while parsing it, without building a tree. Whole starts a descent from
 * lists through comparisons, sums and products to atoms, and brackets and calls lead back to
 * lists. The methods take what they read off the front of rest_, so the order of calls is the
 * order of reading. It is also the order in which pick and rand draw from the caller's Dice, so
 * evaluating operands in another order would change the numbers a text gives.
 */
#include "engine/render/meshing/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine::meshing {
namespace {

Value Number(float number) { return {Vec4(number)}; }

// A single number is stored in all four places, so that it combines with any value.
class Parser {
 public:
  Parser(std::string_view text, const Variables& variables, Dice& dice)
      : text_(text), rest_(text), variables_(variables), dice_(dice) {}

  Value Whole() {
    const Value value = Join(List());
    if (!rest_.empty()) Fail("unexpected \"" + std::string(rest_) + "\"");
    // The sum of the four places is infinite or NaN as soon as one of them is, so one test rejects
    // results such as 1/0.
    if (!std::isfinite(glm::dot(value.numbers, Vec4(1)))) Fail("the result is not a number");
    return value;
  }

 private:
  static constexpr int kDeepestNesting = 32;

  [[noreturn]] void Fail(const std::string& problem) const {
    throw std::invalid_argument(problem + " in \"" + std::string(text_) + "\"");
  }

  // Skips spaces even when the symbol is not there. Whole relies on this to drop trailing spaces,
  // and BareAtom to find an atom's first character in rest_[0].
  bool Take(char symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view TakeWord() {
    size_t length = 0;
    while (length < rest_.size() &&
           (std::isalnum(static_cast<unsigned char>(rest_[length])) || rest_[length] == '_')) {
      ++length;
    }
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  std::vector<Value> List() {
    std::vector<Value> values{Comparison()};
    while (Take(',')) values.push_back(Comparison());
    return values;
  }

  std::vector<Value> BracketedList() {
    std::vector<Value> values = List();
    if (!Take(')')) Fail("missing \")\"");
    return values;
  }

  // A lone value passes through whole, still a colour or a number in four copies. Several are
  // strung together: (1,2),3 becomes three numbers, and the place after them stays 0.
  Value Join(const std::vector<Value>& values) const {
    if (values.size() == 1) return values[0];
    Value joined{Vec4(0), 0};
    for (const Value& value : values) {
      if (joined.count + value.count > 4) Fail("more than four numbers");
      for (int i = 0; i < value.count; ++i) joined.numbers[joined.count++] = value.numbers[i];
    }
    return joined;
  }

  // Arithmetic on a colour leaves its alpha alone: skin*.8 is darker, not thinner.
  Value Combine(const Value& a, const Value& b, Vec4 result) const {
    if (a.count != b.count && a.count > 1 && b.count > 1) Fail("values of different lengths");
    if (a.isColor || b.isColor) result.w = (a.isColor ? a : b).numbers.w;
    const int count = std::max(a.count, b.count);
    // Unused places hold 0, so 6/(1,2) computes 6/0 in the last two. Clearing them keeps Whole
    // from rejecting the result.
    if (count > 1) {
      for (int i = count; i < 4; ++i) result[i] = 0;
    }
    return {result, count, a.isColor || b.isColor};
  }

  // Compares first numbers only. It reads at most one comparison, so in 1<2<3 the second < is left
  // over and ends in an error.
  Value Comparison() {
    const Value value = Sum();
    if (Take('<')) return Number(value.numbers.x < Sum().numbers.x ? 1 : 0);
    if (Take('>')) return Number(value.numbers.x > Sum().numbers.x ? 1 : 0);
    if (Take('=') && Take('=')) return Number(value.numbers.x == Sum().numbers.x ? 1 : 0);
    return value;
  }

  Value Sum() {
    for (Value value = Product();;) {
      const bool adds = Take('+');
      if (!adds && !Take('-')) return value;
      const Value term = Product();
      value = Combine(value, term, adds ? value.numbers + term.numbers : value.numbers - term.numbers);
    }
  }

  Value Product() {
    for (Value value = Atom();;) {
      const char symbol = Take('*') ? '*' : Take('/') ? '/' : Take('%') ? '%' : '\0';
      if (!symbol) return value;
      const Value factor = Atom();
      // glm::mod rounds the quotient down, so -1%4 is 3.
      const Vec4 a = value.numbers, b = factor.numbers;
      value = Combine(value, factor, symbol == '*' ? a * b : symbol == '/' ? a / b : glm::mod(a, b));
    }
  }

  // Brackets, calls and minus signs all recurse through here, so this one counter bounds the stack
  // that a text can use.
  Value Atom() {
    if (++nesting_ > kDeepestNesting) Fail("nested too deeply");
    const Value value = BareAtom();
    --nesting_;
    return value;
  }

  Value BareAtom() {
    if (Take('-')) {
      Value value = Atom();
      value.numbers = -value.numbers;
      return value;
    }
    if (Take('(')) return Join(BracketedList());
    if (Take('#')) return HexColor(TakeWord());
    // Tested before numbers, so inf and nan are looked up as names and do not reach from_chars,
    // which would accept them.
    if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0]))) {
      const std::string_view name = TakeWord();
      return Take('(') ? Call(name, BracketedList()) : Variable(name);
    }
    float number = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) Fail("expected a number");
    rest_.remove_prefix(end - rest_.data());
    return Number(number);
  }

  Value HexColor(std::string_view digits) const {
    // Digits per channel: #f80 gives 15/15, 8/15 and 0, and alpha keeps its initial 1.
    const size_t size = digits.size(), width = size <= 4 ? 1 : 2;
    if (size != 3 && size != 4 && size != 6 && size != 8) Fail("a colour has 3, 4, 6 or 8 digits");
    Value color{Vec4(1), 4, true};
    for (size_t i = 0; i < size / width; ++i) {
      const char* first = digits.data() + i * width;
      int channel = 0;
      if (std::from_chars(first, first + width, channel, 16).ptr != first + width) Fail("not a colour");
      color.numbers[static_cast<int>(i)] = static_cast<float>(channel) / (width == 1 ? 15.0f : 255.0f);
    }
    return color;
  }

  Value Variable(std::string_view name) const {
    for (auto entry = variables_.rbegin(); entry != variables_.rend(); ++entry) {
      if (entry->first == name) return entry->second;
    }
    Fail("unknown name \"" + std::string(name) + "\"");
  }

  // The arguments are already worked out, so pick also uses up the random draws of those it does
  // not choose.
  Value Call(std::string_view name, const std::vector<Value>& arguments) {
    const size_t count = arguments.size();
    // One share serves all places, so rand between two colours stays on the straight line between
    // them.
    const auto blend = [&](float share) {
      const Value &a = arguments[0], &b = arguments[1];
      return Value{glm::mix(a.numbers, b.numbers, share), std::max(a.count, b.count), a.isColor};
    };
    if (name == "pick") {
      return arguments[std::min(count - 1, static_cast<size_t>(dice_.Between(0, static_cast<float>(count))))];
    }
    if (name == "rand" && count == 2) return blend(dice_.Between(0, 1));
    if (name == "mix" && count == 3) return blend(arguments[2].numbers.x);
    const float first = arguments[0].numbers.x;
    if (name == "sin" && count == 1) return Number(std::sin(glm::radians(first)));
    if (name == "cos" && count == 1) return Number(std::cos(glm::radians(first)));
    if (name == "abs" && count == 1) return Number(std::abs(first));
    if (name == "floor" && count == 1) return Number(std::floor(first));
    Fail("no function \"" + std::string(name) + "\" takes " + std::to_string(count) + " values");
  }

  std::string_view text_, rest_;
  const Variables& variables_;
  Dice& dice_;
  int nesting_ = 0;
};

}  // namespace

float Dice::Between(float low, float high) {
  // A Weyl sequence through an integer hash: neighbouring seeds give unrelated numbers.
  uint32_t bits = state_ += 0x9e3779b9u;
  bits = (bits ^ (bits >> 16)) * 0x85ebca6bu;
  bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
  bits ^= bits >> 16;
  // A float holds 24 bits exactly, so the fraction runs from 0 to just below 1: bits of 0x80000000
  // give 0.5.
  return low + (high - low) * static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

Value Evaluate(std::string_view text, const Variables& variables, Dice& dice) {
  return Parser(text, variables, dice).Whole();
}

}  // namespace engine::meshing
