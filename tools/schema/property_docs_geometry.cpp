// Property documentation of meshes and mesh producers.
#include "tools/schema/property_docs.h"

namespace quor::tools {
namespace {

const TPropertyDoc MeshScale = {
    .Property = "Scale", .Meaning = "size factors along x, y and z applied to the produced mesh"};
const TPropertyDoc FunctionOffset = {
    .Property = "Offset", .Meaning = "added to the point before the function is evaluated, so the shape moves by minus it",
    .Unit = "units"};

const TClassDocs Tables[] = {
    {"Mesh", {{.Property = "Producers", .Meaning = "the producers that make the mesh, run in order"}}},
    {"MeshBox", {{.Property = "Scale", .Meaning = "half the box's size along x, y and z: at 1 it spans -1 to 1"}}},
    {"MeshSphere",
     {
         MeshScale,
         {.Property = "Rings", .Meaning = "rows of vertices from pole to pole, both poles counted; the sphere has radius 1 and its poles on "
                     "the z axis",
          .Range = "at least 3"},
         {.Property = "Segments", .Meaning = "vertices around each ring", .Range = "at least 1"},
     }},
    {"MeshNoise",
     {
         MeshScale,
         {.Property = "Frequency", .Meaning = "factors on the vertex coordinates before they enter the noise; larger is bumpier"},
         {.Property = "Amplitude", .Meaning = "how far one unit of noise moves a vertex, per axis", .Unit = "units"},
     }},
    {"MeshExpression",
     {
         MeshScale,
         {.Property = "Expression", .Meaning = "code run once per vertex; it reads and rewrites Vertex"},
         {.Property = "Vertex", .Meaning = "position of the current vertex, set before the code runs and kept after", .Unit = "units"},
     }},
    {"MeshImplicit",
     {
         {.Property = "Scale", .Meaning = "not used: the surface keeps the function's own size"},
         {.Property = "Functions", .Meaning = "holds the implicit functions; none is evaluated from here"},
         {.Property = "Function", .Meaning = "the function whose surface (where it is 0) is meshed"},
         {.Property = "CubeSize",
          .Meaning = "spacing of the lattice the surface is sampled on; smaller is finer and slower, and the "
                     "surface must then pass nearer the origin (within about 70 cubes)",
          .Unit = "units",
          .Range = "0 to 1 in steps of 1/255"},
         {.Property = "Bounds",
          .Meaning = "the lattice reaches at most this many cubes from the start cube on each axis",
          .Unit = "cubes"},
     }},
    {"ImplicitPrimitive",
     {
         FunctionOffset,
         {.Property = "Kind",
          .Meaning = "the shape; other values are the sphere",
          .Values = {{"torus", 0, "a ring about the x axis"},
                     {"sphere", 1, "a ball of radius 1"},
                     {"rounded-cube", 2, "a cube from -1 to 1 with rounded edges"}}},
         {.Property = "MinorRadius", .Meaning = "radius of the torus's tube; other shapes ignore it", .Unit = "units"},
         {.Property = "MajorRadius", .Meaning = "radius of the torus's ring; other shapes ignore it", .Unit = "units"},
     }},
    {"ImplicitExpression",
     {
         FunctionOffset,
         {.Property = "Expression", .Meaning = "code that returns the function's value at X, Y, Z: above 0 is outside"},
         {.Property = "X", .Meaning = "x of the point being evaluated", .Unit = "units"},
         {.Property = "Y", .Meaning = "y of the point being evaluated", .Unit = "units"},
         {.Property = "Z", .Meaning = "z of the point being evaluated", .Unit = "units"},
     }},
    {"ImplicitCombine",
     {
         FunctionOffset,
         {.Property = "Kind",
          .Meaning = "how the two shapes combine; other values give the first shape",
          .Values = {{"union", 0, "either shape"},
                     {"intersection", 1, "where both shapes are"},
                     {"difference", 2, "the first shape with the second carved out"}}},
         {.Property = "Blending", .Meaning = "width of the smooth seam between the shapes; 0 is a sharp edge", .Unit = "units"},
         {.Property = "Children", .Meaning = "the two functions combined; only the first two are used, fewer is fatal"},
     }},
};

} // namespace

std::span<const TClassDocs> GeometryClassDocs() { return Tables; }

} // namespace quor::tools
