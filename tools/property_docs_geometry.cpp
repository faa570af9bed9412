// Property documentation of meshes and mesh producers.
#include "tools/property_docs.h"

namespace quor::tools {
namespace {

const TClassDocs Tables[] = {
    {"Mesh", {{.Property = "Producers", .Meaning = "the producers that make the mesh, run in order"}}},
    {"MeshBox", {{.Property = "Scale", .Meaning = "size factors of the unit cube along x, y and z"}}},
    {"MeshNoise",
     {
         {.Property = "Frequency", .Meaning = "multiplies the vertex coordinates before they enter the noise"},
         {.Property = "Amplitude", .Meaning = "displacement per unit of noise, per axis", .Unit = "units"},
     }},
    {"MeshExpression",
     {
         {.Property = "Expression", .Meaning = "code run once per vertex, reading and writing Vertex"},
         {.Property = "Vertex", .Meaning = "the current vertex's position", .Unit = "units"},
     }},
    {"MeshSphere",
     {
         {.Property = "Rings", .Meaning = "rows of vertices from pole to pole, both poles counted", .Range = "at least 3"},
         {.Property = "Segments", .Meaning = "vertices around each ring", .Range = "at least 1"},
     }},
    {"MeshImplicit",
     {
         {.Property = "Functions", .Meaning = "the implicit functions the producer owns; only Function is meshed"},
         {.Property = "Function", .Meaning = "the function whose zero set is meshed; none makes no mesh"},
         {.Property = "CubeSize",
          .Meaning = "lattice spacing; the surface must pass within about 70 cubes of the origin",
          .Unit = "units",
          .Range = "0 to 1 in steps of 1/255"},
         {.Property = "Bounds",
          .Meaning = "cubes the lattice reaches from the start point on each axis; memory follows the surface, not this"},
     }},
    {"ImplicitPrimitive",
     {
         {.Property = "Offset",
          .Meaning = "added to the point before the shape sees it: the shape sits at minus the offset",
          .Unit = "units"},
         {.Property = "Kind",
          .Meaning = "the shape, of unit size but for the torus; other values are the sphere",
          .Values = {{"torus", 0, "a ring about the x axis"},
                     {"sphere", 1, "a ball"},
                     {"rounded-cube", 2, "a cube with rounded edges"}}},
         {.Property = "MinorRadius", .Meaning = "the torus's tube radius", .Unit = "units"},
         {.Property = "MajorRadius", .Meaning = "the torus's ring radius", .Unit = "units"},
     }},
    {"ImplicitExpression",
     {
         {.Property = "Offset", .Meaning = "added to the point before the code sees it", .Unit = "units"},
         {.Property = "Expression",
          .Meaning = "returns the value at this.X, this.Y, this.Z: above 0 outside, 0 and below inside"},
         {.Property = "X", .Meaning = "x of the point being evaluated", .Unit = "units"},
         {.Property = "Y", .Meaning = "y of the point being evaluated", .Unit = "units"},
         {.Property = "Z", .Meaning = "z of the point being evaluated", .Unit = "units"},
     }},
    {"ImplicitCombine",
     {
         {.Property = "Offset", .Meaning = "added to the point before both functions see it", .Unit = "units"},
         {.Property = "Kind",
          .Meaning = "how the two shapes combine; other values give the first shape",
          .Values = {{"union", 0, "either shape"},
                     {"intersection", 1, "where both shapes are"},
                     {"difference", 2, "the first shape with the second carved out"}}},
         {.Property = "Blending",
          .Meaning = "width of the smooth seam between the shapes; 0 is a sharp edge",
          .Unit = "function values"},
         {.Property = "Children", .Meaning = "the two functions combined (items 0 and 1; fewer is fatal)"},
     }},
};

} // namespace

std::span<const TClassDocs> GeometryClassDocs() { return Tables; }

} // namespace quor::tools
