/*
 * Turns a DataGame tree into XML text and back, driven by one table of fields per record type.
 * Write walks the tables through Writer, which appends straight to a string. Read checks the size,
 * converts foreign encodings to UTF-8 and lets Reader pull tags and look them up in the same
 * tables. The tables' functions call back into the Value overloads of Writer and Reader, so nested
 * records recurse by type. Once a record's elements are read, Repair brings its values into range,
 * inner records before the outer one.
 */
#include "core/data_game_document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "core/data_manager.h"
#include "core/xml_pull_reader.h"
#include "core/xml_value.h"
#include "engine/app/log.h"

namespace fletchwold {
namespace {

// Declared ahead because Field's function pointers name both classes, while both classes use
// Field.
class Writer;
class Reader;

// Bounds of the values items and the tower take in play: stars, picture indices (those of the
// highest grade end the picture tables), tower levels.
constexpr int kMaxStar = DataManager::MaxStar;
constexpr int kMaxAvatar = 12;
// Beyond this level the tower's next upgrade would cost more gold than a balance can hold.
constexpr int kMaxTowerLevel = 40000;
// Skills level with their item; no item levels past this.
constexpr int kMaxSkillLevel = 1000;

// One field of a record as the document holds it: its element name and how to write and read it.
// Each record's table lists its fields in declaration order, which is the document's order.
template <typename Record>
struct Field {
    const char* name;
    // A plain function pointer, so the lambdas stored in the tables must capture nothing.
    void (*write)(Writer& writer, const char* name, const Record& record);
    // Returns false when reading has to stop; the reader then holds the reason.
    bool (*read)(Reader& reader, const char* name, Record& record);
};

// Specialized below for each record type. The primary template has no definition, so a record
// without a table fails to compile as soon as it is written or read.
template <typename Record>
struct Fields;

// Element names are short; comparing in place beats a library call per element.
bool SameName(std::string_view a, const char* b) {
    for (char c : a) {
        // Stops at the terminator of `b`, so "IdAvatar" against "Id" is refused without reading
        // past the end.
        if (*b == '\0' || c != *b) {
            return false;
        }
        ++b;
    }
    // Catches the opposite mismatch: "Id" against "IdAvatar" matches both letters and leaves `b`
    // at the 'A'.
    return *b == '\0';
}

// The element name of an array entry.
template <typename Entry>
constexpr const char* EntryName();
template <>
constexpr const char* EntryName<bool>() {
    return "boolean";
}
template <>
constexpr const char* EntryName<std::string>() {
    return "string";
}
template <>
constexpr const char* EntryName<StageInfo>() {
    return "StageInfo";
}
template <>
constexpr const char* EntryName<SkillInfo>() {
    return "SkillInfo";
}
// Items are held by pointer, but the document names them after the record pointed to.
template <>
constexpr const char* EntryName<std::shared_ptr<PropertyInfo>>() {
    return "PropertyInfo";
}

// ---------------------------------------------------------------------------------------------------
// Writing: straight into the text, one element per line, two spaces per level.

class Writer {
  public:
    // Keeps a reference, so the string must outlive the writer.
    explicit Writer(std::string& out) : out_(out) {}

    // Kept apart from Value because the root's start tag carries attributes and the text ends
    // without a newline.
    template <typename Record>
    void Root(const char* name, const char* attributes, const Record& record) {
        out_ += "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<";
        out_ += name;
        out_ += attributes;
        out_ += ">\n";
        Members(record);
        out_ += "</";
        out_ += name;
        out_ += '>';
    }

    void Value(const char* name, bool value) {
        Open(name);
        XmlValue::AppendBool(out_, value);
        Close(name);
    }
    void Value(const char* name, int32_t value) {
        Open(name);
        XmlValue::AppendInt(out_, value);
        Close(name);
    }
    void Value(const char* name, int64_t value) {
        Open(name);
        XmlValue::AppendInt(out_, value);
        Close(name);
    }
    void Value(const char* name, float value) {
        Open(name);
        XmlValue::AppendFloat(out_, value);
        Close(name);
    }
    void Value(const char* name, PropertyType value) {
        Open(name);
        out_ += PropertyTypeName(value);
        Close(name);
    }
    void Value(const char* name, SkillType value) {
        Open(name);
        out_ += SkillTypeName(value);
        Close(name);
    }
    // The pointer must not be null: it is followed without a test.
    void Value(const char* name, const std::shared_ptr<PropertyInfo>& item) { Value(name, *item); }
    void Value(const char* name, const std::string& text) {
        Open(name);
        for (char c : text) {
            // Works character by character on the source text, so the ampersand of an inserted
            // entity is not escaped a second time. Quotes may stand as they are in element text.
            switch (c) {
                case '&':
                    out_ += "&amp;";
                    break;
                case '<':
                    out_ += "&lt;";
                    break;
                case '>':
                    out_ += "&gt;";
                    break;
                default:
                    out_ += c;
            }
        }
        Close(name);
    }

    // Takes the record types. The overloads above are not templates and win on an exact match; a
    // type that has none lands here and needs a Fields table.
    template <typename Record>
    void Value(const char* name, const Record& record) {
        OpenLine(name);
        Members(record);
        CloseLine(name);
    }

    void Value(const char* name, const std::vector<std::shared_ptr<PropertyInfo>>& items) {
        // A list within the limit is written from the original, which spares the copy that
        // KeptItems would return.
        if (items.size() <= DataGameDocument::kMaxItems) {
            Entries(name, items);
        } else {
            Entries(name, DataGameDocument::KeptItems(items));
        }
    }

    template <typename Entry>
    void Value(const char* name, const std::vector<Entry>& entries) {
        Entries(name, entries);
    }

  private:
    template <typename Entry>
    void Entries(const char* name, const std::vector<Entry>& entries) {
        // An empty list becomes one self-closing element, which Reader's list overload turns back
        // into an empty vector.
        if (entries.empty()) {
            Indent();
            out_ += '<';
            out_ += name;
            out_ += " />\n";
            return;
        }
        OpenLine(name);
        // The list's own tags must be written at its own depth, so the level is raised and lowered
        // between them.
        ++depth_;
        for (const auto& entry : entries) {
            // The cast gives overload resolution the exact entry type, even where a
            // std::vector<bool> hands out a proxy instead of a bool.
            Value(EntryName<Entry>(), static_cast<const Entry&>(entry));
        }
        --depth_;
        CloseLine(name);
    }

    template <typename Record>
    void Members(const Record& record) {
        ++depth_;
        for (const Field<Record>& field : Fields<Record>::kAll) {
            field.write(*this, field.name, record);
        }
        --depth_;
    }
    void Indent() { out_.append(static_cast<size_t>(depth_) * 2, ' '); }
    void Open(const char* name) {
        Indent();
        out_ += '<';
        out_ += name;
        out_ += '>';
    }
    // Adds no indentation, so a single value stays on the line of its start tag; CloseLine indents
    // first, for elements that span lines.
    void Close(const char* name) {
        out_ += "</";
        out_ += name;
        out_ += ">\n";
    }
    void OpenLine(const char* name) {
        Open(name);
        out_ += '\n';
    }
    void CloseLine(const char* name) {
        Indent();
        Close(name);
    }

    std::string& out_;
    // Nesting level of the line being written; the root is at 0.
    int depth_ = 0;
};

// ---------------------------------------------------------------------------------------------------
// Reading: in one pass over the text, by element name; absent elements keep the record's values.

class Reader {
  public:
    explicit Reader(std::string_view text) : xml_(text, DataGameDocument::kMaxDepth) {}

    // error_ is set when a value does not parse; otherwise the fault is one the XML parser found.
    const std::string& Error() const { return error_.empty() ? xml_.Error() : error_; }

    template <typename Record>
    bool Root(const char* name, Record& record) {
        if (xml_.ReadRoot() == XmlPullReader::Token::Error) {
            return false;
        }
        if (!SameName(xml_.Name(), name)) {
            xml_.Fail(std::string("the root element is not ") + name);
            return false;
        }
        // The order matters: ReadEnd may run only after Members has consumed everything through
        // the root's end tag.
        return Members(record) && xml_.ReadEnd();
    }

    // Each Value reads the element whose start tag was just read, through its end tag.
    bool Value(const char* name, bool& value) { return Parse(name, value, XmlValue::ParseBool, "a bool"); }
    bool Value(const char* name, int32_t& value) { return Parse(name, value, XmlValue::ParseInt, "an int"); }
    bool Value(const char* name, int64_t& value) { return Parse(name, value, XmlValue::ParseLong, "a long"); }
    bool Value(const char* name, float& value) { return Parse(name, value, XmlValue::ParseFloat, "a float"); }
    bool Value(const char* name, PropertyType& value) { return Enum(name, value, ParsePropertyType); }
    bool Value(const char* name, SkillType& value) { return Enum(name, value, ParseSkillType); }
    bool Value(const char*, std::string& text) {
        std::string_view read;
        if (!xml_.ReadText(read)) {
            return false;
        }
        // Copies the characters, since `read` is only a view and the record must own its text.
        text = read;
        return true;
    }
    // Each entry starts with a fresh item and a lowered flag. The CharacterProperty overload
    // raises the flag when that element turns up, and Keep tests it once the item is complete.
    // Items do not nest, so one flag is enough.
    bool Value(const char* name, std::shared_ptr<PropertyInfo>& item) {
        item = std::make_shared<PropertyInfo>();
        sawDefinition_ = false;
        return Value(name, *item);
    }
    // Chosen over the record template below because it is not a template. A self-closing
    // definition counts as present too and keeps its defaults.
    bool Value(const char*, CharacterProperty& definition) {
        sawDefinition_ = true;
        return Members(definition);
    }

    template <typename Record>
    bool Value(const char*, Record& record) {
        return Members(record);
    }

    template <typename Entry>
    bool Value(const char*, std::vector<Entry>& entries) {
        // A new game's list may already hold entries, such as its stages; a list present in the
        // document replaces them instead of adding to them.
        entries.clear();
        // A self-closing element has no end tag, so the loop below would run on into whatever
        // follows the list.
        if (xml_.SelfClosing()) {
            return true;
        }
        while (true) {
            const XmlPullReader::Token token = xml_.NextTag();
            // Anything but a start tag ends the list: its own end tag means success, an error
            // means failure.
            if (token != XmlPullReader::Token::StartTag) {
                return token == XmlPullReader::Token::EndTag;
            }
            // An element of another name is skipped with all it contains, so an unknown entry does
            // not fail the whole load.
            if (!SameName(xml_.Name(), EntryName<Entry>())) {
                if (!xml_.SkipElement()) {
                    return false;
                }
                continue;
            }
            // Value-initialized, so members the document lacks hold their defaults and a bool
            // starts as false.
            Entry entry{};
            if (!Value(EntryName<Entry>(), entry)) {
                return false;
            }
            // Asked only after the entry was read through its end tag, so dropping one leaves the
            // parser in step for the next.
            if (Keep(entry)) {
                entries.push_back(std::move(entry));
            }
        }
    }

  private:
    // Reads child elements in whatever order they come, up to the record's end tag. A repeated
    // single value overwrites the earlier one.
    template <typename Record>
    bool Members(Record& record) {
        constexpr auto& fields = Fields<Record>::kAll;
        if (!xml_.SelfClosing()) {
            // Documents hold the fields in table order, so the search starts after the last match.
            size_t next = 0;
            while (true) {
                const XmlPullReader::Token token = xml_.NextTag();
                if (token == XmlPullReader::Token::Error) {
                    return false;
                }
                if (token == XmlPullReader::Token::EndTag) {
                    break;
                }
                const Field<Record>* match = nullptr;
                // Searches in a circle from `next`: with 11 fields and next at 3, it tries 3 to 10
                // and then 0 to 2. After a match on the last field `next` equals the size, and the
                // remainder brings it back to 0. A document in table order matches at the first
                // try; an unknown name costs one full round.
                for (size_t tried = 0; tried < fields.size() && !match; ++tried) {
                    const size_t index = (next + tried) % fields.size();
                    if (SameName(xml_.Name(), fields[index].name)) {
                        match = &fields[index];
                        next = index + 1;
                    }
                }
                // Both branches consume the element through its end tag, so the next NextTag meets
                // a sibling or the record's own end.
                if (!(match ? match->read(*this, match->name, record) : xml_.SkipElement())) {
                    return false;
                }
            }
        }
        // Runs last, when all members are in, because a limit can come from the record itself, as
        // an item's MaxLevel() does. A self-closing record is checked as well.
        Repair(record);
        return true;
    }

    // `name` and `what` serve only the error message, which quotes at most 40 characters of the
    // text so that a huge value cannot flood it.
    template <typename T, typename ParseFn>
    bool Parse(const char* name, T& value, ParseFn parse, const char* what) {
        std::string_view text;
        if (!xml_.ReadText(text)) {
            return false;
        }
        if (!parse(text, value)) {
            return Fail(name, std::string("not ") + what + ": \"" + std::string(text.substr(0, 40)) + "\"");
        }
        return true;
    }

    // An unknown member name leaves the record's own default: no rule can use a kind it does not know.
    template <typename E, typename ParseFn>
    bool Enum(const char* name, E& value, ParseFn parse) {
        std::string_view text;
        if (!xml_.ReadText(text)) {
            return false;
        }
        // Unlike a malformed number in Parse, an unknown name is logged and the load goes on.
        if (const auto parsed = parse(XmlValue::Trim(text))) {
            value = *parsed;
        } else {
            Repaired(std::string(name) + ": unknown name \"" + std::string(text.substr(0, 40)) +
                     "\", kept the default");
        }
        return true;
    }

    // An inventory entry without a definition is no item at all.
    template <typename Entry>
    bool Keep(const Entry&) {
        // The flag says nothing about other entry types, so those are kept without a test.
        if constexpr (std::is_same_v<Entry, std::shared_ptr<PropertyInfo>>) {
            if (!sawDefinition_) {
                Repaired("an item without a definition, dropped");
                return false;
            }
        }
        return true;
    }

    // Values that no rule produces are brought back into the range the rules index and divide by,
    // so a damaged or hand-edited save cannot crash the game. Each repair is logged.
    template <typename Record>
    void Repair(Record&) {}

    // This and the following overloads are preferred to the empty template above, which serves
    // records without limits. A record type gains checks by getting an overload here.
    void Repair(CharacterProperty& item) {
        Clamp("Star", item.Star, 0, kMaxStar);
        Clamp("IdAvatar", item.IdAvatar, 0, kMaxAvatar);
        // The list holds pointers, so Bounded changes the item itself and not a copy.
        for (float* value : {&item.BonusDamage, &item.BonusHp, &item.BonusMana, &item.InscreaseBonusDamage,
                             &item.InscreaseBonusHp, &item.InscreaseBonusMana}) {
            Bounded(*value);
        }
    }
    void Repair(SkillInfo& skill) {
        Bounded(skill.Value);
        Bounded(skill.InCreaseValue);
        Clamp("Level", skill.Level, 0, kMaxSkillLevel);
    }
    void Repair(PropertyInfo& item) {
        Clamp("Rank", item.Rank, 0, kMaxStar);
        // The highest level is one below MaxLevel(), which must be at least 1: std::clamp requires
        // a low bound that is not above the high one.
        Clamp("Level", item.Level, 0, item.MaxLevel() - 1);
    }
    void Repair(PlayerInfo& player) {
        Clamp("TowerLevel", player.TowerLevel, 0, kMaxTowerLevel);
        // Counts no rule makes negative; a negative one would pay for things or divide by nothing.
        for (const auto& [name, count] : {std::pair<const char*, int*>{"FreeGemCount", &player.FreeGemCount},
                                          {"FreeGoldCount", &player.FreeGoldCount},
                                          {"Energy", &player.Energy},
                                          {"Gem", &player.Gem},
                                          {"Gold", &player.Gold},
                                          {"ManaBotle", &player.ManaBotle},
                                          {"LastId", &player.LastId}}) {
            // The upper bound is that of int itself, so this only lifts negatives: Gold -5 becomes
            // 0.
            Clamp(name, *count, 0, std::numeric_limits<int>::max());
        }
        if (player.PropertyInfo.size() > DataGameDocument::kMaxItems) {
            // Logged before the list is cut, because the message reports the old size.
            Repaired(std::to_string(player.PropertyInfo.size()) + " items, more than the " +
                     std::to_string(DataGameDocument::kMaxItems) + " kept; the equipped ones and the first " +
                     "others are kept");
            player.PropertyInfo = DataGameDocument::KeptItems(player.PropertyInfo);
        }
    }
    void Repair(GameConfig& config) {
        // NaN is false in every ordering comparison, so a range check could not catch it.
        if (std::isnan(config.TimeCanWatchAds)) {
            config.TimeCanWatchAds = GameConfig{}.TimeCanWatchAds;
            Repaired("TimeCanWatchAds NaN, set to the default");
        }
    }
    void Repair(StageInfo& stage) {
        // The length is taken from a default StageInfo. A shorter list gains false entries at its
        // end and a longer one loses its last ones.
        if (stage.MissionsStatus.size() != StageInfo{}.MissionsStatus.size()) {
            stage.MissionsStatus.resize(StageInfo{}.MissionsStatus.size(), false);
            Repaired("MissionsStatus made three entries long");
        }
    }
    void Repair(DataGame& game) {
        for (size_t i = 0; i < game.ListStages.size(); ++i) {
            // The list is indexed by stage number, and GetLastStage returns the Id, so both must
            // agree. The position decides: an entry at index 4 with Id 9 gets Id 4.
            if (game.ListStages[i].Id != static_cast<int>(i)) {
                game.ListStages[i].Id = static_cast<int>(i);
                Repaired("ListStages entry " + std::to_string(i) + " given its index as Id");
            }
        }
    }

    // Logs only when the value moves: TowerLevel 50000 becomes 40000 with a warning, while 40000
    // passes silently.
    void Clamp(const char* name, int& value, int low, int high) {
        const int clamped = std::clamp(value, low, high);
        if (clamped != value) {
            Repaired(std::string(name) + " " + std::to_string(value) + " clamped to " +
                     std::to_string(clamped));
            value = clamped;
        }
    }
    // Item values are sums and products of the stored numbers: a non-finite one reads as 0, a huge one
    // is brought to the bound the rules can add up and turn into whole numbers.
    void Bounded(float& value) {
        // Must come before the clamp, which would let NaN through and turn an infinity into the
        // bound.
        if (!std::isfinite(value)) {
            value = 0;
            Repaired("a value that is not finite, set to 0");
            return;
        }
        // The bound is symmetric, so negative values are allowed: 250000 becomes 100000 and
        // -250000 becomes -100000.
        const float clamped = std::clamp(value, -DataGameDocument::kMaxValue, DataGameDocument::kMaxValue);
        if (clamped != value) {
            Repaired("a value of " + std::to_string(value) + " clamped to " + std::to_string(clamped));
            value = clamped;
        }
    }

    // A repair is a warning and never stops the reading; that is left to Fail and to parser
    // errors.
    void Repaired(const std::string& what) { fw::Log::Warn("saved game, " + xml_.Path() + ": " + what); }

    // Returns false so that a caller can record the fault and give up in one statement.
    bool Fail(const char* name, const std::string& what) {
        error_ = xml_.Path() + "/" + name + ": " + what;
        return false;
    }

    XmlPullReader xml_;
    std::string error_;
    // Whether the item being read has had its CharacterProperty element yet.
    bool sawDefinition_ = false;
};

// ---------------------------------------------------------------------------------------------------
// The field tables.

template <typename Record, auto Member>
constexpr Field<Record> Plain(const char* name) {
    // The member is a template argument rather than a captured variable, which lets the lambdas
    // become plain function pointers. The type of `record.*Member` selects the Value overload.
    return {name,
            [](Writer& writer, const char* n, const Record& record) { writer.Value(n, record.*Member); },
            [](Reader& reader, const char* n, Record& record) { return reader.Value(n, record.*Member); }};
}

template <>
struct Fields<GameConfig> {
    using R = GameConfig;
    // The size is spelled out and must match the list. A larger one would add entries with null
    // pointers, which the writer and the name search would follow.
    static constexpr std::array<Field<R>, 2> kAll = {
        Plain<R, &R::TimeCanWatchAds>("TimeCanWatchAds"),
        Plain<R, &R::ShowBanner>("ShowBanner"),
    };
};

template <>
struct Fields<SettingConfig> {
    using R = SettingConfig;
    // These strings are the saved format. If one changes, the element in existing saves is skipped
    // as unknown and the setting falls back to its default.
    static constexpr std::array<Field<R>, 3> kAll = {
        Plain<R, &R::IsMusic>("IsMusic"),
        Plain<R, &R::IsSound>("IsSound"),
        Plain<R, &R::IsVibrate>("IsVibrate"),
    };
};

template <>
struct Fields<StageInfo> {
    using R = StageInfo;
    static constexpr std::array<Field<R>, 3> kAll = {
        Plain<R, &R::Id>("Id"),
        Plain<R, &R::MissionsStatus>("MissionsStatus"),
        Plain<R, &R::IsOpen>("IsOpen"),
    };
};

template <>
struct Fields<SkillInfo> {
    using R = SkillInfo;
    static constexpr std::array<Field<R>, 4> kAll = {
        Plain<R, &R::Level>("Level"),
        Plain<R, &R::SkillType>("SkillType"),
        Plain<R, &R::Value>("Value"),
        Plain<R, &R::InCreaseValue>("InCreaseValue"),
    };
};

template <>
struct Fields<CharacterProperty> {
    using R = CharacterProperty;
    // The last field is a list, so a SkillInfo element holds SkillInfo entries. The shared name
    // causes no conflict, because each level looks only for its own names.
    static constexpr std::array<Field<R>, 11> kAll = {
        Plain<R, &R::IdAvatar>("IdAvatar"),
        Plain<R, &R::Id>("Id"),
        Plain<R, &R::Star>("Star"),
        Plain<R, &R::PropertyType>("PropertyType"),
        Plain<R, &R::BonusDamage>("BonusDamage"),
        Plain<R, &R::BonusHp>("BonusHp"),
        Plain<R, &R::BonusMana>("BonusMana"),
        Plain<R, &R::InscreaseBonusDamage>("InscreaseBonusDamage"),
        Plain<R, &R::InscreaseBonusHp>("InscreaseBonusHp"),
        Plain<R, &R::InscreaseBonusMana>("InscreaseBonusMana"),
        Plain<R, &R::SkillInfo>("SkillInfo"),
    };
};

template <>
struct Fields<PropertyInfo> {
    using R = PropertyInfo;
    // CharacterProperty goes through the Reader overload that marks the item as defined; without
    // that element the item is dropped.
    static constexpr std::array<Field<R>, 4> kAll = {
        Plain<R, &R::Level>("Level"),
        Plain<R, &R::Rank>("Rank"),
        Plain<R, &R::InUse>("InUse"),
        Plain<R, &R::CharacterProperty>("CharacterProperty"),
    };
};

template <>
struct Fields<PlayerInfo> {
    using R = PlayerInfo;
    static constexpr std::array<Field<R>, 10> kAll = {
        Plain<R, &R::FreeGemCount>("FreeGemCount"),
        Plain<R, &R::FreeGoldCount>("FreeGoldCount"),
        Plain<R, &R::Energy>("Energy"),
        Plain<R, &R::Gem>("Gem"),
        Plain<R, &R::Gold>("Gold"),
        Plain<R, &R::TimeEnergy>("TimeEnergy"),
        Plain<R, &R::ManaBotle>("ManaBotle"),
        Plain<R, &R::PropertyInfo>("PropertyInfo"),
        Plain<R, &R::TowerLevel>("TowerLevel"),
        Plain<R, &R::LastId>("LastId"),
    };
};

template <>
struct Fields<DataGame> {
    using R = DataGame;
    static constexpr std::array<Field<R>, 14> kAll = {
        Plain<R, &R::ShopWarning>("ShopWarning"),
        Plain<R, &R::TimeOpenNormalBox>("TimeOpenNormalBox"),
        Plain<R, &R::TimeOpenRareBox>("TimeOpenRareBox"),
        Plain<R, &R::TimeOpenLegendBox>("TimeOpenLegendBox"),
        Plain<R, &R::NoAds>("NoAds"),
        Plain<R, &R::IsMakePurchase>("IsMakePurchase"),
        Plain<R, &R::IsPurchaseOffer>("IsPurchaseOffer"),
        Plain<R, &R::GameConfig>("GameConfig"),
        Plain<R, &R::PlayerInfo>("PlayerInfo"),
        Plain<R, &R::SettingConfig>("SettingConfig"),
        Plain<R, &R::ListStages>("ListStages"),
        Plain<R, &R::IsTutorial>("IsTutorial"),
        // Written only once a purchase was granted, so the games of players who never bought anything
        // read as they always did.
        Field<R>{
            "GrantedTransactions",
            [](Writer& writer, const char* n, const R& game) {
                // Leaving the element out loses nothing: on reading, the new game's list stays
                // empty.
                if (!game.GrantedTransactions.empty()) writer.Value(n, game.GrantedTransactions);
            },
            [](Reader& reader, const char* n, R& game) { return reader.Value(n, game.GrantedTransactions); }},
        // A property, not a field: written after all the fields.
        Field<R>{
            "DailyRewardLastTime",
            [](Writer& writer, const char* n, const R& game) { writer.Value(n, game.DailyRewardLastTime()); },
            [](Reader& reader, const char* n, R& game) {
                // The value sits behind a getter and a setter, so Plain cannot reach it by member
                // pointer and a local carries it across.
                int64_t value = game.DailyRewardLastTime();
                const bool ok = reader.Value(n, value);
                game.DailyRewardLastTime(value);
                return ok;
            }},
    };
};

// Our own texts are UTF-8. A text with the byte-order mark of another encoding, or with the zero
// bytes a 16- or 32-bit encoding leaves among ASCII, came from elsewhere.
bool IsUtf8(std::string_view text) {
    const std::string_view start = text.substr(0, 4);
    // An opening "<?" in UTF-16 without a mark has two zeros in its four bytes, so the first test
    // catches it; the other two catch the marks. UTF-8's own mark passes. A text shorter than four
    // bytes is judged by what it has.
    return start.find('\0') == std::string_view::npos && start.substr(0, 2) != "\xFE\xFF" &&
           start.substr(0, 2) != "\xFF\xFE";
}

// Such a text is rare enough to go through pugixml's conversions.
bool ToUtf8(std::string_view text, std::string& utf8) {
    pugi::xml_document document;
    // Parses the whole text, so malformed XML is refused here as well as an unsuitable encoding.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_full, pugi::encoding_auto)) {
        return false;
    }
    std::ostringstream out;
    // The raw format adds no indentation or line breaks, and the second flag keeps pugixml from
    // adding a declaration of its own.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    utf8 = out.str();
    return true;
}

}  // namespace

// Works in two passes: the first counts the equipped items, the second copies in order while the
// others still have room. Of 3,200 items with 6 equipped, those 6 are kept wherever they stand,
// together with the first 2,994 others.
std::vector<std::shared_ptr<PropertyInfo>> DataGameDocument::KeptItems(
    const std::vector<std::shared_ptr<PropertyInfo>>& items) {
    if (items.size() <= kMaxItems) return items;
    size_t equipped = 0;
    // A null entry counts as one that is not equipped.
    for (const auto& item : items) equipped += item && item->InUse ? 1 : 0;
    // The minimum keeps the unsigned subtraction from wrapping around when more items are equipped
    // than fit.
    size_t othersRoom = kMaxItems - std::min(equipped, kMaxItems);
    std::vector<std::shared_ptr<PropertyInfo>> kept;
    kept.reserve(kMaxItems);
    for (const auto& item : items) {
        const bool inUse = item && item->InUse;
        if (inUse || othersRoom > 0) {
            if (!inUse) --othersRoom;
            kept.push_back(item);
        }
        // Holds the limit even when the equipped items alone exceed it; the first kMaxItems of
        // them are then kept.
        if (kept.size() == kMaxItems) break;
    }
    return kept;
}

std::string DataGameDocument::Write(const DataGame& game) {
    std::string text;
    // About 750 bytes an item and 150 a stage; one allocation for a typical save.
    text.reserve(2048 + game.PlayerInfo.PropertyInfo.size() * 800 + game.ListStages.size() * 160);
    Writer(text).Root("DataGame",
                      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                      " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"",
                      game);
    return text;
}

bool DataGameDocument::Read(std::string_view text, DataGame& game, std::string* error) {
    const auto fail = [error](const std::string& what) {
        if (error) {
            *error = what;
        }
        return false;
    };
    // Checked first, because the cost of converting and parsing grows with the text.
    if (text.size() > kMaxTextBytes) {
        return fail("the document is " + std::to_string(text.size()) + " bytes, more than any save");
    }
    // Declared outside the block because `text` becomes a view of it, which the reader needs until
    // the end.
    std::string converted;
    if (!IsUtf8(text)) {
        if (!ToUtf8(text, converted)) {
            return fail("not XML: the text is in no encoding XML knows");
        }
        text = converted;
    }
    Reader reader(text);
    if (!reader.Root("DataGame", game)) {
        return fail("not a readable saved game: " + reader.Error());
    }
    return true;
}

}  // namespace fletchwold
