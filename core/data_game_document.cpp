#include "core/data_game_document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <pugixml.hpp>
#include <string_view>

#include "core/data_manager.h"
#include "core/xml_value.h"
#include "engine/app/log.h"

namespace fletchwold {
namespace {

class Writer;
class Reader;

// Bounds of the values items and the tower take in play: stars, picture indices (those of the
// highest grade end the picture tables), tower levels.
constexpr int kMaxStar = DataManager::MaxStar;
constexpr int kMaxAvatar = 12;
// Beyond this level the tower's next upgrade would cost more gold than a balance can hold.
constexpr int kMaxTowerLevel = 40000;

// One field of a record as the document holds it: its element name and how to write and read it.
// Each record's table lists its fields in declaration order, which is the document's order.
template <typename Record>
struct Field {
    const char* name;
    void (*write)(Writer& writer, const char* name, const Record& record);
    bool (*read)(Reader& reader, pugi::xml_node node, Record& record);
};

template <typename Record>
struct Fields;

// Element names are short; an inline comparison beats a library call per element.
inline bool SameName(const char* a, const char* b) {
    while (*a == *b && *a != '\0') {
        ++a, ++b;
    }
    return *a == *b;
}

// The element name of an array entry.
template <typename Entry>
constexpr const char* EntryName();
template <>
constexpr const char* EntryName<bool>() {
    return "boolean";
}
template <>
constexpr const char* EntryName<StageInfo>() {
    return "StageInfo";
}
template <>
constexpr const char* EntryName<SkillInfo>() {
    return "SkillInfo";
}
template <>
constexpr const char* EntryName<std::shared_ptr<PropertyInfo>>() {
    return "PropertyInfo";
}

// ---------------------------------------------------------------------------------------------------
// Writing: straight into the text, one element per line, two spaces per level.

class Writer {
  public:
    explicit Writer(std::string& out) : out_(out) {}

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
    void Value(const char* name, const std::shared_ptr<PropertyInfo>& item) { Value(name, *item); }

    template <typename Record>
    void Value(const char* name, const Record& record) {
        OpenLine(name);
        Members(record);
        CloseLine(name);
    }

    template <typename Entry>
    void Value(const char* name, const std::vector<Entry>& entries) {
        if (entries.empty()) {
            Indent();
            out_ += '<';
            out_ += name;
            out_ += " />\n";
            return;
        }
        OpenLine(name);
        ++depth_;
        for (const auto& entry : entries) {
            Value(EntryName<Entry>(), static_cast<const Entry&>(entry));
        }
        --depth_;
        CloseLine(name);
    }

  private:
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
    int depth_ = 0;
};

// ---------------------------------------------------------------------------------------------------
// Reading: from a parsed tree, by element name; absent elements keep the record's values.

class Reader {
  public:
    const std::string& Error() const { return error_; }

    template <typename Record>
    bool Root(pugi::xml_node root, const char* name, Record& record) {
        if (!SameName(root.name(), name)) {
            return Fail(root, std::string("the root element is not ") + name);
        }
        return Members(root, record);
    }

    bool Value(pugi::xml_node node, bool& value) { return Parse(node, value, XmlValue::ParseBool, "a bool"); }
    bool Value(pugi::xml_node node, int32_t& value) {
        return Parse(node, value, XmlValue::ParseInt, "an int");
    }
    bool Value(pugi::xml_node node, int64_t& value) {
        return Parse(node, value, XmlValue::ParseLong, "a long");
    }
    bool Value(pugi::xml_node node, float& value) {
        return Parse(node, value, XmlValue::ParseFloat, "a float");
    }
    bool Value(pugi::xml_node node, PropertyType& value) { return Enum(node, value, ParsePropertyType); }
    bool Value(pugi::xml_node node, SkillType& value) { return Enum(node, value, ParseSkillType); }
    bool Value(pugi::xml_node node, std::shared_ptr<PropertyInfo>& item) {
        item = std::make_shared<PropertyInfo>();
        return Value(node, *item);
    }

    template <typename Record>
    bool Value(pugi::xml_node node, Record& record) {
        return Members(node, record);
    }

    template <typename Entry>
    bool Value(pugi::xml_node node, std::vector<Entry>& entries) {
        entries.clear();
        ++depth_;
        bool ok = true;
        for (pugi::xml_node child = node.first_child(); child && ok; child = child.next_sibling()) {
            const char* name = child.name();
            if (*name == '\0') {
                continue;
            }
            if (!SameName(name, EntryName<Entry>())) {
                ok = Skip(child);
                continue;
            }
            Entry entry{};
            ok = Value(child, entry);
            if (ok && Keep(child, entry)) {
                entries.push_back(std::move(entry));
            }
        }
        --depth_;
        return ok;
    }

  private:
    template <typename Record>
    bool Members(pugi::xml_node node, Record& record) {
        constexpr auto& fields = Fields<Record>::kAll;
        ++depth_;
        // Documents hold the fields in table order, so the search starts after the last match.
        size_t next = 0;
        bool ok = true;
        for (pugi::xml_node child = node.first_child(); child && ok; child = child.next_sibling()) {
            // Only elements have names; stray text between fields means nothing.
            const char* name = child.name();
            if (*name == '\0') {
                continue;
            }
            const Field<Record>* match = nullptr;
            for (size_t tried = 0; tried < fields.size() && !match; ++tried) {
                const size_t index = (next + tried) % fields.size();
                if (SameName(fields[index].name, name)) {
                    match = &fields[index];
                    next = index + 1;
                }
            }
            ok = match ? match->read(*this, child, record) : Skip(child);
        }
        --depth_;
        if (ok) {
            Repair(node, record);
        }
        return ok;
    }

    // The element's text. A value element holds text only.
    bool Text(pugi::xml_node node, std::string_view& text) {
        pugi::xml_node child = node.first_child();
        if (!child) {
            text = {};
            return true;
        }
        // The common case: one text child.
        if (!child.next_sibling()) {
            text = child.value();
            return !text.empty() || child.type() != pugi::node_element ||
                   Fail(node, "an element inside a value");
        }
        scratch_.clear();
        for (; child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                return Fail(node, "an element inside a value");
            }
            scratch_ += child.value();
        }
        text = scratch_;
        return true;
    }

    template <typename T, typename ParseFn>
    bool Parse(pugi::xml_node node, T& value, ParseFn parse, const char* what) {
        std::string_view text;
        if (!Text(node, text)) {
            return false;
        }
        if (!parse(text, value)) {
            return Fail(node, std::string("not ") + what + ": \"" + std::string(text.substr(0, 40)) + "\"");
        }
        return true;
    }

    // An unknown member name leaves the record's own default: no rule can use a kind it does not know.
    template <typename E, typename ParseFn>
    bool Enum(pugi::xml_node node, E& value, ParseFn parse) {
        std::string_view text;
        if (!Text(node, text)) {
            return false;
        }
        if (const auto parsed = parse(XmlValue::Trim(text))) {
            value = *parsed;
        } else {
            Repaired(node, "unknown name \"" + std::string(text.substr(0, 40)) + "\", kept the default");
        }
        return true;
    }

    // An unknown element is passed over with its content, provided it is not nested absurdly deep.
    bool Skip(pugi::xml_node node) {
        int depth = depth_ + 1;
        pugi::xml_node current = node;
        while (true) {
            if (depth > DataGameDocument::kMaxDepth) {
                return Fail(node, "nesting deeper than " + std::to_string(DataGameDocument::kMaxDepth));
            }
            if (pugi::xml_node child = current.first_child()) {
                current = child;
                ++depth;
                continue;
            }
            while (current != node && !current.next_sibling()) {
                current = current.parent();
                --depth;
            }
            if (current == node) {
                return true;
            }
            current = current.next_sibling();
        }
    }

    // An inventory entry without a definition is no item at all.
    template <typename Entry>
    bool Keep(pugi::xml_node node, const Entry&) {
        if constexpr (std::is_same_v<Entry, std::shared_ptr<PropertyInfo>>) {
            if (!node.child("CharacterProperty")) {
                Repaired(node, "an item without a definition, dropped");
                return false;
            }
        }
        return true;
    }

    // Values that no rule produces are brought back into the range the rules index and divide by,
    // so a damaged or hand-edited save cannot crash the game. Each repair is logged.
    template <typename Record>
    void Repair(pugi::xml_node, Record&) {}

    void Repair(pugi::xml_node node, CharacterProperty& item) {
        Clamp(node, "Star", item.Star, 0, kMaxStar);
        Clamp(node, "IdAvatar", item.IdAvatar, 0, kMaxAvatar);
        for (float* value : {&item.BonusDamage, &item.BonusHp, &item.BonusMana, &item.InscreaseBonusDamage,
                             &item.InscreaseBonusHp, &item.InscreaseBonusMana}) {
            Finite(node, *value);
        }
    }
    void Repair(pugi::xml_node node, SkillInfo& skill) {
        Finite(node, skill.Value);
        Finite(node, skill.InCreaseValue);
    }
    void Repair(pugi::xml_node node, PropertyInfo& item) {
        Clamp(node, "Rank", item.Rank, 0, kMaxStar);
        Clamp(node, "Level", item.Level, 0, item.MaxLevel() - 1);
    }
    void Repair(pugi::xml_node node, PlayerInfo& player) {
        Clamp(node, "TowerLevel", player.TowerLevel, 0, kMaxTowerLevel);
    }
    void Repair(pugi::xml_node node, GameConfig& config) {
        if (std::isnan(config.TimeCanWatchAds)) {
            config.TimeCanWatchAds = GameConfig{}.TimeCanWatchAds;
            Repaired(node, "TimeCanWatchAds NaN, set to the default");
        }
    }
    void Repair(pugi::xml_node node, StageInfo& stage) {
        if (stage.MissionsStatus.size() != StageInfo{}.MissionsStatus.size()) {
            stage.MissionsStatus.resize(StageInfo{}.MissionsStatus.size(), false);
            Repaired(node, "MissionsStatus made three entries long");
        }
    }
    void Repair(pugi::xml_node node, DataGame& game) {
        for (size_t i = 0; i < game.ListStages.size(); ++i) {
            if (game.ListStages[i].Id != static_cast<int>(i)) {
                game.ListStages[i].Id = static_cast<int>(i);
                Repaired(node, "ListStages entry " + std::to_string(i) + " given its index as Id");
            }
        }
    }

    void Clamp(pugi::xml_node node, const char* name, int& value, int low, int high) {
        const int clamped = std::clamp(value, low, high);
        if (clamped != value) {
            Repaired(node, std::string(name) + " " + std::to_string(value) + " clamped to " +
                               std::to_string(clamped));
            value = clamped;
        }
    }
    // Item values are sums and products of the stored numbers; a non-finite one reads as 0.
    void Finite(pugi::xml_node node, float& value) {
        if (!std::isfinite(value)) {
            value = 0;
            Repaired(node, "a value that is not finite, set to 0");
        }
    }

    void Repaired(pugi::xml_node node, const std::string& what) {
        fw::Log::Warn("saved game, " + Path(node) + ": " + what);
    }

    bool Fail(pugi::xml_node node, const std::string& what) {
        error_ = Path(node) + ": " + what;
        return false;
    }

    static std::string Path(pugi::xml_node node) {
        std::string path;
        for (; node && node.type() == pugi::node_element; node = node.parent()) {
            path = path.empty() ? std::string(node.name()) : std::string(node.name()) + "/" + path;
        }
        return path;
    }

    std::string error_;
    std::string scratch_;
    int depth_ = 0;
};

// ---------------------------------------------------------------------------------------------------
// The field tables.

template <typename Record, auto Member>
constexpr Field<Record> Plain(const char* name) {
    return {name,
            [](Writer& writer, const char* n, const Record& record) { writer.Value(n, record.*Member); },
            [](Reader& reader, pugi::xml_node node, Record& record) {
                return reader.Value(node, record.*Member);
            }};
}

template <>
struct Fields<GameConfig> {
    using R = GameConfig;
    static constexpr std::array<Field<R>, 2> kAll = {
        Plain<R, &R::TimeCanWatchAds>("TimeCanWatchAds"),
        Plain<R, &R::ShowBanner>("ShowBanner"),
    };
};

template <>
struct Fields<SettingConfig> {
    using R = SettingConfig;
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
    static constexpr std::array<Field<R>, 13> kAll = {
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
        // A property, not a field: written after all the fields.
        Field<R>{
            "DailyRewardLastTime",
            [](Writer& writer, const char* n, const R& game) { writer.Value(n, game.DailyRewardLastTime()); },
            [](Reader& reader, pugi::xml_node node, R& game) {
                int64_t value = game.DailyRewardLastTime();
                const bool ok = reader.Value(node, value);
                game.DailyRewardLastTime(value);
                return ok;
            }},
    };
};

}  // namespace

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

// Entities and CDATA as XML has them; line ends need no normalising (values are trimmed of CR and
// LF) and attributes are never read.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes;

bool DataGameDocument::Read(std::string text, DataGame& game, std::string* error) {
    const auto fail = [error](const std::string& what) {
        if (error) {
            *error = what;
        }
        return false;
    };
    if (text.size() > kMaxTextBytes) {
        return fail("the document is " + std::to_string(text.size()) + " bytes, more than any save");
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    if (!parsed) {
        return fail(std::string("not XML at byte ") + std::to_string(parsed.offset) + ": " +
                    parsed.description());
    }
    Reader reader;
    if (!reader.Root(document.document_element(), "DataGame", game)) {
        return fail(reader.Error());
    }
    return true;
}

}  // namespace fletchwold
