/*
 * Loads one JSON object per template name on first request and keeps it in a process-wide
 * registry, so later requests for that name reuse the parsed values. The typed readers all look
 * their key up through Find, which also records what was asked for and what was absent, then
 * convert the value and fall back to zero or empty. Reload empties the registry and points it at
 * another folder, so a reference obtained before it must not be used afterwards.
 */
#include "scenes/tunables.h"

#include <map>
#include <memory>

#include "engine/app/log.h"
#include "engine/resources/resources.h"
#include "platform/files/data_file.h"

namespace fletchwold {

namespace {
struct Registry {
    std::filesystem::path folder;  // empty: the assets' Tunables folder
    std::map<std::string, std::unique_ptr<Tunables>> loaded;
};
Registry& State() {
    static Registry registry;
    return registry;
}
std::filesystem::path Folder() {
    // Worked out at each load, so a folder set by Reload applies to the next file read.
    const std::filesystem::path& chosen = State().folder;
    return chosen.empty() ? std::filesystem::path(fw::Resources::root()) / "Tunables" : chosen;
}
}  // namespace

const Tunables& Tunables::Of(const std::string& name) {
    auto& loaded = State().loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        // The constructor is private, which std::make_unique could not reach. A file that fails to
        // load is stored too, so it is not tried again until Reload.
        std::unique_ptr<Tunables> read(new Tunables(name, Folder() / (name + ".json")));
        found = loaded.emplace(name, std::move(read)).first;
    }
    return *found->second;
}

std::vector<std::string> Tunables::Reload(const std::filesystem::path& folder) {
    // The names are copied before the clear, which would lose them, and the folder is set before
    // Of reads the files again.
    std::vector<std::string> names = Loaded();
    State().loaded.clear();
    State().folder = folder;
    std::vector<std::string> problems;
    for (const std::string& name : names) {
        if (const std::string& problem = Of(name).problem(); !problem.empty()) problems.push_back(problem);
    }
    return problems;
}

std::vector<std::string> Tunables::Loaded() {
    std::vector<std::string> names;
    for (const auto& entry : State().loaded) names.push_back(entry.first);
    return names;
}

// Exactly one of values_ and problem_ ends up set; the readers rely on an unset values_ to mean
// the file is unusable.
Tunables::Tunables(std::string name, const std::filesystem::path& file)
    : name_(std::move(name)), file_(file.string()) {
    const auto text = DataFile::Read(file);
    if (!text) {
        problem_ = "the tunables file " + file_ + " cannot be read";
    } else if (auto values = JsonValue::Parse(*text); !values || values->kind() != JsonValue::Kind::Object) {
        problem_ = "the tunables file " + file_ + " is not a JSON object";
    } else {
        values_ = std::move(values);
    }
    if (!problem_.empty()) fw::Log::Error(problem_ + "; its template is built with zeros");
}

const JsonValue* Tunables::Find(const std::string& key) const {
    // Recorded even when the lookup fails, and in a mutable set because the readers are const.
    read_.insert(key);
    const JsonValue* value = values_ ? values_->Find(key) : nullptr;
    // The insert succeeds only the first time, so an absent key is logged once. With an unusable
    // file nothing is logged or recorded here, since the constructor has already reported it.
    if (!value && values_ && missing_.insert(key).second) {
        fw::Log::Error("the tunables file " + file_ + " has no \"" + key + "\"");
    }
    return value;
}

float Tunables::Number(const std::string& key) const {
    const JsonValue* value = Find(key);
    const auto number = value ? value->AsReal() : std::nullopt;
    // An absent key was handled by Find, so only a value of the wrong kind is reported here.
    if (value && !number) fw::Log::Error("\"" + key + "\" of " + file_ + " is not a number");
    return static_cast<float>(number.value_or(0.0));
}

int Tunables::Integer(const std::string& key) const {
    const JsonValue* value = Find(key);
    const auto number = value ? value->AsInteger() : std::nullopt;
    if (value && !number) fw::Log::Error("\"" + key + "\" of " + file_ + " is not a whole number");
    return static_cast<int>(number.value_or(0));
}

namespace {
std::optional<glm::vec2> PairOf(const JsonValue& value) {
    const auto& pair = value.elements();
    // The size is tested before indexing, so [3] or [3, 4, 5] gives no pair.
    const auto x = pair.size() == 2 ? pair[0].AsReal() : std::nullopt;
    const auto y = pair.size() == 2 ? pair[1].AsReal() : std::nullopt;
    if (!x || !y) return std::nullopt;
    return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
}
}  // namespace

glm::vec2 Tunables::Vec2(const std::string& key) const {
    const JsonValue* value = Find(key);
    if (!value) return glm::vec2(0.0f);
    const auto pair = PairOf(*value);
    if (!pair) fw::Log::Error("\"" + key + "\" of " + file_ + " is not a pair of numbers");
    return pair.value_or(glm::vec2(0.0f));
}

std::vector<glm::vec2> Tunables::Vec2s(const std::string& key) const {
    const JsonValue* value = Find(key);
    std::vector<glm::vec2> pairs;
    if (!value) return pairs;
    for (const JsonValue& element : value->elements()) {
        const auto pair = PairOf(element);
        if (!pair) {
            fw::Log::Error("\"" + key + "\" of " + file_ + " is not a list of pairs of numbers");
            // One bad element discards the whole list: [[1, 2], [3]] yields no pairs, not one.
            return {};
        }
        pairs.push_back(*pair);
    }
    return pairs;
}

std::string Tunables::Text(const std::string& key) const {
    const JsonValue* value = Find(key);
    const std::string* text = value ? value->AsString() : nullptr;
    if (value && !text) fw::Log::Error("\"" + key + "\" of " + file_ + " is not a text");
    return text ? *text : std::string();
}

std::vector<int> Tunables::Integers(const std::string& key) const {
    const JsonValue* value = Find(key);
    std::vector<int> numbers;
    if (!value) return numbers;
    for (const JsonValue& element : value->elements()) {
        const auto number = element.AsInteger();
        if (!number) {
            fw::Log::Error("\"" + key + "\" of " + file_ + " is not a list of whole numbers");
            // As in Vec2s, the numbers already collected are dropped.
            return {};
        }
        numbers.push_back(static_cast<int>(*number));
    }
    return numbers;
}

std::vector<std::string> Tunables::UnreadKeys() const {
    std::vector<std::string> unread;
    if (!values_) return unread;
    // Only the top-level keys are compared, and the answer depends on which reads have run since
    // the file was loaded.
    for (const auto& member : values_->members()) {
        if (!read_.count(member.first)) unread.push_back(member.first);
    }
    return unread;
}

std::vector<std::string> Tunables::MissingKeys() const { return {missing_.begin(), missing_.end()}; }

}  // namespace fletchwold
