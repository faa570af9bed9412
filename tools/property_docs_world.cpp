// Property documentation of models, their commands and states, and collisions.
#include "tools/property_docs.h"

namespace quor::tools {
namespace {

const TClassDocs Tables[] = {
    {"Model",
     {
         {.Property = "Definitions", .Meaning = "components the model's code refers to, copied with each spawned model"},
         {.Property = "Components", .Meaning = "components updated every frame while the model lives (animators)"},
         {.Property = "OnRender", .Meaning = "render commands run under the model's transform when it is drawn"},
         {.Property = "OnUpdate", .Meaning = "commands run every frame while the model lives"},
         {.Property = "OnSpawn", .Meaning = "commands run when the model is spawned"},
         {.Property = "OnRemove", .Meaning = "commands run when the model is removed"},
         {.Property = "OnCollision", .Meaning = "commands run when a collision check reports a contact"},
         {.Property = "Position", .Meaning = "centre of the model", .Unit = "units"},
         {.Property = "Rotation", .Meaning = "rotation about x, y and z", .Unit = "turns (1 is a full turn)"},
         {.Property = "Velocity", .Meaning = "movement added to Position every frame", .Unit = "units per second"},
         {.Property = "Scale", .Meaning = "size factors along x, y and z"},
         {.Property = "Category", .Meaning = "the category list a spawned model joins", .Range = "0 to 10"},
         {.Property = "CollisionBounds", .Meaning = "collision rectangle: elements 1 and 2 are its width and height", .Unit = "units"},
         {.Property = "CollisionOffset", .Meaning = "centre of the collision rectangle relative to Position", .Unit = "units"},
         {.Property = "RandomValue", .Meaning = "a random number from 0 up to 1 drawn when the model is made"},
     }},
    {"SpawnModel",
     {
         {.Property = "Model", .Meaning = "the model to spawn"},
         {.Property = "Position", .Meaning = "where the spawned model starts", .Unit = "units"},
         {.Property = "SpawnStyle",
          .Meaning = "whether a copy or the model itself goes live",
          .Values = {{"clone", 0, "a copy of Model"}, {"itself", 1, "the Model component itself"}}},
     }},
    {"CollisionDefine",
     {
         {.Property = "Cat1", .Meaning = "the first category", .Range = "0 to 10"},
         {.Property = "Cat2", .Meaning = "the second category, may equal Cat1", .Range = "0 to 10"},
         {.Property = "Action",
          .Meaning = "what a contact does",
          .Values = {{"none", 0, "nothing"},
                     {"tell-both", 1, "runs OnCollision of the first model, then of the second"},
                     {"stop-first", 2, "moves the first model back out of the second, then runs its OnCollision"}}},
     }},
    {"SetModelState", {{.Property = "State", .Meaning = "the model state to enter"}}},
    {"SteeringBehaviour",
     {
         {.Property = "Kind",
          .Meaning = "which force the behaviour adds",
          .Values = {{"seek", 0, "towards TargetModel"},
                     {"separation", 1, "away from the nearby models of TargetCategory"},
                     {"wander", 2, "a heading that noise turns"},
                     {"flee", 3, "away from TargetModel"},
                     {"expression", 4, "Force, as ForceExpression writes it"}}},
         {.Property = "TargetModel", .Meaning = "the model to seek or flee"},
         {.Property = "TargetCategory", .Meaning = "the category whose models separation avoids", .Range = "0 to 10"},
         {.Property = "Weight", .Meaning = "added to the equal share 1/N of every behaviour's force"},
         {.Property = "ForceExpression", .Meaning = "code run by the expression kind; it writes Force"},
         {.Property = "Force", .Meaning = "the expression kind's force, as its code left it"},
     }},
    {"SteeringController",
     {
         {.Property = "Behaviours", .Meaning = "the forces blended, in order"},
         {.Property = "Mass", .Meaning = "the blended force is divided by it; 0 steers nothing"},
         {.Property = "MaxSpeed", .Meaning = "the velocity is shortened to this length; 0 stops the model", .Unit = "units per second"},
         {.Property = "MaxForce", .Meaning = "the blended force is shortened to this length"},
         {.Property = "AdjustHeading", .Meaning = "turns the model about z so that its +y axis points along its velocity"},
         {.Property = "AvoidRadius",
          .Meaning = "separation avoids models nearer than 3 times this, and up to 4 times when not behind",
          .Unit = "units"},
     }},
    {"AnimatorSimple",
     {
         {.Property = "Duration", .Meaning = "length of one pass; 0 ends at once on the last pass's end value", .Unit = "seconds"},
         {.Property = "BeginTime", .Meaning = "delay after Start before the first pass, holding FromValue", .Unit = "seconds"},
         {.Property = "AutoStart", .Meaning = "starts by itself at its first update"},
         {.Property = "Target", .Meaning = "the float element written"},
         {.Property = "FromValue", .Meaning = "value at the start of a forward pass"},
         {.Property = "ToValue", .Meaning = "value at the end of a forward pass"},
         {.Property = "Smooth", .Meaning = "eases in and out instead of a straight ramp"},
         {.Property = "AutoReverse", .Meaning = "follows each forward pass with a backward one"},
         {.Property = "RepeatCount", .Meaning = "cycles after the first", .Range = "0 or more"},
     }},
    {"AnimatorArpeggio",
     {
         {.Property = "Duration", .Meaning = "how long it alternates; 0 without limit", .Unit = "seconds"},
         {.Property = "BeginTime", .Meaning = "delay after Start before it alternates", .Unit = "seconds"},
         {.Property = "AutoStart", .Meaning = "starts by itself at its first update"},
         {.Property = "Target", .Meaning = "the float element switched between its value at Start and twice that every 20 ms"},
     }},
    {"AnimatorExpression",
     {
         {.Property = "Duration", .Meaning = "how long it writes; 0 without limit", .Unit = "seconds"},
         {.Property = "BeginTime", .Meaning = "delay after Start before it writes", .Unit = "seconds"},
         {.Property = "AutoStart", .Meaning = "starts by itself at its first update"},
         {.Property = "Target", .Meaning = "the float element written"},
         {.Property = "Expression", .Meaning = "code whose value is written to Target every frame"},
     }},
    {"AnimatorGroup",
     {
         {.Property = "Duration", .Meaning = "how long the group runs; 0 until every member has finished", .Unit = "seconds"},
         {.Property = "BeginTime", .Meaning = "delay after Start before the group's own time counts", .Unit = "seconds"},
         {.Property = "AutoStart", .Meaning = "starts by itself at its first update"},
         {.Property = "Members", .Meaning = "the animators started, advanced and stopped together"},
         {.Property = "OnStop", .Meaning = "commands run when the group stops"},
     }},
    {"StartAnimator", {{.Property = "Animator", .Meaning = "the animator to start, or restart"}}},
    {"MouseModelController",
     {
         {.Property = "Model", .Meaning = "the model pulled towards the point under the mouse pointer"},
         {.Property = "ScaleX", .Meaning = "world distance from the centre to the left or right window edge", .Unit = "units"},
         {.Property = "ScaleY", .Meaning = "world distance from the centre to the top or bottom window edge", .Unit = "units"},
     }},
};

} // namespace

// Callers get a view of the static array, so the class and property entries they point to stay at
// the same address until the program ends. The vectors inside the entries are filled during
// start-up, before main in the usual case, so code that runs as another file's static initialiser
// could still find them empty. A new class needs just a new element in Tables, since the span's
// length follows the array.
std::span<const TClassDocs> WorldClassDocs() { return Tables; }

} // namespace quor::tools
