// TImpProcess: the continuation polygoniser that meshes the zero set of an implicit function.
#pragma once

#include "core/vector_types.h"
#include "geometry/imp_cell_table.h"
#include "geometry/imp_cube_patterns.h"
#include "geometry/implicit_function.h"
#include "math/random.h"

#include <cstdint>
#include <vector>

namespace quor {

// The output of one polygonisation, in the arrays a mesh draws from.
struct TImpMeshArrays {
  std::vector<TVector3> Vertices;
  std::vector<TVector3> Normals;
  // Three per triangle, counter-clockwise seen from the positive side.
  std::vector<std::uint16_t> Indices;
};

// One lattice cell's corner: its position, its function value, and the vertices made on the
// lattice edges this cell owns (the edges to the seven lattice neighbours that sort below it).
struct TImpCorner {
  static constexpr int OwnedEdgeCount = static_cast<int>(ImpOwnedEdgeSteps.size());
  static constexpr std::int32_t NoVertex = -1;

  TVector3 Position;
  float Value = 0;
  std::int32_t EdgeVertex[OwnedEdgeCount] = {NoVertex, NoVertex, NoVertex, NoVertex, NoVertex, NoVertex, NoVertex};
};

// A cube of the walk: its lowest cell and its eight corners (indices of corner records), corner N
// being the cell (I + bit 2 of N, J + bit 1 of N, K + bit 0 of N).
struct TImpCube {
  TImpCell Cell;
  std::int32_t Corners[8];
  std::uint8_t Positive;  // bit N set when corner N's value is above 0
};

class TImpProcess {
public:
  // Size is the lattice spacing; the walk enters no cube with an index beyond Bounds on any axis.
  TImpProcess(TImplicitFunction& Function, float Size, std::int32_t Bounds, TImpMeshArrays& Output);

  // Searches for the surface around (X, Y, Z) with draws from Generator (the program's shared one
  // in production, so that the mesh depends on every draw before it) and meshes the connected
  // part it finds. Nothing is made when the search finds no sign change. The walk stops
  // when one more vertex would not fit 16-bit indices, keeping what it made so far.
  void Polygonize(float X, float Y, float Z, TRandomGenerator& Generator);
  bool ReachedVertexLimit() const { return VertexLimitReached; }

private:
  // A point found by the random search, with its value.
  struct TProbe {
    TVector3 Point;
    float Value = 0;
  };

  bool FindPoint(bool Positive, float X, float Y, float Z, TRandomGenerator& Generator, TProbe& Found);
  // Bisects each segment from a positive point Pos[N] to a negative point Neg[N]; the point
  // found is left in Pos[N].
  void ConvergeAll(TVector3* Pos, const TVector3* Neg, std::size_t Count);
  std::int32_t SetCorner(const TImpCell& Cell);
  // Whether the cube at Cell was entered before; marks it entered.
  bool SetCenter(const TImpCell& Cell);
  // The vertex on the edge between two corners of Cube with values of opposite sign, made once
  // (at once, or after the walk when evaluations may be reordered); NoVertex when the mesh has no
  // room for it.
  std::int32_t VertexId(const TImpCube& Cube, const TImpCubeEdge& Edge);
  void MakePendingVertices();
  void SurfaceNormals(const TVector3* P, TVector3* Normals, std::size_t Count);
  // The triangles of the cube's six tetrahedra; false when the vertex limit stopped it, leaving the
  // triangles of the tetrahedra before the one that met the edge without room.
  bool MakeTriangles(const TImpCube& Cube);
  void TestFace(const TImpCube& Old, int Face);
  float ValueAt(const TVector3& P) { return Evaluate(Function, P.X, P.Y, P.Z); }
  std::uint8_t PositiveCorners(const TImpCube& Cube) const;

  const TImpCubePattern* const Patterns;  // by a cube's positive corners
  TImplicitFunction& Function;
  const bool Reorderable;  // evaluating the function has no effect, so the order may change
  const float Size;
  const std::int32_t Bounds;
  float Delta = 0;  // the step of the gradient estimate
  TVector3 Start;
  TImpMeshArrays& Output;
  std::vector<TImpCube> Cubes;  // the walk's stack
  std::vector<TImpCorner> Corners;
  TImpCellTable Cells;
  bool VertexLimitReached = false;
  // The negative ends of the edges of the last vertices, which hold their edge's positive end
  // until they are made.
  std::vector<TVector3> PendingNeg;
};

} // namespace quor
