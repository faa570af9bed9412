// What quor check says about models that do not come out as written: a Position that spawning
// replaces, a lit material on a scaled model.
#include "tests/format/project_warnings.h"

#include <gmock/gmock.h>

namespace quor::test {
namespace {

using ::testing::ElementsAre;

// Checks the warnings for models whose written values do not give the expected picture: a Position
// lost when the model is spawned, and lighting on a scaled model. Each project mixes models that
// must be reported with similar ones that must not, and the whole warning list is compared in
// order.
class ModelChecks : public ProjectWarningsTest {};

TEST_F(ModelChecks, WarnWhereSpawningReplacesTheModelsOwnPosition) {
  EXPECT_THAT(WarningsOf(R"(<Project>
    <Model Name="Paddle" Position="0 -3.5 0"/>
    <Model Name="Centred"/>
    <Model Name="Spark" Position="1 0 0"/>
    <Application><OnLoaded>
      <SpawnModel Model="Paddle"/>
      <SpawnModel Model="Paddle" Position="0 -3.5 0"/>
      <SpawnModel Model="Centred" Position="2 0 0"/>
      <SpawnModel Model="Spark" UseSpawnerPosition="true"/>
    </OnLoaded></Application>
  </Project>)"),
              ElementsAre("game.xml:6:8: warning: SpawnModel places the model at its own Position, 0 0 0: the model's "
                          "Position 0 -3.5 0 is replaced (give it to the SpawnModel)",
                          "game.xml:9:8: warning: SpawnModel places the model at the spawning model's Position: the "
                          "model's Position 1 0 0 is replaced (give it to the SpawnModel)"));
}

TEST_F(ModelChecks, WarnAboutALitMaterialOnAModelScaledAwayFromOne) {
  // One axis away from 1 is enough, as 2 1 1 shows, and the material is found inside a Condition
  // too. Whole has no Scale, Unlit uses a material without lighting, and Hidden has a 0 on one
  // axis: none of these is reported.
  EXPECT_THAT(WarningsOf(R"(<Project>
    <Mesh Name="Ball"><Producers><MeshSphere/></Producers></Mesh>
    <Material Name="Lit" Color="1 0.6 0.1"/>
    <Material Name="Flat" Lighting="false"/>
    <Model Name="Small" Scale="0.25 0.25 0.25">
      <OnRender><UseMaterial Material="Lit"/><RenderMesh Mesh="Ball"/></OnRender>
    </Model>
    <Model Name="Whole"><OnRender><UseMaterial Material="Lit"/><RenderMesh Mesh="Ball"/></OnRender></Model>
    <Model Name="Unlit" Scale="3 3 3"><OnRender><UseMaterial Material="Flat"/><RenderMesh Mesh="Ball"/></OnRender></Model>
    <Model Name="Hidden" Scale="0 1 1"><OnRender><UseMaterial Material="Lit"/><RenderMesh Mesh="Ball"/></OnRender></Model>
    <Model Name="Deep" Scale="2 1 1">
      <OnRender><Condition Expression="1"><OnTrue><UseMaterial Material="Lit"/></OnTrue></Condition></OnRender>
    </Model>
  </Project>)"),
              ElementsAre("game.xml:5:25: warning: a lit material on a model of Scale 0.25 0.25 0.25: lighting uses "
                          "the mesh's normals scaled with the model, which washes it out below 1 and darkens it "
                          "above; scale the mesh instead (MeshSphere Scale, MeshBox Scale) or draw it unlit",
                          ::testing::StartsWith("game.xml:11:24: warning: a lit material on a model of Scale 2 1 1")));
}

} // namespace
} // namespace quor::test
