/*
 * Runs a script of statements and adds the pieces it describes to a mesh. RunBlock goes through a
 * block, RunCopies repeats and mirrors a statement, and RunCopy either makes a piece or goes back
 * into RunBlock for a group or a use. Placement, surface and seed travel down in a Context that is
 * passed on by copy, so inner statements cannot disturb outer ones. Variables share one list,
 * which grows and shrinks with the blocks. Randomness comes from seeds hashed out of the script,
 * so the same text gives the same mesh.
 */
#include "engine/render/meshing/composer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/render/meshing/buried_faces.h"
#include "engine/render/meshing/surface.h"

namespace engine::meshing {
namespace {

// Far beyond any budget: these only stop a slip from hanging the game.
constexpr int kMostCopies = 5000;
// Steps are counted over the whole mesh, nested copies included, while kMostCopies limits a single
// repeat.
constexpr int kMostSteps = 200'000;
constexpr std::size_t kMostVertices = 1'000'000;
constexpr int kDeepestUse = 24;

using Script = std::vector<Statement>;

// What a statement inherits from those round it.
struct Context {
  Mat4 matrix;
  Surface surface;
  // True inside an odd number of mirrors along x; two of them cancel out.
  bool swapsSides = false;
  std::uint32_t seed = 0;
  int useDepth = 0;
  const Script* script = nullptr;  // where its defines are
};

std::uint32_t Hash(std::uint32_t hash, std::string_view text) {
  for (char symbol : text) hash = (hash ^ static_cast<unsigned char>(symbol)) * 16777619u;
  // This step marks where a text ends, so hashing "ab" and then "c" differs from hashing "a" and
  // then "bc".
  return hash * 31 + 7;
}

// Colours are left out, so that repainting a scatter does not move it.
std::uint32_t SeedOf(const Statement& statement, std::uint32_t outer) {
  std::uint32_t hash = Hash(outer, statement.keyword);
  if (!statement.words.empty() && statement.keyword != "group") hash = Hash(hash, statement.words[0]);
  for (const auto& [name, value] : statement.options) {
    // Other options can be edited without changing the seed, except in a `let`, where each one
    // counts. Two statements that agree in all that is hashed here get the same seed.
    if (statement.keyword == "let" || name == "at" || name == "scatter" || name == "seed" || name == "if") {
      hash = Hash(Hash(hash, name), value);
    }
  }
  return hash;
}

// "LeftHand" becomes "RightHand" and "ArmL" becomes "ArmR". The prefix is tried first, and a name
// with no side is returned unchanged.
std::string OtherSide(const std::string& bone) {
  if (bone.starts_with("Left")) return "Right" + bone.substr(4);
  if (bone.starts_with("Right")) return "Left" + bone.substr(5);
  if (!bone.ends_with('L') && !bone.ends_with('R')) return bone;
  return bone.substr(0, bone.size() - 1) + (bone.ends_with('L') ? 'R' : 'L');
}

std::vector<Vec3> MirrorScales(std::string_view axes) {
  std::vector<Vec3> scales{Vec3(1)};
  for (char axis : axes) {
    if (axis < 'x' || axis > 'z') throw std::invalid_argument("'mirror' is made of x, y and z");
    // Each axis doubles the list, so the count is fixed before it grows. "xz" gives the signs (+ +
    // +), (- + +), (+ + -) and (- + -); the unmirrored one is always among them.
    for (std::size_t i = 0, count = scales.size(); i < count; ++i) {
      Vec3 flipped = scales[i];
      flipped[axis - 'x'] *= -1;
      scales.push_back(flipped);
    }
  }
  return scales;
}

Mat4 ReadPlacement(Arguments& arguments, float copy) {
  const Vec3 scatter = arguments.Triple("scatter", Vec3(0));
  Vec3 position = arguments.Triple("at", Vec3(0));
  // The offset is up to half of `scatter` either way: 4 moves a copy by at most 2. The dice are
  // rolled three times even without a scatter, so adding one does not shift the later rolls.
  for (int axis = 0; axis < 3; ++axis) position[axis] += scatter[axis] * arguments.dice.Between(-0.5f, 0.5f);
  const Vec3 angles = arguments.Triple("rot", Vec3(0)), scale = arguments.Triple("scale", Vec3(1));
  const Vec3 step = arguments.Triple("step", Vec3(0)), turn = arguments.Triple("turn", Vec3(0));
  // `step` and `turn` grow with the copy's number and act outside its own placement, so a turn
  // swings copies round the block's origin. Copy 0 stays put, and with a step of 2 copy 3 has
  // moved by 6.
  return Compose(step * copy, FromEuler(turn * copy), Vec3(1)) * Compose(position, FromEuler(angles), scale);
}

bool Holds(const Variables& variables, std::string_view name) {
  return std::any_of(variables.begin(), variables.end(),
                     [&](const auto& entry) { return entry.first == name; });
}

class Composer {
 public:
  explicit Composer(Mesh& mesh) : mesh_(mesh) {}

  // `passed` names the variables that the block's own `let`s leave alone.
  void RunBlock(const Script& block, const Context& context, Variables& variables,
                const Variables& passed = {}) {
    // Every `let` in the block appends to the list, and cutting it back to this size ends their
    // scope.
    const std::size_t outer = variables.size();
    for (const Statement& statement : block) {
      try {
        if (statement.keyword == "let") {
          if (!statement.words.empty()) throw std::invalid_argument("let takes only name=value");
          Declare(statement, context, variables, passed);
        } else if (statement.keyword != "define") {
          RunCopies(statement, context, variables);
        }
      } catch (const std::invalid_argument& mistake) {
        // Arguments throws without a place, so the statement's own is added here.
        throw ContentError(statement.where, mistake.what());
      }
    }
    variables.resize(outer);
  }

  // The pieces on bones that have no holes.
  const std::vector<PieceRun>& closedLimbs() const { return closed_limbs_; }

 private:
  static void Declare(const Statement& statement, const Context& context, Variables& variables,
                      const Variables& passed) {
    Dice dice(SeedOf(statement, context.seed));
    // Values are appended one by one, so in `let a=2 b=a*2` the second can use the first. A passed
    // value is already in the list and takes the place of the default.
    for (const auto& [name, text] : statement.options) {
      if (!Holds(passed, name)) variables.emplace_back(name, Evaluate(text, variables, dice));
    }
  }

  void RunCopies(const Statement& statement, const Context& outer, Variables& variables) {
    // These options hold for all copies, so they are read once, before the index variable exists.
    Arguments header(statement, variables, SeedOf(statement, outer.seed));
    const std::uint32_t seed = Hash(SeedOf(statement, outer.seed), std::to_string(header.Number("seed", 0)));
    const bool repeats = statement.Option("repeat");
    const int count = header.Count("repeat", 1, 0, kMostCopies);
    for (const Vec3& mirror : MirrorScales(header.Text("mirror").value_or(""))) {
      Context context = outer;
      // The mirror acts outside the statement's placement, so it reflects across the origin of the
      // surrounding block.
      context.matrix = outer.matrix * Compose(Vec3(0), Quat(), mirror);
      context.swapsSides = outer.swapsSides != (mirror.x < 0);
      for (int copy = 0; copy < count; ++copy) {
        if (++steps_ > kMostSteps || mesh_.vertices.size() > kMostVertices)
          throw std::invalid_argument("too many pieces");
        // The mirror plays no part in the seed, so a copy and its reflection roll the same random
        // values.
        context.seed = Hash(seed, std::to_string(copy));
        if (repeats)
          variables.emplace_back(header.Text("index").value_or("i"), Value{Vec4(static_cast<float>(copy))});
        RunCopy(statement, context, variables, copy);
        // RunBlock has cut the list back by now, so the last entry is the index variable.
        if (repeats) variables.pop_back();
      }
    }
  }

  void RunCopy(const Statement& statement, Context context, Variables& variables, int copy) {
    Arguments arguments(statement, variables, context.seed);
    // RunCopies has dealt with these; asking again only marks them, or RejectRest would refuse
    // them.
    for (std::string_view handled : {"repeat", "mirror", "index", "seed"}) arguments.Text(handled);
    // This comes before the name, body and remaining options are looked at, so a define that uses
    // itself can end on a condition.
    if (arguments.Number("if", 1) == 0) return;
    const bool isGroup = statement.keyword == "group", isUse = statement.keyword == "use";
    if (!isGroup && !statement.body.empty())
      throw std::invalid_argument("only a group or a define has braces");
    // The name is claimed before the surface is read, so that it cannot be taken for a colour.
    const std::string_view used = isUse ? arguments.Name() : "";
    const Mat4 placement = ReadPlacement(arguments, static_cast<float>(copy));
    context.surface.Read(arguments);
    // A bone named further out stays: a mirror inside the left hand does not reach the right one.
    if (statement.Option("bone") && context.swapsSides)
      context.surface.bone = OtherSide(context.surface.bone);

    if (!isGroup && !isUse) {
      Piece piece = MakePiece(statement.keyword, arguments);
      arguments.RejectRest();
      const std::size_t first = mesh_.indices.size();
      // This is asked before the piece is moved from. Only pieces with a named bone are noted for
      // burying faces.
      const bool isClosedLimb = !context.surface.bone.empty() && piece.shape.IsClosed();
      AppendPiece(mesh_, std::move(piece), placement, context.matrix, context.surface,
                  BoneIndex(context.surface.bone), arguments.dice);
      if (isClosedLimb) closed_limbs_.push_back({first, mesh_.indices.size()});
      return;
    }
    // What is left on a `use` are the parameters for its body. On a group nothing may be left.
    const Variables passed = isUse ? arguments.Rest() : Variables{};
    arguments.RejectRest();
    context.matrix = context.matrix * placement;
    if (isGroup) return RunBlock(statement.body, context, variables);
    Use(std::string(used), context, variables, passed);
  }

  void Use(const std::string& name, Context context, const Variables& outer, const Variables& passed) {
    // The context is a copy, so this counts nesting and not the number of uses.
    if (++context.useDepth > kDeepestUse) throw std::invalid_argument("'" + name + "' uses itself");
    // Only the top level of the script is searched, but all of it, so a define may stand after its
    // use.
    const auto define =
        std::find_if(context.script->begin(), context.script->end(), [&](const Statement& statement) {
          return statement.keyword == "define" && statement.words == std::vector{name};
        });
    const bool isLocal = define != context.script->end();
    // Inside a mesh file, names are looked up among that file's own defines, so the script is
    // switched as well.
    const Script& body = isLocal ? define->body : *(context.script = &Load(name));
    for (const auto& [parameter, value] : passed) {
      const auto declares = [&](const Statement& line) {
        return line.keyword == "let" && line.Option(parameter);
      };
      // A parameter has to be an option of the define or a `let` at the top level of the body;
      // otherwise a misspelt name would go unnoticed.
      if (!(isLocal && define->Option(parameter)) && std::none_of(body.begin(), body.end(), declares)) {
        throw std::invalid_argument("'" + name + "' has no parameter '" + parameter + "'");
      }
    }
    // A define sees the variables at the place of its use, while a file sees only what is passed
    // to it.
    Variables variables = isLocal ? outer : Variables{};
    variables.insert(variables.end(), passed.begin(), passed.end());
    if (isLocal) Declare(*define, context, variables, passed);
    RunBlock(body, context, variables, passed);
  }

  // Each file is parsed once. The reference stays valid while further files load, because a
  // std::map does not move its entries.
  const Script& Load(const std::string& path) {
    if (const auto known = files_.find(path); known != files_.end()) return known->second;
    const auto name = std::make_shared<const std::string>(path + std::string(Mesh::kExtension));
    std::ifstream file(Assets::Get().Locate(*name).value_or(""), std::ios::binary);
    if (!file) throw std::invalid_argument("'" + path + "' is neither a define nor a mesh file");
    const std::string text(std::istreambuf_iterator<char>(file), {});
    return files_.emplace(path, ParseStatements(text, {name, 1})).first->second;
  }

  std::uint8_t BoneIndex(const std::string& name) {
    auto& bones = mesh_.bones;
    const auto index =
        std::find_if(bones.begin(), bones.end(), [&](const Mesh::Bone& bone) { return bone.name == name; }) -
        bones.begin();
    // The index equals the number of bones when the name is new, so 64 here means that all 64
    // places are taken.
    if (index == Mesh::kMaxBones) throw std::invalid_argument("too many bones");
    if (index == std::ssize(bones)) bones.push_back({name});
    return static_cast<std::uint8_t>(index);
  }

  Mesh& mesh_;
  std::vector<PieceRun> closed_limbs_;
  std::map<std::string, Script> files_;
  int steps_ = 0;
};

}  // namespace

Asset<Mesh> ComposeMesh(std::string_view text, const SourceLine& start, std::string name) {
  const Script script = ParseStatements(text, start);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name);
  Variables variables;
  Composer composer(*mesh);
  // The context points at `script`, which must live until the block has run.
  composer.RunBlock(script, {.script = &script}, variables);
  // This has to come before Finish, which reorders the indices that the noted runs refer to and
  // builds the blocks from those that remain.
  DropBuriedFaces(*mesh, composer.closedLimbs());
  mesh->Finish();
  return mesh;
}

}  // namespace engine::meshing
