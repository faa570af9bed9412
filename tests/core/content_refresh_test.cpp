// Producing content from its producer chain: what is adopted, what is destroyed, which flags clear.
#include "core/component_manager.h"
#include "core/content.h"
#include "core/content_producer.h"
#include "tests/support/fatal_error_capture.h"

namespace quor {
namespace {

// Content whose data is one number; counts its live instances so that a leaked or a wrongly
// destroyed product shows.
class TTally : public TContent {
public:
  TTally() { ++Alive; }
  ~TTally() override { --Alive; }
  void AdoptContent(TContent* Produced) override {
    Total = dynamic_cast<TTally&>(*Produced).Total;
    delete Produced;
  }
  float Total = 0;
  static inline int Alive = 0;
};
QUOR_REGISTER_TEST_CLASS(TTally, 202);

// A producer with one number to work with.
class TTallyProducer : public TContentProducer {
public:
  void DeclareProperties(TQuorPropertyList& List) override {
    TContentProducer::DeclareProperties(List);
    List.AddProperty<&TTallyProducer::Amount>("Amount", PropFloat);
  }
  float Amount = 0;
};

// Pushes a new tally holding Amount.
class TPushTally : public TTallyProducer {
public:
  void Produce(TContent&, TContentStack& Stack) override {
    auto* Product = CreateComponent<TTally>();
    Product->Total = Amount;
    Stack.Push(Product);
  }
};
QUOR_REGISTER_TEST_CLASS(TPushTally, 203);

// Pops the top tally, adds Amount and pushes it back.
class TAddToTally : public TTallyProducer {
public:
  void Produce(TContent&, TContentStack& Stack) override {
    TContent* Top = Stack.Pop();
    dynamic_cast<TTally&>(*Top).Total += Amount;
    Stack.Push(Top);
  }
};
QUOR_REGISTER_TEST_CLASS(TAddToTally, 204);

// Fails as a producer's fatal error does (a bad expression, a stack of the wrong content).
class TFailingProducer : public TTallyProducer {
public:
  void Produce(TContent&, TContentStack&) override { ShowFatalError("the producer fails"); }
};
QUOR_REGISTER_TEST_CLASS(TFailingProducer, 206);

class ContentRefresh : public test::ThrowingFatalErrors {
protected:
  template <class T>
  void Add(float Amount) {
    CreateComponent<T>(&Content.Producers)->Amount = Amount;
  }
  // Refreshes and answers the content's data; every product is adopted or destroyed by then.
  float Refreshed() {
    Content.Changed = Content.Producers.Changed = true;
    Content.Refresh();
    EXPECT_EQ(TTally::Alive, 1) << "only the content itself is left";
    EXPECT_FALSE(Content.Changed);
    EXPECT_FALSE(Content.Producers.Changed);
    return Content.Total;
  }
  TTally Content;
};

TEST_F(ContentRefresh, ATransformedProductIsAdopted) {
  Add<TPushTally>(2);
  Add<TAddToTally>(3);
  EXPECT_EQ(Refreshed(), 5);
}

TEST_F(ContentRefresh, TheLastPushedProductIsAdoptedAndTheRestDestroyed) {
  Add<TPushTally>(1);
  Add<TPushTally>(7);
  Add<TPushTally>(4);
  Add<TAddToTally>(10);
  EXPECT_EQ(Refreshed(), 14);
}

TEST_F(ContentRefresh, AFatalErrorInALaterProducerFreesWhatTheEarlierOnesMade) {
  Add<TPushTally>(1);
  Add<TPushTally>(2);
  Add<TFailingProducer>(0);
  Content.Total = 9;
  EXPECT_FATAL(Content.Refresh(), "the producer fails");
  EXPECT_EQ(TTally::Alive, 1);
  EXPECT_EQ(Content.Total, 9);
}

TEST_F(ContentRefresh, WithoutProductsTheDataStaysAndTheFlagsClear) {
  Content.Total = 9;
  EXPECT_EQ(Refreshed(), 9);
}

} // namespace
} // namespace quor
