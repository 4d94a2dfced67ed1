/*
 * Exercises three engine basics: reference-counted objects that live in an autorelease pool,
 * lenient conversion between value types, and a seedable random generator. The lifetime tests
 * count living objects and drain the shared pool by hand, so destruction happens at a known point.
 * The random test works on a shared generator, so it seeds before each sequence it compares and
 * seeds again at its end.
 */
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace engine;

namespace {
// The static counter is shared by the tests, so each must end with its objects destroyed or the
// exact counts elsewhere would shift.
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
    // The pool drops one reference per object: a had no other and dies here, while b lives on
    // through its retain. The pointer a dangles from now on.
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
        {Value("12abc"), 12, 12, "12abc"}, {Value("abc"), 0, 0, "abc"}, {Value(3.75), 3, 3.75, "3.75"},
        {Value(true), 1, 1, "true"},       {Value(), 0, 0, ""},         {Value("-4.5"), -4, -4.5, "-4.5"},
    };
    for (const Case& c : cases) {
        // Text yields its leading number, so "12abc" gives 12 and "abc" gives 0. Fractions are cut
        // towards zero: "-4.5" becomes -4, not -5.
        EXPECT_EQ(c.v.asInt(), c.i) << c.s;
        EXPECT_DOUBLE_EQ(c.v.asDouble(), c.d) << c.s;
        EXPECT_EQ(c.v.asString(), c.s);
    }
    Value m(ValueMap{{"a", Value(ValueVector{Value(1), Value("x")})}});
    EXPECT_EQ(m["a"].asVector().size(), 2u);
    EXPECT_TRUE(m["missing"].isNull());
    // A string key applied to a vector gives null, so chained lookups need no type check between
    // steps.
    EXPECT_TRUE(m["a"]["nested"].isNull());
    EXPECT_TRUE(Value(5).asMap().empty());
}

TEST(Random, ASeedReplaysItsSequenceAndBoundsNeverDivideByZero) {
    Random& r = Random::instance();
    auto draw = [&] {
        std::vector<uint32_t> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(r.next());
        return out;
    };
    r.seed(1234);
    std::vector<uint32_t> first = draw();
    r.seed(99);
    EXPECT_NE(draw(), first);
    r.seed(1234);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(r.getSeed(), 1234u);

    EXPECT_EQ(r.uniform(0), 0u);
    EXPECT_EQ(r.uniform(1), 0u);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(7, 3), 7);
    // The range -2 to 3 holds six values. The seed is fixed above, so these 400 draws are the same
    // on each run.
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
        double d = r.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(r.nextNonNegative31(), 0);
    }
    EXPECT_EQ(seen.size(), 6u) << "every value of the range comes up";
    for (int i = 0; i < 50; ++i) {
        // The span INT_MAX - INT_MIN is 4294967295, too large for int, and the count of values,
        // one more, wraps to 0 in 32 bits.
        int wide = r.range(INT_MIN, INT_MAX); // must not overflow on the way
        (void)wide;
        int top = r.range(INT_MAX - 1, INT_MAX);
        ASSERT_TRUE(top == INT_MAX - 1 || top == INT_MAX) << top;
        int negative = r.range(INT_MIN, INT_MIN + 2);
        ASSERT_TRUE(negative >= INT_MIN && negative <= INT_MIN + 2) << negative;
    }

    // Scripted values come first, in order, then chance resumes where the seed left it.
    r.seed(1234);
    const uint32_t scripted[] = {7, 12};
    r.script(scripted, 2);
    EXPECT_EQ(r.uniform(10), 7u);
    EXPECT_EQ(r.next(), 12u);
    // Getting first[0] shows that the two scripted draws did not advance the seeded sequence.
    EXPECT_EQ(r.next(), first[0]);
    r.seed(1);
}
