// The emulated editor's line table keeps the lines in order whatever the
// places of its inserts and erases, as a plain vector would.
#include "line_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> textsOf(const LineTable &table)
{
    std::vector<std::string> out;
    for (const EditorModelLine &line : table) out.push_back(line.text);
    return out;
}

TEST(LineTable, InsertsAndErasesAnywhereLikeAVector)
{
    LineTable table;
    std::vector<std::string> model;
    // Steps: (position, insert or erase); positions jump back and forth so
    // that the gap moves both ways and the table grows several times.
    unsigned seed = 7;
    for (int step = 0; step < 2000; ++step) {
        seed = seed * 1103515245u + 12345u;
        const std::size_t size = model.size();
        const bool erase = size > 0 && (seed >> 16) % 3 == 0;
        const std::size_t at = size == 0 ? 0 : (seed >> 8) % (erase ? size : size + 1);
        if (erase) {
            table.erase(at);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            const std::string text = "line " + std::to_string(step);
            table.insert(at, EditorModelLine{text, "\n"});
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), text);
        }
        ASSERT_EQ(table.size(), model.size()) << "step " << step;
        if (!model.empty()) {
            ASSERT_EQ(table[at < model.size() ? at : model.size() - 1].text,
                      model[at < model.size() ? at : model.size() - 1])
                << "step " << step;
        }
    }
    EXPECT_EQ(textsOf(table), model);
}

TEST(LineTable, BackAndClearSeeOnlyTheLines)
{
    LineTable table{EditorModelLine{"a", "\n"}, EditorModelLine{"b", ""}};
    table.insert(1, EditorModelLine{"middle", "\n"});
    EXPECT_EQ(table.back().text, "b");
    EXPECT_EQ(textsOf(table), (std::vector<std::string>{"a", "middle", "b"}));
    table.clear();
    EXPECT_TRUE(table.empty());
    table.push_back(EditorModelLine{"again", ""});
    EXPECT_EQ(textsOf(table), std::vector<std::string>{"again"});
}

}  // namespace
