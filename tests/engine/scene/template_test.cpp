/*
 * Spawns nodes from template files and checks what arrives: parameters, overrides, references,
 * error messages and the lifetime of the asset. The fixture writes one lamp template, which the
 * tests use, override, copy or misuse. Probes carry the values, so their fields show what the
 * template made of its attributes.
 */
#include "engine/scene/template.h"

#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    // Width is worked out from height, and so is the place of Bulb. The default height 2 gives
    // width .5 and y -(1 - 2) * 2 = 2; height 8 gives width 2 and y 14.
    WriteContent("Kit/Lamp.xml", R"xml(<Node layer="UI">
      <Param name="height" value="2"/>
      <Param name="width" value="$($height / 4)"/>
      <Probe label="lamp" size="$width $height" partner="Post/Bulb"><link node="Post" weight="1"/></Probe>
      <Node name="Post"><Node name="Bulb" pos="0 $(-(1 - $height) * 2) 0"><Probe label="bulb"/></Node></Node>
    </Node>)xml");
  }
};

TEST_F(TemplateTest, UseTakesArgumentsAndOverrides) {
  const NodeRef root = Spawn(R"(<Node>
    <Node use="Kit/Lamp"/>
    <Node use="Kit/Lamp" name="Tall" height="8" pos="1 0 0">
      <Probe label="tall"><link node="Sign" weight="5"/></Probe>
      <Probe add="true" enabled="false"/>
      <Node name="Post/Bulb" active="false"><Probe size="3"/></Node>
      <Node name="Sign"/>
    </Node></Node>)");
  EXPECT_EQ(root->Need<Probe>("Lamp")->size, Vec2(0.5, 2));

  const auto probes = root->Need("Tall")->GetAll<Probe>();
  // The plain Probe element changed the inherited probe; the one marked add became a second.
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->label, "tall");
  EXPECT_EQ(probes[0]->size, Vec2(2, 8));
  // The list given by the user replaces the inherited one instead of adding to it.
  ASSERT_EQ(probes[0]->link.size(), 1u);
  EXPECT_EQ(probes[0]->link[0].node, root->Find("Tall/Sign"));
  EXPECT_FALSE(probes[1]->IsEnabled());

  const Handle<Probe> bulb = root->Need<Probe>("Tall/Post/Bulb");
  EXPECT_EQ(bulb->label, "bulb");
  // A single number fills both parts of the vector.
  EXPECT_EQ(bulb->size, Vec2(3));
  EXPECT_EQ(bulb->node().Position(), Vec3(1, 14, 0));
  EXPECT_EQ(bulb->node().layer, kUiLayer);
  EXPECT_FALSE(bulb->IsRunning());
}

TEST_F(TemplateTest, ACopyPointsAtItsOwnNodesAndKeepsOutsideReferences) {
  const NodeRef lamp = Assets::Load<Template>("Kit/Lamp")->Instantiate();
  const NodeRef outside = Node::Create("Outside");
  // A link to a node outside the lamp, added before the copy is made.
  lamp->Get<Probe>()->link.push_back({outside});

  const NodeRef copy = lamp->Clone();
  const Handle<Probe> probe = copy->Get<Probe>();
  EXPECT_EQ(copy->name, "Lamp(Clone)(Clone)");
  // References within the lamp are moved to the matching nodes of the copy; the outside one stays
  // as it is.
  EXPECT_EQ(probe->partner, copy->Need<Probe>("Post/Bulb"));
  EXPECT_EQ(probe->link[0].node, copy->Find("Post"));
  EXPECT_EQ(probe->link[1].node, outside);
}

TEST_F(TemplateTest, MistakesAreReportedWithFileLineAndField) {
  WriteContent("Kit/Loop.xml", R"(<Node><Node use="Kit/Loop"/></Node>)");
  const std::pair<const char*, const char*> cases[] = {
      {"<Node>\n<Probe\n size='1 x'/></Node>", ".xml:3: <Probe> size: \"x\" is not a number"},
      {"<Node>\n<Probe colour='1'/></Node>", ".xml:2: <Probe> has no field 'colour'"},
      {"<Node>\n\n<Prob/></Node>", ".xml:3: <Prob>: no component type"},
      {"<Node>\n<Probe partner='Nobody'/></Node>", ".xml:2: <Probe> partner: \"Nobody\" is not the path"},
      {"<Node layer='Attic'/>", ".xml:1: <Node> layer:"},
      {"<Node>\n<Node></Nod>", ".xml:2: "},
      {"<Node pos='$far'/>", "no parameter is named 'far'"},
      {"<Node pos='$(1 / 0)'/>", "cannot work out"},
      {"<Node use='Kit/Lamp' hight='1'/>", "'hight' is no parameter of Kit/Lamp.xml"},
      {"<Node use='Kit/Lamp'><Node name='Post/Blub'/></Node>", "no inherited node has this path"},
      {"<Node use='../content/Kit/Lamp'/>", "there is no template"},
      {"<Node use='Kit/Loop'/>", "Kit/Loop.xml:1: <Node>: templates use each other"},
  };
  for (const auto& [xml, message] : cases) {
    // A failed spawn gives an empty handle and leaves its message in the log.
    EXPECT_FALSE(Spawn(xml)) << xml;
    EXPECT_TRUE(TakeError(message)) << xml;
  }
}

TEST_F(TemplateTest, AnAssetIsReleasedOnlyWhenNothingUsesIt) {
  // Weak, so the test itself does not keep the template alive; after the next statement just the
  // spawned lamp can.
  const std::weak_ptr<const Template> source = Assets::Load<Template>("Kit/Lamp");
  const NodeRef lamp = source.lock()->Instantiate();
  const auto releaseMuchLater = [] {
    // One huge step puts the last use far in the past. It also carries out the pending Destroy in
    // the second round.
    Engine::Get().Step(1000);
    Assets::Get().ReleaseUnused();
  };
  releaseMuchLater();
  EXPECT_FALSE(source.expired());
  lamp->Destroy();
  releaseMuchLater();
  EXPECT_TRUE(source.expired());
}

}  // namespace
}  // namespace engine
