/*
 * Checks reading, writing and calling members by name, with values and arguments given as text. A
 * component type is registered with its fields and methods, then reached directly, by class name
 * and through a parent object. The steps build on each other: coins earned early on must still be
 * 6 after all the bad input.
 */
#include "support/EngineTest.h"

#include "framework/reflection/Reflection.h"

namespace {

using namespace quarn::Zorvik::Reflection;
using ReflectionTest = EngineTest;

struct Purse : Component {
    int coins = 0;
    std::vector<int> prices;

    int Earn(int each, int times) { return coins += each * times; }
    static int Minus(int a, int b) { return a - b; }
};

TEST_F(ReflectionTest, MembersAreReachedByNameAndBadInputChangesNothing) {
    Register(typeid(Purse), "Purse")
        .Field("coins", &Purse::coins)
        .Field("prices", &Purse::prices)
        .Method("Earn", &Purse::Earn)
        .Method("Minus", &Purse::Minus, {1});
    Object& player = CreateObject("Player");
    Purse& purse = player.AddChild("Pocket").Add<Purse>();

    EXPECT_TRUE(Reflection::SetInstanceMember(InstanceOf(purse), "prices", "1,2,3"));
    EXPECT_THAT(purse.prices, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(ToText(Reflection::GetValueFromPath(InstanceOf(purse), "Earn(3, 2)")), "6");
    // The empty value is not taken as an argument, so 9 becomes a, b falls back on the registered
    // 1, and the result is 9 - 1 = 8.
    EXPECT_EQ(ToText(Reflection::CallStaticClassMethod("Purse", "Minus", {Value{}, "9"})), "8");

    // Text that is no number, one too large for an int and one that is not finite are each
    // refused.
    for (const char* bad : {"many", "1e30", "nan"})
        EXPECT_FALSE(Reflection::SetSceneObjectComponentMember(player, "Purse", "coins", bad));
    for (const char* bad : {"Earn(1)", "Earn(1,2,3)", "Earn(x,2)"})
        EXPECT_FALSE(Reflection::GetValueFromPath(InstanceOf(purse), bad).has_value());
    // Earn needs an instance, so calling it through the class alone gives no value.
    EXPECT_FALSE(Reflection::CallStaticClassMethod("Purse", "Earn", {1, 2}).has_value());
    // The purse sits on a child of the player and is still found, and the unknown first step of
    // the path does not keep coins from being read.
    EXPECT_EQ(ToText(Reflection::GetSceneObjectComponentMember(player, "Purse", "unknown.coins")), "6");
}

} // namespace
