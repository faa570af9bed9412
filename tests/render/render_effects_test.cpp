// Beams, nets and particles: their per-frame simulation, the shared generator's draws, their
// limits, and what they put on the screen.
#include "core/clock.h"
#include "math/random.h"
#include "render/effect_budget.h"
#include "render/effect_vertices.h"
#include "render/render_beams.h"
#include "render/render_net.h"
#include "render/render_particles.h"
#include "render/render_sprite.h"
#include "render/render_transform.h"
#include "render/render_transform_group.h"
#include "tests/render/render_fixture.h"
#include "tests/support/random_seed.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

namespace quor::test {
namespace {

// Scale used to turn world distances on the z = 0 plane into the pixel offsets FrameFromCentre
// takes. A point 2 units from the centre is looked up 144 pixels out.
constexpr int PixelsPerUnit = 72;
constexpr float Pi = std::numbers::pi_v<float>;

// Each test steps effects by hand: Step sets the time and runs Update, which changes the
// simulation, and RenderFrame or Execute then draws the result. Simulation and picture can thus be
// checked apart, and a test that needs both must step before it draws. The fixture puts a clock of
// its own in place of the running one, so the time steps are exact and real time plays no part.
class RenderEffects : public RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The running clock is saved before the fixture's own is installed; in the other order the
    // saved pointer would be the fixture's clock and TearDown would restore nothing.
    Running = GetClock();
    SetClock(&Clock);
  }
  void TearDown() override {
    // Clock is a member and dies with the fixture, so the global pointer has to go back to the
    // running clock first, or later tests would read a destroyed object.
    SetClock(Running);
    RenderTest::TearDown();
  }
  // One frame's time step as the application hands it out, then Command's update.
  void Step(TQuorComponent& Command, float DeltaTime) {
    // Clock and application each carry a time step. Both get the same value, so a command sees one
    // consistent step whichever of them it reads.
    Clock.DeltaTime = DeltaTime;
    App().DeltaTime = DeltaTime;
    Command.Update();
  }
  // Adds an emitter of 1 x 1 particles to the render list. A lifetime of 100 in the tests below
  // means no particle dies during the test, so the particle count equals the number emitted so
  // far.
  TRenderParticles& Particles(float PerSecond, float Lifetime) {
    TRenderParticles& Made = Add<TRenderParticles>();
    Made.ParticlesPerSecond = PerSecond;
    Made.ParticleLifetime = Lifetime;
    Made.ParticleWidth = Made.ParticleHeight = 1;
    return Made;
  }

  TClock Clock;
  TClock* Running = nullptr;
};

TEST_F(RenderEffects, BeamsAreAddedUpToTheCountButNeverRemoved) {
  TRenderBeams& Beams = Add<TRenderBeams>();
  Beams.BeamCount = 3;
  Beams.BeamWidth = 0.87f;
  const TRandomSeedScope Seeded(2024);
  // A step of 0 creates the beams without turning them, so the angles compared below are the ones
  // drawn from the generator.
  Step(Beams, 0);
  // Width, angle, speed and the sign of the speed, drawn in that order for each beam; 0.1 and
  // 2 pi are not rounded to float first (that would give a width of 0.836734593 and angles of
  // 1.76230788 and 1.72312582).
  const TBeam Expected[] = {
      {0.872261524f, 1.76230776f, 1.24564838f},
      {0.836734653f, 1.7231257f, -2.52316046f},
      {0.874437988f, 5.36948013f, -1.14517629f},
  };
  ASSERT_EQ(Beams.GetBeams().size(), 3u);
  for (std::size_t I = 0; I < 3; ++I) {
    // Exact equality is intended: a draw in another order, or a constant rounded to float too
    // early, shows up in the last digits.
    EXPECT_EQ(Beams.GetBeams()[I].Width, Expected[I].Width) << I;
    EXPECT_EQ(Beams.GetBeams()[I].Angle, Expected[I].Angle) << I;
    EXPECT_EQ(Beams.GetBeams()[I].Speed, Expected[I].Speed) << I;
  }
  // The count is a target that only adds: going from 3 to 5 makes two more beams, while going down
  // to 1 leaves all five.
  Beams.BeamCount = 5;
  Step(Beams, 0);
  EXPECT_EQ(Beams.GetBeams().size(), 5u);
  Beams.BeamCount = 1;
  Step(Beams, 0);
  EXPECT_EQ(Beams.GetBeams().size(), 5u);
}

TEST_F(RenderEffects, BeamsTurnBySpeedTimesTheStepAndStayWithinATurnOverHours) {
  TRenderBeams& Beams = Add<TRenderBeams>();
  Beams.BeamCount = 4;
  Beams.Speed = -2;
  Step(Beams, 0);
  // A copy, because the next step changes the angles in place. The step of 0 before it is what
  // makes the beams exist.
  const std::vector<TBeam> Before = Beams.GetBeams();
  Step(Beams, 0.05f);
  for (std::size_t I = 0; I < Before.size(); ++I) {
    // remainder brings the difference into -Pi to Pi, so a beam that wraps past a full turn still
    // shows its small real movement: from 6.25 to 0.05 the plain difference is -6.2, the remainder
    // about 0.083.
    const float Turned = std::remainder(Beams.GetBeams()[I].Angle - Before[I].Angle, 2 * Pi);
    EXPECT_NEAR(Turned, Before[I].Speed * 0.05f, 1e-6f);
    EXPECT_NEAR(std::abs(Turned), 0.1f, 0.05f);  // speeds within half of 2 either way
  }
  // After two hours at 60 frames a second a step still turns each beam as in the first frame.
  for (int I = 0; I < 2 * 3600 * 60; ++I) Step(Beams, 1.0f / 60);
  const std::vector<TBeam> Later = Beams.GetBeams();
  Step(Beams, 0.05f);
  for (std::size_t I = 0; I < Later.size(); ++I) {
    EXPECT_LT(std::abs(Later[I].Angle), 2 * Pi);
    const float Turned = std::remainder(Beams.GetBeams()[I].Angle - Later[I].Angle, 2 * Pi);
    EXPECT_NEAR(Turned, Later[I].Speed * 0.05f, 1e-6f);
  }
}

TEST_F(RenderEffects, ABeamIsATriangleFromTheOriginOutToItsLength) {
  TRenderBeams& Beams = Add<TRenderBeams>();
  Beams.BeamCount = 1;
  Beams.BeamWidth = 0.6f;
  Beams.Length = 3;
  Step(Beams, 0);
  RenderFrame();
  // The angle is random, so the sample points are placed relative to it: on the beam at distance
  // 2, past its length of 3, on the opposite side, and half a radian to the side, about one unit
  // away from the first point.
  const float Angle = Beams.GetBeams()[0].Angle;
  const auto At = [&](float Along, float Distance) {
    return FrameFromCentre(static_cast<int>(std::cos(Along) * Distance * PixelsPerUnit),
                           static_cast<int>(std::sin(Along) * Distance * PixelsPerUnit));
  };
  EXPECT_TRUE(At(Angle, 2).IsLit());
  EXPECT_FALSE(At(Angle, 3.3f).IsLit());
  EXPECT_FALSE(At(Angle + Pi, 2).IsLit());
  EXPECT_FALSE(At(Angle + 0.5f, 2).IsLit());
}

TEST_F(RenderEffects, ASingleCellNetCoversTheUnitSquareAndIsRebuiltBeforeItsExpressionEachFrame) {
  Add<TRenderTransform>().Scale = {4, 4, 1};
  TRenderNet& Net = Add<TRenderNet>();
  RenderFrame();
  // This reference is kept across the later frames, so the loop below sees what each new frame
  // writes into the same mesh.
  const TMesh& Grid = *Net.GetMesh();
  EXPECT_EQ(Grid.VertexCount(), 4);
  EXPECT_EQ(Grid.IndexCount(), 6);
  EXPECT_EQ(Grid.Vertices.front(), (TVector3{-0.5f, -0.5f, 0}));
  EXPECT_EQ(Grid.Vertices.back(), (TVector3{0.5f, 0.5f, 0}));
  EXPECT_TRUE(FrameFromCentre(0, 0).IsLit());
  // Scaled by 4, the net reaches 2 units from the centre, about 144 pixels: 130 lies inside the
  // edge and 160 outside.
  EXPECT_TRUE(FrameFromCentre(130, 130).IsLit());
  EXPECT_FALSE(FrameFromCentre(160, 0).IsLit());

  // The expression adds to Z instead of setting it, which exposes a missing rebuild: without one,
  // Z would be 1, 2 and 3 over the three frames. S is derived from X, giving -1 or 1, while T
  // keeps the grid's own value, 1 on the bottom row and 0 on the top.
  CompileInto(Net.VertexExpression, "this.Vertex.Z += 1; this.TexCoord.X = this.Vertex.X * 2;", Net);
  for (int Frame = 0; Frame < 3; ++Frame) {
    RenderFrame();
    for (std::size_t V = 0; V < 4; ++V) {
      EXPECT_EQ(Grid.Vertices[V].Z, 1.0f);
      EXPECT_EQ(Grid.TextureCoords[V].S, Grid.Vertices[V].X * 2);
      EXPECT_EQ(Grid.TextureCoords[V].T, 0.5f - Grid.Vertices[V].Y);
    }
  }
  // Vertex is the working value the expression reads and writes, and it is left holding the last
  // vertex processed.
  EXPECT_EQ(Net.Vertex, Grid.Vertices.back());
}

// A count of c means c + 2 vertices along that side, and a 16-bit index reaches 65536 vertices. So
// 254 x 254 just fits (256 x 256), and 255 x 254 loses one column. With 10 on one side the other
// stops at 5459, since 5461 x 12 = 65532 while one more gives 65544. For 70000 x 70000 the vertex
// product exceeds 32 bits, so it must not be computed in an int32. A count of -1 leaves the other
// count uncut.
TEST_F(RenderEffects, NetsBeyondSixteenBitIndicesAreCutToFit) {
  const struct {
    std::int32_t XCount, YCount;
    std::int32_t LimitedX, LimitedY;
  } Cases[] = {
      {62, 62, 62, 62},         {254, 254, 254, 254},     {255, 254, 254, 254},  {1000, 1000, 254, 254},
      {10000, 10, 5459, 10},    {10, 100000, 10, 5459},   {0, 40000, 0, 32766},  {-1, 100000, -1, 100000},
      {70000, 70000, 254, 254},
  };
  for (const auto& Case : Cases) {
    const auto [X, Y] = LimitedNetCounts(Case.XCount, Case.YCount);
    EXPECT_EQ(X, Case.LimitedX) << Case.XCount << " x " << Case.YCount;
    EXPECT_EQ(Y, Case.LimitedY) << Case.XCount << " x " << Case.YCount;
  }
  TRenderNet& Net = Add<TRenderNet>();
  Net.XCount = 300;
  Net.YCount = 300;
  RenderFrame();
  const TMesh& Grid = *Net.GetMesh();
  EXPECT_EQ(Grid.VertexCount(), 65536);
  for (const std::uint16_t Index : Grid.Indices) ASSERT_LT(Index, Grid.VertexCount());
}

// The first particle comes after a full interval, not at once: at 4 per second and 1/16 s a step,
// one appears in every fourth update. At 20 per second a step of 0.1 s owes two. Zero and negative
// rates emit nothing.
TEST_F(RenderEffects, ParticlesAreEmittedAtTheirRate) {
  const struct {
    float PerSecond, DeltaTime;
    std::vector<std::size_t> Counts;  // after each update
  } Cases[] = {
      {4, 0.0625f, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}},
      {20, 0.1f, {2, 4, 6, 8}},
      {0, 0.1f, {0, 0, 0}},
      {-5, 0.1f, {0, 0, 0}},
  };
  for (const auto& Case : Cases) {
    ClearRenderList();
    TRenderParticles& Emitter = Particles(Case.PerSecond, 100);
    std::vector<std::size_t> Counts;
    for (std::size_t I = 0; I < Case.Counts.size(); ++I) {
      Step(Emitter, Case.DeltaTime);
      Counts.push_back(Emitter.GetParticles().size());
    }
    EXPECT_EQ(Counts, Case.Counts) << Case.PerSecond << " per second at " << Case.DeltaTime;
  }
}

TEST_F(RenderEffects, EmissionStartsAfterBeginTimeAndLastsForDurationWhileParticlesLiveOn) {
  // At 10 per second and 0.1 s a step one particle is due per frame, so the counts directly show
  // in which frames emission was on. Index 8 is frame 9.
  TRenderParticles& Emitter = Particles(10, 100);
  Emitter.BeginTime = 1;
  Emitter.Duration = 2;
  std::vector<std::size_t> Counts;
  for (int I = 0; I < 40; ++I) {
    Step(Emitter, 0.1f);
    Counts.push_back(Emitter.GetParticles().size());
  }
  // Ten steps of 0.1 in float come to 1.0000001 s and thirty to 2.9999993 s: one particle in each
  // of frames 10 to 30.
  EXPECT_EQ(Counts[8], 0u) << "nothing during the first second";
  EXPECT_EQ(Counts[9], 1u);
  EXPECT_EQ(Counts[29], 21u);
  EXPECT_EQ(Counts[39], 21u) << "emission ends 3 s after the start; the particles stay";
}

// The emission clock counts in float: 60 steps of 1/60 s add up to 0.9999997, so at 60 frames a
// second a BeginTime of 1 starts emission in frame 61, and a Duration of 1 ends it after frame 120.
TEST_F(RenderEffects, TheEmissionClockAddsUpFrameTimesInFloat) {
  TRenderParticles& Emitter = Particles(60, 100);
  Emitter.BeginTime = 1;
  Emitter.Duration = 1;
  std::vector<int> Emitting;
  for (int Frame = 1; Frame <= 130; ++Frame) {
    // Growth marks an emitting frame. This works because the 130 frames last about 2.2 s and the
    // particles live 100.
    const std::size_t Before = Emitter.GetParticles().size();
    Step(Emitter, 1.0f / 60);
    if (Emitter.GetParticles().size() > Before) Emitting.push_back(Frame);
  }
  ASSERT_EQ(Emitting.size(), 60u) << "one particle a frame";
  EXPECT_EQ(Emitting.front(), 61);
  EXPECT_EQ(Emitting.back(), 120);
}

// A start angle and a distance below Radius, in that order from the shared generator: the
// position is (sin, cos) of the angle times the distance.
TEST_F(RenderEffects, ParticlesStartWithinTheirRadiusAtTheDrawnAngle) {
  TRenderParticles& Emitter = Particles(10, 100);
  Emitter.Radius = 2;
  // Longer than one step of 0.1 and shorter than two, so only the first update emits. Several
  // tests below use the same device to follow a single particle.
  Emitter.Duration = 0.15f;
  const TRandomSeedScope Seeded(2024);
  Step(Emitter, 0.1f);  // angle 3.22325635, distance 0.56096
  ASSERT_EQ(Emitter.GetParticles().size(), 1u);
  EXPECT_FLOAT_EQ(Emitter.GetParticles()[0].X, -0.0457591675f);
  EXPECT_FLOAT_EQ(Emitter.GetParticles()[0].Y, -0.559090555f);
}

TEST_F(RenderEffects, AParticleLivingOneStepIsDrawnInExactlyOneFrame) {
  TRenderParticles& Emitter = Particles(20, 0.05f);
  Emitter.Duration = 0.075f;  // emits once, in the first update
  std::vector<bool> Drawn;
  for (int Frame = 0; Frame < 3; ++Frame) {
    // The first step emits at age 0 and the frame shows the particle. The second step brings its
    // age to the 0.05 lifetime, so it is gone before that frame is drawn.
    Step(Emitter, 0.05f);
    RenderFrame();
    Drawn.push_back(FrameFromCentre(0, 0).IsLit());
  }
  EXPECT_EQ(Drawn, (std::vector<bool>{true, false, false}));
}

// Directions run clockwise from straight up: 0 moves along +Y and Pi / 2 along +X, the same sine
// and cosine convention as the start position.
TEST_F(RenderEffects, ParticlesMoveByTheirSpeedPerFrameInTheirDirection) {
  const struct {
    float Direction;
    float X, Y;
  } Cases[] = {{0, 0, 0.5f}, {Pi / 2, 0.5f, 0}, {Pi, 0, -0.5f}};
  for (const auto& Case : Cases) {
    ClearRenderList();
    TRenderParticles& Emitter = Particles(10, 100);
    Emitter.Direction = Case.Direction;
    Emitter.Speed = 0.5f;
    Emitter.Duration = 0.15f;
    Step(Emitter, 0.1f);
    ASSERT_EQ(Emitter.GetParticles().size(), 1u);
    // The update that emits a particle does not move it as well; with direction Pi / 2 it would
    // already stand at 0.5.
    EXPECT_EQ(Emitter.GetParticles()[0].X, 0.0f);
    // Moved once per frame, however long the frame.
    Step(Emitter, 0.1f);
    // Steps of different length, yet each moves the particle by 0.5, for a total of 1.
    Step(Emitter, 0.02f);
    const TParticle& Moved = Emitter.GetParticles()[0];
    EXPECT_NEAR(Moved.X, 2 * Case.X, 1e-6f) << Case.Direction;
    EXPECT_NEAR(Moved.Y, 2 * Case.Y, 1e-6f) << Case.Direction;
  }
}

// AnimateAlpha is a change per second, applied from the update after emission: -1 takes 0.25 off
// per step, and -3 goes from 1 to 0.25 and then stops at 0. The values are exact in binary, so
// they can be compared for equality. The particle has to outlive its alpha reaching 0, since at(0)
// is read after every step.
TEST_F(RenderEffects, ParticleAlphaAnimatesWithinZeroToOne) {
  const struct {
    float AnimateAlpha;
    const char* OnEmit;
    std::vector<float> Alphas;  // after each of five updates of 0.25 s
  } Cases[] = {
      {-1, "", {1, 0.75f, 0.5f, 0.25f, 0}},
      {-3, "", {1, 0.25f, 0, 0, 0}},
      {1, "this.Color.A = 0.5;", {0.5f, 0.75f, 1, 1, 1}},
  };
  for (const auto& Case : Cases) {
    ClearRenderList();
    TRenderParticles& Emitter = Particles(4, 100);
    Emitter.AnimateAlpha = Case.AnimateAlpha;
    Emitter.Duration = 0.3f;
    CompileInto(Emitter.OnEmitExpression, Case.OnEmit, Emitter);
    std::vector<float> Alphas;
    for (int I = 0; I < 5; ++I) {
      Step(Emitter, 0.25f);
      Alphas.push_back(Emitter.GetParticles().at(0).Color.A);
    }
    EXPECT_EQ(Alphas, Case.Alphas) << Case.AnimateAlpha;
  }
}

TEST_F(RenderEffects, OnEmitExpressionColoursEachParticleAndTheColourIsWhiteAfterDrawing) {
  const struct {
    const char* OnEmit;
    TScreenPixel Particle;
  } Cases[] = {
      {"this.Color.G = 0; this.Color.B = 0;", {255, 0, 0, 255}},
      {"", {255, 255, 255, 255}},
  };
  TMaterial& Flat = Material();
  Flat.Lighting = 0;
  for (const auto& Case : Cases) {
    ClearRenderList();
    UseMaterial(&Flat);
    TRenderParticles& Emitter = Particles(10, 100);
    Emitter.Duration = 0.15f;
    CompileInto(Emitter.OnEmitExpression, Case.OnEmit, Emitter);
    // A sprite with no colour of its own, drawn after the particles. At 3 units it is clear of the
    // particle at the centre, and it would come out red if the emitter left its last colour
    // current.
    auto& After = Add<TRenderTransformGroup>();
    After.Translate = {3, 0, 0};
    AddTo<TRenderSprite>(After.Children);
    Step(Emitter, 0.1f);
    RenderFrame();
    EXPECT_EQ(FrameFromCentre(0, 0), Case.Particle) << Case.OnEmit;
    EXPECT_EQ(FrameFromCentre(3 * PixelsPerUnit, 0), (TScreenPixel{255, 255, 255, 255})) << Case.OnEmit;
  }
}

// Drawing from arrays leaves the current texture coordinate undefined; commands after an effect
// that give no coordinates of their own see the one the effect's last corner had, as when each
// corner went on its own, and an effect with nothing to draw leaves it alone.
TEST_F(RenderEffects, AnEffectLeavesTheTextureCoordinateOfItsLastCorner) {
  const struct {
    const char* Effect;
    std::int32_t Count;
  } Cases[] = {{"particles", 3}, {"beams", 3}, {"particles", 0}, {"beams", 0}};
  for (const auto& Case : Cases) {
    ClearRenderList();
    // Comparing with a std::string compares the text; two char pointers would compare addresses.
    const bool Beams = Case.Effect == std::string("beams");
    TCommand* Effect = nullptr;
    if (Beams) {
      TRenderBeams& Made = Add<TRenderBeams>();
      Made.BeamCount = Case.Count;
      Made.Length = 2;
      Effect = &Made;
    } else {
      // Ten times the count per second over a step of 0.1 s emits exactly Count particles.
      Effect = &Particles(float(Case.Count) * 10, 100);
    }
    Step(*Effect, 0.1f);
    // A known coordinate, different from what the effects leave, is set just before Execute. The
    // command is run directly because a whole frame could change the coordinate elsewhere. With a
    // count of 0 these values must survive.
    glTexCoord4f(0.25f, 0.75f, 0.5f, 1);
    Effect->Execute();
    float Current[4] = {};
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, Current);
    float S = 0.25f, T = 0.75f;
    // A beam's last corner depends on random draws, so the expected value is read from the
    // vertices just drawn; a particle's last corner is the fixed (0, 1).
    if (Case.Count > 0 && Beams) {
      S = DrawnVertices<TTexturedVertex>().back().S;
      T = DrawnVertices<TTexturedVertex>().back().T;
    } else if (Case.Count > 0) {
      S = 0;
      T = 1;
    }
    EXPECT_EQ(Current[0], S) << Case.Effect << ", " << Case.Count;
    EXPECT_EQ(Current[1], T) << Case.Effect << ", " << Case.Count;
  }
}

TEST_F(RenderEffects, AbsurdRatesAndCountsStopAtTheLimits) {
  // At this rate one step owes 1e11 particles, more than a 32-bit integer holds, so the limit must
  // apply before any narrowing. The second step checks that a full emitter stays at the limit.
  TRenderParticles& Emitter = Particles(1e12f, 100);
  Step(Emitter, 0.1f);
  EXPECT_EQ(Emitter.GetParticles().size(), TRenderParticles::MaxParticles);
  Step(Emitter, 0.1f);
  EXPECT_EQ(Emitter.GetParticles().size(), TRenderParticles::MaxParticles);

  TRenderBeams& Beams = Add<TRenderBeams>();
  Beams.BeamCount = std::numeric_limits<std::int32_t>::max();
  Step(Beams, 0.1f);
  EXPECT_EQ(Beams.GetBeams().size(), std::size_t{TRenderBeams::MaxBeams});
}

TEST_F(RenderEffects, AllCommandsTogetherStopAtAMillionParticlesAndAMillionBeams) {
  // Each emitter stops at its own limit of 100000, so ten of them use up the million that all
  // emitters share. The eleventh gets nothing although it is itself empty.
  for (int I = 0; I < 10; ++I) Step(Particles(1e12f, 100), 0.1f);
  EXPECT_EQ(ParticleBudget().GetHeld(), 1000000u);
  TRenderParticles& Late = Particles(1e12f, 100);
  const std::uint32_t Seed = RandomGenerator().GetSeed();
  Step(Late, 0.1f);
  EXPECT_TRUE(Late.GetParticles().empty());
  EXPECT_EQ(RandomGenerator().GetSeed(), Seed);  // what is not emitted draws nothing

  // These fans are created outside the render list and owned by the test, so that a single one can
  // be destroyed below.
  const auto Fan = [] {
    std::unique_ptr<TRenderBeams> Made(CreateComponent<TRenderBeams>());
    Made->BeamCount = TRenderBeams::MaxBeams;
    Made->Update();
    return Made;
  };
  std::vector<std::unique_ptr<TRenderBeams>> Fans;
  for (int I = 0; I < 10; ++I) Fans.push_back(Fan());
  const std::uint32_t SeedBeforeLateFan = RandomGenerator().GetSeed();
  const std::unique_ptr<TRenderBeams> LateFan = Fan();
  EXPECT_TRUE(LateFan->GetBeams().empty());
  EXPECT_EQ(RandomGenerator().GetSeed(), SeedBeforeLateFan);
  // A fan that goes gives its beams back.
  Fans.pop_back();
  // The late fan still wants its full count. An update takes whatever the budget now allows, so
  // the beams released by the destroyed fan go to it.
  LateFan->Update();
  EXPECT_EQ(LateFan->GetBeams().size(), std::size_t{TRenderBeams::MaxBeams});
  EXPECT_EQ(BeamBudget().GetHeld(), 1000000u);
}

// Particles that die of age give their budget back at once, however many die in one step.
TEST_F(RenderEffects, ParticlesThatDieOfAgeGiveTheirBudgetBack) {
  const std::size_t Before = ParticleBudget().GetHeld();
  TRenderParticles& Emitter = Particles(1e12f, 0.05f);
  Step(Emitter, 0.1f);
  ASSERT_EQ(Emitter.GetParticles().size(), TRenderParticles::MaxParticles);
  EXPECT_EQ(ParticleBudget().GetHeld(), Before + TRenderParticles::MaxParticles);
  // Stops emission, so the next step only ages. Otherwise new particles would take the place of
  // the dead ones and hide whether the budget came back.
  Emitter.ParticlesPerSecond = 0;
  Step(Emitter, 0.1f);
  EXPECT_TRUE(Emitter.GetParticles().empty());
  EXPECT_EQ(ParticleBudget().GetHeld(), Before);
}

// Emitters destroyed (a removed model's copies) give their particles back to the ones made after.
TEST_F(RenderEffects, AnEmitterThatGoesGivesItsParticlesBack) {
  const auto Emitter = [this] {
    std::unique_ptr<TRenderParticles> Made(CreateComponent<TRenderParticles>());
    Made->ParticlesPerSecond = 1e12f;
    Made->ParticleLifetime = 100;
    Step(*Made, 0.1f);
    return Made;
  };
  std::vector<std::unique_ptr<TRenderParticles>> Emitters;
  for (int I = 0; I < 10; ++I) Emitters.push_back(Emitter());
  EXPECT_EQ(ParticleBudget().GetHeld(), 1000000u);
  for (int Round = 0; Round < 3; ++Round) {
    // Room must be made first: with the million in use a new emitter would stay empty. Repeating
    // the exchange makes an error in the accounting add up, as 900000 has to hold exactly in every
    // round.
    Emitters.pop_back();
    EXPECT_EQ(ParticleBudget().GetHeld(), 900000u);
    Emitters.push_back(Emitter());
    EXPECT_EQ(Emitters.back()->GetParticles().size(), TRenderParticles::MaxParticles) << "round " << Round;
  }
  Emitters.clear();
  EXPECT_EQ(ParticleBudget().GetHeld(), 0u);
}

TEST_F(RenderEffects, TheModelAdvancesEffectsInItsListAndInGroupsAndClonesStartAfresh) {
  TRenderBeams& Direct = Add<TRenderBeams>();
  Direct.BeamCount = 2;
  auto& Group = Add<TRenderTransformGroup>();
  TRenderParticles& Nested = AddTo<TRenderParticles>(Group.Children);
  Nested.ParticlesPerSecond = 10;
  Nested.ParticleLifetime = 100;
  Viewer.Active = true;
  // Step is not used here because the model has to pass the update on itself, so both time steps
  // are set by hand.
  Clock.DeltaTime = App().DeltaTime = 0.1f;
  Viewer.Update();
  EXPECT_EQ(Direct.GetBeams().size(), 2u);
  EXPECT_EQ(Nested.GetParticles().size(), 1u);

  // The copy keeps the structure of the list and its groups but none of the live beams or
  // particles. The unchecked casts below rely on the order of adding: the beams at 0, the group at
  // 1.
  const std::unique_ptr<TQuorComponent> Copy(Viewer.Clone());
  const auto& CopiedList = static_cast<TModel&>(*Copy).OnRender;
  EXPECT_TRUE(static_cast<TRenderBeams*>(CopiedList.Get(0))->GetBeams().empty());
  const auto& CopiedGroup = *static_cast<TRenderTransformGroup*>(CopiedList.Get(1));
  EXPECT_TRUE(static_cast<TRenderParticles*>(CopiedGroup.Children.Get(0))->GetParticles().empty());
}

} // namespace
} // namespace quor::test
