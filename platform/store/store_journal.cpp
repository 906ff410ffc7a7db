/*
 * Keeps the open transactions in memory and mirrors them to the file by rewriting it after each
 * change. Add undoes its change when the write fails, while Remove keeps it and leaves dirty_ set
 * for Sync to finish.
 */
#include "platform/store/store_journal.h"

#include <algorithm>
#include <utility>

#include "engine/app/log.h"
#include "platform/files/data_file.h"
#include "platform/json/json_value.h"

namespace fletchwold {

StoreJournal::StoreJournal(std::filesystem::path file) : file_(std::move(file)) {}

void StoreJournal::Load() {
    entries_.clear();
    dirty_ = false;
    if (file_.empty()) return;
    for (const std::string& line : DataFile::ReadLines(file_)) {
        const auto object = JsonValue::Parse(line);
        // Bad JSON, a missing key and a value that is not a string all end as null, so one test
        // below covers them.
        const JsonValue* transactionValue = object ? object->Find("transaction") : nullptr;
        const JsonValue* productValue = object ? object->Find("product") : nullptr;
        const std::string* transaction = transactionValue ? transactionValue->AsString() : nullptr;
        const std::string* product = productValue ? productValue->AsString() : nullptr;
        if (!transaction || !product) {
            fw::Log::Error("store journal: skipped an unreadable line in " + file_.string());
            continue;
        }
        entries_.push_back({*transaction, *product});
    }
}

bool StoreJournal::Add(Entry entry) {
    const bool wasDirty = dirty_;
    entries_.push_back(std::move(entry));
    if (Write()) return true;
    // Not recorded: the file still holds what it held before.
    entries_.pop_back();
    // Write has set the flag, but the entries are back to what they were: a clean journal of two
    // whose third fails is again a clean journal of two.
    dirty_ = wasDirty;
    return false;
}

bool StoreJournal::Remove(const std::string& transaction) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.transaction == transaction; });
    // An unknown id is a success and causes no write.
    if (it == entries_.end()) return true;
    entries_.erase(it);
    return Write();
}

bool StoreJournal::Sync() { return !dirty_ || Write(); }

bool StoreJournal::Write() {
    // Cleared first so that a journal without a file, which returns next, counts as clean.
    dirty_ = false;
    if (file_.empty()) return true;
    std::string content;
    for (const Entry& entry : entries_) {
        JsonValue line = JsonValue::Object();
        line.Set("transaction", entry.transaction);
        line.Set("product", entry.product);
        content += line.Dump();
        content += '\n';
    }
    if (DataFile::Replace(file_, content)) return true;
    dirty_ = true;
    fw::Log::Error("store journal: cannot write " + file_.string());
    return false;
}

}  // namespace fletchwold
