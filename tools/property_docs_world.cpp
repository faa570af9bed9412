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
     }},
};

} // namespace

std::span<const TClassDocs> WorldClassDocs() { return Tables; }

} // namespace quor::tools
