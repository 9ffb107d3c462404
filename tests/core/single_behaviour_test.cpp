/*
 * Checks that the first component of each class becomes its shared instance, that a duplicate is
 * removed without its object, and that the place is free again once the holder is gone.
 */
#include "core/single_behaviour.h"

#include "support/scene_fixture.h"

namespace marlowfen {
namespace {

class Bank : public SingleBehaviour<Bank> {};
class Referee : public SingleBehaviour<Referee> {};

using SingleBehaviourTest = SceneFixture;

TEST_F(SingleBehaviourTest, TheFirstOfEachClassWinsAndADuplicateLosesOnlyItself) {
    Bank& first = Make<Bank>();
    // The second Bank is to vanish, so its object is held instead.
    const Ref<SceneObject> object = Make<Bank>().Object();
    auto& referee = object->Add<Referee>();
    Frames();
    EXPECT_EQ(Bank::instance.Get(), &first);
    EXPECT_EQ(Referee::instance.Get(), &referee);
    EXPECT_EQ(object->Find<Bank>(), nullptr);
}

TEST_F(SingleBehaviourTest, ADestroyedManagerMakesWayForTheNext) {
    {
        Scene earlier;
        earlier.AddObject("Bank").Add<Bank>();
    }
    EXPECT_FALSE(Bank::instance);

    Make<Bank>();
    // The Frames call lets the destruction take effect before the next Bank is made.
    Bank::instance->Destroy();
    Frames();
    Bank& next = Make<Bank>();
    EXPECT_EQ(Bank::instance.Get(), &next);
}

}  // namespace
}  // namespace marlowfen
