#include "core/data/design_flags.h"

#include <gtest/gtest.h>

#ifdef ZUMAR_DEVELOPER
#error "this test must be built as a release build would be"
#endif

using zumar::DesignFlags;

// Developer mode skips the rights check: a release build must treat "design" as any argument.
TEST(ReleaseBuild, DesignArgumentIsAnOrdinaryArgument)
{
    const DesignFlags flags = DesignFlags::fromArguments({u"zumar"_qs, u"krdo"_qs, u"design"_qs, u"ignorapk"_qs});
    EXPECT_FALSE(flags.design);
    EXPECT_FALSE(flags.ignoraPK);
    EXPECT_FALSE(flags.keysRequired());
}
