// Property documentation of meshes and mesh producers.
#include "tools/property_docs.h"

namespace quor::tools {
namespace {

const TClassDocs Tables[] = {
    {"Mesh", {{.Property = "Producers", .Meaning = "the producers that make the mesh, run in order"}}},
    {"MeshSphere",
     {
         {.Property = "Rings", .Meaning = "rows of vertices from pole to pole, both poles counted", .Range = "at least 3"},
         {.Property = "Segments", .Meaning = "vertices around each ring", .Range = "at least 1"},
     }},
};

} // namespace

std::span<const TClassDocs> GeometryClassDocs() { return Tables; }

} // namespace quor::tools
