/*
 * Checks the saved game's XML in both directions: DataGameDocument::Write turns a DataGame into
 * text, and Read fills one from text or returns false with the fault in a string. kSmallGame and
 * SmallGame describe the same game as text and as objects and pin the layout, while UsedGame
 * supplies larger trees for round trips. Doc and Item wrap fragments, and ReadOk loads them into a
 * fresh game. Three outcomes are kept apart: absent elements keep their defaults, malformed text
 * is refused, and readable values the rules cannot use are repaired.
 */
#include "core/data_game_document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/log.h"
#include "tests/core/used_game.h"

namespace fletchwold {
namespace {

// Compared with the writer's output byte for byte, so element order, two-space indents and the
// missing newline at the end all count. The declaration names utf-16 although the literal is
// single-byte text; the reader accepts it all the same, so it must go by the bytes and not by the
// declared name.
constexpr const char* kSmallGame = R"(<?xml version="1.0" encoding="utf-16"?>
<DataGame xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <ShopWarning>true</ShopWarning>
  <TimeOpenNormalBox>-8585372036854775808</TimeOpenNormalBox>
  <TimeOpenRareBox>-1</TimeOpenRareBox>
  <TimeOpenLegendBox>-1</TimeOpenLegendBox>
  <NoAds>false</NoAds>
  <IsMakePurchase>false</IsMakePurchase>
  <IsPurchaseOffer>true</IsPurchaseOffer>
  <GameConfig>
    <TimeCanWatchAds>60</TimeCanWatchAds>
    <ShowBanner>false</ShowBanner>
  </GameConfig>
  <PlayerInfo>
    <FreeGemCount>5</FreeGemCount>
    <FreeGoldCount>4</FreeGoldCount>
    <Energy>30</Energy>
    <Gem>12</Gem>
    <Gold>3</Gold>
    <TimeEnergy>0</TimeEnergy>
    <ManaBotle>1</ManaBotle>
    <PropertyInfo>
      <PropertyInfo>
        <Level>3</Level>
        <Rank>1</Rank>
        <InUse>true</InUse>
        <CharacterProperty>
          <IdAvatar>4</IdAvatar>
          <Id>0</Id>
          <Star>1</Star>
          <PropertyType>RING</PropertyType>
          <BonusDamage>1</BonusDamage>
          <BonusHp>9</BonusHp>
          <BonusMana>5</BonusMana>
          <InscreaseBonusDamage>0.25</InscreaseBonusDamage>
          <InscreaseBonusHp>2</InscreaseBonusHp>
          <InscreaseBonusMana>1E-05</InscreaseBonusMana>
          <SkillInfo>
            <SkillInfo>
              <Level>0</Level>
              <SkillType>MANA_REGENERATE</SkillType>
              <Value>0.01</Value>
              <InCreaseValue>0.0005</InCreaseValue>
            </SkillInfo>
          </SkillInfo>
        </CharacterProperty>
      </PropertyInfo>
    </PropertyInfo>
    <TowerLevel>2</TowerLevel>
    <LastId>1</LastId>
  </PlayerInfo>
  <SettingConfig>
    <IsMusic>true</IsMusic>
    <IsSound>false</IsSound>
    <IsVibrate>true</IsVibrate>
  </SettingConfig>
  <ListStages>
    <StageInfo>
      <Id>0</Id>
      <MissionsStatus>
        <boolean>true</boolean>
        <boolean>false</boolean>
        <boolean>false</boolean>
      </MissionsStatus>
      <IsOpen>true</IsOpen>
    </StageInfo>
  </ListStages>
  <IsTutorial>true</IsTutorial>
  <DailyRewardLastTime>638000000000000000</DailyRewardLastTime>
</DataGame>)";

// Must stay equal to kSmallGame: a change to one needs the same change in the other. Fields not
// set here rely on the defaults, such as FreeGemCount 5, TimeOpenRareBox -1 and IsMusic true, so a
// changed default breaks the comparison too.
DataGame SmallGame() {
    DataGame game;
    game.ShopWarning = true;
    game.TimeOpenNormalBox = -8585372036854775807 - 1;
    game.IsPurchaseOffer = true;
    game.PlayerInfo.FreeGoldCount = 4;
    game.PlayerInfo.Energy = 30;
    game.PlayerInfo.Gem = 12;
    game.PlayerInfo.Gold = 3;
    game.PlayerInfo.ManaBotle = 1;
    auto item = std::make_shared<PropertyInfo>();
    item->Level = 3;
    item->Rank = 1;
    item->InUse = true;
    item->CharacterProperty.IdAvatar = 4;
    item->CharacterProperty.Star = 1;
    item->CharacterProperty.PropertyType = PropertyType::RING;
    item->CharacterProperty.BonusDamage = 1;
    item->CharacterProperty.BonusHp = 9;
    item->CharacterProperty.BonusMana = 5;
    item->CharacterProperty.InscreaseBonusDamage = 0.25f;
    item->CharacterProperty.InscreaseBonusHp = 2;
    // Appears as 1E-05 in the text, which pins the exponent form for very small floats; 0.0005 is
    // still written as a plain decimal.
    item->CharacterProperty.InscreaseBonusMana = 0.00001f;
    item->CharacterProperty.AddSkill({0, SkillType::MANA_REGENERATE, 0.01f, 0.0005f});
    game.PlayerInfo.AddProperty(item);
    game.PlayerInfo.TowerLevel = 2;
    game.PlayerInfo.LastId = 1;
    game.SettingConfig.IsSound = false;
    // Cuts the default list of 100 stages down to its first, which by default already has Id 0 and
    // is open, as the text expects.
    game.ListStages.resize(1);
    game.ListStages[0].MissionsStatus[0] = true;
    game.DailyRewardLastTime(638'000'000'000'000'000);
    return game;
}

// Wraps the elements in a root, as the smallest document that names them.
std::string Doc(const std::string& body) { return "<DataGame>" + body + "</DataGame>"; }

// One inventory entry with the given content.
std::string Item(const std::string& body) {
    // The name occurs twice because the outer element is the list and the inner one an entry in
    // it. Error paths show both.
    return Doc("<PlayerInfo><PropertyInfo><PropertyInfo>" + body +
               "</PropertyInfo></PropertyInfo></PlayerInfo>");
}

// Collects what the reader logs, so that tests can tell a clean load from one that needed repairs.
class DataGameDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fw::Log::SetSink([this](fw::Log::Level, const std::string& message) { log_.push_back(message); });
    }
    // The sink captures this, so it has to be removed before the fixture is destroyed; a later log
    // call would otherwise reach a dead object.
    void TearDown() override { fw::Log::SetSink(nullptr); }

    // Starts from a default DataGame, so whatever the text leaves out shows its default in the
    // result. It uses EXPECT_TRUE because the fatal ASSERT macros return without a value and do
    // not compile in a function that returns one. After a failed read the test therefore goes on
    // with whatever Read left in the game.
    DataGame ReadOk(const std::string& text) {
        DataGame game;
        std::string error;
        EXPECT_TRUE(DataGameDocument::Read(text, game, &error)) << error;
        return game;
    }

    // Messages in the order they were logged; their level is dropped.
    std::vector<std::string> log_;
};

TEST_F(DataGameDocumentTest, WritesEveryFieldInOrderWithTheFormatsLayout) {
    EXPECT_EQ(DataGameDocument::Write(SmallGame()), kSmallGame);
}

TEST_F(DataGameDocumentTest, AnEmptyInventoryIsAnEmptyElementAndReadsBackEmpty) {
    DataGame game;
    const std::string text = DataGameDocument::Write(game);
    EXPECT_NE(
        text.find("    <ManaBotle>0</ManaBotle>\n    <PropertyInfo />\n    <TowerLevel>0</TowerLevel>\n"),
        std::string::npos);
    // Reads into a game that already owns items. An empty element must clear them, so a reader
    // that merely skipped it or appended to the list would fail here.
    DataGame read = UsedGame(3);
    ASSERT_TRUE(DataGameDocument::Read(text, read));
    EXPECT_TRUE(read.PlayerInfo.PropertyInfo.empty());
    EXPECT_EQ(read, game);
}

TEST_F(DataGameDocumentTest, AUsedGameReadsBackIntoAnEqualTree) {
    const DataGame game = UsedGame(40);
    const std::string text = DataGameDocument::Write(game);
    // These three checks guard the sample itself: the round trip says something about negative
    // times and fractions only as long as UsedGame contains them.
    EXPECT_NE(text.find("<TimeOpenNormalBox>-"), std::string::npos);
    EXPECT_NE(text.find("<TimeEnergy>-"), std::string::npos);
    EXPECT_NE(text.find("<TimeCanWatchAds>45.5</TimeCanWatchAds>"), std::string::npos);
    // Read builds its own item objects, so this equality has to compare the contents of the items
    // and not the pointers that hold them.
    EXPECT_EQ(ReadOk(text), game);
    EXPECT_EQ(ReadOk(kSmallGame), SmallGame());
    // A valid document must load without a single repair. The streamed log_.front() is evaluated
    // only when the expectation fails, which is when there is an entry to show.
    EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(DataGameDocumentTest, GrantedTransactionsAreWrittenOnlyOnceThereAreSome) {
    DataGame game;
    // Leaving the element out while the list is empty is also why kSmallGame has no trace of it.
    EXPECT_EQ(DataGameDocument::Write(game).find("GrantedTransactions"), std::string::npos);
    game.RecordGranted("GPA.1<&>2");
    game.RecordGranted("LOCAL-7");
    // Recording the same id again must not add a second entry, as the list read back below shows
    // with its two ids.
    game.RecordGranted("LOCAL-7");
    const std::string text = DataGameDocument::Write(game);
    EXPECT_NE(text.find("<string>GPA.1&lt;&amp;&gt;2</string>"), std::string::npos) << text;
    const DataGame read = ReadOk(text);
    EXPECT_EQ(read.GrantedTransactions, (std::vector<std::string>{"GPA.1<&>2", "LOCAL-7"}));
    EXPECT_TRUE(read.IsGranted("LOCAL-7"));

    // Only the latest are kept: the store asks again only about transactions still open.
    for (size_t i = 0; i < DataGame::kMaxGrantedTransactions; ++i)
        game.RecordGranted("T" + std::to_string(i));
    // The loop records exactly as many new ids as the list can hold, so both earlier ones are
    // pushed out, oldest first. T0 is then the oldest id still kept; a limit that is off by one
    // would lose it or keep too many.
    EXPECT_EQ(game.GrantedTransactions.size(), DataGame::kMaxGrantedTransactions);
    EXPECT_FALSE(game.IsGranted("GPA.1<&>2"));
    EXPECT_TRUE(game.IsGranted("T0"));
}

TEST_F(DataGameDocumentTest, MissingElementsKeepTheNewGameValues) {
    const DataGame game = ReadOk(Doc("<ShopWarning>true</ShopWarning>"));
    // The whole tree is compared first, so a default that gets lost in any compared field shows
    // up. The single checks after it fix the actual default values, which the comparison alone
    // would not notice changing.
    DataGame expected;
    expected.ShopWarning = true;
    EXPECT_EQ(game, expected);
    EXPECT_TRUE(game.IsTutorial);
    EXPECT_EQ(game.GameConfig.TimeCanWatchAds, 60);
    EXPECT_FALSE(game.GameConfig.ShowBanner);
    EXPECT_EQ(game.ListStages.size(), 100u);
}

TEST_F(DataGameDocumentTest, AStoredListReplacesTheDefaultWhole) {
    std::string stages;
    // Sixty is fewer than the default hundred, so stages left over from the default list would
    // show in the count.
    for (int i = 0; i < 60; ++i) {
        stages += "<StageInfo><Id>" + std::to_string(i) + "</Id><IsOpen>true</IsOpen></StageInfo>";
    }
    const DataGame game = ReadOk(Doc("<ListStages>" + stages + "</ListStages>"));
    ASSERT_EQ(game.ListStages.size(), 60u);
    EXPECT_TRUE(game.ListStages[59].IsOpen);
    // These stages carry no MissionsStatus, so the three unset missions come from the defaults of
    // a new stage.
    EXPECT_EQ(game.ListStages[59].MissionsStatus, std::vector<bool>({false, false, false}));
    // A list element that is present but empty means no stages, while an absent one keeps the
    // default hundred.
    EXPECT_TRUE(ReadOk(Doc("<ListStages />")).ListStages.empty());
}

TEST_F(DataGameDocumentTest, ReadsByNameInAnyOrderAndSkipsUnknownElements) {
    // LastId stands before Gold, the reverse of the written order, and numbers and booleans are
    // padded with spaces and line breaks. The lowercase gold counts as an unknown element and is
    // skipped like Future with its nested content, so 77 wins over 5.
    const DataGame game = ReadOk(Doc(R"(
        <IsTutorial> 0 </IsTutorial>
        <Future><Nested><Deeper>7</Deeper></Nested></Future>
        <PlayerInfo>
          <LastId>9</LastId>
          <gold>5</gold>
          <Gold>
            77
          </Gold>
        </PlayerInfo>
        <ShopWarning>1</ShopWarning>)"));
    EXPECT_FALSE(game.IsTutorial);
    EXPECT_TRUE(game.ShopWarning);
    EXPECT_EQ(game.PlayerInfo.Gold, 77) << "names compare case-sensitively";
    EXPECT_EQ(game.PlayerInfo.LastId, 9);
}

// A document as another serializer writes it from the same tables: pugixml's own writer, tabs,
// a UTF-8 declaration and byte-order mark, no namespaces, attributes, CDATA and comments.
TEST_F(DataGameDocumentTest, ADocumentFromAnotherSerializerLoads) {
    const DataGame expected = UsedGame(12);
    pugi::xml_document source;
    // load_string converts no encoding, so the utf-16 named in the declaration does not disturb
    // pugixml here.
    ASSERT_TRUE(source.load_string(DataGameDocument::Write(expected).c_str()));
    std::ostringstream written;
    source.save(written, "\t", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
    std::string other = written.str();
    // Makes sure the byte-order mark is really there; without it the read below would no longer
    // cover that case.
    ASSERT_EQ(other.compare(0, 3, "\xEF\xBB\xBF"), 0);
    EXPECT_EQ(ReadOk(other), expected);

    // Puts several legal spellings into one document. The text of Gem is split by a comment and
    // must be joined, 1 and 2 giving 12. The character references &#51; and &#x30; are the digits
    // 3 and 0, giving 30. CDATA content is trimmed like other text, and 5e-2 is read as 0.05.
    // Level comes after CharacterProperty, so entries are read by name as well.
    const DataGame odd = ReadOk(
        "<?xml version='1.0' encoding='utf-8'?>\r\n<!-- exported -->\r\n<DataGame version='2'>\r\n"
        "<PlayerInfo><Gold><![CDATA[ 15 ]]></Gold><Gem>1<!-- split -->2</Gem><Energy>&#51;&#x30;</Energy>"
        "<PropertyInfo><PropertyInfo><CharacterProperty><PropertyType>BOW</PropertyType>"
        "<SkillInfo><SkillInfo><SkillType>STUN</SkillType><Value>5e-2</Value></SkillInfo></SkillInfo>"
        "</CharacterProperty><Level>2</Level></PropertyInfo></PropertyInfo></PlayerInfo>\r\n</DataGame>\r\n");
    EXPECT_EQ(odd.PlayerInfo.Gold, 15);
    EXPECT_EQ(odd.PlayerInfo.Gem, 12);
    EXPECT_EQ(odd.PlayerInfo.Energy, 30);
    ASSERT_EQ(odd.PlayerInfo.PropertyInfo.size(), 1u);
    const PropertyInfo& item = *odd.PlayerInfo.PropertyInfo[0];
    EXPECT_EQ(item.Level, 2);
    EXPECT_EQ(item.CharacterProperty.PropertyType, PropertyType::BOW);
    ASSERT_EQ(item.CharacterProperty.SkillInfo.size(), 1u);
    EXPECT_EQ(item.CharacterProperty.SkillInfo[0].SkillType, SkillType::STUN);
    EXPECT_EQ(item.CharacterProperty.SkillInfo[0].Value, 0.05f);
}

TEST_F(DataGameDocumentTest, ATrueUtf16TextIsReadToo) {
    const std::string utf8 = DataGameDocument::Write(UsedGame(2));
    // The byte-order mark of little-endian UTF-16.
    std::string utf16 = "\xFF\xFE";
    // Adding a zero byte after each char gives correct UTF-16 only for ASCII text, so UsedGame
    // must not contain other characters in this test.
    for (char c : utf8) {
        utf16 += c;
        utf16 += '\0';
    }
    EXPECT_EQ(ReadOk(utf16), UsedGame(2));
}

TEST_F(DataGameDocumentTest, UnreadableDocumentsAreRefusedWithTheirFault) {
    // Pairs a text with a part of the message it must produce. The first group breaks the XML
    // itself, the later ones hold values that do not parse as their field's type; 2147483648, for
    // instance, is one more than the largest int. Refusing document type declarations keeps a
    // document from defining entities of its own. The last case expects the full element path, so
    // a fault deep in the inventory can be located.
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {"", "no root element"},
        {"plain text", "text before the root element"},
        {"<DataGame><Gold>", "ends inside an element"},
        {"<DataGame><IsTutorial>true</IsTutorial>", "ends inside an element"},
        {"<DataGame><PlayerInfo></DataGame>", "closes no open element"},
        {"<DataGame></DataGame><DataGame/>", "content after the root element"},
        {"<DataGame><!-- never closed </DataGame>", "unclosed markup"},
        {"<!DOCTYPE DataGame [<!ENTITY a 'aaaa'>]><DataGame>&a;</DataGame>", "document type declarations"},
        {Doc("<PlayerInfo><Gold>&one;</Gold></PlayerInfo>"), "unknown entity"},
        {"<DataGame x=1/>", "without quotes"},
        {"<DataGame x='1/>", "unclosed attribute"},
        {"<Saved><Gold>1</Gold></Saved>", "root element is not DataGame"},
        {Doc("<PlayerInfo><Gold>abc</Gold></PlayerInfo>"), "DataGame/PlayerInfo/Gold: not an int"},
        {Doc("<PlayerInfo><Gold>2147483648</Gold></PlayerInfo>"), "not an int"},
        {Doc("<PlayerInfo><Gold></Gold></PlayerInfo>"), "not an int"},
        {Doc("<PlayerInfo><TimeEnergy>1.5</TimeEnergy></PlayerInfo>"), "not a long"},
        {Doc("<IsTutorial>yes</IsTutorial>"), "not a bool"},
        {Doc("<GameConfig><TimeCanWatchAds>sixty</TimeCanWatchAds></GameConfig>"), "not a float"},
        {Doc("<PlayerInfo><Gold><b>1</b></Gold></PlayerInfo>"), "an element inside a value"},
        {Item("<CharacterProperty><Star>x</Star></CharacterProperty>"),
         "DataGame/PlayerInfo/PropertyInfo/PropertyInfo/CharacterProperty/Star: not an int"},
    };
    for (const auto& c : cases) {
        DataGame game;
        std::string error;
        EXPECT_FALSE(DataGameDocument::Read(c.text, game, &error)) << c.text;
        // Looks for a part of the message only, so its wording around the fault may change without
        // breaking the test.
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST_F(DataGameDocumentTest, AbsurdNestingOrSizeIsUnreadable) {
    // The elements are unknown ones, so the depth limit has to hold for skipped content as well
    // and not just for elements the reader knows.
    std::string deep;
    for (int i = 0; i < 10000; ++i) {
        deep += "<a>";
    }
    for (int i = 0; i < 10000; ++i) {
        deep += "</a>";
    }
    DataGame game;
    std::string error;
    EXPECT_FALSE(DataGameDocument::Read(Doc("<PlayerInfo>" + deep + "</PlayerInfo>"), game, &error));
    EXPECT_NE(error.find("nesting deeper"), std::string::npos) << error;

    // The other side of the limit: twenty levels inside the root, 21 in all, must still be
    // accepted.
    std::string shallowEnough;
    for (int i = 0; i < 20; ++i) {
        shallowEnough = "<a>" + shallowEnough + "</a>";
    }
    EXPECT_TRUE(DataGameDocument::Read(Doc(shallowEnough), game, &error)) << error;

    // The comment's content alone fills the allowed size and the tags push the text past it. The
    // document is otherwise well formed, so size is the only ground for refusing it.
    std::string huge = Doc("<!--" + std::string(DataGameDocument::kMaxTextBytes, ' ') + "-->");
    EXPECT_FALSE(DataGameDocument::Read(std::move(huge), game, &error));
    EXPECT_NE(error.find("more than any save"), std::string::npos) << error;
}

// Values no rule produces load as the nearest value the rules can use; each repair is logged.
TEST_F(DataGameDocumentTest, ValuesNoRuleProducesAreRepaired) {
    // Falls back to a default entry when the item is missing, so the check reports a failure
    // instead of indexing an empty list.
    const auto item = [this](const std::string& body) {
        const DataGame game = ReadOk(Item(body));
        EXPECT_EQ(game.PlayerInfo.PropertyInfo.size(), 1u) << body;
        return game.PlayerInfo.PropertyInfo.empty() ? PropertyInfo{} : *game.PlayerInfo.PropertyInfo[0];
    };
    const auto definition = [&](const std::string& body) {
        return item("<CharacterProperty>" + body + "</CharacterProperty>").CharacterProperty;
    };
    // An unknown name falls back to ARMOR, and so does the number 1, since kinds are stored by
    // name. Spaces around a known name are trimmed before the lookup.
    EXPECT_EQ(definition("<PropertyType>SHIELD</PropertyType>").PropertyType, PropertyType::ARMOR);
    EXPECT_EQ(definition("<PropertyType>1</PropertyType>").PropertyType, PropertyType::ARMOR);
    EXPECT_EQ(definition("<PropertyType> RING </PropertyType>").PropertyType, PropertyType::RING);
    // Stars are clamped to 0 through 5 and pictures to 0 through 12, the ranges the item rules
    // index their tables with.
    EXPECT_EQ(definition("<Star>9</Star>").Star, 5);
    EXPECT_EQ(definition("<Star>-1</Star>").Star, 0);
    EXPECT_EQ(definition("<IdAvatar>13</IdAvatar>").IdAvatar, 12);
    EXPECT_EQ(definition("<IdAvatar>-4</IdAvatar>").IdAvatar, 0);
    // A bonus that is not a finite number becomes 0 and not the nearest limit, unlike finite
    // values that are too large.
    EXPECT_EQ(definition("<BonusHp>NaN</BonusHp>").BonusHp, 0);
    EXPECT_EQ(definition("<InscreaseBonusMana>-INF</InscreaseBonusMana>").InscreaseBonusMana, 0);
    const SkillInfo skill =
        definition(
            "<SkillInfo><SkillInfo><SkillType>FLY</SkillType><Value>NaN</Value></SkillInfo></SkillInfo>")
            .SkillInfo.at(0);
    // An unknown skill name becomes DODGE; the entry stays in the list, with its unusable value
    // set to 0.
    EXPECT_EQ(skill.SkillType, SkillType::DODGE);
    EXPECT_EQ(skill.Value, 0);
    EXPECT_EQ(item("<Rank>7</Rank><CharacterProperty/>").Rank, 5);
    // The highest level goes with the rank: at rank 1 a stored 20 comes back as 19.
    EXPECT_EQ(item("<Rank>1</Rank><Level>20</Level><CharacterProperty/>").Level, 19);
    EXPECT_EQ(item("<Level>-2</Level><CharacterProperty/>").Level, 0);

    // Several repairs in one document, to show that one does not stop the others.
    const DataGame game = ReadOk(Doc(
        "<GameConfig><TimeCanWatchAds>NaN</TimeCanWatchAds></GameConfig>"
        "<PlayerInfo><TowerLevel>-5</TowerLevel><PropertyInfo><PropertyInfo><Level>1</Level></PropertyInfo>"
        "</PropertyInfo></PlayerInfo>"
        "<ListStages><StageInfo><Id>40</Id><MissionsStatus><boolean>true</boolean></MissionsStatus></"
        "StageInfo>"
        "</ListStages>"));
    EXPECT_EQ(game.GameConfig.TimeCanWatchAds, 60);
    EXPECT_EQ(game.PlayerInfo.TowerLevel, 0);
    EXPECT_TRUE(game.PlayerInfo.PropertyInfo.empty()) << "an item without a definition is dropped";
    ASSERT_EQ(game.ListStages.size(), 1u);
    // A stage's Id follows its position in the list, so the stored 40 becomes 0 for the first
    // entry.
    EXPECT_EQ(game.ListStages[0].Id, 0);
    // A short mission list is filled up with false to three entries, and the stored ones keep
    // their place.
    EXPECT_EQ(game.ListStages[0].MissionsStatus, std::vector<bool>({true, false, false}));
    EXPECT_EQ(
        ReadOk(Doc("<PlayerInfo><TowerLevel>2000000000</TowerLevel></PlayerInfo>")).PlayerInfo.TowerLevel,
        40000);

    // Proves that repairs were logged, not that each one was.
    EXPECT_FALSE(log_.empty());
    EXPECT_EQ(ReadOk(Doc("<GameConfig><TimeCanWatchAds>INF</TimeCanWatchAds></GameConfig>"))
                  .GameConfig.TimeCanWatchAds,
              INFINITY)
        << "infinity is a usable wait: never";
}

// Hostile numbers: whatever is stored, the loaded game holds only values the rules can add up and
// turn into whole numbers without overflowing.
TEST_F(DataGameDocumentTest, HostileNumbersLoadWithinWhatTheRulesComputeWith) {
    // Finite values beyond the limit are clamped and keep their sign, non-finite ones become 0,
    // and a value within the limit passes unchanged. 250.5 has an exact float form, so it can be
    // compared with ==.
    const struct {
        const char* body;
        float expected;
    } bonuses[] = {{"<BonusMana>3.4E+38</BonusMana>", DataGameDocument::kMaxValue},
                   {"<BonusMana>-3.4E+38</BonusMana>", -DataGameDocument::kMaxValue},
                   {"<BonusMana>INF</BonusMana>", 0},
                   {"<BonusMana>NaN</BonusMana>", 0},
                   {"<BonusMana>250.5</BonusMana>", 250.5f}};
    for (const auto& bonus : bonuses) {
        const DataGame game = ReadOk(Item("<InUse>true</InUse><CharacterProperty>" + std::string(bonus.body) +
                                          "</CharacterProperty>"));
        ASSERT_EQ(game.PlayerInfo.PropertyInfo.size(), 1u) << bonus.body;
        EXPECT_EQ(game.PlayerInfo.PropertyInfo[0]->CharacterProperty.BonusMana, bonus.expected) << bonus.body;
    }
    const DataGame counts =
        ReadOk(Doc("<PlayerInfo><FreeGemCount>-1</FreeGemCount><Energy>-30</Energy><Gem>-777</Gem>"
                   "<Gold>-2147483648</Gold><ManaBotle>-5</ManaBotle><LastId>-9</LastId></PlayerInfo>"));
    // Negative counts load as 0, even the smallest int, whose negation would overflow.
    for (const int count : {counts.PlayerInfo.FreeGemCount, counts.PlayerInfo.Energy, counts.PlayerInfo.Gem,
                            counts.PlayerInfo.Gold, counts.PlayerInfo.ManaBotle, counts.PlayerInfo.LastId}) {
        EXPECT_EQ(count, 0);
    }
    // Counts are bounded only from below here: the largest int is kept as it stands.
    EXPECT_EQ(ReadOk(Doc("<PlayerInfo><Gem>2147483647</Gem></PlayerInfo>")).PlayerInfo.Gem, 2147483647);
    // at() throws when an entry is missing, so a dropped item or skill fails the test instead of
    // reading past the end.
    const SkillInfo skill = ReadOk(Item("<CharacterProperty><SkillInfo><SkillInfo><Level>99999999</Level>"
                                        "<Value>1E+30</Value></SkillInfo></SkillInfo></CharacterProperty>"))
                                .PlayerInfo.PropertyInfo.at(0)
                                ->CharacterProperty.SkillInfo.at(0);
    EXPECT_EQ(skill.Value, DataGameDocument::kMaxValue);
    // Only an upper bound is fixed, so the exact limit on skill levels may be lowered without
    // touching this test.
    EXPECT_LE(skill.Level, 1000);
}

// 100,000 items load bounded, the equipped ones kept; what the game then writes reads back whole.
TEST_F(DataGameDocumentTest, AnOversizedInventoryIsBoundedAlikeWhenReadAndWhenWritten) {
    // Only the very last of the 100,000 items is in use. A reader that just kept the first
    // kMaxItems would lose it, so equipped items need to take precedence over the order in the
    // text.
    std::string items;
    for (int i = 0; i < 100000; ++i) {
        items += "<PropertyInfo><Level>" + std::to_string(i % 5) + "</Level><InUse>" +
                 (i == 99999 ? "true" : "false") + "</InUse><CharacterProperty/></PropertyInfo>";
    }
    const DataGame loaded =
        ReadOk(Doc("<PlayerInfo><PropertyInfo>" + items + "</PropertyInfo></PlayerInfo>"));
    ASSERT_EQ(loaded.PlayerInfo.PropertyInfo.size(), DataGameDocument::kMaxItems);
    // It is still the last one, so the kept items stay in their stored order.
    EXPECT_TRUE(loaded.PlayerInfo.PropertyInfo.back()->InUse) << "the equipped item is kept";

    DataGame grown = loaded;
    // Ten unequipped items beyond the limit, placed after the equipped one. The writer has to
    // leave out exactly these for the comparison below to hold.
    for (int i = 0; i < 10; ++i) grown.PlayerInfo.PropertyInfo.push_back(std::make_shared<PropertyInfo>());
    const std::string written = DataGameDocument::Write(grown);
    // A text above this size would be refused by Read, so the game could not load its own save.
    EXPECT_LT(written.size(), DataGameDocument::kMaxTextBytes);
    EXPECT_EQ(ReadOk(written), loaded) << "the writer keeps the same items the reader does";
}

}  // namespace
}  // namespace fletchwold
