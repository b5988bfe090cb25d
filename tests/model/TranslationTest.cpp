/*
 * Runs fillIn() over a table of texts, arguments and expected results, then checks that italian()
 * hands a text back exactly as the caller wrote it.
 */
#include "Translation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

using namespace velimora;

// Arguments count from 1, and an inserted argument isn't scanned again: "%1 twice %1" with "%2"
// gives "%2 twice %2". A number without an argument stays in the text.
TEST(Translation, FillInReplacesNumberedPlaceholdersOnly) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* filled;
    };
    // clang-format off
    const Case cases[] = {
        {"ml %1 di Olio totale",               {"15"},        "ml 15 di Olio totale"},
        {"al %2 % di olio, ml %1",             {"1000", "15"}, "al 15 % di olio, ml 1000"},
        {"Grafico delle %: %1 %",              {"10"},        "Grafico delle %: 10 %"},
        {"%1%2",                               {"a", "b"},    "ab"},
        {"%3 has no argument, %0 is no place", {"x"},         "%3 has no argument, %0 is no place"},
        {"a % at the end %",                   {},            "a % at the end %"},
        {"%1 twice %1",                        {"%2"},        "%2 twice %2"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(fillIn(c.text, c.args), c.filled) << c.text;
    EXPECT_EQ(italian().text("velimora::Report", "come scritto"), "come scritto");
}
