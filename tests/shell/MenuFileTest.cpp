/*
 * Checks that the menu's XML is read into bands and items, and that faults in it are reported. One
 * test reads a good sample; the other damages the sample in one place at a time and expects a
 * LoadError that points there.
 */
#include <gmock/gmock.h>

#include "runtime/Errors.hpp"
#include "shell/menu/MenuFile.hpp"

namespace vombu::shell {
namespace {

const std::string sample = R"(<?xml version="1.0" encoding="UTF-8"?>
<MAINBUTTONS>
  <SectionOther><category btnswf="other"/></SectionOther>
  <SectionPreK localizedtext="x">
    <category btnswf="games/prek" scroll="vertical">
      <subpanel background="bg1" bgscale="scalingwidth-1" logo="one" logoscale="scalingheight-0.32">
        <button openfile="Song" gotoscene="1-LoadNRRyhmes" scale="scalingwidth-0.5*0.25" row="2"
                column="0.325" belowlogo="1" downloadname="Song_Purchase" nooffiles="3" extra="y">
          games/song
        </button>
        <button openfile="clickDisabled" scale="scalingwidth-1" row="0" column="0" belowlogo="0"/>
      </subpanel>
      <subpanel background="bg2" bgscale="scalingwidth-1" logo=""/>
    </category>
    <category btnswf="second"/>
  </SectionPreK>
</MAINBUTTONS>)";

TEST(MenuFile, ReadsTheFirstCategoryOfItsSection) {
    const MenuFile file = MenuFile::parse(sample, "PreK");
    EXPECT_EQ(file.btnswf, "games/prek");
    ASSERT_EQ(file.bands.size(), 2);
    EXPECT_EQ(file.bands[0].logoscale.operation, &Screen::scalingheight);
    // The highest row in the first band is 2, counted from 0, which makes three rows. A band
    // without buttons still has one.
    EXPECT_EQ(file.bands[0].rows, 3);
    EXPECT_EQ(file.bands[1].rows, 1);

    ASSERT_EQ(file.items.size(), 2);
    // The white space around the name in the XML is trimmed.
    EXPECT_EQ(file.items[0].thumbnail, "games/song");
    EXPECT_EQ(file.items[0].gotoscene, scenes::rhyme);
    // The factors are multiplied: 0.5 * 0.25 = 0.125, which a double holds exactly.
    EXPECT_EQ(file.items[0].scale.factor, 0.125);
    EXPECT_EQ(file.items[0].nooffiles, "3");
    EXPECT_TRUE(file.items[1].clickDisabled());
}

TEST(MenuFile, SaysWhatIsWrongWithIt) {
    const struct {
        std::string good, bad, complaint;
    } faults[] = {{"</subpanel>", "</panel>", "line 12"},
                  {"scalingheight-0.32", "zoom-0.32", "logoscale=\"zoom-0.32\""},
                  {"0.5*0.25", "0.5*", "scale="},
                  {"0.5*0.25", "inf", "scale="},
                  {"row=\"2\"", "row=\"-1\"", "row="},
                  {"0.325", "0,325", "column="},
                  {"1-LoadNRRyhmes", "2-LoadGames", "gotoscene="},
                  {"belowlogo=\"1\"", "belowlogo=\"2\"", "Song is below a logo that is not there"}};
    for (const auto& [good, bad, complaint] : faults) {
        // Only the first occurrence is replaced, in a copy. Each good text must occur in the
        // sample, or replace throws std::out_of_range.
        const std::string xml = std::string(sample).replace(sample.find(good), good.size(), bad);
        EXPECT_THAT([&xml] { MenuFile::parse(xml, "PreK"); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr(complaint)));
    }
    EXPECT_THROW(MenuFile::parse(sample, "Toddler"), LoadError);
}

}  // namespace
}  // namespace vombu::shell
