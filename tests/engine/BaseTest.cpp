#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Counted : Ref {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init() { return true; }
};
} // namespace

TEST(Ref, AutoreleasedObjectDiesWithThePoolUnlessRetained) {
    Counted* a = create<Counted>();
    Counted* b = create<Counted>();
    b->retain();
    EXPECT_EQ(Counted::alive, 2);
    AutoreleasePool::instance().clear();
    EXPECT_EQ(Counted::alive, 1);
    b->release();
    EXPECT_EQ(Counted::alive, 0);
    (void)a;
}

TEST(Ref, WeakReadsNullOnceTheObjectIsGone) {
    Counted* a = create<Counted>();
    Weak<Counted> w(a);
    Weak<Counted> copy = w;
    EXPECT_EQ(w.get(), a);
    AutoreleasePool::instance().clear();
    EXPECT_EQ(w.get(), nullptr);
    EXPECT_FALSE(copy);
}

TEST(Value, LenientConversions) {
    struct Case {
        Value v;
        int i;
        double d;
        std::string s;
    } cases[] = {
        {Value("12abc"), 12, 12, "12abc"}, {Value("abc"), 0, 0, "abc"},  {Value(3.75), 3, 3.75, "3.75"},
        {Value(true), 1, 1, "true"},       {Value(), 0, 0, ""},          {Value("-4.5"), -4, -4.5, "-4.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.asInt(), c.i) << c.s;
        EXPECT_DOUBLE_EQ(c.v.asDouble(), c.d) << c.s;
        EXPECT_EQ(c.v.asString(), c.s);
    }
    Value m(ValueMap{{"a", Value(ValueVector{Value(1), Value("x")})}});
    EXPECT_EQ(m["a"].asVector().size(), 2u);
    EXPECT_TRUE(m["missing"].isNull());
    EXPECT_TRUE(m["a"]["nested"].isNull());
    EXPECT_TRUE(Value(5).asMap().empty());
}
