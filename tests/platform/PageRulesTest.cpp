// The results page's rules, without a page.
#include "PageRules.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace velimora;

TEST(PageRules, AFullPageRefusesTheWholeTextAndALineFeedBreaksIt) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(linesToAppend(0, "a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(linesToAppend(0, "\nmore"), (Lines{"", "more"}));
    EXPECT_EQ(linesToAppend(0, ""), (Lines{""}));
    // The break after the text counts: 10 characters held below capacity take 9 more.
    EXPECT_EQ(linesToAppend(kPageCapacity - 10, "1234\n5678"), (Lines{"1234", "5678"}));
    try {
        linesToAppend(kPageCapacity - 10, "1234\n56789");
        FAIL() << "no error";
    } catch (const OutOfResources& e) {
        EXPECT_STREQ(e.what(), "RichEdit line insertion error");
    }
    EXPECT_THROW(linesToAppend(kPageCapacity, ""), OutOfResources);
}
