// The fixed class ids of the engine's classes: a project file names each component's class by its
// id, so an id never changes once a class has it. Every engine class registers under its entry here
// (QUOR_REGISTER_CLASS); two entries with one id do not compile.
#pragma once

#include <cstdint>

namespace quor {

#define QUOR_CLASS_IDS(Id) \
  Id(TQuorParentComponent, 0)   \
  Id(TQuorBitmap, 1)            \
  Id(TBitmapRect, 2)            \
  Id(TBitmapZoomRotate, 3)      \
  Id(TBitmapExpression, 4)      \
  Id(TMesh, 5)                  \
  Id(TModel, 6)                 \
  Id(TMaterial, 7)              \
  Id(TSpawnModel, 8)            \
  Id(TRemoveModel, 9)           \
  Id(TActivateThisModel, 10)    \
  Id(TMeshBox, 11)              \
  Id(TMeshSphere, 12)           \
  Id(TMeshNoise, 13)            \
  Id(TMeshExpression, 14)       \
  Id(TRemoveAllModels, 15)      \
  Id(TMeshImplicit, 16)         \
  Id(TImplicitPrimitive, 17)    \
  Id(TImplicitExpression, 18)   \
  Id(TImplicitCombine, 19)      \
  Id(TFont, 20)                 \
  Id(TModelState, 21)           \
  Id(TSetModelState, 22)        \
  Id(TAnimatorGroup, 23)        \
  Id(TAnimatorSimple, 24)       \
  Id(TAnimatorArpeggio, 25)     \
  Id(TMouseModelController, 26) \
  Id(TAnimatorExpression, 27)   \
  Id(TStartAnimator, 28)        \
  Id(TUseMaterial, 29)          \
  Id(TRenderMesh, 30)           \
  Id(TRenderTransform, 31)      \
  Id(TRenderSprite, 32)         \
  Id(TRenderBeams, 33)          \
  Id(TRenderTransformGroup, 34) \
  Id(TRenderText, 35)           \
  Id(TRenderSetColor, 36)       \
  Id(TRenderNet, 37)            \
  Id(TRenderParticles, 38)      \
  Id(TRepeat, 39)               \
  Id(TCondition, 40)            \
  Id(TKeyPress, 41)             \
  Id(TRefreshContent, 42)       \
  Id(TQuorApplication, 43)      \
  Id(TAppState, 44)             \
  Id(TSetAppState, 45)          \
  Id(TQuorExpression, 46)       \
  Id(TExpConstant, 47)          \
  Id(TExpOpBinary, 48)          \
  Id(TExpPropValue, 49)         \
  Id(TExpPropPtr, 50)           \
  Id(TExpJump, 51)              \
  Id(TDefineVariable, 52)       \
  Id(TExpFuncCall, 53)          \
  Id(TDefineConstant, 54)       \
  Id(TCollisionDefine, 55)      \
  Id(TSound, 56)                \
  Id(TPlaySound, 57)            \
  Id(TAudioMixer, 58)           \
  Id(TMusic, 59)                \
  Id(TTrack, 60)                \
  Id(TPattern, 61)              \
  Id(TNote, 62)                 \
  Id(TTrackEntry, 63)           \
  Id(TMusicControl, 64)         \
  Id(TSteeringController, 65)   \
  Id(TSteeringBehaviour, 66)

namespace class_id {
#define QUOR_CLASS_ID_CONSTANT(Class, Value) inline constexpr std::int32_t Class = Value;
QUOR_CLASS_IDS(QUOR_CLASS_ID_CONSTANT)
#undef QUOR_CLASS_ID_CONSTANT

// Classes outside the engine (tests, benchmarks) take ids from here up to the project format's
// largest (MaxClassId).
inline constexpr std::int32_t FirstFree = 200;
} // namespace class_id

namespace detail {
// Counts the listed ids below the free ones through a switch with a case per id, so that a second
// class with an id already taken is a duplicate case, which does not compile.
constexpr bool FixedIdsAreBelowTheFreeOnes() {
  std::int32_t Below = 0;
  for (std::int32_t Id = 0; Id < class_id::FirstFree; ++Id) {
    switch (Id) {
#define QUOR_CLASS_ID_CASE(Class, Value) case Value:
      QUOR_CLASS_IDS(QUOR_CLASS_ID_CASE)
#undef QUOR_CLASS_ID_CASE
      ++Below;
      break;
    default: break;
    }
  }
#define QUOR_CLASS_ID_ONE(Class, Value) +1
  return Below == 0 QUOR_CLASS_IDS(QUOR_CLASS_ID_ONE);
#undef QUOR_CLASS_ID_ONE
}
static_assert(FixedIdsAreBelowTheFreeOnes(), "a fixed class id is not below class_id::FirstFree");
} // namespace detail

} // namespace quor
