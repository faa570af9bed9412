// Property documentation of the application, its states and the flow-control commands.
#include "tools/schema/property_docs.h"

namespace quor::tools {
namespace {

// Holds the texts as plain data that DocIndex reads through CoreAndAppClassDocs. Lookups go by the
// exact pair of element and property name, so both must be spelt as the registry gives them, the
// element after ElementNameOf has cut its prefixes. The pair also lets a property name recur:
// OnUpdate has one text under Application and another under AppState. Fields left out stay empty
// and Documentation omits them, so Time reads "time since the program started; unit: seconds". The
// KeyText syntax on Keys makes ValueNames offer bracketed key names.
const TClassDocs Tables[] = {
    {"ParentComponent",
     {{.Property = "Children", .Meaning = "the grouped components; the top level of a project is one such group"}}},
    {"Application",
     {
         {.Property = "States", .Meaning = "the application states; none runs until a SetAppState picks one"},
         {.Property = "OnLoaded", .Meaning = "commands run once, after the window opens and content is first made"},
         {.Property = "OnUpdate", .Meaning = "commands run every frame, after the current state's OnUpdate"},
         {.Property = "DeltaTime", .Meaning = "time since the previous frame, at most 0.1", .Unit = "seconds"},
         {.Property = "Time", .Meaning = "time since the program started", .Unit = "seconds"},
         {.Property = "Caption", .Meaning = "the window's caption"},
     }},
    {"AppState",
     {
         {.Property = "OnStart", .Meaning = "commands run when SetAppState enters the state"},
         {.Property = "OnUpdate", .Meaning = "commands run every frame while the state is current"},
         {.Property = "OnLeave", .Meaning = "never run for an application state (only model states run theirs)"},
         {.Property = "SpareList", .Meaning = "components kept with the state and never run"},
         {.Property = "ModelUpdatesEnabled", .Meaning = "whether live models move and run their lists in this state"},
         {.Property = "CollisionsEnabled", .Meaning = "whether collision checks run in this state"},
     }},
    {"SetAppState",
     {{.Property = "State", .Meaning = "the application state to enter; its OnStart runs at once (required)"}}},
    {"Repeat",
     {
         {.Property = "RepeatCount", .Meaning = "iterations when WhileExp is empty"},
         {.Property = "OnIteration", .Meaning = "commands run on each iteration"},
         {.Property = "WhileExp", .Meaning = "when given, iterations go on while it is not 0"},
         {.Property = "Iteration", .Meaning = "the running iteration, from 0"},
     }},
    {"Condition",
     {
         {.Property = "Expression", .Meaning = "the condition: true when its value is not 0"},
         {.Property = "OnTrue", .Meaning = "commands run when the condition is true"},
         {.Property = "OnFalse", .Meaning = "commands run when the condition is false"},
     }},
    {"KeyPress",
     {
         {.Property = "Keys",
          .Meaning = "the watched keys in priority order: letters and digits as themselves, other keys by "
                     "name in brackets ([left], [space], [mouse])",
          .Syntax = TValueSyntax::KeyText},
         {.Property = "RepeatDelay", .Meaning = "least time from one trigger to the next while held", .Unit = "seconds"},
         {.Property = "OnPressed", .Meaning = "commands run when a watched key is down"},
         {.Property = "KeyIndex", .Meaning = "position in Keys of the key that triggered last, from 0; a bracketed name counts as one key"},
     }},
    {"RefreshContent", {{.Property = "Content", .Meaning = "the component to mark changed: a bitmap is made again at once, a mesh producer's mesh at its next draw"}}},
};

} // namespace

// The span only refers to the array, which lives until the program ends, so the entry addresses
// kept by DocIndex stay valid. The entries contain vectors, so the array is filled during static
// initialisation; call this after that, not from another file's static initialiser.
std::span<const TClassDocs> CoreAndAppClassDocs() { return Tables; }

} // namespace quor::tools
