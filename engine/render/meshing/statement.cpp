/*
 * Turns mesh text into nested statements in one pass from front to back. ParseStatements makes a
 * Reader, whose Block calls itself at a '{' and returns at the matching '}'; all levels eat from
 * the same rest_ and count lines in the same where_. Word cuts off the next word, and Add files it
 * as keyword, plain word or option.
 */
#include "engine/render/meshing/statement.h"

#include <algorithm>

namespace engine::meshing {
namespace {

class Reader {
 public:
  Reader(std::string_view text, const SourceLine& start) : rest_(text), where_(start) {}

  // Up to the brace that closes `opener`, or without one to the end of the text.
  std::vector<Statement> Block(const Statement* opener) {
    std::vector<Statement> block;
    bool isOpen = false;  // the last statement can still take words
    while (!rest_.empty()) {
      const char next = rest_.front();
      if (rest_.starts_with("//")) {
        // Leaves the newline in place, so that it still ends the statement and counts as a line.
        rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
      } else if (!IsSeparator(next)) {
        if (!isOpen) block.push_back({.where = where_});
        isOpen = true;
        Add(block.back(), Word());
      } else {
        rest_.remove_prefix(1);
        if (next == '}' && opener) return block;
        // A '{' must follow words on the same line, as a newline has already closed the statement
        // before it.
        if (next == '}' || (next == '{' && !isOpen))
          throw ContentError(where_, std::string("stray '") + next + "'");
        if (next == '{') block.back().body = Block(&block.back());
        if (next == '\n') ++where_.line;
        if (next == '\n' || next == ';' || next == '{') isOpen = false;
      }
    }
    if (opener) throw ContentError(opener->where, "this '{' is never closed");
    return block;
  }

 private:
  static bool IsSeparator(char symbol) {
    return std::string_view(" \t\r\n;{}").find(symbol) != std::string_view::npos;
  }

  std::string_view Word() {
    std::size_t length = 0;
    for (int brackets = 0; length < rest_.size(); ++length) {
      const char symbol = rest_[length];
      // Spaces inside brackets belong to the word, so at=(1, 2) is one option, but a newline ends
      // it even there.
      if (IsSeparator(symbol) && !(symbol == ' ' && brackets > 0)) break;
      brackets += (symbol == '(') - (symbol == ')');
    }
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  void Add(Statement& statement, std::string_view word) const {
    const std::size_t equals = word.find('=');
    if (statement.keyword.empty()) {
      statement.keyword = word;
    } else if (equals == std::string_view::npos || word.substr(equals).starts_with("==")) {
      // a==b lands here as a plain word, while a=b==c becomes option a with value b==c, as the
      // first '=' decides.
      statement.words.emplace_back(word);
    } else if (const std::string name(word.substr(0, equals)); statement.Option(name)) {
      throw ContentError(where_, "'" + name + "' is given twice");
    } else {
      statement.options.emplace_back(name, word.substr(equals + 1));
    }
  }

  std::string_view rest_;
  SourceLine where_;
};

}  // namespace

const std::string* Statement::Option(std::string_view name) const {
  for (const auto& [key, value] : options) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::vector<Statement> ParseStatements(std::string_view text, const SourceLine& start) {
  return Reader(text, start).Block(nullptr);
}

}  // namespace engine::meshing
