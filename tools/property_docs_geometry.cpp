// Property documentation of meshes and mesh producers.
#include "tools/property_docs.h"

namespace quor::tools {
namespace {

// Describes meshes, their producers and implicit shapes as a constant table, which
// GeometryClassDocs hands out as a view. The numbers in the Kind lists stand for the stored
// values, so reordering the rows is harmless but renumbering them changes what a name selects.
// Both poles count as Rings, so the minimum of 3 is two poles with one row of vertices between
// them.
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
    {"ImplicitPrimitive",
     {{.Property = "Kind",
       .Meaning = "the shape",
       .Values = {{"torus", 0, "a ring about the x axis"}, {"sphere", 1, "a ball"}, {"rounded-cube", 2, "a cube with rounded edges"}}}}},
    {"ImplicitCombine",
     {
         {.Property = "Kind",
          .Meaning = "how the two shapes combine",
          .Values = {{"union", 0, "either shape"},
                     {"intersection", 1, "where both shapes are"},
                     {"difference", 2, "the first shape with the second carved out"}}},
         {.Property = "Blending", .Meaning = "width of the smooth seam between the shapes; 0 is a sharp edge"},
     }},
};

} // namespace

// The span takes its length from the array, so a class added to Tables is covered without a change
// here. It refers to static storage and owns nothing.
std::span<const TClassDocs> GeometryClassDocs() { return Tables; }

} // namespace quor::tools
